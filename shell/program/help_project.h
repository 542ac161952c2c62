#pragma once
// What the toolkit's help takes from a book's project file (.hhp), read as it
// reads it: the bytes as Latin-1 up to the first zero, "&", "<" and ">"
// written as HTML entities, lines ended by CR or LF and cut every 299
// characters, each "key=value" line's key compared without regard to case.
// A later line wins.
#include <string>
#include <string_view>

struct zvkHelpProject {
    std::string contentsFile;
    std::string indexFile;
    std::string charset;
};

zvkHelpProject zvkReadHelpProject(std::string_view bytes);
