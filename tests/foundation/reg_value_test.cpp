/*
 * Checks single registry values: the bytes they are stored as, the rules by which Load accepts or
 * replaces what it finds, and how a full key, name and dir become a root, subkey and value name.
 * Data enters the store through Save or directly through RegistryKey, and is read back through
 * Load or directly, so the two directions can be checked apart. Load reports whether the bytes had
 * a usable form; a validator may still swap a readable value for the default. The tests that
 * expect no database need a registry folder without user.sqlite.
 */
#include "foundation/reg_value.h"

#include "platform/work_area.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string fullKey = "HKEY_CURRENT_USER\\Software\\Tamzo\\Test\\";

// Goes by the string's length and not by a NUL, so callers that need zero bytes build the string
// with an explicit length.
std::vector<std::uint8_t> raw(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Puts a value into the store behind the registry value's back.
void store(const std::string& subKey, const std::string& name, RegistryType type, const std::string& bytes)
{
    const auto key = RegistryKey::create(RegistryRoot::CurrentUser, subKey);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->setValue(name, RegistryData{type, raw(bytes)}));
}

// Opens the key anew, so the result is what the store holds and not what a value object remembers.
// A missing key and a missing value both give an empty optional.
std::optional<RegistryData> stored(RegistryRoot root, const std::string& subKey, const std::string& name)
{
    const auto key = RegistryKey::open(root, subKey);
    return key ? key->queryValue(name) : std::nullopt;
}

bool userDatabaseExists()
{
    return std::filesystem::exists(std::filesystem::path(std::getenv("ROSTRIX_REGISTRY_DIR")) / "user.sqlite");
}

} // namespace

// Fixes the stored bytes of the four value types, which must stay as they are for existing stores
// to remain readable.
TEST(RegValue, ByteForms)
{
    zvkRegString text(fullKey, "text", "", "default");
    text.SetValue("héllo");
    zvkRegBool flag(fullKey, "flag", "", false);
    flag.SetValue(true);
    zvkRegInt number(fullKey, "number", "", 0, false, 0, 0);
    number.SetValue(-2);
    zvkRegRectangle rect(fullKey, "rect", "", zvkRect(), false, false);
    rect.SetValue(zvkRect(1, -1, 0x01020304, 256));
    for (zvkRegValue* value : std::initializer_list<zvkRegValue*>{&text, &flag, &number, &rect})
        ASSERT_TRUE(value->Save()) << value->GetValueName();

    // Text is stored as UTF-8 with its closing NUL, so "héllo" takes 7 bytes: the é needs two.
    // Numbers are little-endian 32-bit: -2 becomes FE FF FF FF. A rectangle is four such numbers,
    // 16 bytes, in which 0x01020304 appears as 04 03 02 01 and 256 as 00 01 00 00.
    const struct {
        const char* name;
        RegistryType type;
        std::string bytes;
    } cases[] = {
        {"text", RegistryType::String, std::string("h\xC3\xA9llo\0", 7)},
        {"flag", RegistryType::Binary, std::string("\x01", 1)},
        {"number", RegistryType::Dword, std::string("\xFE\xFF\xFF\xFF", 4)},
        {"rect", RegistryType::Binary, std::string("\x01\0\0\0\xFF\xFF\xFF\xFF\x04\x03\x02\x01\0\x01\0\0", 16)},
    };
    for (const auto& c : cases) {
        const auto data = stored(RegistryRoot::CurrentUser, "Software\\Tamzo\\Test", c.name);
        ASSERT_TRUE(data) << c.name;
        EXPECT_EQ(data->type, c.type) << c.name;
        EXPECT_EQ(data->bytes, raw(c.bytes)) << c.name;
    }
    // False is stored as a zero byte; it does not remove the value, so it can override a default
    // of true.
    flag.SetValue(false);
    ASSERT_TRUE(flag.Save());
    EXPECT_EQ(stored(RegistryRoot::CurrentUser, "Software\\Tamzo\\Test", "flag")->bytes, raw(std::string(1, '\0')));
}

// Two outcomes are checked for each case, since they are independent: what Load returns and which
// value is left. Bytes of an unusable form give false and the default, while a readable number
// outside its range gives true and the default.
TEST(RegValue, ReadRules)
{
    // Each value starts from "changed" so that a read that takes the default
    // shows.
    const struct {
        const char* what;
        RegistryType type;
        std::string bytes; // stored, or nothing stored when "missing"
        bool missing;
        bool result;
        std::string expected; // value after the load, as text
    } stringCases[] = {
        {"with NUL", RegistryType::String, std::string("abc\0", 4), false, true, "abc"},
        {"without NUL", RegistryType::String, "abc", false, true, "abc"},
        {"inner NUL", RegistryType::String, std::string("ab\0cd\0", 6), false, true, "ab"},
        {"empty text", RegistryType::String, std::string("\0", 1), false, true, ""},
        {"type not checked", RegistryType::Dword, std::string("A\0\0\0", 4), false, true, "A"},
        {"no bytes", RegistryType::String, "", false, false, "default"},
        {"missing", RegistryType::String, "", true, false, "default"},
    };
    // Text ends at the first NUL, so the six bytes "ab", NUL, "cd", NUL read as "ab". A single NUL
    // is a valid empty text, whereas no bytes at all count as a failed read and bring the default.
    for (const auto& c : stringCases) {
        const std::string subKey = std::string("Software\\Strings\\") + c.what;
        // The key is made even for the case with no value, because a missing key is handled
        // differently: it would leave "changed" in place and not bring the default.
        ASSERT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, subKey));
        if (!c.missing)
            store(subKey, "v", c.type, c.bytes);
        zvkRegString value("HKCU\\" + subKey + "\\", "v", "", "default");
        value.SetValue("changed");
        EXPECT_EQ(value.Load(), c.result) << c.what;
        EXPECT_EQ(value.GetValue(), c.expected) << c.what;
    }

    // Only a single byte of 0 or 1 is accepted. A 2, or a 1 stored as four bytes, gives false and
    // the default, which is true here.
    const struct {
        std::string bytes;
        bool result;
        bool expected;
    } boolCases[] = {
        {std::string("\x01", 1), true, true},
        {std::string("\0", 1), true, false},
        {std::string("\x02", 1), false, true},
        {std::string("\x01\0\0\0", 4), false, true},
        {"", false, true},
    };
    for (const auto& c : boolCases) {
        store("Software\\Bools", "v", RegistryType::Binary, c.bytes);
        zvkRegBool value("HKCU\\Software\\Bools\\", "v", "", true);
        // Starting from the opposite of the expected result means that a load which changed
        // nothing would be noticed.
        value.SetValue(!c.expected);
        EXPECT_EQ(value.Load(), c.result) << c.bytes.size();
        EXPECT_EQ(value.GetValue(), c.expected) << c.bytes.size();
    }

    // A number must be exactly four bytes long; three or eight fail. The limits are inclusive, so
    // C8, which is 200, is kept. The default 7 is used though it lies outside 10 to 200 itself, so
    // defaults are not checked against the range. The smallest int is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const struct {
        std::string bytes;
        bool hasRange;
        int minimum, maximum;
        bool result;
        int expected;
    } intCases[] = {
        {std::string("\x2A\0\0\0", 4), false, 0, 0, true, 42},
        {std::string("\0\0\0\x80", 4), false, 0, 0, true, -2147483647 - 1},
        {std::string("\x2A\0\0", 3), false, 0, 0, false, 7},
        {std::string("\x2A\0\0\0\0\0\0\0", 8), false, 0, 0, false, 7},
        {std::string("\x05\0\0\0", 4), true, 10, 200, true, 7}, // below: the default, not 10
        {std::string("\xC8\0\0\0", 4), true, 10, 200, true, 200},
        {std::string("\x0F\0\0\0", 4), true, 20, 10, true, 7}, // empty range
    };
    for (const auto& c : intCases) {
        store("Software\\Ints", "v", RegistryType::Dword, c.bytes);
        zvkRegInt value("HKCU\\Software\\Ints\\", "v", "", 7, c.hasRange, c.minimum, c.maximum);
        value.SetValue(12345);
        EXPECT_EQ(value.Load(), c.result) << c.bytes.size() << " " << c.expected;
        EXPECT_EQ(value.GetValue(), c.expected) << c.bytes.size() << " " << c.expected;
    }

    const zvkRect fallback(1, 2, 3, 4);
    // One byte short of the 16 that a rectangle needs, so the load fails and the fallback replaces
    // the 9s.
    store("Software\\Rects", "wrong", RegistryType::Binary, std::string(15, '\0'));
    zvkRegRectangle wrong("HKCU\\Software\\Rects\\", "wrong", "", fallback, false, false);
    wrong.SetValue(zvkRect(9, 9, 9, 9));
    EXPECT_FALSE(wrong.Load());
    EXPECT_EQ(wrong.GetValue(), fallback);
}

// With no key to open, Load returns false but keeps the current 99 and does not fall back to 7,
// unlike a missing value in an existing key. Loading must not create the database either.
TEST(RegValue, MissingKeyLeavesTheValueAlone)
{
    zvkRegInt value("HKCU\\Software\\Nowhere\\", "v", "", 7, false, 0, 0);
    value.SetValue(99);
    EXPECT_FALSE(value.Load());
    EXPECT_EQ(value.GetValue(), 99);
    EXPECT_FALSE(userDatabaseExists());
}

TEST(RegValue, Validators)
{
    zvkRegInt ranged("HKCU\\Software\\V\\", "v", "", 50, true, 10, 200);
    // The first element names std::pair so that the list's type can be deduced; bare braces alone
    // would give none. Both limits are kept, while 9 and 300 turn into the default 50.
    for (const auto& [given, kept] : {std::pair{150, 150}, {10, 10}, {200, 200}, {300, 50}, {9, 50}}) {
        ranged.SetValue(given);
        EXPECT_EQ(ranged.GetValue(), kept) << given;
    }
    // With the minimum above the maximum no number is valid, so even 100, which lies between the
    // two, is replaced by the default.
    zvkRegInt empty("HKCU\\Software\\V\\", "v", "", 50, true, 200, 10);
    empty.SetValue(100);
    EXPECT_EQ(empty.GetValue(), 50);

    // The arguments are default, minimum and maximum. The default 5 lies outside 1 to 3 and is
    // still returned unchanged.
    const zvkRangeValidator<int> range(5, 1, 3);
    EXPECT_FALSE(range.IsEmpty());
    EXPECT_TRUE(range.IsValid(1));
    EXPECT_TRUE(range.IsValid(3));
    EXPECT_FALSE(range.IsValid(4));
    EXPECT_EQ(range.GetDefault(), 5);
    EXPECT_TRUE(zvkRangeValidator<int>(0, 3, 1).IsEmpty());
    const zvkAnyValueValidator<std::string> any("d");
    EXPECT_FALSE(any.IsEmpty());
    EXPECT_TRUE(any.IsValid("whatever"));
    EXPECT_EQ(any.GetDefault(), "d");
}

// Rectangles are adjusted on loading, against a work area fixed at 1024 by 738. With keepOnScreen,
// one that fits by size but sticks out moves to 0,0 and not to the nearest edge: 800 + 300 is
// beyond 1024. One that is too large or has no area gives the fallback. Centering puts 300 by 200
// at (1024 - 300) / 2 = 362 and (738 - 200) / 2 = 269, but leaves the fallback where it is. An
// exact fit is kept.
TEST(RegValue, RectangleWorkAreaRules)
{
    setWorkAreaSizeForTesting(1024, 738);
    const zvkRect fallback(10, 10, 100, 100);
    const struct {
        zvkRect stored;
        bool keepOnScreen, center;
        zvkRect expected;
    } cases[] = {
        {{5, 6, 300, 200}, false, false, {5, 6, 300, 200}},
        {{-20, 50, 300, 200}, false, false, {-20, 50, 300, 200}},
        {{-20, 50, 300, 200}, true, false, {0, 0, 300, 200}},
        {{800, 600, 300, 200}, true, false, {0, 0, 300, 200}},
        {{0, 0, 1024, 738}, true, false, {0, 0, 1024, 738}},
        {{0, 0, 2000, 100}, true, false, fallback},
        {{5, 6, 300, 200}, false, true, {362, 269, 300, 200}},
        {{-999, 999, 300, 200}, true, true, {362, 269, 300, 200}},
        {{5, 6, 2000, 100}, true, true, fallback},
        {{2147483647, 0, 2147483647, 1}, true, false, fallback},
        // A window without width or height is not kept, wherever it lies.
        {{5, 6, 0, 200}, true, false, fallback},
        {{5, 6, 300, -1}, true, false, fallback},
        {{5, 6, 0, 200}, false, false, {5, 6, 0, 200}},
    };
    for (const auto& c : cases) {
        // The writer has both rules off, so the rectangle reaches the store unaltered and only the
        // reader applies the rules under test.
        zvkRegRectangle writer("HKCU\\Software\\Rect\\", "r", "", zvkRect(), false, false);
        writer.SetValue(c.stored);
        ASSERT_TRUE(writer.Save());
        zvkRegRectangle reader("HKCU\\Software\\Rect\\", "r", "", fallback, c.keepOnScreen, c.center);
        // Load returns true even where the fallback is taken, since the stored bytes themselves
        // were readable.
        EXPECT_TRUE(reader.Load());
        EXPECT_EQ(reader.GetValue(), c.expected)
            << c.stored.position.x << "," << c.stored.position.y << " keep " << c.keepOnScreen;
    }
}

// The last backslash in the name separates the value name from a path, and that path goes below
// the dir: "P\name" with dir "D" is stored as "name" in "D\P". A name that ends in a backslash
// leaves an empty value name, which can still be saved and read.
TEST(RegValue, NameAndDirSplitting)
{
    const struct {
        const char* name;
        const char* dir;
        const char* valueName;
        const char* subKey;
    } cases[] = {
        {"plain", "", "plain", "Software\\Tamzo\\Test\\"},
        {"  plain  ", "  D  ", "plain", "Software\\Tamzo\\Test\\D"},
        {"P\\Q\\name", "", "name", "Software\\Tamzo\\Test\\P\\Q"},
        {"P\\name", "D", "name", "Software\\Tamzo\\Test\\D\\P"},
        {"P\\", "", "", "Software\\Tamzo\\Test\\P"},
    };
    for (const auto& c : cases) {
        zvkRegString value(fullKey, c.name, c.dir, "x");
        EXPECT_EQ(value.GetValueName(), c.valueName) << c.name;
        EXPECT_EQ(value.GetSubKey(), c.subKey) << c.name;
        value.SetValue(c.name);
        ASSERT_TRUE(value.Save()) << c.name;
        const auto data = stored(RegistryRoot::CurrentUser, c.subKey, c.valueName);
        ASSERT_TRUE(data) << c.name;
        // Drops the closing NUL before comparing. The text saved is the untrimmed name, so "
        // plain  " must come back with its spaces: trimming applies to names and dirs, not to
        // values.
        EXPECT_EQ(std::string(data->bytes.begin(), data->bytes.end() - 1), c.name);
    }
    // The declared name and dir are kept trimmed but whole.
    zvkRegString split(fullKey, " P\\name ", " D ", "x");
    EXPECT_EQ(split.GetDeclaredName(), "P\\name");
    EXPECT_EQ(split.GetDir(), "D");
    // A full key without its own trailing "\" still gets the dir below it.
    zvkRegString bare("HKCU\\Software\\Bare", "v", "D", "x");
    EXPECT_EQ(bare.GetSubKey(), "Software\\Bare\\D");
}

// The part before the first backslash picks the store. Case is ignored here, unlike in
// zvkRootKeyFromName, and an unknown first part such as "Anything" stands for the current user.
TEST(RegValue, RootsFromTheFullKey)
{
    const struct {
        const char* fullKey;
        bool saves;
        const char* databaseFile;
    } cases[] = {
        {"HKLM\\Software\\R\\", true, "machine.sqlite"},
        {"hkey_local_machine\\Software\\R\\", true, "machine.sqlite"},
        {"HKCU\\Software\\R\\", true, "user.sqlite"},
        {"Anything\\Software\\R\\", true, "user.sqlite"},
        // No store here for these roots: saving fails, loading gives the default.
        {"HKU\\Software\\R\\", false, nullptr},
        {"HKEY_CLASSES_ROOT\\Software\\R\\", false, nullptr},
        {"hkcc\\Software\\R\\", false, nullptr},
    };
    const std::filesystem::path dir = std::getenv("ROSTRIX_REGISTRY_DIR");
    for (const auto& c : cases) {
        // Starts each case without the databases, so that a file found after the save was made by
        // that save. The -wal and -shm files are SQLite's companions to the user database and go
        // with it.
        std::filesystem::remove(dir / "user.sqlite");
        std::filesystem::remove(dir / "user.sqlite-wal");
        std::filesystem::remove(dir / "user.sqlite-shm");
        std::filesystem::remove(dir / "machine.sqlite");
        zvkRegInt value(c.fullKey, "v", "", 1, false, 0, 0);
        value.SetValue(2);
        EXPECT_EQ(value.Save(), c.saves) << c.fullKey;
        if (c.databaseFile) {
            EXPECT_TRUE(std::filesystem::exists(dir / c.databaseFile)) << c.fullKey;
        }
        // A second object with the default 1 has to fetch the 2 from the store; where the root has
        // no store it stays at 1.
        zvkRegInt reader(c.fullKey, "v", "", 1, false, 0, 0);
        EXPECT_EQ(reader.Load(), c.saves) << c.fullKey;
        EXPECT_EQ(reader.GetValue(), c.saves ? 2 : 1) << c.fullKey;
    }
}

// A full key without a backslash has no subkey to split off, so the value stays unbound: it still
// holds its default, but Load and Save fail.
TEST(RegValue, UnboundValueNeverTouchesTheRegistry)
{
    zvkRegInt value("no backslash here", "v", "", 3, false, 0, 0);
    EXPECT_FALSE(value.IsBound());
    EXPECT_EQ(value.GetFullKey(), "");
    EXPECT_FALSE(value.Load());
    EXPECT_EQ(value.GetValue(), 3);
    EXPECT_FALSE(value.Save());
    EXPECT_FALSE(userDatabaseExists());

    zvkRegInt bound(fullKey, "v", "", 3, false, 0, 0);
    EXPECT_TRUE(bound.IsBound());
    // A blank key does more than fail: it also drops the binding the value had, so the earlier key
    // is no longer in use afterwards.
    EXPECT_FALSE(bound.SetKey("  ", "v", ""));
    EXPECT_FALSE(bound.IsBound());
    EXPECT_EQ(bound.GetSubKey(), "");
}

// Follows the key handle through its states: Save opens it and leaves it open, Load and Unbind
// leave it closed, and Write works only while it is open. Write therefore fails before the first
// Save and after Unbind.
TEST(RegValue, KeyStaysOpenAfterSaveOnly)
{
    zvkRegInt value(fullKey, "v", "", 3, false, 0, 0);
    EXPECT_FALSE(value.Write());
    EXPECT_EQ(value.GetDataSize(), 0u);
    ASSERT_TRUE(value.Save());
    EXPECT_TRUE(value.IsKeyOpen());
    EXPECT_EQ(value.GetDataSize(), 4u);
    // Writing through the open key needs no new save.
    value.SetValue(8);
    EXPECT_TRUE(value.Write());
    EXPECT_EQ(stored(RegistryRoot::CurrentUser, "Software\\Tamzo\\Test", "v")->bytes,
              raw(std::string("\x08\0\0\0", 4)));

    // A clone takes the current value, 8, but not the open key, so it needs a Save of its own
    // before Write can work. The cast below relies on Clone returning the same type as its source.
    std::unique_ptr<zvkRegValue> clone = value.Clone();
    EXPECT_FALSE(clone->IsKeyOpen());
    EXPECT_EQ(static_cast<zvkRegInt&>(*clone).GetValue(), 8);

    EXPECT_TRUE(value.Load());
    EXPECT_FALSE(value.IsKeyOpen());
    // Load has just closed the key, so this save opens it again to give Unbind something to close.
    ASSERT_TRUE(value.Save());
    value.Unbind();
    EXPECT_FALSE(value.IsKeyOpen());
    EXPECT_FALSE(value.Write());
}

// Short and long names are matched exactly, with their case. Any other name gives the current
// user's root, so "hklm" does not mean the machine's.
TEST(RegValue, RootNames)
{
    const struct {
        const char* name;
        RegistryRoot root;
    } cases[] = {
        {"HKCR", RegistryRoot::ClassesRoot},   {"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
        {"HKCC", RegistryRoot::CurrentConfig}, {"HKEY_CURRENT_CONFIG", RegistryRoot::CurrentConfig},
        {"HKCU", RegistryRoot::CurrentUser},   {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
        {"HKLM", RegistryRoot::LocalMachine},  {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
        {"HKU", RegistryRoot::Users},          {"HKEY_USERS", RegistryRoot::Users},
        {"hklm", RegistryRoot::CurrentUser},   {"", RegistryRoot::CurrentUser},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkRootKeyFromName(c.name), c.root) << c.name;
}
