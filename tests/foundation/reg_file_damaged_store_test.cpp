// A registry database that is damaged reads as empty and is moved aside, not
// overwritten, by the next save.
#include "foundation/reg_file.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The range must lie inside the file for its length to stay the same: writing past the end would
// make it grow, and the later byte comparison would then be about a different kind of damage.
void overwrite(const fs::path& file, std::size_t offset, std::size_t count)
{
    // Opening with both in and out keeps the existing bytes; out alone would truncate the file and
    // leave only the overwritten part.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out << std::string(count, '\xA5');
}

void declare(zvkRegFile& file)
{
    file.AddString("home_directory", "/default");
    file.AddInt("count", 7);
}

// Writes to wherever ROSTRIX_REGISTRY_DIR points at the time of the call, so the caller sets that
// first. The stored values, "/stored" and 1000, differ from the declared defaults, "/default" and
// 7, so a later read shows which of the two it got.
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
    // Two of the damage functions first save a good store and then spoil it, so they can run only
    // once the registry folder is set. The last one starts at offset 4096 and leaves the bytes
    // before it as saved.
    const struct {
        const char* what;
        void (*damage)(const fs::path& file);
    } cases[] = {
        {"no database at all", [](const fs::path& file) { writeFileBytes(file, std::string(5000, 'x')); }},
        {"broken schema page", [](const fs::path& file) { saveGood(), overwrite(file, 100, 3000); }},
        {"broken data pages",
         [](const fs::path& file) { saveGood(), overwrite(file, 4096, fs::file_size(file) - 4096); }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        setenv("ROSTRIX_REGISTRY_DIR", dir.path().c_str(), 1);
        const fs::path file = dir / "user.sqlite";
        c.damage(file);
        // Taken after the damage and before the first Load, so that one copy can prove two things:
        // loading changed nothing, and the file moved aside is the damaged one, byte for byte.
        const std::string damaged = readFileBytes(file);

        zvkRegFile reader("HKCU", "damage", 0, "");
        declare(reader);
        reader.Load();
        EXPECT_EQ(reader.GetString("home_directory"), "/default") << c.what;
        EXPECT_EQ(reader.GetInt("count"), 7) << c.what;
        EXPECT_TRUE(reader.GetSubKeyNames().empty()) << c.what;
        EXPECT_EQ(readFileBytes(file), damaged) << c.what;

        zvkRegFile writer("HKCU", "damage", 0, "");
        declare(writer);
        // 42 is neither the default 7 nor the 1000 from saveGood, so reading it back proves that
        // it came from this save. The home directory must then read as "/default", which shows
        // that nothing of the damaged store was carried over.
        writer.SetInt("count", 42);
        writer.Save();

        const std::vector<fs::path> aside = movedAside(dir.path());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(readFileBytes(aside[0]), damaged) << c.what;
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
    writeFileBytes(dir / "plain-file", "x");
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
    EXPECT_EQ(readFileBytes(dir / "plain-file"), "x");
}

// Feeds cut and bit-flipped copies of one good database to Load and then Save. Whatever the load
// made of the file, a save after it must leave a store from which the new value can be read.
TEST(RegFileDamagedStore, TruncatedAndMutatedFilesNeverBreakLoadOrSave)
{
    TempDir source;
    setenv("ROSTRIX_REGISTRY_DIR", source.path().c_str(), 1);
    saveGood();
    const std::string good = readFileBytes(source / "user.sqlite");
    ASSERT_GT(good.size(), 8192u);

    std::vector<std::string> variants;
    // The added 1 rounds the step up, so 13 cuts cover the file: with 26000 bytes the step is 2001
    // and the sizes run 0, 2001 and so on to 24012. The first variant is an empty file, and the
    // whole file is not among them.
    for (std::size_t size = 0; size < good.size(); size += good.size() / 13 + 1)
        variants.push_back(good.substr(0, size));
    const std::size_t truncations = variants.size();
    std::uint32_t seed = 12345;
    for (int i = 0; i < 40; ++i) {
        std::string mutated = good;
        for (int flips = 0; flips < 8; ++flips) {
            // The fixed start value and the unsigned wrap-around make the same variants on each
            // run, so a variant number in a failure message can be reproduced. The remainder picks
            // the byte and the top three bits pick one of its eight bits.
            seed = seed * 1664525u + 1013904223u;
            mutated[seed % mutated.size()] ^= static_cast<char>(1u << (seed >> 29));
        }
        variants.push_back(mutated);
    }

    for (std::size_t i = 0; i < variants.size(); ++i) {
        TempDir dir;
        setenv("ROSTRIX_REGISTRY_DIR", dir.path().c_str(), 1);
        writeFileBytes(dir / "user.sqlite", variants[i]);
        zvkRegFile reader("HKCU", "damage", 0, "");
        declare(reader);
        reader.Load();
        // A flipped bit may change a stored value itself; a cut file holds
        // what it held or nothing.
        const int count = reader.GetInt("count");
        if (i < truncations) {
            EXPECT_TRUE(count == 7 || count == 1000) << "variant " << i << ": " << count;
        }

        reader.SetInt("count", 99);
        reader.Save();
        zvkRegFile again("HKCU", "damage", 0, "");
        declare(again);
        again.Load();
        EXPECT_EQ(again.GetInt("count"), 99) << "variant " << i;
    }
}
