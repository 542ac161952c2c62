/*
 * Builds the fonts that windows share. The system's GUI font is measured at falling point sizes
 * until its text is low enough for the scaled limit, and the standard and bold fonts take their
 * size from that result. Each function returns a copy, so callers may change theirs.
 */
#include "uikit/fonts.h"

#include "uikit/text_extent.h"
#include "uikit/text_scale.h"

#include <wx/settings.h>

#include <cmath>

namespace {

// At standard text size; text scaled up by the desktop may be as much higher.
constexpr int maxDefaultTextHeight = 13;

} // namespace

int zvkShrinkPointSize(int pointSize, int maxHeight, const std::function<int(int pointSize)>& heightAt)
{
    if (heightAt(pointSize) <= maxHeight)
        return pointSize;
    // Zero equals no height that is still too high, so the first step is not taken for a repeat.
    // With a limit of 13 and heights 20, 18, 18 at 12, 11, 10 points, the loop stops at 10.
    int previousHeight = 0;
    while (pointSize > 1) {
        --pointSize;
        const int height = heightAt(pointSize);
        if (height == previousHeight || height <= maxHeight)
            break;
        previousHeight = height;
    }
    return pointSize;
}

wxFont zvkGetDefaultFont()
{
    // Never freed: fonts must not outlive the toolkit at process exit.
    static const wxFont* const font = [] {
        wxFont systemFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        const int maxHeight = static_cast<int>(std::lround(maxDefaultTextHeight * zvkGetTextScale()));
        const int pointSize = zvkShrinkPointSize(systemFont.GetPointSize(), maxHeight, [&](int size) {
            wxFont candidate = systemFont;
            candidate.SetPointSize(size);
            return zvkGetTextHeight("Gg", candidate);
        });
        if (pointSize != systemFont.GetPointSize())
            systemFont.SetPointSize(pointSize);
        return new wxFont(systemFont);
    }();
    return *font;
}

wxFont zvkGetStandardFont()
{
    static const wxFont* const font = new wxFont(
        wxFontInfo(zvkGetDefaultFont().GetPointSize()).Family(wxFONTFAMILY_SWISS));
    return *font;
}

wxFont zvkGetBoldFont()
{
    static const wxFont* const font = new wxFont(zvkGetDefaultFont().Bold());
    return *font;
}
