#include "shell/meridane_application.h"

#include "imaging/qzr_sector_set.h"
#include "shell/rostrix_wizard.h"

bool QZRMeridaneApplication::OnInitApplication()
{
    zvkQZRSectorSet::InitBuiltinSchemes();
    auto* window = new RostrixWizard(nullptr);
    if (!IsStarted()) {
        window->Destroy();
        return false;
    }
    SetTopWindow(window);
    window->Show();
    return true;
}

void QZRMeridaneApplication::AddCommandLineArguments(zvkCommandLine& commandLine)
{
    zvkCommandLineArgument load("load", "", true, true, true);
    load.repeatable = true;
    commandLine.AddArgument(load);
    commandLine.AddArgument(zvkCommandLineArgument("request_server", "", true, true, true));
}
