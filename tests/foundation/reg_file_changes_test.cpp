// A save writes what its holder changed, so that holders of the same key in
// other programs keep what they stored; values the store holds in no
// readable form get their defaults as before.
#include "foundation/reg_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const path = "group";

void declare(zvkRegFile& file)
{
    file.AddInt("width", 320);
    file.AddInt("height", 240);
    file.AddString("name", "none");
}

// Another holder's save.
void storeBehindTheBack(const char* name, int value)
{
    zvkRegFile other("HKCU", path, 0, "");
    other.AddInt(name, 0);
    other.SetInt(name, value);
    ASSERT_TRUE(other.Save());
}

std::optional<RegistryData> stored(const std::string& name)
{
    const zvkRegFile file("HKCU", path, 0, "");
    const auto key = RegistryKey::open(RegistryRoot::CurrentUser, file.GetKeyPath(false));
    return key ? key->queryValue(name) : std::nullopt;
}

int storedInt(const char* name)
{
    zvkRegFile file("HKCU", path, 0, "");
    file.AddInt(name, -1);
    file.Load();
    return file.GetInt(name);
}

std::filesystem::path userStore()
{
    return std::filesystem::path(std::getenv("ROSTRIX_REGISTRY_DIR")) / "user.sqlite";
}

} // namespace

TEST(RegFileChanges, OnlyChangedValuesAreWritten)
{
    storeBehindTheBack("width", 640);
    storeBehindTheBack("height", 480);
    zvkRegFile holder("HKCU", path, 0, "");
    declare(holder);
    holder.Load();
    ASSERT_EQ(holder.GetInt("height"), 480);

    // Another program changes both; this holder sets its width anew and its
    // height to what it loaded.
    storeBehindTheBack("width", 800);
    storeBehindTheBack("height", 600);
    holder.SetInt("width", 1024);
    holder.SetInt("height", 480);
    EXPECT_TRUE(holder.Save());
    EXPECT_EQ(storedInt("width"), 1024);
    EXPECT_EQ(storedInt("height"), 600);

    // Once saved, a value counts as unchanged again.
    storeBehindTheBack("width", 1);
    EXPECT_TRUE(holder.Save());
    EXPECT_EQ(storedInt("width"), 1);
    // Set back and forth to what was last saved is no change either.
    holder.SetInt("width", 5);
    holder.SetInt("width", 1024);
    EXPECT_TRUE(holder.Save());
    EXPECT_EQ(storedInt("width"), 1);
}

TEST(RegFileChanges, SavingAnUnchangedHolderWritesNothing)
{
    zvkRegFile first("HKCU", path, 0, "");
    declare(first);
    first.SetString("name", "stored");
    ASSERT_TRUE(first.Save()); // never loaded: every value is written
    const auto before = std::filesystem::last_write_time(userStore());
    const auto size = std::filesystem::file_size(userStore());

    zvkRegFile holder("HKCU", path, 0, "");
    declare(holder);
    holder.Load();
    EXPECT_TRUE(holder.Save());
    zvkRegFile copy(holder);
    EXPECT_TRUE(copy.Save());
    EXPECT_EQ(std::filesystem::last_write_time(userStore()), before);
    EXPECT_EQ(std::filesystem::file_size(userStore()), size);
}

TEST(RegFileChanges, UnreadableValuesGetTheirDefaultsUnlessAnotherHolderStoredOne)
{
    // A boolean stored in the wrong form, the rest missing.
    const zvkRegFile keyOnly("HKCU", path, 0, "");
    const auto key = RegistryKey::create(RegistryRoot::CurrentUser, keyOnly.GetKeyPath(false));
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->setValue("flag", RegistryData{RegistryType::Dword, {1, 0, 0, 0}}));

    zvkRegFile holder("HKCU", path, 0, "");
    declare(holder);
    holder.AddBool("flag", true);
    holder.Load();
    storeBehindTheBack("height", 768); // stored after this holder's load
    EXPECT_TRUE(holder.Save());

    EXPECT_EQ(storedInt("width"), 320);
    EXPECT_EQ(storedInt("height"), 768);
    ASSERT_TRUE(stored("name"));
    EXPECT_EQ(stored("name")->bytes, (std::vector<std::uint8_t>{'n', 'o', 'n', 'e', 0}));
    ASSERT_TRUE(stored("flag"));
    EXPECT_EQ(stored("flag")->bytes, std::vector<std::uint8_t>{1}) << "the wrong form is replaced";
}

TEST(RegFileChanges, AFailedSaveIsReportedAndItsChangesKept)
{
    zvkRegFile holder("HKCU", path, 0, "");
    declare(holder);
    holder.Load();
    holder.SetInt("width", 1280);

    const std::string registryDir = std::getenv("ROSTRIX_REGISTRY_DIR");
    TempDir blocked;
    const std::filesystem::path plainFile = blocked / "plain-file";
    std::ofstream(plainFile) << "x";
    setenv("ROSTRIX_REGISTRY_DIR", (plainFile / "registry").c_str(), 1);
    EXPECT_FALSE(holder.Save());
    setenv("ROSTRIX_REGISTRY_DIR", registryDir.c_str(), 1);

    EXPECT_EQ(storedInt("width"), -1);
    EXPECT_TRUE(holder.Save());
    EXPECT_EQ(storedInt("width"), 1280);
}
