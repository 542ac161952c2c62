/*
 * Forks workers that all block on one pipe until the parent closes its writing end, then collects
 * their exit codes. Start releases them, and both Wait and the destructor call it first. CpuLoad
 * forks endless spinners, which end only by being killed.
 */
#include "tests/support/worker_processes.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void killAndReap(std::vector<pid_t>& processes)
{
    // All are signalled before the first wait, so they die side by side; waiting then leaves no
    // zombies.
    for (const pid_t process : processes)
        kill(process, SIGKILL);
    for (const pid_t process : processes)
        waitpid(process, nullptr, 0);
    processes.clear();
}

} // namespace

WorkerProcesses::WorkerProcesses(int count, const std::function<int(int index)>& work)
{
    int start[2];
    if (pipe(start) != 0)
        return;
    for (int index = 0; index < count; ++index) {
        const pid_t worker = fork();
        if (worker == 0) {
            // A worker holding its own copy of the writing end would never see end of file.
            close(start[1]);
            char ignored;
            if (read(start[0], &ignored, 1) != 0) // end of file is the signal
                _exit(2);
            // _exit skips the exit handlers and static destructors copied from the test process.
            _exit(work(index));
        }
        if (worker > 0)
            m_workers.push_back(worker);
    }
    close(start[0]);
    m_startSignal = start[1];
}

WorkerProcesses::~WorkerProcesses()
{
    Start();
    killAndReap(m_workers);
}

void WorkerProcesses::Start()
{
    if (m_startSignal != -1)
        close(m_startSignal);
    // Makes a second Start harmless, as when Wait is followed by the destructor.
    m_startSignal = -1;
}

std::vector<int> WorkerProcesses::Wait()
{
    Start();
    std::vector<int> codes;
    for (const pid_t worker : m_workers) {
        int status = 0;
        const bool exited = waitpid(worker, &status, 0) == worker && WIFEXITED(status);
        // Only the low 8 bits of a result survive: 256 arrives as 0.
        codes.push_back(exited ? WEXITSTATUS(status) : -1);
    }
    m_workers.clear();
    return codes;
}

CpuLoad::CpuLoad()
{
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < processors; ++i) {
        const pid_t spinner = fork();
        if (spinner == 0) {
            // An atomic add is a side effect: the loop may not be optimised away.
            std::atomic<unsigned long> count{0};
            for (;;)
                count.fetch_add(1, std::memory_order_relaxed);
        }
        if (spinner > 0)
            m_spinners.push_back(spinner);
    }
}

CpuLoad::~CpuLoad()
{
    killAndReap(m_spinners);
}
