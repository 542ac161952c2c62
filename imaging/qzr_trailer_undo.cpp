#include "imaging/qzr_trailer_undo.h"

#include "foundation/atomic_file_writer.h"
#include "foundation/binary_reader.h"
#include "foundation/buffer.h"
#include "foundation/file.h"
#include "imaging/little_endian_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Record: magic, the file's device and inode (a record never touches a file
// that has since replaced its own), the file's size and where the saved
// bytes start in it, then the bytes.
constexpr std::string_view magic = "QZRUNDO1";

std::string recordPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "/." + name + ".trailer-undo";
}

struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

bool identify(const std::string& path, Identity& identity)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return false;
    identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    return true;
}

struct Record {
    Identity identity;
    std::uint64_t size = 0;
    std::uint64_t start = 0;
    std::span<const std::uint8_t> bytes;
};

// False for anything that is not a whole record.
bool parse(const zvkBuffer<std::uint8_t>& content, Record& record)
{
    zvkBinaryReader in(content.GetData(), content.GetCount());
    std::span<const std::uint8_t> mark;
    if (!in.ReadSpan(magic.size(), mark) ||
        std::string_view(reinterpret_cast<const char*>(mark.data()), mark.size()) != magic)
        return false;
    if (!in.ReadU64(record.identity.device) || !in.ReadU64(record.identity.inode) || !in.ReadU64(record.size) ||
        !in.ReadU64(record.start) || record.start > record.size ||
        record.size > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    const std::uint64_t count = record.size - record.start;
    return count == in.GetRemaining() && in.ReadSpan(static_cast<std::size_t>(count), record.bytes);
}

} // namespace

bool zvkSaveTrailerUndo(zvkFile& file, std::uint64_t start)
{
    Identity identity;
    const std::uint64_t size = file.GetSize();
    if (start > size || !identify(file.GetPath(), identity))
        return false;
    std::vector<std::uint8_t> record;
    zvkLittleEndianWriter out(record);
    out.Bytes(magic);
    out.U64(identity.device);
    out.U64(identity.inode);
    out.U64(size);
    out.U64(start);
    const std::size_t header = record.size();
    record.resize(header + static_cast<std::size_t>(size - start));
    file.Seek(static_cast<std::int64_t>(start), zvkFile::FromBeginning);
    if (!file.Read(record.data() + header, record.size() - header))
        return false;
    return zvkWriteFileAtomically(recordPath(file.GetPath()), record.data(), record.size());
}

bool zvkUndoTrailerUpdate(zvkFile& file)
{
    const std::string path = recordPath(file.GetPath());
    zvkBuffer<std::uint8_t> content;
    if (!zvkReadRegularFile(path, content)) {
        // A record that is there but cannot be read stays for a later try.
        struct stat info { };
        return ::lstat(path.c_str(), &info) != 0;
    }
    Record record;
    Identity identity;
    // An update never cuts the file before where its saved end starts.
    if (!parse(content, record) || !identify(file.GetPath(), identity) || identity.device != record.identity.device ||
        identity.inode != record.identity.inode || record.start > file.GetSize()) {
        // Not a record of this file: nothing to put back.
        ::unlink(path.c_str());
        return true;
    }
    file.Seek(static_cast<std::int64_t>(record.start), zvkFile::FromBeginning);
    if (!file.Write(record.bytes.data(), record.bytes.size()))
        return false;
    file.Truncate();
    if (!file.Sync())
        return false;
    ::unlink(path.c_str());
    return true;
}

void zvkDropTrailerUndo(const zvkFile& file)
{
    ::unlink(recordPath(file.GetPath()).c_str());
}

void zvkRecoverTrailerUpdate(const std::string& path)
{
    struct stat info { };
    if (::lstat(recordPath(path).c_str(), &info) != 0)
        return;
    zvkFile file;
    if (file.OpenRegular(path, zvkFile::ReadWrite) && file.LockForWriting(false))
        zvkUndoTrailerUpdate(file);
}
