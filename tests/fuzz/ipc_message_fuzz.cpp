// libFuzzer target: any bytes a peer sends over a messaging socket are read
// message by message as the endpoint reads them; each message that is read
// is no larger than allowed and is written back to the very bytes it took,
// and its texts become valid UTF-8 and split into the family's lists and
// sender-prefixed texts as the main window splits them.
#include "foundation/ipc_wire.h"
#include "foundation/ipc_wire_message.h"
#include "foundation/text_conversion.h"
#include "shell/message_lists.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

void checkText(const std::string& bytes)
{
    const std::string text = zvkIPCPeerText(bytes.data(), bytes.size());
    // Valid UTF-8 already: converting again changes nothing.
    fuzzCheck(zvkWideToNarrow(zvkNarrowToWide(text)) == text);
    zvkIPCAdviseRequestItem(text);
    // A list whose last member is empty cannot come back: its separator
    // would be a trailing one.
    const std::vector<std::string> members = zvkSplitMessageList(text);
    if (members.empty() || !members.back().empty())
        fuzzCheck(zvkSplitMessageList(zvkJoinMessageList(members)) == members);
    const zvkSenderPrefixedText prefixed = zvkSplitSenderPrefixed(text);
    fuzzCheck(prefixed.sender.find('#') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte says which side speaks.
    const bool fromServer = data[0] % 2 == 1;
    std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (;;) {
        zvkIPCWireMessage message;
        std::size_t length = 0;
        if (zvkReadIPCMessage(stream, fromServer, message, length) != zvkIPCReadResult::Complete)
            return 0;
        fuzzCheck(length > 0 && length <= stream.size() && length <= zvkIPCMaximumMessageSize);
        fuzzCheck(zvkWriteIPCMessage(message, fromServer) == stream.substr(0, length));
        checkText(message.item);
        checkText(message.data);
        stream.remove_prefix(length);
    }
}
