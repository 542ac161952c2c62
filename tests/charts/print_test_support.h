#pragma once
// Documents for the printing tests: pages drawn with a frame and a label,
// page files in a temporary folder of the test's own, and a modal hook that
// answers file dialogs with a chosen path and message boxes with a button.
#include "charts/document.h"
#include "charts/page.h"
#include "foundation/modal_hook.h"
#include "tests/support/temp_dir.h"

#include <wx/cmndata.h>
#include <wx/image.h>

#include <memory>
#include <string>
#include <vector>

// Points TMPDIR at a folder of its own while it lives.
class ScopedTemporaryFolder {
public:
    ScopedTemporaryFolder();
    ~ScopedTemporaryFolder();
    const std::filesystem::path& path() const { return m_folder.path(); }
    // The page files there now.
    std::vector<std::string> pageFiles() const;

private:
    TempDir m_folder;
    std::string m_previous;
    bool m_hadPrevious = false;
};

// A document of the given pages laid out for the print data (null: A4
// landscape), each with a black rectangle round its content and its number;
// standard header and footer when asked.
std::unique_ptr<zvkDocument> MakeDocument(int pages, bool standard, const wxPrintDialogData* data = nullptr);

// Whether the pixel is pure white.
bool IsWhite(const wxImage& image, int x, int y);

// Answers file dialogs with the path and message boxes with the button, and
// records every request.
class PrintHook {
public:
    PrintHook(const std::string& chosenPath, int messageAnswer);
    ~PrintHook();
    std::vector<zvkModalRequest> requests;

private:
    std::string m_path;
    int m_answer;
};
