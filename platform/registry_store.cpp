/*
 * Gives keys and values access to the per-root databases, either through the root's live
 * transaction or through a connection opened for the single call. A RegistryTransaction puts its
 * connection into the shared per-root state, where reading and writing find it; inner transactions
 * join it there and leave the ending to the one that started it. Each write runs inside a
 * transaction, so a lone setValue opens, locks, commits and closes by itself. A busy store is
 * retried on opening, locking and committing against one common count.
 */
#include "platform/registry_store.h"

#include "platform/registry_database.h"
#include "platform/registry_waiting.h"

#include <array>
#include <atomic>
#include <memory>

namespace {

RegistryWaiting waiting;
std::atomic<int> writeRetries{0};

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
    // One slot per RegistryRoot enumerator, indexed by its value; another enumerator needs a
    // larger array, or at throws for it.
    static std::array<LiveConnections, 5> connections;
    return connections.at(static_cast<std::size_t>(root));
}

std::vector<std::string> splitKeyPath(std::string_view subKey)
{
    std::vector<std::string> levels;
    std::size_t start = 0;
    // The text A\\B gives A and B: the empty level between the two separators has end equal to
    // start and is dropped. A trailing separator leads to one last empty pass, and an empty text
    // gives no levels.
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
        // The writer comes first, so reads inside a write transaction see its values before they
        // are committed. When a read transaction could not start, reader is null and use is not
        // run, which callers see as nothing found.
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
    const bool used = database && use(*database);
    // commit comes first so that it also runs when use failed. In a joined transaction it merely
    // tells whether the writer exists; the data is stored when the outer one commits.
    return transaction.commit() && used;
}

// A write that finds the store busy is tried again while tries are left;
// used counts the tries of one transaction.
bool tryAgain(int& used)
{
    // With writeTries at 12 the twelfth busy result ends it, so a transaction repeats at most 11
    // times over all its steps.
    if (++used >= waiting.writeTries)
        return false;
    ++writeRetries;
    return true;
}

std::unique_ptr<RegistryDatabase> beginWriting(const std::filesystem::path& file, RegistryDatabase::Journal journal,
                                               int& tries)
{
    std::unique_ptr<RegistryDatabase> database;
    RegistryDatabase::Outcome outcome = RegistryDatabase::Outcome::Failed;
    while (!(database = RegistryDatabase::openForWriting(file, journal, outcome))) {
        if (outcome != RegistryDatabase::Outcome::Busy || !tryAgain(tries))
            return nullptr;
    }
    while ((outcome = database->beginWrite()) != RegistryDatabase::Outcome::Done) {
        if (outcome != RegistryDatabase::Outcome::Busy || !tryAgain(tries))
            return nullptr;
    }
    return database;
}

bool commitWriting(RegistryDatabase& database, int& tries)
{
    for (;;) {
        const RegistryDatabase::Outcome outcome = database.commit();
        if (outcome == RegistryDatabase::Outcome::Done)
            return true;
        if (outcome != RegistryDatabase::Outcome::Busy || !tryAgain(tries)) {
            // A busy commit leaves the transaction open, so it has to be undone once the tries are
            // used up.
            database.rollback();
            return false;
        }
    }
}

} // namespace

const RegistryWaiting& registryWaiting()
{
    return waiting;
}

void setRegistryWaitingForTesting(const RegistryWaiting& shortened)
{
    waiting = shortened;
}

int registryWriteRetriesForTesting()
{
    return writeRetries;
}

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
    // A read inside a write joins too, since the writer also serves reading. Joined objects keep
    // m_owner false and so never end the live transaction.
    if (started || connections.writing)
        return;
    // Set before the store is opened and left set if that fails, so that inner write transactions
    // join the failed one instead of waiting through all the tries again.
    started = true;
    m_owner = true;
    const std::optional<std::filesystem::path> file = registryDatabasePath(root);
    if (!file)
        return;
    if (kind == Kind::Write) {
        const auto journal = root == RegistryRoot::CurrentUser ? RegistryDatabase::Journal::Wal
                                                               : RegistryDatabase::Journal::Rollback;
        connections.writer = beginWriting(*file, journal, m_writeTries);
    } else {
        std::unique_ptr<RegistryDatabase> database = RegistryDatabase::openForReading(*file);
        // reader is filled only once the read transaction has begun; otherwise the connection
        // closes here.
        if (database && database->beginRead())
            connections.reader = std::move(database);
    }
}

RegistryTransaction::~RegistryTransaction()
{
    commit();
}

bool RegistryTransaction::commit()
{
    LiveConnections& connections = live(m_root);
    std::unique_ptr<RegistryDatabase>& database = m_kind == Kind::Write ? connections.writer : connections.reader;
    // A joined read always reports true, a joined write whether the writer is still there.
    if (!m_owner)
        return m_kind == Kind::Read || database != nullptr;
    // The destructor calls commit again after an explicit one; it then gets the stored result and
    // leaves alone a newer transaction that may have started on the root.
    if (m_ended)
        return m_committed;
    m_ended = true;
    if (m_kind == Kind::Write)
        m_committed = database && commitWriting(*database, m_writeTries);
    else
        m_committed = database && database->commit() == RegistryDatabase::Outcome::Done;
    database.reset();
    (m_kind == Kind::Write ? connections.writing : connections.reading) = false;
    return m_committed;
}
