/*
 * Prepares process-wide state first, the sector schemes and the default button style, then builds
 * the main window, whose construction already finds both in place.
 */
#include "shell/meridane_application.h"

#include "imaging/qzr_sector_set.h"
#include "shell/rostrix_wizard.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"

bool QZRMeridaneApplication::OnInitApplication()
{
    zvkQZRSectorSet::InitBuiltinSchemes();
    // Every button the factory makes from now on has a 3-D frame.
    zvkDefaultButtonStyle = zvkAdvancedButton3DFrame;
    auto* window = new RostrixWizard(nullptr);
    // The window has not become the top window yet, so a failed start destroys it here, and the
    // false result ends the program.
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
