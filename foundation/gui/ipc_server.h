#pragma once
// The listening socket of a messaging server. A peer is accepted only when it
// runs as this program's user, which is asked of the system before a byte of
// it is read; the endpoint then takes the conversation.
#include <wx/evtloopsrc.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sys/types.h>

class zvkIPC;

class zvkServer : public wxEventLoopSourceHandler {
public:
    // Listens at the path, replacing whatever file is there: the caller
    // makes sure that no live server uses it.
    zvkServer(zvkIPC& owner, const std::filesystem::path& path);
    // Stops listening and removes the socket file.
    ~zvkServer() override;
    zvkServer(const zvkServer&) = delete;
    zvkServer& operator=(const zvkServer&) = delete;

    bool IsListening() const { return m_source != nullptr; }

    void OnReadWaiting() override;
    void OnWriteWaiting() override { }
    void OnExceptionWaiting() override { }

private:
    zvkIPC& m_owner;
    std::filesystem::path m_path;
    int m_socket = -1;
    std::unique_ptr<wxEventLoopSource> m_source;
};

// The user id that peers must run as; nothing restores the user's own. Only
// tests set another.
void zvkSetIPCPeerUserForTesting(std::optional<uid_t> user);
