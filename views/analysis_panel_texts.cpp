/*
 * Turns the analysis panel's numbers into translated text. Each line is a dictionary entry with
 * its named arguments filled in, and the functions join such lines with newlines, leaving none at
 * the end. They keep no state between calls, so each result depends on the arguments and the
 * translations alone.
 */
#include "views/analysis_panel_texts.h"

#include "foundation/translated_string.h"
#include "imaging/qzr_image_histogram.h"
#include "uikit/markup_escape.h"
#include "views/qzr_image_panel_events.h"

namespace {

constexpr const char* dictionary = "tr_QZRImageAnalysisPanel";

std::string valueText(const char* key, int value)
{
    zvkTranslatedString text(dictionary, key);
    text.SetArg("value", value);
    return text.GetText();
}

std::string valueText(const char* key, const std::string& value)
{
    zvkTranslatedString text(dictionary, key);
    text.SetArg("value", value);
    return text.GetText();
}

} // namespace

std::string zvkImagePointStatusText(const zvkQZRImageMouseMoveEvent& event)
{
    if (event.noPoint)
        return {};
    zvkTranslatedString point(dictionary, "StatusPointXYIntensity");
    // Positions and sectors count from 0 but are shown from 1, so point (0,0) reads as 1, 1. A
    // negative sector means none and leaves out the second line.
    point.SetArg("x", event.x + 1);
    point.SetArg("y", event.y + 1);
    point.SetArg("intensity", event.intensity);
    std::string text = point.GetText();
    if (event.sector >= 0) {
        zvkTranslatedString sector(dictionary, "StatusSectorNumber");
        sector.SetArg("number", event.sector + 1);
        text += "\n";
        text += sector.GetText();
        if (!event.sectorDescription.empty()) {
            text += ": ";
            // The description is free text in a markup string, so characters such as < must be
            // escaped to appear as themselves.
            text += zvkMarkupEscape(event.sectorDescription);
        }
    }
    return text;
}

zvkHistogramReadoutTexts zvkHistogramReadouts(int barIndex, int pixelCount)
{
    // An index of -1 means no bar: both readouts then show the translated "No", and pixelCount is
    // ignored.
    if (barIndex == -1) {
        const std::string no = zvkTranslate(dictionary, "No");
        return {valueText("LblIntensity", no), valueText("LblCounter", no)};
    }
    return {valueText("LblIntensity", barIndex), valueText("LblCounter", pixelCount)};
}

std::string zvkSpectrumStatisticsText(const zvkQZRImageHistogram& histogram)
{
    const int maximum = histogram.GetMaximumLevel();
    const int minimum = histogram.GetMinimumLevel();
    std::string text = valueText("LblMaxIntensity", maximum);
    text += "\n";
    text += valueText("LblMinIntensity", minimum);
    text += "\n";
    // The casts cut off the fraction instead of rounding, so a mean of 127.9 is shown as 127.
    text += valueText("LblMeanIntensity", static_cast<int>(histogram.GetMean()));
    text += "\n";
    text += valueText("LblDeviationIntensity", static_cast<int>(histogram.GetRMSDeviation()));
    text += "\n";
    text += valueText("LblPeakIntensity", static_cast<int>(histogram.GetPeakLevel()));
    text += "\n";
    // The levels are bytes: a width below 0 wraps round as a byte would.
    text += valueText("LblSpectrumWidth", (maximum - minimum) & 0xff);
    return text;
}
