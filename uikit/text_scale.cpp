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
    return resolution > standardResolution ? resolution / standardResolution : 1.0;
}

wxSize zvkScaleForText(const wxSize& size)
{
    const double scale = zvkGetTextScale();
    return {static_cast<int>(std::lround(size.x * scale)), static_cast<int>(std::lround(size.y * scale))};
}
