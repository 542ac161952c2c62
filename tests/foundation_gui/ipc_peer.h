#pragma once
// The other program of a messaging test: this test program started again,
// running only the IpcPeer.Run test, which obeys command lines from the
// test and reports what its endpoint does, one tab-separated line each,
// answering every command with its first word and the result:
//   server NAME | client NAME           -> server|client 0|1
//   advise ITEM                         -> advise 0|1
//   send ITEM TEXT                      -> send 0|1
//   stop                                -> stop 1
//   raw NAME TOPIC                      -> raw 0|1  (a bare connection)
//   rawpoke ITEM HEX | rawexec HEX      -> rawpoke 0|1 | rawexec 0|1
//   rawrequest ITEM | rawstartadvise ITEM -> rawrequest 0|1 | rawstartadvise 0|1
//   rawserver NAME                      -> rawserver 0|1  (a server of wx's own)
//   rawserveradvise ITEM TEXT           -> rawserveradvise 0|1
//   quit
// and, as they come: message ID ITEM TEXT, disconnect ID ROLE NAME,
// rawadvise ITEM TEXT, rawdisconnect, rawserverpoke ITEM HEX,
// rawserverexec HEX, rawserverdisconnect, box TEXT.
#include <sys/types.h>

#include <deque>
#include <string>
#include <vector>

// The file descriptors on which the peer reads commands and writes reports.
inline constexpr int peerCommandFd = 100;
inline constexpr int peerReportFd = 101;
inline constexpr const char* peerVariable = "ROSTRIX_IPC_PEER";
// How long to wait for the peer and its messages: a sanitised peer starting
// on a busy machine can take many seconds.
inline constexpr int peerPatience = 90000;

class IpcPeer {
public:
    IpcPeer();
    ~IpcPeer();
    IpcPeer(const IpcPeer&) = delete;
    IpcPeer& operator=(const IpcPeer&) = delete;

    // Sends the command and waits for the report that answers it (the
    // command's first word), running this program's event loop meanwhile.
    std::string Ask(const std::string& command);
    // Waits for the first report that starts with the prefix and takes it;
    // empty when none comes in time.
    std::string Take(const std::string& prefix, int milliseconds = peerPatience);
    // The reports received so far, without taking them.
    std::vector<std::string> Received();
    void Kill();

private:
    void Read();

    pid_t m_pid = -1;
    int m_commands = -1;
    int m_reports = -1;
    std::string m_partial;
    std::deque<std::string> m_lines;
};
