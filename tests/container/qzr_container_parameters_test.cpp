/*
 * Checks how a named set of container settings and the database folder are kept in the registry.
 * Constructing a set reads what is stored under its key, falling back to defaults or to the
 * records it was given. Setters change the object, and Save writes the set with its records,
 * though the load folder is written at once. The tests look at the stored side through a separate
 * registry file object, so a value that only lives in memory does not pass for a saved one.
 */
#include "container/db_path_setting.h"
#include "container/qzr_container_parameters.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The base key and the set's name, joined by a backslash.
const char* const setKey = "qzr_container\\WithoutFilter";

// Each call constructs a new set, and so reads the registry as it is at that moment. Values that
// should be found must be saved before the call.
zvkQZRContainerParameters makeSet(const std::string& name = "WithoutFilter",
                                  const zvkQZRViewSchemeParameters& viewScheme = {},
                                  const zvkQZRCenteringMethodParameters& centering = {})
{
    return zvkQZRContainerParameters(name, zvkQZRNoiseFilterParameters(), viewScheme, centering);
}

// What the registry holds under the set's key, read with defaults that no
// stored value has.
zvkRegFile storedValues()
{
    // Names are registered with their defaults first, and Load then fills in those that exist. The
    // result is a snapshot, so call this again after a later save.
    zvkRegFile file("HKCU", setKey, 0, "");
    file.AddBool("is_video_mode", true);
    file.AddInt("max_items_number_for_static_mode", -1);
    file.AddInt("max_items_number_for_dynamic_mode", -1);
    file.AddString("last_path_to_save", "none");
    file.AddString("last_path_to_load", "none");
    file.AddString("last_path_to_scan", "none");
    file.AddBool("sectors_synchronized", false);
    file.Load();
    return file;
}

// The order in which subkeys are listed does not matter to the callers.
bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST(QZRContainerParameters, FreshUserGetsTheDefaultsAndTheDatabaseFolder)
{
    // With nothing stored, the database folder is QZRData in the user's home, and the three folder
    // settings fall back to it.
    const std::string dbPath = wxGetHomeDir().utf8_string() + "/QZRData";
    EXPECT_EQ(zvkGetDBPath(), dbPath);

    zvkQZRContainerParameters parameters = makeSet();
    EXPECT_EQ(parameters.GetKeyPath(), setKey);
    EXPECT_FALSE(parameters.GetIsVideoMode());
    EXPECT_EQ(parameters.GetMaxItemsForStaticMode(), 500);
    EXPECT_EQ(parameters.GetMaxItemsForDynamicMode(), 100);
    EXPECT_TRUE(parameters.GetSectorsSynchronized());
    for (const char* folder : {"last_path_to_save", "last_path_to_load", "last_path_to_scan"})
        EXPECT_EQ(parameters.GetFolder(folder), dbPath) << folder;
    EXPECT_EQ(parameters.GetLastPathToLoad(), dbPath);

    parameters.SetSectorsSynchronized(false);
    // One save writes the values that were never changed too, which makes the defaults visible in
    // the registry.
    parameters.Save();
    zvkRegFile stored = storedValues();
    EXPECT_FALSE(stored.GetBool("is_video_mode"));
    EXPECT_EQ(stored.GetInt("max_items_number_for_static_mode"), 500);
    EXPECT_EQ(stored.GetInt("max_items_number_for_dynamic_mode"), 100);
    for (const char* folder : {"last_path_to_save", "last_path_to_load", "last_path_to_scan"})
        EXPECT_EQ(stored.GetString(folder), dbPath) << folder;
    EXPECT_FALSE(stored.GetBool("sectors_synchronized"));
    // The records are subkeys of an attributes key below the set, not values of the set itself.
    const zvkRegFile attributes("HKCU", std::string(setKey) + "\\attributes", 0, "");
    const std::vector<std::string> records = attributes.GetSubKeyNames();
    EXPECT_EQ(records.size(), 3u);
    for (const char* record : {"noise_filter", "view_scheme", "centering_method"})
        EXPECT_TRUE(contains(records, record)) << record;
}

TEST(QZRContainerParameters, LimitOutsideItsRangeReadsAsTheDefault)
{
    zvkRegFile stored("HKCU", setKey, 0, "");
    // 50 is outside the accepted range and gives the default of 500, while 2000 for the other mode
    // is inside and is kept. An unusable number is replaced, not moved to the nearest limit.
    stored.AddInt("max_items_number_for_static_mode", 50);
    stored.AddInt("max_items_number_for_dynamic_mode", 2000);
    // Must come before makeSet, which reads the limits.
    stored.Save();
    zvkQZRContainerParameters parameters = makeSet();
    EXPECT_EQ(parameters.GetMaxItemsForStaticMode(), 500);
    EXPECT_EQ(parameters.GetMaxItemsForDynamicMode(), 2000);
}

TEST(QZRContainerParameters, FolderThatIsGoneReadsAsTheDatabaseFolder)
{
    TempDir temp;
    const std::filesystem::path folder = temp / "images";
    std::filesystem::create_directory(folder);
    zvkQZRContainerParameters parameters = makeSet();
    // Blanks and tabs around the path are cut off, so the bare folder is returned.
    parameters.SetLastPathToLoad("  " + folder.string() + "\t");
    EXPECT_EQ(parameters.GetLastPathToLoad(), folder.string());
    // The folder's existence is checked when it is read, not just when it is set, so removing it
    // changes the answer of the same object. A blank path also leads to the database folder.
    std::filesystem::remove(folder);
    EXPECT_EQ(parameters.GetLastPathToLoad(), zvkGetDBPath());
    parameters.SetLastPathToLoad("   ");
    EXPECT_EQ(parameters.GetLastPathToLoad(), zvkGetDBPath());
}

TEST(QZRContainerParameters, LoadFolderIsSavedAtOnceVideoModeOnlyWithTheSet)
{
    TempDir temp;
    zvkQZRContainerParameters parameters = makeSet();
    // The order matters: the load folder is written while video mode is still false, and the later
    // setter changes only the object.
    parameters.SetLastPathToLoad(temp.path().string());
    parameters.SetIsVideoMode(true);
    EXPECT_EQ(storedValues().GetString("last_path_to_load"), temp.path().string());
    // storedValues defaults this flag to true, so false here is a value really found in the
    // registry.
    EXPECT_FALSE(storedValues().GetBool("is_video_mode"));
    // The records wait for the whole save.
    EXPECT_TRUE(zvkRegFile("HKCU", setKey, 0, "").GetSubKeyNames().empty());

    parameters.Save();
    EXPECT_TRUE(storedValues().GetBool("is_video_mode"));
    EXPECT_TRUE(makeSet().GetIsVideoMode());
}

TEST(QZRContainerParameters, RecordsFromTheRegistryReplaceTheGivenOnes)
{
    zvkQZRViewSchemeParameters scheme;
    scheme.coloringType = zvkQZRColoringTypeBluePalette;
    scheme.showNoise = false;
    {
        // The inner scope ends this object before the next one is built, so the records can reach
        // it only through the registry.
        zvkQZRContainerParameters parameters = makeSet();
        parameters.SetViewScheme(scheme);
        parameters.SetCenteringMethod({zvkQZRCenteringMethodGeometricCenter, 10, 20});
        parameters.Save();
    }
    // The arguments differ from what was saved on purpose. They count only where the registry has
    // no record.
    const zvkQZRContainerParameters reread = makeSet("WithoutFilter", zvkQZRViewSchemeParameters(),
                                                     zvkQZRCenteringMethodParameters::GetProgramDefault());
    EXPECT_EQ(reread.GetViewScheme(), scheme);
    EXPECT_EQ(reread.GetCenteringMethod(),
              zvkQZRCenteringMethodParameters(zvkQZRCenteringMethodGeometricCenter, 10, 20));

    // A set the registry does not hold keeps what it was given.
    const zvkQZRContainerParameters other = makeSet("WithFilter", zvkQZRViewSchemeParameters::GetProgramDefault());
    EXPECT_EQ(other.GetViewScheme(), zvkQZRViewSchemeParameters::GetProgramDefault());
    EXPECT_EQ(other.GetNoiseFilter(), zvkQZRNoiseFilterParameters());
}

TEST(QZRContainerParameters, EmptySetNameUsesTheBaseKeyAlone)
{
    zvkQZRContainerParameters parameters = makeSet("");
    // An empty name adds neither a key level nor a trailing backslash.
    EXPECT_EQ(parameters.GetKeyPath(), "qzr_container");
    parameters.SetIsVideoMode(true);
    parameters.Save();
    zvkRegFile stored("HKCU", "qzr_container", 0, "");
    // Registered as false, so the true read below can only come from the save.
    stored.AddBool("is_video_mode", false);
    stored.Load();
    EXPECT_TRUE(stored.GetBool("is_video_mode"));
}

TEST(QZRContainerParameters, DatabaseFolderIsReadEveryTimeAndSavedAsLastRead)
{
    zvkRegFile common("HKCU", "", 1, "Common");
    common.AddString("DB_path", "");
    common.Load();
    // Nothing is stored yet, so the empty default shows through.
    EXPECT_EQ(common.GetString("DB_path"), "");

    zvkSaveDBPathSetting();
    // The object still holds its earlier reading and has to load again to see what was written by
    // the call above.
    common.Load();
    EXPECT_EQ(common.GetString("DB_path"), wxGetHomeDir().utf8_string() + "/QZRData");

    // Stored by another program, on another system: returned as stored.
    common.SetString("DB_path", "c:\\QZRData");
    common.Save();
    // The stored text is returned with its backslash intact and without asking whether the folder
    // exists. It also replaces the home folder returned before, so no earlier answer is kept.
    EXPECT_EQ(zvkGetDBPath(), "c:\\QZRData");
    // The fallback for a set's folders goes through the same setting and follows the change.
    EXPECT_EQ(makeSet().GetLastPathToLoad(), "c:\\QZRData");
}
