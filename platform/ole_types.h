#pragma once
// Our own small stand-in for the automation value types that the program's
// typed values were built on: type tags, texts that may be missing, and the
// byte sizes of numeric elements. The tag numbers are the ones that binary
// value files store.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using OleType = std::uint16_t;

inline constexpr OleType oleEmpty = 0;
inline constexpr OleType oleI2 = 2;
inline constexpr OleType oleI4 = 3;
inline constexpr OleType oleR4 = 4;
inline constexpr OleType oleR8 = 5;
inline constexpr OleType oleString = 8;
inline constexpr OleType oleError = 10;
inline constexpr OleType oleBool = 11;
inline constexpr OleType oleVariant = 12;
inline constexpr OleType oleI1 = 16;
inline constexpr OleType oleUI1 = 17;
inline constexpr OleType oleUI2 = 18;
inline constexpr OleType oleUI4 = 19;
inline constexpr OleType oleInt = 22;
inline constexpr OleType oleUInt = 23;
// Flag added to the element type of an array.
inline constexpr OleType oleArray = 0x2000;

// Boolean values as stored.
inline constexpr std::int16_t oleTrue = -1;
inline constexpr std::int16_t oleFalse = 0;

// A UTF-16 text, or none (a missing text is not the same as an empty one).
using OleString = std::optional<std::u16string>;

// Whole-number types, booleans and errors excluded.
bool oleIsIntegerType(OleType type);
// Bytes of one value of a number, boolean or error type; 0 for any other.
std::size_t oleNumericSize(OleType type);
// Whether arrays of this type can be made: numbers, booleans and texts.
bool oleIsElementType(OleType type);
