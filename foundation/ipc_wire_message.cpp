/*
 * Converts messages to bytes and back, with layoutOf telling both directions which parts follow a
 * code, so reader and writer cannot disagree about it. The reader keeps no state between calls:
 * after Incomplete, the caller passes the same bytes again with more behind them. After Complete,
 * the caller drops the reported length from the front and may read the next message.
 */
#include "foundation/ipc_wire_message.h"

#include "foundation/binary_reader.h"

#include <cstdint>

namespace {

// Which parts a message has; those present come in the order of these members.
struct Layout {
    bool item;
    bool format;
    bool data;
};

// The parts that follow the code; nothing for a code the family never sends.
const Layout* layoutOf(std::uint8_t code, bool fromServer)
{
    static constexpr Layout itemFormatData{true, true, true};
    static constexpr Layout formatData{false, true, true};
    static constexpr Layout itemFormat{true, true, false};
    static constexpr Layout itemOnly{true, false, false};
    static constexpr Layout codeOnly{false, false, false};
    // The enum has a fixed underlying type, so any byte may be cast to it; one that matches no
    // case falls through to the null result.
    switch (static_cast<zvkIPCCode>(code)) {
    case zvkIPCCode::Execute:
        return &formatData;
    case zvkIPCCode::Request:
        return &itemFormat;
    case zvkIPCCode::Poke:
    case zvkIPCCode::Advise:
        return &itemFormatData;
    case zvkIPCCode::AdviseStart:
    case zvkIPCCode::AdviseStop:
        return &itemOnly;
    case zvkIPCCode::Connect:
        return fromServer ? &codeOnly : &itemOnly;
    case zvkIPCCode::Fail:
    case zvkIPCCode::Disconnect:
        return &codeOnly;
    }
    return nullptr;
}

// Writes the lowest byte first: 300 becomes 2C 01 00 00. The value must fit in 32 bits.
void appendU32(std::string& bytes, std::size_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

} // namespace

// The message and length are written only on Complete; any other result leaves both untouched.
zvkIPCReadResult zvkReadIPCMessage(std::string_view bytes, bool fromServer, zvkIPCWireMessage& message,
                                   std::size_t& length)
{
    zvkBinaryReader reader(bytes.data(), bytes.size());
    std::uint8_t code = 0;
    if (!reader.ReadU8(code))
        return zvkIPCReadResult::Incomplete;
    const Layout* layout = layoutOf(code, fromServer);
    if (!layout)
        return zvkIPCReadResult::Malformed;

    // The announced size is checked before its bytes are waited for.
    std::uint64_t announced = 1;
    std::string item;
    std::string data;
    std::uint8_t format = 0;
    const auto readBlock = [&](std::string& block) {
        std::uint32_t blockLength = 0;
        if (!reader.ReadU32(blockLength))
            return zvkIPCReadResult::Incomplete;
        // Counts the four length bytes and the block, in 64 bits so that a huge length cannot wrap
        // round. An Advise with a 5-byte item and 10 bytes of data reaches 1 + 9 + 1 + 14 = 25.
        announced += 4 + std::uint64_t{blockLength};
        if (announced > zvkIPCMaximumMessageSize)
            return zvkIPCReadResult::Malformed;
        // Checked after the limit, so an oversized message is refused at once instead of being
        // waited for.
        if (!reader.HasRoomFor(blockLength))
            return zvkIPCReadResult::Incomplete;
        block.assign(bytes.substr(reader.GetPosition(), blockLength));
        reader.Skip(blockLength);
        return zvkIPCReadResult::Complete;
    };
    if (layout->item) {
        if (const zvkIPCReadResult result = readBlock(item); result != zvkIPCReadResult::Complete)
            return result;
    }
    if (layout->format) {
        // The format byte counts too, since an item may already have filled the limit exactly.
        if (++announced > zvkIPCMaximumMessageSize)
            return zvkIPCReadResult::Malformed;
        if (!reader.ReadU8(format))
            return zvkIPCReadResult::Incomplete;
    }
    if (layout->data) {
        if (const zvkIPCReadResult result = readBlock(data); result != zvkIPCReadResult::Complete)
            return result;
    }
    message.code = static_cast<zvkIPCCode>(code);
    message.item = std::move(item);
    message.format = format;
    message.data = std::move(data);
    // Bytes after this position belong to the next message and are not looked at.
    length = reader.GetPosition();
    return zvkIPCReadResult::Complete;
}

std::string zvkWriteIPCMessage(const zvkIPCWireMessage& message, bool fromServer)
{
    const Layout* layout = layoutOf(static_cast<std::uint8_t>(message.code), fromServer);
    std::string bytes(1, static_cast<char>(message.code));
    // A code without a layout is written as its single byte.
    if (!layout)
        return bytes;
    // The layout decides, not the content: a server's Connect leaves out the item even when the
    // message holds one.
    if (layout->item) {
        appendU32(bytes, message.item.size());
        bytes += message.item;
    }
    if (layout->format)
        bytes.push_back(static_cast<char>(message.format));
    if (layout->data) {
        appendU32(bytes, message.data.size());
        bytes += message.data;
    }
    return bytes;
}
