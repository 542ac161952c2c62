#include "shell/instance_activation.h"
#include "tests/shell_gui/program_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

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

namespace {

const std::string startupProgram = std::string(ROSTRIX_BINARY_DIR) + "/test_programs/shell_startup_program";

// Sends the bytes as a peer would and waits until the listener is done.
void sendRaw(const std::string& bytes)
{
    const auto path = zvkActivationSocketPath("Rostrix");
    ASSERT_TRUE(path);
    const int peer = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path->c_str());
    ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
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

    first.kill(SIGKILL);
    Program next({startupProgram});
    EXPECT_EQ(next.readLine(60000), "started");
    EXPECT_TRUE(zvkSendActivation("Rostrix"));
    EXPECT_EQ(next.readLine(5000), "activated");
}
