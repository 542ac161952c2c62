#pragma once
// This program's application: its two extra options and, with the main
// window, its own start-up.
#include "shell/application.h"

class QZRMeridaneApplication : public wxApplication {
public:
    // A second copy of this program stops at start.
    QZRMeridaneApplication() : wxApplication(false) { }

protected:
    // The sector schemes, the button style and the main window, shown once
    // its construction reached the splash.
    bool OnInitApplication() override;
    // "load" (repeatable) and "request_server", both hidden and matched
    // exactly; their values are accepted and not used.
    void AddCommandLineArguments(zvkCommandLine& commandLine) override;
};
