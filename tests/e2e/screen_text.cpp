#include "tests/e2e/screen_text.h"

#include "tests/support/gui_test.h"
#include "uikit/fonts.h"
#include "uikit/wx_string.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

int lightness(const unsigned char* rgb)
{
    return (rgb[0] * 3 + rgb[1] * 6 + rgb[2]) / 10;
}

// A pixel of the screen that is part of writing darker than its ground,
// greyed writing included.
bool isInk(const unsigned char* rgb)
{
    return lightness(rgb) < 185;
}

// A text's writing: the cores of its strokes and the ground around them,
// from its top left; the smoothed edges between them count for neither, so
// that writing in another colour on another ground still matches.
struct Writing {
    std::vector<wxPoint> ink;
    std::vector<wxPoint> ground;
    wxSize size;
    // How many of its pixels are ink, smoothed edges included.
    std::size_t inkPixels = 0;
};

// The text drawn black on white in a borderless window of this test, which
// no window manager places or focuses, read back from the screen: the same
// fonts, rendering and screen settings as the program's windows.
// GTK's own labels (buttons, tabs, menus, its dialogs) and the program's
// drawn texts space their letters a little differently: the text is written
// both ways.
Writing write(const std::string& text, const wxFont& font, bool asLabel)
{
    // A popup needs a parent window; this one is never shown.
    static wxFrame* const parent = new wxFrame(nullptr, wxID_ANY, "");
    auto* window = new wxPopupWindow(parent, wxBORDER_NONE);
    window->SetFont(font);
    const wxSize extent = window->GetTextExtent(zvkToWxString(text)) + wxSize(8, 8);
    window->SetBackgroundColour(*wxWHITE);
    if (asLabel) {
        auto* label = new wxStaticText(window, wxID_ANY, zvkToWxString(text), wxPoint(4, 4));
        label->SetFont(font);
        label->SetForegroundColour(*wxBLACK);
    } else {
        window->Bind(wxEVT_PAINT, [window, font, text](wxPaintEvent&) {
            wxPaintDC dc(window);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetFont(font);
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText(zvkToWxString(text), 4, 4);
        });
    }
    // The screen may still show the last writing at the same place until
    // this window has painted over it.
    bool painted = false;
    window->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    });
    window->SetSize(0, 0, extent.x, extent.y);
    window->Show();
    wxImage picture;
    WaitFor([&] {
        picture = painted ? GrabOnScreen(window) : wxImage();
        // Painted: the white ground in its corner, and the writing.
        return picture.IsOk() && picture.GetSize() == extent && picture.GetRed(0, 0) == 255 &&
            std::any_of(picture.GetData(), picture.GetData() + extent.x * extent.y * 3,
                        [](unsigned char channel) { return channel < 100; });
    });
    window->Destroy();

    Writing writing;
    int left = extent.x;
    int top = extent.y;
    int right = -1;
    int bottom = -1;
    const auto lightnessAt = [&picture](int x, int y) {
        return lightness(picture.GetData() + (y * picture.GetWidth() + x) * 3);
    };
    // Ground that lies a pixel away from any writing, so that a letter
    // placed a pixel aside still finds its ground clear.
    const auto clearAround = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < picture.GetWidth() && y + dy < picture.GetHeight() &&
                    lightnessAt(x + dx, y + dy) <= 230)
                    return false;
        return true;
    };
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (lightnessAt(x, y) < 128) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return writing;
    writing.size = wxSize(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            writing.inkPixels += isInk(picture.GetData() + (y * picture.GetWidth() + x) * 3);
            if (lightnessAt(x, y) < 80)
                writing.ink.emplace_back(x - left, y - top);
            else if (clearAround(x, y))
                writing.ground.emplace_back(x - left, y - top);
        }
    return writing;
}

// The program writes its own controls in its default font, their titles in
// bold and its logo buttons in bold underlined; GTK writes its own in the
// desktop's font.
const std::vector<wxFont>& fonts()
{
    static const std::vector<wxFont> candidates = {zvkGetDefaultFont(), zvkGetBoldFont(), zvkGetBoldFont().Underlined(),
                                                   wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)};
    return candidates;
}

const Writing& writingOf(const std::string& text, std::size_t font, bool asLabel)
{
    static std::map<std::tuple<std::string, std::size_t, bool>, Writing> written;
    const auto key = std::make_tuple(text, font, asLabel);
    auto found = written.find(key);
    if (found == written.end())
        found = written.emplace(key, write(text, fonts()[font], asLabel)).first;
    return found->second;
}

// Whether the writing stands at that place: nearly all of its ink is ink
// there and nearly all of its ground is not.
bool showsAt(const std::vector<unsigned char>& ink, const std::vector<unsigned char>& inkNear, int width,
             const Writing& writing, int x, int y)
{
    // A few strokes spread over the writing rule out most places at once.
    const std::size_t step = std::max<std::size_t>(1, writing.ink.size() / 8);
    int sampleMisses = 0;
    for (std::size_t i = 0; i < writing.ink.size(); i += step) {
        const wxPoint& point = writing.ink[i];
        if (!inkNear[(y + point.y) * width + x + point.x] && ++sampleMisses > 1)
            return false;
    }
    const std::size_t allowed = writing.ink.size() / 12;
    std::size_t misses = 0;
    for (const wxPoint& point : writing.ink)
        if (!inkNear[(y + point.y) * width + x + point.x] && ++misses > allowed)
            return false;
    const std::size_t allowedGround = writing.ground.size() / 40;
    std::size_t stains = 0;
    for (const wxPoint& point : writing.ground)
        if (ink[(y + point.y) * width + x + point.x] && ++stains > allowedGround)
            return false;
    // A dark bar or blob has ink wherever the writing has, and its ground may
    // lie where the writing's few clear pixels fall: writing is no darker
    // than the text written.
    std::size_t inkPixels = 0;
    for (int row = y; row < y + writing.size.y; ++row)
        inkPixels += std::count(ink.begin() + row * width + x, ink.begin() + row * width + x + writing.size.x, 1);
    const std::size_t area = static_cast<std::size_t>(writing.size.x) * writing.size.y;
    return inkPixels <= writing.inkPixels + area / 10;
}

} // namespace

std::optional<wxPoint> findText(const wxImage& picture, const std::string& text)
{
    if (!picture.IsOk())
        return std::nullopt;
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    std::vector<unsigned char> ink(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < ink.size(); ++i)
        ink[i] = isInk(picture.GetData() + i * 3);
    // Ink a pixel aside counts for a stroke: letters may stand a pixel apart.
    std::vector<unsigned char> inkNear(ink);
    for (std::size_t i = 1; i + 1 < ink.size(); ++i)
        inkNear[i] = ink[i - 1] || ink[i] || ink[i + 1];
    for (const bool asLabel : {true, false})
        for (std::size_t font = 0; font < fonts().size(); ++font) {
            const Writing& writing = writingOf(text, font, asLabel);
            if (writing.ink.empty())
                continue;
            for (int y = 0; y + writing.size.y <= height; ++y)
                for (int x = 0; x + writing.size.x <= width; ++x)
                    if (showsAt(ink, inkNear, width, writing, x, y))
                        return wxPoint(x + writing.size.x / 2, y + writing.size.y / 2);
        }
    return std::nullopt;
}
