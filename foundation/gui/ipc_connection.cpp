/*
 * Turns a non-blocking socket into a stream of whole messages in both directions. Incoming bytes
 * collect in m_input until zvkReadIPCMessage finds a complete message, which Handle passes to the
 * owner or answers itself. Outgoing messages are appended to m_output, and Flush writes what the
 * socket takes while Watch asks the event loop for the rest. A connection never deletes itself: it
 * calls EndConnection on its owner, which closes it and keeps the object until the running handler
 * has returned.
 */
#include "foundation/gui/ipc_connection.h"

#include "foundation/gui/ipc.h"
#include "foundation/ipc_wire.h"
#include "foundation/print_message.h"

#include <wx/evtloop.h>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Incremented before use, so the first connection gets 1.
long lastSerial = 0;

// What one wake-up reads at most, so that a flood leaves the event loop
// room for everything else.
constexpr std::size_t readChunk = 64 * 1024;
// A peer that leaves this much unread hears nothing more until it reads.
constexpr std::size_t maximumUnsent = 4 * zvkIPCMaximumMessageSize;

std::string textWithZero(const std::string& text)
{
    // c_str() has a zero after the last character, so size() + 1 copies it as well: "ab" becomes
    // three bytes.
    return std::string(text.c_str(), text.size() + 1);
}

} // namespace

zvkIPCConnection::zvkIPCConnection(zvkIPC& owner, int socket, const std::string& name, bool serverSide)
    : m_owner(owner),
      m_socket(socket),
      m_name(name),
      m_serial(++lastSerial),
      m_serverSide(serverSide),
      m_state(serverSide ? State::AwaitingTopic : State::Talking)
{
    Watch();
}

zvkIPCConnection::~zvkIPCConnection()
{
    Close();
}

bool zvkIPCConnection::Poke(const std::string& item, const std::string& text)
{
    return Send({zvkIPCCode::Poke, item, zvkIPCTextFormat, textWithZero(text)});
}

bool zvkIPCConnection::Advise(const std::string& item, const std::string& text)
{
    return Send({zvkIPCCode::Advise, item, zvkIPCTextFormat, textWithZero(text)});
}

bool zvkIPCConnection::Execute(const std::string& text)
{
    return Send({zvkIPCCode::Execute, {}, zvkIPCTextFormat, textWithZero(text)});
}

void zvkIPCConnection::Disconnect()
{
    // A peer still waiting for its topic has no conversation to end. Close discards m_output, so
    // the notice leaves only as far as the socket takes it at once.
    if (m_state == State::Talking)
        Send({zvkIPCCode::Disconnect, {}, 0, {}});
    Close();
}

// May run more than once, as when the destructor follows an earlier Close: the socket is -1 by
// then and is not closed again.
void zvkIPCConnection::Close()
{
    // The event loop must forget the socket before it is closed.
    m_source.reset();
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
    m_state = State::Closed;
    m_output.clear();
}

bool zvkIPCConnection::Send(const zvkIPCWireMessage& message)
{
    if (m_state == State::Closed || m_broken)
        return false;
    const std::string bytes = zvkWriteIPCMessage(message, m_serverSide);
    // A message is refused whole, before a byte is queued, so the stream never holds a torn one.
    // With nothing unsent, four messages of the maximum size fit and a fifth is refused until the
    // peer reads.
    if (bytes.size() > zvkIPCMaximumMessageSize || m_output.size() + bytes.size() > maximumUnsent)
        return false;
    m_output += bytes;
    Flush();
    return !m_broken;
}

void zvkIPCConnection::Flush()
{
    std::size_t sent = 0;
    while (sent < m_output.size()) {
        const ssize_t count = send(m_socket, m_output.data() + sent, m_output.size() - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            // Marks the failure and drops the remaining bytes, which also ends the loop. The owner
            // is not called here, because it may be walking its list of connections; Send refuses
            // everything from now on.
            m_broken = true;
            sent = m_output.size();
        }
    }
    // Keeps the unsent tail: if the socket takes 4 of 10 bytes, 6 stay and Watch adds the wait for
    // room to write.
    m_output.erase(0, sent);
    Watch();
}

void zvkIPCConnection::Watch()
{
    if (m_state == State::Closed)
        return;
    const bool wantOutput = !m_output.empty();
    // The source is rebuilt only when the wish for output changes. Watching for output with
    // nothing to send would wake the loop again and again, as an idle socket is nearly always
    // writable.
    if (m_source && wantOutput == m_watchingOutput)
        return;
    m_source.reset();
    const int flags = wxEVENT_SOURCE_INPUT | wxEVENT_SOURCE_EXCEPTION | (wantOutput ? wxEVENT_SOURCE_OUTPUT : 0);
    m_source.reset(wxEventLoopBase::AddSourceForFD(m_socket, this, flags));
    m_watchingOutput = wantOutput;
}

void zvkIPCConnection::OnReadWaiting()
{
    if (m_state == State::Closed)
        return;
    const std::size_t kept = m_input.size();
    // Grows the buffer by a full chunk, reads behind the bytes kept from last time, then shrinks
    // it to what really came: 10 kept and 5 received leave 15.
    m_input.resize(kept + readChunk);
    const ssize_t count = recv(m_socket, m_input.data() + kept, readChunk, 0);
    m_input.resize(kept + static_cast<std::size_t>(count > 0 ? count : 0));
    if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    // Zero means that the peer closed its end; the remaining errors are treated alike.
    if (count <= 0) {
        m_owner.EndConnection(*this);
        return;
    }

    // Counts the bytes of handled messages, so the buffer is cut once after the loop. Messages of
    // 20 and 30 bytes followed by 5 bytes of a third give 50, and the 5 wait for the next read.
    std::size_t used = 0;
    for (;;) {
        zvkIPCWireMessage message;
        std::size_t length = 0;
        // The flag names the sender's side, hence the opposite of the one that Send passes when
        // writing.
        const zvkIPCReadResult result = zvkReadIPCMessage(std::string_view(m_input).substr(used), !m_serverSide,
                                                          message, length);
        if (result == zvkIPCReadResult::Incomplete)
            break;
        if (result == zvkIPCReadResult::Malformed) {
            zvkPrintMessage("Connection closed: malformed message from the peer");
            m_owner.EndConnection(*this);
            return;
        }
        used += length;
        // Handling may end in EndConnection or in a listener calling Stop. Either closes this
        // connection but leaves the object alive, so its state can still be checked afterwards.
        Handle(message);
        // A message may end the conversation.
        if (m_state == State::Closed)
            return;
    }
    m_input.erase(0, used);
}

void zvkIPCConnection::OnWriteWaiting()
{
    if (m_state != State::Closed)
        Flush();
}

void zvkIPCConnection::OnExceptionWaiting()
{
    // Reading tells whether the peer has gone.
    OnReadWaiting();
}

void zvkIPCConnection::Handle(const zvkIPCWireMessage& message)
{
    // Until the topic is settled only Connect is allowed; anything else ends the connection before
    // a listener could see it.
    if (m_state == State::AwaitingTopic) {
        if (message.code == zvkIPCCode::Connect) {
            Accept(message.item);
        } else {
            zvkPrintMessage("Connection closed: malformed message from the peer");
            m_owner.EndConnection(*this);
        }
        return;
    }
    switch (message.code) {
    case zvkIPCCode::Poke:
        // Pokes travel from client to server and advice the other way; one from the wrong side is
        // ignored.
        if (m_serverSide)
            m_owner.HandleIncoming(*this, false, zvkIPCPeerText(message.item.data(), message.item.size()),
                                   zvkIPCPeerText(message.data.data(), message.data.size()));
        break;
    case zvkIPCCode::Advise:
        if (!m_serverSide)
            m_owner.HandleIncoming(*this, true, zvkIPCPeerText(message.item.data(), message.item.size()),
                                   zvkIPCPeerText(message.data.data(), message.data.size()));
        break;
    case zvkIPCCode::Execute:
        // An advise request arrives as an Execute text. Its item goes into the set that
        // WantsAdvice consults, where a repeated request changes nothing; other texts are ignored.
        if (m_serverSide) {
            if (const auto item = zvkIPCAdviseRequestItem(zvkIPCPeerText(message.data.data(), message.data.size())))
                m_adviceItems.insert(*item);
        }
        break;
    case zvkIPCCode::Request:
    case zvkIPCCode::AdviseStart:
    case zvkIPCCode::AdviseStop:
    case zvkIPCCode::Connect:
        // Refused as wx refuses them, so that a peer waiting for the answer
        // does not wait for ever.
        Send({zvkIPCCode::Fail, {}, 0, {}});
        break;
    case zvkIPCCode::Fail:
        break;
    case zvkIPCCode::Disconnect:
        m_owner.EndConnection(*this);
        break;
    }
}

void zvkIPCConnection::Accept(const std::string& topic)
{
    // The refusal is sent before EndConnection, since nothing can be sent once the socket is
    // closed.
    if (topic != zvkIPCTopic) {
        Send({zvkIPCCode::Fail, {}, 0, {}});
        m_owner.EndConnection(*this);
        return;
    }
    m_state = State::Talking;
    // The answer goes out before the owner lists this connection as a conversation. The client
    // expects the Connect code as the very first byte, so no advice may come ahead of it.
    Send({zvkIPCCode::Connect, {}, 0, {}});
    m_owner.AcceptConversation(*this);
}
