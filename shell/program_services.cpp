/*
 * Sets process-wide state in two steps, one on each side of the toolkit's start.
 */
#include "shell/program_services.h"

#include "container/gui/qzr_file_dialog.h"
#include "uikit/work_area.h"

#include <wx/image.h>

#include <cstdlib>

void zvkPrepareProgramEnvironment()
{
    // The 0 keeps a value already set, even an empty one.
    setenv("GDK_BACKEND", "x11", 0);
}

void zvkInstallProgramServices()
{
    wxInitAllImageHandlers();
    zvkInstallFileDialogProvider();
    zvkInstallDisplayScaleQuery();
}
