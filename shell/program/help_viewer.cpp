// rostrix-help: shows one help book (.htb) in the toolkit's help window and
// ends when that window closes. A book that cannot be opened is named in a
// message box in the book's language, and the viewer ends.
#include "foundation/language.h"
#include "shell/program/help_book.h"
#include "uikit/wx_string.h"

#include <wx/app.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>

#include <memory>

class HelpViewerApp : public wxApp {
public:
    bool OnInit() override
    {
        if (argc != 2)
            return false;
        wxInitAllImageHandlers();
        const std::string book = zvkToStdString(argv[1]);
        zvkSetLanguage(zvkHelpBookLanguage(book));
        m_help = std::make_unique<wxHtmlHelpController>();
        return zvkShowHelpBook(*m_help, book);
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
