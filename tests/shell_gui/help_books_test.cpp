// The program's help books as the build zips them, read as the viewer reads
// them.
#include "foundation/language.h"
#include "shell/program/help_book.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"
#include "uikit/toolkit_texts.h"

#include <gtest/gtest.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Both paths lie in the build tree, so the books and the tool must be built before these tests
// run.
const fs::path helpFolder = fs::path(ROSTRIX_BINARY_DIR) / "share" / "tamzo" / "Help";
const fs::path zipTool = fs::path(ROSTRIX_BINARY_DIR) / "tools" / "zip_help_book";

struct Book {
    // Serves as the ending of the book's file name, the name of its source folder and the label of
    // its language, so the three must agree.
    const char* label;
    const char* title;
    const char* contentsEntry; // one section's name in the contents
    const char* word;          // found by the full-text search
    const char* tabs;          // the help window's own tabs
};
const Book books[] = {
    {"Eng", "Rostrix Help", "Finding subjects", "sorting", "Contents|Index|Search"},
    {"Rus", "Справка Rostrix", "Поиск испытуемых", "испытуемых", "Содержание|Индекс|Поиск"},
};

// The first notebook in the window.
const wxNotebook* findNotebook(const wxWindow* window)
{
    // Depth first: a child is tested itself before its own children are searched. Null means that
    // no notebook was found at any depth.
    for (const wxWindow* child : window->GetChildren()) {
        if (const auto* notebook = dynamic_cast<const wxNotebook*>(child))
            return notebook;
        if (const wxNotebook* inner = findNotebook(child))
            return inner;
    }
    return nullptr;
}

fs::path bookPath(const Book& book)
{
    // "Eng" gives rostrixHelpEng.htb.
    return helpFolder / (std::string("rostrixHelp") + book.label + ".htb");
}

// Every entry of a zip file by name.
std::map<std::string, std::string> zipEntries(const fs::path& path)
{
    std::map<std::string, std::string> entries;
    wxFFileInputStream file(wxString::FromUTF8(path.string()));
    wxZipInputStream zip(file);
    // The caller owns each entry, hence the unique_ptr. Null ends the loop, at the end of the zip
    // as well as for a file that is no zip, which then gives an empty map.
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
        std::string bytes;
        char buffer[4096];
        // LastRead() is the size of the latest piece, up to 4096 bytes; 0 marks the end of this
        // entry, not of the zip.
        while (zip.Read(buffer, sizeof(buffer)).LastRead() > 0)
            bytes.append(buffer, zip.LastRead());
        // Names get forward slashes on every platform, so they compare with the links inside the
        // pages.
        entries[entry->GetName(wxPATH_UNIX).utf8_string()] = bytes;
    }
    return entries;
}

// The page of a contents or index item, without its anchor.
std::string pageOf(const wxHtmlHelpDataItem& item)
{
    const std::string page = item.page.utf8_string();
    // "a.html#top" gives "a.html". Without a '#', find() returns npos and substr() keeps the whole
    // text.
    return page.substr(0, page.find('#'));
}

int runZipTool(const fs::path& sources, const fs::path& book)
{
    // The quotes keep a path with spaces together as one argument for the shell.
    std::string command = "'";
    command += zipTool.string();
    command += "' '";
    command += sources.string();
    command += "' '";
    command += book.string();
    command += "'";
    // The status comes back as std::system gives it; callers only compare it with 0, which means
    // success.
    return std::system(command.c_str());
}

} // namespace

TEST(HelpBooks, LoadWithTitleSectionsAndIndexAndEveryPageDeclaresUtf8)
{
    // This test hands the book to the toolkit's reader directly instead of going through
    // zvkShowHelpBook, so it turns on zip reading itself.
    zvkEnableZipReading();
    // Compared byte for byte: the same tag with other spacing or letter case would not count.
    const std::string declaration = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    for (const Book& book : books) {
        SCOPED_TRACE(book.label);
        wxHtmlHelpData data;
        ASSERT_TRUE(data.AddBook(wxString::FromUTF8(bookPath(book).string())));
        ASSERT_EQ(data.GetBookRecArray().size(), 1u);
        EXPECT_EQ(data.GetBookRecArray()[0].GetTitle().utf8_string(), book.title);

        const std::map<std::string, std::string> entries = zipEntries(bookPath(book));
        std::set<std::string> names;
        const wxHtmlHelpDataItems& contents = data.GetContentsArray();
        const wxHtmlHelpDataItems& index = data.GetIndexArray();
        // Lower bounds only, so new sections and index entries can be added without touching the
        // test.
        EXPECT_GE(contents.size(), 8u);
        EXPECT_GE(index.size(), 10u);
        for (const wxHtmlHelpDataItems* items : {&contents, &index}) {
            for (std::size_t position = 0; position < items->size(); ++position) {
                const wxHtmlHelpDataItem& item = (*items)[position];
                names.insert(item.name.utf8_string());
                const auto page = entries.find(pageOf(item));
                // Must end the test on failure, because the next line reads the page through this
                // iterator.
                ASSERT_NE(page, entries.end()) << item.page;
                EXPECT_NE(page->second.find(declaration), std::string::npos) << item.page;
                // Every picture a page shows is in the book.
                const std::regex picture("<img src=\"([^\"]+)\"");
                // The default-made iterator marks the end. Group 1 is the text between the quotes,
                // looked up unchanged, so a picture must be named relative to the top of the book.
                for (std::sregex_iterator match(page->second.begin(), page->second.end(), picture), end; match != end;
                     ++match)
                    EXPECT_TRUE(entries.count((*match)[1].str())) << item.page << ": " << (*match)[1].str();
            }
        }
        EXPECT_TRUE(names.count(book.contentsEntry)) << ::testing::PrintToString(names);

        // The two flags make the search ignore case and accept whole words only.
        wxHtmlSearchStatus search(&data, wxString::FromUTF8(book.word), false, true);
        int found = 0;
        // Each call of Search() looks at one page and tells whether the word was there, so found
        // counts pages, not occurrences.
        while (search.IsActive())
            if (search.Search())
                ++found;
        EXPECT_GT(found, 0) << book.word;
    }
}

TEST(HelpBooks, TheSameSourcesGiveTheSameBytesWhateverTheirFileTimes)
{
    TempDir folder;
    for (const Book& book : books) {
        SCOPED_TRACE(book.label);
        const fs::path sources = fs::path(ROSTRIX_SOURCE_DIR) / "help" / book.label;
        const fs::path copy = folder / book.label;
        fs::copy(sources, copy, fs::copy_options::recursive);
        // Thirty hours change the day as well as the hour, so a file time that got into the zip
        // would show up in the comparison.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy))
            fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(30));
        // The new book lies beside the copied folder, not in it, so the tool does not pack its own
        // output.
        ASSERT_EQ(runZipTool(copy, folder / "again.htb"), 0);
        EXPECT_EQ(readFileBytes(folder / "again.htb"), readFileBytes(bookPath(book)));
    }
}

TEST(HelpBooks, TheViewerShowsEachBookAndItsLanguageComesFromTheName)
{
    for (const Book& book : books) {
        const std::string path = bookPath(book).string();
        // The language is told by the end of the file name alone: rostrixHelpRus.htb gives the
        // language labelled "Rus".
        EXPECT_EQ(zvkHelpBookLanguage(path), zvkFindLanguageByLabel(book.label));
        // Comes before the window is made, so that the tabs checked below are created in the
        // book's language.
        zvkSpeakHelpBookLanguage(path);
        EXPECT_EQ(zvkGetCurrentLanguageIndex(), zvkFindLanguageByLabel(book.label));
        wxHtmlHelpController help;
        ModalRecorder boxes;
        ASSERT_TRUE(zvkShowHelpBook(help, path));
        EXPECT_TRUE(boxes.requests.empty());
        wxHtmlHelpFrame* frame = help.GetFrame();
        ASSERT_NE(frame, nullptr);
        frame->SetSize(900, 640);
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
        // The book's first page is open.
        const wxHtmlWindow* html = frame->GetHelpWindow()->GetHtmlWindow();
        // The page may open only after the window is shown, so it is waited for.
        EXPECT_TRUE(WaitFor([html] { return html->GetOpenedPage().EndsWith("index.html"); })) << html->GetOpenedPage();
        // The window's own texts speak the book's language too.
        std::string tabs;
        // The names are joined with '|' between them, as in "Contents|Index|Search". If no
        // notebook is found the text stays empty and the comparison fails.
        if (const wxNotebook* notebook = findNotebook(frame))
            for (size_t page = 0; page < notebook->GetPageCount(); ++page)
                tabs += (page ? "|" : "") + notebook->GetPageText(page).utf8_string();
        EXPECT_EQ(tabs, book.tabs);
        Settle();
        SaveShot(frame, std::string("help_viewer_") + book.label);
        // The argument forces the closing: the frame cannot refuse it.
        frame->Close(true);
    }
    // A name that ends in no known label falls back to language 0.
    EXPECT_EQ(zvkHelpBookLanguage("/x/other.htb"), 0);
    // "ab" is shorter than a three-letter label, so there is no full label to cut from its end.
    EXPECT_EQ(zvkHelpBookLanguage("/x/ab"), 0);
    // Language and toolkit texts were changed for the whole process, so both are put back for the
    // tests that follow.
    zvkResetLanguage();
    zvkResetToolkitTexts();
}

TEST(HelpBooks, ABookThatCannotBeReadIsNamedInABoxAndOpensNoWindow)
{
    TempDir folder;
    writeFileBytes(folder / "notazip.htb", "plain text, no zip");
    {
        // The block closes the streams in reverse order, the zip before its file, so the book is
        // complete on disk when it is opened below.
        wxFFileOutputStream file(wxString::FromUTF8((folder / "noproject.htb").string()));
        wxZipOutputStream zip(file);
        zip.PutNextEntry("index.html");
        // 30 is the length of the text in bytes, without the closing zero.
        zip.Write("<html><body>page</body></html>", 30);
    }
    // The expected message is in English.
    ASSERT_TRUE(zvkSetLanguage(0));
    // Three different failures with one message: a file that is no zip, a zip without a project,
    // and a name that was never written.
    for (const char* name : {"notazip.htb", "noproject.htb", "missing.htb"}) {
        const std::string path = (folder / name).string();
        wxHtmlHelpController help;
        ModalRecorder boxes(wxID_OK);
        EXPECT_FALSE(zvkShowHelpBook(help, path)) << name;
        // Ends the test if no box came, since the text of the first one is read next.
        ASSERT_EQ(boxes.requests.size(), 1u) << name;
        std::string expected = "Help file ";
        expected += path;
        expected += " not found!";
        EXPECT_EQ(boxes.requests[0].text, expected);
        EXPECT_EQ(help.GetFrame(), nullptr) << name;
    }
    zvkResetLanguage();
}

// Books in the user's data folder come first, so the viewer meets books it
// did not make: each damaged one is refused as a missing one is, before the
// toolkit reads it.
TEST(HelpBooks, ADamagedBookIsRefusedBeforeTheToolkitReadsIt)
{
    const std::string project = "[OPTIONS]\nTitle=T\nDefault topic=a.html\nContents file=c.hhc\nIndex file=i.hhk\n";
    // One entry with the name A and the page a.html; contents and index both use it.
    const std::string item = "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"A\">"
                             "<param name=\"Local\" value=\"a.html\"></object>";
    const std::string list = "<html><body><ul>" + item + "</ul></body></html>\n";
    struct Case {
        // Also becomes the book's file name below, so it must be unique and hold no slash.
        const char* what;
        std::map<std::string, std::string> entries;
        bool sound;
    };
    // Starts from a sound book of four entries and applies the changes by name: "-" takes an entry
    // out, other bytes replace it or add a new one. book({}) is therefore the sound book itself.
    const auto book = [&](std::map<std::string, std::string> changes) {
        std::map<std::string, std::string> entries = {{"b.hhp", project},
                                                      {"c.hhc", list},
                                                      {"i.hhk", list},
                                                      {"a.html", "<html><body>a</body></html>"}};
        for (auto& [name, bytes] : changes) {
            if (bytes == "-")
                entries.erase(name);
            else
                entries[name] = bytes;
        }
        return entries;
    };
    // The first two must open, which shows that the check does not refuse every book or every
    // Charset line. Lines added to the project may repeat a key: the two cases with a second
    // "Index file" must be refused although the first one names a good index.
    const Case cases[] = {
        {"sound", book({}), true},
        {"a charset the toolkit knows", book({{"b.hhp", project + "Charset=windows-1251\n"}}), true},
        {"the index that crashed the viewer",
         book({{"i.hhk", "<ul>" + item + "<ul>" + item + "</body>" + item + "</ul></ul>" + item}}), false},
        {"the index as it was reported", book({{"i.hhk", "<ul><li>A<ul><li>B</body><li>C"}}), false},
        {"a nested list without its entry", book({{"c.hhc", "<ul><ul>" + item + "</ul></ul>"}}), false},
        {"an unknown charset", book({{"b.hhp", project + "Charset=no-such-charset\n"}}), false},
        {"a missing index", book({{"i.hhk", "-"}}), false},
        {"an index outside the book", book({{"b.hhp", project + "Index file=../i.hhk\n"}}), false},
        {"an index by protocol", book({{"b.hhp", project + "Index file=file:/etc/passwd\n"}}), false},
        {"a cached project", book({{"b.hhp.cached", "cache"}}), false},
        {"two names in different case", book({{"C.hhc", list}}), false},
    };
    TempDir folder;
    ASSERT_TRUE(zvkSetLanguage(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = (folder / (std::string(c.what) + ".htb")).string();
        {
            // Closed at the end of the block, before the viewer opens the same path.
            wxFFileOutputStream file(wxString::FromUTF8(path));
            wxZipOutputStream zip(file);
            for (const auto& [name, bytes] : c.entries) {
                zip.PutNextEntry(wxString::FromUTF8(name));
                zip.Write(bytes.data(), bytes.size());
            }
        }
        wxHtmlHelpController help;
        ModalRecorder boxes(wxID_OK);
        EXPECT_EQ(zvkShowHelpBook(help, path), c.sound);
        // A sound book opens a window without any box, and the test has to close it. The refused
        // ones must give exactly one box and no frame.
        if (c.sound) {
            EXPECT_TRUE(boxes.requests.empty());
            ASSERT_NE(help.GetFrame(), nullptr);
            help.GetFrame()->Close(true);
            continue;
        }
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(boxes.requests[0].text, "Help file " + path + " not found!");
        EXPECT_EQ(help.GetFrame(), nullptr);
    }
    zvkResetLanguage();
}
