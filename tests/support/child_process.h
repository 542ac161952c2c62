#pragma once
// A forked copy of the test process that runs a step, reports one character
// and then stays alive until it is told to end or is killed, so that tests
// can check what other processes see of it.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

class ChildProcess {
public:
    explicit ChildProcess(const std::function<char()>& step)
    {
        int ready[2];
        int quit[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(quit), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            close(quit[1]);
            const char report = step();
            (void)!write(ready[1], &report, 1);
            char ignored;
            (void)!read(quit[0], &ignored, 1); // until the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(quit[0]);
        EXPECT_EQ(read(ready[0], &m_report, 1), 1);
        close(ready[0]);
        m_quit = quit[1];
    }
    ~ChildProcess() { end(SIGKILL); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    char report() const { return m_report; }

    // Kills the child with the signal, or with 0 lets it return normally;
    // waits until it is gone.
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
    char m_report = 0;
};
