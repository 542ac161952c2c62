/*
 * Passes each creation-time query to the installed function, or to zvkGetFileCreationTime while
 * none is set. Installing returns the previous one so that it can be put back.
 */
#include "imaging/file_creation_time_source.h"

#include "foundation/find_file.h"

namespace {

zvkFileCreationTimeSource installedSource = nullptr;

} // namespace

zvkFileCreationTimeSource zvkSetFileCreationTimeSource(zvkFileCreationTimeSource source)
{
    const zvkFileCreationTimeSource previous = installedSource;
    installedSource = source;
    return previous;
}

boost::posix_time::ptime zvkQueryFileCreationTime(const std::string& path)
{
    return installedSource ? installedSource(path) : zvkGetFileCreationTime(path);
}
