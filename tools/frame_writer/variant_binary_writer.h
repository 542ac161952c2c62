#pragma once
// Test-only writer of the binary value form, so that readers can be fed
// values made through the variant's own interface. Array elements are taken
// from the array text form, which is exact for numbers of up to 15
// significant digits.
#include "foundation/variant.h"

#include <cstdint>
#include <string>
#include <vector>

void appendU32(std::vector<std::uint8_t>& bytes, std::uint32_t value);
void appendBinaryString(std::vector<std::uint8_t>& bytes, const std::u16string& text);
std::vector<std::uint8_t> writeBinaryVariant(const zvkVariant& value);
