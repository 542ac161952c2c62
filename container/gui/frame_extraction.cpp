/*
 * Writes the selected frames of each video as grey pictures with the video's trailer attached.
 * zvkExtractFrames first opens the videos to count their frames for the progress sink, then passes
 * them one by one to a single Run, which keeps the running count and the "skip to all" answers
 * from video to video. For each frame Run builds the path, decodes and converts the picture and
 * has the disk object write it; a failure goes to the decider, whose answer retries, skips or
 * aborts.
 */
#include "container/gui/frame_extraction.h"

#include "foundation/file_system.h"
#include "foundation/path_split.h"
#include "foundation/path_text.h"
#include "imaging/image_with_trailer.h"
#include "imaging/qzr_attributes.h"
#include "media/avi_file.h"
#include "uikit/folder_creation.h"
#include "uikit/message_dialog.h"

#include <cstdio>
#include <filesystem>
#include <limits>

namespace {

// The first and last frame of a video of frameCount frames.
void frameRange(const zvkFrameSelection& selection, std::int32_t frameCount, std::uint32_t& first, std::uint32_t& last)
{
    // frameCount must be above 0, which both callers check: 25 frames give 0..24, while 0 would
    // wrap round to a huge last frame. An explicit range is not cut to the video's length.
    if (selection.allFrames) {
        first = 0;
        last = static_cast<std::uint32_t>(frameCount) - 1;
        return;
    }
    first = selection.first;
    last = selection.last;
    // A reversed pair such as 9..4 becomes 4..4, which keeps last - first from wrapping below
    // zero.
    if (first > last)
        first = last;
}

std::string decimal(std::uint64_t value)
{
    return std::to_string(value);
}

// Free space is asked of the nearest folder that exists: the frame's own
// folder may be the one that could not be made.
std::uint64_t freeSpaceAt(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    while (!folder.empty() && !zvkIsDirectory(folder.string())) {
        const std::filesystem::path parent = folder.parent_path();
        // The parent of a root folder is the root itself, so without this test the loop would not
        // end when even the root is not found. A relative path runs empty instead and is looked up
        // as ".".
        if (parent == folder)
            break;
        folder = parent;
    }
    return zvkGetDiskFreeSpace(folder.empty() ? std::string(".") : folder.string());
}

// Picks the cause after the write has failed. The read-only test comes first, since free space
// says nothing about a file that refuses writing; a needed size of 0 means that no size is known,
// so the disk is not blamed.
const char* failureCause(const std::string& path, std::uint64_t needed)
{
    if (zvkFileExists(path) && !zvkIsWritable(path))
        return zvkFrameCauseReadOnly;
    if (needed > 0 && needed > freeSpaceAt(path))
        return zvkFrameCauseDiskFull;
    return zvkFrameCauseUnknown;
}

// The trailer the video's frames carry: empty for a video without a valid one.
std::string videoTrailer(const std::string& videoPath)
{
    zvkQZRAttributes attributes;
    if (!attributes.ReadFromFile(videoPath))
        return {};
    return attributes.ToString(false);
}

// A picture made from the frame, 8-bit grey; empty without a frame.
zvkImage greyFrame(zvkAVIFile& video, std::uint64_t index)
{
    // An explicit selection can go beyond what GetFrame's signed index holds: 3000000000 would
    // turn negative in the cast. Such a frame gives an empty picture.
    if (index > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return {};
    zvkAVIFrame frame = video.GetFrame(static_cast<std::int32_t>(index));
    zvkImage picture;
    if (!frame.IsEmpty())
        picture = zvkImage(frame.GetData(), frame.GetSize());
    picture.ConvertToGrey();
    return picture;
}

// The state of one extraction. It keeps references only, so the selection and the three helpers
// must outlive it.
class Run {
public:
    Run(const zvkFrameSelection& selection, zvkFrameExtractionProgress& progress, zvkFrameExtractionDecider& decider,
        zvkFrameExtractionDisk& disk)
        : m_selection(selection), m_progress(progress), m_decider(decider), m_disk(disk)
    {
    }

    // False when the user chose Abort.
    bool ExtractVideo(const std::string& path)
    {
        zvkAVIFile video;
        // A video that does not open or has no frames is passed over as a success. totalFrames
        // uses the same test, so such a video is missing from the total too.
        if (!video.SetFile(path, 0, true) || video.GetFrameCount() <= 0)
            return true;
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        frameRange(m_selection, video.GetFrameCount(), first, last);
        // Counted in 64 bits, since the range 0..4294967295 holds 4294967296 frames, one more than
        // 32 bits can express.
        const std::uint64_t frames = static_cast<std::uint64_t>(last) - first + 1;
        m_progress.BeginVideo(frames);

        std::string videoFolder;
        zvkSplitPath(path, &videoFolder, nullptr, nullptr);
        if (!videoFolder.empty() && zvkFileExists(videoFolder))
            m_disk.ClearReadOnly(videoFolder);

        const std::string folder = zvkFrameFolder(path, first, last);
        if (!m_disk.MakeFolder(folder)) {
            if (!m_skipFolderErrors) {
                const int answer = m_decider.AskFolderFailed(folder);
                if (answer == zvkID_ABORT)
                    return false;
                if (answer == zvkID_SKIP_TO_ALL)
                    m_skipFolderErrors = true;
            }
            // The frames of a video without a folder count as done, so that the progress can still
            // reach the total announced at the start.
            m_done += frames;
            m_progress.SetDone(m_done, 0);
            return true;
        }

        // Read once here, because the frames of a video share the same trailer.
        const std::string trailer = videoTrailer(path);
        // The frames are read one after the other: the file, and the decoder
        // of a compressed video, stay open meanwhile (until the reader goes).
        video.Acquire();
        // j is the 1-based number used in file names: the selection 4..6 runs j through 5, 6 and 7
        // and reads frames 4, 5 and 6. The loop header has no increment, so that Retry can repeat
        // a frame.
        for (std::uint64_t j = static_cast<std::uint64_t>(first) + 1; j <= static_cast<std::uint64_t>(last) + 1;) {
            const std::string framePath = zvkFramePath(path, first, last, j);
            const zvkImage picture = greyFrame(video, j - 1);
            if (zvkFileExists(framePath))
                m_disk.ClearReadOnly(framePath);
            std::uint64_t needed = 0;
            // The write stands first in the condition, so after "skip to all" later frames are
            // still attempted and only the question is dropped.
            if (!m_disk.WriteFrame(picture, trailer, framePath, needed) && !m_skipFrameErrors) {
                const int answer = m_decider.AskFrameFailed(framePath, failureCause(framePath, needed));
                if (answer == zvkID_ABORT)
                    return false;
                // Leaves j and m_done unchanged, so the same frame is read and written again and
                // is counted once.
                if (answer == zvkID_RETRY)
                    continue;
                if (answer == zvkID_SKIP_TO_ALL)
                    m_skipFrameErrors = true;
            }
            ++m_done;
            m_progress.SetDone(m_done, j - first);
            ++j;
        }
        return true;
    }

private:
    const zvkFrameSelection& m_selection;
    zvkFrameExtractionProgress& m_progress;
    zvkFrameExtractionDecider& m_decider;
    zvkFrameExtractionDisk& m_disk;
    std::uint64_t m_done = 0;
    bool m_skipFolderErrors = false;
    bool m_skipFrameErrors = false;
};

// The frames that the videos that open hold in the selection.
std::uint64_t totalFrames(const std::vector<std::string>& videos, const zvkFrameSelection& selection)
{
    // Must apply the same opening test and range as ExtractVideo, or the progress would end short
    // of the total or beyond it.
    std::uint64_t total = 0;
    for (const std::string& path : videos) {
        zvkAVIFile video;
        if (!video.SetFile(path, 0, true) || video.GetFrameCount() <= 0)
            continue;
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        frameRange(selection, video.GetFrameCount(), first, last);
        total += static_cast<std::uint64_t>(last) - first + 1;
    }
    return total;
}

} // namespace

bool zvkFrameExtractionDisk::MakeFolder(const std::string& folder)
{
    return zvkMakeDirectoryPath(folder);
}

bool zvkFrameExtractionDisk::ClearReadOnly(const std::string& path)
{
    return zvkSetReadOnly(path, true);
}

bool zvkFrameExtractionDisk::WriteFrame(const zvkImage& frame, const std::string& trailer, const std::string& path,
                                        std::uint64_t& needed)
{
    return zvkImageWithTrailer(frame, trailer).SaveToFile(path, &needed);
}

std::string zvkFrameFolder(const std::string& videoPath, std::uint32_t first, std::uint32_t last)
{
    std::string folder;
    std::string name;
    zvkSplitPath(videoPath, &folder, &name, nullptr);
    folder = zvkAddTrailingBackslash(folder);
    // The length of the range decides, not the selection's kind: all frames of a one-frame video
    // give 0..0 and so the folder "Frame 1".
    if (first < last)
        return folder + name + " (frames)";
    return folder + "Frame " + decimal(static_cast<std::uint64_t>(first) + 1);
}

std::string zvkFramePath(const std::string& videoPath, std::uint32_t first, std::uint32_t last, std::uint64_t j)
{
    std::string path = zvkAddTrailingBackslash(zvkFrameFolder(videoPath, first, last));
    if (first < last) {
        char fileName[32];
        // Pads to at least four digits: 7 gives frame0007.bmp and 12345 gives frame12345.bmp. The
        // longest 64-bit number has 20 digits, so 30 characters with the terminator fit the
        // buffer.
        std::snprintf(fileName, sizeof fileName, "frame%04llu.bmp", static_cast<unsigned long long>(j));
        path += fileName;
    } else {
        // Videos in one folder share "Frame 7" for the same single frame, so the file name carries
        // the video's name to keep them apart.
        std::string name;
        zvkSplitPath(videoPath, nullptr, &name, nullptr);
        path += name;
        path += " (frame ";
        path += decimal(j);
        path += ").bmp";
    }
    return path;
}

bool zvkExtractFrames(const std::vector<std::string>& videos, const zvkFrameSelection& selection,
                      zvkFrameExtractionProgress& progress, zvkFrameExtractionDecider& decider,
                      zvkFrameExtractionDisk& disk)
{
    // Returns before Begin, so End is not owed; past this point each return calls End once.
    if (videos.empty())
        return false;
    progress.Begin(totalFrames(videos, selection));
    Run run(selection, progress, decider, disk);
    for (const std::string& video : videos) {
        if (progress.IsCancelled())
            break;
        if (!run.ExtractVideo(video)) {
            progress.End();
            return false;
        }
    }
    // Asked once more after the loop, so a Cancel during the last video gives false although its
    // frames were gone through.
    const bool cancelled = progress.IsCancelled();
    progress.End();
    return !cancelled;
}

bool zvkExtractFrames(const std::vector<std::string>& videos, const zvkFrameSelection& selection,
                      zvkFrameExtractionProgress& progress, zvkFrameExtractionDecider& decider)
{
    zvkFrameExtractionDisk disk;
    return zvkExtractFrames(videos, selection, progress, decider, disk);
}
