#include "foundation/atomic_file_writer.h"

#include "foundation/transfer_all.h"

#include <cstdio>
#include <cstdlib>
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
    // A hidden name beside the target: the rename stays within one file
    // system, and file lists do not show the file while it is written.
    std::string pattern = folderOf(target) + "/." + nameOf(target) + ".XXXXXX";
    const int handle = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (handle == -1)
        return;
    m_handle = handle;
    m_temporary = pattern;
    if (::fchmod(m_handle, modeForTarget(target)) != 0)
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
    const bool written = zvkTransferAll(static_cast<const char*>(bytes), count, [this](const char* b, std::size_t n) {
        return ::write(m_handle, b, n);
    });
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
    const int handle = m_handle;
    m_handle = -1;
    if (::close(handle) != 0 || std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return false;
    }
    m_temporary.clear();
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
