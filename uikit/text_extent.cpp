/*
 * Splits a text at its line feeds, measures each line and either combines the sizes or draws the
 * lines one after another. Extent, width, height and drawing all start from measureLines(), which
 * sets the font on one shared memory DC at each call, so no font carries over from an earlier one.
 */
#include "uikit/text_extent.h"

#include "uikit/wx_string.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct MeasuredLine {
    std::string text;
    wxSize size;
};

wxMemoryDC& measuringDC()
{
    // Kept for the whole process; it keeps its own reference to the bitmap.
    static wxMemoryDC* const dc = [] {
        auto* memoryDC = new wxMemoryDC;
        wxBitmap bitmap(1, 1);
        // A memory DC needs a bitmap selected before it can be used; one pixel is enough for
        // measuring.
        memoryDC->SelectObject(bitmap);
        return memoryDC;
    }();
    return *dc;
}

std::vector<MeasuredLine> measureLines(const std::string& text, const wxFont& font)
{
    wxMemoryDC& dc = measuringDC();
    dc.SetFont(font.IsOk() ? font : *wxNORMAL_FONT);

    std::vector<MeasuredLine> lines;
    std::optional<int> lastHeight;
    std::optional<int> emptyLineHeight;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        MeasuredLine line{text.substr(start, end == std::string::npos ? std::string::npos : end - start), {}};
        if (!line.text.empty()) {
            dc.GetTextExtent(zvkToWxString(line.text), &line.size.x, &line.size.y);
            lastHeight = line.size.y;
        } else {
            // In "A\n\nB" the empty line takes A's height; in "\nA" nothing was measured yet, so
            // "W" stands in.
            if (!emptyLineHeight)
                emptyLineHeight = lastHeight ? *lastHeight : dc.GetTextExtent("W").y;
            line.size = wxSize(0, *emptyLineHeight);
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            break;
        // May equal the text's size: for "A\n" the next search finds nothing and substr(2) yields
        // the closing empty line.
        start = end + 1;
    }
    return lines;
}

} // namespace

wxSize zvkGetTextExtent(const std::string& text, const wxFont& font)
{
    wxSize extent(0, 0);
    for (const MeasuredLine& line : measureLines(text, font)) {
        extent.x = std::max(extent.x, line.size.x);
        extent.y += line.size.y;
    }
    return extent;
}

int zvkGetTextWidth(const std::string& text, const wxFont& font)
{
    return zvkGetTextExtent(text, font).x;
}

int zvkGetTextHeight(const std::string& text, const wxFont& font)
{
    return zvkGetTextExtent(text, font).y;
}

void zvkDrawMultilineText(wxDC& dc, int x, int y, int width, const std::string& text, bool rotated)
{
    for (const MeasuredLine& line : measureLines(text, dc.GetFont())) {
        // Width 100 and a line of 60 give 20; a line of 120 gives -10.
        const int offset = (width - line.size.x) / 2;
        if (rotated) {
            if (!line.text.empty())
                dc.DrawRotatedText(zvkToWxString(line.text), x, y - offset, 90);
            x += line.size.y;
        } else {
            if (!line.text.empty())
                dc.DrawText(zvkToWxString(line.text), x + offset, y);
            y += line.size.y;
        }
    }
}
