#pragma once
// Turning frames of videos into QZR stills: every chosen frame of every video
// becomes an 8-bit grey BMP file carrying the video's attributes trailer, so
// that it can be analysed like a captured still. The loop has no windows of
// its own: a progress sink shows how far it got and is asked for Cancel
// before each video, and a decider answers the two error questions.
//
// Files written for the video <folder>/<name>.avi (j is the 1-based frame):
//   several frames: <folder>/<name> (frames)/frame0001.bmp, frame0002.bmp, ...
//   one frame:      <folder>/Frame <j>/<name> (frame <j>).bmp
#include <cstdint>
#include <string>
#include <vector>

class zvkImage;

// The frames of every video: all of them, or first..last (0-based) whatever
// the video's length; a reversed pair means the last frame only.
struct zvkFrameSelection {
    bool allFrames = true;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

class zvkFrameExtractionProgress {
public:
    virtual ~zvkFrameExtractionProgress() = default;
    // Before the first video, with the number of frames of all videos that open.
    virtual void Begin(std::uint64_t totalFrames) = 0;
    // Looked at before each video and once at the end.
    virtual bool IsCancelled() = 0;
    // A video starts with this many frames to write.
    virtual void BeginVideo(std::uint64_t frames) = 0;
    // Frames done in the whole run and in the current video.
    virtual void SetDone(std::uint64_t done, std::uint64_t doneInVideo) = 0;
    // The run is over, also after Abort.
    virtual void End() = 0;
};

// The answers are the message boxes' button ids: Skip, Skip to all, Retry
// (frames only) and Abort. Any other answer goes on as Skip does.
class zvkFrameExtractionDecider {
public:
    virtual ~zvkFrameExtractionDecider() = default;
    virtual int AskFolderFailed(const std::string& folder) = 0;
    // causeKey names the cause's text in the extraction's dictionary.
    virtual int AskFrameFailed(const std::string& path, const std::string& causeKey) = 0;
};

// What the loop does to the disk, so that tests can make a step fail.
class zvkFrameExtractionDisk {
public:
    virtual ~zvkFrameExtractionDisk() = default;
    // The folder with every missing folder above it.
    virtual bool MakeFolder(const std::string& folder);
    // Gives the owner write permission back; false when that cannot be done.
    virtual bool ClearReadOnly(const std::string& path);
    // The picture and the trailer behind it in one write that leaves any file
    // at path as it was when it fails. needed receives the file's size.
    virtual bool WriteFrame(const zvkImage& frame, const std::string& trailer, const std::string& path,
                            std::uint64_t& needed);
};

// The extraction's dictionary.
inline constexpr const char* zvkFrameExtractionDictionary = "tr_AVIExtractionDialog";

// The keys of the three causes of a failed frame.
inline constexpr const char* zvkFrameCauseReadOnly = "FileExistsAndHasReadOnlyAccess";
inline constexpr const char* zvkFrameCauseDiskFull = "NotEnoughFreeSpaceOnDisk";
inline constexpr const char* zvkFrameCauseUnknown = "UnknownSavingFrameError";

// The folder the video's frames go to.
std::string zvkFrameFolder(const std::string& videoPath, std::uint32_t first, std::uint32_t last);
// The path of frame j (1-based) in that folder.
std::string zvkFramePath(const std::string& videoPath, std::uint32_t first, std::uint32_t last, std::uint64_t j);

// True when every video was gone through without Cancel; false for no videos,
// after Cancel (the video under way is finished first) and at once on Abort.
bool zvkExtractFrames(const std::vector<std::string>& videos, const zvkFrameSelection& selection,
                      zvkFrameExtractionProgress& progress, zvkFrameExtractionDecider& decider,
                      zvkFrameExtractionDisk& disk);
bool zvkExtractFrames(const std::vector<std::string>& videos, const zvkFrameSelection& selection,
                      zvkFrameExtractionProgress& progress, zvkFrameExtractionDecider& decider);
