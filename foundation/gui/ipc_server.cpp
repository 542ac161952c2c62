/*
 * Binds and listens on a Unix socket, then accepts peers from the event loop and hands the
 * admitted ones to the owner. Construction can stop halfway; only a complete one sets m_source,
 * which IsListening tests.
 */
#include "foundation/gui/ipc_server.h"

#include "foundation/gui/ipc.h"
#include "foundation/print_message.h"

#include <wx/evtloop.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::optional<uid_t> peerUserForTesting;

// How many peers one wake-up takes at most; the others wait in the queue.
constexpr int acceptsPerWakeUp = 16;

bool isPeerTrusted(int socket)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    // The kernel supplies these credentials, not the peer; a failed query counts as a mismatch.
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
        peer.uid == peerUserForTesting.value_or(geteuid());
}

} // namespace

void zvkSetIPCPeerUserForTesting(std::optional<uid_t> user)
{
    peerUserForTesting = user;
}

zvkServer::zvkServer(zvkIPC& owner, const std::filesystem::path& path) : m_owner(owner)
{
    m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    // bind fails when the file exists, so a leftover from an earlier run has to go first.
    unlink(path.c_str());
    if (bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return;
    // Set only after bind succeeded, so the destructor unlinks only a file that this object
    // created.
    m_path = path;
    // The folder is the user's alone already; the socket says so too.
    if (chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(m_socket, SOMAXCONN) != 0)
        return;
    m_source.reset(wxEventLoopBase::AddSourceForFD(m_socket, this, wxEVENT_SOURCE_INPUT));
}

zvkServer::~zvkServer()
{
    // The event loop has to let go of the descriptor before it is closed.
    m_source.reset();
    if (m_socket >= 0)
        close(m_socket);
    if (!m_path.empty())
        unlink(m_path.c_str());
}

void zvkServer::OnReadWaiting()
{
    // Dropped peers count towards the limit too. With 20 waiting, 16 are taken now and 4 at a
    // later wake-up.
    for (int i = 0; i < acceptsPerWakeUp; ++i) {
        const int peer = accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0)
            return;
        if (!isPeerTrusted(peer)) {
            zvkPrintMessage("Connection dropped: the peer runs as another user");
            close(peer);
            continue;
        }
        m_owner.AddAcceptedPeer(peer);
    }
}
