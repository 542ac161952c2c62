#pragma once
// What the messaging between the family's programs puts on the wire and
// takes from it, apart from the transport: where a service listens, the
// request for advice, and the texts that peers send.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The conversation topic of every program of the family, and the item that
// a client asks advice for when it connects.
inline constexpr const char* zvkIPCTopic = "ZVK QZR IPC TOPIC";
inline constexpr const char* zvkIPCItem = "ZVK QZR IPC ITEM";

// The socket of the service in the user's runtime folder, the same on both
// sides; nothing when there is no such folder or the path would not fit a
// socket address.
std::optional<std::filesystem::path> zvkIPCServicePath(const std::string& serviceName);

// The text a client executes to ask for advice on an item, and the item such
// a text asks for (nothing for any other text).
std::string zvkIPCAdviseRequest(const std::string& item);
std::optional<std::string> zvkIPCAdviseRequestItem(const std::string& text);

// A text as a peer sent it: the bytes up to the first zero or the end of the
// data, whichever comes first, with bytes that form no UTF-8 character as
// U+FFFD. No data reads as the empty text.
std::string zvkIPCPeerText(const void* data, std::size_t size);
