#include "foundation/property_file.h"

#include "tests/support/temp_dir.h"

#include <wx/fileconf.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(PropertyFile, ReadsKeysOfTheCurrentGroup)
{
    TempDir dir;
    const std::string text = "[PROPERTIES]\nName = first\nCount=12\nSpaced= 7 \nWord=abc\nMixed=12abc\n"
                             "Home=$HOME and %HOME%\n"
                             "[Other]\nName=second\n";
    writeBytes(dir / "a.ini", text);

    zvkPropertyFile file((dir / "a.ini").string());
    EXPECT_EQ(file.ReadString("Name", "-"), "first"); // "PROPERTIES" before any SetGroup
    EXPECT_EQ(file.ReadLong("Count", -1), 12);
    EXPECT_EQ(file.ReadLong("Spaced", -1), 7);
    EXPECT_EQ(file.ReadLong("Word", -1), -1);
    EXPECT_EQ(file.ReadLong("Mixed", -1), -1);
    EXPECT_EQ(file.ReadLong("Absent", -1), -1);
    EXPECT_EQ(file.ReadString("Absent", "dflt"), "dflt");
    EXPECT_EQ(file.ReadString("Home", ""), "$HOME and %HOME%");

    file.SetGroup("Other");
    EXPECT_EQ(file.ReadString("Name", "-"), "second");
    EXPECT_EQ(file.ReadLong("Count", -1), -1);
    file.SetGroup("Missing");
    EXPECT_EQ(file.ReadString("Name", "-"), "-");

    EXPECT_EQ(readBytes(dir / "a.ini"), text); // reading writes nothing back
}

TEST(PropertyFile, GroupNameWithBackslashesIsOneGroup)
{
    TempDir dir;
    const std::string path = (dir / "b.ini").string();
    {
        wxFileConfig writer(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        writer.SetPath("/Frame\\Slot0");
        writer.Write("Name", "slot");
        writer.SetPath("/Frame\\Child name\\Slot0");
        writer.Write("Name", "nested");
        writer.SetPath("/Frame/Slot0");
        writer.Write("Name", "subgroup");
    }
    // The configuration class escapes the backslash inside the section name.
    EXPECT_NE(readBytes(path).find("[Frame\\\\Slot0]"), std::string::npos) << readBytes(path);

    zvkPropertyFile file(path);
    file.SetGroup("Frame\\Slot0");
    EXPECT_EQ(file.ReadString("Name", ""), "slot");
    file.SetGroup("Frame\\Child name\\Slot0");
    EXPECT_EQ(file.ReadString("Name", ""), "nested");
    file.SetGroup("Frame/Slot0");
    EXPECT_EQ(file.ReadString("Name", ""), "subgroup");
    file.SetGroup("Frame");
    EXPECT_EQ(file.ReadString("Name", "none"), "none");
}

TEST(PropertyFile, DetectsTheTextEncoding)
{
    TempDir dir;
    const std::u16string text = u"\uFEFF[PROPERTIES]\r\nName=\u0418\u043C\u044F\r\n";
    std::string bytes;
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    writeBytes(dir / "utf16.ini", bytes);
    writeBytes(dir / "utf8.ini", "[PROPERTIES]\nName=\xD0\x98\xD0\xBC\xD1\x8F\n");

    EXPECT_EQ(zvkPropertyFile((dir / "utf16.ini").string()).ReadString("Name", ""), "\xD0\x98\xD0\xBC\xD1\x8F");
    EXPECT_EQ(zvkPropertyFile((dir / "utf8.ini").string()).ReadString("Name", ""), "\xD0\x98\xD0\xBC\xD1\x8F");
}

TEST(PropertyFile, UnreadablePathsGiveDefaults)
{
    TempDir dir;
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
    writeBytes(dir / "rel.ini", "[PROPERTIES]\nName=here\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const std::string name = zvkPropertyFile("rel.ini").ReadString("Name", "");
    std::filesystem::current_path(previous);
    EXPECT_EQ(name, "here");
}
