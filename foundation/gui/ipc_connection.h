#pragma once
// The transport objects of a messaging endpoint: wx's socket IPC classes,
// each handing what arrives to the endpoint that owns it.
#include <wx/ipc.h>

#include <optional>
#include <set>
#include <string>
#include <sys/types.h>

class zvkIPC;

class zvkServer : public wxServer {
public:
    explicit zvkServer(zvkIPC& owner) : m_owner(owner) {}

    // Opens a conversation for the family's topic only.
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;

private:
    zvkIPC& m_owner;
};

class zvkClient : public wxClient {
public:
    explicit zvkClient(zvkIPC& owner) : m_owner(owner) {}

    wxConnectionBase* OnMakeConnection() override;

private:
    zvkIPC& m_owner;
};

class zvkIPCConnection : public wxConnection {
public:
    // serverSide: accepted by this program's server, not made by its client.
    zvkIPCConnection(zvkIPC& owner, const std::string& name, bool serverSide);
    // Leaves the endpoint's conversations.
    ~zvkIPCConnection() override;

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    // Unique in the process, never 0: the endpoint's events name their
    // conversation by it.
    long GetSerial() const { return m_serial; }

    // Whether the client at the other end asked for advice on the item.
    bool WantsAdvice(const std::string& item) const { return m_adviceItems.count(item) != 0; }

    // A server's conversation hears pokes and requests for advice; a
    // client's hears advice.
    bool OnPoke(const wxString& topic, const wxString& item, const void* data, size_t size,
                wxIPCFormat format) override;
    bool OnExecute(const wxString& topic, const void* data, size_t size, wxIPCFormat format) override;
    bool OnAdvise(const wxString& topic, const wxString& item, const void* data, size_t size,
                  wxIPCFormat format) override;
    bool OnDisconnect() override;

private:
    // Whether the peer runs as the user this program runs as; asked on the
    // first request. A conversation with another user's program is dropped.
    bool IsPeerTrusted();

    zvkIPC& m_owner;
    std::string m_name;
    long m_serial;
    bool m_serverSide;
    std::set<std::string> m_adviceItems;
    std::optional<bool> m_peerTrusted;
};

// The user id that peers must run as; nothing restores the user's own. Only
// tests set another.
void zvkSetIPCPeerUserForTesting(std::optional<uid_t> user);
