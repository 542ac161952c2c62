#pragma once
// One-dimensional array of numbers, booleans or texts with its lower bound.
#include "platform/ole_types.h"

#include <cstdint>
#include <span>
#include <vector>

class OleValue;

class OleArray {
public:
    OleArray() = default;

    // Makes this count elements of the element type from the lower bound
    // on: numbers 0, booleans false, texts missing. False, with the array as
    // it was, for a type that arrays cannot hold or when the room cannot be
    // had.
    bool Create(OleType elementType, std::uint32_t count, std::int32_t lowerBound = 0);

    OleType GetElementType() const { return m_elementType; }
    std::uint32_t GetCount() const { return m_count; }
    std::int32_t GetLowerBound() const { return m_lowerBound; }
    std::int64_t GetUpperBound() const { return std::int64_t(m_lowerBound) + m_count - 1; }
    // Bytes of one element of a numeric array; 0 for texts.
    std::size_t GetElementSize() const { return oleNumericSize(m_elementType); }

    // The element at index as a value of the element type; false outside
    // the bounds.
    bool GetElement(std::int64_t index, OleValue& element) const;
    // Stores a copy of a value of exactly the element type; false outside
    // the bounds or for a value of another type.
    bool PutElement(std::int64_t index, const OleValue& element);

    // The text at index of a text array; null outside the bounds or for
    // other arrays.
    const OleString* GetText(std::int64_t index) const;

    // The elements of a numeric array back to back, little-endian, so that
    // stored arrays are read in one transfer.
    std::span<std::uint8_t> GetNumericData() { return m_numbers; }

private:
    bool slot(std::int64_t index, std::size_t& position) const;

    OleType m_elementType = oleEmpty;
    std::int32_t m_lowerBound = 0;
    std::uint32_t m_count = 0;
    std::vector<std::uint8_t> m_numbers;
    std::vector<OleString> m_texts;
};
