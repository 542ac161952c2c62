#include "views/title_fitting.h"

#include "uikit/wx_string.h"

#include <wx/filename.h>

#include <vector>

namespace {

const std::string ellipsis = "...";

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset of every character's start, and the text's end last.
std::vector<std::size_t> characterStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isContinuationByte(text[at]) || at == 0)
            starts.push_back(at);
    }
    starts.push_back(text.size());
    return starts;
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
    const std::vector<std::size_t> starts = characterStarts(text);
    const std::size_t characters = starts.size() - 1;
    if (labelWidth >= width || characters < 2)
        return text;

    // The text with `removed` characters taken off, dots included.
    const auto shortened = [&](std::size_t removed) {
        return cutAtEnd ? text.substr(0, starts[characters - removed]) + ellipsis
                        : ellipsis + text.substr(starts[removed]);
    };
    // Characters come off one by one until the rest fits or one is left.
    // The width only shrinks as they go, so the first count that fits is
    // searched by halving: a path costs a few measurements, not one per
    // character, and every gallery cell fits its caption at each resize.
    std::size_t fewest = 1;
    std::size_t most = characters - 1;
    while (fewest < most) {
        const std::size_t middle = fewest + (most - fewest) / 2;
        if (measure(shortened(middle)) <= labelWidth)
            most = middle;
        else
            fewest = middle + 1;
    }
    return shortened(fewest);
}
