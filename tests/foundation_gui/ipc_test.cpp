#include "foundation/gui/ipc.h"
#include "foundation/gui/ipc_connection.h"
#include "foundation/ipc_wire.h"
#include "tests/foundation_gui/ipc_peer.h"
#include "tests/foundation_gui/recording_log.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int serverId = 501;
const std::string familyItem = zvkIPCItem;

struct Message {
    int id;
    std::string item;
    std::string text;
    bool operator==(const Message&) const = default;
};

struct Ended {
    int id;
    int role;
    std::string name;
    bool operator==(const Ended&) const = default;
};

// Keeps the events of an endpoint. Handing them over at once in place of
// queueing lets a test act while the endpoint is still handing out.
class Listener : public wxEvtHandler {
public:
    explicit Listener(bool atOnce = false) : m_atOnce(atOnce)
    {
        Bind(zvkEVT_IPC_MESSAGE, [this](zvkIPCMessageEvent& event) {
            messages.push_back({event.GetId(), event.GetItem(), event.GetString().utf8_string()});
            messageOrigins.push_back({event.GetEventObject(), event.GetExtraLong()});
            if (onMessage)
                onMessage();
        });
        Bind(zvkEVT_IPC_DISCONNECT, [this](wxCommandEvent& event) {
            disconnects.push_back({event.GetId(), event.GetInt(), event.GetString().utf8_string()});
            disconnectOrigins.push_back({event.GetEventObject(), event.GetExtraLong()});
        });
    }

    void QueueEvent(wxEvent* event) override
    {
        if (!m_atOnce)
            return wxEvtHandler::QueueEvent(event);
        ProcessEvent(*event);
        delete event;
    }

    std::vector<Message> messages;
    std::vector<Ended> disconnects;
    // The endpoint and the conversation's serial of each event.
    std::vector<std::pair<wxObject*, long>> messageOrigins;
    std::vector<std::pair<wxObject*, long>> disconnectOrigins;
    std::function<void()> onMessage;

private:
    bool m_atOnce;
};

class IpcTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("XDG_RUNTIME_DIR", m_runtime.path().c_str(), 1);
        m_before = wxLog::SetActiveTarget(&m_log);
        wxLog::EnableLogging(true);
    }
    void TearDown() override
    {
        wxLog::EnableLogging(false);
        wxLog::SetActiveTarget(m_before);
        zvkSetIPCPeerUserForTesting(std::nullopt);
    }

    // A server of this process under the program's name, heard by m_listener.
    std::unique_ptr<zvkIPC> StartServer()
    {
        auto server = std::make_unique<zvkIPC>("Rostrix", serverId, 0);
        EXPECT_TRUE(server->IsStarted());
        server->AddListener(&m_listener);
        return server;
    }

    std::size_t LogLinesWith(const std::string& part) const
    {
        return std::count_if(m_log.texts.begin(), m_log.texts.end(),
                             [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    TempDir m_runtime;
    RecordingLog m_log;
    wxLog* m_before = nullptr;
    ModalRecorder m_boxes;
    Listener m_listener;
};

} // namespace

TEST_F(IpcTest, APokeArrivesOnceWithItsItemAndText)
{
    auto server = StartServer();
    IpcPeer peer;
    ASSERT_EQ(peer.Ask("client\tRostrix"), "client\t1");
    EXPECT_EQ(peer.Ask("send\tgreeting\tПривет, мир"), "send\t1");
    EXPECT_EQ(peer.Ask("send\tsecond\t"), "send\t1");
    ASSERT_TRUE(WaitFor([&] { return m_listener.messages.size() >= 2; }, peerPatience));
    EXPECT_EQ(m_listener.messages,
              (std::vector<Message>{{serverId, "greeting", "Привет, мир"}, {serverId, "second", ""}}));
    EXPECT_EQ(LogLinesWith("OnPoke: item=greeting; data=Привет, мир"), 1u);

    // Only the user can reach the socket.
    struct stat folder {};
    struct stat socket {};
    ASSERT_EQ(stat((m_runtime / "tamzo").c_str(), &folder), 0);
    ASSERT_EQ(stat(zvkIPCServicePath("Rostrix")->c_str(), &socket), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_TRUE(S_ISSOCK(socket.st_mode));
    EXPECT_EQ(socket.st_mode & 0077, 0u);
    EXPECT_TRUE(m_boxes.requests.empty());
}

TEST_F(IpcTest, AdviceReachesOnlyTheClientsThatAskedForItsItem)
{
    auto server = StartServer();
    IpcPeer asking;
    IpcPeer other;
    ASSERT_EQ(asking.Ask("client\tRostrix"), "client\t1");
    ASSERT_EQ(other.Ask("client\tRostrix"), "client\t1");
    ASSERT_EQ(asking.Ask("advise\textra"), "advise\t1");
    // A poke behind the request shows that the server has read it.
    asking.Ask("send\tready\t");
    ASSERT_TRUE(WaitFor([&] { return m_listener.messages.size() == 1; }, peerPatience));

    EXPECT_TRUE(server->SendMessage("extra", "только первому"));
    EXPECT_TRUE(server->SendMessage(familyItem, "всем"));
    EXPECT_EQ(asking.Take("message\t"), "message\t4242\textra\tтолько первому");
    EXPECT_EQ(asking.Take("message\t"), "message\t4242\t" + familyItem + "\tвсем");
    EXPECT_EQ(other.Take("message\t"), "message\t4242\t" + familyItem + "\tвсем");
    EXPECT_EQ(other.Received(), std::vector<std::string>{});
    EXPECT_EQ(LogLinesWith("    Advised: item=extra"), 1u);
}

TEST_F(IpcTest, ASendFromAListenerIsQueuedAndFlushedOnceInOrder)
{
    auto server = StartServer();
    server->RemoveListener(&m_listener);
    Listener atOnce(true);
    server->AddListener(&atOnce);
    std::vector<bool> results;
    atOnce.onMessage = [&] {
        results.push_back(server->SendMessage(familyItem, "one"));
        results.push_back(server->SendMessage(familyItem, "two"));
    };
    int flushes = 0;
    server->Bind(zvkEVT_IPC_MESSAGE, [&](zvkIPCMessageEvent& event) {
        ++flushes;
        event.Skip();
    });

    IpcPeer peer;
    ASSERT_EQ(peer.Ask("client\tRostrix"), "client\t1");
    peer.Ask("send\tping\t");
    EXPECT_EQ(peer.Take("message\t"), "message\t4242\t" + familyItem + "\tone");
    EXPECT_EQ(peer.Take("message\t"), "message\t4242\t" + familyItem + "\ttwo");
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(LogLinesWith("Message posted"), 2u);
    EXPECT_EQ(LogLinesWith("Send 2 pending messages"), 1u);
    server->RemoveListener(&atOnce);
}

TEST_F(IpcTest, AnEndedConversationNamesTheRoleAndTheService)
{
    auto server = StartServer();
    IpcPeer client;
    ASSERT_EQ(client.Ask("client\tRostrix"), "client\t1");
    EXPECT_EQ(client.Ask("stop"), "stop\t1");
    ASSERT_TRUE(WaitFor([&] { return !m_listener.disconnects.empty(); }, peerPatience));
    EXPECT_EQ(m_listener.disconnects, (std::vector<Ended>{{serverId, 0, "Rostrix"}}));
    EXPECT_EQ(server->GetConnectionCount(), 0u);

    // Stopping tells the peer.
    ASSERT_EQ(client.Ask("client\tRostrix"), "client\t1");
    ASSERT_TRUE(WaitFor([&] { return server->GetConnectionCount() == 1; }, peerPatience));
    server->Stop();
    EXPECT_EQ(client.Take("disconnect\t"), "disconnect\t4242\t1\tRostrix");

    IpcPeer sibling;
    ASSERT_EQ(sibling.Ask("server\tOrvano"), "server\t1");
    zvkIPC endpoint("Orvano", 77, 1);
    ASSERT_TRUE(endpoint.IsStarted());
    endpoint.AddListener(&m_listener);
    EXPECT_EQ(sibling.Ask("stop"), "stop\t1");
    ASSERT_TRUE(WaitFor([&] { return m_listener.disconnects.size() == 2; }, peerPatience));
    EXPECT_EQ(m_listener.disconnects.back(), (Ended{77, 1, "Orvano"}));
    endpoint.RemoveListener(&m_listener);
}

TEST_F(IpcTest, EventsNameTheirEndpointAndConversation)
{
    auto server = StartServer();
    IpcPeer first;
    IpcPeer second;
    ASSERT_EQ(first.Ask("client\tRostrix"), "client\t1");
    ASSERT_EQ(second.Ask("client\tRostrix"), "client\t1");
    first.Ask("send\tone\t");
    ASSERT_TRUE(WaitFor([&] { return m_listener.messages.size() == 1; }, peerPatience));
    second.Ask("send\ttwo\t");
    first.Ask("send\tthree\t");
    ASSERT_TRUE(WaitFor([&] { return m_listener.messages.size() == 3; }, peerPatience));
    EXPECT_EQ(second.Ask("stop"), "stop\t1");
    ASSERT_TRUE(WaitFor([&] { return !m_listener.disconnects.empty(); }, peerPatience));

    const auto& origins = m_listener.messageOrigins;
    for (const auto& [object, serial] : origins) {
        EXPECT_EQ(object, server.get());
        EXPECT_NE(serial, 0);
    }
    EXPECT_EQ(origins[0].second, origins[2].second);
    EXPECT_NE(origins[0].second, origins[1].second);
    ASSERT_EQ(m_listener.disconnectOrigins.size(), 1u);
    EXPECT_EQ(m_listener.disconnectOrigins[0], origins[1]);
}

TEST_F(IpcTest, ALiveServerKeepsItsNameUntilItsProcessDies)
{
    auto first = std::make_unique<IpcPeer>();
    ASSERT_EQ(first->Ask("server\tRostrix"), "server\t1");
    zvkIPC second("Rostrix", serverId, 0);
    EXPECT_FALSE(second.IsStarted());

    zvkIPC client("Rostrix", 9, 1);
    ASSERT_TRUE(client.IsStarted()) << "the first server still serves";
    EXPECT_TRUE(client.SendMessage("item", "still there"));
    EXPECT_EQ(first->Take("message\t"), "message\t4242\titem\tstill there");
    client.Stop();

    first->Kill();
    EXPECT_TRUE(second.Start("Rostrix", 0));
    second.AddListener(&m_listener);
    IpcPeer next;
    ASSERT_EQ(next.Ask("client\tRostrix"), "client\t1");
    next.Ask("send\titem\tnew server");
    ASSERT_TRUE(WaitFor([&] { return !m_listener.messages.empty(); }, peerPatience));
    EXPECT_EQ(m_listener.messages[0].text, "new server");
    second.RemoveListener(&m_listener);
    EXPECT_TRUE(m_boxes.requests.empty());
}

TEST_F(IpcTest, WithoutAServiceOrAPlaceForItStartFailsQuietly)
{
    zvkIPC endpoint(3);
    EXPECT_FALSE(endpoint.Start("Nobody", 1));
    EXPECT_FALSE(endpoint.IsStarted());
    // Any other role falls back to serving.
    EXPECT_TRUE(endpoint.Start("Nobody", 2));
    EXPECT_EQ(endpoint.GetRole(), 0);
    endpoint.Stop();

    // Too long a socket path: nothing is made.
    const std::filesystem::path deep = m_runtime / std::string(100, 'd');
    std::filesystem::create_directory(deep);
    setenv("XDG_RUNTIME_DIR", deep.c_str(), 1);
    EXPECT_FALSE(endpoint.Start("Rostrix", 0));
    EXPECT_FALSE(endpoint.Start("Rostrix", 1));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(deep / "tamzo"), {}), 0);

    setenv("XDG_RUNTIME_DIR", (m_runtime / "missing" / "folder").c_str(), 1);
    EXPECT_FALSE(endpoint.Start("Rostrix", 0));
    EXPECT_TRUE(m_boxes.requests.empty());
}

TEST_F(IpcTest, AnotherTopicGetsNoConversation)
{
    auto server = StartServer();
    IpcPeer peer;
    EXPECT_EQ(peer.Ask("raw\tRostrix\tOTHER TOPIC"), "raw\t0");
    EXPECT_EQ(server->GetConnectionCount(), 0u);
    EXPECT_TRUE(m_listener.messages.empty());
    EXPECT_TRUE(m_listener.disconnects.empty());
}

TEST_F(IpcTest, APeerOfAnotherUserIsDropped)
{
    zvkSetIPCPeerUserForTesting(geteuid() + 1);
    auto server = StartServer();
    IpcPeer peer;
    ASSERT_EQ(peer.Ask("client\tRostrix"), "client\t1");
    EXPECT_EQ(peer.Take("disconnect\t"), "disconnect\t4242\t1\tRostrix");
    EXPECT_EQ(server->GetConnectionCount(), 0u);
    EXPECT_FALSE(server->SendMessage(familyItem, "nobody hears this"));
    EXPECT_TRUE(m_listener.messages.empty());
    EXPECT_TRUE(m_listener.disconnects.empty());
    EXPECT_EQ(LogLinesWith("another user"), 1u);
}

TEST_F(IpcTest, WithoutAConversationSendingFailsSilently)
{
    zvkIPC endpoint(3);
    EXPECT_FALSE(endpoint.SendMessage("item", "text"));
    EXPECT_FALSE(endpoint.StartAdvise("item"));
    EXPECT_TRUE(m_log.texts.empty());
    EXPECT_TRUE(m_boxes.requests.empty());
}

TEST_F(IpcTest, MalformedTextsFromAPeerAreReadSafely)
{
    auto server = StartServer();
    IpcPeer peer;
    ASSERT_EQ(peer.Ask("raw\tRostrix\t" + std::string(zvkIPCTopic)), "raw\t1");
    // No terminating zero, bytes that are no UTF-8, text after a zero, nothing.
    EXPECT_EQ(peer.Ask("rawpoke\ta\t41ff42"), "rawpoke\t1");
    EXPECT_EQ(peer.Ask("rawpoke\tb\t4100ff"), "rawpoke\t1");
    EXPECT_EQ(peer.Ask("rawpoke\tc\t"), "rawpoke\t1");
    // A request for advice without its zero, and texts that ask for nothing.
    EXPECT_EQ(peer.Ask("rawexec\t" + std::string("5374617274416476697365") + "0a78"), "rawexec\t1");
    EXPECT_EQ(peer.Ask("rawexec\t537461727441"), "rawexec\t1");
    EXPECT_EQ(peer.Ask("rawexec\t"), "rawexec\t1");
    EXPECT_EQ(peer.Ask("rawpoke\td\t"), "rawpoke\t1");
    ASSERT_TRUE(WaitFor([&] { return m_listener.messages.size() == 4; }, peerPatience));
    EXPECT_EQ(m_listener.messages, (std::vector<Message>{{serverId, "a", "A\xEF\xBF\xBD" "B"},
                                                         {serverId, "b", "A"},
                                                         {serverId, "c", ""},
                                                         {serverId, "d", ""}}));
    EXPECT_TRUE(server->SendMessage("x", "advised"));
    EXPECT_EQ(peer.Take("rawadvise\t"), std::string("rawadvise\tx\tadvised") + '\0');
    EXPECT_TRUE(server->SendMessage("StartA", "not asked for"));
    EXPECT_TRUE(server->SendMessage("x", "again"));
    EXPECT_EQ(peer.Take("rawadvise\t"), std::string("rawadvise\tx\tagain") + '\0');
}
