#pragma once
// Queries on paths of the file system. Paths that do not exist give false, 0
// or not-a-date-time; nothing here shows a message.
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>

// A time stamp of the file system: UTC since the start of 1970.
struct zvkFileTime {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;
};

// The absolute path, with "." and ".." resolved by the text alone (links are
// not followed and the path need not exist); the path unchanged when the
// current folder cannot be had.
std::string zvkGetFullPath(const std::string& path);

// The path without surrounding white space and trailing "/"; "/" alone stays.
std::string zvkNormalizePath(const std::string& path);

bool zvkFileExists(const std::string& path);
// A regular file, or a link to one.
bool zvkIsRegularFile(const std::string& path);
bool zvkIsDirectory(const std::string& path);
// A path counts as read-only when it has no write permission for anyone.
bool zvkIsWritable(const std::string& path);
// Writable gives the owner write permission back; otherwise every write
// permission is taken away. False when the path does not exist.
bool zvkSetReadOnly(const std::string& path, bool writable);

// Local date-time with milliseconds; not-a-date-time outside the years the
// date library knows.
boost::posix_time::ptime zvkFileTimeToLocalTime(const zvkFileTime& time);

// Bytes free for the calling user on the file system of the path (used as
// given); 0 when that cannot be found out.
std::uint64_t zvkGetDiskFreeSpace(const std::string& path);
