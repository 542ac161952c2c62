// Writes the seed inputs of the markup layout fuzz target into the folder
// given as the only argument: a flags byte, a width byte, then the text.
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
    const struct {
        const char* name;
        std::string input;
    } seeds[] = {
        {"caption", std::string("\x01\xC9") + "~BP(+2)~QZR-images loaded from folder:~#~ ~NI~C:/data~#~"},
        {"justified", std::string("\x09\x29") + "aa bb cc dd ee ff gg\nhh ii jj kk ll"},
        {"centred", std::string("\x05\x33") + "centred  text with a trailing space \n\n~C(300,0,0)~red~#~"},
        {"right", std::string("\x03\x41") + "~T(3)~right\taligned ~P(x)~~P(-20)~tiny~#~~#~"},
        {"unwrapped", std::string("\x00\x10", 2) + "Wide\xd0\x96WWW ~UIS~words~L~"},
        {"open groups", std::string("\x61\x15") + "~B~a~I~b~C(1,2~P"},
    };
    for (const auto& seed : seeds)
        writeFileBytes(folder / seed.name, seed.input);
    return 0;
}
