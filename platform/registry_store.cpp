#include "platform/registry_store.h"

#include "platform/registry_database.h"

#include <array>
#include <memory>

namespace {

// The live transactions of a root and their connections (none when the
// transaction could not start). Settings are used from the GUI thread only.
struct LiveConnections {
    bool reading = false;
    bool writing = false;
    std::unique_ptr<RegistryDatabase> reader;
    std::unique_ptr<RegistryDatabase> writer;
};

LiveConnections& live(RegistryRoot root)
{
    static std::array<LiveConnections, 5> connections;
    return connections.at(static_cast<std::size_t>(root));
}

std::vector<std::string> splitKeyPath(std::string_view subKey)
{
    std::vector<std::string> levels;
    std::size_t start = 0;
    while (start <= subKey.size()) {
        std::size_t end = subKey.find('\\', start);
        if (end == std::string_view::npos)
            end = subKey.size();
        if (end > start)
            levels.emplace_back(subKey.substr(start, end - start));
        start = end + 1;
    }
    return levels;
}

// Runs use on the root's live connection, else on one opened for this call
// alone; not at all when the store cannot be read.
template <class Use>
void reading(RegistryRoot root, Use&& use)
{
    LiveConnections& connections = live(root);
    if (connections.writer || connections.reading) {
        if (RegistryDatabase* database = connections.writer ? connections.writer.get() : connections.reader.get())
            use(*database);
        return;
    }
    const std::optional<std::filesystem::path> file = registryDatabasePath(root);
    if (!file)
        return;
    if (const std::unique_ptr<RegistryDatabase> database = RegistryDatabase::openForReading(*file))
        use(*database);
}

// Runs use inside the root's write transaction (its own when none is live);
// false when the store cannot be written. Inside a live transaction that
// could not start nothing is tried again: a store that is locked would
// otherwise make every value of a save wait once more.
template <class Use>
bool writing(RegistryRoot root, Use&& use)
{
    RegistryTransaction transaction(root, RegistryTransaction::Kind::Write);
    RegistryDatabase* database = live(root).writer.get();
    return database && use(*database);
}

} // namespace

std::optional<RegistryKey> RegistryKey::open(RegistryRoot root, std::string_view subKey)
{
    std::vector<std::string> path = splitKeyPath(subKey);
    bool found = false;
    reading(root, [&](RegistryDatabase& database) { found = database.findKey(path).has_value(); });
    if (!found)
        return std::nullopt;
    return RegistryKey(root, std::move(path));
}

std::optional<RegistryKey> RegistryKey::create(RegistryRoot root, std::string_view subKey)
{
    std::vector<std::string> path = splitKeyPath(subKey);
    if (!writing(root, [&](RegistryDatabase& database) { return database.createKey(path).has_value(); }))
        return std::nullopt;
    return RegistryKey(root, std::move(path));
}

std::optional<RegistryData> RegistryKey::queryValue(const std::string& name) const
{
    std::optional<RegistryData> data;
    reading(m_root, [&](RegistryDatabase& database) {
        if (const std::optional<RegistryDatabase::KeyId> key = database.findKey(m_path))
            data = database.queryValue(*key, name);
    });
    return data;
}

bool RegistryKey::setValue(const std::string& name, const RegistryData& data) const
{
    // The key is created again should it have gone since it was opened.
    return writing(m_root, [&](RegistryDatabase& database) {
        const std::optional<RegistryDatabase::KeyId> key = database.createKey(m_path);
        return key && database.setValue(*key, name, data);
    });
}

std::vector<std::string> RegistryKey::subKeyNames() const
{
    std::vector<std::string> names;
    reading(m_root, [&](RegistryDatabase& database) {
        if (const std::optional<RegistryDatabase::KeyId> key = database.findKey(m_path))
            names = database.subKeyNames(*key);
    });
    return names;
}

RegistryTransaction::RegistryTransaction(RegistryRoot root, Kind kind) : m_root(root), m_kind(kind)
{
    LiveConnections& connections = live(root);
    bool& started = kind == Kind::Write ? connections.writing : connections.reading;
    if (started || connections.writing)
        return;
    started = true;
    m_owner = true;
    const std::optional<std::filesystem::path> file = registryDatabasePath(root);
    if (!file)
        return;
    if (kind == Kind::Write) {
        const auto journal =
            root == RegistryRoot::CurrentUser ? RegistryDatabase::Journal::Wal : RegistryDatabase::Journal::Rollback;
        std::unique_ptr<RegistryDatabase> database = RegistryDatabase::openForWriting(*file, journal);
        if (database && database->beginWrite())
            connections.writer = std::move(database);
    } else {
        std::unique_ptr<RegistryDatabase> database = RegistryDatabase::openForReading(*file);
        if (database && database->beginRead())
            connections.reader = std::move(database);
    }
}

RegistryTransaction::~RegistryTransaction()
{
    if (!m_owner)
        return;
    LiveConnections& connections = live(m_root);
    std::unique_ptr<RegistryDatabase>& database = m_kind == Kind::Write ? connections.writer : connections.reader;
    if (database)
        database->commit();
    database.reset();
    (m_kind == Kind::Write ? connections.writing : connections.reading) = false;
}
