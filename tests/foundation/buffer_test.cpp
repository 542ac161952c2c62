/*
 * Checks the array pointer and the element count of a buffer after construction and after resizes
 * that succeed, ask for nothing or cannot be met.
 */
#include "foundation/buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

TEST(Buffer, ResizeReplacesTheArray)
{
    zvkCharBuffer buffer(4);
    ASSERT_NE(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetCount(), 4u);
    std::memcpy(buffer.GetData(), "abc", 4);

    EXPECT_TRUE(buffer.Resize(10));
    ASSERT_NE(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetCount(), 10u);
    std::memset(buffer.GetData(), 'x', 10); // the whole new array is usable

    // The result tells whether there is an array to use, so a resize to 0 gives false although
    // nothing went wrong.
    EXPECT_FALSE(buffer.Resize(0));
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetCount(), 0u);
}

TEST(Buffer, EmptyWhenConstructedWithNothing)
{
    zvkWideCharBuffer buffer;
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetCount(), 0u);
    EXPECT_TRUE(buffer.Resize(3));
    buffer.GetData()[2] = u'\u0416';
    EXPECT_EQ(buffer.GetCount(), 3u);
}

TEST(Buffer, FailedResizeKeepsTheOldArrayWithCountZero)
{
    zvkBuffer<std::uint32_t> buffer(2);
    const std::uint32_t* old = buffer.GetData();
    // SIZE_MAX elements of 4 bytes cannot be allocated. The old pointer stays, but the count 0
    // says that no element may be used.
    EXPECT_FALSE(buffer.Resize(SIZE_MAX));
    EXPECT_EQ(buffer.GetData(), old);
    EXPECT_EQ(buffer.GetCount(), 0u);
    EXPECT_TRUE(buffer.Resize(1)); // and the buffer stays usable

    zvkCharBuffer bytes(1);
    EXPECT_FALSE(bytes.Resize(SIZE_MAX));
    EXPECT_EQ(bytes.GetCount(), 0u);
}
