/*
 * Checks how a set of sectors is kept in text files and in frames. A text line holds start and end
 * in degrees and an optional description, separated by semicolons, while sectors in memory and in
 * frames hold radians. Saving has one fixed form, with decimal points and CR LF, but loading also
 * accepts other line ends, the user's decimal separator and several encodings. The tests therefore
 * set the user's locale or the interface language before they load. Failed loads must leave the
 * set alone, and failed saves the old file.
 */
#include "foundation/frame.h"
#include "foundation/language.h"
#include "imaging/qzr_sector_set.h"

#include "tests/imaging/sector_angles.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/locale_probe.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <sys/stat.h>

namespace {

// The user's settings are read once per process; every test runs in a
// process of its own, so each makes up its user before the first read.
void setUserLocale(const char* name)
{
    // LC_ALL outranks the other LC_ variables and LANG, but not LANGUAGE, which gettext consults
    // separately. Clearing them all leaves nothing of the machine's own settings.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        unsetenv(variable);
    setenv("LC_ALL", name, 1);
}

// Tests compare angles for exact equality, so they build the expected values with the same radians
// helper.
zvkQZRSector sectorInDegrees(double start, double end, const std::string& description)
{
    zvkQZRSector sector;
    sector.start = radians(start);
    sector.end = radians(end);
    sector.description = description;
    return sector;
}

zvkQZRSectorSet loadBytes(const TempDir& dir, const std::string& bytes)
{
    // Each call overwrites the same file. If loading fails, the check is recorded and the set
    // comes back as it stands, so callers still assert the count before they read a sector.
    writeFileBytes(dir / "in.sec", bytes);
    zvkQZRSectorSet set;
    EXPECT_TRUE(set.LoadFromTextFile((dir / "in.sec").string()));
    return set;
}

std::string utf16Bytes(const std::u16string& text, bool bigEndian)
{
    std::string bytes;
    // Bytes are split off by value, so the result does not depend on the machine's byte order: the
    // unit 0x041F becomes 1F 04 in little-endian order and 04 1F in big-endian order.
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Must match savedSet line by line. Angles keep five significant digits, so 123.456789 becomes
// 123.46. An empty description drops its separator too. Only the first two semicolons separate
// fields, so the description "; x" survives in the last line.
const char* const savedFile = "280; 315; Right eye\r\n"
                              "-30; 20\r\n"
                              "45; 80; Левый глаз\r\n"
                              "0; 360\r\n"
                              "1e-05; 123.46; ; x\r\n";

zvkQZRSectorSet savedSet()
{
    zvkQZRSectorSet set;
    set.Append(sectorInDegrees(280, 315, "Right eye"));
    set.Append(sectorInDegrees(-30, 20, ""));
    set.Append(sectorInDegrees(45, 80, "Левый глаз"));
    // A default sector is the full turn, written as 0; 360.
    set.Append(zvkQZRSector());
    set.Append(sectorInDegrees(0.00001, 123.456789, "; x"));
    return set;
}

} // namespace

TEST(SectorFile, SavesDegreesWithPointsAndCrLfWhateverTheProcessLocale)
{
    setUserLocale("C");
    const char* const processLocale = systemHasLocale("ru_RU.UTF-8") ? "ru_RU.UTF-8" : "C";
    // With the Russian locale the C library formats numbers with a decimal comma, which must not
    // reach the file. Where that locale is not installed, the test still checks the format under
    // "C".
    std::setlocale(LC_NUMERIC, processLocale);
    TempDir dir;
    ASSERT_TRUE(savedSet().SaveToTextFile((dir / "out.sec").string()));
    // Put back before loading, so that the part below runs under the plain locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(readFileBytes(dir / "out.sec"), savedFile);

    // Read back, the file gives the same sectors, not brought into one turn.
    const zvkQZRSectorSet loaded = loadBytes(dir, savedFile);
    ASSERT_EQ(loaded.GetCount(), 5u);
    EXPECT_EQ(loaded.GetSector(1).start, radians(-30));
    EXPECT_EQ(loaded.GetSector(2).description, "Левый глаз");
    EXPECT_EQ(loaded.GetSector(3).end, radians(360));
    // Saving what was loaded gives the same bytes: the rounding happens once, and the trip through
    // radians does not change the five digits.
    ASSERT_TRUE(loaded.SaveToTextFile((dir / "again.sec").string()));
    EXPECT_EQ(readFileBytes(dir / "again.sec"), savedFile);

    ASSERT_TRUE(zvkQZRSectorSet().SaveToTextFile((dir / "empty.sec").string()));
    EXPECT_EQ(readFileBytes(dir / "empty.sec"), "");
}

// Blanks are allowed before a number but not after it, so "10 ;20" is skipped while " \t10;\t20"
// is read. Descriptions are trimmed at both ends. The end may be smaller than the start, as in the
// case of 15 and 7.
TEST(SectorFile, ReadsOnlyLinesOfTwoWholeNumbers)
{
    // The "C" locale has no decimal comma, which is why "10,5; 20" is skipped here.
    setUserLocale("C");
    const double nan = std::nan("");
    const struct {
        const char* line;
        double start; // NaN: the line is skipped
        double end;
        const char* description;
    } cases[] = {
        {"10;20", 10, 20, ""},
        {"10; 20; ; x", 10, 20, "; x"},
        {"10; 20;  Right eye \t", 10, 20, "Right eye"},
        {" \t10;\t20", 10, 20, ""},
        {"-30; 20", -30, 20, ""},
        {"+1.5e1; 7.", 15, 7, ""},
        {"1e-400; 20", 0, 20, ""}, // too small a number is 0, not a fault
        {"10 ;20", nan, 0, ""},
        {"10; 20 ", nan, 0, ""},
        {"Right; 20", nan, 0, ""},
        {"10; x20", nan, 0, ""},
        {"", nan, 0, ""},
        {"10", nan, 0, ""},
        {"10;", nan, 0, ""},
        {";20", nan, 0, ""},
        {"10,5; 20", nan, 0, ""},
        {"1e400; 20", nan, 0, ""},
        {"10; -1e400", nan, 0, ""},
        {"inf; 20", nan, 0, ""},
        {"10; -infinity", nan, 0, ""},
        {"nan; 20", nan, 0, ""},
        {"1e308; 20", nan, 0, ""}, // finite degrees, endless radians
    };
    TempDir dir;
    for (const auto& c : cases) {
        const zvkQZRSectorSet set = loadBytes(dir, std::string(c.line) + "\r\n");
        // NaN is unequal even to itself, so the marker needs isnan rather than a comparison.
        if (std::isnan(c.start)) {
            EXPECT_EQ(set.GetCount(), 0u) << c.line;
            continue;
        }
        ASSERT_EQ(set.GetCount(), 1u) << c.line;
        EXPECT_EQ(set.GetSector(0).start, radians(c.start)) << c.line;
        EXPECT_EQ(set.GetSector(0).end, radians(c.end)) << c.line;
        EXPECT_EQ(set.GetSector(0).description, c.description) << c.line;
    }
}

TEST(SectorFile, LinesEndInAnyOfTheUsualWaysAndBadOnesAreSkipped)
{
    setUserLocale("C");
    TempDir dir;
    // Covers LF, CR LF, a lone CR and a last line without any end. The bad line takes no place in
    // the set, so 50;60 is sector 2.
    const zvkQZRSectorSet set = loadBytes(dir, "10;20\nbad\r\n30;40\r50;60");
    ASSERT_EQ(set.GetCount(), 3u);
    EXPECT_EQ(set.GetSector(2).end, radians(60));
}

TEST(SectorFile, AcceptsTheUsersDecimalSeparatorBesidesThePoint)
{
    if (!systemHasLocale("ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    setUserLocale("ru_RU.UTF-8");
    ASSERT_EQ(zvkGetDecimalPoint(), ',');
    TempDir dir;
    // The comma counts as a separator only inside numbers, and the description keeps its own. The
    // third line is dropped: "1,000.5" has both signs, and the comma is not taken as a thousands
    // mark.
    const zvkQZRSectorSet set = loadBytes(dir, "10,5; 20,25; a,b\r\n10.5; 20\r\n1,000.5; 2\r\n");
    ASSERT_EQ(set.GetCount(), 2u);
    EXPECT_EQ(set.GetSector(0).start, radians(10.5));
    EXPECT_EQ(set.GetSector(0).end, radians(20.25));
    EXPECT_EQ(set.GetSector(0).description, "a,b");
    EXPECT_EQ(set.GetSector(1).start, radians(10.5));

    // Written with points all the same.
    ASSERT_TRUE(set.SaveToTextFile((dir / "out.sec").string()));
    EXPECT_EQ(readFileBytes(dir / "out.sec"), "10.5; 20.25; a,b\r\n10.5; 20\r\n");
}

TEST(SectorFile, FilesWithoutMarkThatAreNotUtf8AreInTheInterfaceLanguagesCodePage)
{
    setUserLocale("C");
    // The same first three bytes give different text under Rus and Eng, so only the language can
    // decide. In the Polish case the letter d is written as \x64, because a plain d after \xf3
    // would be read as another hex digit of that escape.
    const struct {
        const char* language;
        const char* bytes;
        const char* text;
    } cases[] = {
        {"Rus", "\xcf\xf0\xe0\xe2\xfb\xe9 \xe3\xeb\xe0\xe7", "Правый глаз"},
        {"Eng", "\xcf\xf0\xe0", "Ïðà"},
        {"Ger", "\xe4\xdf", "äß"},
        {"Pol", "\xa3\xf3\x64\x9f", "Łódź"},
        {"Rom", "\xba\xfe", "şţ"},
        {"Lat", "Lab\xe2 acs", "Labā acs"},
        {"Lit", "\xe0\xeb", "ąė"},
        {"Est", "\xf5\xfc", "õü"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        // Has to come before the load, which picks the code page by the language in force at that
        // moment.
        ASSERT_TRUE(zvkSetLanguage(zvkFindLanguage(c.language))) << c.language;
        const zvkQZRSectorSet set = loadBytes(dir, std::string("10; 20; ") + c.bytes + "\r\n");
        ASSERT_EQ(set.GetCount(), 1u) << c.language;
        EXPECT_EQ(set.GetSector(0).description, c.text) << c.language;
    }

    // UTF-8, with or without a mark, and UTF-16 with one are read as such.
    ASSERT_TRUE(zvkSetLanguage(zvkFindLanguage("Rus")));
    // The mark is part of the string, so utf16Bytes writes it in the byte order of the text.
    const std::u16string line = u"\ufeff1; 2; Пи\r\n";
    // The literal is split after the mark, since the digit 1 would otherwise be taken into the
    // escape \xbf.
    for (const std::string& bytes : {std::string("1; 2; Пи\r\n"),
                                     std::string("\xef\xbb\xbf"
                                                 "1; 2; Пи\r\n"),
                                     utf16Bytes(line, false), utf16Bytes(line, true)}) {
        const zvkQZRSectorSet set = loadBytes(dir, bytes);
        ASSERT_EQ(set.GetCount(), 1u);
        EXPECT_EQ(set.GetSector(0).description, "Пи");
    }
}

TEST(SectorFile, UnreadableFileLeavesTheSetAsItWas)
{
    TempDir dir;
    zvkQZRSectorSet set = savedSet();
    EXPECT_FALSE(set.LoadFromTextFile((dir / "missing.sec").string()));
    EXPECT_FALSE(set.LoadFromTextFile(dir.path().string()));
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here.
    // The load has to refuse it without waiting, or the test would hang.
    ASSERT_EQ(mkfifo((dir / "pipe.sec").c_str(), 0600), 0);
    EXPECT_FALSE(set.LoadFromTextFile((dir / "pipe.sec").string()));
    // A byte that the code page of the interface language (Western)
    // leaves undefined: the file is no text at all.
    ASSERT_TRUE(zvkSetLanguage(zvkFindLanguage("Eng")));
    writeFileBytes(dir / "undefined.sec", "10; 20; \x81\r\n");
    EXPECT_FALSE(set.LoadFromTextFile((dir / "undefined.sec").string()));
    // One set goes through all the failed loads, so a single one that cleared or extended it would
    // show here.
    EXPECT_EQ(set.GetCount(), savedSet().GetCount());

    // A readable file without a single sector empties it.
    const std::string noSectors[] = {"nothing here\r\n", "",         "\xef\xbb\xbf",
                                     "\xff\xfe",         "\xfe\xff", std::string("\xff\xfe\0\0", 4)};
    for (const std::string& bytes : noSectors) {
        zvkQZRSectorSet emptied = savedSet();
        writeFileBytes(dir / "none.sec", bytes);
        EXPECT_TRUE(emptied.LoadFromTextFile((dir / "none.sec").string())) << bytes.size();
        EXPECT_EQ(emptied.GetCount(), 0u) << bytes.size();
    }
}

TEST(SectorFile, FailedSaveKeepsTheOldFile)
{
    TempDir dir;
    writeFileBytes(dir / "a.sec", "1; 2\r\n");
    {
        // The saved set needs far more than 8 bytes, so writing fails partway. The old contents
        // survive only if the target is not truncated before the new data is complete. The block
        // lifts the limit again, so the last save fails for its missing folder alone.
        ScopedFileSizeLimit limit(8);
        EXPECT_FALSE(savedSet().SaveToTextFile((dir / "a.sec").string()));
    }
    EXPECT_EQ(readFileBytes(dir / "a.sec"), "1; 2\r\n");
    EXPECT_FALSE(savedSet().SaveToTextFile((dir / "no-folder" / "a.sec").string()));
}

// Frames keep the angles as unrounded radians, so the values read back are exactly equal, unlike
// those from a text file. In a slot path ">" steps into a sub-frame and "#2" picks its third slot
// by position.
TEST(SectorFrame, WritesOneSubFramePerSectorAndReadsItBack)
{
    const zvkQZRSectorSet set = savedSet();
    const zvkFrame frame = set.WriteToFrame();
    EXPECT_EQ(frame.GetName(), "Frame");
    ASSERT_EQ(frame.GetSlotCount(), 5u);
    EXPECT_EQ(frame.GetSlotName(4), "Sector4");
    EXPECT_EQ(frame.GetFrame("Sector0").GetName(), "Frame");
    EXPECT_EQ(frame.GetFrame("Sector0").GetSlotCount(), 3u);
    EXPECT_EQ(frame.GetSlotName("Sector0>#2"), "description");
    EXPECT_EQ(frame.GetDouble("Sector1>start_angle", 0), radians(-30));
    EXPECT_EQ(frame.GetDouble("Sector3>end_angle", 0), zvkTwoPi);
    EXPECT_EQ(frame.GetString("Sector2>description", ""), "Левый глаз");
    for (const char* slot : {"Sector0", "Sector0>start_angle", "Sector0>end_angle", "Sector0>description"})
        EXPECT_EQ(frame.GetLabel(slot), "") << slot;

    zvkQZRSectorSet read;
    // Starts with one sector in the set, to show that reading replaces the contents instead of
    // adding to them.
    read.Append(zvkQZRSector());
    ASSERT_TRUE(read.ReadFromFrame(frame));
    ASSERT_EQ(read.GetCount(), set.GetCount());
    for (std::uint32_t i = 0; i < set.GetCount(); ++i) {
        EXPECT_EQ(read.GetSector(i).start, set.GetSector(i).start) << i;
        EXPECT_EQ(read.GetSector(i).end, set.GetSector(i).end) << i;
        EXPECT_EQ(read.GetSector(i).description, set.GetSector(i).description) << i;
    }
}

TEST(SectorFrame, ReadsSlotsInOrderWithDefaultsAndSkipsEndlessAngles)
{
    zvkFrame frame("Frame");
    zvkFrame wide("Frame");
    // The end is stored before the start to show that angles are found by slot name, not by
    // position. At 9.5 radians it is more than a full turn and must come back unreduced.
    wide.SetDouble("end_angle", 9.5, "");
    wide.SetDouble("start_angle", -1, "");
    wide.SetString("description", "wide", "");
    zvkFrame endless("Frame");
    endless.SetDouble("start_angle", std::numeric_limits<double>::infinity(), "");
    zvkFrame undefined("Frame");
    undefined.SetDouble("end_angle", std::nan(""), "");
    zvkFrame mistyped("Frame");
    mistyped.SetLong("start_angle", 1);
    // The name zz comes first to show that sectors follow the order of the slots, not their names,
    // and that a name need not begin with Sector.
    frame.SetFrame("zz", wide, "");
    frame.SetString("plain", "not a frame");
    frame.SetFrame("a", endless, "");
    frame.SetFrame("b", undefined, "");
    frame.SetFrame("c", mistyped, "");

    zvkQZRSectorSet set;
    ASSERT_TRUE(set.ReadFromFrame(frame));
    // Five slots give three sectors. Neither the infinite angle nor the NaN reaches the set, and
    // the integer 1 stored as start_angle is not taken as an angle.
    ASSERT_EQ(set.GetCount(), 3u);
    EXPECT_EQ(set.GetSector(0).start, -1);
    EXPECT_EQ(set.GetSector(0).end, 9.5);
    EXPECT_EQ(set.GetSector(0).description, "wide");
    for (std::uint32_t i : {1u, 2u}) {
        EXPECT_EQ(set.GetSector(i).start, 0) << i;
        // A missing end angle reads as 0, although a default sector ends at a full turn.
        EXPECT_EQ(set.GetSector(i).end, 0) << i;
        EXPECT_EQ(set.GetSector(i).description, "") << i;
    }

    // An empty frame is valid input: reading succeeds and clears the three sectors.
    EXPECT_TRUE(set.ReadFromFrame(zvkFrame("Frame")));
    EXPECT_EQ(set.GetCount(), 0u);
}
