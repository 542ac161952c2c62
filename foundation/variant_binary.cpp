// The binary value form of stored variants: a u32 type index, then the
// payload of that type, all little-endian. Counts are checked against the
// bytes left before any room is made for them.
#include "foundation/variant.h"

#include "foundation/text_conversion.h"

namespace {

// The stored units as far as the first NUL, the whole text without one.
std::u16string_view upToNul(std::u16string_view units)
{
    return units.substr(0, units.find(u'\0'));
}

// A stored text is what it reads as in narrow text, made wide again: it
// ends at its first NUL, and a surrogate without its partner, which no
// character is made of, stands as U+FFFD. That is done in place here,
// without the two conversions.
bool readText(zvkBinaryReader& input, OleValue& value)
{
    std::uint32_t count;
    std::u16string units;
    if (!input.ReadU32(count) || !input.ReadUtf16(count, units))
        return false;
    units.resize(upToNul(units).size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit < 0xD800 || unit > 0xDFFF)
            continue;
        if (unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            ++i;
        else
            units[i] = u'\uFFFD';
    }
    value = OleValue::Text(std::move(units));
    return true;
}

template <typename Raw>
bool readInteger(zvkBinaryReader& input, bool (zvkBinaryReader::*read)(Raw&), OleType type, OleValue& value)
{
    Raw raw;
    if (!(input.*read)(raw))
        return false;
    value = OleValue::Integer(type, raw);
    return true;
}

bool readNumericArray(zvkBinaryReader& input, OleType elementType, OleValue& value)
{
    std::uint32_t count;
    if (!input.ReadU32(count) || count == 0)
        return false;
    const std::size_t elementSize = oleNumericSize(elementType);
    if (!input.HasRoomFor(count, elementSize))
        return false;
    OleArray array;
    if (!array.Create(elementType, count))
        return false;
    const std::span<std::uint8_t> data = array.GetNumericData();
    if (!input.ReadBytes(data.data(), data.size()))
        return false;
    value = OleValue::Array(std::move(array));
    return true;
}

bool readTextArray(zvkBinaryReader& input, OleValue& value)
{
    std::uint32_t count;
    // Every text takes at least its own 4-byte count.
    if (!input.ReadU32(count) || !input.HasRoomFor(count, 4))
        return false;
    OleArray array;
    if (!array.Create(oleString, count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        OleValue element;
        if (!readText(input, element) || !array.PutElement(i, element))
            return false;
    }
    value = OleValue::Array(std::move(array));
    return true;
}

bool readArray(zvkBinaryReader& input, OleValue& value)
{
    std::uint32_t elementType;
    if (!input.ReadU32(elementType))
        return false;
    switch (elementType) {
    case oleI2:
    case oleI4:
    case oleR4:
    case oleR8:
    case oleBool:
    case oleI1:
    case oleUI1:
    case oleUI2:
    case oleUI4:
    case oleInt:
    case oleUInt:
        return readNumericArray(input, static_cast<OleType>(elementType), value);
    case oleString:
        return readTextArray(input, value);
    default:
        return false;
    }
}

bool readValue(zvkBinaryReader& input, OleValue& value)
{
    std::uint32_t typeIndex;
    if (!input.ReadU32(typeIndex))
        return false;
    switch (typeIndex) {
    case 0: // "Variant": the text alone is kept
    case 12:
        return readText(input, value);
    case 1:
        return readInteger(input, &zvkBinaryReader::ReadI16, oleBool, value);
    case 2:
        return readInteger(input, &zvkBinaryReader::ReadI32, oleInt, value);
    case 3:
        return readInteger(input, &zvkBinaryReader::ReadI8, oleI1, value);
    case 4:
        return readInteger(input, &zvkBinaryReader::ReadI16, oleI2, value);
    case 5:
        return readInteger(input, &zvkBinaryReader::ReadI32, oleI4, value);
    case 6: {
        float real;
        if (!input.ReadF32(real))
            return false;
        value = OleValue::Real(oleR4, real);
        return true;
    }
    case 7: {
        double real;
        if (!input.ReadF64(real))
            return false;
        value = OleValue::Real(oleR8, real);
        return true;
    }
    case 8:
        return readInteger(input, &zvkBinaryReader::ReadU8, oleUI1, value);
    case 9:
        return readInteger(input, &zvkBinaryReader::ReadU16, oleUI2, value);
    case 10:
        return readInteger(input, &zvkBinaryReader::ReadU32, oleUI4, value);
    case 11:
        return readInteger(input, &zvkBinaryReader::ReadU32, oleUInt, value);
    case 13:
        value = OleValue();
        return true;
    case 14: // an error code reads back as a "Long"
        return readInteger(input, &zvkBinaryReader::ReadI32, oleI4, value);
    case 15:
        return readArray(input, value);
    default:
        return false;
    }
}

} // namespace

bool zvkReadBinaryString(zvkBinaryReader& input, std::string& text)
{
    // Every name and label of a frame file passes here: the units are read
    // into one buffer that keeps its room from text to text.
    thread_local std::u16string units;
    std::uint32_t count;
    if (!input.ReadU32(count) || !input.ReadUtf16(count, units))
        return false;
    text = zvkWideToNarrow(upToNul(units));
    return true;
}

bool zvkVariant::ReadBinary(zvkBinaryReader& input)
{
    OleValue read;
    if (!readValue(input, read))
        return false;
    m_handle.Replace(new zvkVariantSharedData(std::move(read)));
    return true;
}
