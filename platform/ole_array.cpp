/*
 * Keeps a one-dimensional array in one of two stores chosen by the element type: texts in a vector
 * of strings, numbers and booleans packed back to back in a vector of bytes. Create sizes the
 * chosen store; the element methods first turn an index into a position through slot and then
 * touch that store. Numbers are copied in and out of the bytes, since reading them through a cast
 * pointer would break the language's aliasing rules.
 */
#include "platform/ole_array.h"

#include "platform/ole_value.h"

#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

// Numeric elements are kept in the byte order of stored files.
static_assert(std::endian::native == std::endian::little);

namespace {

// Reads the bits as unsigned and leaves the sign to oleCutToType: the bytes FF FF give 65535,
// which stays so for oleUI2 and becomes -1 for oleI2 or oleBool. The type must be 1, 2 or 4 bytes
// wide.
std::int64_t loadInteger(OleType type, const std::uint8_t* bytes)
{
    switch (oleNumericSize(type)) {
    case 1: {
        std::uint8_t v;
        std::memcpy(&v, bytes, 1);
        return oleCutToType(type, v);
    }
    case 2: {
        std::uint16_t v;
        std::memcpy(&v, bytes, 2);
        return oleCutToType(type, v);
    }
    default: {
        std::uint32_t v;
        std::memcpy(&v, bytes, 4);
        return oleCutToType(type, v);
    }
    }
}

void storeInteger(OleType type, std::int64_t value, std::uint8_t* bytes)
{
    // Bits above the type's width are dropped, low byte first: -2 as oleI2 is stored as FE FF.
    const auto v = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < oleNumericSize(type); ++i)
        bytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

bool OleArray::Create(OleType elementType, std::uint32_t count, std::int32_t lowerBound)
{
    if (!oleIsElementType(elementType))
        return false;
    // Both stores are built aside and moved in after the allocation has succeeded, so a failure
    // leaves the members unchanged.
    std::vector<std::uint8_t> numbers;
    std::vector<OleString> texts;
    try {
        if (elementType == oleString)
            texts.resize(count);
        else
            numbers.resize(std::size_t(count) * oleNumericSize(elementType));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    m_elementType = elementType;
    m_lowerBound = lowerBound;
    m_count = count;
    m_numbers = std::move(numbers);
    m_texts = std::move(texts);
    return true;
}

bool OleArray::slot(std::int64_t index, std::size_t& position) const
{
    // The upper bound is computed in 64 bits, so it cannot wrap. With lower bound 1 and count 3,
    // index 3 gives position 2; with count 0 the upper bound lies below the lower one and no index
    // passes.
    if (index < m_lowerBound || index > GetUpperBound())
        return false;
    position = static_cast<std::size_t>(index - m_lowerBound);
    return true;
}

bool OleArray::GetElement(std::int64_t index, OleValue& element) const
{
    std::size_t position;
    if (!slot(index, position))
        return false;
    if (m_elementType == oleString) {
        element = OleValue::Text(m_texts[position]);
        return true;
    }
    const std::uint8_t* bytes = m_numbers.data() + position * GetElementSize();
    if (m_elementType == oleR4) {
        float v;
        std::memcpy(&v, bytes, sizeof v);
        element = OleValue::Real(oleR4, v);
    } else if (m_elementType == oleR8) {
        double v;
        std::memcpy(&v, bytes, sizeof v);
        element = OleValue::Real(oleR8, v);
    } else {
        element = OleValue::Integer(m_elementType, loadInteger(m_elementType, bytes));
    }
    return true;
}

bool OleArray::PutElement(std::int64_t index, const OleValue& element)
{
    std::size_t position;
    if (element.GetType() != m_elementType || !slot(index, position))
        return false;
    if (m_elementType == oleString) {
        m_texts[position] = element.GetText();
        return true;
    }
    std::uint8_t* bytes = m_numbers.data() + position * GetElementSize();
    if (m_elementType == oleR4) {
        const float v = static_cast<float>(element.GetReal());
        std::memcpy(bytes, &v, sizeof v);
    } else if (m_elementType == oleR8) {
        const double v = element.GetReal();
        std::memcpy(bytes, &v, sizeof v);
    } else {
        storeInteger(m_elementType, element.GetInteger(), bytes);
    }
    return true;
}

const OleString* OleArray::GetText(std::int64_t index) const
{
    std::size_t position;
    if (m_elementType != oleString || !slot(index, position))
        return nullptr;
    // Points into the array's own storage, so a later Create invalidates it. An element without a
    // text still gives a pointer, to an empty optional.
    return &m_texts[position];
}
