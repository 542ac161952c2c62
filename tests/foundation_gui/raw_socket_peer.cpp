/*
 * Speaks to an endpoint over a bare Unix socket, so a test can send any bytes it likes. Peer and
 * endpoint share one process and one event loop, so no call here may block: sending and receiving
 * return at once, and waiting is done by running the loop. What arrives gathers in m_received
 * until a test takes it.
 */
#include "tests/foundation_gui/raw_socket_peer.h"

#include "foundation/ipc_wire_message.h"
#include "tests/foundation_gui/ipc_peer.h"
#include "tests/support/gui_test.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

RawSocketPeer::RawSocketPeer(const std::filesystem::path& path)
{
    m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and one byte is held back, so the path stays terminated even
    // when it is cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << path;
}

RawSocketPeer::~RawSocketPeer()
{
    Close();
}

void RawSocketPeer::Close()
{
    if (m_socket >= 0)
        close(m_socket);
    // Marks the socket as closed, so the destructor after an explicit Close does nothing.
    m_socket = -1;
}

bool RawSocketPeer::Send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed other side into an error result; without it SIGPIPE would
        // end the test program.
        const ssize_t count = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno == EAGAIN) {
            // The other side reads in its event loop, which is ours.
            WaitFor([] { return true; });
        } else {
            return false;
        }
    }
    return true;
}

bool RawSocketPeer::Connect(const std::string& topic)
{
    EXPECT_TRUE(Send(zvkWriteIPCMessage({zvkIPCCode::Connect, topic, 0, {}}, false)));
    WaitReceived(1, peerPatience);
    // The answer is one code byte. If none came in time, the empty string differs from it and the
    // result is false.
    const bool accepted = m_received.substr(0, 1) == std::string(1, static_cast<char>(zvkIPCCode::Connect));
    m_received.erase(0, 1);
    return accepted;
}

// True means still open with nothing more to read now; false means ended or failed. The bytes read
// before that are kept.
bool RawSocketPeer::Read()
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0)
            m_received.append(buffer, static_cast<std::size_t>(count));
        else if (count < 0 && errno == EINTR)
            continue;
        else if (count == 0 || errno != EAGAIN)
            return false;
        else
            return true;
    }
}

bool RawSocketPeer::WaitReceived(std::size_t count, int milliseconds)
{
    WaitFor([&] { return !Read() || m_received.size() >= count; }, milliseconds);
    // The wait also ends when the other side closes, so the byte count decides, not how the wait
    // ended.
    return m_received.size() >= count;
}

bool RawSocketPeer::WaitClosed(int milliseconds)
{
    return WaitFor([this] { return !Read(); }, milliseconds);
}
