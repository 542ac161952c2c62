#include "platform/named_mutex.h"
#include "platform/runtime_dir.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another process that holds the marker until it is told to end or killed.
class Holder {
public:
    explicit Holder(const char* name)
    {
        int ready[2];
        int quit[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(quit), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            close(quit[1]);
            bool existed = false;
            NamedMutex mutex(name, existed);
            const char state = mutex.IsHeld() ? (existed ? 'e' : 'h') : 'f';
            (void)!write(ready[1], &state, 1);
            char ignored;
            (void)!read(quit[0], &ignored, 1);
            _exit(0);
        }
        close(ready[1]);
        close(quit[0]);
        EXPECT_EQ(read(ready[0], &m_state, 1), 1);
        close(ready[0]);
        m_quit = quit[1];
    }
    ~Holder() { end(SIGKILL); }

    char state() const { return m_state; }

    // SIGKILL kills it; 0 lets it return normally.
    void end(int signal)
    {
        if (m_pid <= 0)
            return;
        if (signal)
            kill(m_pid, signal);
        close(m_quit);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_quit = -1;
    char m_state = 0;
};

class NamedMutexTest : public testing::Test {
protected:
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
    NamedMutex second("Rostrix", existed);
    EXPECT_TRUE(second.IsHeld());
    EXPECT_TRUE(existed);
    Holder third("Rostrix");
    EXPECT_EQ(third.state(), 'e');
}

TEST_F(NamedMutexTest, NothingIsLeftAfterTheHolderEnds)
{
    for (int signal : {0, SIGKILL}) {
        Holder first("Rostrix");
        ASSERT_EQ(first.state(), 'h');
        first.end(signal);
        EXPECT_FALSE(namedMutexExists("Rostrix"));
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
        NamedMutex mine("Rostrix", existed);
        EXPECT_FALSE(existed);
        Holder other("Rostrix");
        EXPECT_EQ(other.state(), 'e');
    }
    EXPECT_FALSE(namedMutexExists("Rostrix"));
}

TEST_F(NamedMutexTest, AskingLeavesNothingBehind)
{
    EXPECT_FALSE(namedMutexExists("Sindro"));
    const auto folder = runtimeDirectory();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(std::filesystem::is_empty(*folder));
}

TEST_F(NamedMutexTest, UnsafeFolderGivesNoMarker)
{
    setenv("XDG_RUNTIME_DIR", (m_runtime / "missing/deeper").c_str(), 1);
    bool existed = true;
    NamedMutex mutex("Rostrix", existed);
    EXPECT_FALSE(mutex.IsHeld());
    EXPECT_FALSE(existed);
    EXPECT_FALSE(namedMutexExists("Rostrix"));
}
