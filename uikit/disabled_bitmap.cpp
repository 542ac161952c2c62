#include "uikit/disabled_bitmap.h"

#include <wx/image.h>
#include <wx/settings.h>

#include <vector>

namespace {

void setPixel(wxImage& image, int x, int y, const wxColour& colour)
{
    image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
}

} // namespace

wxBitmap zvkGenerateDisabledBitmap(const wxBitmap& bitmap, int threshold, bool invertThreshold)
{
    if (!bitmap.IsOk() || bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
        return wxNullBitmap;
    const wxImage source = bitmap.ConvertToImage();
    const int width = source.GetWidth();
    const int height = source.GetHeight();
    const wxColour key(source.GetRed(0, 0), source.GetGreen(0, 0), source.GetBlue(0, 0));
    // A picture whose top-left pixel is transparent marks its background
    // itself; any other gives its background colour there.
    const bool keyed = !source.IsTransparent(0, 0);

    // The pixels that stay: the silhouette both colours are cut from.
    std::vector<bool> ink(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int red = source.GetRed(x, y);
            const int green = source.GetGreen(x, y);
            const int blue = source.GetBlue(x, y);
            const int brightness = (red + green + blue) / 3;
            const bool dropped = invertThreshold ? brightness < threshold : brightness > threshold;
            const bool background = source.IsTransparent(x, y) || (keyed && wxColour(red, green, blue) == key);
            ink[static_cast<std::size_t>(y) * width + x] = !dropped && !background;
        }
    }
    const auto isInk = [&](int x, int y) { return x >= 0 && y >= 0 && ink[static_cast<std::size_t>(y) * width + x]; };

    // The mask is a picture of its own: the highlight or shadow colour may
    // well be the key colour.
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    wxImage result(width, height, false);
    wxImage opaque(width, height, true);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isInk(x, y))
                setPixel(result, x, y, shadow);
            else if (isInk(x - 1, y - 1))
                setPixel(result, x, y, highlight);
            else {
                setPixel(result, x, y, key);
                continue;
            }
            setPixel(opaque, x, y, *wxWHITE);
        }
    }
    wxBitmap embossed(result);
    embossed.SetMask(new wxMask(wxBitmap(opaque), *wxBLACK));
    return embossed;
}
