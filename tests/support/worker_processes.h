#pragma once
// Forked copies of the test process, for what only several processes at once
// show: workers that start their work together and end with an exit code,
// and processes that only keep the processors busy.
#include <functional>
#include <sys/types.h>
#include <vector>

class WorkerProcesses {
public:
    // Forks count workers. Each waits for Start, runs work with its index and
    // exits with the result.
    WorkerProcesses(int count, const std::function<int(int index)>& work);
    // Kills the workers still running.
    ~WorkerProcesses();
    WorkerProcesses(const WorkerProcesses&) = delete;
    WorkerProcesses& operator=(const WorkerProcesses&) = delete;

    void Start();
    // Waits for every worker; the exit codes in worker order (-1 for one that
    // did not exit normally).
    std::vector<int> Wait();

private:
    std::vector<pid_t> m_workers;
    int m_startSignal = -1;
};

// As many spinning processes as the machine has processors, for as long as
// the object lives: waits in the code under test then last longer.
class CpuLoad {
public:
    CpuLoad();
    ~CpuLoad();
    CpuLoad(const CpuLoad&) = delete;
    CpuLoad& operator=(const CpuLoad&) = delete;

private:
    std::vector<pid_t> m_spinners;
};
