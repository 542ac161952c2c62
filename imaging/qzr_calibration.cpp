/*
 * Holds the calibration record's working logic: filling the image list, scaling the measured glow
 * to another picture size and looking up one capture by index. AddImage splits a full path into
 * path and the entry's name, so the images share one folder and GetImagePath can put the two
 * together again. The scaling methods check IsValid first, which also keeps their divisors from
 * being 0. The per-image getters turn a null from image() into a neutral value.
 */
#include "imaging/qzr_calibration.h"

#include "foundation/date_time.h"
#include "foundation/path_text.h"
#include "foundation/rounding.h"
#include "imaging/numeric_truncation.h"
#include "imaging/qzr_image_histogram.h"

void zvkQZRCalibration::Reset()
{
    *this = zvkQZRCalibration();
}

bool zvkQZRCalibration::IsValid() const
{
    // The area table is not looked at, so a record whose areas are all 0 can pass. The default
    // noise range 0 to 255 passes too; a fresh record fails on its radius.
    return radius != 0 && width != 0 && height != 0 && minimumNoise < maximumNoise && !images.empty();
}

void zvkQZRCalibration::AddImage(const std::string& fullPath, const boost::posix_time::ptime& captureTime,
                                 double imageRadiusError, double imageAreaError, double imageIntensityError)
{
    std::string folder;
    std::string name;
    zvkSplitCalibrationImagePath(fullPath, folder, name);
    // The first image replaces whatever folder path held; from then on the text must match
    // exactly, letter case included.
    if (!images.empty() && folder != path)
        return;
    if (!zvkIsValidDateTime(latestCaptureTime))
        latestCaptureTime = captureTime;
    else if (zvkIsValidDateTime(captureTime) && captureTime > latestCaptureTime)
        latestCaptureTime = captureTime;
    images.push_back({name, captureTime, imageRadiusError, imageAreaError, imageIntensityError});
    path = folder;
}

std::uint8_t zvkQZRCalibration::GetNoiseLevel() const
{
    return zvkQZRImageHistogram::NoiseLevel(area.data());
}

int zvkQZRCalibration::GetScaledRadius(int w, int h) const
{
    if (w <= 0 || h <= 0 || !IsValid())
        return 0;
    // The widths alone set the scale: radius 50 at width 320 becomes 100 at w = 640.
    return zvkTruncateToInt32(zvkRound(static_cast<double>(radius) * w / width));
}

int zvkQZRCalibration::GetScaledArea(int level, int w, int h) const
{
    if (w <= 0 || h <= 0 || !IsValid() || level < 0 || level >= LevelCount)
        return 0;
    // 64-bit products: in 32 bits a large picture's area wraps, even to 0.
    const std::uint64_t pictureArea = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    const std::uint64_t calibrationArea = std::uint64_t{width} * height;
    // Areas grow with both sides: 1000 pixels at 320 × 240 become 4000 at 640 × 480.
    return zvkTruncateToInt32(zvkRound(static_cast<double>(area[level]) * static_cast<double>(pictureArea) /
                                       static_cast<double>(calibrationArea)));
}

const zvkQZRCalibrationImage* zvkQZRCalibration::image(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= images.size())
        return nullptr;
    return &images[static_cast<std::size_t>(index)];
}

std::string zvkQZRCalibration::GetImageName(int index) const
{
    const zvkQZRCalibrationImage* entry = image(index);
    return entry ? entry->name : std::string();
}

std::string zvkQZRCalibration::GetImagePath(int index) const
{
    const zvkQZRCalibrationImage* entry = image(index);
    // No separator is put in here: path has to end with one, as AddImage leaves it.
    return entry ? path + entry->name : std::string();
}

boost::posix_time::ptime zvkQZRCalibration::GetImageTime(int index) const
{
    const zvkQZRCalibrationImage* entry = image(index);
    return entry ? entry->captureTime : boost::posix_time::ptime(boost::posix_time::not_a_date_time);
}

double zvkQZRCalibration::GetImageRadiusError(int index) const
{
    const zvkQZRCalibrationImage* entry = image(index);
    return entry ? entry->radiusError : 0.0;
}

double zvkQZRCalibration::GetImageAreaError(int index) const
{
    const zvkQZRCalibrationImage* entry = image(index);
    return entry ? entry->areaError : 0.0;
}

double zvkQZRCalibration::GetImageIntensityError(int index) const
{
    const zvkQZRCalibrationImage* entry = image(index);
    return entry ? entry->intensityError : 0.0;
}

void zvkSplitCalibrationImagePath(const std::string& fullPath, std::string& folder, std::string& name)
{
    const std::size_t separator = fullPath.find_last_of("\\/");
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    folder = fullPath.substr(0, nameStart);
    name = fullPath.substr(nameStart);
}

std::string zvkJoinCalibrationImagePath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    const char last = folder.back();
    if (last == '\\' || last == '/')
        return folder + name;
    // C:\cal takes this branch; /data/cal and a bare cal go on to the last line.
    if (folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos)
        return folder + '\\' + name;
    return zvkAddTrailingBackslash(folder) + name;
}
