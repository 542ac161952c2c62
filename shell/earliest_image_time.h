#pragma once
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>
#include <vector>

// When the earliest of the images was taken: the capture time of an image's
// attributes trailer, else its file's creation time. Files that cannot be
// found count for nothing; not-a-date-time when none gives a time.
boost::posix_time::ptime zvkGetEarliestImageTime(const std::vector<std::string>& imagePaths);
