/*
 * Runs a program from its argument list to its exit. Start picks a language, parses the options,
 * initialises the program, gives way to a running copy if only one is allowed, and then calls the
 * derived program's OnInitApplication; OnExit takes the same things down again. The language is
 * chosen twice, because the option texts must be translated before the option that may change the
 * language can be read. The latest constructed object is the one that zvkGetApplication and the
 * services pointer refer to.
 */
#include "shell/application.h"

#include "foundation/language.h"
#include "foundation/language_names.h"
#include "foundation/program_environment.h"
#include "foundation/program_information.h"
#include "foundation/startup_language.h"
#include "foundation/translated_string.h"
#include "foundation/translation.h"
#include "shell/help_file.h"
#include "shell/instance_activation.h"
#include "shell/program_services.h"
#include "shell/startup_boxes.h"
#include "uikit/headband.h"
#include "uikit/toolkit_texts.h"
#include "uikit/wx_string.h"

#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace {

constexpr const char* dictionary = "tr_wxApplication";
wxApplication* liveApplication = nullptr;

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char above 127 can have.
std::string asciiLowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

} // namespace

wxApplication::wxApplication(bool severalInstances) : m_commandLine('=', "-\\/"), m_severalInstances(severalInstances)
{
    liveApplication = this;
    zvkSetApplicationServices(this);
}

// Both pointers are cleared only if they still name this object, so a later application keeps its
// registration. The destructor stands here because the unique_ptr member needs the complete
// listener type.
wxApplication::~wxApplication()
{
    if (zvkGetApplicationServices() == this)
        zvkSetApplicationServices(nullptr);
    if (liveApplication == this)
        liveApplication = nullptr;
}

bool wxApplication::OnInit()
{
    std::vector<std::string> arguments;
    for (int index = 0; index < argc; ++index)
        arguments.push_back(zvkToStdString(argv[index]));
    return Start(arguments);
}

bool wxApplication::Start(const std::vector<std::string>& arguments)
{
    // wx logging stays silent for as long as this object lives, which is until OnExit resets it.
    m_logSuppressor = std::make_shared<wxLogNull>();
    zvkInstallProgramServices();
    DeclareLanguageSettings();
    EnableLanguages();
    // No arguments have been handed over yet, so this first choice rests on the registry levels
    // and the user's interface language. It must precede declareArguments, which translates its
    // texts as it declares them.
    zvkSetLanguage(ChooseLanguage());
    declareArguments();

    std::vector<const char*> texts;
    for (const std::string& argument : arguments)
        texts.push_back(argument.c_str());
    m_commandLine.SetArguments(static_cast<int>(texts.size()), texts.data());
    if (!m_commandLine.Parse()) {
        zvkShowCommandLineError(m_commandLine);
        return false;
    }
    if (m_commandLine.IsGiven("help")) {
        zvkShowCommandLineUsage(m_commandLine);
        return false;
    }

    // The options are parsed now, so a given "language" option takes part in this second choice.
    zvkInitProgram(ChooseLanguage());
    zvkTranslateToolkitTexts(zvkGetCurrentLanguageIndex());
    SetAppName(zvkToWxString(zvkGetProgramName()));
    SetVendorName(zvkToWxString(zvkGetShortCompanyName()));
    // The running copy is asked to come forward and this one ends; with m_severalInstances set,
    // the check is skipped.
    if (!m_severalInstances && zvkIsAnotherInstanceRunning()) {
        zvkSendActivation(zvkGetProgramName());
        return false;
    }

    m_started = false;
    // Listening before the window is built: a second start made meanwhile
    // finds this copy answering, and its request waits for the event loop.
    m_activationListener = std::make_unique<zvkActivationListener>(zvkGetProgramName());
    if (!OnInitApplication()) {
        // wx does not call OnExit after a failed start, so the listener is dropped here; otherwise
        // this copy would go on answering for a program that has no window.
        m_activationListener.reset();
        return false;
    }
    return true;
}

int wxApplication::OnExit()
{
    // The derived program goes first, while the services and translated texts it may use are still
    // in place.
    OnExitApplication();
    m_activationListener.reset();
    zvkShutdownProgram();
    zvkResetToolkitTexts();
    m_logSuppressor.reset();
    return m_exitCode;
}

bool wxApplication::ShowSplash(const wxBitmap& bitmap)
{
    // The splash ends itself after its time.
    (new zvkHeadband(bitmap))->Show(1000);
    m_started = true;
    return true;
}

void wxApplication::AddCommandLineArguments(zvkCommandLine&)
{
}

void wxApplication::DeclareLanguageSettings()
{
    const char* const sections[] = {"", "Common", "Common"};
    // The array index is also the level given to Open. The setting is declared with an empty
    // default before Load, so a level without a language yields an empty string.
    for (int level = 2; level >= 0; --level) {
        zvkRegFile& settings = m_languageSettings[level];
        settings.Open("HKEY_CURRENT_USER", "", level, sections[level]);
        settings.AddString("language", "");
        settings.Load();
    }
}

void wxApplication::EnableLanguages()
{
    zvkSetAvailableLanguages(zvkGetProgramInformation().GetLanguages());
}

int wxApplication::ChooseLanguage() const
{
    std::optional<std::string> option;
    // An absent option stays nullopt, which keeps it distinct from an option given with an empty
    // value.
    if (m_commandLine.IsGiven("language"))
        option = m_commandLine.GetValue("language", 0);
    std::vector<std::string> registryValues;
    for (const zvkRegFile& settings : m_languageSettings)
        registryValues.push_back(settings.GetString("language"));
    return zvkChooseStartupLanguage(option, registryValues, zvkGetUserUILanguageIndex());
}

void wxApplication::declareArguments()
{
    zvkCommandLineArgument debug("debug", zvkTranslate(dictionary, "DebugCommandLineArgument"), false, false, false);
    debug.names.push_back("trace");
    m_commandLine.AddArgument(debug);

    zvkCommandLineArgument help("help", zvkTranslate(dictionary, "DisplayUsage"), false, false, false);
    help.names.push_back("?");
    m_commandLine.AddArgument(help);

    zvkCommandLineArgument language("language", zvkTranslate(dictionary, "SetUILanguage"),
                                    zvkTranslate(dictionary, "UILanguage"), false, false);
    language.names.push_back("lang");
    // The allowed values come from the available languages, so EnableLanguages must have run
    // before. Each language can be given by its name or its label, both listed in lower case.
    for (int index = 0; index < zvkGetLanguageCount(); ++index) {
        if (!zvkIsLanguageAvailable(index))
            continue;
        zvkCommandLineAllowedValue value;
        value.names = {asciiLowerCase(zvkGetLanguageName(index)), asciiLowerCase(zvkGetLanguageLabel(index))};
        value.description = zvkGetLanguageLongName(index);
        language.allowedValues.push_back(value);
    }
    m_commandLine.AddArgument(language);

    // The program's own options join after the three common ones and before parsing, so Parse
    // knows them all.
    AddCommandLineArguments(m_commandLine);
}

std::string wxApplication::FindHelpBook() const
{
    return zvkFindHelpBook(zvkGetHomeDirectory(), zvkGetProgramFolder(), m_commandLine.GetProgramFileName(),
                           zvkGetLanguageLabel(zvkGetCurrentLanguageIndex()));
}

void wxApplication::ShowHelp()
{
    // One viewer per program: a running one comes forward.
    if (zvkSendActivation(zvkHelpViewerInstanceName()))
        return;
    const std::string book = FindHelpBook();
    if (book.empty()) {
        zvkShowHelpNotFound(GetHelpFilePath(zvkGetCurrentLanguageIndex()));
        return;
    }
    const std::vector<std::string> arguments = zvkHelpViewerArguments(zvkHelpViewerPath(), book);
    std::vector<const char*> texts;
    for (const std::string& argument : arguments)
        texts.push_back(argument.c_str());
    // wxExecute reads the array up to a null pointer. The entries point into the strings of
    // arguments, which must stay unchanged until the call returns.
    texts.push_back(nullptr);
    wxExecute(texts.data(), wxEXEC_ASYNC);
}

std::string wxApplication::GetHelpFilePath(int languageIndex) const
{
    const std::string name = zvkHelpFileName(m_commandLine.GetProgramFileName(), zvkGetLanguageLabel(languageIndex));
    return (std::filesystem::path(zvkGetHomeDirectory()) / "Help" / name).string();
}

wxApplication* zvkGetApplication()
{
    return liveApplication;
}
