#pragma once
// Numbers, byte sizes and durations as the windows show them.
#include <cstdint>
#include <string>

// Decimal digits in groups of three from the right, one blank between groups:
// 1234567 gives "1 234 567".
std::string zvkFormatDigitGroups(std::uint64_t value);

// Units of zvkFormatByteSize; any other number counts as kilobytes.
enum zvkByteSizeUnit { zvkBytes = 0, zvkKilobytes = 1, zvkMegabytes = 2, zvkGigabytes = 3 };

// The count in digit groups, or divided by 2^10, 2^20 or 2^30, rounded half
// up and followed by " Kb", " Mb" or " Gb".
std::string zvkFormatByteSize(std::uint64_t bytes, int unit);

// Whole minutes (no hours), seconds and milliseconds with the current
// language's abbreviations, e.g. "1 min 5 sec 250 ms". Minutes show when
// there are any or with showAll; seconds when there are any, with showAll or
// without showMilliseconds; milliseconds only with showMilliseconds, when
// there are any, with showAll or when nothing else would show.
std::string zvkFormatDuration(std::uint32_t milliseconds, bool showAll, bool showMilliseconds);
