#pragma once
// A peer of a messaging socket that writes whatever bytes a test gives it,
// from the test's own process. Its waits run the event loop, so that an
// endpoint of the same process can answer.
#include <filesystem>
#include <string>
#include <string_view>

class RawSocketPeer {
public:
    // Connected to the socket at the path (a failure is a test failure).
    explicit RawSocketPeer(const std::filesystem::path& path);
    ~RawSocketPeer();
    RawSocketPeer(const RawSocketPeer&) = delete;
    RawSocketPeer& operator=(const RawSocketPeer&) = delete;

    // False when the other side has gone.
    bool Send(std::string_view bytes);
    // Asks for the family's conversation and waits for the answer: true for
    // the server's yes.
    bool Connect(const std::string& topic);
    // Waits until at least that many bytes have come in all; false when the
    // other side closes first.
    bool WaitReceived(std::size_t count, int milliseconds);
    // Waits until the other side has closed the socket; what it sent first
    // is kept.
    bool WaitClosed(int milliseconds);
    const std::string& Received() const { return m_received; }
    void Close();

private:
    // Takes what has come; false once the other side has closed.
    bool Read();

    int m_socket = -1;
    std::string m_received;
};
