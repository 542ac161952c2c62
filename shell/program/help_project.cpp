/*
 * Reads three settings from a project file in one pass over its lines. The text is first cut at a
 * zero and escaped, and only then split, so the split sees the lengthened text. Each piece has its
 * key lowered and is compared with the three known keys.
 */
#include "shell/program/help_project.h"

#include <array>
#include <utility>

namespace {

// The toolkit reads a line into a buffer of 300 characters.
constexpr std::size_t lineLength = 299;

// Runs before the lines are cut, so one "&" counts as five characters towards the line length.
std::string escaped(std::string_view bytes)
{
    std::string text;
    for (char byte : bytes) {
        if (byte == '&')
            text += "&amp;";
        else if (byte == '<')
            text += "&lt;";
        else if (byte == '>')
            text += "&gt;";
        else
            text += byte;
    }
    return text;
}

bool isLineEnd(char character)
{
    return character == '\r' || character == '\n';
}

char lowered(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

} // namespace

zvkHelpProject zvkReadHelpProject(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    const std::string text = escaped(bytes);
    zvkHelpProject project;
    const std::array<std::pair<std::string_view, std::string*>, 3> keys = {{
        {"contents file=", &project.contentsFile},
        {"index file=", &project.indexFile},
        {"charset=", &project.charset},
    }};
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = position;
        // A line of 700 characters is read as pieces of 299, 299 and 102, and each piece is
        // matched against the keys as a line of its own.
        while (end < text.size() && !isLineEnd(text[end]) && end - position < lineLength)
            ++end;
        std::string line = text.substr(position, end - position);
        // Lowering stops at "=", so "Contents File=Main.hhc" matches its key and the value keeps
        // its capitals.
        for (char& character : line) {
            if (character == '=')
                break;
            character = lowered(character);
        }
        for (const auto& [key, value] : keys) {
            if (line.compare(0, key.size(), key) == 0)
                *value = line.substr(key.size());
        }
        position = end;
        // Skips blank lines too; after a cut inside a line it skips nothing.
        while (position < text.size() && isLineEnd(text[position]))
            ++position;
    }
    return project;
}
