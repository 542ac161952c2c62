/*
 * Derives a text scale from the default screen's resolution and applies it to widths and sizes.
 */
#include "uikit/text_scale.h"

#include <gtk/gtk.h>

#include <cmath>

namespace {

constexpr double standardResolution = 96.0;

} // namespace

double zvkGetTextScale()
{
    GdkScreen* screen = gdk_screen_get_default();
    const double resolution = screen ? gdk_screen_get_resolution(screen) : standardResolution;
    // A resolution that is not set comes back as -1 and so gives 1; 144 gives 1.5.
    return resolution > standardResolution ? resolution / standardResolution : 1.0;
}

int zvkScaleWidthForText(int width)
{
    return static_cast<int>(std::lround(width * zvkGetTextScale()));
}

wxSize zvkScaleForText(const wxSize& size)
{
    return {zvkScaleWidthForText(size.x), zvkScaleWidthForText(size.y)};
}
