/*
 * Keeps the smallest valid time over all the images.
 */
#include "shell/earliest_image_time.h"

#include "foundation/date_time.h"
#include "imaging/file_creation_time_source.h"
#include "imaging/qzr_attributes.h"

boost::posix_time::ptime zvkGetEarliestImageTime(const std::vector<std::string>& imagePaths)
{
    boost::posix_time::ptime best(boost::posix_time::not_a_date_time);
    for (const std::string& path : imagePaths) {
        boost::posix_time::ptime time = zvkQueryFileCreationTime(path);
        zvkQZRAttributes attributes;
        if (attributes.ReadFromFile(path))
            time = attributes.GetCaptureTime();
        if (!zvkIsValidDateTime(time))
            continue;
        // Nothing compares as earlier than not-a-date-time, so the first valid time has to be
        // taken without comparing.
        if (!zvkIsValidDateTime(best) || time < best)
            best = time;
    }
    return best;
}
