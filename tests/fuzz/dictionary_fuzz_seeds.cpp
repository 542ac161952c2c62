// Writes the seed inputs of the dictionary fuzz target into the folder given
// as the only argument: some of the program's own dictionaries as it keeps
// them, and a small one with every form the parser knows.
#include "foundation/resource.h"
#include "tests/support/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const char* name : {"TR_IPC", "TR_COMMANDLINE", "TR_WXAPPLICATION"}) {
        std::size_t size = 0;
        const void* bytes = zvkLoadResource(name, "DICTIONARY", &size);
        if (!bytes)
            return 1;
        writeFileBytes(folder / name, std::string(static_cast<const char*>(bytes), size));
    }
    const std::u16string forms = u"\uFEFF// line\r\n/* block */\n"
                                 u"Str \"Age\" Arg \"years\" { Eng \"%years% y. 100%%\" \"\\n more\" Rus \"\u0433\" }\n"
                                 u"str \"Empty\" { eng \"\" }\n";
    std::string bytes;
    for (char16_t unit : forms) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    writeFileBytes(folder / "forms", bytes);
    return 0;
}
