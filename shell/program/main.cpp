// The toolkit's entry: it makes the application, which builds the main window.
#include "shell/meridane_application.h"
#include "shell/program_services.h"

wxIMPLEMENT_APP_NO_MAIN(QZRMeridaneApplication);

int main(int argc, char** argv)
{
    zvkPrepareProgramEnvironment();
    return wxEntry(argc, argv);
}
