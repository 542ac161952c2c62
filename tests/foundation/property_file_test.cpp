/*
 * Checks zvkPropertyFile, a reader of INI files selected by group and key, against files written
 * byte by byte and against wxFileConfig itself. A group is chosen with SetGroup and the reads that
 * follow look only there, returning the caller's default when the key or the file cannot be read.
 * Much of the care goes into group names, where a backslash belongs to the name while a slash
 * nests groups. C++ escaping doubles each backslash once more, so four in a literal are two in the
 * file.
 */
#include "foundation/property_file.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <wx/fileconf.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string utf16le(const std::u16string& text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        // Low byte first whatever the host's byte order: U+0418 becomes 18 04.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace

TEST(PropertyFile, ReadsKeysOfTheCurrentGroup)
{
    TempDir dir;
    const std::string text = "[PROPERTIES]\nName = first\nCount=12\nSpaced= 7 \nWord=abc\nMixed=12abc\n"
                             "Home=$HOME and %HOME%\n"
                             "[Other]\nName=second\n";
    writeFileBytes(dir / "a.ini", text);

    zvkPropertyFile file((dir / "a.ini").string());
    EXPECT_EQ(file.ReadString("Name", "-"), "first"); // "PROPERTIES" before any SetGroup
    EXPECT_EQ(file.ReadLong("Count", -1), 12);
    EXPECT_EQ(file.ReadLong("Spaced", -1), 7);
    EXPECT_EQ(file.ReadLong("Word", -1), -1);
    // A number followed by other characters gives the default, not the leading 12.
    EXPECT_EQ(file.ReadLong("Mixed", -1), -1);
    EXPECT_EQ(file.ReadLong("Absent", -1), -1);
    EXPECT_EQ(file.ReadString("Absent", "dflt"), "dflt");
    // Environment references are returned as written.
    EXPECT_EQ(file.ReadString("Home", ""), "$HOME and %HOME%");

    file.SetGroup("Other");
    EXPECT_EQ(file.ReadString("Name", "-"), "second");
    // Count exists only in the first group; a lookup does not fall back to it.
    EXPECT_EQ(file.ReadLong("Count", -1), -1);
    file.SetGroup("Missing");
    EXPECT_EQ(file.ReadString("Name", "-"), "-");

    EXPECT_EQ(readFileBytes(dir / "a.ini"), text); // reading writes nothing back
}

TEST(PropertyFile, GroupNameWithBackslashesIsOneGroup)
{
    TempDir dir;
    const std::string path = (dir / "b.ini").string();
    {
        // The inner block matters: the writer saves its entries when it is destroyed, before the
        // file is read below.
        wxFileConfig writer(wxEmptyString, wxEmptyString, path, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
        writer.SetPath("/Frame\\Slot0");
        writer.Write("Name", "slot");
        writer.SetPath("/Frame\\Child name\\Slot0");
        writer.Write("Name", "nested");
        writer.SetPath("/Frame/Slot0");
        writer.Write("Name", "subgroup");
    }
    // The configuration class escapes the backslash inside the section name.
    EXPECT_NE(readFileBytes(path).find("[Frame\\\\Slot0]"), std::string::npos) << readFileBytes(path);

    zvkPropertyFile file(path);
    file.SetGroup("Frame\\Slot0");
    EXPECT_EQ(file.ReadString("Name", ""), "slot");
    file.SetGroup("Frame\\Child name\\Slot0");
    EXPECT_EQ(file.ReadString("Name", ""), "nested");
    file.SetGroup("Frame/Slot0");
    EXPECT_EQ(file.ReadString("Name", ""), "subgroup");
    // This group exists only as the parent of Slot0 and has no Name of its own; the names that
    // start with "Frame\" do not belong to it.
    file.SetGroup("Frame");
    EXPECT_EQ(file.ReadString("Name", "none"), "none");
}

TEST(PropertyFile, DetectsTheTextEncoding)
{
    TempDir dir;
    writeFileBytes(dir / "utf16.ini", utf16le(u"\uFEFF[PROPERTIES]\r\nName=\u0418\u043C\u044F\r\n"));
    writeFileBytes(dir / "utf8.ini", "[PROPERTIES]\nName=\xD0\x98\xD0\xBC\xD1\x8F\n");

    EXPECT_EQ(zvkPropertyFile((dir / "utf16.ini").string()).ReadString("Name", ""), "\xD0\x98\xD0\xBC\xD1\x8F");
    EXPECT_EQ(zvkPropertyFile((dir / "utf8.ini").string()).ReadString("Name", ""), "\xD0\x98\xD0\xBC\xD1\x8F");
}

TEST(PropertyFile, UnreadablePathsGiveDefaults)
{
    TempDir dir;
    // An empty path, a file that is not there and a folder.
    const std::string paths[] = {"", (dir / "missing.ini").string(), dir.path().string()};
    for (const std::string& path : paths) {
        zvkPropertyFile file(path);
        file.SetGroup("PROPERTIES");
        EXPECT_EQ(file.ReadString("Name", "d"), "d") << path;
        EXPECT_EQ(file.ReadLong("Name", 5), 5) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.ini"));
}

TEST(PropertyFile, RelativePathIsTakenFromTheCurrentFolder)
{
    TempDir dir;
    writeFileBytes(dir / "rel.ini", "[PROPERTIES]\nName=here\n");
    // The current folder is shared by the whole process, so it is put back before the result is
    // checked.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const std::string name = zvkPropertyFile("rel.ini").ReadString("Name", "");
    std::filesystem::current_path(previous);
    EXPECT_EQ(name, "here");
}

TEST(PropertyFile, ListsTheNumbersOfNumberedGroups)
{
    TempDir dir;
    writeFileBytes(dir / "n.ini",
                   "[G\\\\Slot0]\n[G\\\\Slot10]\n[g\\\\sLOT2]\n[G\\\\Slot007]\n[G\\\\Slot]\n"
                   "[G\\\\Slot3x]\n[H\\\\Slot4]\n[G\\\\Slot99999999999999999999]\n"
                   "[a/b\\\\Slot5]\n[Root]\n");
    zvkPropertyFile file((dir / "n.ini").string());
    // Letter case is ignored and the numbers come back sorted. Slot007 is left out for its leading
    // zeros, Slot and Slot3x for not ending in a plain number, and the 20-digit one for not
    // fitting a long.
    EXPECT_EQ(file.GetGroupNumbers("G\\Slot"), (std::vector<long>{0, 2, 10}));
    EXPECT_EQ(file.GetGroupNumbers("H\\Slot"), std::vector<long>{4});
    EXPECT_EQ(file.GetGroupNumbers("a/b\\Slot"), std::vector<long>{5});
    // The part with slashes is resolved like a path: "a/./x/../b" is "a/b".
    EXPECT_EQ(file.GetGroupNumbers("a/./x/../b\\Slot"), std::vector<long>{5});
    EXPECT_EQ(file.GetGroupNumbers("X\\Slot"), std::vector<long>{});
    // Selecting a group that is not there does not make one.
    file.SetGroup("G\\Slot5");
    // A second object reads the file again, so a group that SetGroup had written to disk would
    // show up.
    EXPECT_EQ(zvkPropertyFile((dir / "n.ini").string()).GetGroupNumbers("G\\Slot"), (std::vector<long>{0, 2, 10}));
}

TEST(PropertyFile, TooDeeplyNestedGroupsAreNotRead)
{
    TempDir dir;
    std::string deep = "[PROPERTIES]\nName=x\n[a";
    for (int i = 0; i < 100000; ++i)
        deep += "/a";
    writeFileBytes(dir / "deep.ini", deep + "]\nKey=1\n");
    zvkPropertyFile file((dir / "deep.ini").string());
    // One group nested 100000 deep makes the whole file unread, including the harmless group
    // before it; 200 levels, below, are still accepted.
    EXPECT_EQ(file.ReadString("Name", "none"), "none");

    std::string nested = "[PROPERTIES]\nName=x\n[a";
    for (int i = 0; i < 200; ++i)
        nested += "/a";
    writeFileBytes(dir / "nested.ini", nested + "]\nKey=1\n");
    EXPECT_EQ(zvkPropertyFile((dir / "nested.ini").string()).ReadString("Name", "none"), "x");

    // "/" in keys and values nests nothing: such a file is read.
    writeFileBytes(dir / "values.ini",
                   "[PROPERTIES]\nName=" + std::string(100000, '/') + "\na" + deep.substr(21, 2000) + "=1\n");
    // The substring starts behind the opening bracket, so its slashes end up in a key name and not
    // in a group line.
    zvkPropertyFile values((dir / "values.ini").string());
    EXPECT_EQ(values.ReadString("Name", "none"), std::string(100000, '/'));

    // The lines are those the configuration class reads, in any encoding: in
    // UTF-16 a character such as U+010A holds a line-feed byte.
    std::u16string wide = u"\uFEFF[PROPERTIES]\nName=x\n[a";
    // In little-endian UTF-16 this character is the bytes 0A 01. Splitting the raw bytes at 0A
    // would break the group line into short pieces and hide its depth.
    for (int i = 0; i < 100000; ++i)
        wide += u"/\u010A";
    wide += u"]\nKey=1\n";
    writeFileBytes(dir / "utf16.ini", utf16le(wide));
    zvkPropertyFile wideFile((dir / "utf16.ini").string());
    EXPECT_EQ(wideFile.ReadString("Name", "none"), "none");
}

TEST(PropertyFile, ASingleBackslashInAGroupLineIsItself)
{
    TempDir dir;
    // Group line; the group that holds its key ("" for none); a group that
    // the file configuration alone would have made of it, which must not.
    const struct {
        const char* line;
        const char* group;
        // For the first row wxFileConfig drops the lone backslash and files the key under
        // "FrameSlot0"; it has to be found under "Frame\Slot0" and be absent from the other.
        const char* misread;
    } cases[] = {
        {"[Frame\\Slot0]", "Frame\\Slot0", "FrameSlot0"},
        {"[Frame\\\\Slot0]", "Frame\\Slot0", ""},
        {"[Frame\\\\Child\\ name\\Slot0]", "Frame\\Child name\\Slot0", ""}, // the class's escapes stay
        {"[a\\]b]", "a]b", ""},
        {"[a\\=b\\_c]", "a=b\\_c", "a=b_c"},
        {"  [x\\1] ; comment", "x\\1", "x1"},
        {"[end\\", "", "end"}, // no closing bracket
    };
    for (const auto& c : cases) {
        writeFileBytes(dir / "g.ini", std::string(c.line) + "\nKey=found\n");
        zvkPropertyFile file((dir / "g.ini").string());
        for (const std::string group : {c.group, c.misread}) {
            // An empty name means the row has nothing to check on that side.
            if (group.empty())
                continue;
            file.SetGroup(group);
            EXPECT_EQ(file.ReadString("Key", "none"), group == c.group ? "found" : "none") << c.line << " " << group;
        }
    }
}

TEST(PropertyFile, ValuesReadAsTheFileConfigurationReadsThem)
{
    TempDir dir;
    const std::string text = "[G]\nPath=C:\\dir\\file\nEscaped=a\\tb\\\\c\nQuoted=\" x \"\nKey\\ name=1\n"
                             "[Frame\\Slot0]\nData=\\S\n";
    writeFileBytes(dir / "v.ini", text);
    wxFileConfig reference(wxEmptyString, wxEmptyString, (dir / "v.ini").string(), wxEmptyString,
                           wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    // zvkPropertyFile expands no variables, so the reference must not either.
    reference.SetExpandEnvVars(false);
    zvkPropertyFile file((dir / "v.ini").string());
    file.SetGroup("G");
    for (const char* key : {"Path", "Escaped", "Quoted", "Key name"})
        EXPECT_EQ(file.ReadString(key, "none"), reference.Read(wxString("/G/") + key, "none").utf8_string()) << key;
    file.SetGroup("Frame\\Slot0");
    // The same key needs two group names: the reference loses the single backslash of the group
    // line, the property file keeps it. The backslash in the value is treated alike by both.
    EXPECT_EQ(file.ReadString("Data", "none"), reference.Read("/FrameSlot0/Data", "none").utf8_string());
}

TEST(PropertyFile, APathThatIsNoRegularFileIsNotOpened)
{
    TempDir dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading waits until a writer appears. The read runs on its own thread so
    // that such a wait shows up as a timeout instead of hanging the test.
    auto reading = std::async(std::launch::async,
                              [&fifo] { return zvkPropertyFile(fifo.string()).ReadString("Name", "none"); });
    if (reading.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
        ADD_FAILURE() << "the pipe blocks";
        ::close(::open(fifo.c_str(), O_WRONLY)); // lets the waiting open return
    }
    EXPECT_EQ(reading.get(), "none");
}
