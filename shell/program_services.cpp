#include "shell/program_services.h"

#include "container/gui/qzr_file_dialog.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"

#include <wx/image.h>

#include <cstdlib>

void zvkPrepareProgramEnvironment()
{
    setenv("GDK_BACKEND", "x11", 0);
}

void zvkInstallProgramServices()
{
    wxInitAllImageHandlers();
    zvkInstallFileDialogProvider();
    // Every button the factory makes from now on has a 3-D frame.
    zvkDefaultButtonStyle = zvkAdvancedButton3DFrame;
}
