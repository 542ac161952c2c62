#include "platform/named_mutex.h"

#include "platform/runtime_dir.h"
#include "platform/safe_file_name.h"

#include <fcntl.h>
#include <unistd.h>

// Open-file-description locks on two bytes of the file: every holder keeps a
// read lock on byte 0, so many can hold the marker at once, as they can hold
// a mutex; a write lock on byte 1 makes "did anyone hold it" and "hold it" one
// step among starting holders. Locks belong to the open file, which is closed
// on exec and with the process.

namespace {

enum : off_t { holdersByte = 0, guardByte = 1 };

std::optional<std::filesystem::path> lockFilePath(std::string_view name, bool create)
{
    const auto folder = runtimeDirectory(create);
    if (!folder)
        return std::nullopt;
    return *folder / (safeFileName(name) + ".lock");
}

bool lockByte(int fd, short type, off_t byte, int command)
{
    struct flock lock { };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return fcntl(fd, command, &lock) == 0;
}

// Whether another open file holds byte 0; locks of fd itself do not count.
bool othersHold(int fd)
{
    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = holdersByte;
    lock.l_len = 1;
    return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

} // namespace

NamedMutex::NamedMutex(std::string_view name, bool& alreadyExisted)
{
    alreadyExisted = false;
    const auto path = lockFilePath(name, true);
    if (!path)
        return;
    const int fd = open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (!lockByte(fd, F_WRLCK, guardByte, F_OFD_SETLKW)) {
        close(fd);
        return;
    }
    const bool existed = othersHold(fd);
    const bool held = lockByte(fd, F_RDLCK, holdersByte, F_OFD_SETLKW);
    lockByte(fd, F_UNLCK, guardByte, F_OFD_SETLK);
    if (!held) {
        close(fd);
        return;
    }
    alreadyExisted = existed;
    m_fd = fd;
}

NamedMutex::~NamedMutex()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool namedMutexExists(std::string_view name)
{
    const auto path = lockFilePath(name, false);
    if (!path)
        return false;
    const int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool exists = othersHold(fd);
    close(fd);
    return exists;
}
