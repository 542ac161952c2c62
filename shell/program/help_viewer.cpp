// rostrix-help: shows one help book (.htb) in the toolkit's help window and
// ends when that window closes. A book that cannot be opened is named in a
// message box in the book's language, and the viewer ends. One viewer runs
// for the program: a second one brings the first forward and ends. The
// viewer ends with the program that started it.
#include "platform/named_mutex.h"
#include "shell/help_file.h"
#include "shell/instance_activation.h"
#include "shell/program/help_book.h"
#include "uikit/wx_string.h"

#include <wx/app.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>

#include <csignal>
#include <memory>
#include <sys/prctl.h>

class HelpViewerApp : public wxApp {
public:
    bool OnInit() override
    {
        if (argc != 2)
            return false;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const std::string name = zvkHelpViewerInstanceName();
        bool running = false;
        m_marker = std::make_unique<NamedMutex>(name, running);
        if (running) {
            zvkSendActivation(name);
            return false;
        }
        wxInitAllImageHandlers();
        const std::string book = zvkToStdString(argv[1]);
        zvkSpeakHelpBookLanguage(book);
        m_help = std::make_unique<wxHtmlHelpController>();
        if (!zvkShowHelpBook(*m_help, book))
            return false;
        m_activation = std::make_unique<zvkActivationListener>(name, [this]() -> wxTopLevelWindow* {
            return m_help ? m_help->GetFrame() : nullptr;
        });
        return true;
    }

    int OnExit() override
    {
        m_activation.reset();
        m_help.reset();
        m_marker.reset();
        return wxApp::OnExit();
    }

private:
    std::unique_ptr<NamedMutex> m_marker;
    std::unique_ptr<wxHtmlHelpController> m_help;
    std::unique_ptr<zvkActivationListener> m_activation;
};

wxIMPLEMENT_APP(HelpViewerApp);
