/*
 * Checks zvkIPC endpoints in this process against peers in other processes, which are driven by
 * tab-separated command lines. Ask sends a command and returns its answer, while Take waits for a
 * line with a given start, which is how events on the peer's side are seen. A peer's "1" tells
 * that its call succeeded, not that this process has handled the result, so tests run the event
 * loop with WaitFor until the listener has recorded enough before they compare. Silence is checked
 * by sending something later and seeing that it arrives next.
 */
#include "tests/foundation_gui/ipc_peer.h"
#include "tests/foundation_gui/ipc_test_fixture.h"
#include "tests/support/gui_test.h"

#include <sys/stat.h>
#include <unistd.h>

TEST_F(IpcTest, APokeArrivesOnceWithItsItemAndText)
{
    auto server = StartServer();
    IpcPeer peer;
    ASSERT_EQ(peer.Ask("client\tRostrix"), "client\t1");
    EXPECT_EQ(peer.Ask("send\tgreeting\tПривет, мир"), "send\t1");
    EXPECT_EQ(peer.Ask("send\tsecond\t"), "send\t1");
    // Waiting for two or more, then comparing the whole list, also catches a message that was
    // delivered twice.
    ASSERT_TRUE(WaitFor([&] { return m_listener.messages.size() >= 2; }, peerPatience));
    EXPECT_EQ(m_listener.messages,
              (std::vector<Message>{{serverId, "greeting", "Привет, мир"}, {serverId, "second", ""}}));
    EXPECT_EQ(LogLinesWith("OnPoke: item=greeting; data=Привет, мир"), 1u);

    // Only the user can reach the socket.
    struct stat folder { };
    struct stat socket { };
    ASSERT_EQ(stat((m_runtime / "tamzo").c_str(), &folder), 0);
    ASSERT_EQ(stat(zvkIPCServicePath("Rostrix")->c_str(), &socket), 0);
    // The folder's mode must match exactly; for the socket it is enough that group and others have
    // no bits, so 0700 and 0600 would both pass below.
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
    // Neither peer asked for this item by command, yet both get it, unlike "extra".
    EXPECT_TRUE(server->SendMessage(familyItem, "всем"));
    EXPECT_EQ(asking.Take("message\t"), "message\t4242\textra\tтолько первому");
    EXPECT_EQ(asking.Take("message\t"), "message\t4242\t" + familyItem + "\tвсем");
    // "extra" was sent first, so had it gone to this client too, it would be the line taken here.
    EXPECT_EQ(other.Take("message\t"), "message\t4242\t" + familyItem + "\tвсем");
    EXPECT_EQ(other.Received(), std::vector<std::string>{});
    EXPECT_EQ(LogLinesWith("    Advised: item=extra"), 1u);
}

TEST_F(IpcTest, ASendFromAListenerIsQueuedAndFlushedOnceInOrder)
{
    auto server = StartServer();
    server->RemoveListener(&m_listener);
    // This listener handles an event inside QueueEvent, so its sends run while the server is still
    // handing out the message. The fixture's own listener would run later, from the event loop,
    // and miss the case.
    Listener atOnce(true);
    server->AddListener(&atOnce);
    std::vector<bool> results;
    atOnce.onMessage = [&] {
        results.push_back(server->SendMessage(familyItem, "one"));
        results.push_back(server->SendMessage(familyItem, "two"));
    };
    int flushes = 0;
    // Counts the event the server posts to itself for the queued sends. Skip lets the handler
    // bound before this one run as well; without it the messages would stay in the queue.
    server->Bind(zvkEVT_IPC_MESSAGE, [&](zvkIPCMessageEvent& event) {
        ++flushes;
        event.Skip();
    });

    IpcPeer peer;
    ASSERT_EQ(peer.Ask("client\tRostrix"), "client\t1");
    peer.Ask("send\tping\t");
    EXPECT_EQ(peer.Take("message\t"), "message\t4242\t" + familyItem + "\tone");
    EXPECT_EQ(peer.Take("message\t"), "message\t4242\t" + familyItem + "\ttwo");
    // A queued send already reports success, before anything has gone out.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    // Two sends from one callback share a single flush, and the log tells the same: two messages
    // posted, one sending of 2.
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(LogLinesWith("Message posted"), 2u);
    EXPECT_EQ(LogLinesWith("Send 2 pending messages"), 1u);
    // atOnce is declared after the server and so is destroyed first; without this the server would
    // keep a pointer to a dead listener.
    server->RemoveListener(&atOnce);
}

TEST_F(IpcTest, AnEndedConversationNamesTheRoleAndTheService)
{
    auto server = StartServer();
    IpcPeer client;
    ASSERT_EQ(client.Ask("client\tRostrix"), "client\t1");
    EXPECT_EQ(client.Ask("stop"), "stop\t1");
    ASSERT_TRUE(WaitFor([&] { return !m_listener.disconnects.empty(); }, peerPatience));
    // The fields are the listening endpoint's own id, its role, 0 for a server, and the service.
    // The client's view of the same service below has 4242 and role 1.
    EXPECT_EQ(m_listener.disconnects, (std::vector<Ended>{{serverId, 0, "Rostrix"}}));
    EXPECT_EQ(server->GetConnectionCount(), 0u);

    // Stopping tells the peer.
    ASSERT_EQ(client.Ask("client\tRostrix"), "client\t1");
    // Makes sure the server holds the conversation before Stop, so that there is one to end.
    ASSERT_TRUE(WaitFor([&] { return server->GetConnectionCount() == 1; }, peerPatience));
    server->Stop();
    EXPECT_EQ(client.Take("disconnect\t"), "disconnect\t4242\t1\tRostrix");

    IpcPeer sibling;
    ASSERT_EQ(sibling.Ask("server\tOrvano"), "server\t1");
    // The roles are swapped: the peer serves, and the endpoint of this process is the client.
    zvkIPC endpoint("Orvano", 77, 1);
    ASSERT_TRUE(endpoint.IsStarted());
    endpoint.AddListener(&m_listener);
    EXPECT_EQ(sibling.Ask("stop"), "stop\t1");
    // Two in all: the one from the first client and this one. Had server->Stop() told its own
    // listener, the count would be reached too early and the last entry would name Rostrix.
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
    // Fixes which message is first, because the checks below find each sender by its place in the
    // list.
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
    // Messages 0 and 2 came from the first peer and message 1 from the second, so the serial stays
    // the same within a conversation and differs between two.
    EXPECT_EQ(origins[0].second, origins[2].second);
    EXPECT_NE(origins[0].second, origins[1].second);
    ASSERT_EQ(m_listener.disconnectOrigins.size(), 1u);
    // The end of a conversation carries the same endpoint and serial as its messages, so a
    // listener can tell which of several clients has gone.
    EXPECT_EQ(m_listener.disconnectOrigins[0], origins[1]);
}

TEST_F(IpcTest, ALiveServerKeepsItsNameUntilItsProcessDies)
{
    auto first = std::make_unique<IpcPeer>();
    ASSERT_EQ(first->Ask("server\tRostrix"), "server\t1");
    zvkIPC second("Rostrix", serverId, 0);
    EXPECT_FALSE(second.IsStarted());

    // The failed start must leave the first server's socket in place; a fresh client getting
    // through proves it.
    zvkIPC client("Rostrix", 9, 1);
    ASSERT_TRUE(client.IsStarted()) << "the first server still serves";
    EXPECT_TRUE(client.SendMessage("item", "still there"));
    EXPECT_EQ(first->Take("message\t"), "message\t4242\titem\tstill there");
    client.Stop();

    // A killed process cannot remove its socket file. The next start has to take over a name that
    // exists on disk but has nobody listening.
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
    // Role 1 is a client, and there is no server to join.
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
    // The folder itself has been made, or the iterator would throw, but neither failed start left
    // anything in it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(deep / "tamzo"), {}), 0);

    // Here even the parent of the runtime folder does not exist.
    setenv("XDG_RUNTIME_DIR", (m_runtime / "missing" / "folder").c_str(), 1);
    EXPECT_FALSE(endpoint.Start("Rostrix", 0));
    EXPECT_TRUE(m_boxes.requests.empty());
}

TEST_F(IpcTest, AnotherTopicGetsNoConversation)
{
    auto server = StartServer();
    IpcPeer peer;
    // The raw client is used because the "client" command has no field for a topic.
    EXPECT_EQ(peer.Ask("raw\tRostrix\tOTHER TOPIC"), "raw\t0");
    EXPECT_EQ(server->GetConnectionCount(), 0u);
    EXPECT_TRUE(m_listener.messages.empty());
    EXPECT_TRUE(m_listener.disconnects.empty());
}

TEST_F(IpcTest, APeerOfAnotherUserIsDropped)
{
    // The peer runs as the same user as this process, so the server is told to expect the next
    // user number and sees the peer as foreign. TearDown takes the setting back.
    zvkSetIPCPeerUserForTesting(geteuid() + 1);
    auto server = StartServer();
    IpcPeer peer;
    // Closed before the peer's request for the topic is read: no
    // conversation starts, and the peer's start fails without a box.
    EXPECT_EQ(peer.Ask("client\tRostrix"), "client\t0");
    EXPECT_EQ(peer.Received(), std::vector<std::string>{});
    EXPECT_EQ(server->GetConnectionCount(), 0u);
    // With no conversation there is nobody to send to, and the send says so.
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
    // A raw connection sends the bytes exactly as given, which the endpoint's own "send" command
    // offers no way to do.
    ASSERT_EQ(peer.Ask("raw\tRostrix\t" + std::string(zvkIPCTopic)), "raw\t1");
    // No terminating zero, bytes that are no UTF-8, text after a zero, nothing.
    EXPECT_EQ(peer.Ask("rawpoke\ta\t41ff42"), "rawpoke\t1");
    // Reading stops at the zero, so the text is "A" and the ff behind it does not matter.
    EXPECT_EQ(peer.Ask("rawpoke\tb\t4100ff"), "rawpoke\t1");
    EXPECT_EQ(peer.Ask("rawpoke\tc\t"), "rawpoke\t1");
    // A request for advice without its zero, and texts that ask for nothing.
    EXPECT_EQ(peer.Ask("rawexec\t" + std::string("5374617274416476697365") + "0a78"), "rawexec\t1");
    EXPECT_EQ(peer.Ask("rawexec\t537461727441"), "rawexec\t1");
    EXPECT_EQ(peer.Ask("rawexec\t"), "rawexec\t1");
    // A poke after the odd requests shows that the conversation has survived them.
    EXPECT_EQ(peer.Ask("rawpoke\td\t"), "rawpoke\t1");
    ASSERT_TRUE(WaitFor([&] { return m_listener.messages.size() == 4; }, peerPatience));
    EXPECT_EQ(m_listener.messages,
              (std::vector<Message>{{serverId, "a",
                                     "A\xEF\xBF\xBD"
                                     "B"},
                                    {serverId, "b", "A"},
                                    {serverId, "c", ""},
                                    {serverId, "d", ""}}));
    EXPECT_TRUE(server->SendMessage("x", "advised"));
    // Advice goes out with its closing zero, and the peer reports all the bytes it gets.
    EXPECT_EQ(peer.Take("rawadvise\t"), std::string("rawadvise\tx\tadvised") + '\0');
    EXPECT_TRUE(server->SendMessage("StartA", "not asked for"));
    EXPECT_TRUE(server->SendMessage("x", "again"));
    // The lines come in the order sent, so finding "again" next shows that the message for
    // "StartA" was not sent to this peer.
    EXPECT_EQ(peer.Take("rawadvise\t"), std::string("rawadvise\tx\tagain") + '\0');
}

// The family's programs run wx's own IPC classes: each side of ours talks to
// the other side of theirs.
TEST_F(IpcTest, AClientOfOursTalksToAServerOfWxs)
{
    IpcPeer peer;
    ASSERT_EQ(peer.Ask("rawserver\tOrvano"), "rawserver\t1");
    zvkIPC client("Orvano", 77, 1);
    ASSERT_TRUE(client.IsStarted());
    client.AddListener(&m_listener);
    // "StartAdvise\nZVK QZR IPC ITEM" and its zero.
    EXPECT_EQ(peer.Take("rawserverexec\t"),
              "rawserverexec\t53746172744164766973650a"
              "5a564b20515a5220495043204954454d00");
    EXPECT_TRUE(client.SendMessage("greeting", "Привет"));
    // Six Cyrillic letters of two bytes each and the closing zero make 13 bytes, so a wx server
    // can read the data as a C string.
    EXPECT_EQ(peer.Take("rawserverpoke\t"), "rawserverpoke\tgreeting\td09fd180d0b8d0b2d0b5d18200");
    EXPECT_EQ(peer.Ask("rawserveradvise\tnews\tdone"), "rawserveradvise\t1");
    ASSERT_TRUE(WaitFor([&] { return !m_listener.messages.empty(); }, peerPatience));
    EXPECT_EQ(m_listener.messages, (std::vector<Message>{{77, "news", "done"}}));
    client.Stop();
    EXPECT_EQ(peer.Take("rawserverdisconnect"), "rawserverdisconnect");
    client.RemoveListener(&m_listener);
    EXPECT_TRUE(m_boxes.requests.empty());
}

TEST_F(IpcTest, RequestsOfAWxClientAreRefusedWithoutHoldingItOrTheConversation)
{
    auto server = StartServer();
    IpcPeer peer;
    ASSERT_EQ(peer.Ask("raw\tRostrix\t" + std::string(zvkIPCTopic)), "raw\t1");
    // Each waits for the server's answer.
    EXPECT_EQ(peer.Ask("rawrequest\titem"), "rawrequest\t0");
    EXPECT_EQ(peer.Ask("rawstartadvise\titem"), "rawstartadvise\t0");
    // The bytes are "ok" and a zero. Their arrival shows that two refusals in a row left the
    // conversation usable.
    EXPECT_EQ(peer.Ask("rawpoke\tafter\t6f6b00"), "rawpoke\t1");
    ASSERT_TRUE(WaitFor([&] { return !m_listener.messages.empty(); }, peerPatience));
    EXPECT_EQ(m_listener.messages, (std::vector<Message>{{serverId, "after", "ok"}}));
    EXPECT_TRUE(m_listener.disconnects.empty());
}
