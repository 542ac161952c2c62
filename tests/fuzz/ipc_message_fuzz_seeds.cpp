// Writes the seed inputs of the messaging fuzz target into the folder given
// as the only argument: conversations as a client and as a server write
// them, with the family's message texts (the first byte says which side).
#include "foundation/ipc_wire.h"
#include "foundation/ipc_wire_message.h"
#include "tests/support/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string text(const std::string& value)
{
    return value + '\0';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::string client(1, '\0');
    for (const zvkIPCWireMessage& message : {
             zvkIPCWireMessage{zvkIPCCode::Connect, zvkIPCTopic, 0, {}},
             zvkIPCWireMessage{zvkIPCCode::Execute, {}, zvkIPCTextFormat, text(zvkIPCAdviseRequest(zvkIPCItem))},
             zvkIPCWireMessage{zvkIPCCode::Poke, "Subject added", zvkIPCTextFormat, text("Orvano#a.yeb|b.yeb||")},
             zvkIPCWireMessage{zvkIPCCode::Poke, "Load Subject", zvkIPCTextFormat, text("/data/Анна.yeb|/data/b.yeb")},
             zvkIPCWireMessage{zvkIPCCode::Request, "item", zvkIPCTextFormat, {}},
             zvkIPCWireMessage{zvkIPCCode::Disconnect, {}, 0, {}},
         })
        client += zvkWriteIPCMessage(message, false);
    writeFileBytes(folder / "client", client);

    std::string server(1, '\1');
    for (const zvkIPCWireMessage& message : {
             zvkIPCWireMessage{zvkIPCCode::Connect, {}, 0, {}},
             zvkIPCWireMessage{zvkIPCCode::Advise, "Reload Subject", zvkIPCTextFormat, text("/data/a.yeb")},
             zvkIPCWireMessage{zvkIPCCode::Advise, "Snapmere QZR-images saved", zvkIPCTextFormat,
                               text("1R.bmp|2R.bmp")},
             zvkIPCWireMessage{zvkIPCCode::Fail, {}, 0, {}},
         })
        server += zvkWriteIPCMessage(message, true);
    writeFileBytes(folder / "server", server);
    return 0;
}
