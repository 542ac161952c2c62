/*
 * Starts the application with different command lines and saved settings, then checks whether it
 * runs, which box it shows, its language and the lock that marks a running instance. Each test
 * sets up private folders before it makes the application, and those that expect boxes also set up
 * a recorder that answers them. Every application is ended by OnExit, also after a refused start,
 * because the lock and the language are shared by the whole process.
 */
#include "foundation/language.h"
#include "foundation/program_environment.h"
#include "foundation/reg_file.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/modal_recorder.h"
#include "uikit/application_services.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Looked up before main runs, so that the tests do not depend on the language's place in the
// table.
const int russian = zvkFindLanguage("rus");

// One command line and its outcome. The debug mode and the language are compared only when the
// application starts.
struct StartCase {
    std::vector<std::string> arguments;
    bool starts;
    std::string boxCaption; // empty: no box
    bool debug;
    int language;
};

} // namespace

TEST(ApplicationStartup, ArgumentListsStartOrEndWithTheirBox)
{
    PrivateFolders folders;
    const std::string usage = "Rostrix";
    const std::string error = "Command line";
    // Option words work bare or behind "-", "/" or "\" and in capitals. "load" may be repeated
    // beside a request_server, but a second request_server is an error. A language is taken by
    // code or by name, and a value given to the plain switch "debug" is refused.
    const std::vector<StartCase> cases = {
        {{}, true, "", false, 0},
        {{"-help"}, false, usage, false, 0},
        {{"/help"}, false, usage, false, 0},
        {{"\\help"}, false, usage, false, 0},
        {{"help"}, false, usage, false, 0},
        {{"-?"}, false, usage, false, 0},
        {{"HELP"}, false, usage, false, 0},
        {{"Load=a.yeb"}, false, error, false, 0},
        {{"TRACE"}, true, "", true, 0},
        {{"-debug"}, true, "", true, 0},
        {{"request_server=X", "request_server=Y"}, false, error, false, 0},
        {{"load=a.yeb", "load=b.yeb", "request_server=X"}, true, "", false, 0},
        {{"lang=rus"}, true, "", false, russian},
        {{"language=Russian"}, true, "", false, russian},
        {{"language=Spanish"}, false, error, false, 0},
        {{"debug=1"}, false, error, false, 0},
    };
    for (const StartCase& entry : cases) {
        std::string description = "arguments:";
        for (const std::string& argument : entry.arguments)
            description += " " + argument;
        SCOPED_TRACE(description);
        // A new recorder for each case, so its list of boxes starts empty.
        ModalRecorder boxes(zvkID_OK);
        auto application = makeTestApplication();
        // The first element is the program's own path, as in argv; the options follow it.
        std::vector<std::string> arguments = {"/opt/tamzo/rostrix"};
        arguments.insert(arguments.end(), entry.arguments.begin(), entry.arguments.end());

        EXPECT_EQ(application->Start(arguments), entry.starts);
        EXPECT_EQ(application->startCount, entry.starts ? 1 : 0);
        EXPECT_EQ(zvkIsInstanceRunning("Rostrix"), entry.starts); // usage and errors hold no lock
        if (entry.boxCaption.empty()) {
            EXPECT_TRUE(boxes.requests.empty());
        } else {
            // Asserted, because the next line indexes the list.
            ASSERT_EQ(boxes.requests.size(), 1u);
            EXPECT_EQ(boxes.requests[0].caption, entry.boxCaption);
        }
        if (entry.starts) {
            EXPECT_EQ(application->IsDebugMode(), entry.debug);
            EXPECT_EQ(zvkIsDebugMode(), entry.debug);
            EXPECT_EQ(zvkGetCurrentLanguageIndex(), entry.language);
        }
        // Called after refused starts too. A lock left behind here would reach into the next case,
        // which uses the same name.
        application->OnExit();
        EXPECT_FALSE(zvkIsInstanceRunning("Rostrix"));
    }
}

TEST(ApplicationStartup, ErrorBoxTellsTheFaultThenTheUsage)
{
    PrivateFolders folders;
    ModalRecorder boxes(zvkID_OK);
    auto application = makeTestApplication();
    EXPECT_FALSE(application->Start({"rostrix", "language=Spanish"}));
    ASSERT_EQ(boxes.requests.size(), 1u);
    const std::string& text = boxes.requests[0].text;
    // Position 0 means that the text begins with this line.
    EXPECT_EQ(text.find("Command line parsing error:"), 0u) << text;
    EXPECT_NE(text.find("'Spanish'"), std::string::npos) << text;
    // The usage follows the fault after one blank line.
    EXPECT_NE(text.find("\n\nProgram usage format:"), std::string::npos) << text;
    application->OnExit();
}

TEST(ApplicationStartup, UsageListsOfferedLanguagesAndNoHiddenOption)
{
    PrivateFolders folders;
    ModalRecorder boxes(zvkID_OK);
    auto application = makeTestApplication();
    EXPECT_FALSE(application->Start({"rostrix", "-?"}));
    ASSERT_EQ(boxes.requests.size(), 1u);
    const std::string& text = boxes.requests[0].text;
    for (const char* expected : {"english(eng)", "russian(rus)", "debug(trace)", "help(?)", "language(lang)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
    // The first two are accepted on the command line but left out of the usage, and Spanish is
    // refused as a language. The search minds case, so these are spelled as the usage would spell
    // them.
    for (const char* hidden : {"load", "request_server", "spanish"})
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << " in " << text;
    application->OnExit();
}

TEST(ApplicationStartup, RegistryLanguageSkipsALanguageNotOffered)
{
    PrivateFolders folders;
    // Two settings files are written: level 0 names "Swe", and level 1, under "Common", names
    // "rus". The first is passed over as not offered, so the second decides.
    for (int level : {0, 1}) {
        zvkRegFile settings("HKEY_CURRENT_USER", "", level, level == 0 ? "" : "Common");
        settings.AddString("language", "");
        settings.SetString("language", level == 0 ? "Swe" : "rus");
        settings.Save();
    }
    auto application = makeTestApplication();
    // No language argument is given, so the language can only come from the saved settings, which
    // therefore have to be written before this.
    ASSERT_TRUE(application->Start({"rostrix"}));
    EXPECT_EQ(zvkGetCurrentLanguageIndex(), russian);
    application->OnExit();
}

TEST(ApplicationStartup, ExitReturnsTheCodeResetsTheLanguageAndFreesTheLock)
{
    PrivateFolders folders;
    auto application = makeTestApplication();
    // Started in Russian, so that the exit has a language to reset.
    ASSERT_TRUE(application->Start({"rostrix", "lang=rus"}));
    EXPECT_TRUE(zvkIsInstanceRunning("Rostrix"));
    // Set while the application runs; OnExit hands the code back.
    zvkSetApplicationExitCode(7);
    EXPECT_EQ(application->OnExit(), 7);
    EXPECT_EQ(zvkGetCurrentLanguageIndex(), 0);
    EXPECT_FALSE(zvkIsInstanceRunning("Rostrix"));
}
