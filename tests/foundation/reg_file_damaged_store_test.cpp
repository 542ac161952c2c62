// A registry database that is damaged reads as empty and is moved aside, not
// overwritten, by the next save.
#include "foundation/reg_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void overwrite(const fs::path& file, std::size_t offset, std::size_t count)
{
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out << std::string(count, '\xA5');
}

void declare(zvkRegFile& file)
{
    file.AddString("home_directory", "/default");
    file.AddInt("count", 7);
}

void saveGood()
{
    zvkRegFile file("HKCU", "damage", 0, "");
    declare(file);
    file.SetString("home_directory", "/stored");
    file.SetInt("count", 1000);
    for (int i = 0; i < 200; ++i) // enough values for several pages
        file.AddString("filler" + std::to_string(i), std::string(100, 'f'));
    file.Save();
}

std::vector<fs::path> movedAside(const fs::path& dir)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("user.sqlite.corrupt-"))
            found.push_back(entry.path());
    }
    return found;
}

} // namespace

TEST(RegFileDamagedStore, ReadsDefaultsAndIsMovedAsideOnSave)
{
    const struct {
        const char* what;
        void (*damage)(const fs::path& file);
    } cases[] = {
        {"no database at all",
         [](const fs::path& file) { std::ofstream(file, std::ios::binary) << std::string(5000, 'x'); }},
        {"broken schema page", [](const fs::path& file) { saveGood(), overwrite(file, 100, 3000); }},
        {"broken data pages",
         [](const fs::path& file) { saveGood(), overwrite(file, 4096, fs::file_size(file) - 4096); }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        setenv("ROSTRIX_REGISTRY_DIR", dir.path().c_str(), 1);
        const fs::path file = dir / "user.sqlite";
        c.damage(file);
        const std::string damaged = contents(file);

        zvkRegFile reader("HKCU", "damage", 0, "");
        declare(reader);
        reader.Load();
        EXPECT_EQ(reader.GetString("home_directory"), "/default") << c.what;
        EXPECT_EQ(reader.GetInt("count"), 7) << c.what;
        EXPECT_TRUE(reader.GetSubKeyNames().empty()) << c.what;
        EXPECT_EQ(contents(file), damaged) << c.what;

        zvkRegFile writer("HKCU", "damage", 0, "");
        declare(writer);
        writer.SetInt("count", 42);
        writer.Save();

        const std::vector<fs::path> aside = movedAside(dir.path());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(contents(aside[0]), damaged) << c.what;
        zvkRegFile again("HKCU", "damage", 0, "");
        declare(again);
        again.Load();
        EXPECT_EQ(again.GetInt("count"), 42) << c.what;
        EXPECT_EQ(again.GetString("home_directory"), "/default") << c.what;
    }
}

TEST(RegFileDamagedStore, UnwritableMachineStoreFailsSilently)
{
    TempDir dir;
    std::ofstream(dir / "plain-file") << "x";
    // A folder that cannot be made, even by root.
    setenv("ROSTRIX_REGISTRY_DIR", (dir / "plain-file" / "registry").c_str(), 1);
    zvkRegFile file("HKLM", "", 2, "Common");
    declare(file);
    file.SetInt("count", 3);
    file.Save();
    file.Load();
    EXPECT_EQ(file.GetInt("count"), 3); // nothing could be read, the value stays
    zvkRegFile fresh("HKLM", "", 2, "Common");
    declare(fresh);
    fresh.Load();
    EXPECT_EQ(fresh.GetInt("count"), 7);
    EXPECT_EQ(contents(dir / "plain-file"), "x");
}
