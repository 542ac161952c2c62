#include "foundation/ipc_wire_message.h"

#include <gtest/gtest.h>

namespace {

// The bytes as wx's socket IPC writes them (taken from a wx client and server
// talking to a socket of our own).
std::string wire(std::initializer_list<int> bytes)
{
    std::string result;
    for (int byte : bytes)
        result.push_back(static_cast<char>(byte));
    return result;
}

std::string u32(std::uint32_t value)
{
    return wire({static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                 static_cast<int>((value >> 16) & 0xFF), static_cast<int>(value >> 24)});
}

zvkIPCReadResult read(const std::string& bytes, bool fromServer, zvkIPCWireMessage& message, std::size_t& length)
{
    return zvkReadIPCMessage(bytes, fromServer, message, length);
}

} // namespace

TEST(IpcWireMessage, EveryKindIsWrittenAsWxWritesItAndReadBack)
{
    struct Case {
        zvkIPCWireMessage message;
        bool fromServer;
        std::string bytes;
    };
    const Case cases[] = {
        {{zvkIPCCode::Connect, "T", 0, ""}, false, wire({10, 1, 0, 0, 0, 'T'})},
        {{zvkIPCCode::Connect, "", 0, ""}, true, wire({10})},
        {{zvkIPCCode::Poke, "item", 1, std::string("abc", 4)},
         false,
         wire({3, 4, 0, 0, 0, 'i', 't', 'e', 'm', 1, 4, 0, 0, 0, 'a', 'b', 'c', 0})},
        {{zvkIPCCode::Execute, "", 1, std::string("xy", 3)}, false, wire({1, 1, 3, 0, 0, 0, 'x', 'y', 0})},
        {{zvkIPCCode::Advise, "itm", 1, std::string("hello", 6)},
         true,
         wire({6, 3, 0, 0, 0, 'i', 't', 'm', 1, 6, 0, 0, 0, 'h', 'e', 'l', 'l', 'o', 0})},
        {{zvkIPCCode::Request, "req", 1, ""}, false, wire({2, 3, 0, 0, 0, 'r', 'e', 'q', 1})},
        {{zvkIPCCode::AdviseStart, "adv", 0, ""}, false, wire({4, 3, 0, 0, 0, 'a', 'd', 'v'})},
        {{zvkIPCCode::AdviseStop, "adv", 0, ""}, false, wire({7, 3, 0, 0, 0, 'a', 'd', 'v'})},
        {{zvkIPCCode::Fail, "", 0, ""}, true, wire({9})},
        {{zvkIPCCode::Disconnect, "", 0, ""}, false, wire({11})},
    };
    for (const Case& c : cases) {
        const std::string written = zvkWriteIPCMessage(c.message, c.fromServer);
        EXPECT_EQ(written, c.bytes) << static_cast<int>(c.message.code);

        // Followed by the start of the next message, which is left alone.
        zvkIPCWireMessage message;
        std::size_t length = 0;
        ASSERT_EQ(read(c.bytes + wire({3, 9}), c.fromServer, message, length), zvkIPCReadResult::Complete);
        EXPECT_EQ(length, c.bytes.size());
        EXPECT_EQ(message.code, c.message.code);
        EXPECT_EQ(message.item, c.message.item);
        EXPECT_EQ(message.format, c.message.format);
        EXPECT_EQ(message.data, c.message.data);

        // Every shorter piece waits for more.
        for (std::size_t cut = 0; cut < c.bytes.size(); ++cut)
            EXPECT_EQ(read(c.bytes.substr(0, cut), c.fromServer, message, length), zvkIPCReadResult::Incomplete)
                << static_cast<int>(c.message.code) << " cut at " << cut;
    }
}

TEST(IpcWireMessage, UnknownCodesAndOversizedMessagesAreMalformedAsSoonAsTheyShow)
{
    // A poke is 10 bytes besides its item and data.
    const std::string itemAtLimit(zvkIPCMaximumMessageSize - 10, 'i');
    const std::string itemWithoutRoomForFormat(zvkIPCMaximumMessageSize - 5, 'i');
    struct Case {
        std::string bytes;
        zvkIPCReadResult result;
    };
    const Case cases[] = {
        {wire({0}), zvkIPCReadResult::Malformed},
        {wire({5}), zvkIPCReadResult::Malformed}, // asks for advice in a form the family never sends
        {wire({8}), zvkIPCReadResult::Malformed}, // a reply to a request nobody made
        {wire({12}), zvkIPCReadResult::Malformed},
        {wire({0xFF}), zvkIPCReadResult::Malformed},
        // Lengths that no message of ours reaches, known before their bytes.
        {wire({3}) + u32(0xFFFFFFFF), zvkIPCReadResult::Malformed},
        {wire({3}) + u32(1) + "i" + wire({1}) + u32(0xFFFFFFFF), zvkIPCReadResult::Malformed},
        {wire({1, 1}) + u32(zvkIPCMaximumMessageSize - 5), zvkIPCReadResult::Malformed},
        {wire({3}) + u32(0) + wire({1}) + u32(zvkIPCMaximumMessageSize - 9), zvkIPCReadResult::Malformed},
        {wire({10}) + u32(zvkIPCMaximumMessageSize), zvkIPCReadResult::Malformed},
        // The largest message that is allowed still waits for its bytes.
        {wire({1, 1}) + u32(zvkIPCMaximumMessageSize - 6), zvkIPCReadResult::Incomplete},
        {wire({3}) + u32(100) + "12345", zvkIPCReadResult::Incomplete},
        // An item that fills the limit leaves no room for the format byte.
        {wire({3}) + u32(static_cast<std::uint32_t>(itemWithoutRoomForFormat.size())) + itemWithoutRoomForFormat +
             wire({1}),
         zvkIPCReadResult::Malformed},
        {wire({3}) + u32(static_cast<std::uint32_t>(itemAtLimit.size())) + itemAtLimit + wire({1}) + u32(0),
         zvkIPCReadResult::Complete},
    };
    for (const Case& c : cases) {
        zvkIPCWireMessage message;
        std::size_t length = 0;
        EXPECT_EQ(read(c.bytes, false, message, length), c.result) << c.bytes.substr(0, 12);
    }

    zvkIPCWireMessage message;
    std::size_t length = 0;
    EXPECT_EQ(read(wire({10, 0}), true, message, length), zvkIPCReadResult::Complete) << "a server's yes is one byte";
    EXPECT_EQ(length, 1u);
}
