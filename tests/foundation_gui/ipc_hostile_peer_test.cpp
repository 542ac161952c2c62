// Peers of the user's own that do not keep to the protocol: each is cut off
// without harm to the endpoint, which goes on serving the others.
#include "foundation/ipc_wire_message.h"
#include "tests/foundation_gui/ipc_peer.h"
#include "tests/foundation_gui/ipc_test_fixture.h"
#include "tests/foundation_gui/raw_socket_peer.h"
#include "tests/support/gui_test.h"

#include <random>
#include <unistd.h>

namespace {

std::string poke(const std::string& item, const std::string& text)
{
    // The zero at the end of the text is part of the announced length: a text of 99 characters is
    // sent as 100 bytes.
    return zvkWriteIPCMessage({zvkIPCCode::Poke, item, zvkIPCTextFormat, text + '\0'}, false);
}

// Gives the four bytes of a length, lowest first, as the messages carry it: 1 becomes 01 00 00 00.
std::string u32(std::uint32_t value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    return bytes;
}

// Adds a check that the server still works after a peer has misbehaved. It waits for the
// listener's first message, so the listener must have none when ExpectServing is called; otherwise
// the wait would end on an older one.
class IpcHostilePeerTest : public IpcTest {
protected:
    // A well-behaved peer's poke still arrives: the endpoint serves on.
    void ExpectServing(const std::string& text)
    {
        RawSocketPeer next(*zvkIPCServicePath("Rostrix"));
        ASSERT_TRUE(next.Connect(zvkIPCTopic));
        ASSERT_TRUE(next.Send(poke("still", text)));
        ASSERT_TRUE(WaitFor([&] { return !m_listener.messages.empty(); }, peerPatience));
        EXPECT_EQ(m_listener.messages.back(), (Message{serverId, "still", text}));
    }
};

} // namespace

TEST_F(IpcHostilePeerTest, APeerThatLeavesInsideAMessageEndsItsConversationOnce)
{
    auto server = StartServer();
    {
        // The inner block ends the peer's life, which closes its socket in the middle of the
        // message.
        RawSocketPeer peer(*zvkIPCServicePath("Rostrix"));
        ASSERT_TRUE(peer.Connect(zvkIPCTopic));
        // The conversation has to be counted before the peer leaves, or the later wait for a count
        // of 0 could not tell an ended conversation from one not yet begun.
        ASSERT_TRUE(WaitFor([&] { return server->GetConnectionCount() == 1; }, peerPatience));
        // A 100-byte text announced, 5 bytes sent, gone.
        const std::string whole = poke("cut", std::string(99, 'x'));
        // The whole message has 113 bytes: 10 of code, lengths and format, 3 of item and 100 of
        // text. Leaving off 95 sends 18, so the header is complete and only the text is cut.
        ASSERT_TRUE(peer.Send(whole.substr(0, whole.size() - 95)));
    }
    ASSERT_TRUE(
        WaitFor([&] { return server->GetConnectionCount() == 0 && !m_listener.disconnects.empty(); }, peerPatience));
    EXPECT_TRUE(m_listener.messages.empty());
    ExpectServing("after the cut");
    // Checked after another conversation has been served, so a second notice for the same peer
    // would show up here.
    EXPECT_EQ(m_listener.disconnects, (std::vector<Ended>{{serverId, 0, "Rostrix"}}));
}

TEST_F(IpcHostilePeerTest, LengthsBeyondTheLargestMessageCloseTheConversation)
{
    auto server = StartServer();
    // A poke is a code byte, the item's length, the item, a format byte, the text's length and the
    // text. This is the middle part, for the one-letter item "x".
    const std::string itemAndFormat = u32(1) + "x" + std::string(1, static_cast<char>(zvkIPCTextFormat));
    const std::string poked(1, static_cast<char>(zvkIPCCode::Poke));
    // The cases announce too much in the item's length, in the text's length, in a text that alone
    // equals the limit and exceeds it once the 11 bytes before it are counted, and in an Execute,
    // which has no item. No announced body follows, so the server must close on the length alone
    // instead of waiting for the bytes.
    const std::string tooLarge[] = {
        poked + u32(0xFFFFFFFF),
        poked + itemAndFormat + u32(0xFFFFFFFF),
        poked + itemAndFormat + u32(static_cast<std::uint32_t>(zvkIPCMaximumMessageSize)),
        std::string(1, static_cast<char>(zvkIPCCode::Execute)) + std::string(1, '\1') + u32(0x7FFFFFFF),
    };
    for (const std::string& bytes : tooLarge) {
        RawSocketPeer peer(*zvkIPCServicePath("Rostrix"));
        ASSERT_TRUE(peer.Connect(zvkIPCTopic));
        peer.Send(bytes);
        EXPECT_TRUE(peer.WaitClosed(peerPatience));
    }
    ASSERT_TRUE(WaitFor([&] { return m_listener.disconnects.size() == std::size(tooLarge); }, peerPatience));
    EXPECT_EQ(server->GetConnectionCount(), 0u);
    EXPECT_TRUE(m_listener.messages.empty());
    // Each case is logged once.
    EXPECT_EQ(LogLinesWith("malformed"), std::size(tooLarge));

    // The largest message that is allowed arrives whole.
    RawSocketPeer peer(*zvkIPCServicePath("Rostrix"));
    ASSERT_TRUE(peer.Connect(zvkIPCTopic));
    // Takes off the 10 fixed bytes (code 1, item length 4, format 1, text length 4), the 3 letters
    // of "big" and the zero that poke adds, so the message is exactly as large as the limit.
    const std::string largest(zvkIPCMaximumMessageSize - 10 - 3 - 1, 'L');
    ASSERT_TRUE(peer.Send(poke("big", largest)));
    ASSERT_TRUE(WaitFor([&] { return !m_listener.messages.empty(); }, peerPatience));
    EXPECT_EQ(m_listener.messages[0].text, largest);
}

TEST_F(IpcHostilePeerTest, GarbageClosesTheConversationWithoutHoldingUpTheOthers)
{
    auto server = StartServer();
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(69);
    std::string garbage(4096, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random());
    // The first byte is no code of the family's.
    garbage[0] = '\xEE';

    // In place of the request for the topic, and inside a conversation.
    RawSocketPeer early(*zvkIPCServicePath("Rostrix"));
    // The result of Send is not checked, because the server may close the connection before it has
    // taken all the bytes.
    early.Send(garbage);
    EXPECT_TRUE(early.WaitClosed(peerPatience));
    EXPECT_EQ(early.Received(), "");

    RawSocketPeer peer(*zvkIPCServicePath("Rostrix"));
    ASSERT_TRUE(peer.Connect(zvkIPCTopic));
    peer.Send(garbage);
    EXPECT_TRUE(peer.WaitClosed(peerPatience));
    // Unlike a closed socket, this shows that the listener was told of the end of an established
    // conversation.
    ASSERT_TRUE(WaitFor([&] { return !m_listener.disconnects.empty(); }, peerPatience));
    EXPECT_TRUE(m_listener.messages.empty());
    ExpectServing("after the garbage");
}

TEST_F(IpcHostilePeerTest, APeerThatStopsHalfWayHoldsUpNobody)
{
    auto server = StartServer();
    RawSocketPeer slow(*zvkIPCServicePath("Rostrix"));
    ASSERT_TRUE(slow.Connect(zvkIPCTopic));
    const std::string whole = poke("slow", "finally");
    // Seven bytes are the code, the item's length and "sl", so the message stops inside its item's
    // name.
    ASSERT_TRUE(slow.Send(whole.substr(0, 7)));

    // Also shows that the half message was not handed out, as the first message to arrive must be
    // the other peer's.
    ExpectServing("while the other waits");

    ASSERT_TRUE(slow.Send(whole.substr(7)));
    // The rest completes the same message. It comes second, behind the poke sent by ExpectServing.
    ASSERT_TRUE(WaitFor([&] { return m_listener.messages.size() == 2; }, peerPatience));
    EXPECT_EQ(m_listener.messages[1], (Message{serverId, "slow", "finally"}));
}

TEST_F(IpcHostilePeerTest, APeerOfAnotherUserIsClosedBeforeAnythingIsRead)
{
    // With another user id set, this process's own connection counts as a stranger's, so no second
    // account is needed.
    zvkSetIPCPeerUserForTesting(geteuid() + 1);
    auto server = StartServer();
    RawSocketPeer peer(*zvkIPCServicePath("Rostrix"));
    // The request for the topic and a poke go out together, so a server that read on would have
    // both an answer to give and a message to hand out.
    peer.Send(zvkWriteIPCMessage({zvkIPCCode::Connect, zvkIPCTopic, 0, {}}, false) + poke("item", "text"));
    EXPECT_TRUE(peer.WaitClosed(peerPatience));
    EXPECT_EQ(peer.Received(), "") << "not even the answer to the request for the topic";
    EXPECT_EQ(server->GetConnectionCount(), 0u);
    EXPECT_TRUE(m_listener.messages.empty());
    // No conversation was ever begun, so there is no end to report either.
    EXPECT_TRUE(m_listener.disconnects.empty());
    EXPECT_EQ(LogLinesWith("another user"), 1u);
}

TEST_F(IpcHostilePeerTest, AMessageLargerThanAnyPeerTakesIsNotSent)
{
    auto server = StartServer();
    RawSocketPeer peer(*zvkIPCServicePath("Rostrix"));
    ASSERT_TRUE(peer.Connect(zvkIPCTopic));
    // The request for advice travels as the text of an Execute, with its closing zero. Without it
    // the server would have nobody to send the item to.
    const std::string request = zvkIPCAdviseRequest(familyItem) + '\0';
    ASSERT_TRUE(peer.Send(zvkWriteIPCMessage({zvkIPCCode::Execute, {}, zvkIPCTextFormat, request}, false)));
    ASSERT_TRUE(WaitFor([&] { return server->GetConnectionCount() == 1; }, peerPatience));
    // A poke behind the request shows that it has been read.
    ASSERT_TRUE(peer.Send(poke("ready", "")));
    ASSERT_TRUE(WaitFor([&] { return !m_listener.messages.empty(); }, peerPatience));

    // The text alone fills the limit, so the header takes the message over it. The failure is
    // reported both by the result and by a message box.
    EXPECT_FALSE(server->SendMessage(familyItem, std::string(zvkIPCMaximumMessageSize, 'x')));
    ASSERT_EQ(m_boxes.requests.size(), 1u);
    EXPECT_EQ(m_boxes.requests[0].text, "Failed to send data to QZR program!");

    EXPECT_TRUE(server->SendMessage(familyItem, "small"));
    // The length of 6 takes in the literal's closing zero, which is part of the text on the wire.
    const std::string advice = zvkWriteIPCMessage({zvkIPCCode::Advise, familyItem, zvkIPCTextFormat,
                                                   std::string("small", 6)},
                                                  true);
    ASSERT_TRUE(peer.WaitReceived(advice.size(), peerPatience));
    EXPECT_EQ(peer.Received(), advice) << "nothing of the large message went out";
}

TEST_F(IpcHostilePeerTest, StoppingWhileAConversationHandsOutItsMessageEndsItSafely)
{
    auto server = StartServer();
    // The fixture's listener makes way for one that stops the server from inside its own message
    // callback, while the conversation is still at work on what it has read.
    server->RemoveListener(&m_listener);
    Listener atOnce(true);
    server->AddListener(&atOnce);
    atOnce.onMessage = [&] { server->Stop(); };

    RawSocketPeer peer(*zvkIPCServicePath("Rostrix"));
    ASSERT_TRUE(peer.Connect(zvkIPCTopic));
    // Both in one read: the second is never handed out.
    ASSERT_TRUE(peer.Send(poke("first", "1") + poke("second", "2")));
    EXPECT_TRUE(peer.WaitClosed(peerPatience));
    // The peer is told of the stop by a single Disconnect code and gets nothing else.
    EXPECT_EQ(peer.Received(), std::string(1, static_cast<char>(zvkIPCCode::Disconnect)));
    EXPECT_EQ(atOnce.messages, (std::vector<Message>{{serverId, "first", "1"}}));
    // The server ended the conversation itself, so its listener gets no notice of a disconnect.
    EXPECT_TRUE(atOnce.disconnects.empty());
    EXPECT_EQ(server->GetConnectionCount(), 0u);
    // The listener is declared after the server and so destroyed before it; it has to be removed
    // first, or the server would keep a dangling pointer.
    server->RemoveListener(&atOnce);
}
