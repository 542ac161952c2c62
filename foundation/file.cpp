/*
 * Owns one Linux file handle and wraps the system calls on it, with -1 as the mark of a closed
 * file. Open and OpenRegular first close what was held and set handle and path after their checks
 * have passed, so a failed opening leaves the object closed. The other operations answer false, 0
 * or nothing without an open file. Reads, writes, Seek and Truncate share the system's file
 * position. zvkReadRegularFile combines these steps to load a whole file.
 */
#include "foundation/file.h"

#include "foundation/file_system.h"
#include "foundation/transfer_all.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(sizeof(off_t) == 8, "file positions need 64 bits");

namespace {

// OpenExisting falls into the default: without O_CREAT, open fails on a missing file.
int creationFlags(int mode)
{
    switch (mode) {
    case zvkFile::CreateAlways:
        return O_CREAT | O_TRUNC;
    case zvkFile::CreateNew:
        return O_CREAT | O_EXCL;
    case zvkFile::OpenAlways:
        return O_CREAT;
    case zvkFile::TruncateExisting:
        return O_TRUNC;
    default:
        return 0;
    }
}

// Linux opens a folder for reading without complaint, so the type is asked of the handle
// afterwards.
bool isFolder(int handle)
{
    struct stat info;
    return ::fstat(handle, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

zvkFile::zvkFile(const std::string& path, int mode, int access, int share)
{
    Open(path, mode, access, share);
}

zvkFile::~zvkFile()
{
    Close();
}

bool zvkFile::Open(const std::string& path, int mode, int access, int /*share*/)
{
    Close();
    const bool writing = access == ReadWrite;
    // Emptying a file needs the right to write it.
    if (mode == TruncateExisting && !writing)
        return false;
    // O_CLOEXEC keeps the handle from being inherited by programs this process starts.
    const int flags = creationFlags(mode) | (writing ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    int handle;
    // A signal can interrupt open before it finishes; that is no failure, so the call is repeated.
    do
        handle = ::open(path.c_str(), flags, 0666);
    while (handle == -1 && errno == EINTR);
    if (handle == -1)
        return false;
    if (isFolder(handle)) {
        ::close(handle);
        return false;
    }
    m_handle = handle;
    m_path = zvkGetFullPath(path);
    return true;
}

bool zvkFile::OpenRegular(const std::string& path, int access)
{
    Close();
    // Checked before opening, so that nothing else is opened at all, and on
    // the open file, which cannot have been swapped for a pipe meanwhile; a
    // pipe swapped in does not block an open that does not wait.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int reading = access == ReadWrite ? O_RDWR : O_RDONLY;
    int handle;
    do
        handle = ::open(path.c_str(), reading | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (handle == -1 && errno == EINTR);
    if (handle == -1)
        return false;
    // Not waiting was wanted for the opening alone. The flag is taken off while the other status
    // flags are kept, and a file that cannot be switched back is refused.
    const int flags = ::fcntl(handle, F_GETFL);
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) || flags == -1 ||
        ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        ::close(handle);
        return false;
    }
    m_handle = handle;
    m_path = zvkGetFullPath(path);
    return true;
}

// The reset to -1 makes a second call harmless, which the destructor relies on after an explicit
// Close.
void zvkFile::Close()
{
    if (m_handle != -1)
        ::close(m_handle);
    m_handle = -1;
    m_path.clear();
}

// A position past the end is accepted; the file grows when something is written there, and the gap
// reads as zeros.
void zvkFile::Seek(std::int64_t distance, int origin)
{
    if (!IsOpen())
        return;
    const int whence = origin == FromEnd ? SEEK_END : origin == FromCurrent ? SEEK_CUR : SEEK_SET;
    ::lseek(m_handle, distance, whence);
}

void zvkFile::Truncate()
{
    if (!IsOpen())
        return;
    // After Seek(100, FromBeginning) a writable file becomes 100 bytes long: a longer one is cut,
    // a shorter one filled up with zeros. The position itself stays.
    const off_t position = ::lseek(m_handle, 0, SEEK_CUR);
    if (position == -1)
        return;
    [[maybe_unused]] const int result = ::ftruncate(m_handle, position); // reports nothing
}

std::uint64_t zvkFile::GetSize() const
{
    struct stat info;
    if (!IsOpen() || ::fstat(m_handle, &info) != 0)
        return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

// A single ::read may deliver fewer bytes than asked, so it is handed to zvkTransferAll as a step
// instead of being called once.
bool zvkFile::Read(void* buffer, std::size_t count)
{
    return IsOpen() && zvkTransferAll(static_cast<char*>(buffer), count, [this](char* bytes, std::size_t n) {
               return ::read(m_handle, bytes, n);
           });
}

bool zvkFile::Write(const void* buffer, std::size_t count)
{
    return IsOpen() &&
        zvkTransferAll(static_cast<const char*>(buffer), count,
                       [this](const char* bytes, std::size_t n) { return ::write(m_handle, bytes, n); });
}

bool zvkFile::Sync()
{
    return IsOpen() && ::fsync(m_handle) == 0;
}

bool zvkFile::LockForWriting(bool wait)
{
    if (!IsOpen())
        return false;
    // The zeroed l_start and l_len cover the file from its first byte to its end, however far it
    // grows. An F_OFD lock belongs to the open file, not to the process, so two zvkFile objects in
    // one process exclude each other too.
    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    int result;
    do
        result = ::fcntl(m_handle, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    while (result == -1 && errno == EINTR);
    return result == 0;
}

bool zvkReadRegularFile(const std::string& path, zvkBuffer<std::uint8_t>& bytes)
{
    zvkFile file;
    if (!file.OpenRegular(path))
        return false;
    const std::uint64_t size = file.GetSize();
    // Where size_t has 32 bits, a size of 4294967297 would be cast to 1.
    if (size > SIZE_MAX)
        return false;
    if (size == 0) {
        bytes.Resize(0);
        return true;
    }
    // The size was taken before reading: a file that shrinks meanwhile gives false, and one that
    // grows is read up to the old size.
    return bytes.Resize(static_cast<std::size_t>(size)) && file.Read(bytes.GetData(), bytes.GetCount());
}
