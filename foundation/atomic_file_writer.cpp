#include "foundation/atomic_file_writer.h"

#include "foundation/transfer_all.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process's umask, read without changing it where the system tells it.
mode_t currentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

mode_t modeForTarget(const std::string& target)
{
    struct stat info;
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return 0666 & ~currentUmask();
}

// Temporaries of a target are "." name "." pid ".tmp-" and six characters.
constexpr const char* temporaryMark = ".tmp-";
constexpr std::size_t uniqueLength = 6;

bool isTemporaryOf(const std::string& entry, const std::string& name)
{
    const std::string prefix = "." + name + ".";
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::size_t at = prefix.size();
    const std::size_t digits = at;
    while (at < entry.size() && std::isdigit(static_cast<unsigned char>(entry[at])))
        ++at;
    const std::string mark = temporaryMark;
    if (at == digits || entry.compare(at, mark.size(), mark) != 0)
        return false;
    at += mark.size();
    if (entry.size() - at != uniqueLength)
        return false;
    for (; at < entry.size(); ++at) {
        if (!std::isalnum(static_cast<unsigned char>(entry[at])))
            return false;
    }
    return true;
}

enum class Locking { Locked, HeldElsewhere, Unsupported };

// A write lock on the whole open file, kept until the file is closed and
// dropped by the system when its process dies.
Locking lockWhole(int handle)
{
    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(handle, F_OFD_SETLK, &lock) == 0)
        return Locking::Locked;
    return errno == EAGAIN || errno == EACCES ? Locking::HeldElsewhere : Locking::Unsupported;
}

bool sameFile(int handle, const std::string& path)
{
    struct stat open { };
    struct stat named { };
    return ::fstat(handle, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
        open.st_ino == named.st_ino;
}

// Removes the temporaries of the target in its folder that no live writer
// holds. Anything that cannot be opened or locked stays.
void removeStaleTemporaries(const std::string& folder, const std::string& name)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTemporaryOf(entry->d_name, name))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        const int handle = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (handle == -1)
            continue;
        struct stat info { };
        if (::fstat(handle, &info) == 0 && S_ISREG(info.st_mode) && lockWhole(handle) == Locking::Locked &&
            sameFile(handle, path))
            ::unlink(path.c_str());
        ::close(handle);
    }
    ::closedir(entries);
}

bool syncFolder(const std::string& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle == -1)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

} // namespace

zvkAtomicFileWriter::zvkAtomicFileWriter(const std::string& target) : m_target(target)
{
    if (target.empty() || target.back() == '/')
        return;
    const std::string folder = folderOf(target);
    const std::string name = nameOf(target);
    removeStaleTemporaries(folder, name);
    // A hidden name beside the target: the rename stays within one file
    // system, and file lists do not show the file while it is written. Should
    // another writer's cleaning have taken it before it was locked, another
    // name is tried. Where the file system has no locks nobody can take it.
    for (int attempt = 0; attempt < 3 && !IsOpen(); ++attempt) {
        std::string pattern = folder + "/." + name + "." + std::to_string(::getpid()) + temporaryMark +
            std::string(uniqueLength, 'X');
        const int handle = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (handle == -1)
            return;
        if (lockWhole(handle) == Locking::HeldElsewhere || !sameFile(handle, pattern)) {
            ::close(handle);
            continue;
        }
        m_handle = handle;
        m_temporary = pattern;
    }
    if (IsOpen() && ::fchmod(m_handle, modeForTarget(target)) != 0)
        drop();
}

zvkAtomicFileWriter::~zvkAtomicFileWriter()
{
    drop();
}

bool zvkAtomicFileWriter::Write(const void* bytes, std::size_t count)
{
    if (!IsOpen())
        return false;
    const bool written = zvkTransferAll(static_cast<const char*>(bytes), count,
                                        [this](const char* b, std::size_t n) { return ::write(m_handle, b, n); });
    if (!written)
        drop();
    return written;
}

bool zvkAtomicFileWriter::Commit()
{
    if (!IsOpen())
        return false;
    if (::fsync(m_handle) != 0) {
        drop();
        return false;
    }
    // Renamed while still open and locked, so that no other writer takes it
    // for a stale temporary meanwhile.
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        drop();
        return false;
    }
    m_temporary.clear();
    ::close(m_handle);
    m_handle = -1;
    // The rename is done; a folder that cannot be flushed only leaves it less
    // certain to survive a crash of the system.
    syncFolder(folderOf(m_target));
    return true;
}

void zvkAtomicFileWriter::drop()
{
    if (m_handle != -1) {
        ::close(m_handle);
        m_handle = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool zvkWriteFileAtomically(const std::string& target, const void* bytes, std::size_t count)
{
    zvkAtomicFileWriter writer(target);
    return writer.Write(bytes, count) && writer.Commit();
}
