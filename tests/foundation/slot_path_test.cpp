/*
 * Pins down how text is split into a path of index and name elements, and how paths are queried,
 * cut and joined. The sign > separates elements, and # followed by nothing but digits makes an
 * index. The tests turn paths into lists of strings with describe, so that one comparison covers
 * kind, value and order of the elements.
 */
#include "foundation/slot_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One element as text: "#n" for an index, the name in quotes otherwise.
std::vector<std::string> describe(const zvkSlotPath& path)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < path.GetElementCount(); ++i) {
        // The tail from i, cut to its first element, is a path of one element, so GetKind tells
        // the kind of that element. On a longer path it would give 2.
        const zvkSlotPath element = path.GetTail(i).GetElementPath(0);
        if (element.GetKind() == zvkSlotPathElement::kIndex)
            out.push_back("#" + std::to_string(element.GetIndex()));
        else
            out.push_back("'" + path.GetName(i) + "'");
    }
    return out;
}

} // namespace

TEST(SlotPath, ParsesTextIntoElements)
{
    // Empty elements count at the start and in the middle but are dropped at the end, so "a>>" is
    // only 'a'. The first element stays even when empty, so ">>" gives one empty name. An index
    // too large for 32 bits stops at 4294967295.
    const struct {
        std::string text;
        std::vector<std::string> elements;
    } cases[] = {
        {"", {"''"}},
        {"a", {"'a'"}},
        {"a>b", {"'a'", "'b'"}},
        {"a>>b", {"'a'", "''", "'b'"}},
        {">a", {"''", "'a'"}},
        {"a>", {"'a'"}},
        {"a>>", {"'a'"}},
        {">>", {"''"}},
        {">", {"''"}},
        {"a>#2>b", {"'a'", "#2", "'b'"}},
        {"#12", {"#12"}},
        {"#12>", {"#12"}},
        {"#007", {"#7"}},
        {"#", {"'#'"}},
        {"#-1", {"'#-1'"}},
        {"#1a", {"'#1a'"}},
        {"# 2", {"'# 2'"}},
        {"#+2", {"'#+2'"}},
        {"#4294967295", {"#4294967295"}},
        {"#4294967296", {"#4294967295"}},
        {"#99999999999", {"#4294967295"}},
        {"#" + std::string(300, '0') + "5", {"#5"}},
        {"x y>\xD0\xB8\xD0\xBC\xD1\x8F", {"'x y'", "'\xD0\xB8\xD0\xBC\xD1\x8F'"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(zvkSlotPath(c.text)), c.elements) << c.text;
}

TEST(SlotPath, ConstructorsAndQueries)
{
    EXPECT_EQ(zvkSlotPath().GetElementCount(), 0u);
    EXPECT_EQ(zvkSlotPath(static_cast<const char*>(nullptr)).GetElementCount(), 1u);
    EXPECT_EQ(zvkSlotPath(static_cast<const char*>(nullptr)).GetKind(), zvkSlotPathElement::kName);

    const zvkSlotPath fromIndex(3);
    EXPECT_EQ(fromIndex.GetKind(), zvkSlotPathElement::kIndex);
    EXPECT_EQ(fromIndex.GetIndex(), 3u);
    // The index is unsigned, so -1 wraps to the largest value.
    EXPECT_EQ(zvkSlotPath(-1).GetIndex(), 4294967295u);

    EXPECT_EQ(zvkSlotPath("a>b").GetKind(), 2);
    EXPECT_EQ(zvkSlotPath("a").GetKind(), 1);
    EXPECT_EQ(zvkSlotPath("#3").GetKind(), 0);
    // Kind 2 stands for every path here without exactly one element, the empty one included.
    EXPECT_EQ(zvkSlotPath().GetKind(), 2);

    // Only the first element counts, and 0 is also the answer when it is a name or absent.
    EXPECT_EQ(zvkSlotPath().GetIndex(), 0u);
    EXPECT_EQ(zvkSlotPath("a>#4").GetIndex(), 0u);
    EXPECT_EQ(zvkSlotPath("#4>a").GetIndex(), 4u);

    const zvkSlotPath path("a>#1>c");
    EXPECT_EQ(path.GetName(), "a");
    EXPECT_EQ(path.GetName(1), "");
    EXPECT_EQ(path.GetName(2), "c");
    EXPECT_EQ(path.GetName(3), "");
}

TEST(SlotPath, TailsElementsAndAppending)
{
    const zvkSlotPath path("a>b");
    EXPECT_EQ(describe(path.GetElementPath(0)), std::vector<std::string>{"'a'"});
    EXPECT_EQ(describe(path.GetTail(1)), std::vector<std::string>{"'b'"});
    EXPECT_EQ(path.GetTail(2).GetElementCount(), 0u);
    EXPECT_EQ(path.GetElementPath(2).GetElementCount(), 0u);
    EXPECT_EQ(describe(zvkSlotPath("#5>x").GetElementPath(0)), std::vector<std::string>{"#5"});

    zvkSlotPath joined("a");
    joined.Append(zvkSlotPath("#1>c"));
    // Parse adds to the elements already there and does not replace them.
    joined.Parse("d>e");
    EXPECT_EQ(describe(joined), (std::vector<std::string>{"'a'", "#1", "'c'", "'d'", "'e'"}));

    zvkSlotPath copy = joined;
    copy.Append(zvkSlotPath(0));
    EXPECT_EQ(joined.GetElementCount(), 5u);
    EXPECT_EQ(copy.GetElementCount(), 6u);
}
