/*
 * Turns numbers into the text that windows show. Byte sizes are scaled and rounded in integers and
 * then pass through the digit grouping; durations are split into parts, each appended with its
 * translated unit. The functions keep no state between calls.
 */
#include "uikit/quantity_text.h"

#include "foundation/translated_string.h"
#include "foundation/trim.h"

#include <algorithm>

std::string zvkFormatDigitGroups(std::uint64_t value)
{
    // The loop below stops at 0 and would give an empty string.
    if (value == 0)
        return "0";
    std::string text;
    // Digits come out last first, with a blank before every third one after the first: 1234567
    // builds "765 432 1", which the reversal puts right.
    for (int digits = 0; value != 0; ++digits, value /= 10) {
        if (digits != 0 && digits % 3 == 0)
            text += ' ';
        text += static_cast<char>('0' + value % 10);
    }
    std::reverse(text.begin(), text.end());
    return text;
}

std::string zvkFormatByteSize(std::uint64_t bytes, int unit)
{
    if (unit == zvkBytes)
        return zvkFormatDigitGroups(bytes);
    int shift = 10;
    const char* suffix = " Kb";
    if (unit == zvkMegabytes) {
        shift = 20;
        suffix = " Mb";
    } else if (unit == zvkGigabytes) {
        shift = 30;
        suffix = " Gb";
    }
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // The bits below the unit decide the rounding: 1536 bytes in kilobytes leave 512, which is
    // half, so 1 becomes 2. Adding half to the bytes first could overflow.
    const std::uint64_t remainder = bytes & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t rounded = (bytes >> shift) + (remainder >= half ? 1 : 0);
    return zvkFormatDigitGroups(rounded) + suffix;
}

std::string zvkFormatDuration(std::uint32_t milliseconds, bool showAll, bool showMilliseconds)
{
    const std::uint32_t millisecondPart = milliseconds % 1000;
    const std::uint32_t seconds = milliseconds / 1000 % 60;
    const std::uint32_t minutes = milliseconds / 60000;

    std::string text;
    const auto append = [&text](std::uint32_t value, const char* unitKey) {
        text += ' ' + std::to_string(value) + ' ' + zvkTranslate("tr_Utils", unitKey);
    };
    if (minutes > 0 || showAll)
        append(minutes, "MinutesAbr");
    if (seconds > 0 || showAll || !showMilliseconds)
        append(seconds, "SecondsAbr");
    // The last condition keeps a duration of 0 from giving an empty text.
    if (showMilliseconds && (millisecondPart > 0 || showAll || (seconds == 0 && minutes == 0)))
        append(millisecondPart, "MillisecondsAbr");
    return zvkTrim(text);
}
