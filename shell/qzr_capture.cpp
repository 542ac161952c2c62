/*
 * Gives typed access to a private copy of one capture's frame. File sets are reached by position
 * below FileSets, and each public method that takes a position checks it against GetFileSetCount
 * before a path is built from it. Image names stay in the frame as stored; GetFileSet turns them
 * into full paths on the way out, and UpdateCaptureDateTime works from those paths.
 */
#include "shell/qzr_capture.h"

#include "foundation/date_time.h"
#include "media/finger_code.h"
#include "shell/earliest_image_time.h"
#include "shell/qzr_capture_storage.h"
#include "shell/subject_image_names.h"

#include <algorithm>

namespace {

const char* const captureDateTime = "CaptureDateTime";
const char* const fileSets = "FileSets";

// Makes the two-step path FileSets, then the position. It checks no range; that is left to the
// callers.
zvkSlotPath fileSetPath(int position)
{
    zvkSlotPath path(fileSets);
    path.Append(zvkSlotPath(position));
    return path;
}

// The stored form keeps whole seconds; file times carry milliseconds.
boost::posix_time::ptime wholeSeconds(const boost::posix_time::ptime& time)
{
    // An invalid time has no date or clock parts to take apart, so it passes through as it is.
    if (!zvkIsValidDateTime(time))
        return time;
    const boost::posix_time::time_duration day = time.time_of_day();
    // The fraction is cut, not rounded: 14:03:27.850 becomes 14:03:27.
    return {time.date(), boost::posix_time::time_duration(day.hours(), day.minutes(), day.seconds())};
}

} // namespace

std::vector<std::string> zvkReadStoredImageNames(const zvkFrame& fileSet)
{
    const zvkVariant& names = fileSet.GetValue("Filenames");
    if (names.GetArrayTypeName() != "String")
        return {};
    std::vector<std::string> result;
    const std::uint32_t count = names.GetArraySize();
    result.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        result.push_back(names.GetArrayString(i, ""));
    return result;
}

zvkQZRCapture::zvkQZRCapture(const zvkFrame& frame, const std::string& programName, const std::string& subjectFilePath)
    : m_frame(frame), m_programName(programName), m_subjectFilePath(subjectFilePath)
{
    AddProgramNode();
}

zvkQZRCapture::zvkQZRCapture(const std::string& programName) : m_frame("Frame"), m_programName(programName)
{
    AddProgramNode();
    zvkFrame sets(fileSets);
    // The order of insertion fixes the position of each set, by which GetFileSetDisplayName later
    // finds the standard label.
    for (const std::string& id : zvkQZRCaptureStorage::GetStandardFileSets().ids)
        sets.SetFrame(id, zvkFrame(id), "");
    m_frame.SetFrame(fileSets, sets, "");
}

void zvkQZRCapture::AddProgramNode()
{
    // The test for an existing node keeps the settings a program has already stored there.
    if (!m_programName.empty() && !m_frame.Exists(m_programName))
        m_frame.SetFrame(m_programName, zvkFrame(m_programName), "");
}

bool zvkQZRCapture::HasCaptureDateTime() const
{
    return m_frame.Exists(captureDateTime);
}

// HasCaptureDateTime tells only whether the slot exists. After an update that found no image time
// the slot holds empty text, so that method says true while this one answers with the current
// time, a new one at each call.
boost::posix_time::ptime zvkQZRCapture::GetCaptureDateTime() const
{
    const std::string text = m_frame.GetString(captureDateTime, "");
    return text.empty() ? zvkNow() : zvkDateTimeFromIsoString(text);
}

void zvkQZRCapture::UpdateCaptureDateTime()
{
    std::vector<std::string> images;
    for (int position = 0; position < GetFileSetCount(); ++position) {
        const std::vector<std::string> set = GetFileSet(position);
        images.insert(images.end(), set.begin(), set.end());
    }
    m_frame.SetString(captureDateTime, zvkDateTimeToIsoString(wholeSeconds(zvkGetEarliestImageTime(images))));
}

std::string zvkQZRCapture::GetRemark() const
{
    return m_frame.GetString("Remark", "");
}

zvkQZRSectorSet zvkQZRCapture::GetSectors() const
{
    zvkQZRSectorSet sectors;
    if (m_programName.empty())
        return sectors;
    zvkSlotPath path(m_programName);
    path.Append(zvkSlotPath("Sectors"));
    // Without the node the default-constructed set is returned.
    if (m_frame.Exists(path))
        sectors.ReadFromFrame(m_frame.GetFrame(path));
    return sectors;
}

int zvkQZRCapture::GetFileSetCount() const
{
    return static_cast<int>(m_frame.GetFrame(fileSets).GetSlotCount());
}

std::string zvkQZRCapture::GetFileSetName(int position) const
{
    if (position < 0 || position >= GetFileSetCount())
        return {};
    return m_frame.GetSlotName(fileSetPath(position));
}

std::string zvkQZRCapture::GetFileSetDisplayName(int position) const
{
    if (position < 0 || position >= GetFileSetCount())
        return {};
    // With two standard kinds, an unlabelled set at position 1 gets the second standard label, and
    // one at position 2 falls through to its slot name.
    if (std::string label = m_frame.GetLabel(fileSetPath(position)); !label.empty())
        return label;
    if (std::string standard = zvkQZRCaptureStorage::GetStandardFileSets().GetLabel(position); !standard.empty())
        return standard;
    return GetFileSetName(position);
}

std::vector<std::string> zvkQZRCapture::GetFileSet(int position) const
{
    if (position < 0 || position >= GetFileSetCount())
        return {};
    // The names are resolved before sorting, so the comparison sees full paths; the result depends
    // on the subject file path given to the constructor.
    std::vector<std::string> paths = zvkReadStoredImageNames(m_frame.GetFrame(fileSetPath(position)));
    for (std::string& path : paths)
        path = zvkResolveSubjectImageName(m_subjectFilePath, path);
    std::sort(paths.begin(), paths.end(),
              [](const std::string& a, const std::string& b) { return zvkCompareFingerPaths(a, b) < 0; });
    return paths;
}

bool zvkQZRCapture::IsFileSetFilled(int position) const
{
    if (position < 0 || position >= GetFileSetCount())
        return false;
    // Counts the names as stored, without resolving them or looking for the files, so it also
    // works on a capture built without a subject file path.
    return !zvkReadStoredImageNames(m_frame.GetFrame(fileSetPath(position))).empty();
}

int zvkQZRCapture::CountFilledFileSets() const
{
    int filled = 0;
    for (int position = 0; position < GetFileSetCount(); ++position)
        filled += IsFileSetFilled(position) ? 1 : 0;
    return filled;
}
