/*
 * Starts this test program a second time as a peer process and talks to it over two pipes,
 * commands going out and reports coming back as lines. Reports are read without blocking and
 * queued, and Take removes the first one that matches a prefix while the rest wait their turn. Ask
 * joins the two by writing a command and taking its answer. Closing the command pipe is the signal
 * for the peer to end, which the destructor relies on.
 */
#include "tests/foundation_gui/ipc_peer.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

IpcPeer::IpcPeer()
{
    int commands[2];
    int reports[2];
    // Close-on-exec keeps the original descriptors out of the peer; the copies made by dup2 below
    // stay open. If the peer inherited the writing end, its command pipe would never reach its
    // end.
    EXPECT_EQ(pipe2(commands, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(reports, O_CLOEXEC | O_NONBLOCK), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], peerCommandFd);
    posix_spawn_file_actions_adddup2(&actions, reports[1], peerReportFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.push_back(std::string(peerVariable) + "=1");
    std::vector<char*> envp;
    // The pointers are taken only after the last string is added, since a growing vector moves its
    // strings.
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=IpcPeer.Run";
    char* argv[] = {program.data(), filter.data(), nullptr};
    EXPECT_EQ(posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The peer holds its own copies of these ends. With the writing end closed here, the reports
    // end when the peer does.
    close(commands[0]);
    close(reports[1]);
    m_commands = commands[1];
    m_reports = reports[0];
}

IpcPeer::~IpcPeer()
{
    if (m_pid > 0) {
        // The peer ends when its command pipe closes; a stuck one is killed.
        close(m_commands);
        m_commands = -1;
        // Polls without blocking, so this program's events are still handled while the peer shuts
        // down.
        if (!WaitFor([this] { return waitpid(m_pid, nullptr, WNOHANG) == m_pid; }, peerPatience)) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    if (m_commands >= 0)
        close(m_commands);
    close(m_reports);
}

void IpcPeer::Kill()
{
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    // Tells the destructor that the process is gone and already reaped, leaving just the pipes to
    // close.
    m_pid = -1;
}

void IpcPeer::Read()
{
    char buffer[4096];
    ssize_t count;
    // Stops when the pipe is empty for now or closed. An unfinished line stays in m_partial until
    // a later call brings its newline.
    while ((count = read(m_reports, buffer, sizeof buffer)) > 0)
        m_partial.append(buffer, static_cast<std::size_t>(count));
    std::size_t end;
    while ((end = m_partial.find('\n')) != std::string::npos) {
        m_lines.push_back(m_partial.substr(0, end));
        m_partial.erase(0, end + 1);
    }
}

std::string IpcPeer::Take(const std::string& prefix, int milliseconds)
{
    std::string found;
    WaitFor(
        [&] {
            Read();
            const auto line = std::find_if(m_lines.begin(), m_lines.end(),
                                           [&](const std::string& text) { return text.rfind(prefix, 0) == 0; });
            if (line == m_lines.end())
                return false;
            found = *line;
            m_lines.erase(line);
            return true;
        },
        milliseconds);
    return found;
}

std::vector<std::string> IpcPeer::Received()
{
    Read();
    return {m_lines.begin(), m_lines.end()};
}

std::string IpcPeer::Ask(const std::string& command)
{
    const std::string line = command + "\n";
    EXPECT_EQ(write(m_commands, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    // The tab ends the word, so the answer to "raw" is not confused with a "rawadvise" report. A
    // command without a tab, such as "stop", is used whole.
    return Take(command.substr(0, command.find('\t')) + "\t");
}
