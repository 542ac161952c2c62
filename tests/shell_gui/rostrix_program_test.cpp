// The program itself, as a process of its own.
#include "foundation/program_environment.h"
#include "shell/instance_activation.h"
#include "tests/shell_gui/program_runner.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

TEST(RostrixProgram, ASecondCopyEndsAndTheFirstRunsOn)
{
    TempDir runtime;
    TempDir data;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    const std::string program = std::string(ROSTRIX_BINARY_DIR) + "/rostrix";
    // GTK and D-Bus keep caches they never free; the sanitized program would
    // report them as it ends.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);

    Program first({program});
    // The running copy listens once its window is up.
    ASSERT_TRUE(WaitFor(
        [] {
            const auto socket = zvkActivationSocketPath("Rostrix");
            return zvkIsInstanceRunning("Rostrix") && socket && std::filesystem::exists(*socket);
        },
        60000));

    Program second({program});
    EXPECT_TRUE(second.endsWithin(20000));
    EXPECT_FALSE(first.endsWithin(500));
    first.kill(SIGKILL);
}
