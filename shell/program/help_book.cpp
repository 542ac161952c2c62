/*
 * Opens a help book in the toolkit's window and picks the viewer's language from the book's file
 * name. The language is best set before the book is shown, so that the window and the failure box
 * use it. Showing a book first makes zip files readable, then adds the book, and reports failure
 * in a box.
 */
#include "shell/program/help_book.h"

#include "foundation/language.h"
#include "shell/startup_boxes.h"
#include "uikit/toolkit_texts.h"
#include "uikit/wx_string.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>

#include <filesystem>

void zvkEnableZipReading()
{
    // A static's initialiser runs once, so repeated calls add no second handler; the file system
    // owns the one added.
    static const bool added = [] {
        wxFileSystem::AddHandler(new wxZipFSHandler);
        return true;
    }();
    (void)added;
}

int zvkHelpBookLanguage(const std::string& path)
{
    const std::string stem = std::filesystem::path(path).stem().string();
    constexpr std::size_t labelLength = 3;
    // Without this check a shorter name would make the subtraction below wrap around.
    if (stem.size() >= labelLength) {
        const int language = zvkFindLanguageByLabel(stem.substr(stem.size() - labelLength));
        if (language != zvkNoLanguage)
            return language;
    }
    return 0;
}

void zvkSpeakHelpBookLanguage(const std::string& path)
{
    const int language = zvkHelpBookLanguage(path);
    zvkSetLanguage(language);
    zvkTranslateToolkitTexts(language);
}

bool zvkShowHelpBook(wxHtmlHelpController& help, const std::string& path)
{
    zvkEnableZipReading();
    bool added = false;
    {
        // The toolkit would report a broken book in a log window of its own.
        const wxLogNull quiet;
        const wxFileName book(zvkToWxString(path));
        added = book.FileExists() && help.AddBook(book);
    }
    if (!added) {
        zvkShowHelpNotFound(path);
        return false;
    }
    return help.DisplayContents();
}
