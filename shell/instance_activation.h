#pragma once
// How a second copy of the program asks the running one to come to the front:
// the running copy listens on a socket of the user's runtime folder, and
// exactly the text "activate" from a process of the same user brings its main
// window (the top-level window titled with the program's name) forward.
#include <wx/event.h>
#include <wx/timer.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The socket the running copy of the program listens on.
std::optional<std::filesystem::path> zvkActivationSocketPath(const std::string& programName);

// Sends "activate" to the running copy of the program; waits at most a
// second for it to take the request. False when nobody listens.
bool zvkSendActivation(const std::string& programName);

class wxTopLevelWindow;

class zvkActivationListener : public wxEvtHandler {
public:
    // The window that comes forward, or null for none.
    using WindowFinder = std::function<wxTopLevelWindow*()>;

    // Only the holder of the program's instance marker may listen: it
    // replaces a socket file left behind by a copy that died. Without a
    // finder the window titled with the program's name comes forward.
    explicit zvkActivationListener(const std::string& programName, WindowFinder findWindow = {});
    ~zvkActivationListener() override;
    zvkActivationListener(const zvkActivationListener&) = delete;
    zvkActivationListener& operator=(const zvkActivationListener&) = delete;

    bool IsListening() const { return m_socket >= 0; }

private:
    struct Peer {
        int socket;
        std::string received;
        std::chrono::steady_clock::time_point deadline;
    };

    void OnTick(wxTimerEvent& event);
    void acceptPeers();
    // False when the peer is done with (answered, too long, silent too long).
    bool readPeer(Peer& peer);
    void activate();

    std::string m_programName;
    WindowFinder m_findWindow;
    std::filesystem::path m_path;
    int m_socket = -1;
    std::vector<Peer> m_peers;
    wxTimer m_timer;
};
