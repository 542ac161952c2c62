// Many processes loading and saving at once, with every processor kept busy,
// lose no save on either store: a save that finds the store busy waits and
// tries again for as long as a save can take.
//
// The busy timeout is cut to 20 ms here, with tries enough for the usual
// minute: with eight writers on a loaded machine a save meets a store busy
// for longer than that several times over, so that a save dropped after its
// busy timeout shows within these few hundred saves (without the tries again
// most of them fail) rather than once in thousands of saves waiting 5 s.
#include "foundation/reg_file.h"

#include "platform/registry_waiting.h"
#include "tests/support/scoped_registry.h"
#include "tests/support/worker_processes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int workers = 8;
constexpr int rounds = 30;

std::string workerKey(int worker)
{
    return "contention\\worker" + std::to_string(worker);
}

std::string roundName(int round)
{
    return "round" + std::to_string(round);
}

// Each round loads and saves one value that no other round or worker
// writes; a save reported as failed ends the worker with 1.
int saveRounds(const char* root, int worker)
{
    for (int round = 0; round < rounds; ++round) {
        zvkRegFile file(root, workerKey(worker), 0, "");
        file.AddInt(roundName(round), 0);
        file.Load();
        file.SetInt(roundName(round), round + 1);
        if (!file.Save())
            return 1;
    }
    return 0;
}

} // namespace

TEST(RegFileContention, NoSaveIsLostOnEitherStore)
{
    const ScopedRegistry registry;
    setRegistryWaitingForTesting({20, 3000});
    for (const char* root : {"HKCU", "HKLM"}) {
        {
            const CpuLoad load;
            WorkerProcesses saving(workers, [root](int worker) { return saveRounds(root, worker); });
            EXPECT_EQ(saving.Wait(), std::vector<int>(workers, 0)) << root << ": a save reported failure";
        }
        int lost = 0;
        for (int worker = 0; worker < workers; ++worker) {
            zvkRegFile file(root, workerKey(worker), 0, "");
            for (int round = 0; round < rounds; ++round)
                file.AddInt(roundName(round), 0);
            file.Load();
            for (int round = 0; round < rounds; ++round)
                lost += file.GetInt(roundName(round)) != round + 1;
        }
        EXPECT_EQ(lost, 0) << root << ": saves lost of " << workers * rounds;
    }
    setRegistryWaitingForTesting({});
}
