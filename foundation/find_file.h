#pragma once
// Finding a file by a name that may hold the wild cards "*" and "?".
#include "foundation/file_system.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>

struct zvkFindData {
    std::string name; // the name in its folder, as the folder spells it
    bool isDirectory = false;
    std::uint64_t size = 0;   // 0 for folders
    zvkFileTime creationTime; // the modification time where the file system keeps no birth time
    zvkFileTime modificationTime;
    zvkFileTime accessTime;
};

// Looks for the last part of the normalised path in its folder. That part may
// hold wild cards and matches without regard to case; a name spelt exactly as
// given wins, else the first match in byte order. A link is described by its
// target, except a link to a folder, which is described as itself so that
// walks never enter it. True when something was found.
bool zvkFindFile(const std::string& path, zvkFindData& data);
bool zvkFindFileExists(const std::string& path);

// 0 when nothing is found.
std::uint64_t zvkGetFileSize(const std::string& path);
// Local times; not-a-date-time when nothing is found.
boost::posix_time::ptime zvkGetFileCreationTime(const std::string& path);
boost::posix_time::ptime zvkGetFileModificationTime(const std::string& path);
