#pragma once
// How a second copy of the program asks the running one to come to the front:
// the running copy listens on a socket of the user's runtime folder, and
// exactly the text "activate" from a process of the same user brings its main
// window (the top-level window titled with the program's name) forward.
#include <wx/event.h>
#include <wx/timer.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The socket the running copy of the program listens on.
std::optional<std::filesystem::path> zvkActivationSocketPath(const std::string& programName);

// Sends "activate" to the running copy of the program; waits at most a
// second for it to take the request. False when nobody listens.
bool zvkSendActivation(const std::string& programName);

class zvkActivationListener : public wxEvtHandler {
public:
    // Only the holder of the program's instance marker may listen: it
    // replaces a socket file left behind by a copy that died.
    explicit zvkActivationListener(const std::string& programName);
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
    std::filesystem::path m_path;
    int m_socket = -1;
    std::vector<Peer> m_peers;
    wxTimer m_timer;
};
