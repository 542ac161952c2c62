#include "foundation/gui/ipc.h"

#include "foundation/gui/ipc_connection.h"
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

// Texts go with their terminating zero, the length given: wx's socket
// transport cannot take "up to the zero" in place of a length.
template <class Send>
bool sendText(const std::string& text, Send send)
{
    return send(text.c_str(), text.size() + 1);
}

} // namespace

zvkIPC::zvkIPC(int eventId)
{
    SetGeneratorId(eventId);
    Bind(zvkEVT_IPC_MESSAGE, &zvkIPC::OnFlush, this);
}

zvkIPC::zvkIPC(const std::string& name, int eventId, int role) : zvkIPC(eventId)
{
    Start(name, role);
}

zvkIPC::~zvkIPC()
{
    DeleteTransport();
}

bool zvkIPC::Start(const std::string& name, int role)
{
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
    while (!m_connections.empty()) {
        zvkIPCConnection* connection = m_connections.back();
        connection->Disconnect();
        delete connection;
    }
    m_dropped.clear();
    m_server.reset();
    m_client.reset();
    m_serverName.reset();
}

bool zvkIPC::StartAsServer()
{
    DeleteTransport();
    const auto path = zvkIPCServicePath(m_name);
    if (!path)
        return false;
    bool heldElsewhere = false;
    auto serverName = std::make_unique<NamedMutex>("ipc:" + m_name, heldElsewhere);
    if (heldElsewhere || !serverName->IsHeld())
        return false;
    auto server = std::make_unique<zvkServer>(*this);
    if (!server->Create(wxString::FromUTF8(path->c_str())))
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
    auto client = std::make_unique<zvkClient>(*this);
    auto* connection = static_cast<zvkIPCConnection*>(
        client->MakeConnection("localhost", wxString::FromUTF8(path->c_str()), zvkIPCTopic));
    if (!connection)
        return false;
    connection->SetName(m_name);
    const bool advised = sendText(zvkIPCAdviseRequest(zvkIPCItem), [connection](const char* data, size_t size) {
        return connection->Execute(data, size, wxIPC_TEXT);
    });
    if (!advised) {
        reportFailure("MsgConnectionFailed");
        delete connection;
        return false;
    }
    AddConnection(connection);
    m_client = std::move(client);
    m_role = 1;
    return true;
}

bool zvkIPC::StartAdvise(const std::string& item)
{
    if (m_connections.empty())
        return false;
    if (m_role == 0)
        return true;
    const std::string request = zvkIPCAdviseRequest(item);
    for (zvkIPCConnection* connection : m_connections) {
        sendText(request, [connection](const char* data, size_t size) {
            return connection->Execute(data, size, wxIPC_TEXT);
        });
    }
    return true;
}

bool zvkIPC::SendMessage(const std::string& item, const std::string& text)
{
    if (m_connections.empty())
        return false;
    zvkPrintMessage("Send message: item=%s; data=%s", item.c_str(), text.c_str());
    if (m_handingOut) {
        if (m_pending.empty())
            m_flushWanted = true;
        m_pending.emplace_back(item, text);
        zvkPrintMessage("Message posted");
        return true;
    }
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
    const wxString wireItem = zvkToWxString(item);
    bool sent = true;
    for (zvkIPCConnection* connection : m_connections) {
        if (m_role == 1) {
            const bool poked = sendText(text, [&](const char* data, size_t size) {
                return connection->Poke(wireItem, data, size, wxIPC_TEXT);
            });
            zvkPrintMessage(poked ? "    Poked (to %s): item=%s; data=%s" : "    Poke error (to %s): item=%s; data=%s",
                            m_name.c_str(), item.c_str(), text.c_str());
            sent = sent && poked;
        } else if (connection->WantsAdvice(item)) {
            const bool advised = sendText(text, [&](const char* data, size_t size) {
                return connection->Advise(wireItem, data, size, wxIPC_TEXT);
            });
            zvkPrintMessage(advised ? "    Advised: item=%s; data=%s" : "    Advise error: item=%s; data=%s",
                            item.c_str(), text.c_str());
            sent = sent && advised;
        }
    }
    return sent;
}

void zvkIPC::AddConnection(zvkIPCConnection* connection)
{
    m_connections.push_back(connection);
}

void zvkIPC::RemoveConnection(zvkIPCConnection* connection)
{
    m_connections.erase(std::remove(m_connections.begin(), m_connections.end(), connection), m_connections.end());
}

void zvkIPC::DropConnection(zvkIPCConnection* connection)
{
    RemoveConnection(connection);
    connection->Disconnect();
    m_dropped.emplace_back(connection);
    CallAfter([this] { m_dropped.clear(); });
}

void zvkIPC::HandleIncoming(const zvkIPCConnection& connection, bool advice, const std::string& item,
                            const std::string& text)
{
    zvkIPCMessageEvent event(zvkEVT_IPC_MESSAGE, GetGeneratorId(), item, text);
    event.SetEventObject(this);
    event.SetExtraLong(connection.GetSerial());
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
    QueueEvent(new zvkIPCMessageEvent(zvkEVT_IPC_MESSAGE, GetGeneratorId(), {}, {}));
}

void zvkIPC::OnFlush(zvkIPCMessageEvent&)
{
    if (m_handingOut)
        PostFlush();
    bool sent = true;
    while (!m_pending.empty()) {
        const auto [item, text] = std::move(m_pending.front());
        m_pending.pop_front();
        zvkPrintMessage("Send pending message: item=%s; data=%s", item.c_str(), text.c_str());
        // Every message is sent, also after a failed one.
        if (!item.empty() && !SendToPeers(item, text))
            sent = false;
    }
    if (!sent)
        reportFailure("MsgSendMessageFailed");
}
