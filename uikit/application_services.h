#pragma once
// What the toolkit's windows ask of the application object, which lives
// above the toolkit: the program's manual, the code the program ends with and
// whether it runs in debug mode. The application installs itself at start-up;
// until then (and in tests that install nothing) the requests do nothing and
// the program is not in debug mode.

class zvkApplicationServices {
public:
    virtual ~zvkApplicationServices() = default;

    // Opens the manual in the current interface language.
    virtual void ShowHelp() = 0;
    // The code the program returns when it ends.
    virtual void SetExitCode(int code) = 0;
    // Whether the program was started with the "debug" option.
    virtual bool IsDebugMode() const = 0;
};

// Not owned; null removes the services.
void zvkSetApplicationServices(zvkApplicationServices* services);
zvkApplicationServices* zvkGetApplicationServices();

void zvkShowApplicationHelp();
void zvkSetApplicationExitCode(int code);
bool zvkIsDebugMode();
