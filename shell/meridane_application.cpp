#include "shell/meridane_application.h"

void QZRMeridaneApplication::AddCommandLineArguments(zvkCommandLine& commandLine)
{
    zvkCommandLineArgument load("load", "", true, true, true);
    load.repeatable = true;
    commandLine.AddArgument(load);
    commandLine.AddArgument(zvkCommandLineArgument("request_server", "", true, true, true));
}
