/*
 * Starts a program with fork and execv, its standard output tied to a pipe, and lets a test read
 * lines, wait for the end or send a signal. The process id is shared state: endsWithin and kill
 * collect the ended child and set it to -1, after which kill does nothing. The destructor kills a
 * program that is still running.
 */
#pragma once
// Runs a program of the build as a process of its own and reads what it
// writes to its standard output.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A started program whose standard output is read line by line.
class Program {
public:
    // The first argument is also the path to run: execv does not search PATH, so the list must
    // begin with a usable path.
    explicit Program(const std::vector<std::string>& arguments)
    {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            close(output[1]);
            std::vector<char*> texts;
            for (const std::string& argument : arguments)
                texts.push_back(const_cast<char*>(argument.c_str()));
            texts.push_back(nullptr);
            execv(texts[0], texts.data());
            // Reached only when execv failed. _exit skips the exit handlers and stream buffers
            // that the child copied from the test process.
            _exit(127);
        }
        // The parent must give up its write end, or read would never report the end of the output
        // after the program has ended.
        close(output[1]);
        m_output = output[0];
    }
    ~Program()
    {
        kill(SIGKILL);
        close(m_output);
    }

    // The next line within the time; empty when none came.
    std::string readLine(int milliseconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;) {
            // Buffered text is looked at before the clock, so a line that came in with an earlier
            // read is returned even when the time is 0.
            if (const auto end = m_buffer.find('\n'); end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            pollfd wait{m_output, POLLIN, 0};
            // On a timeout an unfinished line stays in m_buffer, and a later call continues it.
            if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0)
                return {};
            char bytes[256];
            const ssize_t count = read(m_output, bytes, sizeof(bytes));
            if (count <= 0)
                return {};
            m_buffer.append(bytes, static_cast<std::size_t>(count));
        }
    }

    // Whether the program ended within the time.
    bool endsWithin(int milliseconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < deadline) {
            // With WNOHANG waitpid returns 0 while the program runs and its id once it has ended,
            // which also collects it. From then on the system may reuse the id, so it is
            // forgotten.
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return true;
            }
            usleep(20000);
        }
        return false;
    }

    pid_t pid() const { return m_pid; }

    void kill(int signal)
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, signal);
        // Blocks until the program has ended, so the signal must be one that ends it.
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffer;
};
