/*
 * Checks the rules of zvkFrame, a tree whose slots can hold a value and a nested frame, with a
 * label and a place in the order. Tests reach slots by paths such as "f>g>x", where an element may
 * also be a position such as "#0", and judge writes by the returned code. Larger results are
 * compared as text from describeFrame, which shows names, labels, kinds and order at once. Each
 * test builds its own frames, so no state passes from one test to another.
 */
#include "foundation/frame.h"

#include "tests/foundation/frame_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// {a: Long 1 [la], f: frame 'F' {g: frame 'G' {x: String 'deep' [lx], y: Double 2.5}, s: Bool true}}
zvkFrame sample()
{
    // Built from the inside out: g is complete before f takes it, and f before the root does,
    // since a slot keeps the content its frame had when it was set.
    zvkFrame frame("Root");
    frame.SetValue("a", zvkVariant(std::int32_t{1}), "la");
    zvkFrame g("G");
    g.SetString("x", "deep", "lx");
    g.SetDouble("y", 2.5, "");
    zvkFrame f("F");
    f.SetFrame("g", g, "lg");
    f.SetBool("s", true, "");
    frame.SetFrame("f", f, "lf");
    return frame;
}

// Reads the names by position, so the result shows the order of the slots and any repeated names,
// which a lookup by name would hide.
std::vector<std::string> slotNames(const zvkFrame& frame)
{
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i)
        names.push_back(frame.GetSlotName(static_cast<std::int32_t>(i)));
    return names;
}

// Levels of nested frames, counted no further than the limit: a frame that
// holds itself would have no end.
int nestingDepth(const zvkFrame& frame, int limit = 10)
{
    // Value slots are entered too and count one level, as their sub-frame is empty. sample() gives
    // 3: f, then g, then x. At limit 0 the loop does not start, so a frame that holds itself
    // returns exactly the limit.
    int deepest = 0;
    for (std::uint32_t i = 0; i < frame.GetSlotCount() && limit > 0; ++i)
        deepest = std::max(deepest, 1 + nestingDepth(frame.GetFrame(static_cast<std::int32_t>(i)), limit - 1));
    return deepest;
}

} // namespace

TEST(Frame, SettingThroughAMissingPathCreatesTheFramesOnTheWay)
{
    zvkFrame frame("Root");
    EXPECT_EQ(frame.SetBool("a>b>c", true), zvkFrameDone);
    EXPECT_TRUE(frame.GetBool("a>b>c", false));
    EXPECT_EQ(frame.GetSlotKindName("a"), "Frame");
    EXPECT_EQ(frame.GetSlotKindName("a>b"), "Frame");
    EXPECT_EQ(frame.GetSlotKindName("a>b>c"), "Variant");
    // A frame made on the way gets the default name "Frame", not the name of its slot.
    EXPECT_EQ(frame.GetFrame("a").GetName(), "Frame");
    EXPECT_EQ(frame.GetFrame("a>b").GetName(), "Frame");
    EXPECT_EQ(frame.GetLabel("a"), "");

    // With a label the frames on the way carry the final slot's label.
    EXPECT_EQ(frame.SetString("p>q", "v", "L"), zvkFrameDone);
    EXPECT_EQ(frame.GetLabel("p"), "L");
    EXPECT_EQ(frame.GetLabel("p>q"), "L");

    // A first element that is a value slot leads into its (empty) sub-frame.
    EXPECT_EQ(frame.SetLong("p>q>r", 4), zvkFrameDone);
    // The slot stays a Variant and keeps its "v": writing below it fills its sub-frame without
    // turning it into a frame slot.
    EXPECT_EQ(frame.GetSlotKindName("p>q"), "Variant");
    EXPECT_EQ(frame.GetLong("p>q>r", 0), 4);
    EXPECT_EQ(frame.GetString("p>q", ""), "v");
}

// The form with a label only creates: on an existing slot it returns zvkFrameSlotExists and leaves
// value and label alone. The form without a label creates or replaces, and a replaced slot keeps
// its label.
TEST(Frame, CreateOnlyAndCreateOrReplace)
{
    zvkFrame frame("Root");
    ASSERT_EQ(frame.SetString("s", "old", "label"), zvkFrameDone);
    EXPECT_EQ(frame.SetString("s", "new", "other"), zvkFrameSlotExists);
    EXPECT_EQ(frame.GetString("s", ""), "old");
    EXPECT_EQ(frame.GetLabel("s"), "label");

    EXPECT_EQ(frame.SetString("s", "new"), zvkFrameDone);
    EXPECT_EQ(frame.GetString("s", ""), "new");
    EXPECT_EQ(frame.GetLabel("s"), "label");

    // A value slot replaced by a frame and back; the slot keeps its place.
    zvkFrame child("Child");
    child.SetLong("n", 7);
    ASSERT_EQ(frame.SetLong("t", 1), zvkFrameDone);
    // Setting one part of a slot empties the other. After SetFrame the old string is gone; after
    // SetUInt the sub-frame has no slots, though it still carries the name "Child".
    EXPECT_EQ(frame.SetFrame("s", child), zvkFrameDone);
    EXPECT_EQ(frame.GetSlotKindName("s"), "Frame");
    EXPECT_TRUE(frame.GetValue("s").IsEmpty());
    EXPECT_EQ(frame.GetLong("s>n", 0), 7);
    child.SetLong("n", 8); // the slot shares the frame, yet never sees later writes
    EXPECT_EQ(frame.GetLong("s>n", 0), 7);
    EXPECT_EQ(frame.SetUInt("s", 9u), zvkFrameDone);
    EXPECT_EQ(frame.GetUInt("s", 0), 9u);
    EXPECT_EQ(frame.GetFrame("s").GetSlotCount(), 0u);
    EXPECT_EQ(frame.GetFrame("s").GetName(), "Child");
    EXPECT_EQ(slotNames(frame), (std::vector<std::string>{"s", "t"}));

    // Paths that cannot name a new slot.
    const struct {
        // The frame now holds s at #0 and t at #1, so "#5" is past the end. A position cannot name
        // a new slot, which is why creating with a label refuses "#0" although that slot exists.
        // In front of ">" a position only has to lead to an existing slot, and a missing one gives
        // zvkFrameBadPosition.
        zvkSlotPath path;
        std::int32_t withLabel, without;
    } cases[] = {
        {zvkSlotPath(), zvkFrameBadName, zvkFrameBadName},
        {"", zvkFrameBadName, zvkFrameBadName},
        {"#0", zvkFrameBadName, zvkFrameDone}, // exists: replaced
        {"#5", zvkFrameBadName, zvkFrameBadName},
        {">x", zvkFrameBadName, zvkFrameBadName},
        {"#5>x", zvkFrameBadPosition, zvkFrameBadPosition},
        {"t", zvkFrameSlotExists, zvkFrameDone},
        {"#1>x", zvkFrameDone, zvkFrameDone}, // into the value slot's sub-frame
    };
    // Each form writes to its own copy, as one success would change the other's result: once
    // SetLong has made "#1>x", creating it with a label would return zvkFrameSlotExists.
    for (const auto& c : cases) {
        zvkFrame copy = frame;
        EXPECT_EQ(copy.SetLong(c.path, 1), c.without) << c.path.GetName();
        zvkFrame other = frame;
        EXPECT_EQ(other.SetValue(c.path, zvkVariant(std::int32_t{1}), "L"), c.withLabel) << c.path.GetName();
    }
}

// A typed read returns the stored value only when its type is exactly the one asked for, and
// otherwise the caller's default, without converting. The defaults differ from the stored values
// so that a fallback shows: the Short 5 read as Long gives -1.
TEST(Frame, TypedReadsAreStrict)
{
    zvkFrame frame("Root");
    zvkVariant shortValue(std::int32_t{5});
    ASSERT_TRUE(shortValue.ChangeType("Short"));
    frame.SetValue("short", shortValue);
    frame.SetBool("bool", true);
    frame.SetLong("long", 1);
    frame.SetDouble("double", 1.5, "");
    frame.SetUInt("uint", 3u);
    frame.SetString("string", "text");
    zvkVariant array;
    ASSERT_TRUE(array.SetStringArray(2, "e"));
    array.SetArrayString(1, "f");
    frame.SetValue("array", array);
    zvkFrame child("Child");
    frame.SetFrame("frame", child);

    EXPECT_EQ(frame.GetLong("short", -1), -1);
    EXPECT_TRUE(frame.GetBool("bool", false));
    // Both defaults are tried because true alone could also come from converting the 1; the false
    // below rules that out.
    EXPECT_TRUE(frame.GetBool("long", true)); // the default, not the 1
    EXPECT_FALSE(frame.GetBool("long", false));
    EXPECT_EQ(frame.GetLong("long", -1), 1);
    EXPECT_EQ(frame.GetLong("uint", -1), -1);
    EXPECT_EQ(frame.GetUInt("uint", 0), 3u);
    EXPECT_EQ(frame.GetUInt("long", 0), 0u);
    EXPECT_EQ(frame.GetDouble("double", 0), 1.5);
    EXPECT_EQ(frame.GetDouble("long", -2), -2);
    EXPECT_EQ(frame.GetString("string", "d"), "text");
    EXPECT_EQ(frame.GetString("array", "d"), "d");
    EXPECT_EQ(frame.GetString("frame", "d"), "d");
    EXPECT_EQ(frame.GetString("missing", "d"), "d");
    // The array has two elements, so index 1 is the last and index 2 gives the default. A plain
    // string does not count as an array of one.
    EXPECT_EQ(frame.GetArrayString("array", 1, "d"), "f");
    EXPECT_EQ(frame.GetArrayString("array", 2, "d"), "d");
    EXPECT_EQ(frame.GetArrayString("string", 0, "d"), "d");
    EXPECT_TRUE(frame.GetValue("missing").IsEmpty());
}

TEST(Frame, MissingPathsAndFramesWithoutSlots)
{
    zvkFrame empty("Empty");
    for (const zvkSlotPath& path : {zvkSlotPath("a"), zvkSlotPath("#0"), zvkSlotPath("a>b"), zvkSlotPath()}) {
        // A miss leaves the caller's position untouched; 99 is a value no lookup in an empty frame
        // could produce.
        std::uint32_t position = 99;
        EXPECT_FALSE(empty.Exists(path, &position));
        EXPECT_EQ(position, 99u);
        EXPECT_EQ(empty.Remove(path), zvkFrameNoSlots);
        EXPECT_EQ(empty.SetLabel(path, "x"), zvkFrameNoSlots);
        EXPECT_EQ(empty.MoveSlot(path, 0), zvkFrameNoSlots);
        // Renaming does not tell an empty frame from a missing slot: it returns zvkFrameNoSlot
        // where the calls above return zvkFrameNoSlots.
        EXPECT_EQ(empty.RenameSlot(path, "x"), zvkFrameNoSlot);
    }
    EXPECT_EQ(empty.SetLong("x", 1), zvkFrameDone);
    EXPECT_EQ(slotNames(empty), std::vector<std::string>{"x"});

    zvkFrame frame = sample();
    // The paths miss in different ways: "#2" is one past the last slot, "a>b" and "f>g>x>y" run
    // into the empty sub-frame of a value slot, and "zz>a" fails at its first element.
    for (const zvkSlotPath& path : {zvkSlotPath("zz"), zvkSlotPath("#2"), zvkSlotPath("a>b"), zvkSlotPath("zz>a"),
                                    zvkSlotPath("f>zz"), zvkSlotPath("f>g>x>y"), zvkSlotPath(""), zvkSlotPath()}) {
        EXPECT_FALSE(frame.Exists(path)) << path.GetName();
        EXPECT_EQ(frame.GetSlotName(path), "");
        // Index 0 is also the index of a real first slot, so only Exists can tell the two apart.
        EXPECT_EQ(frame.GetSlotIndex(path), 0u);
        EXPECT_EQ(frame.GetSlotKindName(path), "Error");
        EXPECT_EQ(frame.GetLabel(path), "");
        EXPECT_EQ(frame.Remove(path), zvkFrameNoSlot);
        EXPECT_EQ(frame.SetLabel(path, "x"), zvkFrameNoSlot);
        EXPECT_EQ(frame.MoveSlot(path, 0), zvkFrameNoSlot);
        EXPECT_EQ(frame.RenameSlot(path, "x"), zvkFrameNoSlot);
        frame.ClearSlot(path);
    }
    // Shows that none of the failed calls changed anything, ClearSlot included, whose outcome is
    // not seen otherwise, and that looking up a missing path creates no frames on the way.
    EXPECT_EQ(describeFrame(frame), describeFrame(sample()));

    std::uint32_t position = 0;
    EXPECT_TRUE(frame.Exists("f>s", &position));
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(frame.GetSlotIndex("f>g>y"), 1u);
    // Positions work at each level: #1 is f, #0 in it is g, and #0 in that is x.
    EXPECT_EQ(frame.GetSlotName("#1>#0>#0"), "x");

    // Read form: a value slot's sub-frame is an empty "Frame"; so is a miss.
    EXPECT_EQ(frame.GetFrame("a").GetName(), "Frame");
    EXPECT_EQ(frame.GetFrame("a").GetSlotCount(), 0u);
    const zvkFrame& constFrame = frame;
    EXPECT_EQ(constFrame.GetFrame("missing").GetName(), "Frame");
    // The empty path names no slot, yet the read form of GetFrame answers it with the frame
    // itself. Comparing addresses rules out a copy.
    EXPECT_EQ(&constFrame.GetFrame(zvkSlotPath()), &frame);

    // Write form of a miss: a scratch frame and value, kept nowhere.
    zvkFrame& scratch = frame.GetFrame("missing");
    scratch.SetLong("lost", 1);
    scratch.SetName("Renamed");
    frame.GetValue("missing") = zvkVariant(std::int32_t{3});
    EXPECT_EQ(describeFrame(frame), describeFrame(sample()));
    // A later miss gets an empty scratch again, without the slot "lost", the name "Renamed" or the
    // value 3 written above.
    EXPECT_EQ(frame.GetFrame("other").GetSlotCount(), 0u);
    EXPECT_EQ(frame.GetFrame("other").GetName(), "Frame");
    EXPECT_TRUE(frame.GetValue("other").IsEmpty());
}

TEST(Frame, PositionsMovingRemovingAndRenaming)
{
    zvkFrame frame("Root");
    frame.SetLong("a", 1);
    frame.SetLong("b", 2);
    frame.SetLong("c", 3);
    EXPECT_EQ(frame.GetSlotName("#0"), "a");
    EXPECT_EQ(frame.Remove("#3"), zvkFrameNoSlot);

    // The target is the place the slot has after the move, so with three slots 2 is the highest.
    // Moving a from 0 to 2 lets b and c each step down by one.
    EXPECT_EQ(frame.MoveSlot("#0", 3), zvkFrameBadPosition);
    EXPECT_EQ(frame.MoveSlot("#0", 2), zvkFrameDone);
    EXPECT_EQ(slotNames(frame), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(frame.GetLong("a", 0), 1); // the index follows
    EXPECT_EQ(frame.MoveSlot("a", 0), zvkFrameDone);
    EXPECT_EQ(slotNames(frame), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(frame.MoveSlot("b", 1), zvkFrameDone);
    EXPECT_EQ(slotNames(frame), (std::vector<std::string>{"a", "b", "c"}));

    EXPECT_EQ(frame.RenameSlot("a", "b"), zvkFrameSlotExists);
    EXPECT_EQ(frame.RenameSlot("a", "a"), zvkFrameDone);
    // The new name is checked before the slot is looked up, so an empty name gives zvkFrameBadName
    // even for a missing slot.
    EXPECT_EQ(frame.RenameSlot("a", ""), zvkFrameBadName);
    EXPECT_EQ(frame.RenameSlot("missing", ""), zvkFrameBadName);
    // The new name is looked up like a path: "#2" finds the slot at position 2 and so counts as
    // taken. "#7" below finds nothing and is accepted.
    EXPECT_EQ(frame.RenameSlot("a", "#2"), zvkFrameSlotExists);
    EXPECT_EQ(frame.RenameSlot("a", "z"), zvkFrameDone);
    EXPECT_FALSE(frame.Exists("a"));
    EXPECT_EQ(frame.GetLong("z", 0), 1);

    // Names that are no plain names come only from renaming and may repeat;
    // the index keeps the first.
    EXPECT_EQ(frame.RenameSlot("b", "#7"), zvkFrameDone);
    EXPECT_EQ(frame.RenameSlot("c", "#7"), zvkFrameDone);
    EXPECT_EQ(slotNames(frame), (std::vector<std::string>{"z", "#7", "#7"}));
    EXPECT_EQ(frame.Remove("z"), zvkFrameDone);
    EXPECT_EQ(slotNames(frame), (std::vector<std::string>{"#7", "#7"}));
    // "#1" is read as a position, not as a name. With z gone, that position holds the former c and
    // its 3, so a slot with a repeated name can still be reached.
    EXPECT_EQ(frame.GetLong("#1", 0), 3);

    zvkFrame nested = sample();
    // The new name is compared with the other slots of the frame that holds the slot, here y in g,
    // and not with the root's slots.
    EXPECT_EQ(nested.RenameSlot("f>g>x", "y"), zvkFrameSlotExists);
    EXPECT_EQ(nested.RenameSlot("f>g>x", "w"), zvkFrameDone);
    EXPECT_EQ(nested.GetString("f>g>w", ""), "deep");
    EXPECT_EQ(nested.MoveSlot("f>g>y", 0), zvkFrameDone);
    EXPECT_EQ(nested.GetSlotName("f>g>#0"), "y");
    EXPECT_EQ(nested.Remove("f>g>#0"), zvkFrameDone);
    EXPECT_EQ(slotNames(nested.GetFrame("f>g")), std::vector<std::string>{"w"});
    EXPECT_EQ(nested.GetSlotIndex("f>g>w"), 0u);
}

// Small frames are searched slot by slot, large ones through a name index:
// every size, and removing, renaming and moving across the border between
// them, finds each slot by its name and the first of repeated names.
TEST(Frame, SlotsAreFoundByNameInFramesOfEverySize)
{
    const auto name = [](int i) { return "slot" + std::to_string(i); };
    for (int count = 1; count <= 40; ++count) {
        zvkFrame frame("Root");
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(frame.SetLong(name(i), i), zvkFrameDone);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(frame.GetLong(name(i), -1), i) << count;
            EXPECT_EQ(frame.GetSlotIndex(name(i)), static_cast<std::uint32_t>(i)) << count;
        }
        EXPECT_FALSE(frame.Exists(name(count))) << count;
        EXPECT_EQ(frame.SetValue(name(0), zvkVariant(std::int32_t{0}), ""), zvkFrameSlotExists) << count;

        // One slot fewer, one renamed, one moved, and one added again.
        EXPECT_EQ(frame.Remove(name(0)), zvkFrameDone);
        EXPECT_FALSE(frame.Exists(name(0))) << count;
        // Removing the first slot moves the others down by one, so any stored positions must be
        // adjusted as well as the removed name dropped.
        for (int i = 1; i < count; ++i)
            EXPECT_EQ(frame.GetSlotIndex(name(i)), static_cast<std::uint32_t>(i - 1)) << count;
        // The steps below need slot1 and the last slot to be two different slots, which takes a
        // count of at least 3.
        if (count < 3)
            continue;
        EXPECT_EQ(frame.RenameSlot(name(1), "renamed"), zvkFrameDone);
        EXPECT_FALSE(frame.Exists(name(1))) << count;
        EXPECT_EQ(frame.GetLong("renamed", -1), 1) << count;
        // With count 3 the order goes from renamed, slot2 to slot2, renamed, and the slot added
        // next, slot3, lands at index 2, which is count - 1.
        EXPECT_EQ(frame.MoveSlot(name(count - 1), 0), zvkFrameDone);
        EXPECT_EQ(frame.GetSlotIndex(name(count - 1)), 0u) << count;
        EXPECT_EQ(frame.GetSlotIndex("renamed"), 1u) << count;
        EXPECT_EQ(frame.SetLong(name(count), count), zvkFrameDone);
        EXPECT_EQ(frame.GetLong(name(count), -1), count) << count;
        EXPECT_EQ(frame.GetSlotIndex(name(count)), static_cast<std::uint32_t>(count - 1)) << count;
    }
}

TEST(Frame, CreatingBelowAnIndex)
{
    zvkFrame frame("Root");
    // A path can create the slot x but not the slot at #0 that should hold it, so this fails until
    // the frame has a first slot.
    EXPECT_EQ(frame.SetFrame("#0>x", zvkFrame("X"), "L"), zvkFrameBadPosition);
    frame.SetLong("first", 1);
    EXPECT_EQ(frame.SetFrame("#0>x", zvkFrame("X"), "L"), zvkFrameDone);
    EXPECT_EQ(frame.GetSlotKindName("first>x"), "Frame");
    EXPECT_EQ(frame.GetFrame("first>x").GetName(), "X");
    EXPECT_EQ(frame.GetLabel("first>x"), "L");
    EXPECT_EQ(frame.GetLong("first", 0), 1);
}

TEST(Frame, LabelsClearingAndNames)
{
    zvkFrame frame = sample();
    EXPECT_EQ(frame.SetLabel("f>g>x", "new"), zvkFrameDone);
    EXPECT_EQ(frame.GetLabel("f>g>x"), "new");

    // Clearing empties both parts of the slot but keeps the slot itself, its name, its label and
    // the name of its sub-frame.
    frame.ClearSlot("f");
    EXPECT_EQ(frame.GetSlotKindName("f"), "Empty");
    EXPECT_EQ(frame.GetLabel("f"), "lf");
    EXPECT_EQ(frame.GetFrame("f").GetName(), "F");
    EXPECT_EQ(frame.GetFrame("f").GetSlotCount(), 0u);
    frame.ClearSlot("a");
    EXPECT_EQ(frame.GetSlotKindName("a"), "Empty");
    EXPECT_TRUE(frame.GetValue("a").IsEmpty());
    EXPECT_EQ(frame.GetSlotName("a"), "a");

    frame.SetName("New");
    EXPECT_EQ(frame.GetName(), "New");
    // Clearing a whole frame removes its slots, unlike ClearSlot, and keeps only the name.
    frame.Clear();
    EXPECT_EQ(frame.GetName(), "New");
    EXPECT_EQ(frame.GetSlotCount(), 0u);
}

TEST(Frame, CopiesNeverSeeWritesAtAnyLevel)
{
    // Each write must change the described text of sample(), or the EXPECT_NE below fails. Nearly
    // all reach into f>g, because a write there must separate the root, f and g from the copies
    // that share them, not the root alone.
    const std::vector<std::pair<const char*, std::function<void(zvkFrame&)>>> writes = {
        {"set deep value", [](zvkFrame& f) { f.SetString("f>g>x", "changed"); }},
        {"create deep", [](zvkFrame& f) { f.SetLong("f>g>new", 5); }},
        {"create deeper", [](zvkFrame& f) { f.SetLong("f>g>n>m", 5); }},
        {"set label", [](zvkFrame& f) { f.SetLabel("f>g>x", "changed"); }},
        {"clear slot", [](zvkFrame& f) { f.ClearSlot("f>g>x"); }},
        {"remove", [](zvkFrame& f) { f.Remove("f>g>y"); }},
        {"rename", [](zvkFrame& f) { f.RenameSlot("f>g>y", "z"); }},
        {"move", [](zvkFrame& f) { f.MoveSlot("f>g>y", 0); }},
        {"frame write form", [](zvkFrame& f) { f.GetFrame("f>g").SetName("Changed"); }},
        {"value write form", [](zvkFrame& f) { f.GetValue("f>g>y") = zvkVariant(1.0); }},
        {"value changed in place", [](zvkFrame& f) { f.GetValue("f>g>x").SetString("changed"); }},
        {"merge",
         [](zvkFrame& f) {
             // SetLong makes f and g on the way, so the merge has to go down two levels before it
             // replaces x.
             zvkFrame other("O");
             other.SetLong("f>g>x", 1);
             f.Merge(other);
         }},
        {"set frame", [](zvkFrame& f) { f.SetFrame("f>g", zvkFrame("New")); }},
        {"clear", [](zvkFrame& f) { f.Clear(); }},
    };
    for (const auto& [name, write] : writes) {
        // Written through the copy, and through the original.
        zvkFrame original = sample();
        const std::string before = describeFrame(original);
        zvkFrame copy = original;
        // The const reference picks the read form of GetFrame. g is one more holder of the nested
        // content: a write that separated only the outer frames from their copies would show up in
        // it.
        const zvkFrame& readOnly = original;
        const zvkFrame g = readOnly.GetFrame("f>g");
        write(copy);
        EXPECT_NE(describeFrame(copy), before) << name;
        EXPECT_EQ(describeFrame(original), before) << name;
        EXPECT_EQ(describeFrame(g), "frame 'G'\n  x [lx] Variant String deep\n  y [] Variant Double 2.5\n") << name;

        // The same write again with the roles swapped, since the frame copied from must separate
        // itself just as the copy does.
        zvkFrame source = sample();
        zvkFrame kept = source;
        write(source);
        EXPECT_EQ(describeFrame(kept), before) << name;
    }

    zvkFrame original = sample();
    zvkFrame copy = original;
    original.Clear();
    EXPECT_EQ(original.GetName(), "Root");
    EXPECT_EQ(describeFrame(copy), describeFrame(sample()));
}

// A value slot's sub-frame and a frame slot's value start empty in every
// slot; what is written into one of them stays in that slot.
TEST(Frame, TheEmptyPartsOfSlotsAreEachSlotsOwn)
{
    // A std::vector that grows moves its elements only if their move cannot throw; otherwise it
    // copies those that can be copied.
    static_assert(std::is_nothrow_move_constructible_v<zvkFrameSlot>, "a growing list of slots moves them");
    zvkFrame frame("Root");
    frame.SetLong("a", 1);
    frame.SetValue("b", zvkVariant(std::int32_t{2}), "");
    frame.SetFrame("f", zvkFrame("F"));
    frame.SetFrame("g", zvkFrame("G"), "");
    // Writes into the part each slot was created without: the sub-frames of the value slots a and
    // b, and the values of the frame slots f and g.
    ASSERT_EQ(frame.SetLong("a>x", 5), zvkFrameDone);
    frame.GetFrame("b").SetName("Named");
    frame.GetValue("f") = zvkVariant(std::int32_t{7});
    frame.GetValue("g").SetString("text");

    EXPECT_EQ(frame.GetLong("a>x", 0), 5);
    EXPECT_EQ(frame.GetFrame("b").GetName(), "Named");
    EXPECT_EQ(frame.GetValue("f").GetLong(0), 7);
    EXPECT_EQ(frame.GetValue("g").GetString(""), "text");

    // Made after the writes above, so that empty parts shared between slots, even of different
    // frames, would show here as the name "Named" or a value in w or p.
    zvkFrame fresh("Fresh");
    fresh.SetLong("v", 3);
    fresh.SetFrame("w", zvkFrame("W"), "");
    fresh.SetValue("p>q", zvkVariant(std::int32_t{4}), "");
    EXPECT_EQ(fresh.GetFrame("v").GetName(), "Frame");
    EXPECT_EQ(fresh.GetFrame("v").GetSlotCount(), 0u);
    EXPECT_TRUE(fresh.GetValue("w").IsEmpty());
    EXPECT_TRUE(fresh.GetValue("p").IsEmpty());
    EXPECT_EQ(describeFrame(fresh),
              "frame 'Fresh'\n  v [] Variant Long 3\n  w [] Frame\n    frame 'W'\n"
              "  p [] Frame\n    frame 'Frame'\n      q [] Variant Long 4\n");
}

TEST(Frame, AFrameGivenToItself)
{
    zvkFrame frame = sample();
    // The slot takes the content from before the call, which has the two slots a and f but no
    // "self", so the nesting ends after one level.
    ASSERT_EQ(frame.SetFrame("self", frame, ""), zvkFrameDone);
    EXPECT_EQ(frame.GetFrame("self").GetSlotCount(), 2u);
    EXPECT_FALSE(frame.Exists("self>self"));
    // The new content lies inside the slot it replaces, so it must be held before the old content
    // is let go. Afterwards f is the former g, which is why f>x and f>y exist.
    EXPECT_EQ(frame.SetFrame("f", frame.GetFrame("f>g")), zvkFrameDone);
    EXPECT_EQ(frame.GetString("f>x", ""), "deep");
    EXPECT_EQ(frame.SetValue("a", frame.GetValue("f>y")), zvkFrameDone);
    EXPECT_EQ(frame.GetDouble("a", 0), 2.5);

    zvkFrame merged = sample();
    // Every slot meets itself here, so nothing may be doubled, lost or reordered.
    merged.Merge(merged);
    EXPECT_EQ(describeFrame(merged), describeFrame(sample()));
}

TEST(Frame, AFrameWrittenWithAPartOfItselfTakesTheOldContent)
{
    // Each write, and the same write made with an independent sample as the
    // content, which must give the same frame.
    const struct {
        // Source and target overlap in each write. Where the source lies inside the target,
        // dropping the old content first would destroy it; where the target lies inside the
        // source, linking instead of taking the old content would make a frame that holds itself.
        const char* what;
        std::function<void(zvkFrame&)> write;
        std::function<void(zvkFrame&)> expected;
    } cases[] = {
        {"frame := its sub-frame", [](zvkFrame& f) { f = f.GetFrame("f>g"); },
         [](zvkFrame& f) { f = zvkFrame(sample().GetFrame("f>g")); }},
        {"frame := its sub-frame, read form", [](zvkFrame& f) { f = std::as_const(f).GetFrame("f"); },
         [](zvkFrame& f) { f = zvkFrame(sample().GetFrame("f")); }},
        {"sub-frame := frame", [](zvkFrame& f) { f.GetFrame("f") = f; },
         [](zvkFrame& f) { f.SetFrame("f", sample()); }},
        {"deep sub-frame := frame", [](zvkFrame& f) { f.GetFrame("f>g") = f; },
         [](zvkFrame& f) { f.SetFrame("f>g", sample()); }},
        {"deep sub-frame := its parent", [](zvkFrame& f) { f.GetFrame("f>g") = f.GetFrame("f"); },
         [](zvkFrame& f) { f.SetFrame("f>g", zvkFrame(sample().GetFrame("f"))); }},
        {"set frame in a sub-frame", [](zvkFrame& f) { f.GetFrame("f").SetFrame("g", f); },
         [](zvkFrame& f) { f.SetFrame("f>g", sample()); }},
        {"create frame in a sub-frame", [](zvkFrame& f) { f.GetFrame("f>g").SetFrame("n>m", f, "L"); },
         [](zvkFrame& f) { f.SetFrame("f>g>n>m", sample(), "L"); }},
        {"merge into a sub-frame", [](zvkFrame& f) { f.GetFrame("f").Merge(f); },
         [](zvkFrame& f) { f.GetFrame("f").Merge(sample()); }},
    };
    for (const auto& c : cases) {
        zvkFrame frame = sample();
        c.write(frame);
        // Comes before the text comparison, as a frame without an end could not be described. The
        // deepest proper result is 7, from f>g>n>m followed by the three levels of sample(), while
        // a frame holding itself gives 10.
        ASSERT_LT(nestingDepth(frame), 10) << c.what;
        zvkFrame expected = sample();
        c.expected(expected);
        EXPECT_EQ(describeFrame(frame), describeFrame(expected)) << c.what;
        // Both are still copy-on-write values.
        const zvkFrame copy = frame;
        // This path exists in some cases and is created in others; either way the frame changes
        // and the copy must not.
        frame.SetLong("f>g>x", 1);
        EXPECT_EQ(describeFrame(copy), describeFrame(expected)) << c.what;
    }
}

TEST(Frame, Merge)
{
    zvkFrame target("Target");
    target.SetString("x", "a");
    zvkFrame z("FZ");
    z.SetLong("z", 1);
    target.SetFrame("f", z, "old label");
    target.SetBool("w", true);

    zvkFrame other("Other");
    other.SetValue("x", zvkVariant(std::int32_t{1}), "L");
    zvkFrame y("FY");
    y.SetLong("y", 2);
    other.SetFrame("f", y, "new label");
    zvkFrame v("FV");
    v.SetLong("v", 3);
    other.SetFrame("n", v, "nl");
    other.SetDouble("d", 0.5, "dl");

    // Slots are matched by name. The value x is replaced, and the two frames in f are merged, so z
    // stays and y is added. Labels come from other, while the names "Target" and "FZ" stay.
    // Matched slots and w keep their places; n and d are appended in other's order.
    target.Merge(other);
    EXPECT_EQ(describeFrame(target),
              "frame 'Target'\n"
              "  x [L] Variant Long 1\n"
              "  f [new label] Frame\n"
              "    frame 'FZ'\n"
              "      z [] Variant Long 1\n"
              "      y [] Variant Long 2\n"
              "  w [] Variant Bool True\n"
              "  n [nl] Frame\n"
              "    frame 'FV'\n"
              "      v [] Variant Long 3\n"
              "  d [dl] Variant Double 0.5\n");

    // A frame slot over a value slot replaces it; an emptied slot counts as a
    // frame slot and takes the merge into its sub-frame.
    zvkFrame values("V");
    values.SetLong("x", 1);
    values.SetLong("e", 1);
    values.ClearSlot("e");
    zvkFrame frames("F");
    frames.SetFrame("x", v, "");
    frames.SetFrame("e", y, "");
    values.Merge(frames);
    EXPECT_EQ(values.GetSlotKindName("x"), "Frame");
    EXPECT_EQ(values.GetLong("x>v", 0), 3);
    // The merge fills the sub-frame without changing the slot's kind, so "Empty" does not mean
    // that nothing lies below the slot.
    EXPECT_EQ(values.GetSlotKindName("e"), "Empty");
    EXPECT_EQ(values.GetLong("e>y", 0), 2);
}
