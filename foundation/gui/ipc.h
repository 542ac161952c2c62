#pragma once
// One messaging endpoint between the family's programs: a server under this
// program's name or a client of another program's server. It sends messages
// (an item and a text) to every peer and hands every message that arrives to
// its listeners as a zvkEVT_IPC_MESSAGE event.
#include "foundation/gui/ipc_event.h"
#include "uikit/event_generator.h"

#include <wx/event.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class NamedMutex;
class zvkIPCConnection;
class zvkServer;

class zvkIPC : public wxEvtHandler, public zvkEventGenerator {
public:
    explicit zvkIPC(int eventId);
    // Role 0 server, 1 client, any other: client, else server.
    zvkIPC(const std::string& name, int eventId, int role);
    ~zvkIPC() override;
    zvkIPC(const zvkIPC&) = delete;
    zvkIPC& operator=(const zvkIPC&) = delete;

    bool Start(const std::string& name, int role);
    // Ends every conversation (each peer hears of it) and the server. The
    // name, role, queue and listeners stay.
    void Stop();

    // False without any conversation.
    bool SendMessage(const std::string& item, const std::string& text);
    // A client asks every server it talks to for advice on the item.
    bool StartAdvise(const std::string& item);

    int GetRole() const { return m_role; }
    const std::string& GetName() const { return m_name; }
    bool IsStarted() const { return m_started; }
    std::size_t GetConnectionCount() const { return m_connections.size(); }

    // Of the transport objects.
    // A peer that the server accepted; a conversation once it asks for the
    // family's topic.
    void AddAcceptedPeer(int socket);
    void AcceptConversation(zvkIPCConnection& connection);
    // The peer ended the conversation, left, or broke the protocol: the only
    // way a connection goes besides Stop. The listeners hear of it when it
    // was a conversation; the object is deleted once the event loop is back,
    // since its own handler may be running.
    void EndConnection(zvkIPCConnection& connection);
    // A poke that a client sent to this server, or advice that the server
    // sent to this client.
    void HandleIncoming(const zvkIPCConnection& connection, bool advice, const std::string& item,
                        const std::string& text);

private:
    bool StartAsServer();
    bool StartAsClient();
    void DeleteTransport();
    void HandleDisconnect(const zvkIPCConnection& connection);
    // Keeps a connection that has ended until the event loop is back.
    void Retire(std::unique_ptr<zvkIPCConnection> connection);
    bool SendToPeers(const std::string& item, const std::string& text);
    void FlushCheck();
    void OnFlush(zvkIPCMessageEvent& event);
    void PostFlush();

    std::deque<std::pair<std::string, std::string>> m_pending;
    int m_role = 0;
    std::string m_name;
    std::unique_ptr<zvkServer> m_server;
    // A server never takes over the name of a live one.
    std::unique_ptr<NamedMutex> m_serverName;
    // The endpoint is the one owner of its connections: the conversations,
    // the accepted peers that have not asked for the topic yet, and those
    // that have ended.
    std::vector<std::unique_ptr<zvkIPCConnection>> m_connections;
    std::vector<std::unique_ptr<zvkIPCConnection>> m_accepting;
    std::vector<std::unique_ptr<zvkIPCConnection>> m_ended;
    bool m_started = false;
    bool m_handingOut = false;
    bool m_flushWanted = false;
};
