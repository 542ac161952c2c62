/*
 * Checks a store of registry-like keys and typed values that lies in SQLite files, one for the
 * current user and one for the local machine. The tests write through RegistryKey and
 * RegistryTransaction and look at the outcome through the store or through an SQLite connection of
 * their own, which sees committed data only. The environment decides where the files lie. Some
 * tests expect no database or an empty one at their start, so each needs a fresh
 * ROSTRIX_REGISTRY_DIR. The locking tests hold the file from a second connection, and there the
 * order of steps matters.
 */
#include "platform/registry_store.h"

#include "platform/registry_waiting.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::filesystem::path registryDir()
{
    // The variable must be set before a test calls this, since a path cannot be built from a null
    // pointer.
    return std::getenv("ROSTRIX_REGISTRY_DIR");
}

RegistryData bytes(RegistryType type, std::string text)
{
    // Copies by the string's length, so zero bytes inside the text survive.
    return RegistryData{type, std::vector<std::uint8_t>(text.begin(), text.end())};
}

// Reads one text from a database file behind the store's back.
std::string queryText(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string result = "<none>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The statement has to go before the connection, because sqlite3_close refuses while one
        // is still open. Finalizing a null statement does nothing.
        sqlite3_finalize(statement);
    }
    // Reached after a failed open too, as SQLite usually hands out a handle even then and it must
    // be released.
    sqlite3_close(db);
    return result;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // A null value removes the variable, which is not the same as setting it to an empty text.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // Copied into a string before the change, since setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty m_old means the variable did not exist before, so it is removed again and not set
    // to "". Nested objects for the same name unwind correctly because the inner one ends first.
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

// Short waits and the given number of tries for the test's saves.
class ShortWaits {
public:
    explicit ShortWaits(int tries) { setRegistryWaitingForTesting({20, tries}); }
    // Goes back to the default settings and not to those in force before, so two of these objects
    // must not overlap.
    ~ShortWaits() { setRegistryWaitingForTesting({}); }
};

} // namespace

TEST(RegistryStore, DatabaseLocations)
{
    EXPECT_EQ(registryDatabasePath(RegistryRoot::CurrentUser), registryDir() / "user.sqlite");
    EXPECT_EQ(registryDatabasePath(RegistryRoot::LocalMachine), registryDir() / "machine.sqlite");
    // The other roots have no database at all, so there is no path to give.
    for (RegistryRoot other : {RegistryRoot::ClassesRoot, RegistryRoot::CurrentConfig, RegistryRoot::Users})
        EXPECT_FALSE(registryDatabasePath(other));

    // With the redirection gone, the user's path comes from XDG_CONFIG_HOME or else from HOME. The
    // old values return at the end of the test.
    const ScopedEnv redirect("ROSTRIX_REGISTRY_DIR", nullptr);
    const ScopedEnv home("HOME", "/home/someone");
    {
        const ScopedEnv config("XDG_CONFIG_HOME", "/elsewhere/config");
        EXPECT_EQ(registryDatabasePath(RegistryRoot::CurrentUser), "/elsewhere/config/tamzo/registry.sqlite");
    }
    // Unset, empty and relative all fall back to .config under HOME. The cast gives the null entry
    // the same type as the texts, without which the list would not compile.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        const ScopedEnv config("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(registryDatabasePath(RegistryRoot::CurrentUser), "/home/someone/.config/tamzo/registry.sqlite");
    }
    // The machine's path depends on neither HOME nor the configuration folder.
    EXPECT_EQ(registryDatabasePath(RegistryRoot::LocalMachine), "/var/lib/tamzo/registry.sqlite");
}

TEST(RegistryStore, ValuesKeepTypeAndBytesExactly)
{
    const auto key = RegistryKey::create(RegistryRoot::CurrentUser, "Software\\Test\\");
    ASSERT_TRUE(key);
    // Lengths are given wherever a zero byte belongs to the value, because a plain literal would
    // end at the first one. An empty value and a type number made by a cast must come back
    // unchanged as well.
    const RegistryData cases[] = {
        bytes(RegistryType::String, std::string("text\0", 5)),
        bytes(RegistryType::String, std::string("a\0b\0", 4)),
        bytes(RegistryType::Binary, std::string("\x01", 1)),
        bytes(RegistryType::Dword, std::string("\xFE\xFF\xFF\xFF", 4)),
        bytes(RegistryType::Binary, ""),
        bytes(static_cast<RegistryType>(11), "12345678"),
    };
    for (const RegistryData& data : cases) {
        // Every round writes the same name, so each value must replace both type and bytes of the
        // one before.
        ASSERT_TRUE(key->setValue("value", data));
        const auto read = key->queryValue("value");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->type, data.type);
        EXPECT_EQ(read->bytes, data.bytes);
    }
    EXPECT_FALSE(key->queryValue("missing"));
}

TEST(RegistryStore, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    const auto key = RegistryKey::create(RegistryRoot::CurrentUser, "Software\\Tamzo\\Logbook_Frame\\");
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->setValue("Is_Maximized", bytes(RegistryType::Binary, "\x01")));
    const auto again = RegistryKey::create(RegistryRoot::CurrentUser, "SOFTWARE\\TAMZO\\LOGBOOK_FRAME\\");
    ASSERT_TRUE(again);
    // Must land on the value written above and not add a second one. The bytes read below are
    // therefore 2, while the stored name keeps its first spelling.
    ASSERT_TRUE(again->setValue("IS_MAXIMIZED", bytes(RegistryType::Binary, "\x02")));
    // Non-ASCII letters fold too.
    ASSERT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\Tamzo\\Настройки"));

    const auto reopened = RegistryKey::open(RegistryRoot::CurrentUser, "software\\tamzo\\logbook_frame");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->queryValue("is_maximized")->bytes, std::vector<std::uint8_t>{2});
    EXPECT_TRUE(RegistryKey::open(RegistryRoot::CurrentUser, "SOFTWARE\\TAMZO\\НАСТРОЙКИ"));

    // This key was not created by itself; it came into being as the parent of the two keys above.
    const auto tamzo = RegistryKey::open(RegistryRoot::CurrentUser, "software\\TAMZO");
    ASSERT_TRUE(tamzo);
    EXPECT_EQ(tamzo->subKeyNames(), (std::vector<std::string>{"Logbook_Frame", "Настройки"}));
    EXPECT_EQ(queryText(registryDir() / "user.sqlite", "SELECT name FROM key_values"), "Is_Maximized");
}

TEST(RegistryStore, SubKeysAreListedInNameOrder)
{
    // Creating "beta\deeper" also creates "beta", and "BETA" then finds that key. The list thus
    // shows three names, and "deeper" is missing from it since it is no direct child.
    for (const char* name : {"gamma", "Alpha", "beta\\deeper", "BETA"})
        ASSERT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, std::string("Software\\List\\") + name));
    const auto key = RegistryKey::open(RegistryRoot::CurrentUser, "Software\\List\\");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->subKeyNames(), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    // A key without children gives an empty list.
    EXPECT_TRUE(RegistryKey::open(RegistryRoot::CurrentUser, "Software\\List\\gamma")->subKeyNames().empty());
}

TEST(RegistryStore, MissingKeysAndStoresOpenNothing)
{
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::CurrentUser, "Software\\Nothing"));
    // Reading never creates a database.
    EXPECT_FALSE(std::filesystem::exists(registryDir() / "user.sqlite"));
    // Roots without a database refuse to create keys as well as to open them.
    for (RegistryRoot root : {RegistryRoot::ClassesRoot, RegistryRoot::CurrentConfig, RegistryRoot::Users}) {
        EXPECT_FALSE(RegistryKey::create(root, "Software\\X"));
        EXPECT_FALSE(RegistryKey::open(root, "Software\\X"));
    }
}

TEST(RegistryStore, EachRootHasItsOwnDatabaseAndJournal)
{
    ASSERT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\User"));
    ASSERT_TRUE(RegistryKey::create(RegistryRoot::LocalMachine, "Software\\Machine"));
    EXPECT_TRUE(RegistryKey::open(RegistryRoot::CurrentUser, "Software\\User"));
    // The two databases are separate: a key of the machine is not visible under the user's root.
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::CurrentUser, "Software\\Machine"));
    EXPECT_TRUE(RegistryKey::open(RegistryRoot::LocalMachine, "Software\\Machine"));
    // The user's database keeps a write-ahead log, under which readers do not block a writer. The
    // machine's uses a rollback journal, where a reader can hold up a commit.
    EXPECT_EQ(queryText(registryDir() / "user.sqlite", "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryText(registryDir() / "machine.sqlite", "PRAGMA journal_mode"), "delete");
}

TEST(RegistryStore, WriteTransactionIsSeenWholeOrNotAtAll)
{
    const std::filesystem::path file = registryDir() / "user.sqlite";
    const std::string count = "SELECT count(*) FROM key_values";
    ASSERT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\Batch"));
    EXPECT_EQ(queryText(file, count), "0");
    {
        // There is no call to commit() in this block: leaving it ends the transaction, and that
        // writes both values together.
        const RegistryTransaction transaction(RegistryRoot::CurrentUser, RegistryTransaction::Kind::Write);
        const auto key = RegistryKey::create(RegistryRoot::CurrentUser, "Software\\Batch");
        ASSERT_TRUE(key);
        ASSERT_TRUE(key->setValue("one", bytes(RegistryType::Binary, "\x01")));
        ASSERT_TRUE(key->setValue("two", bytes(RegistryType::Binary, "\x01")));
        // Our own reads go through the transaction; another connection sees
        // nothing yet.
        EXPECT_TRUE(key->queryValue("one"));
        // The write-ahead log lets this second connection read while the transaction is open, and
        // it still gets the old state.
        EXPECT_EQ(queryText(file, count), "0");
    }
    EXPECT_EQ(queryText(file, count), "2");
}

TEST(RegistryStore, UnwritableLocationFailsQuietly)
{
    TempDir dir;
    writeFileBytes(dir / "plain-file", "x");
    // A folder that cannot exist, whoever runs the test.
    const ScopedEnv redirect("ROSTRIX_REGISTRY_DIR", (dir / "plain-file" / "registry").c_str());
    EXPECT_FALSE(RegistryKey::create(RegistryRoot::LocalMachine, "Software\\X"));
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, "Software\\X"));
    // The transaction can be built even though its database cannot be opened. The create inside it
    // then simply fails.
    const RegistryTransaction transaction(RegistryRoot::CurrentUser, RegistryTransaction::Kind::Write);
    EXPECT_FALSE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\X"));
}

TEST(RegistryStore, OverlongKeyNameIsRefused)
{
    // One part of a key path may have 255 units; the next line is one over.
    EXPECT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\" + std::string(255, 'k')));
    EXPECT_FALSE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\" + std::string(256, 'k')));
    // Counted in UTF-16 units, as the home system of the settings counts.
    std::string cyrillic;
    // This letter takes two bytes in UTF-8 but one UTF-16 unit, so 510 bytes still fit the limit.
    for (int i = 0; i < 255; ++i)
        cyrillic += "ж";
    EXPECT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\" + cyrillic));
    std::string astral;
    // Each of these characters needs two UTF-16 units: 128 of them make 256, one too many,
    // although there are far fewer than 255 characters.
    for (int i = 0; i < 128; ++i)
        astral += "\U0001F600";
    EXPECT_FALSE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\" + astral));
}

TEST(RegistryStore, LockedStoreMakesOneSaveWaitOnceThenFail)
{
    const ShortWaits waits(3);
    // Has to happen before the lock below is taken, or this create would fail too.
    ASSERT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\Locked"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((registryDir() / "user.sqlite").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once and not at the first write, so the store is held from
    // here on.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // The counter is not reset for the test, so only its growth counts.
    const int retriesBefore = registryWriteRetriesForTesting();
    {
        RegistryTransaction transaction(RegistryRoot::CurrentUser, RegistryTransaction::Kind::Write);
        // The first create uses up the tries; the others and the commit must then fail without
        // waiting again. Three tries are one attempt and two retries, hence the 2 below. Three
        // separate waits would have made 6.
        for (const char* name : {"a", "b", "c"})
            EXPECT_FALSE(RegistryKey::create(RegistryRoot::CurrentUser, std::string("Software\\Locked\\") + name));
        EXPECT_FALSE(transaction.commit());
    }
    // All its tries, and only once for the whole transaction.
    EXPECT_EQ(registryWriteRetriesForTesting() - retriesBefore, 2);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The failure belonged to that transaction alone: with the lock gone, the same key can be
    // created.
    EXPECT_TRUE(RegistryKey::create(RegistryRoot::CurrentUser, "Software\\Locked\\a"));
}

TEST(RegistryStore, SaveOutlastsBusyTimeoutsUntilTheStoreIsFree)
{
    // So many tries that the save cannot run out of them before the other connection lets go.
    const ShortWaits waits(1000000);
    // BEGIN IMMEDIATE blocks the save at its write lock. In the last case the finished SELECT
    // leaves a shared lock for as long as its transaction is open, which blocks the save only when
    // it commits. That needs the rollback journal, so there is no such case for the user's
    // database.
    const struct {
        RegistryRoot root;
        const char* file;
        const char* hold; // what the other connection keeps open
    } cases[] = {
        {RegistryRoot::CurrentUser, "user.sqlite", "BEGIN IMMEDIATE"},
        {RegistryRoot::LocalMachine, "machine.sqlite", "BEGIN IMMEDIATE"},
        // A reader of the rollback journal keeps the commit waiting.
        {RegistryRoot::LocalMachine, "machine.sqlite", "BEGIN; SELECT count(*) FROM keys"},
    };
    for (const auto& c : cases) {
        // Creates the file and its tables while nobody holds them; the third case reads from keys.
        ASSERT_TRUE(RegistryKey::create(c.root, "Software\\Held"));
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((registryDir() / c.file).c_str(), &other), SQLITE_OK);
        // Like any client of the store, the other connection waits for the
        // moment our save holds a shared lock while it tries for the write
        // lock; without a wait its commit would fail and keep its pending
        // lock, and the store would stay held for ever.
        sqlite3_busy_timeout(other, 60000);
        ASSERT_EQ(sqlite3_exec(other, c.hold, nullptr, nullptr, nullptr), SQLITE_OK) << c.hold;
        // The store is let go only once the save has found it busy a few
        // times over.
        const int retriesBefore = registryWriteRetriesForTesting();
        std::thread holder([&] {
            // The deadline keeps a save that never retries from hanging the test; the lock is then
            // released after a minute anyway.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (registryWriteRetriesForTesting() - retriesBefore < 3 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        // From here to the join no ASSERT may be used: it would leave the function while the
        // thread is still joinable, and destroying such a thread ends the program. The outcome is
        // kept in a flag and checked afterwards.
        const auto key = RegistryKey::create(c.root, "Software\\Held");
        // The hold text serves as the value's name, so the second machine case cannot pass on the
        // value that the first one left behind.
        const bool saved = key && key->setValue(c.hold, bytes(RegistryType::Binary, "\x01"));
        // The thread still uses the connection for its COMMIT, so it must finish before the
        // connection is closed.
        holder.join();
        sqlite3_close(other);
        EXPECT_TRUE(saved) << c.hold;
        // Opened afresh to show that the value really reached the store.
        const auto again = RegistryKey::open(c.root, "Software\\Held");
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->queryValue(c.hold)) << c.hold;
    }
}
