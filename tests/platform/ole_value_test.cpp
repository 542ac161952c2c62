/*
 * Checks the value and array types by themselves: how numbers are cut to their width, and which
 * element types, indices and bounds an array accepts. Arrays take elements of exactly their own
 * type, so no conversion is involved. What was stored is read back as elements, as texts or as raw
 * bytes.
 */
#include "platform/ole_value.h"

#include <gtest/gtest.h>

TEST(OleValue, IntegersAreCutToTheirTypesWidth)
{
    // In eight bits 200 reads as 200 - 256 = -56, and -1 without a sign as 255.
    EXPECT_EQ(OleValue::Integer(oleI1, 200).GetInteger(), -56);
    EXPECT_EQ(OleValue::Integer(oleUI1, -1).GetInteger(), 255);
    // A boolean keeps the number it was given; 1 is not turned into oleTrue.
    EXPECT_EQ(OleValue::Integer(oleBool, 1).GetInteger(), 1);
    EXPECT_EQ(OleValue::Integer(oleUI4, -1).GetInteger(), 4294967295);
    EXPECT_EQ(OleValue::Real(oleR4, 0.1).GetReal(), static_cast<double>(0.1f));
    EXPECT_EQ(OleValue::Text(std::nullopt).GetText(), std::nullopt);
    EXPECT_EQ(OleValue().GetType(), oleEmpty);
    // A value that holds no array has none to edit.
    EXPECT_EQ(OleValue().EditArray(), nullptr);
}

TEST(OleArray, ElementsKeepTheirTypeAndBounds)
{
    OleArray array;
    // Three elements from lower bound -1 make -1, 0 and 1 the valid indices, so 2 and -2 are
    // refused below.
    ASSERT_TRUE(array.Create(oleI2, 3, -1));
    EXPECT_EQ(array.GetLowerBound(), -1);
    EXPECT_EQ(array.GetUpperBound(), 1);
    EXPECT_EQ(array.GetElementSize(), 2u);
    EXPECT_TRUE(array.PutElement(1, OleValue::Integer(oleI2, -300)));
    EXPECT_FALSE(array.PutElement(2, OleValue::Integer(oleI2, 1)));
    EXPECT_FALSE(array.PutElement(0, OleValue::Integer(oleI4, 1))); // no coercion here
    OleValue element;
    ASSERT_TRUE(array.GetElement(1, element));
    EXPECT_EQ(element.GetType(), oleI2);
    EXPECT_EQ(element.GetInteger(), -300);
    // An element that was not written reads as zero.
    ASSERT_TRUE(array.GetElement(-1, element));
    EXPECT_EQ(element.GetInteger(), 0);
    EXPECT_FALSE(array.GetElement(-2, element));
    const auto data = array.GetNumericData();
    // Three elements of two bytes. Index 1 is the third one, at bytes 4 and 5, and -300 is 0xFED4.
    ASSERT_EQ(data.size(), 6u);
    EXPECT_EQ(data[4], 0xD4); // -300 little-endian
    EXPECT_EQ(data[5], 0xFE);
}

TEST(OleArray, TextArraysStartWithMissingTexts)
{
    OleArray array;
    ASSERT_TRUE(array.Create(oleString, 2));
    // Two kinds of nothing: a null pointer means the index is out of range, an empty optional that
    // the slot has no text yet.
    ASSERT_NE(array.GetText(0), nullptr);
    EXPECT_EQ(*array.GetText(0), std::nullopt);
    EXPECT_TRUE(array.PutElement(1, OleValue::Text(u"x")));
    EXPECT_EQ(*array.GetText(1), u"x");
    EXPECT_EQ(array.GetText(2), nullptr);
    // Texts have no fixed width in bytes, hence 0.
    EXPECT_EQ(array.GetElementSize(), 0u);
}

TEST(OleArray, OnlyNumbersBooleansAndTextsFormArrays)
{
    OleArray array;
    for (OleType type : {oleEmpty, oleError, oleVariant, OleType(oleArray | oleI4), OleType(99)})
        EXPECT_FALSE(array.Create(type, 1)) << type;
    for (OleType type :
         {oleBool, oleInt, oleI1, oleI2, oleI4, oleR4, oleR8, oleUI1, oleUI2, oleUI4, oleUInt, oleString})
        EXPECT_TRUE(array.Create(type, 1)) << type;
    // An array can be created again. With no elements its upper bound is one below the lower bound
    // 0.
    ASSERT_TRUE(array.Create(oleR8, 0));
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(array.GetUpperBound(), -1);
}
