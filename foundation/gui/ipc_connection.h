#pragma once
// One conversation of a messaging endpoint over a socket, speaking the
// messages of wx's socket IPC (foundation/ipc_wire_message.h). It reads and
// writes without ever waiting, from the event loop, and hands what arrives to
// the endpoint that owns it. Only that endpoint ends a conversation and
// deletes it.
#include "foundation/ipc_wire_message.h"

#include <wx/evtloopsrc.h>

#include <memory>
#include <set>
#include <string>

class zvkIPC;

class zvkIPCConnection : public wxEventLoopSourceHandler {
public:
    // Takes the connected socket. A conversation accepted by this program's
    // server (serverSide) starts by waiting for the peer to ask for the
    // family's topic; a client's is under way at once.
    zvkIPCConnection(zvkIPC& owner, int socket, const std::string& name, bool serverSide);
    // Closes the socket.
    ~zvkIPCConnection() override;
    zvkIPCConnection(const zvkIPCConnection&) = delete;
    zvkIPCConnection& operator=(const zvkIPCConnection&) = delete;

    const std::string& GetName() const { return m_name; }
    // Unique in the process, never 0: the endpoint's events name their
    // conversation by it.
    long GetSerial() const { return m_serial; }
    // Whether the client at the other end asked for advice on the item.
    bool WantsAdvice(const std::string& item) const { return m_adviceItems.count(item) != 0; }

    // Each sends a text with its terminating zero. False when the message
    // is larger than any peer takes, the peer has gone, or it has left too
    // much unread.
    bool Poke(const std::string& item, const std::string& text);
    bool Advise(const std::string& item, const std::string& text);
    bool Execute(const std::string& text);

    // Tells the peer that the conversation ends (without waiting for it to
    // read that) and closes the socket.
    void Disconnect();
    // Closes the socket without a word to the peer.
    void Close();

    void OnReadWaiting() override;
    void OnWriteWaiting() override;
    void OnExceptionWaiting() override;

private:
    enum class State { AwaitingTopic, Talking, Closed };

    bool Send(const zvkIPCWireMessage& message);
    void Flush();
    // Watches the socket for input, and for room to write while bytes wait.
    void Watch();
    void Handle(const zvkIPCWireMessage& message);
    void Accept(const std::string& topic);

    zvkIPC& m_owner;
    int m_socket;
    std::unique_ptr<wxEventLoopSource> m_source;
    bool m_watchingOutput = false;
    std::string m_name;
    long m_serial;
    bool m_serverSide;
    State m_state;
    // The peer has gone while we wrote; reading will tell the endpoint.
    bool m_broken = false;
    std::string m_input;
    std::string m_output;
    std::set<std::string> m_adviceItems;
};
