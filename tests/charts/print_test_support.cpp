/*
 * Builds the documents and surroundings that the printing tests share. ScopedTemporaryFolder and
 * PrintHook change state of the whole process, TMPDIR and the modal hook, in their constructors
 * and undo it in their destructors, so a test keeps them as locals that outlive its printing.
 */
#include "tests/charts/print_test_support.h"

#include "uikit/file_dialog_seam.h"
#include "uikit/message_dialog.h"

#include <wx/cmndata.h>

#include <cstdlib>

ScopedTemporaryFolder::ScopedTemporaryFolder()
{
    if (const char* previous = std::getenv("TMPDIR")) {
        // Copied at once, because the setenv below may invalidate the string that getenv returned.
        m_previous = previous;
        m_hadPrevious = true;
    }
    setenv("TMPDIR", m_folder.path().c_str(), 1);
}

ScopedTemporaryFolder::~ScopedTemporaryFolder()
{
    // The flag tells a variable that was unset from one that was set but empty. This body runs
    // before m_folder is destroyed, so TMPDIR stops naming the folder first.
    if (m_hadPrevious)
        setenv("TMPDIR", m_previous.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

std::vector<std::string> ScopedTemporaryFolder::pageFiles() const
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        if (entry.path().filename().string().rfind("zvk_emf_", 0) == 0)
            files.push_back(entry.path().string());
    return files;
}

std::unique_ptr<zvkDocument> MakeDocument(int pages, bool standard, const wxPrintDialogData* data)
{
    wxPrintDialogData landscape;
    landscape.GetPrintData().SetOrientation(wxLANDSCAPE);
    // landscape lives in the function's scope, so the pointer stays valid until the return.
    if (!data)
        data = &landscape;
    std::unique_ptr<zvkDocument> document(standard ? zvkCreateStandardDocument(data, "Report", nullptr)
                                                   : zvkDocument::Create(data, "Report", nullptr));
    for (int i = 0; i < pages; ++i) {
        zvkPage* page = document->NewPage(standard, standard, false);
        const zvkRect content = page->GetContentRect();
        page->SetBrush(*wxTRANSPARENT_BRUSH);
        page->SetPen(wxPen(*wxBLACK, 2));
        page->DrawRectangle(content.position.x, content.position.y, content.size.x, content.size.y);
        page->SetBrush(wxBrush(wxColour(0, 90, 200)));
        page->DrawEllipse(content.position.x + 100, content.position.y + 100, 300, 200);
        page->SetTextForeground(*wxBLACK);
        page->DrawText(wxString::Format("Page content %d", i + 1), content.position.x + 20, content.position.y + 20);
        document->AddPage(page);
    }
    return document;
}

bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

PrintHook::PrintHook(const std::string& chosenPath, int messageAnswer) : m_path(chosenPath), m_answer(messageAnswer)
{
    // The hook captures this, so the object must stay in place until its destructor clears the
    // hook.
    zvkSetModalHook([this](const zvkModalRequest& request) {
        requests.push_back(request);
        if (request.kind == zvkFileDialogKind)
            return m_path.empty() ? zvkModalAnswer{5101, {}} : zvkModalAnswer{5100, m_path};
        return zvkModalAnswer{m_answer, {}};
    });
}

PrintHook::~PrintHook()
{
    // An empty hook is installed, not an earlier one, so two of these should not be nested.
    zvkSetModalHook({});
}
