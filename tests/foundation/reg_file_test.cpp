/*
 * Checks how a zvkRegFile builds its key path, holds declared values in memory and moves them to
 * and from the store. The tests declare values before using them, since getters and setters find a
 * value by its declared name, dir and type. Setters change memory alone; the store changes on
 * Save, and a second object that declares the same names and then calls Load shows what was
 * written. The tests that expect no database need a registry folder in which no earlier save has
 * left user.sqlite.
 */
#include "foundation/reg_file.h"

#include "platform/work_area.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// ROSTRIX_REGISTRY_DIR must be set before this is called, since a path cannot be built from the
// null that getenv otherwise returns.
bool userDatabaseExists()
{
    return std::filesystem::exists(std::filesystem::path(std::getenv("ROSTRIX_REGISTRY_DIR")) / "user.sqlite");
}

// "count" is declared twice on purpose: the dir tells the two apart. The one without a dir accepts
// 10 to 200, while the one in "sub" has no range, so 9 is kept there but would turn into 50 in the
// other.
void declareAll(zvkRegFile& file)
{
    file.AddString("name", "nobody");
    file.AddBool("is_maximized", false);
    file.AddInt("count", 50, true, 10, 200);
    file.AddRectangle("frame", zvkRect(10, 20, 300, 200), true, false);
    file.AddInt("count", 5, false, 0, 0, "sub");
}

} // namespace

// The scope picks the fixed part of the path and whether the section is used. Scopes 1 and 2 put
// the section before the path, and an empty section adds no level; scopes 0 and 3 leave the
// section out even when it is "Common". Scope 7 gives the same bare "Software" prefix as scope 3.
TEST(RegFile, KeyPaths)
{
    const struct {
        const char* root;
        const char* path;
        int scope;
        const char* section;
        const char* expected;
    } cases[] = {
        {"HKCU", "logbook_frame", 0, "Common",
         "HKEY_CURRENT_USER\\Software\\Tamzo\\Tamzo Software\\Rostrix\\logbook_frame\\"},
        {"HKCU", "", 0, "", "HKEY_CURRENT_USER\\Software\\Tamzo\\Tamzo Software\\Rostrix\\"},
        {"HKCU", "", 1, "Common", "HKEY_CURRENT_USER\\Software\\Tamzo\\Tamzo Software\\Common\\"},
        {"HKCU", "", 1, "", "HKEY_CURRENT_USER\\Software\\Tamzo\\Tamzo Software\\"},
        {"HKCU", "a\\b", 1, "S", "HKEY_CURRENT_USER\\Software\\Tamzo\\Tamzo Software\\S\\a\\b\\"},
        {"HKLM", "", 2, "Common", "HKEY_LOCAL_MACHINE\\Software\\Tamzo\\Common\\"},
        {"HKLM", "x", 2, "", "HKEY_LOCAL_MACHINE\\Software\\Tamzo\\x\\"},
        {"HKCU", "", 3, "Common", "HKEY_CURRENT_USER\\Software\\"},
        {"HKCU", "Other\\Program", 7, "", "HKEY_CURRENT_USER\\Software\\Other\\Program\\"},
    };
    for (const auto& c : cases) {
        const zvkRegFile file(c.root, c.path, c.scope, c.section);
        EXPECT_EQ(file.GetKeyPath(true), c.expected) << c.scope << " " << c.path;
        // The short form is the long one without the root and its backslash: for
        // HKEY_CURRENT_USER, 17 characters, the first 18 are dropped.
        EXPECT_EQ(file.GetKeyPath(false), std::string(c.expected).substr(file.GetRoot().size() + 1));
    }
}

// Root names are matched with their case, so "hklm" becomes the current user's root and not the
// machine's. Unknown and empty names end there too.
TEST(RegFile, RootNormalisation)
{
    const struct {
        const char* given;
        const char* root;
    } cases[] = {
        {"HKCU", "HKEY_CURRENT_USER"},  {"HKEY_CURRENT_USER", "HKEY_CURRENT_USER"},
        {"HKLM", "HKEY_LOCAL_MACHINE"}, {"HKEY_LOCAL_MACHINE", "HKEY_LOCAL_MACHINE"},
        {"hkcu", "HKEY_CURRENT_USER"},  {"hklm", "HKEY_CURRENT_USER"},
        {"HKU", "HKEY_CURRENT_USER"},   {"", "HKEY_CURRENT_USER"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkRegFile(c.given, "", 0, "").GetRoot(), c.root) << c.given;
    // Starts from a scope, section and path that differ from the defaults, so that the path after
    // Clear shows them reset to scope 0 with no section or path. The root becomes empty and the
    // declared values are gone.
    zvkRegFile file("HKLM", "p", 1, "s");
    file.AddBool("b", true);
    file.Clear();
    EXPECT_EQ(file.GetRoot(), "");
    EXPECT_EQ(file.GetKeyPath(false), "Software\\Tamzo\\Tamzo Software\\Rostrix\\");
    EXPECT_EQ(file.FindValue("b"), nullptr);
}

TEST(RegFile, SavesOnlyOnSaveAndLoadsBack)
{
    // Pins the work area so that the outcome for the frame does not depend on the screen of the
    // machine running the test.
    setWorkAreaSizeForTesting(1024, 738);
    {
        zvkRegFile file("HKCU", "settings", 0, "");
        declareAll(file);
        file.SetString("name", "Ann");
        file.SetBool("is_maximized", true);
        file.SetInt("count", 120);
        file.SetInt("count", 9, "sub");
        file.SetRectangle("frame", zvkRect(1, 2, 30, 40));
    }
    // The object above went out of scope with changed values but without Save, so this shows that
    // destruction writes nothing.
    EXPECT_FALSE(userDatabaseExists());

    zvkRegFile file("HKCU", "settings", 0, "");
    declareAll(file);
    file.Load();
    EXPECT_EQ(file.GetString("name"), "nobody");
    EXPECT_EQ(file.GetInt("count"), 50);
    file.SetString("name", "Ann");
    file.SetBool("is_maximized", true);
    file.SetInt("count", 120);
    file.SetInt("count", 9, "sub");
    file.SetRectangle("frame", zvkRect(1, 2, 30, 40));
    file.Save();

    // The key is spelled in capitals here and still finds the saved values: key names ignore case,
    // unlike the declared value names, where "COUNT" does not find "count".
    zvkRegFile again("HKCU", "SETTINGS", 0, "");
    declareAll(again);
    again.Load();
    EXPECT_EQ(again.GetString("name"), "Ann");
    EXPECT_TRUE(again.GetBool("is_maximized"));
    EXPECT_EQ(again.GetInt("count"), 120);
    EXPECT_EQ(again.GetInt("count", "sub"), 9);
    EXPECT_EQ(again.GetRectangle("frame"), zvkRect(1, 2, 30, 40));
    EXPECT_EQ(again.GetSubKeyNames(), std::vector<std::string>{"sub"});
}

// Asking for a value under the wrong type or an undeclared name gives the empty value of the type
// asked for, not an error, and setting one that way changes nothing.
TEST(RegFile, GettersAndSettersByDeclaredNameAndType)
{
    zvkRegFile file("HKCU", "t", 0, "");
    declareAll(file);
    file.AddString("name", "second declaration");
    EXPECT_EQ(file.GetInt("name"), 0);
    EXPECT_EQ(file.GetString("count"), "");
    EXPECT_FALSE(file.GetBool("missing"));
    EXPECT_EQ(file.GetRectangle("name"), zvkRect());
    file.SetBool("missing", true);
    file.SetBool("name", true);
    EXPECT_EQ(file.GetString("name"), "nobody");
    // A value out of range is replaced by the default 50, not clamped to the upper limit 200.
    file.SetInt("count", 300);
    EXPECT_EQ(file.GetInt("count"), 50);
    // Names and dirs are matched trimmed, and the first declaration wins.
    EXPECT_EQ(file.FindValue("  count ", " sub "), file.FindValue("count", "sub"));
    EXPECT_NE(file.FindValue("count", "sub"), nullptr);
    EXPECT_EQ(file.FindValue("COUNT"), nullptr);
    EXPECT_EQ(file.GetString("name"), "nobody");
}

TEST(RegFile, CopyHasItsOwnValues)
{
    zvkRegFile source("HKLM", "copy", 2, "Common");
    declareAll(source);
    zvkRegFile copy(source);
    EXPECT_EQ(copy.GetKeyPath(true), source.GetKeyPath(true));
    copy.SetInt("count", 150);
    copy.SetString("name", "copy");
    EXPECT_EQ(source.GetInt("count"), 50);
    EXPECT_EQ(source.GetString("name"), "nobody");
    EXPECT_EQ(copy.GetInt("count"), 150);
    // The copy shares the validator: the range still holds.
    copy.SetInt("count", 5);
    EXPECT_EQ(copy.GetInt("count"), 50);

    // The two objects share a key path but not their values, so the source sees the copy's name
    // only after the copy has saved and the source has loaded.
    copy.Save();
    source.Load();
    EXPECT_EQ(source.GetString("name"), "copy");
}

// Saving "mid\deeper" is enough to make "mid" a child of the parent, though nothing was saved in
// "mid" itself. The later "MID" is the same key and the first spelling stays, so four saves give
// three names.
TEST(RegFile, SubKeyNames)
{
    zvkRegFile parent("HKCU", "parent", 0, "");
    EXPECT_TRUE(parent.GetSubKeyNames().empty());
    for (const char* child : {"zeta", "Alpha", "mid\\deeper", "MID"}) {
        zvkRegFile file("HKCU", std::string("parent\\") + child, 0, "");
        file.AddBool("b", true);
        file.Save();
    }
    EXPECT_EQ(parent.GetSubKeyNames(), (std::vector<std::string>{"Alpha", "mid", "zeta"}));
    EXPECT_TRUE(zvkRegFile("HKLM", "parent", 0, "").GetSubKeyNames().empty());
}

TEST(RegFile, EmptyFileTouchesNothing)
{
    zvkRegFile file;
    EXPECT_EQ(file.GetRoot(), "");
    file.Load();
    file.Save();
    EXPECT_FALSE(userDatabaseExists());
}
