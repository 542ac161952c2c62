#include "uikit/string_functions.h"

#include "foundation/trim.h"

#include <cstddef>

namespace {

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Bytes of the UTF-8 sequence that the lead byte starts; 1 for any byte
// that starts none, so that stray bytes are kept as they are.
std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Drops a character whose bytes the text holds only in part at its end.
void cutToCharacterBoundary(std::string& text)
{
    std::size_t lead = text.size();
    while (lead > 0 && text.size() - lead < 4) {
        --lead;
        if (!isContinuationByte(static_cast<unsigned char>(text[lead])))
            break;
    }
    if (lead < text.size() && lead + sequenceLength(static_cast<unsigned char>(text[lead])) > text.size())
        text.resize(lead);
}

} // namespace

std::string zvkCommonPrefix(const std::vector<std::string>& texts, const std::string& separators)
{
    std::string prefix;
    if (texts.size() < 2)
        return prefix;
    const std::string& first = texts.front();
    std::size_t lastSeparator = std::string::npos;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const char c = first[i];
        // Tested before the others, so a separator at the first difference
        // is remembered too.
        if (separators.find(c) != std::string::npos)
            lastSeparator = i;
        bool agree = true;
        for (std::size_t t = 1; t < texts.size() && agree; ++t)
            agree = texts[t].size() > i && texts[t][i] == c;
        if (!agree)
            break;
        prefix += c;
    }
    if (lastSeparator != std::string::npos && lastSeparator < prefix.size())
        prefix.resize(lastSeparator + 1);
    cutToCharacterBoundary(prefix);
    return prefix;
}

std::string zvkMakeFileName(const std::string& text, bool replaceWithBlank)
{
    static const std::string forbidden = "\"&*./:<>?\\|";
    std::string name;
    bool lastWasBlank = false;
    for (const char c : text) {
        if (forbidden.find(c) != std::string::npos) {
            if (replaceWithBlank && !lastWasBlank) {
                name += ' ';
                lastWasBlank = true;
            }
        } else if (c == ' ') {
            if (!lastWasBlank)
                name += ' ';
            lastWasBlank = true;
        } else {
            name += c;
            lastWasBlank = false;
        }
    }
    return zvkTrim(name);
}
