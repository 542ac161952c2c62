#pragma once
// Where the attributes reader asks for a file's creation time. Birth times
// cannot be set on a file, so tests put a source of their own in place of
// zvkGetFileCreationTime.
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

using zvkFileCreationTimeSource = boost::posix_time::ptime (*)(const std::string& path);

// Installs the source (null: zvkGetFileCreationTime again) and returns the
// one it replaces.
zvkFileCreationTimeSource zvkSetFileCreationTimeSource(zvkFileCreationTimeSource source);

// The creation time of the file at path, as local time, from the installed
// source; not-a-date-time when it cannot be had.
boost::posix_time::ptime zvkQueryFileCreationTime(const std::string& path);
