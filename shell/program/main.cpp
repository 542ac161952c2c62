// The toolkit's entry: it makes the application, which builds the main window.
#include "shell/meridane_application.h"

wxIMPLEMENT_APP(QZRMeridaneApplication);
