#include "foundation/gui/ipc_connection.h"

#include "foundation/gui/ipc.h"
#include "foundation/ipc_wire.h"
#include "foundation/print_message.h"
#include "uikit/wx_string.h"

#include <wx/socket.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

std::optional<uid_t> peerUserForTesting;
long lastSerial = 0;

uid_t expectedPeerUser()
{
    return peerUserForTesting.value_or(geteuid());
}

bool isFamilyTopic(const wxString& topic)
{
    return zvkToStdString(topic) == zvkIPCTopic;
}

} // namespace

void zvkSetIPCPeerUserForTesting(std::optional<uid_t> user)
{
    peerUserForTesting = user;
}

wxConnectionBase* zvkServer::OnAcceptConnection(const wxString& topic)
{
    if (!isFamilyTopic(topic))
        return nullptr;
    auto* connection = new zvkIPCConnection(m_owner, m_owner.GetName(), true);
    m_owner.AddConnection(connection);
    return connection;
}

wxConnectionBase* zvkClient::OnMakeConnection()
{
    return new zvkIPCConnection(m_owner, m_owner.GetName(), false);
}

zvkIPCConnection::zvkIPCConnection(zvkIPC& owner, const std::string& name, bool serverSide)
    : m_owner(owner), m_name(name), m_serial(++lastSerial), m_serverSide(serverSide)
{
}

zvkIPCConnection::~zvkIPCConnection()
{
    m_owner.RemoveConnection(this);
}

bool zvkIPCConnection::IsPeerTrusted()
{
    if (!m_peerTrusted) {
        ucred peer{};
        socklen_t length = sizeof peer;
        const bool known = m_sock && getsockopt(m_sock->GetSocket(), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0;
        m_peerTrusted = known && peer.uid == expectedPeerUser();
        if (!*m_peerTrusted) {
            zvkPrintMessage("Connection dropped: the peer runs as another user");
            m_owner.DropConnection(this);
        }
    }
    return *m_peerTrusted;
}

bool zvkIPCConnection::OnPoke(const wxString& topic, const wxString& item, const void* data, size_t size,
                              wxIPCFormat)
{
    if (!m_serverSide || !IsPeerTrusted() || !isFamilyTopic(topic))
        return false;
    m_owner.HandleIncoming(*this, false, zvkToStdString(item), zvkIPCPeerText(data, size));
    return true;
}

bool zvkIPCConnection::OnExecute(const wxString& topic, const void* data, size_t size, wxIPCFormat)
{
    if (!m_serverSide || !IsPeerTrusted() || !isFamilyTopic(topic))
        return false;
    const std::optional<std::string> item = zvkIPCAdviseRequestItem(zvkIPCPeerText(data, size));
    if (!item)
        return false;
    m_adviceItems.insert(*item);
    return true;
}

bool zvkIPCConnection::OnAdvise(const wxString& topic, const wxString& item, const void* data, size_t size,
                                wxIPCFormat)
{
    if (m_serverSide || !isFamilyTopic(topic))
        return false;
    m_owner.HandleIncoming(*this, true, zvkToStdString(item), zvkIPCPeerText(data, size));
    return true;
}

bool zvkIPCConnection::OnDisconnect()
{
    // A client that never asked anything has not shown whose it is.
    if (!m_serverSide || m_peerTrusted.value_or(false))
        m_owner.HandleDisconnect(*this);
    delete this;
    return true;
}
