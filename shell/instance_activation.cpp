/*
 * Lets a second start of the program hand over to the running copy through a Unix stream socket.
 * The sender connects, writes the request, closes its writing half and waits for the connection to
 * end. The listener works from a timer on non-blocking sockets, so the event loop keeps running:
 * each tick accepts new peers, collects their bytes and judges a message only when its stream has
 * ended. Both sides take the socket's path from the same function and must be given the same
 * program name.
 */
#include "shell/instance_activation.h"

#include "foundation/ipc_wire.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/toplevel.h>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* activationRequest = "activate";
// Longer messages are no request of ours and are not read further.
constexpr std::size_t maximumMessageSize = 64;
constexpr std::size_t maximumPeers = 8;
// Used on both sides: as the sender's patience and as the time a silent peer may hold its slot.
constexpr auto waitLimit = std::chrono::seconds(1);

sockaddr_un socketAddress(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and the copy leaves its last byte alone, so the path in it stays
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    return address;
}

bool isSameUser(int socket)
{
    ucred peer{};
    socklen_t length = sizeof(peer);
    // The kernel supplies these credentials, not the peer. A query that fails counts as another
    // user.
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

} // namespace

std::optional<std::filesystem::path> zvkActivationSocketPath(const std::string& programName)
{
    return zvkIPCServicePath(programName + " activation");
}

bool zvkSendActivation(const std::string& programName)
{
    const auto path = zvkActivationSocketPath(programName);
    if (!path)
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const sockaddr_un address = socketAddress(*path);
    const std::size_t length = std::strlen(activationRequest);
    // The steps run in order and stop at the first failure. MSG_NOSIGNAL turns a vanished listener
    // into an error instead of a SIGPIPE, and the shutdown gives the listener the end of stream it
    // waits for.
    bool sent = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        send(socket, activationRequest, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length) &&
        shutdown(socket, SHUT_WR) == 0;
    // The running copy closes the connection once it has acted.
    const auto deadline = std::chrono::steady_clock::now() + waitLimit;
    // The deadline is fixed before the loop, so neither an interrupted poll nor stray bytes start
    // the second anew.
    while (sent) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        pollfd wait{socket, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            if (errno == EINTR && left.count() > 0)
                continue;
            break;
        }
        char ignored[16];
        if (recv(socket, ignored, sizeof(ignored), 0) <= 0)
            break;
    }
    close(socket);
    // True means that the request was handed over; running out of time above does not change it.
    return sent;
}

zvkActivationListener::zvkActivationListener(const std::string& programName, WindowFinder findWindow)
    : m_programName(programName), m_findWindow(std::move(findWindow)), m_timer(this)
{
    // Each early return leaves m_socket at -1 and the timer stopped, so IsListening gives false
    // and the destructor removes no file.
    const auto path = zvkActivationSocketPath(programName);
    if (!path)
        return;
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return;
    // Binding fails while a file of that name exists, even when no process listens on it any more.
    unlink(path->c_str());
    const sockaddr_un address = socketAddress(*path);
    if (bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_socket, static_cast<int>(maximumPeers)) != 0) {
        close(m_socket);
        m_socket = -1;
        return;
    }
    m_path = *path;
    Bind(wxEVT_TIMER, &zvkActivationListener::OnTick, this);
    m_timer.Start(50);
}

zvkActivationListener::~zvkActivationListener()
{
    m_timer.Stop();
    for (const Peer& peer : m_peers)
        close(peer.socket);
    if (m_socket >= 0) {
        close(m_socket);
        unlink(m_path.c_str());
    }
}

void zvkActivationListener::OnTick(wxTimerEvent&)
{
    acceptPeers();
    // The test itself reads from the peer. Closing a finished connection is also what ends the
    // sender's wait.
    std::erase_if(m_peers, [this](Peer& peer) {
        if (readPeer(peer))
            return false;
        close(peer.socket);
        return true;
    });
}

void zvkActivationListener::acceptPeers()
{
    // Takes every waiting connection in one tick and ends when accept4 has none left. Accepted
    // sockets do not inherit the non-blocking mode, so it is asked for again.
    for (;;) {
        const int socket = accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        if (!isSameUser(socket)) {
            close(socket);
            continue;
        }
        // A second start sends its request as soon as it connects, so it is
        // mostly done with here and needs no slot.
        Peer peer{socket, {}, std::chrono::steady_clock::now() + waitLimit};
        if (!readPeer(peer)) {
            close(socket);
            continue;
        }
        // Peers that keep every slot busy give way to the newest, so that
        // they cannot turn a real start away.
        if (m_peers.size() >= maximumPeers) {
            // New peers go to the back, so the front one has waited longest.
            close(m_peers.front().socket);
            m_peers.erase(m_peers.begin());
        }
        m_peers.push_back(std::move(peer));
    }
}

bool zvkActivationListener::readPeer(Peer& peer)
{
    char buffer[maximumMessageSize + 1];
    for (;;) {
        // Room for one byte beyond the maximum is enough to recognise a message that is too long.
        // With 64 bytes received one more is asked for, so the length never reaches 0, which would
        // look like the end of the stream.
        const ssize_t count = recv(peer.socket, buffer, maximumMessageSize + 1 - peer.received.size(), 0);
        if (count > 0) {
            peer.received.append(buffer, static_cast<std::size_t>(count));
            if (peer.received.size() > maximumMessageSize)
                return false;
            continue;
        }
        if (count == 0) {
            // Compared only at the end of the stream: a request arriving in pieces is still whole
            // here, and "activate" with anything after it does not count.
            if (peer.received == activationRequest)
                activate();
            return false;
        }
        if (errno == EINTR)
            continue;
        // No data yet keeps the peer until its deadline; any other error drops it.
        return (errno == EAGAIN || errno == EWOULDBLOCK) && std::chrono::steady_clock::now() < peer.deadline;
    }
}

void zvkActivationListener::activate()
{
    // A finder's answer is final: the search by title is not tried after it.
    if (m_findWindow) {
        zvkBringWindowToFront(m_findWindow());
        return;
    }
    const wxString title = zvkToWxString(m_programName);
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window); topLevel && topLevel->GetTitle() == title) {
            zvkBringWindowToFront(topLevel);
            return;
        }
    }
}
