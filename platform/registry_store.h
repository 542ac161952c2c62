#pragma once
// The settings store standing in for the system registry: one SQLite
// database per root (see registry_location.h) holding a tree of keys, each
// with named values of (type, bytes). Key and value names compare without
// regard to case and keep the spelling they were created with.
//
// Failures are never reported beyond "not found" or false: a store that is
// missing, unreadable or damaged reads as empty.
#include "platform/registry_data.h"
#include "platform/registry_location.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An open key. It holds no connection: each operation reaches the database
// of its root, so a key may stay open for as long as its owner likes.
class RegistryKey {
public:
    // The key below the root; sub-keys are joined by "\" (empty levels are
    // skipped). None when the key or its store does not exist.
    static std::optional<RegistryKey> open(RegistryRoot root, std::string_view subKey);
    // The key, with every missing level created; none when the store cannot
    // be written.
    static std::optional<RegistryKey> create(RegistryRoot root, std::string_view subKey);

    std::optional<RegistryData> queryValue(const std::string& name) const;
    bool setValue(const std::string& name, const RegistryData& data) const;
    // Names of the direct sub-keys in the order of their folded names.
    std::vector<std::string> subKeyNames() const;

private:
    RegistryKey(RegistryRoot root, std::vector<std::string> path) : m_root(root), m_path(std::move(path)) { }

    RegistryRoot m_root;
    std::vector<std::string> m_path;
};

// While one lives, every access to the root's store goes through one
// connection in one transaction. A write transaction holds the store's write
// lock, waiting for other writers as long as registry_waiting.h says, and
// commits when it ends; a read transaction sees one consistent state.
// Transactions inside a live one of the same root join it, also when it could
// not start (every access inside it then fails). A write transaction must not
// start inside a read transaction of the same root.
class RegistryTransaction {
public:
    enum class Kind { Read, Write };

    RegistryTransaction(RegistryRoot root, Kind kind);
    // Commits, unless commit was called.
    ~RegistryTransaction();
    RegistryTransaction(const RegistryTransaction&) = delete;
    RegistryTransaction& operator=(const RegistryTransaction&) = delete;

    // Ends the transaction now; false when it could not start or its writes
    // could not be committed (none of them is then stored). A transaction
    // that joined a live one only tells whether that one is running; the
    // live one commits when it ends.
    bool commit();

private:
    RegistryRoot m_root;
    Kind m_kind;
    bool m_owner = false;
    bool m_ended = false;
    bool m_committed = false;
    int m_writeTries = 0;
};
