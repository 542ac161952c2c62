// The ten-finger page: measured header lines, then the rows of pictures,
// captions and descriptions where the layout puts them. Names and
// descriptions come from files and enter the markup only escaped.
#include "shell/ten_finger_print.h"

#include "charts/document.h"
#include "charts/page.h"
#include "foundation/path_split.h"
#include "imaging/qzr_image.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/markup_text_box.h"

#include <vector>

namespace {

constexpr unsigned centred = 0x04;
constexpr unsigned leftMiddle = 0x40;

zvkMarkupTextBox blackText(const std::string& markup, unsigned flags, const wxFont& font, bool wordWrap)
{
    return zvkMarkupTextBox(markup, flags, font, *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, wordWrap);
}

wxFont boldStandardFont(int points)
{
    wxFont font = zvkGetStandardFont();
    font.SetPointSize(points);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}

// The layout can yield a zero or negative width when the pictures crowd the page; such rectangles
// are skipped by the drawing functions below.
bool hasArea(const zvkRect& rect)
{
    return rect.size.x > 0 && rect.size.y > 0;
}

bool holdsImage(const zvkTenFingerPrintItem& item)
{
    return item.image && !item.image->IsEmpty();
}

// A centred, word-wrapped line across the area's top; the height it took.
int drawHeaderLine(wxDC& dc, const zvkRect& area, const std::string& text, int points)
{
    zvkMarkupTextBox box = blackText(zvkMarkupEscape(text), centred, boldStandardFont(points), true);
    // The text wraps at the area's width, so its height is known only after measuring; the box is
    // then drawn in a rectangle of just that height.
    const int height = box.GetExtent(dc, area).y;
    box.Draw(dc, zvkRect(area.position.x, area.position.y, area.size.x, height));
    return height;
}

zvkMarkupTextBox caption(const zvkTenFingerPrintItem& item)
{
    std::string name;
    zvkSplitPath(item.fileName, nullptr, &name, nullptr);
    // The tags are added around the escaped name, so they act as markup while any markup
    // characters in the file name are printed as text.
    std::string markup = "~b~";
    markup += zvkMarkupEscape(name);
    markup += "~#~";
    return blackText(markup, centred, zvkGetStandardFont(), false);
}

// The picture with its sectors and its caption under it.
void drawItem(wxDC& dc, const zvkTenFingerPrintItem& item, const zvkRect& imageRect, const zvkRect& captionRect)
{
    // Without a picture the caption is left out too, even if the item has a file name.
    if (!holdsImage(item) || !hasArea(imageRect))
        return;
    item.image->DrawOverlays(dc, imageRect, item.sectors, -1, true, false);
    caption(item).Draw(dc, captionRect);
}

void drawDescriptions(wxDC& dc, const zvkTenFingerPrintItem& item, const zvkRect& rect)
{
    // A rectangle without area would make the box take the text's own size.
    if (!holdsImage(item) || item.descriptions.empty() || !hasArea(rect))
        return;
    blackText(zvkMarkupEscape(item.descriptions), leftMiddle, zvkGetStandardFont(), true).Draw(dc, rect);
}

} // namespace

// Builds the whole numbered text first and decides at the end whether to return it. Descriptions
// "" and "scar" give "1. -" and "2. scar" on two lines; two empty ones give an empty string, which
// the callers' empty() tests rely on.
std::string GetSectorDescriptions(const zvkQZRSectorSet& sectors)
{
    std::string text;
    bool described = false;
    for (std::uint32_t k = 0; k < sectors.GetCount(); ++k) {
        const std::string& description = sectors.GetSector(k).description;
        described = described || !description.empty();
        if (k > 0)
            text += '\n';
        text += std::to_string(k + 1);
        text += ". ";
        text += description.empty() ? std::string("-") : description;
    }
    return described ? text : std::string();
}

bool zvkTenFingerPrintContent::HasDescriptions() const
{
    for (const zvkTenFingerPrintItem& item : items)
        if (holdsImage(item) && !item.descriptions.empty())
            return true;
    return false;
}

// Works in a fixed order: the header lines are drawn and measured, one caption is measured, the
// layout is computed from those heights and the pictures' sizes, and then the rows are drawn.
// Without a page it returns false before anything is drawn.
bool zvkPrintTenFingerPage(zvkDocument& document, const zvkTenFingerPrintContent& content)
{
    zvkPage* page = document.NewPage(true, true, true);
    if (!page)
        return false;
    wxDC& dc = *page;
    const zvkRect printable = page->GetContentRect();

    std::vector<int> headerHeights;
    zvkRect area = printable;
    // Draws one line at the top of the remaining area, then moves that top down by the line's
    // height and shortens the area to match, so the next line lands below it. The heights are kept
    // for the layout.
    const auto header = [&](const std::string& text, int points) {
        const int height = drawHeaderLine(dc, area, text, points);
        area.position.y += height;
        area.size.y -= height;
        headerHeights.push_back(height);
    };
    if (content.captureText)
        header(*content.captureText, 16);
    header(content.tabLabel, 14);

    const int border = zvkGetBorderSize();
    // One caption stands for all: item 5, the left thumb, is measured, and its height is reserved
    // under every picture. Captions do not wrap, so a long name does not add lines.
    const int captionHeight = caption(content.items[zvkTenFingerRows]).GetExtent(dc, area).y;
    std::array<zvkPoint, zvkTenFingerItems> pixelSizes;
    for (int i = 0; i < zvkTenFingerItems; ++i)
        if (holdsImage(content.items[i]))
            pixelSizes[i] = zvkPoint(content.items[i].image->GetWidth(), content.items[i].image->GetHeight());
    // Takes the full printable rectangle, not the shrunken area, because the layout subtracts the
    // header heights itself; passing area would take them off twice.
    const zvkTenFingerLayout layout = zvkLayOutTenFingerPage(printable, border, headerHeights, captionHeight,
                                                             pixelSizes);

    for (const zvkTenFingerRow& row : layout.rows) {
        const zvkTenFingerPrintItem& left = content.items[row.leftItem];
        const zvkTenFingerPrintItem& right = content.items[row.rightItem];
        drawItem(dc, left, row.leftImage, row.leftCaption);
        drawItem(dc, right, row.rightImage, row.rightCaption);
        // In the thumbs' row the left rectangle is empty, so this call draws nothing there even
        // when the left thumb has descriptions.
        drawDescriptions(dc, left, row.leftDescriptions);
        drawDescriptions(dc, right, row.rightDescriptions);
    }
    // The page joins the document only once all its rows are drawn.
    document.AddPage(page);
    return true;
}
