#pragma once
// A small reader of the still files' trailer for checking the generator's
// writer on its own terms; the program's attribute reader is checked against
// the generator elsewhere.
#include "tools/synthetic_stills/still_attributes.h"

#include <cstdint>
#include <optional>
#include <vector>

struct TrailerSection {
    std::uint8_t tag = 0;
    std::uint32_t lengthOffset = 0; // blob offset of the section's length field
    std::vector<std::uint8_t> payload;
};

// The blob at the end of a file: the bytes before its u32 length and the
// magic; none when the file does not end in a trailer that fits it.
std::optional<std::vector<std::uint8_t>> TrailerBlobOfFile(const std::vector<std::uint8_t>& file);

// Every section up to the end byte; none when a section is cut short or the
// end byte is missing.
std::optional<std::vector<TrailerSection>> SplitSections(const std::vector<std::uint8_t>& blob);

// A version-4 calibration blob read back field by field; none when it is cut
// short or has bytes left over.
std::optional<StillCalibration> ReadCalibration(const std::vector<std::uint8_t>& blob);
