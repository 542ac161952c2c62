/*
 * Writes a variant as its type index followed by a payload whose form depends on that index, with
 * numbers stored lowest byte first. writeBinaryVariant picks between a single value and an array;
 * array elements reuse the payload code of single values, without an index of their own. Numbers
 * and strings both end in appendLittleEndian, so the byte order is set in one place.
 */
#include "tools/frame_writer/variant_binary_writer.h"

#include "foundation/text_conversion.h"

#include <bit>

namespace {

void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size)
{
    // Only the low size bytes are kept: 0x1234 with size 2 gives 34 12.
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The payload of a scalar of the type index.
void appendPayload(std::vector<std::uint8_t>& bytes, int typeIndex, const zvkVariant& value)
{
    // Signed values keep their two's complement bits, so a short of -1 gives FF FF. An index
    // without a case adds nothing after the type index.
    switch (typeIndex) {
    case 1:
    case 4:
        appendLittleEndian(bytes, static_cast<std::uint16_t>(value.ToShort(0)), 2);
        break;
    case 2:
        appendLittleEndian(bytes, static_cast<std::uint32_t>(value.ToInt(0)), 4);
        break;
    case 3:
        appendLittleEndian(bytes, static_cast<std::uint8_t>(value.ToChar(0)), 1);
        break;
    case 5:
        appendLittleEndian(bytes, static_cast<std::uint32_t>(value.GetLong(0)), 4);
        break;
    case 6:
        appendLittleEndian(bytes, std::bit_cast<std::uint32_t>(value.ToFloat(0)), 4);
        break;
    case 7:
        appendLittleEndian(bytes, std::bit_cast<std::uint64_t>(value.GetDouble(0)), 8);
        break;
    case 8:
        appendLittleEndian(bytes, value.ToByte(0), 1);
        break;
    case 9:
        appendLittleEndian(bytes, value.ToUShort(0), 2);
        break;
    case 10:
        appendLittleEndian(bytes, value.ToULong(0), 4);
        break;
    case 11:
        appendLittleEndian(bytes, value.GetUInt(0), 4);
        break;
    case 12:
        appendBinaryString(bytes, zvkNarrowToWide(value.GetString("")));
        break;
    case 14:
        appendLittleEndian(bytes, 0, 4);
        break;
    default:
        break;
    }
}

void appendArray(std::vector<std::uint8_t>& bytes, const zvkVariant& value)
{
    const int elementIndex = value.GetArrayTypeIndex();
    appendU32(bytes, zvkVariantTypeTable[elementIndex].type);
    appendU32(bytes, value.GetArraySize());
    // Strings are fetched one by one, because the loop below cuts at '|' and would split a string
    // that contains it.
    if (elementIndex == 12) {
        for (std::uint32_t i = 0; i < value.GetArraySize(); ++i)
            appendBinaryString(bytes, zvkNarrowToWide(value.GetArrayString(i, "")));
        return;
    }
    const std::string text = value.ToText();
    // Skips the type name and one separator: after a name of 5 letters the first element starts at
    // 6. An element counts only if a '|' closes it.
    std::size_t start = value.GetArrayTypeName().size() + 1;
    for (std::size_t end; (end = text.find('|', start)) != std::string::npos; start = end + 1) {
        zvkVariant element(text.substr(start, end - start));
        element.ChangeType(elementIndex);
        appendPayload(bytes, elementIndex, element);
    }
}

} // namespace

void appendU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    appendLittleEndian(bytes, value, 4);
}

void appendBinaryString(std::vector<std::uint8_t>& bytes, const std::u16string& text)
{
    // The length counts UTF-16 units, so a surrogate pair counts as 2; no terminator follows.
    appendU32(bytes, static_cast<std::uint32_t>(text.size()));
    for (const char16_t unit : text)
        appendLittleEndian(bytes, unit, 2);
}

std::vector<std::uint8_t> writeBinaryVariant(const zvkVariant& value)
{
    std::vector<std::uint8_t> bytes;
    const int typeIndex = value.GetTypeIndex();
    appendU32(bytes, static_cast<std::uint32_t>(typeIndex));
    if (typeIndex == 15)
        appendArray(bytes, value);
    else
        appendPayload(bytes, typeIndex, value);
    return bytes;
}
