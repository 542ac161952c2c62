// Writes the seed inputs of the command-line fuzz target into the folder
// given as the only argument: argument lists of the forms the program meets,
// one argument a line, the program path first.
#include "tests/support/file_bytes.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::pair<const char*, const char*> lists[] = {
        {"plain", "/usr/bin/rostrix\n-Exact=x"},
        {"options",
         "C:\\Programs\\Rostrix.exe\n/debug\n-lang=rus\n\\Exact = a b \nload=a.yeb\nload=b.yeb\n"
         "request_server=Snapmere"},
        {"help", "rostrix\n?\nHELP\n-trace"},
        {"faults", "rostrix\nlanguage=Spanish\nLoad=x\nrequest_server\n-Exact=1\n-Exact=2\n--\n="},
    };
    for (const auto& [name, text] : lists)
        writeFileBytes(folder / name, text);
    return 0;
}
