// rostrix-help: shows one help book (.htb) in the toolkit's help window and
// ends when that window closes. Fails with no window when the book cannot be
// opened.
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>

#include <memory>

class HelpViewerApp : public wxApp {
public:
    bool OnInit() override
    {
        if (argc != 2)
            return false;
        wxFileSystem::AddHandler(new wxZipFSHandler);
        m_help = std::make_unique<wxHtmlHelpController>();
        const wxFileName book(argv[1]);
        if (!book.FileExists() || !m_help->AddBook(book))
            return false;
        return m_help->DisplayContents();
    }

    int OnExit() override
    {
        m_help.reset();
        return wxApp::OnExit();
    }

private:
    std::unique_ptr<wxHtmlHelpController> m_help;
};

wxIMPLEMENT_APP(HelpViewerApp);
