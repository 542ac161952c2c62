#pragma once
// One connection to a registry database file: keys (parent, name, folded
// name) and values (key, name, folded name, type, bytes). Names keep the
// spelling they were created with; lookups go by the folded name.
#include "platform/registry_data.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class RegistryDatabase {
public:
    using KeyId = std::int64_t;
    // The invisible key above the top-level keys.
    static constexpr KeyId topKey = 0;

    enum class Journal { Wal, Rollback };
    // Busy: another process held the store for longer than the busy
    // timeout; trying again may succeed.
    enum class Outcome { Done, Busy, Failed };

    // An existing database, read-only; none when it is missing or cannot be
    // opened.
    static std::unique_ptr<RegistryDatabase> openForReading(const std::filesystem::path& file);
    // The database for writing, created with its folder when missing. A file
    // that is no database or is corrupt is first moved aside (renamed with a
    // ".corrupt-<time>" suffix) and a fresh one is made in its place. None,
    // with the reason in outcome, when the file cannot be written.
    static std::unique_ptr<RegistryDatabase> openForWriting(const std::filesystem::path& file, Journal journal,
                                                            Outcome& outcome);

    ~RegistryDatabase();
    RegistryDatabase(const RegistryDatabase&) = delete;
    RegistryDatabase& operator=(const RegistryDatabase&) = delete;

    // A write transaction takes the write lock at once (BEGIN IMMEDIATE);
    // a read transaction gives a consistent view over several reads.
    Outcome beginWrite();
    bool beginRead();
    // Ends the transaction. A busy store leaves it open for another try; on
    // any other failure it is undone.
    Outcome commit();
    void rollback();

    std::optional<KeyId> findKey(std::span<const std::string> path);
    // Creates the missing levels of the path; none on failure.
    std::optional<KeyId> createKey(std::span<const std::string> path);
    std::optional<RegistryData> queryValue(KeyId key, const std::string& name);
    bool setValue(KeyId key, const std::string& name, const RegistryData& data);
    // Names of the direct sub-keys, ordered as their folded names.
    std::vector<std::string> subKeyNames(KeyId key);

private:
    explicit RegistryDatabase(sqlite3* connection) : m_connection(connection) { }

    Outcome execute(const char* sql);
    // The connection's prepared statement of the text (none when it cannot
    // be prepared), kept for reuse: a save or load runs the same few many
    // times.
    sqlite3_stmt* prepared(const char* sql);
    std::optional<KeyId> findChild(KeyId parent, const std::string& folded);

    sqlite3* m_connection;
    std::vector<std::pair<const char*, sqlite3_stmt*>> m_statements;
};
