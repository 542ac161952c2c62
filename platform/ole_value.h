#pragma once
// A tagged value: empty, a number, a boolean, an error code, a text or an
// array.
#include "platform/ole_array.h"
#include "platform/ole_types.h"

#include <cstdint>
#include <variant>

class OleValue {
public:
    // The empty value.
    OleValue() = default;

    // A whole number, boolean or error; the value is cut to the type's width.
    static OleValue Integer(OleType type, std::int64_t value);
    // A single (rounded to single precision) or double.
    static OleValue Real(OleType type, double value);
    static OleValue Text(OleString text);
    static OleValue Array(OleArray array);

    OleType GetType() const { return m_type; }
    bool IsArray() const { return (m_type & oleArray) != 0; }

    // 0 unless the value is a whole number, boolean or error.
    std::int64_t GetInteger() const;
    // 0 unless the value is a single or double.
    double GetReal() const;
    // Missing unless the value is a text.
    const OleString& GetText() const;
    // Empty unless the value is an array.
    const OleArray& GetArray() const;
    // The array to change in place; null unless the value is an array.
    OleArray* EditArray();

private:
    OleType m_type = oleEmpty;
    std::variant<std::monostate, std::int64_t, double, OleString, OleArray> m_data;
};

// The stored form of an integer-held value of the type, cut to its width.
std::int64_t oleCutToType(OleType type, std::int64_t value);
