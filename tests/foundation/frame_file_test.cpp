/*
 * Checks loading of binary and text frame files by writing bytes to a temporary file and loading
 * them over a frame that already holds one slot. The append helpers build binary files record by
 * record, load runs them and keeps the result, the frame and the progress calls, and describeFrame
 * makes the frame comparable as text. Three outcomes must stay distinct: the file is loaded, it is
 * refused with the old frame unchanged, or it is damaged or cancelled and the frame loses its
 * slots but keeps its name.
 */
#include "foundation/frame.h"

#include "foundation/text_conversion.h"
#include "tests/foundation/frame_description.h"
#include "tests/foundation/frame_sample.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/frame_writer/frame_writer.h"
#include "tools/frame_writer/variant_binary_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Version 2 is the accepted one; the tests of refused files pass 1 and 3. The total counts the
// slots of the whole tree, nested ones included, and not just those of the root.
Bytes header(std::int32_t version = 2, std::int32_t total = 0)
{
    Bytes bytes;
    appendBinaryFrameHeader(bytes, version, total);
    return bytes;
}

// The file stores wide text, so the narrow text of the tests is converted first.
void appendString(Bytes& bytes, const std::string& text)
{
    appendBinaryString(bytes, zvkNarrowToWide(text));
}

// A slot record is name, label, kind and content, in that order. Kind 1 means a value, whose
// payload begins with its type index.
void appendValueSlot(Bytes& bytes, const std::string& name, const zvkVariant& value, const std::string& label = "")
{
    appendString(bytes, name);
    appendString(bytes, label);
    appendU32(bytes, 1);
    const Bytes payload = writeBinaryVariant(value);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
}

// Name and slot count of a frame record.
void appendRecordStart(Bytes& bytes, const std::string& name, std::uint32_t slots)
{
    appendString(bytes, name);
    appendU32(bytes, slots);
}

// Writes only the front of a slot of kind 2. The caller must append the nested frame's record
// next, because the loader takes whatever follows for that record.
void appendFrameSlotStart(Bytes& bytes, const std::string& name, const std::string& label = "")
{
    appendString(bytes, name);
    appendString(bytes, label);
    appendU32(bytes, 2);
}

// Copies the bytes one to one, zero bytes included, so binary and text files can go through the
// same load helper.
std::string text(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A frame that has seen a load: name 'Before', one slot.
zvkFrame before()
{
    zvkFrame frame("Before");
    frame.SetLong("old", 1);
    return frame;
}

// What one load left behind. The calls hold the progress reports in the order they came, each as
// total first and slot number second.
struct Load {
    bool result;
    zvkFrame frame;
    std::vector<std::pair<std::int32_t, std::int32_t>> calls;
};

// File type 1 is binary and 0 is text. cancelAt is the number of the progress call, counted from
// 1, that answers 0 and so stops the load. The default of -1 never equals a count, so nothing is
// cancelled.
Load load(const TempDir& dir, const std::string& bytes, std::int32_t fileType = 1, int cancelAt = -1)
{
    const auto path = dir / (fileType == 1 ? "f.bin" : "f.ini");
    writeFileBytes(path, bytes);
    Load out{false, before(), {}};
    // The callback refers to the local out, so it serves this one load only. A test that loads
    // twice into one frame needs a frame and a callback of its own.
    out.frame.SetLoadProgress([&out, cancelAt](std::int32_t total, std::int32_t done) {
        out.calls.emplace_back(total, done);
        return static_cast<int>(out.calls.size()) != cancelAt;
    });
    out.result = out.frame.LoadFromFile(path.string(), fileType);
    return out;
}

// What a frame that was loaded into reads as afterwards.
std::string unchanged()
{
    return describeFrame(before());
}
// Clearing takes the slots away but leaves the name from before the load, which is how it differs
// from a file that loads with no slots and is named 'Frame'.
const char* const cleared = "frame 'Before'\n";

} // namespace

TEST(FrameFile, BinaryFilesLoadBackAsWritten)
{
    TempDir dir;
    const zvkFrame frame = sampleFrame();
    const Load loaded = load(dir, writeBinaryFrameFile(frame));
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(describeFrame(loaded.frame), describeFrame(frame));
    EXPECT_EQ(loaded.frame.GetLong("Long", 0), -7);
    // Compared exactly: the binary form has to bring back the same double, and a rounded text
    // could hide a small difference.
    EXPECT_EQ(loaded.frame.GetDouble("Double", 0), 0.1);

    // Nested slots are reported before the slot that holds them.
    const std::int32_t total = countSlots(frame);
    ASSERT_EQ(loaded.calls.size(), static_cast<std::size_t>(total));
    // The total is the same in each report, while the second number starts at 0 and ends at total
    // - 1.
    for (std::int32_t i = 0; i < total; ++i)
        EXPECT_EQ(loaded.calls[static_cast<std::size_t>(i)], std::make_pair(total, i));
}

TEST(FrameFile, BinaryRootAndNestedFramesWithoutSlotsAreNamedFrame)
{
    TempDir dir;
    Bytes empty = header();
    appendRecordStart(empty, "", 0);
    Load loaded = load(dir, text(empty));
    // The file has no slots, but it is valid: the load succeeds and the old slot is gone.
    EXPECT_TRUE(loaded.result);
    EXPECT_EQ(describeFrame(loaded.frame), "frame 'Frame'\n");

    Bytes named = header();
    // The record does carry a name here, yet it is dropped because the frame has no slots.
    appendRecordStart(named, "Subject", 0);
    loaded = load(dir, text(named));
    EXPECT_TRUE(loaded.result);
    EXPECT_EQ(describeFrame(loaded.frame), "frame 'Frame'\n");

    // One slot is enough for the root to take its stored name. The rule holds one level down as
    // well: the slot is called child, but its frame has no slots and reads 'Frame' instead of
    // 'Child'.
    Bytes withSlot = header(2, 2);
    appendRecordStart(withSlot, "Subject", 2);
    appendValueSlot(withSlot, "a", zvkVariant(std::int32_t{5}));
    appendFrameSlotStart(withSlot, "child", "L");
    appendRecordStart(withSlot, "Child", 0);
    loaded = load(dir, text(withSlot));
    EXPECT_TRUE(loaded.result);
    EXPECT_EQ(describeFrame(loaded.frame),
              "frame 'Subject'\n"
              "  a [] Variant Long 5\n"
              "  child [L] Frame\n"
              "    frame 'Frame'\n");
}

TEST(FrameFile, BinaryFilesThatAreNoFrameFilesLeaveTheFrameAlone)
{
    TempDir dir;
    const std::string valid = writeBinaryFrameFile(sampleFrame());
    std::string noNul = valid;
    // The magic takes 22 bytes, and the last of them, at index 21, must be NUL.
    noNul[21] = ' ';
    std::string otherMagic = valid;
    otherMagic[0] = 'z';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"shorter than the magic", valid.substr(0, 21)},
        {"22nd byte not NUL", noNul},
        {"other magic", otherMagic},
        {"version 1", text(header(1))},
        {"version 3", text(header(3))},
        {"no version", valid.substr(0, 25)},
    };
    // Magic and version are checked before the frame is touched, so its old name and slot survive.
    // The version takes bytes 22 to 25, so a file of 25 bytes ends one byte short of it and still
    // belongs here.
    for (const auto& c : cases) {
        const Load loaded = load(dir, c.bytes);
        EXPECT_FALSE(loaded.result) << c.what;
        EXPECT_EQ(describeFrame(loaded.frame), unchanged()) << c.what;
    }

    zvkFrame frame = before();
    // A missing file, a folder and an empty path fail in the same way, with the frame left as it
    // was.
    EXPECT_FALSE(frame.LoadFromFile((dir / "missing").string(), 1));
    EXPECT_FALSE(frame.LoadFromFile(dir.path().string(), 1));
    EXPECT_FALSE(frame.LoadFromFile("", 1));
    EXPECT_EQ(describeFrame(frame), unchanged());
}

TEST(FrameFile, DamagedBinaryFilesClearTheFrame)
{
    TempDir dir;
    // The root record claims count slots, while the callback writes what really follows, so the
    // two can be made to disagree.
    const auto withSlots = [](const std::function<void(Bytes&)>& slots, std::uint32_t count) {
        Bytes bytes = header(2, 2);
        appendRecordStart(bytes, "Subject", count);
        slots(bytes);
        return text(bytes);
    };
    const auto first = [](Bytes& b) { appendValueSlot(b, "a", zvkVariant(std::int32_t{5})); };

    // The second slot record, cut short at every byte.
    Bytes two = header(2, 2);
    appendRecordStart(two, "Subject", 2);
    first(two);
    // Everything up to here is valid: header, root record and one whole slot. Loading has thus
    // made progress when it meets the cut, and that first slot must go too.
    const std::size_t secondStart = two.size();
    appendValueSlot(two, "b", zvkVariant("text"), "label");
    std::vector<std::pair<std::string, std::string>> cases;
    // The first case lacks the second record altogether. The loop stops short of the full size,
    // since the uncut file would load.
    for (std::size_t end = secondStart; end < two.size(); ++end)
        cases.emplace_back("cut at " + std::to_string(end),
                           text(Bytes(two.begin(), two.begin() + static_cast<std::ptrdiff_t>(end))));

    // The total starts at byte 26, after magic and version, so 28 bytes cut it in half. From this
    // point on a failure clears the frame instead of leaving it alone.
    cases.emplace_back("header without total", text(header()).substr(0, 28));
    cases.emplace_back("kind 3",
                       withSlots(
                           [&](Bytes& b) {
                               // A good slot comes first, so the unknown kind is met in a frame
                               // that is already partly filled.
                               first(b);
                               appendString(b, "c");
                               appendString(b, "");
                               appendU32(b, 3);
                           },
                           2));
    cases.emplace_back("kind 0",
                       withSlots(
                           [&](Bytes& b) {
                               appendString(b, "c");
                               appendString(b, "");
                               appendU32(b, 0);
                           },
                           1));
    // An empty name is damage in a binary file, while a text file only has that slot passed over.
    cases.emplace_back("empty slot name", withSlots([&](Bytes& b) { appendValueSlot(b, "", zvkVariant(1.0)); }, 1));
    cases.emplace_back("type index 16",
                       withSlots(
                           [&](Bytes& b) {
                               appendString(b, "c");
                               appendString(b, "");
                               appendU32(b, 1);
                               appendU32(b, 16);
                           },
                           1));
    cases.emplace_back("string longer than the file",
                       withSlots(
                           [&](Bytes& b) {
                               // The name claims a length of 0x7FFFFFFF with four bytes behind it.
                               // Trusting that number would mean a huge allocation or a read past
                               // the end of the data.
                               appendU32(b, 0x7FFFFFFF);
                               appendU32(b, 0x00410041);
                           },
                           1));
    // Promises 4294967295 slots and holds one, so the reading must stop where the data ends and
    // not where the count does.
    cases.emplace_back("more slots than records", withSlots(first, 0xFFFFFFFF));
    cases.emplace_back("failing nested record",
                       withSlots(
                           [&](Bytes& b) {
                               // The failure sits in the inner record, where the kind is 7. It has
                               // to reach the outer frame, which must not keep a half-read child.
                               appendFrameSlotStart(b, "child");
                               appendRecordStart(b, "Child", 1);
                               appendString(b, "x");
                               appendString(b, "");
                               appendU32(b, 7);
                           },
                           1));

    for (const auto& [what, bytes] : cases) {
        const Load loaded = load(dir, bytes);
        EXPECT_FALSE(loaded.result) << what;
        EXPECT_EQ(describeFrame(loaded.frame), cleared) << what;
    }
}

TEST(FrameFile, BinarySlotsThatCannotBeCreatedAreLeftOut)
{
    TempDir dir;
    // Five records, two of which leave a slot in the root. The second "a" is a duplicate, and "#3"
    // and "#0" have the form of an index, so they can't name a new slot. "p>q" is a path: it
    // creates the frame p with the value q inside, and both get the label L.
    Bytes bytes = header(2, 5);
    appendRecordStart(bytes, "Subject", 5);
    appendValueSlot(bytes, "a", zvkVariant(std::int32_t{1}));
    appendValueSlot(bytes, "a", zvkVariant(std::int32_t{2}));
    appendValueSlot(bytes, "#3", zvkVariant(std::int32_t{3}));
    appendValueSlot(bytes, "p>q", zvkVariant(std::int32_t{4}), "L");
    appendFrameSlotStart(bytes, "#0");
    // The frame slot is left out, but its nested record is still in the file and has to be read
    // past.
    appendRecordStart(bytes, "", 0);
    const Load loaded = load(dir, text(bytes));
    EXPECT_TRUE(loaded.result);
    EXPECT_EQ(describeFrame(loaded.frame),
              "frame 'Subject'\n"
              "  a [] Variant Long 1\n"
              "  p [L] Frame\n"
              "    frame 'Frame'\n"
              "      q [L] Variant Long 4\n");
    // Records that are left out are reported like the others, so the progress still covers all
    // five.
    EXPECT_EQ(loaded.calls.size(), 5u);
}

TEST(FrameFile, CancellingClearsTheFrame)
{
    TempDir dir;
    const std::string binary = writeBinaryFrameFile(sampleFrame());
    const std::string textFile = writeTextFrameFile(sampleFrame());
    // Cancels at the first call, in the middle and at the last one, where the whole tree has been
    // read and must still be thrown away.
    for (const int cancelAt : {1, 5, countSlots(sampleFrame())}) {
        Load loaded = load(dir, binary, 1, cancelAt);
        EXPECT_FALSE(loaded.result);
        EXPECT_EQ(describeFrame(loaded.frame), cleared);
        // No report may follow the one that cancelled.
        EXPECT_EQ(loaded.calls.size(), static_cast<std::size_t>(cancelAt));
        loaded = load(dir, textFile, 0, cancelAt);
        EXPECT_FALSE(loaded.result);
        EXPECT_EQ(describeFrame(loaded.frame), cleared);
    }
}

TEST(FrameFile, LoadKeepsTheFramesOwnCallback)
{
    TempDir dir;
    writeFileBytes(dir / "f.bin", writeBinaryFrameFile(sampleFrame()));
    int calls = 0;
    zvkFrame frame("F");
    // The comparison is true for each count, so the callback only counts and never stops the load.
    frame.SetLoadProgress([&calls](std::int32_t, std::int32_t) { return ++calls > 0; });
    ASSERT_TRUE(frame.LoadFromFile((dir / "f.bin").string(), 1));
    const int once = calls;
    EXPECT_GT(once, 0);
    ASSERT_TRUE(frame.LoadFromFile((dir / "f.bin").string(), 1));
    // The first load replaced the frame's content but must not drop its callback, so an equal
    // second load doubles the count.
    EXPECT_EQ(calls, 2 * once);

    zvkFrame copy(frame); // a copy has no callback
    ASSERT_TRUE(copy.LoadFromFile((dir / "f.bin").string(), 1));
    EXPECT_EQ(calls, 2 * once);
}

TEST(FrameFile, NestingIsLimited)
{
    TempDir dir;
    // Builds the given number of frames, one inside the other, with a value in the innermost. The
    // root is the first level, so the loop writes levels - 1 frame slots, and each is followed by
    // the record of the next frame.
    const auto nested = [](int levels) {
        Bytes bytes = header(2, levels);
        for (int i = 1; i < levels; ++i) {
            appendRecordStart(bytes, "F", 1);
            appendFrameSlotStart(bytes, "s");
        }
        appendRecordStart(bytes, "F", 1);
        appendValueSlot(bytes, "v", zvkVariant(std::int32_t{1}));
        return text(bytes);
    };
    // 256 levels, root included, are the most that load.
    Load loaded = load(dir, nested(256));
    EXPECT_TRUE(loaded.result);
    std::string path;
    // The root needs no step, so 255 times "s>" leads to the innermost frame.
    for (int i = 1; i < 256; ++i)
        path += "s>";
    EXPECT_EQ(loaded.frame.GetLong(path + "v", 0), 1);

    // 257 is the first depth over the limit. With 100000 levels, a loader that went down first and
    // checked later could run out of stack.
    for (const int levels : {257, 100000}) {
        loaded = load(dir, nested(levels));
        EXPECT_FALSE(loaded.result) << levels;
        EXPECT_EQ(describeFrame(loaded.frame), cleared);
    }

    // A slot name with '>' creates the frames on its path: they count too.
    const auto pathName = [](int elements) {
        // A name of n elements creates n - 1 frames below the root and a value in the last. With
        // 256 elements that makes 255 frames plus the root, exactly the limit, and one more
        // element goes over it.
        std::string name = "a";
        for (int i = 1; i < elements; ++i)
            name += ">a";
        Bytes bytes = header(2, 1);
        appendRecordStart(bytes, "F", 1);
        appendValueSlot(bytes, name, zvkVariant(std::int32_t{1}));
        return text(bytes);
    };
    EXPECT_TRUE(load(dir, pathName(256)).result);
    for (const int elements : {257, 200000}) {
        loaded = load(dir, pathName(elements));
        EXPECT_FALSE(loaded.result) << elements;
        EXPECT_EQ(describeFrame(loaded.frame), cleared);
    }
}

TEST(FrameFile, TextFilesLoadBackAsWritten)
{
    TempDir dir;
    // Arrays and "Unsigned Long" values have no text form that reads back.
    zvkFrame frame = sampleFrame();
    for (const char* slot : {"Doubles", "Texts", "Unsigned Long"})
        ASSERT_EQ(frame.Remove(slot), zvkFrameDone);
    // Texts and group names that the file configuration must quote or escape.
    frame.SetString("Name", " \xD0\x98\xD0\xBC\xD1\x8F \"q\" \\ ");
    frame.RenameSlot("Capture", "Capture 1");
    // The path has to use the new name "Capture 1", since the first rename has already taken
    // effect.
    frame.RenameSlot("Capture 1>Files", "Files and more");

    // The root name only chooses the group in which the file keeps the frame. It must not show in
    // the loaded frame, so all three files give the same description.
    for (const std::string root : {"Frame", "Subject file", "with space\\and backslash"}) {
        const Load loaded = load(dir, writeTextFrameFile(frame, root), 0);
        ASSERT_TRUE(loaded.result) << root;
        EXPECT_EQ(describeFrame(loaded.frame), describeFrame(frame));
        EXPECT_EQ(loaded.calls.size(), static_cast<std::size_t>(countSlots(frame)));
    }
}

TEST(FrameFile, TextFileChecksAndSlots)
{
    TempDir dir;
    // Name in the root group tells which group holds the frame. The total of 9 is more than the
    // groups below define, which shows that it is passed on as it stands and not checked.
    const std::string root = "[Root]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=2\nTotal_slot_count=9\nName=Frame\n";
    // These checks come before the frame is touched, so its old slot stays. The first text has a
    // complete frame group and differs only in the case of its id, so the id must match exactly.
    const struct {
        const char* what;
        std::string text;
    } refused[] = {
        {"id in other case", "[Root]\nId=zvk_frame_text_file\nFrame_version=2\nName=Frame\n[Frame]\nName=F\n"},
        {"version 1", "[Root]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=1\nName=Frame\n"},
        {"no root name", "[Root]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=2\n"},
        {"no root group", "[Other]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=2\nName=Frame\n"},
        {"binary file", writeBinaryFrameFile(sampleFrame())},
    };
    for (const auto& c : refused) {
        const Load loaded = load(dir, c.text, 0);
        EXPECT_FALSE(loaded.result) << c.what;
        EXPECT_EQ(describeFrame(loaded.frame), unchanged()) << c.what;
    }

    const Load loaded = load(dir,
                             root +
                                 "[Frame]\nName=\nSlotCount=7\n"
                                 "[Frame\\\\Slot0]\nName=long\nType=Long\nData=12\nLabel=L\n"
                                 "[Frame\\\\Slot1]\nName=bad\nType=Long\nData=abc\n"
                                 "[Frame\\\\Slot2]\nName=\nType=Long\nData=1\n"
                                 "[Frame\\\\Slot3]\nName=unknown\nType=Number\nData=1\n"
                                 "[Frame\\\\Slot4]\nName=Child\nType=Frame\nLabel=C\n"
                                 "[Frame\\\\Slot5]\nName=double\nType=Double\nData=1.5\n"
                                 "[Frame\\\\Slot6]\nName=string\nType=String\nData=x y\n"
                                 "[Frame\\\\Slot7]\nName=beyond\nType=Long\nData=1\n"
                                 "[Frame\\\\Child]\nName=Kid\nSlotCount=1\n"
                                 "[Frame\\\\Child\\\\Slot0]\nName=inner\nType=Bool\nData=-1\n",
                             0);
    // SlotCount=7 covers Slot0 to Slot6, so Slot7 is never read. "abc" is no Long and Number is no
    // type, and these two slots are left out without failing the load. The frame slot Child finds
    // its content in the group named after the slot, while the frame's own name, Kid, comes from
    // that group. The empty name of the outer frame becomes 'Frame'.
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(describeFrame(loaded.frame),
              "frame 'Frame'\n"
              "  long [L] Variant Long 12\n"
              "  Child [C] Frame\n"
              "    frame 'Kid'\n"
              "      inner [] Variant Bool True\n"
              "  double [] Variant Double 1.5\n"
              "  string [] Variant String x y\n");
    // The skipped slot group is not counted; the ones left out are.
    std::vector<std::pair<std::int32_t, std::int32_t>> expected;
    // The counts cover eight slot groups, seven in Frame and one in Child. Slot2 has no name and
    // is passed over without a report, which leaves seven.
    for (std::int32_t i = 0; i < 7; ++i)
        expected.emplace_back(9, i);
    EXPECT_EQ(loaded.calls, expected);
}

TEST(FrameFile, TextFileWorkIsBoundedByTheFile)
{
    TempDir dir;
    const std::string root = "[Root]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=2\nName=R\n";
    // Unbounded work would show as this test running into CTest's time limit.
    Load loaded = load(dir,
                       root +
                           "[R]\nSlotCount=2000000000\n[R\\\\Slot0]\nName=a\nType=Long\nData=1\n"
                           "[R\\\\Slot1999999999]\nName=b\nType=Long\nData=2\n"
                           "[R\\\\Slot2000000000]\nName=c\nType=Long\nData=3\n",
                       0);
    EXPECT_TRUE(loaded.result);
    // A count of 2000000000 allows indices up to 1999999999, so the second group is just inside
    // and the third just outside. Trying each index in turn would take far too long; the work has
    // to follow the groups that are really there. The group gives no name, so the frame is called
    // 'Frame' and not R.
    EXPECT_EQ(describeFrame(loaded.frame), "frame 'Frame'\n  a [] Variant Long 1\n  b [] Variant Long 2\n");

    // Each level holds two frame slots that name the same group. The second
    // of one name is left out: the file loads. Names that differ in case only
    // are both kept, so the tree would double with every level: damage, found
    // long before it unfolds.
    for (const char* second : {"s", "S"}) {
        std::string doubling = root;
        std::string group = "R";
        // Both slots of a level lead to the same next group, so keeping both would double the
        // frames each time and give 2 to the power of 40 at the bottom, from a file of 120 groups.
        for (int level = 0; level < 40; ++level) {
            doubling += "[" + escapeGroupName(group) + "]\nSlotCount=2\n";
            doubling += "[" + escapeGroupName(group + "\\Slot0") + "]\nName=s\nType=Frame\n";
            doubling += "[" + escapeGroupName(group + "\\Slot1") + "]\nName=" + second + "\nType=Frame\n";
            // Following the small "s" is enough for both runs, since "S" leads to the same group.
            group += "\\s";
        }
        loaded = load(dir, doubling, 0);
        if (std::string(second) == "S") {
            EXPECT_FALSE(loaded.result);
            EXPECT_EQ(describeFrame(loaded.frame), cleared);
            continue;
        }
        ASSERT_TRUE(loaded.result);
        // The first s and 39 more make a path of 40 frames. The last one has no group of its own
        // and stays empty, so one step further must not exist.
        std::string path = "s";
        for (int level = 1; level < 40; ++level)
            path += ">s";
        EXPECT_TRUE(loaded.frame.Exists(path));
        EXPECT_FALSE(loaded.frame.Exists(path + ">s"));
        // One slot, not two: the repeated name was left out.
        EXPECT_EQ(loaded.frame.GetSlotCount(), 1u);
    }

    // A group that names itself through ".." has no end: damage, found at the
    // nesting limit.
    loaded = load(dir, root + "[R]\nSlotCount=1\n[R\\\\Slot0]\nName=x/../../R\nType=Frame\n", 0);
    // From R the name enters x, goes up twice to the top and comes back to R, so each level would
    // read the same slot again.
    EXPECT_FALSE(loaded.result);
    EXPECT_EQ(describeFrame(loaded.frame), cleared);

    // Nesting deeper than the limit is damage.
    std::string deep = root;
    std::string group = "R";
    // Each of the 300 levels is well formed and has a single frame slot, so nothing but the depth
    // can make this file fail.
    for (int level = 0; level < 300; ++level) {
        deep += "[" + escapeGroupName(group) + "]\nSlotCount=1\n[" + escapeGroupName(group + "\\Slot0") +
            "]\nName=s\nType=Frame\n";
        group += "\\s";
    }
    loaded = load(dir, deep, 0);
    EXPECT_FALSE(loaded.result);
    EXPECT_EQ(describeFrame(loaded.frame), cleared);
}

TEST(FrameFile, TextFilesWithRepeatedFrameSlotsOrSingleBackslashes)
{
    TempDir dir;
    // Group names hold backslashes: doubled as the file configuration writes
    // them, single as a person writes them.
    const auto file = [](const std::string& backslash) {
        std::string text = "[Root]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=2\nTotal_slot_count=6\nName=R\n"
                           "[R]\nName=Subject\nSlotCount=2\n";
        // Both slots carry the name s and therefore lead to the one group that follows, R with s
        // below it.
        text += "[R" + backslash + "Slot0]\nName=s\nType=Frame\nLabel=first\n";
        text += "[R" + backslash + "Slot1]\nName=s\nType=Frame\nLabel=second\n";
        text += "[R" + backslash + "s]\nName=Inner\nSlotCount=4\n";
        for (int i = 0; i < 4; ++i)
            text += "[R" + backslash + "s" + backslash + "Slot" + std::to_string(i) + "]\nName=v" + std::to_string(i) +
                "\nType=Long\nData=" + std::to_string(i) + "\n";
        return text;
    };
    // The second slot named "s" is left out; its group is the first one's.
    const std::string expected = "frame 'Subject'\n"
                                 "  s [first] Frame\n"
                                 "    frame 'Inner'\n"
                                 "      v0 [] Variant Long 0\n"
                                 "      v1 [] Variant Long 1\n"
                                 "      v2 [] Variant Long 2\n"
                                 "      v3 [] Variant Long 3\n";
    // The last case mixes both spellings, even within a single group name, and must give the same
    // tree as the other two.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"doubled backslashes", file("\\\\")},
        {"single backslashes", file("\\")},
        {"both",
         "[Root]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=2\nName=R\n[R]\nName=Subject\nSlotCount=2\n"
         "[R\\Slot0]\nName=s\nType=Frame\nLabel=first\n[R\\\\Slot1]\nName=s\nType=Frame\n"
         "[R\\\\s]\nName=Inner\nSlotCount=4\n[R\\s\\Slot0]\nName=v0\nType=Long\nData=0\n"
         "[R\\s\\\\Slot1]\nName=v1\nType=Long\nData=1\n[R\\\\s\\Slot2]\nName=v2\nType=Long\nData=2\n"
         "[R\\\\s\\\\Slot3]\nName=v3\nType=Long\nData=3\n"},
    };
    for (const auto& c : cases) {
        const Load loaded = load(dir, c.text, 0);
        EXPECT_TRUE(loaded.result) << c.what;
        EXPECT_EQ(describeFrame(loaded.frame), expected) << c.what;
        // The group read once reports its slots once, then both frame slots.
        EXPECT_EQ(loaded.calls.size(), 6u) << c.what;
    }
}

TEST(FrameFile, PathsThatAreNoRegularFilesAreRefusedAtOnce)
{
    TempDir dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Both loaders are tried, since each must refuse such a path before it opens or reads it like
    // a file.
    for (const std::int32_t fileType : {1, 0}) {
        for (const char* path : {fifo.c_str(), "/dev/zero"}) {
            zvkFrame frame = before();
            // The load runs on a second thread, because an open that waits would hang the test
            // itself. The future is declared after the frame and its destructor waits for the
            // thread, so the thread can't outlive the frame it refers to.
            auto loading = std::async(std::launch::async,
                                      [&frame, path, fileType] { return frame.LoadFromFile(path, fileType); });
            // A refusal needs no waiting, so a full second without a result counts as blocking.
            if (loading.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
                ADD_FAILURE() << path << " blocks, file type " << fileType;
                // A writer that comes and goes lets the waiting open return.
                ::close(::open(fifo.c_str(), O_WRONLY));
            }
            // For a blocked pipe this must come after the release above, or it would wait as long
            // as the open does.
            EXPECT_FALSE(loading.get()) << path << ", file type " << fileType;
            EXPECT_EQ(describeFrame(frame), unchanged()) << path << ", file type " << fileType;
        }
    }
}
