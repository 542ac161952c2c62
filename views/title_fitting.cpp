#include "views/title_fitting.h"

#include "uikit/wx_string.h"

#include <wx/filename.h>

namespace {

const std::string ellipsis = "...";

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void removeLastCharacter(std::string& text)
{
    std::size_t end = text.size() - 1;
    while (end > 0 && isContinuationByte(text[end]))
        --end;
    text.erase(end);
}

void removeFirstCharacter(std::string& text)
{
    std::size_t next = 1;
    while (next < text.size() && isContinuationByte(text[next]))
        ++next;
    text.erase(0, next);
}

bool hasTwoCharacters(const std::string& text)
{
    if (text.empty())
        return false;
    std::size_t next = 1;
    while (next < text.size() && isContinuationByte(text[next]))
        ++next;
    return next < text.size();
}

} // namespace

std::string zvkFitTitle(const std::string& title, int labelWidth, const zvkTextWidthMeasurer& measure)
{
    std::string text = title;
    bool cutAtEnd = false;
    int width = measure(text);
    const std::string name = zvkToStdString(wxFileName(zvkToWxString(title)).GetFullName());
    if (!name.empty()) {
        const int nameWidth = measure(name);
        if (nameWidth > labelWidth) {
            text = name;
            cutAtEnd = true;
            width = nameWidth;
        }
    }
    bool cut = false;
    while (labelWidth < width && hasTwoCharacters(text)) {
        cut = true;
        if (cutAtEnd) {
            removeLastCharacter(text);
            width = measure(text + ellipsis);
        } else {
            removeFirstCharacter(text);
            width = measure(ellipsis + text);
        }
    }
    if (!cut)
        return text;
    return cutAtEnd ? text + ellipsis : ellipsis + text;
}
