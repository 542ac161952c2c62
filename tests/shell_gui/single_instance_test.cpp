#include "shell/instance_activation.h"
#include "tests/shell_gui/program_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string startupProgram = std::string(ROSTRIX_BINARY_DIR) + "/test_programs/shell_startup_program";

// A peer of the running copy's activation socket; -1 when it cannot connect.
int connectToActivation()
{
    const auto path = zvkActivationSocketPath("Rostrix");
    if (!path)
        return -1;
    const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path->c_str());
    if (connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(peer);
        return -1;
    }
    return peer;
}

// Sends the bytes as a peer would and waits until the listener is done.
void sendRaw(const std::string& bytes)
{
    const int peer = connectToActivation();
    ASSERT_GE(peer, 0);
    (void)!send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    shutdown(peer, SHUT_WR);
    char ignored;
    pollfd wait{peer, POLLIN, 0};
    poll(&wait, 1, 3000);
    (void)!recv(peer, &ignored, 1, 0);
    close(peer);
}

} // namespace

TEST(SingleInstance, SecondCopyActivatesTheFirstAndEnds)
{
    TempDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    Program first({startupProgram});
    ASSERT_EQ(first.readLine(60000), "started");

    Program second({startupProgram, "lang=rus"});
    // The copy waits at most a second for the answer; the rest is the
    // toolkit's own start, which takes several seconds in the sanitized build
    // on a busy machine. A copy that missed the first would run on.
    EXPECT_TRUE(second.endsWithin(20000));
    EXPECT_EQ(first.readLine(5000), "activated");

    // Nothing but the exact request counts.
    sendRaw("activateX");
    sendRaw(std::string(1 << 20, 'a'));
    EXPECT_EQ(first.readLine(500), "");
    EXPECT_TRUE(zvkSendActivation("Rostrix"));
    EXPECT_EQ(first.readLine(5000), "activated");

    // A copy listens before its window is built: once it says it started,
    // a request reaches it, also past the socket a killed copy left behind.
    first.kill(SIGKILL);
    Program next({startupProgram});
    EXPECT_EQ(next.readLine(60000), "started");
    EXPECT_TRUE(zvkSendActivation("Rostrix"));
    EXPECT_EQ(next.readLine(5000), "activated");
}

TEST(SingleInstance, PeersThatSayNothingCannotTurnASecondCopyAway)
{
    TempDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    Program first({startupProgram});
    ASSERT_EQ(first.readLine(60000), "started");

    // Eight peers of the same user that connect and wait, each replaced as
    // soon as the running copy lets it go, fill every slot it has.
    std::vector<int> silent;
    const auto keepSlotsBusy = [&] {
        std::erase_if(silent, [](int peer) {
            char byte;
            const ssize_t count = recv(peer, &byte, 1, MSG_DONTWAIT);
            if (count < 0 && errno == EAGAIN)
                return false;
            close(peer);
            return true;
        });
        while (silent.size() < 8)
            silent.push_back(connectToActivation());
    };
    keepSlotsBusy();

    Program second({startupProgram});
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (line.empty() && std::chrono::steady_clock::now() < deadline) {
        keepSlotsBusy();
        line = first.readLine(100);
    }
    EXPECT_EQ(line, "activated");
    EXPECT_TRUE(second.endsWithin(20000));
    for (int peer : silent)
        close(peer);
}
