/*
 * Checks the named marker through which processes notice each other, with child processes playing
 * the other holders. Each test gets a fresh runtime folder through XDG_RUNTIME_DIR before it
 * touches a marker, so the names cannot meet those of a running program or of another test.
 */
#include "platform/named_mutex.h"
#include "platform/runtime_dir.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Another process that holds the marker until it is told to end or killed;
// it reports 'h' (held), 'e' (held, another had it) or 'f' (failed).
class Holder : public ChildProcess {
public:
    explicit Holder(const char* name)
        : ChildProcess([name] {
              static std::unique_ptr<NamedMutex> mutex; // lives until the child ends
              bool existed = false;
              mutex = std::make_unique<NamedMutex>(name, existed);
              return mutex->IsHeld() ? (existed ? 'e' : 'h') : 'f';
          })
    {
    }
    char state() const { return report(); }
};

class NamedMutexTest : public testing::Test {
protected:
    // The folder member is built with the fixture, before SetUp runs, so its path is ready here.
    void SetUp() override { setenv("XDG_RUNTIME_DIR", m_runtime.path().c_str(), 1); }
    TempDir m_runtime;
};

} // namespace

TEST_F(NamedMutexTest, SecondHolderSeesTheFirst)
{
    EXPECT_FALSE(namedMutexExists("Rostrix"));
    Holder first("Rostrix");
    EXPECT_EQ(first.state(), 'h');
    EXPECT_TRUE(namedMutexExists("Rostrix"));
    EXPECT_FALSE(namedMutexExists("Orvano"));
    bool existed = false;
    // Holding is shared: a later holder still gets the marker and merely learns that it was not
    // the first.
    NamedMutex second("Rostrix", existed);
    EXPECT_TRUE(second.IsHeld());
    EXPECT_TRUE(existed);
    Holder third("Rostrix");
    EXPECT_EQ(third.state(), 'e');
}

TEST_F(NamedMutexTest, NothingIsLeftAfterTheHolderEnds)
{
    // SIGKILL cannot be caught, so no cleanup code of the holder runs, and the marker must vanish
    // all the same.
    for (int signal : {0, SIGKILL}) {
        Holder first("Rostrix");
        ASSERT_EQ(first.state(), 'h');
        first.end(signal);
        EXPECT_FALSE(namedMutexExists("Rostrix"));
        // Starting from the opposite of the expected answer proves that the constructor writes the
        // flag.
        bool existed = true;
        NamedMutex next("Rostrix", existed);
        EXPECT_TRUE(next.IsHeld());
        EXPECT_FALSE(existed);
    }
}

TEST_F(NamedMutexTest, OwnHoldIsNotAnotherInstance)
{
    bool existed = true;
    {
        // At the end of the block the child goes first and then this hold, so the name must be
        // free afterwards.
        NamedMutex mine("Rostrix", existed);
        EXPECT_FALSE(existed);
        Holder other("Rostrix");
        EXPECT_EQ(other.state(), 'e');
    }
    EXPECT_FALSE(namedMutexExists("Rostrix"));
}

TEST_F(NamedMutexTest, AskingLeavesNothingBehind)
{
    // Asked first before anything has used the runtime folder, which must stay empty, and again
    // below once the marker folder is there.
    EXPECT_FALSE(namedMutexExists("Sindro"));
    EXPECT_TRUE(std::filesystem::is_empty(m_runtime.path()));
    const auto folder = runtimeDirectory();
    ASSERT_TRUE(folder);
    EXPECT_FALSE(namedMutexExists("Sindro"));
    EXPECT_TRUE(std::filesystem::is_empty(*folder));
}

TEST_F(NamedMutexTest, UnsafeFolderGivesNoMarker)
{
    // The parent "missing" does not exist. The constructor must then report neither a hold nor an
    // earlier holder.
    setenv("XDG_RUNTIME_DIR", (m_runtime / "missing/deeper").c_str(), 1);
    bool existed = true;
    NamedMutex mutex("Rostrix", existed);
    EXPECT_FALSE(mutex.IsHeld());
    EXPECT_FALSE(existed);
    EXPECT_FALSE(namedMutexExists("Rostrix"));
}
