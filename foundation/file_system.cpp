/*
 * Queries paths, changes write permission and converts file times, using Linux calls and the
 * standard filesystem library. The existence, folder and permission functions first pass the path
 * through zvkNormalizePath; zvkGetFullPath, zvkIsRegularFile and zvkGetDiskFreeSpace take it as
 * given. Failures come back as false, 0, the unchanged path or not_a_date_time, without a report.
 */
#include "foundation/file_system.h"

#include "foundation/trim.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;

// stat follows links, so a link whose target is gone counts as missing.
bool statNormalized(const std::string& path, struct stat& info)
{
    return ::stat(zvkNormalizePath(path).c_str(), &info) == 0;
}

} // namespace

std::string zvkGetFullPath(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    // Works on the text alone: /a/b/../c becomes /a/c whether or not b exists, and links are not
    // followed.
    return absolute.lexically_normal().string();
}

std::string zvkNormalizePath(const std::string& path)
{
    std::string normalized = zvkTrim(path);
    if (normalized.empty())
        return normalized;
    // For /data/logs// the last kept index is 9, and erasing from 10 leaves /data/logs. With a
    // slash at its end, the path of a regular file would make stat fail.
    const std::size_t lastKept = normalized.find_last_not_of('/');
    if (lastKept == std::string::npos)
        return "/"; // nothing but separators: the root
    normalized.erase(lastKept + 1);
    return normalized;
}

bool zvkFileExists(const std::string& path)
{
    struct stat info;
    return statNormalized(path, info);
}

bool zvkIsRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool zvkIsDirectory(const std::string& path)
{
    struct stat info;
    return statNormalized(path, info) && S_ISDIR(info.st_mode);
}

// True when at least one write bit is set: 0644 gives true, 0444 false. Whether this process may
// write is not asked.
bool zvkIsWritable(const std::string& path)
{
    struct stat info;
    return statNormalized(path, info) && (info.st_mode & writeBits) != 0;
}

bool zvkSetReadOnly(const std::string& path, bool writable)
{
    const std::string normalized = zvkNormalizePath(path);
    struct stat info;
    if (::stat(normalized.c_str(), &info) != 0)
        return false;
    // The mask drops the file type but keeps the set-id and sticky bits, which chmod would
    // otherwise clear. Making read-only clears all write bits, while making writable sets the
    // owner's alone: 0664 becomes 0444, then 0644.
    const mode_t permissions = info.st_mode & 07777;
    const mode_t changed = writable ? (permissions | S_IWUSR) : (permissions & ~writeBits);
    return ::chmod(normalized.c_str(), changed) == 0;
}

boost::posix_time::ptime zvkFileTimeToLocalTime(const zvkFileTime& time)
{
    const std::time_t seconds = time.seconds;
    std::tm fields;
    if (::localtime_r(&seconds, &fields) == nullptr)
        return boost::posix_time::not_a_date_time;
    // Years beyond 16 bits would wrap into the date library's range.
    const long year = fields.tm_year + 1900L;
    // A year of 70000 would be cast to 4464, which the library accepts.
    if (year < 0 || year > 0xFFFF)
        return boost::posix_time::not_a_date_time;
    try {
        const boost::gregorian::date date(static_cast<unsigned short>(year),
                                          static_cast<unsigned short>(fields.tm_mon + 1),
                                          static_cast<unsigned short>(fields.tm_mday));
        // The fraction is cut to whole milliseconds: 123456789 nanoseconds give 123.
        return boost::posix_time::ptime(date,
                                        boost::posix_time::time_duration(fields.tm_hour, fields.tm_min, fields.tm_sec) +
                                            boost::posix_time::milliseconds(time.nanoseconds / 1000000));
    } catch (const std::exception&) {
        return boost::posix_time::not_a_date_time;
    }
}

std::uint64_t zvkGetDiskFreeSpace(const std::string& path)
{
    struct statvfs info;
    if (::statvfs(path.c_str(), &info) != 0)
        return 0;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize. The cast
    // precedes the product because 2000000 blocks of 4096 bytes make 8192000000, beyond 32 bits.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}
