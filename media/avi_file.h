#pragma once
// Reader of the videos of dynamic QZR images: AVI files whose first video
// stream holds uncompressed DIB frames (8-bit with palette, 16-, 24- or 32-bit,
// bit fields), 8-bit grey frames or compressed frames that libavcodec decodes.
// The headers and the index are read once into memory; frames are then looked
// up there and read by their offsets, or decoded from their packets, into one
// buffer of the reader's own.
// With auto-close the file is open only while holds exist, so that many
// videos can be listed and shown without many open files.
#include "foundation/buffer.h"
#include "foundation/file.h"
#include "media/avi_frame.h"
#include "media/avi_frame_decoder.h"
#include "media/avi_frame_format.h"
#include "media/avi_frame_lookup.h"
#include "media/avi_seek_points.h"
#include "media/avi_video_stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class zvkAVIFile {
public:
    zvkAVIFile() = default;
    virtual ~zvkAVIFile();
    zvkAVIFile(const zvkAVIFile&) = delete;
    zvkAVIFile& operator=(const zvkAVIFile&) = delete;

    // The file the reader stands for, its path trimmed. Open mode 1 asks for
    // a file that could be written (a read-only one is refused); any other
    // mode reads. Auto-close off keeps the file open until Reset. False, and
    // the reader empty again, when the file is missing, is no AVI file with
    // a readable video stream, has no frames or no duration, counts more
    // frames than it could hold, or is compressed in a way that no decoder
    // knows.
    bool SetFile(const std::string& path, int openMode = 0, bool autoClose = true);
    // Back to empty: file closed, every property cleared.
    void Reset();
    // One more hold on the open file, opening it again when auto-close had
    // closed it; false when no file is set or it cannot be opened.
    bool Acquire();
    // One hold less; the last one closes the file under auto-close.
    void Release();
    // The frame nearest to index that can be read, earlier ones first; the
    // empty handle for an index outside 0 to frame count - 1 or when no frame
    // can be read. A frame found unreadable is passed over from then on.
    zvkAVIFrame GetFrame(std::int32_t index);

    bool IsFileSet() const { return m_fileSet; }
    const std::string& GetPath() const { return m_path; }
    // Name, ".", extension.
    const std::string& GetFileName() const { return m_fileName; }
    // Without extension.
    const std::string& GetName() const { return m_name; }
    const std::string& GetFolder() const { return m_folder; }
    std::int32_t GetFrameCount() const { return m_frameCount; }
    // Milliseconds.
    std::int32_t GetDuration() const { return m_duration; }
    // Frames per second.
    std::int32_t GetFrameRate() const { return m_frameRate; }
    // Milliseconds per frame.
    std::int32_t GetFramePeriod() const { return m_framePeriod; }
    std::int32_t GetFrameWidth() const { return m_format.width; }
    // Negative when the frames' rows run top line first.
    std::int32_t GetFrameHeight() const { return m_format.height; }
    std::uint64_t GetFileSize() const { return m_fileSize; }

private:
    bool Open();
    void Close();
    void CloseIfUnused();
    zvkAVIFrame GetFrameAt(std::int32_t index);
    // GetFrameAt; a frame that cannot be read is never tried again.
    zvkAVIFrame tryFrame(std::int32_t index);

    // The headers and the index, on the first opening only.
    bool readStream();
    // The decoder of a compressed stream; false when none can be opened.
    bool openDecoder();
    // Whether the frame's chunk is one that can be tried at all.
    bool mayBeRead(std::int32_t index) const;
    bool readFrame(std::int32_t index);
    // The chunk's data, when its header in the file is the one the index
    // names.
    bool readChunk(const zvkAviFrameChunk& stored, std::uint8_t* data);

    std::string m_path;
    std::string m_fileName;
    std::string m_name;
    std::string m_folder;
    int m_openMode = 0;
    bool m_autoClose = true;
    zvkFile m_file;
    bool m_fileSet = false;
    std::uint32_t m_holds = 0;
    std::uint64_t m_fileSize = 0;
    std::int32_t m_frameRate = 0;
    std::int32_t m_frameCount = 0;
    std::int32_t m_duration = 0;
    std::int32_t m_framePeriod = 0;
    bool m_streamRead = false;
    zvkAviFrameFormat m_format;
    std::vector<zvkAviFrameChunk> m_frames;
    zvkAviFrameLookup m_lookup;
    // Where decoding of a compressed stream can start, learned while frames
    // are decoded and kept while the file is closed.
    zvkAviSeekPoints m_seekPoints;
    // The frame header followed by room for one frame's rows.
    zvkBuffer<std::uint8_t> m_buffer;
    // A grey frame as stored, before it becomes 24-bit rows.
    zvkBuffer<std::uint8_t> m_greyFrame;
    // Frames of a compressed stream, while the file is open.
    std::unique_ptr<zvkAviFrameDecoder> m_decoder;
};
