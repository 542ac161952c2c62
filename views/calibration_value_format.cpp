/*
 * Words an error and its limit for display and decides whether the limit is broken; the two
 * formatters share one helper and differ only in the translation key.
 */
#include "views/calibration_value_format.h"

#include "foundation/translated_string.h"
#include "views/decimal_text.h"

namespace {

std::string formatAgainstLimit(double value, double limit, const char* limitKey)
{
    std::string text = zvkDecimalText(value, 2);
    text += " %";
    if (limit > 0) {
        text += " (";
        zvkTranslatedString limitText("tr_QZRCalibrationInfoPanel", limitKey);
        limitText.SetArg("Limit", zvkDecimalText(limit, 2));
        text += limitText.GetText();
        text += ")";
    }
    return text;
}

} // namespace

std::string zvkFormatLimitValue(double value, double limit)
{
    return formatAgainstLimit(value, limit, "ShouldBeLessThen");
}

std::string zvkFormatToleranceValue(double value, double limit)
{
    return formatAgainstLimit(value, limit, "Tolerance");
}

bool zvkIsOverLimit(double value, double limit)
{
    // Compares the full values, not the two decimals shown: 5.001 against 5 reads "5.00 %" but
    // counts as over.
    return value > limit;
}
