/*
 * Builds tagged values and reads them back. The factories set the tag and the matching variant
 * alternative together, and the getters look at the alternative, not the tag, and fall back to a
 * neutral value when another one is held. Integers, booleans and errors share the 64-bit
 * alternative, cut to the width of their type on the way in.
 */
#include "platform/ole_value.h"

// Keeps the low bits and reads them with the type's own sign: 300 as oleUI1 gives 44, 65535 as
// oleI2 gives -1. Other tags pass the value through unchanged.
std::int64_t oleCutToType(OleType type, std::int64_t value)
{
    switch (type) {
    case oleI1:
        return static_cast<std::int8_t>(value);
    case oleUI1:
        return static_cast<std::uint8_t>(value);
    case oleI2:
    case oleBool:
        return static_cast<std::int16_t>(value);
    case oleUI2:
        return static_cast<std::uint16_t>(value);
    case oleI4:
    case oleInt:
    case oleError:
        return static_cast<std::int32_t>(value);
    case oleUI4:
    case oleUInt:
        return static_cast<std::uint32_t>(value);
    default:
        return value;
    }
}

OleValue OleValue::Integer(OleType type, std::int64_t value)
{
    OleValue result;
    result.m_type = type;
    result.m_data = oleCutToType(type, value);
    return result;
}

OleValue OleValue::Real(OleType type, double value)
{
    OleValue result;
    result.m_type = type;
    // Held as a double, but with the digits a single cannot keep already gone, so a value equals
    // itself after being stored in an array of oleR4.
    result.m_data = type == oleR4 ? static_cast<double>(static_cast<float>(value)) : value;
    return result;
}

OleValue OleValue::Text(OleString text)
{
    OleValue result;
    result.m_type = oleString;
    result.m_data = std::move(text);
    return result;
}

OleValue OleValue::Array(OleArray array)
{
    OleValue result;
    // The tag is read before the move below empties the array.
    result.m_type = oleArray | array.GetElementType();
    result.m_data = std::move(array);
    return result;
}

std::int64_t OleValue::GetInteger() const
{
    const auto* value = std::get_if<std::int64_t>(&m_data);
    return value ? *value : 0;
}

double OleValue::GetReal() const
{
    const auto* value = std::get_if<double>(&m_data);
    return value ? *value : 0.0;
}

const OleString& OleValue::GetText() const
{
    // Shared and constant, so that a reference can be returned even when there is no text to refer
    // to.
    static const OleString missing;
    const auto* text = std::get_if<OleString>(&m_data);
    return text ? *text : missing;
}

const OleArray& OleValue::GetArray() const
{
    static const OleArray none;
    const auto* array = std::get_if<OleArray>(&m_data);
    return array ? *array : none;
}

OleArray* OleValue::EditArray()
{
    return std::get_if<OleArray>(&m_data);
}
