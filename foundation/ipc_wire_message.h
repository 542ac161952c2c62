#pragma once
// The messages that the family's programs exchange over a messaging socket,
// byte for byte as wx's socket IPC writes them: a code byte, then by kind an
// item (a little-endian 32-bit length and the UTF-8 bytes), a format byte and
// the data (a 32-bit length and the bytes).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class zvkIPCCode : std::uint8_t {
    Execute = 1,     // format, data
    Request = 2,     // item, format
    Poke = 3,        // item, format, data
    AdviseStart = 4, // item
    Advise = 6,      // item, format, data
    AdviseStop = 7,  // item
    Fail = 9,        // nothing
    Connect = 10,    // the topic as item (from a client); nothing (the server's yes)
    Disconnect = 11, // nothing
};

// The format of texts: bytes ending in a zero.
inline constexpr std::uint8_t zvkIPCTextFormat = 1;

// No message of the family comes near it; a peer that announces a larger one
// is no peer of ours.
inline constexpr std::size_t zvkIPCMaximumMessageSize = std::size_t{1} << 20;

struct zvkIPCWireMessage {
    zvkIPCCode code = zvkIPCCode::Fail;
    std::string item;
    std::uint8_t format = 0;
    std::string data;
};

enum class zvkIPCReadResult {
    Complete,   // a message and the bytes it took
    Incomplete, // its bytes have not all come yet
    Malformed,  // an unknown code or more than zvkIPCMaximumMessageSize bytes
};

// Reads the message at the front of the bytes. A message from a client and
// one from a server differ only for Connect: the server's yes is the code
// alone.
zvkIPCReadResult zvkReadIPCMessage(std::string_view bytes, bool fromServer, zvkIPCWireMessage& message,
                                   std::size_t& length);

// The bytes of a message, as zvkReadIPCMessage reads them.
std::string zvkWriteIPCMessage(const zvkIPCWireMessage& message, bool fromServer);
