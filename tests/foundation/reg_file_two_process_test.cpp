// Two real processes save different values under the same keys at the same
// moment; neither process may lose a value.
#include "foundation/reg_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

constexpr int rounds = 25;

std::string keyOfRound(int round)
{
    return "race\\round" + std::to_string(round);
}

// Runs in the child: waits for the start signal, then saves one value per
// round, each into a key that the other child writes too.
[[noreturn]] void saveRounds(int startSignal, const std::string& name)
{
    char ignored;
    if (read(startSignal, &ignored, 1) != 0) // end of file is the signal
        _exit(2);
    for (int round = 0; round < rounds; ++round) {
        zvkRegFile file("HKCU", keyOfRound(round), 0, "");
        file.AddInt(name, 0);
        file.AddString(name + "_text", "");
        file.SetInt(name, round + 1);
        file.SetString(name + "_text", name);
        file.Save();
    }
    _exit(0);
}

} // namespace

TEST(RegFileTwoProcesses, SimultaneousSavesUnderOneKeyLoseNothing)
{
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    const std::string names[2] = {"first", "second"};
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            close(start[1]);
            saveRounds(start[0], names[child]);
        }
    }
    close(start[0]);
    close(start[1]); // both children start now, on a store that does not exist yet

    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    for (int round = 0; round < rounds; ++round) {
        zvkRegFile file("HKCU", keyOfRound(round), 0, "");
        for (const std::string& name : names) {
            file.AddInt(name, 0);
            file.AddString(name + "_text", "");
        }
        file.Load();
        for (const std::string& name : names) {
            EXPECT_EQ(file.GetInt(name), round + 1) << name << " in round " << round;
            EXPECT_EQ(file.GetString(name + "_text"), name) << name << " in round " << round;
        }
    }
    EXPECT_EQ(zvkRegFile("HKCU", "race", 0, "").GetSubKeyNames().size(), static_cast<std::size_t>(rounds));
}
