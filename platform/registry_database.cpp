/*
 * Keeps a tree of registry keys and their values in an SQLite file: one table links keys to their
 * parents by id, the other holds typed bytes under a key's id. Names are looked up by their folded
 * form, with the given spelling stored beside it. openForWriting checks the file and moves a
 * damaged one aside before it hands out an object; openForReading does neither. The key and value
 * methods run on statements that the connection keeps between calls. Writing starts with
 * beginWrite, which also makes the tables, and ends with commit or rollback.
 */
#include "platform/registry_database.h"

#include "platform/case_fold.h"
#include "platform/registry_waiting.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace {

// Longest key name, in UTF-16 units, that the settings' home system accepts.
constexpr std::size_t maximumKeyNameLength = 255;

// Counts the bytes that start a character and skips continuation bytes (10xxxxxx): C3 A9 counts 1,
// F0 9F 98 80 counts 2.
std::size_t utf16Length(const std::string& utf8)
{
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1; // four-byte sequences need a surrogate pair
    }
    return units;
}

// The unique pairs with the folded name keep two spellings of one name from standing side by side
// under a parent or key. IF NOT EXISTS lets beginWrite run this on each call.
constexpr const char* schema = "CREATE TABLE IF NOT EXISTS keys("
                               " id INTEGER PRIMARY KEY,"
                               " parent INTEGER NOT NULL,"
                               " name TEXT NOT NULL,"
                               " folded TEXT NOT NULL,"
                               " UNIQUE(parent, folded));"
                               "CREATE TABLE IF NOT EXISTS key_values("
                               " key INTEGER NOT NULL,"
                               " name TEXT NOT NULL,"
                               " folded TEXT NOT NULL,"
                               " type INTEGER NOT NULL,"
                               " data BLOB NOT NULL,"
                               " PRIMARY KEY(key, folded));";

// One prepared statement; every outside text goes in as a bound parameter.
class Statement {
public:
    // A statement of its own, finalized when done.
    Statement(sqlite3* connection, const char* sql)
    {
        // A failed preparation leaves a null statement, on which bind does nothing and step
        // reports an error, so callers may check the result of step alone.
        if (sqlite3_prepare_v2(connection, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            m_statement = nullptr;
    }
    // One that its connection keeps: made ready for its next use when done.
    explicit Statement(sqlite3_stmt* kept) : m_statement(kept), m_kept(true) { }
    ~Statement()
    {
        // Reset ends the read that a half-stepped query would otherwise keep open, and clearing
        // the bindings keeps one call's parameters out of the next.
        if (!m_kept) {
            sqlite3_finalize(m_statement);
        } else if (m_statement) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return m_statement != nullptr; }

    Statement& bind(int index, std::int64_t value)
    {
        if (m_statement)
            sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    Statement& bind(int index, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary such as the result
        // of foldCase may be passed.
        if (m_statement)
            sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindBlob(int index, const std::vector<std::uint8_t>& bytes)
    {
        if (!m_statement)
            return *this;
        if (bytes.empty())
            sqlite3_bind_zeroblob(m_statement, index, 0); // an empty value, not NULL
        else
            sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR; }

    // The column readers may be used only after step has returned SQLITE_ROW; they do not check
    // for a null statement.
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string text(int column) const
    {
        // The bytes are fetched before their count, the order SQLite asks for. The count lets
        // texts with embedded zeros through whole.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }
    std::vector<std::uint8_t> blob(int column) const
    {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, column));
        return bytes ? std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(m_statement, column))
                     : std::vector<std::uint8_t>();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    // Tells the destructor whether the statement belongs to this object or to the connection's
    // list.
    bool m_kept = false;
};

bool isDamage(int code)
{
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX, 779,
    // gives 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isBusy(int code)
{
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

RegistryDatabase::Outcome outcomeOf(int code)
{
    if (code == SQLITE_OK)
        return RegistryDatabase::Outcome::Done;
    return isBusy(code) ? RegistryDatabase::Outcome::Busy : RegistryDatabase::Outcome::Failed;
}

// The difference matters to openForWriting: Damaged lets it move the file aside, while Busy and
// Failed leave the file where it is.
enum class Readiness { Ready, Damaged, Busy, Failed };

// For codes that already mean failure; a success code would come out as Failed.
Readiness classify(int code)
{
    if (isDamage(code))
        return Readiness::Damaged;
    return isBusy(code) ? Readiness::Busy : Readiness::Failed;
}

// Whether the tables that exist have our columns: a file whose schema is
// not ours would fail every write.
Readiness checkSchema(sqlite3* connection)
{
    const struct {
        const char* table;
        std::vector<std::string> columns;
    } expected[] = {
        {"keys", {"id", "parent", "name", "folded"}},
        {"key_values", {"key", "name", "folded", "type", "data"}},
    };
    for (const auto& table : expected) {
        Statement columns(connection, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
        columns.bind(1, std::string(table.table));
        std::vector<std::string> found;
        // When the statement could not be prepared there is no step to ask, so the reason is taken
        // from the connection.
        int code = columns.valid() ? columns.step() : sqlite3_errcode(connection);
        for (; code == SQLITE_ROW; code = columns.step())
            found.push_back(columns.text(0));
        if (code != SQLITE_DONE)
            return classify(code);
        // A table that does not exist yields no columns and is accepted, since beginWrite creates
        // it. Order counts as well as names, because the rows come sorted by column id.
        if (!found.empty() && found != table.columns)
            return Readiness::Damaged;
    }
    return Readiness::Ready;
}

// Checks the file on a fresh connection for writing and sets its journal.
// The full integrity check also finds indexes that no longer match their
// tables; a registry is small enough for it.
Readiness prepareForWriting(sqlite3* connection, RegistryDatabase::Journal journal)
{
    sqlite3_busy_timeout(connection, registryWaiting().busyTimeoutMs);
    {
        // The block ends the check before the journal is set: its statement is stepped once and
        // stays an open read until finalized, and the journal mode cannot be switched to WAL
        // beside one.
        Statement check(connection, "PRAGMA integrity_check(1)");
        const int code = check.valid() ? check.step() : sqlite3_errcode(connection);
        if (code != SQLITE_ROW)
            return classify(code);
        if (check.text(0) != "ok")
            return Readiness::Damaged;
    }
    if (const Readiness tables = checkSchema(connection); tables != Readiness::Ready)
        return tables;
    // The journal cannot change while another process has the file open; it
    // is set again by a later save then.
    Statement mode(connection,
                   journal == RegistryDatabase::Journal::Wal ? "PRAGMA journal_mode=WAL"
                                                             : "PRAGMA journal_mode=DELETE");
    const int code = mode.valid() ? mode.step() : sqlite3_errcode(connection);
    // Apart from damage, a failure here still counts as ready, as the file can be written with the
    // journal mode it has.
    return isDamage(code) ? Readiness::Damaged : Readiness::Ready;
}

std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts);
    return text;
}

// Device and inode together identify a file, whatever its name, so a replacement under the same
// path shows up as different.
bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Renames the damaged file and its journal files to a name no file has yet;
// nothing is ever renamed over an existing file.
bool moveAside(const std::filesystem::path& file)
{
    const std::string base = file.string() + ".corrupt-" + timeStamp();
    // Tries the plain name, then the endings -1 to -99, which covers several files moved aside
    // within the same second.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // The check for an existing target and the rename are one step in the kernel, so no other
        // process can slip a file in between.
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            // The journal files go along under the matching name: left behind, they would sit
            // beside the fresh database that takes over the old path. Their results are ignored,
            // since often not all of them exist.
            for (const char* journal : {"-wal", "-shm", "-journal"}) {
                const std::string from = file.string() + journal;
                const std::string to = target + journal;
                renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
            }
            return true;
        }
        // Another name helps only when this one is taken; other errors would come back for the
        // next name too.
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

std::unique_ptr<RegistryDatabase> RegistryDatabase::openForReading(const std::filesystem::path& file)
{
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(connection);
        return nullptr;
    }
    sqlite3_busy_timeout(connection, registryWaiting().busyTimeoutMs);
    return std::unique_ptr<RegistryDatabase>(new RegistryDatabase(connection));
}

std::unique_ptr<RegistryDatabase> RegistryDatabase::openForWriting(const std::filesystem::path& file, Journal journal,
                                                                   Outcome& outcome)
{
    // Stands for the returns below that do not set a more exact outcome.
    outcome = Outcome::Failed;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // A second try follows a move aside, or a file that another process
    // replaced while we looked at it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Taken before SQLite opens the file, because opening may create it and the identity is
        // compared again after the check.
        struct stat before { };
        const bool existed = stat(file.c_str(), &before) == 0;
        sqlite3* connection = nullptr;
        if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(connection);
            return nullptr;
        }
        const Readiness readiness = prepareForWriting(connection, journal);
        if (readiness == Readiness::Ready) {
            outcome = Outcome::Done;
            return std::unique_ptr<RegistryDatabase>(new RegistryDatabase(connection));
        }
        // Closed before the file is renamed, so that this process does not go on using the
        // database under its old path.
        sqlite3_close(connection);
        if (readiness == Readiness::Busy)
            outcome = Outcome::Busy;
        // A file that was not there before this try has no earlier content to move aside, so
        // damage in it ends the attempt.
        if (readiness != Readiness::Damaged || !existed)
            return nullptr;
        struct stat now { };
        // Another process has put a different file in place, so the damage found belongs to the
        // old one; moving now would take away the new file. The next try checks that one instead.
        if (stat(file.c_str(), &now) == 0 && !sameFile(before, now))
            continue;
        if (!moveAside(file))
            return nullptr;
    }
    return nullptr;
}

RegistryDatabase::~RegistryDatabase()
{
    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    for (const auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_connection);
}

// Gives the kept statement for this SQL, preparing it on first use; null if that fails. Two
// Statement objects must not hold the same one at a time, as they would share its position and
// bindings. The list owns it until the destructor.
sqlite3_stmt* RegistryDatabase::prepared(const char* sql)
{
    for (const auto& [text, statement] : m_statements) {
        if (text == sql)
            return statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    m_statements.emplace_back(sql, statement);
    return statement;
}

RegistryDatabase::Outcome RegistryDatabase::execute(const char* sql)
{
    return outcomeOf(sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr));
}

RegistryDatabase::Outcome RegistryDatabase::beginWrite()
{
    // The tables are laid out under the write lock, so that two processes
    // making a fresh store at once do not trip over each other.
    if (const Outcome begun = execute("BEGIN IMMEDIATE"); begun != Outcome::Done)
        return begun;
    // Part of the same transaction as the writes that follow, so a rollback also takes back newly
    // made tables.
    const Outcome laidOut = execute(schema);
    if (laidOut != Outcome::Done)
        rollback();
    return laidOut;
}

bool RegistryDatabase::beginRead()
{
    // A plain BEGIN takes no lock yet; the first read after it fixes the state that the later
    // reads see.
    return execute("BEGIN") == Outcome::Done;
}

RegistryDatabase::Outcome RegistryDatabase::commit()
{
    const Outcome committed = execute("COMMIT");
    // After Busy the transaction stays open, so the caller can try to commit again or roll back;
    // other failures are rolled back here.
    if (committed == Outcome::Failed)
        rollback();
    return committed;
}

void RegistryDatabase::rollback()
{
    // SQLite ends the transaction by itself after some errors, and ROLLBACK would then fail.
    // Autocommit being on means that none is open.
    if (!sqlite3_get_autocommit(m_connection))
        execute("ROLLBACK");
}

std::optional<RegistryDatabase::KeyId> RegistryDatabase::findChild(KeyId parent, const std::string& folded)
{
    // The Statement resets the kept query when this returns, which lets the path walks below call
    // it again for the next name.
    Statement find(prepared("SELECT id FROM keys WHERE parent = ?1 AND folded = ?2"));
    find.bind(1, parent).bind(2, folded);
    if (find.step() != SQLITE_ROW)
        return std::nullopt;
    return find.integer(0);
}

std::optional<RegistryDatabase::KeyId> RegistryDatabase::findKey(std::span<const std::string> path)
{
    // Walks down one level per name; an empty path gives topKey itself.
    KeyId key = topKey;
    for (const std::string& name : path) {
        const std::optional<KeyId> child = findChild(key, foldCase(name));
        if (!child)
            return std::nullopt;
        key = *child;
    }
    return key;
}

// Goes down the path like findKey but adds the keys that are not there yet. A failure halfway
// leaves the ones already added, so the caller has to roll back to be rid of them.
std::optional<RegistryDatabase::KeyId> RegistryDatabase::createKey(std::span<const std::string> path)
{
    KeyId key = topKey;
    for (const std::string& name : path) {
        const std::string folded = foldCase(name);
        if (const std::optional<KeyId> child = findChild(key, folded)) {
            key = *child;
            continue;
        }
        // Tested for new keys alone: a key that is already stored is found above whatever its
        // length.
        if (utf16Length(name) > maximumKeyNameLength)
            return std::nullopt;
        Statement insert(prepared("INSERT INTO keys(parent, name, folded) VALUES(?1, ?2, ?3)"));
        insert.bind(1, key).bind(2, name).bind(3, folded);
        if (insert.step() != SQLITE_DONE)
            return std::nullopt;
        // The id column is an INTEGER PRIMARY KEY, which SQLite makes the rowid itself, so this is
        // the new key's id and the parent for the next name.
        key = sqlite3_last_insert_rowid(m_connection);
    }
    return key;
}

std::optional<RegistryData> RegistryDatabase::queryValue(KeyId key, const std::string& name)
{
    Statement query(prepared("SELECT type, data FROM key_values WHERE key = ?1 AND folded = ?2"));
    query.bind(1, key).bind(2, foldCase(name));
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    // The type number is taken over as stored, without a check that it is one of the named ones.
    return RegistryData{static_cast<RegistryType>(query.integer(0)), query.blob(1)};
}

bool RegistryDatabase::setValue(KeyId key, const std::string& name, const RegistryData& data)
{
    // A value keeps the spelling of its name from when it was first written.
    Statement upsert(prepared("INSERT INTO key_values(key, name, folded, type, data) VALUES(?1, ?2, ?3, ?4, ?5)"
                              " ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data"));
    // The conflict is found by key and folded name, so writing "PATH" over "Path" changes the type
    // and bytes of the one row.
    upsert.bind(1, key).bind(2, name).bind(3, foldCase(name)).bind(4, static_cast<std::int64_t>(data.type));
    upsert.bindBlob(5, data.bytes);
    return upsert.step() == SQLITE_DONE;
}

std::vector<std::string> RegistryDatabase::subKeyNames(KeyId key)
{
    std::vector<std::string> names;
    // Sorted by folded name, so upper and lower case do not split the order; the names returned
    // have their stored spelling.
    Statement list(prepared("SELECT name FROM keys WHERE parent = ?1 ORDER BY folded"));
    list.bind(1, key);
    while (list.step() == SQLITE_ROW)
        names.push_back(list.text(0));
    return names;
}
