/*
 * Runs an endpoint either as a server, which owns a name and a listening socket, or as a client
 * with one conversation. Connections move from m_accepting to m_connections when their topic is
 * accepted, and to m_ended when they finish. Arriving messages pass through HandleIncoming to the
 * listeners; what a listener sends meanwhile waits in m_pending until an event that PostFlush
 * queues brings OnFlush. Both start methods first tear down the previous transport.
 */
#include "foundation/gui/ipc.h"

#include "foundation/gui/ipc_client.h"
#include "foundation/gui/ipc_connection.h"
#include "foundation/gui/ipc_server.h"
#include "foundation/ipc_wire.h"
#include "foundation/print_message.h"
#include "foundation/translated_string.h"
#include "platform/named_mutex.h"
#include "uikit/message_boxes.h"
#include "uikit/wx_string.h"

#include <algorithm>

namespace {

void reportFailure(const char* key)
{
    zvkAppMessageBox(zvkTranslate("tr_IPC", key), zvkICON_ERROR);
}

// Takes the connection out of the list; nothing when it is not in it.
std::unique_ptr<zvkIPCConnection> take(std::vector<std::unique_ptr<zvkIPCConnection>>& from,
                                       const zvkIPCConnection& connection)
{
    // Compares addresses, so the caller's reference must be to the very object that the list
    // holds.
    const auto found = std::find_if(from.begin(), from.end(),
                                    [&](const auto& held) { return held.get() == &connection; });
    if (found == from.end())
        return nullptr;
    // Moved out before the erase, which would otherwise delete the connection while its own
    // handler may still be running.
    std::unique_ptr<zvkIPCConnection> taken = std::move(*found);
    from.erase(found);
    return taken;
}

} // namespace

zvkIPC::zvkIPC(int eventId)
{
    SetGeneratorId(eventId);
    // The empty event that PostFlush queues on this object reaches OnFlush through this binding.
    Bind(zvkEVT_IPC_MESSAGE, &zvkIPC::OnFlush, this);
}

zvkIPC::zvkIPC(const std::string& name, int eventId, int role) : zvkIPC(eventId)
{
    Start(name, role);
}

zvkIPC::~zvkIPC()
{
    DeleteTransport();
    // DeleteTransport has just retired its connections into m_ended; they are deleted here instead
    // of in the deferred call of Retire.
    m_ended.clear();
}

bool zvkIPC::Start(const std::string& name, int role)
{
    // The requested role is only provisional: a start that succeeds overwrites it with 0 or 1, so
    // role 2 that finds no server and becomes one ends as 0. After a failure the requested value
    // stays.
    m_started = false;
    m_name = name;
    m_role = role;
    if (role == 0)
        m_started = StartAsServer();
    else if (role == 1)
        m_started = StartAsClient();
    else
        m_started = StartAsClient() || StartAsServer();
    return m_started;
}

void zvkIPC::Stop()
{
    DeleteTransport();
}

void zvkIPC::DeleteTransport()
{
    // Stop may come from a listener that hears a connection's message while
    // that connection is still handing it out.
    for (std::unique_ptr<zvkIPCConnection>& connection : m_connections) {
        // Only conversations are told of the end; the accepted peers below, still without a topic,
        // are just closed. Both go through Retire, which keeps the objects alive for a handler
        // further up the stack.
        connection->Disconnect();
        Retire(std::move(connection));
    }
    m_connections.clear();
    for (std::unique_ptr<zvkIPCConnection>& connection : m_accepting) {
        connection->Close();
        Retire(std::move(connection));
    }
    m_accepting.clear();
    // The server goes before the name: its destructor unlinks the socket file, which must happen
    // while m_serverName still exists, or the file of a successor could be removed.
    m_server.reset();
    m_serverName.reset();
}

void zvkIPC::Retire(std::unique_ptr<zvkIPCConnection> connection)
{
    // Only the first entry schedules the clean-up, and that one call empties the whole list. Three
    // connections retired by one Stop are thus deleted together by a single deferred call.
    m_ended.push_back(std::move(connection));
    if (m_ended.size() == 1)
        CallAfter([this] { m_ended.clear(); });
}

bool zvkIPC::StartAsServer()
{
    DeleteTransport();
    const auto path = zvkIPCServicePath(m_name);
    if (!path)
        return false;
    // The name must be held before zvkServer is built, since its constructor unlinks whatever
    // socket file is at the path. Declared first, the name also outlives the server object on the
    // early return below.
    bool heldElsewhere = false;
    auto serverName = std::make_unique<NamedMutex>("ipc:" + m_name, heldElsewhere);
    if (heldElsewhere || !serverName->IsHeld())
        return false;
    auto server = std::make_unique<zvkServer>(*this, *path);
    if (!server->IsListening())
        return false;
    m_server = std::move(server);
    m_serverName = std::move(serverName);
    m_role = 0;
    return true;
}

bool zvkIPC::StartAsClient()
{
    DeleteTransport();
    const auto path = zvkIPCServicePath(m_name);
    if (!path)
        return false;
    // Blocks until the server answers or the wait runs out; the socket returned is already past
    // the topic exchange, so the connection starts out talking.
    const int socket = zvkOpenIPCConversation(*path, zvkIPCTopic);
    if (socket < 0)
        return false;
    auto connection = std::make_unique<zvkIPCConnection>(*this, socket, m_name, false);
    // A server advises only the clients that asked for an item, so without this request the
    // family's own item would never reach us. On failure the local pointer deletes the connection,
    // which closes the socket.
    if (!connection->Execute(zvkIPCAdviseRequest(zvkIPCItem))) {
        reportFailure("MsgConnectionFailed");
        return false;
    }
    m_connections.push_back(std::move(connection));
    m_role = 1;
    return true;
}

bool zvkIPC::StartAdvise(const std::string& item)
{
    if (m_connections.empty())
        return false;
    // Asking for advice is the client's part; a server has nothing to request and reports success.
    if (m_role == 0)
        return true;
    const std::string request = zvkIPCAdviseRequest(item);
    for (const std::unique_ptr<zvkIPCConnection>& connection : m_connections)
        connection->Execute(request);
    return true;
}

bool zvkIPC::SendMessage(const std::string& item, const std::string& text)
{
    if (m_connections.empty())
        return false;
    zvkPrintMessage("Send message: item=%s; data=%s", item.c_str(), text.c_str());
    // While listeners are being called the message is only queued, so true means accepted here,
    // not delivered. The first message into an empty queue asks for a flush, and later ones go out
    // with it: three sends from one listener need one event.
    if (m_handingOut) {
        if (m_pending.empty())
            m_flushWanted = true;
        m_pending.emplace_back(item, text);
        zvkPrintMessage("Message posted");
        return true;
    }
    // A message without an item counts as sent although nothing goes out; OnFlush skips such
    // messages too.
    if (item.empty())
        return true;
    const bool sent = SendToPeers(item, text);
    if (!sent)
        reportFailure("MsgSendMessageFailed");
    return sent;
}

bool zvkIPC::SendToPeers(const std::string& item, const std::string& text)
{
    if (m_connections.empty())
        zvkPrintMessage("    Can't send message. Connection count is 0.");
    bool sent = true;
    // The list stays unchanged during this loop because a failed write only marks the connection
    // as broken; it is ended later, from its read handler. A failure does not stop the loop, so
    // the remaining peers still get the message. A client that did not ask for the item is passed
    // over and is no failure: with two clients of which one asked, one advice goes out and the
    // result depends on it alone.
    for (const std::unique_ptr<zvkIPCConnection>& connection : m_connections) {
        if (m_role == 1) {
            const bool poked = connection->Poke(item, text);
            zvkPrintMessage(poked ? "    Poked (to %s): item=%s; data=%s" : "    Poke error (to %s): item=%s; data=%s",
                            m_name.c_str(), item.c_str(), text.c_str());
            sent = sent && poked;
        } else if (connection->WantsAdvice(item)) {
            const bool advised = connection->Advise(item, text);
            zvkPrintMessage(advised ? "    Advised: item=%s; data=%s" : "    Advise error: item=%s; data=%s",
                            item.c_str(), text.c_str());
            sent = sent && advised;
        }
    }
    return sent;
}

void zvkIPC::AddAcceptedPeer(int socket)
{
    // Kept apart from m_connections, so the peer gets no messages and does not count as a
    // conversation until AcceptConversation moves it.
    m_accepting.push_back(std::make_unique<zvkIPCConnection>(*this, socket, m_name, true));
}

void zvkIPC::AcceptConversation(zvkIPCConnection& connection)
{
    if (std::unique_ptr<zvkIPCConnection> accepted = take(m_accepting, connection))
        m_connections.push_back(std::move(accepted));
}

void zvkIPC::EndConnection(zvkIPCConnection& connection)
{
    // The connection is out of the list before the listeners hear of its end, so the count they
    // read no longer includes it. The local pointer keeps the object alive meanwhile. A peer that
    // never got its topic goes without an event.
    std::unique_ptr<zvkIPCConnection> ended = take(m_connections, connection);
    if (ended)
        HandleDisconnect(connection);
    else
        ended = take(m_accepting, connection);
    if (!ended)
        return;
    // Close sets the Closed state, by which the read loop that may have called us knows to stop.
    ended->Close();
    Retire(std::move(ended));
}

void zvkIPC::HandleIncoming(const zvkIPCConnection& connection, bool advice, const std::string& item,
                            const std::string& text)
{
    zvkIPCMessageEvent event(zvkEVT_IPC_MESSAGE, GetGeneratorId(), item, text);
    event.SetEventObject(this);
    event.SetExtraLong(connection.GetSerial());
    // From here until the listeners return, SendMessage queues instead of sending. The flag has to
    // drop before FlushCheck, which does nothing while it is set.
    m_handingOut = true;
    if (advice)
        zvkPrintMessage("OnAdvise (from %s): item=%s; data=%s", m_name.c_str(), item.c_str(), text.c_str());
    else
        zvkPrintMessage("OnPoke: item=%s; data=%s", item.c_str(), text.c_str());
    SendEvent(event, false);
    m_handingOut = false;
    FlushCheck();
}

void zvkIPC::HandleDisconnect(const zvkIPCConnection& connection)
{
    wxCommandEvent event(zvkEVT_IPC_DISCONNECT, GetGeneratorId());
    event.SetEventObject(this);
    event.SetExtraLong(connection.GetSerial());
    event.SetInt(m_role);
    event.SetString(zvkToWxString(connection.GetName()));
    zvkPrintMessage("OnDisconnect");
    SendEvent(event, false);
}

void zvkIPC::FlushCheck()
{
    // Without a conversation the queue and m_flushWanted are kept, so a check after a later
    // incoming message can still post the flush.
    if (m_connections.empty() || m_handingOut || m_pending.empty())
        return;
    zvkPrintMessage("Send %d pending messages", static_cast<int>(m_pending.size()));
    if (m_flushWanted) {
        PostFlush();
        m_flushWanted = false;
    }
}

void zvkIPC::PostFlush()
{
    // QueueEvent takes ownership, so the event must come from the heap.
    QueueEvent(new zvkIPCMessageEvent(zvkEVT_IPC_MESSAGE, GetGeneratorId(), {}, {}));
}

void zvkIPC::OnFlush(zvkIPCMessageEvent&)
{
    if (m_handingOut)
        PostFlush();
    bool sent = true;
    while (!m_pending.empty()) {
        // Taken out of the queue by value, because pop_front destroys the element.
        const auto [item, text] = std::move(m_pending.front());
        m_pending.pop_front();
        zvkPrintMessage("Send pending message: item=%s; data=%s", item.c_str(), text.c_str());
        // Every message is sent, also after a failed one.
        if (!item.empty() && !SendToPeers(item, text))
            sent = false;
    }
    // One report covers the whole queue, however many messages failed.
    if (!sent)
        reportFailure("MsgSendMessageFailed");
}
