// Several programs keep one group of settings (the image display settings
// are such a group): each changes its own value and saves, again and again.
// A save writes only what its holder changed, so no final value is lost.
#include "foundation/reg_file.h"

#include "tests/support/scoped_registry.h"
#include "tests/support/worker_processes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int holders = 4;
constexpr int rounds = 200;

const char* const names[holders] = {"width", "height", "colouring", "zoom"};

void declareGroup(zvkRegFile& file)
{
    for (const char* name : names)
        file.AddInt(name, 0);
}

int changeOwnValue(int holder)
{
    for (int round = 0; round < rounds; ++round) {
        zvkRegFile file("HKCU", "display", 1, "Common");
        declareGroup(file);
        file.Load();
        file.SetInt(names[holder], round + 1);
        if (!file.Save())
            return 1;
    }
    return 0;
}

} // namespace

TEST(RegFileSharedGroup, EveryHolderKeepsItsLastValue)
{
    const ScopedRegistry registry;
    WorkerProcesses programs(holders, [](int holder) { return changeOwnValue(holder); });
    EXPECT_EQ(programs.Wait(), std::vector<int>(holders, 0));

    zvkRegFile file("HKCU", "display", 1, "Common");
    declareGroup(file);
    file.Load();
    for (const char* name : names)
        EXPECT_EQ(file.GetInt(name), rounds) << name;
}
