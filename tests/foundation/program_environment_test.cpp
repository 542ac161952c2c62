/*
 * Exercises program start and shutdown together with the detection of other running copies. The
 * fixture points the runtime folder at a temporary one, so copies started outside the test do not
 * count, and shuts the program down after each test. Child processes play the other copies, since
 * a process does not count itself as another instance.
 */
#include "foundation/dictionary_cache.h"
#include "foundation/language.h"
#include "foundation/program_environment.h"
#include "foundation/reg_file.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

class ProgramEnvironmentTest : public testing::Test {
protected:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", m_runtime.path().c_str(), 1); }
    // Runs after a failed assertion as well, so no test starts with the state of the one before.
    void TearDown() override { zvkShutdownProgram(); }
    TempDir m_runtime;
};

void storeHomeDirectory(const std::string& folder)
{
    zvkRegFile settings("HKEY_LOCAL_MACHINE", "", 1, "Common");
    settings.AddString("home_directory", "");
    settings.SetString("home_directory", folder);
    settings.Save();
}

// A copy of the program in another process; reports 'a' when it found
// another copy running, else 'r'.
class RunningCopy : public ChildProcess {
public:
    RunningCopy()
        : ChildProcess([] {
              // Runs in the child process; the returned character is what report() gives the
              // parent.
              zvkInitProgram(0);
              return zvkIsAnotherInstanceRunning() ? 'a' : 'r';
          })
    {
    }
};

} // namespace

TEST_F(ProgramEnvironmentTest, InitialisesAndShutsDown)
{
    storeHomeDirectory(" /opt/tamzo ");
    zvkInitProgram(1);
    EXPECT_EQ(zvkGetCurrentLanguageIndex(), 1);
    EXPECT_EQ(zvkGetProgramName(), "Rostrix");
    EXPECT_EQ(zvkGetShortCompanyName(), "Tamzo");
    EXPECT_EQ(zvkGetDataDirectory(), " /opt/tamzo ");
    EXPECT_FALSE(zvkIsAnotherInstanceRunning());
    // Asked by name, the own copy counts as running, although the line before does not count it as
    // another instance.
    EXPECT_TRUE(zvkIsInstanceRunning("Rostrix"));

    // Gives the shutdown an entry to clear; the emptiness check below would prove nothing
    // otherwise.
    zvkGetDictionaryCache()["tr_Test"] = std::make_shared<zvkDictionary>();
    zvkShutdownProgram();
    EXPECT_EQ(zvkGetProgramName(), "");
    EXPECT_EQ(zvkGetShortCompanyName(), "");
    EXPECT_EQ(zvkGetDataDirectory(), "");
    EXPECT_EQ(zvkGetCurrentLanguageIndex(), 0);
    EXPECT_EQ(zvkGetCurrentLanguageLabel(), "ENG");
    EXPECT_TRUE(zvkGetDictionaryCache().empty());
    EXPECT_FALSE(zvkIsInstanceRunning("Rostrix"));
}

TEST_F(ProgramEnvironmentTest, MissingHomeDirectoryIsEmpty)
{
    zvkInitProgram(0);
    EXPECT_EQ(zvkGetDataDirectory(), "");
    zvkInitProgram(0); // starts afresh, the own marker is no other copy
    EXPECT_FALSE(zvkIsAnotherInstanceRunning());
}

TEST_F(ProgramEnvironmentTest, SecondCopySeesTheFirstUntilItEnds)
{
    // SIGKILL leaves a process no chance to clean up, so its marker has to stop counting through
    // its death alone.
    for (int signal : {0, SIGKILL}) {
        RunningCopy first;
        ASSERT_EQ(first.report(), 'r');
        EXPECT_TRUE(zvkIsInstanceRunning("Rostrix"));
        zvkInitProgram(0);
        EXPECT_TRUE(zvkIsAnotherInstanceRunning());
        // This process must give up its own marker first, or the check after the child's end would
        // find that one.
        zvkShutdownProgram();
        first.end(signal);
        EXPECT_FALSE(zvkIsInstanceRunning("Rostrix"));
        RunningCopy third;
        EXPECT_EQ(third.report(), 'r');
    }
}

TEST_F(ProgramEnvironmentTest, AskingForAProgramThatDoesNotRunLeavesNothing)
{
    EXPECT_FALSE(zvkIsInstanceRunning("Orvano"));
    // Asked twice because the first question could itself leave a marker for the second to find.
    EXPECT_FALSE(zvkIsInstanceRunning("Orvano"));
    EXPECT_TRUE(std::filesystem::is_empty(m_runtime.path()));
}
