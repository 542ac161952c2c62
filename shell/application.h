#pragma once
// The application base of the family's programs: the interface language, the
// command-line options with their usage and error boxes, the single running
// copy, the splash, the manual and the exit code. A program adds its own
// options and its main window.
#include "foundation/command_line.h"
#include "foundation/reg_file.h"
#include "uikit/application_services.h"

#include <wx/app.h>
#include <wx/bitmap.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class wxLogNull;
class zvkActivationListener;

class wxApplication : public wxApp, public zvkApplicationServices {
public:
    // Without severalInstances a second copy of the program stops at start.
    explicit wxApplication(bool severalInstances);
    ~wxApplication() override;

    bool OnInit() override;
    int OnExit() override;

    // The start-up on an argument list, the first being the program path.
    bool Start(const std::vector<std::string>& arguments);

    // A splash with the bitmap for a second; the program counts as started.
    bool ShowSplash(const wxBitmap& bitmap);
    void ShowHelp() override;
    void SetExitCode(int code) override { m_exitCode = code; }

    // Whether the start-up reached the splash.
    bool IsStarted() const { return m_started; }
    bool IsDebugMode() const override { return m_commandLine.IsGiven("debug"); }
    const zvkCommandLine& GetCommandLine() const { return m_commandLine; }
    // The manual of a language: <home>/Help/<program>Help<label>.htb.
    std::string GetHelpFilePath(int languageIndex) const;
    // The manual of the current language, else the English one, from the
    // home directory, else from the installation; empty when none exists.
    std::string FindHelpBook() const;

protected:
    // The program's own start-up; false ends the program.
    virtual bool OnInitApplication() = 0;
    virtual void OnExitApplication() { }
    virtual void AddCommandLineArguments(zvkCommandLine& commandLine);

private:
    void DeclareLanguageSettings();
    // Only the languages that the program-information record lists are offered.
    void EnableLanguages();
    // The option, else the first registry level that names an offered
    // language, else the user's interface language.
    int ChooseLanguage() const;
    void declareArguments();

    std::shared_ptr<wxLogNull> m_logSuppressor;
    zvkCommandLine m_commandLine;
    // Indexed by level: this program's key, the maker company's and the
    // maker's "Common" keys.
    std::array<zvkRegFile, 3> m_languageSettings;
    std::unique_ptr<zvkActivationListener> m_activationListener;
    bool m_severalInstances;
    bool m_started = false;
    int m_exitCode = 0;
};

// The live application object; null before it is made and after it ends.
wxApplication* zvkGetApplication();
