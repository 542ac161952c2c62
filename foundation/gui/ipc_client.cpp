/*
 * Opens a conversation in blocking mode: connect, send the topic request, read a one-byte answer.
 * Only a socket that passed all three is switched to non-blocking and handed to the caller, who
 * then owns it.
 */
#include "foundation/gui/ipc_client.h"

#include "foundation/ipc_wire_message.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A server answers from its event loop; one that is stuck must not hold us
// for ever.
constexpr timeval answerWait{30, 0};

// Repeats a system call that a signal interrupted; any other error goes back to the caller with
// errno intact.
template <class Call>
ssize_t retryInterrupted(Call call)
{
    ssize_t result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

bool askForTopic(int socket, const std::filesystem::path& path, const std::string& topic)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte is left out of the copy, so the zeroed structure keeps a terminating zero.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    // The timeouts are set before connect, so they bound every blocking step that follows.
    if (setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &answerWait, sizeof answerWait) != 0 ||
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &answerWait, sizeof answerWait) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    const std::string request = zvkWriteIPCMessage({zvkIPCCode::Connect, topic, 0, {}}, false);
    std::size_t sent = 0;
    // A stream socket may take only part of the request, so sending resumes at the first unsent
    // byte.
    while (sent < request.size()) {
        const ssize_t count = retryInterrupted(
            [&] { return send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL); });
        if (count <= 0)
            return false;
        sent += static_cast<std::size_t>(count);
    }
    // Only the answer: what the server sends after it belongs to the
    // conversation.
    char answer = 0;
    // Reading more than one byte could swallow the start of a message that the connection object
    // has to parse.
    return retryInterrupted([&] { return recv(socket, &answer, 1, 0); }) == 1 &&
        answer == static_cast<char>(zvkIPCCode::Connect);
}

} // namespace

int zvkOpenIPCConversation(const std::filesystem::path& path, const std::string& topic)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    if (!askForTopic(socket, path, topic) || fcntl(socket, F_SETFL, O_NONBLOCK) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}
