/*
 * Checks oleChangeType, which converts a typed value into another type or refuses. Conversions
 * that should work go through changed() and refusals through fails(); both preset the result with
 * a marker value, so a result that was not written, or was written despite a failure, is noticed.
 * The decimal point is handed in with each call.
 */
#include "platform/ole_coercion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

OleValue changed(const OleValue& source, OleType target, char decimalPoint = '.')
{
    // If the conversion claimed success without writing, the caller would see this error value and
    // its 12345 in place of the expected one.
    OleValue result = OleValue::Integer(oleError, 12345);
    EXPECT_TRUE(oleChangeType(source, target, decimalPoint, result)) << source.GetType() << " to " << target;
    return result;
}

std::u16string text(const OleValue& source, char decimalPoint = '.')
{
    // A missing text is made visible as "<missing>", which keeps it apart from the empty text that
    // an empty value converts to.
    return changed(source, oleString, decimalPoint).GetText().value_or(u"<missing>");
}

// Returns true when the conversion is refused. The 777 must survive, because a failed conversion
// may not touch its target.
bool fails(const OleValue& source, OleType target, char decimalPoint = '.')
{
    OleValue result = OleValue::Integer(oleI4, 777);
    const bool ok = oleChangeType(source, target, decimalPoint, result);
    EXPECT_EQ(result.GetInteger(), 777) << "result touched";
    return !ok;
}

} // namespace

TEST(OleCoercion, NumbersBecomeText)
{
    EXPECT_EQ(text(OleValue::Integer(oleI4, -42)), u"-42");
    EXPECT_EQ(text(OleValue::Integer(oleUI4, 4294967295)), u"4294967295");
    EXPECT_EQ(text(OleValue::Integer(oleI1, -5)), u"-5");
    EXPECT_EQ(text(OleValue::Real(oleR8, 1.5)), u"1.5");
    EXPECT_EQ(text(OleValue::Real(oleR8, 1.5), ','), u"1,5");
    EXPECT_EQ(text(OleValue::Real(oleR8, 0.1)), u"0.1");
    // Doubles are written with at most fifteen significant digits.
    EXPECT_EQ(text(OleValue::Real(oleR8, 1.0 / 3)), u"0.333333333333333");
    // Single precision needs fewer digits: 0.1 widened to double would print as 0.100000001490116.
    EXPECT_EQ(text(OleValue::Real(oleR4, 0.1)), u"0.1");
    EXPECT_EQ(text(OleValue::Real(oleR8, 1e20)), u"1E+20");
    EXPECT_EQ(text(OleValue::Real(oleR8, 100)), u"100");
    EXPECT_EQ(text(OleValue::Integer(oleBool, oleTrue)), u"True");
    EXPECT_EQ(text(OleValue::Integer(oleBool, oleFalse)), u"False");
    EXPECT_EQ(text(OleValue()), u"");
}

TEST(OleCoercion, TextBecomesNumbers)
{
    EXPECT_EQ(changed(OleValue::Text(u" 12 "), oleI4).GetInteger(), 12);
    EXPECT_EQ(changed(OleValue::Text(u"-7"), oleI1).GetInteger(), -7);
    EXPECT_EQ(changed(OleValue::Text(u"+255"), oleUI1).GetInteger(), 255);
    EXPECT_EQ(changed(OleValue::Text(u"1.5"), oleR8).GetReal(), 1.5);
    EXPECT_EQ(changed(OleValue::Text(u"1,5"), oleR8, ',').GetReal(), 1.5);
    EXPECT_EQ(changed(OleValue::Text(u"2.5e1"), oleR8).GetReal(), 25.0);
    EXPECT_EQ(changed(OleValue::Text(u".5"), oleR4).GetReal(), 0.5);
    EXPECT_EQ(changed(OleValue::Text(u"2.5"), oleI4).GetInteger(), 2); // halves to even
    EXPECT_EQ(changed(OleValue::Text(u"3.5"), oleI4).GetInteger(), 4);
    // The tie goes to the even neighbour 0 and not to -1.
    EXPECT_EQ(changed(OleValue::Text(u"-0.5"), oleI2).GetInteger(), 0);
}

TEST(OleCoercion, BadTextFails)
{
    // Blank text is an error here, although an empty value converts to 0. A number must fill the
    // whole text: trailing letters, a second point, an exponent without digits or a space inside
    // spoil it.
    for (const char16_t* bad : {u"", u"  ", u"abc", u"1x", u"1.5.5", u"e5", u"1e", u"--1", u"0x10", u"1 2"})
        EXPECT_TRUE(fails(OleValue::Text(bad), oleR8))
            << std::string(bad, bad + std::char_traits<char16_t>::length(bad));
    EXPECT_TRUE(fails(OleValue::Text(u"1.5"), oleR8, ',')); // not the locale's decimal point
    // Beyond the range of a double, which must be a failure and not infinity.
    EXPECT_TRUE(fails(OleValue::Text(u"1e999"), oleR8));
    // The words are understood for a boolean target, not for a number.
    EXPECT_TRUE(fails(OleValue::Text(u"True"), oleI4));
}

TEST(OleCoercion, BooleansReadWordsAndNumbers)
{
    EXPECT_EQ(changed(OleValue::Text(u"True"), oleBool).GetInteger(), oleTrue);
    EXPECT_EQ(changed(OleValue::Text(u" false "), oleBool).GetInteger(), oleFalse);
    EXPECT_EQ(changed(OleValue::Text(u"0"), oleBool).GetInteger(), oleFalse);
    // Whatever is not zero becomes oleTrue, which is -1, so the 2 itself is not kept.
    EXPECT_EQ(changed(OleValue::Text(u"2"), oleBool).GetInteger(), oleTrue);
    EXPECT_TRUE(fails(OleValue::Text(u"yes"), oleBool));
    // Compared with zero before any rounding; rounded to an integer first, 0.25 would be false.
    EXPECT_EQ(changed(OleValue::Real(oleR8, 0.25), oleBool).GetInteger(), oleTrue);
    EXPECT_EQ(changed(OleValue::Integer(oleI4, 0), oleBool).GetInteger(), oleFalse);
    EXPECT_EQ(changed(OleValue::Integer(oleBool, oleTrue), oleI4).GetInteger(), -1);
    EXPECT_EQ(changed(OleValue::Integer(oleBool, oleTrue), oleR8).GetReal(), -1.0);
    // True counts as -1, which no unsigned type can hold.
    EXPECT_TRUE(fails(OleValue::Integer(oleBool, oleTrue), oleUI1));
}

TEST(OleCoercion, NumbersConvertWithOverflowAsFailure)
{
    EXPECT_EQ(changed(OleValue::Integer(oleI4, 127), oleI1).GetInteger(), 127);
    EXPECT_TRUE(fails(OleValue::Integer(oleI4, 128), oleI1));
    EXPECT_TRUE(fails(OleValue::Integer(oleI4, -1), oleUI4));
    // One more than the largest signed 32-bit value, 2147483647.
    EXPECT_TRUE(fails(OleValue::Integer(oleUI4, 2147483648), oleInt));
    EXPECT_EQ(changed(OleValue::Integer(oleUI4, 4294967295), oleUInt).GetInteger(), 4294967295);
    // Rounding comes before the range check: 65535.4 becomes 65535 and still fits.
    EXPECT_EQ(changed(OleValue::Real(oleR8, 65535.4), oleUI2).GetInteger(), 65535);
    EXPECT_TRUE(fails(OleValue::Real(oleR8, 65535.5), oleUI2)); // rounds to 65536
    EXPECT_EQ(changed(OleValue::Real(oleR8, -2.5), oleI4).GetInteger(), -2);
    EXPECT_EQ(changed(OleValue::Real(oleR8, 0.5), oleI4).GetInteger(), 0);
    EXPECT_EQ(changed(OleValue::Real(oleR8, 1.5), oleI4).GetInteger(), 2);
    EXPECT_TRUE(fails(OleValue::Real(oleR8, std::nan("")), oleI4));
    EXPECT_TRUE(fails(OleValue::Real(oleR8, 1e300), oleI4));
    // The largest single-precision number is about 3.4e38.
    EXPECT_TRUE(fails(OleValue::Real(oleR8, 1e39), oleR4));
    // The result has lost digits to single precision, so it is compared with 0.1f widened and not
    // with 0.1.
    EXPECT_EQ(changed(OleValue::Real(oleR8, 0.1), oleR4).GetReal(), static_cast<double>(0.1f));
    EXPECT_EQ(changed(OleValue::Integer(oleI2, -3), oleR8).GetReal(), -3.0);
    EXPECT_EQ(changed(OleValue::Integer(oleUI1, 200), oleInt).GetInteger(), 200);
}

TEST(OleCoercion, EmptyBecomesZeroFalseOrEmptyText)
{
    EXPECT_EQ(changed(OleValue(), oleI4).GetInteger(), 0);
    EXPECT_EQ(changed(OleValue(), oleR8).GetReal(), 0.0);
    EXPECT_EQ(changed(OleValue(), oleBool).GetInteger(), oleFalse);
    // In the other direction the contents are dropped: text turns into a plain empty value.
    EXPECT_EQ(changed(OleValue::Text(u"x"), oleEmpty).GetType(), oleEmpty);
}

TEST(OleCoercion, ArraysErrorsAndVariantsConvertToNothingElse)
{
    OleArray array;
    ASSERT_TRUE(array.Create(oleI4, 1));
    const OleValue arrayValue = OleValue::Array(array);
    EXPECT_TRUE(fails(arrayValue, oleString));
    EXPECT_TRUE(fails(arrayValue, oleI4));
    // An array converts only to its own type, element type included, and keeps its elements.
    EXPECT_EQ(changed(arrayValue, OleType(oleArray | oleI4)).GetArray().GetCount(), 1u);
    // These targets are refused even for a text that reads as a number.
    for (OleType target : {oleVariant, oleError, oleArray})
        EXPECT_TRUE(fails(OleValue::Text(u"1"), target)) << target;
    EXPECT_TRUE(fails(OleValue::Integer(oleError, 1), oleI4));
    EXPECT_TRUE(fails(OleValue::Integer(oleI4, 1), OleType(99)));
    // An error value likewise passes to its own type with its number intact.
    EXPECT_EQ(changed(OleValue::Integer(oleError, 5), oleError).GetInteger(), 5);
}
