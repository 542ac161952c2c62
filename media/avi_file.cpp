/*
 * Opens an AVI video, reads its stream description and frame list on the first opening, and hands
 * out single frames as packed bitmaps. Uncompressed chunks are read straight into the shared
 * buffer, grey ones are widened on the way and compressed ones pass through the decoder. Frames
 * are read under a hold: Acquire opens the file when it was closed, and the last Release closes it
 * again under auto-close. Closing frees the decoder and the buffers but keeps the frame list, the
 * lookup and the seek points, so that opening again does not parse the headers a second time.
 */
#include "media/avi_file.h"

#include "foundation/file_system.h"
#include "foundation/path_split.h"
#include "foundation/rounding.h"
#include "foundation/trim.h"
#include "media/riff_reader.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace {

constexpr std::int64_t largestCount = std::numeric_limits<std::int32_t>::max();
// Every frame takes at least its chunk header, and an entry in the index
// when the file has one.
constexpr std::uint64_t chunkHeaderSize = 8;
constexpr std::uint64_t indexEntrySize = 16;

// length·scale·1000 / rate milliseconds, rounded; 0 when rate is 0. The
// product needs more than 64 bits.
std::uint64_t streamDuration(std::uint32_t length, std::uint32_t scale, std::uint32_t rate)
{
    if (rate == 0)
        return 0;
    const unsigned __int128 ticks = static_cast<unsigned __int128>(length) * scale * 1000;
    // Adding half the divisor rounds to the nearest millisecond, halves upwards: 1 frame at scale
    // 1 and rate 16 lasts 62.5 ms, and (2000 + 16) / 32 gives 63.
    const unsigned __int128 duration = (2 * ticks + rate) / (2 * static_cast<unsigned __int128>(rate));
    return duration > std::numeric_limits<std::uint64_t>::max() ? std::numeric_limits<std::uint64_t>::max()
                                                                : static_cast<std::uint64_t>(duration);
}

} // namespace

zvkAVIFile::~zvkAVIFile()
{
    Close();
}

bool zvkAVIFile::SetFile(const std::string& path, int openMode, bool autoClose)
{
    if (m_fileSet)
        Reset();
    m_openMode = openMode;
    m_autoClose = autoClose;
    m_path = zvkTrim(path);
    std::string extension;
    zvkSplitPath(m_path, &m_folder, &m_name, &extension);
    m_fileName = m_name + "." + extension;
    if (!Open()) {
        Reset();
        return false;
    }
    m_fileSet = true;
    if (m_autoClose && m_holds == 0)
        Close();
    return true;
}

void zvkAVIFile::Reset()
{
    Close();
    m_path.clear();
    m_fileName.clear();
    m_name.clear();
    m_folder.clear();
    m_openMode = 0;
    m_autoClose = true;
    m_fileSet = false;
    m_holds = 0;
    m_fileSize = 0;
    m_frameRate = 0;
    m_frameCount = 0;
    m_duration = 0;
    m_framePeriod = 0;
    m_streamRead = false;
    m_format = {};
    m_frames = {};
    m_lookup.Clear();
    m_seekPoints.Clear();
}

bool zvkAVIFile::Acquire()
{
    if (!m_fileSet)
        return false;
    if (m_holds == 0 && !m_file.IsOpen() && (!m_autoClose || !Open()))
        return false;
    ++m_holds;
    return true;
}

void zvkAVIFile::Release()
{
    if (!m_fileSet || m_holds == 0)
        return;
    if (--m_holds == 0)
        CloseIfUnused();
}

zvkAVIFrame zvkAVIFile::GetFrame(std::int32_t index)
{
    // The unsigned comparison refuses negative indexes as well: -1 becomes 4294967295.
    if (static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(m_frameCount) || !Acquire())
        return {};
    // One hold for the whole search, so that the file is not opened again
    // for every frame tried.
    zvkAVIFrame frame;
    // For index 5 the tries go 5, 4, down to 0 and then 6, 7 and up, skipping frames the lookup
    // rules out. The frame returned carries its own hold, so the Release below does not close the
    // file under it.
    for (std::int32_t i = m_lookup.AtOrBefore(index); i >= 0 && frame.IsEmpty(); i = m_lookup.AtOrBefore(i - 1))
        frame = tryFrame(i);
    for (std::int32_t i = m_lookup.AtOrAfter(index + 1); i >= 0 && frame.IsEmpty(); i = m_lookup.AtOrAfter(i + 1))
        frame = tryFrame(i);
    Release();
    return frame;
}

zvkAVIFrame zvkAVIFile::tryFrame(std::int32_t index)
{
    zvkAVIFrame frame = GetFrameAt(index);
    if (frame.IsEmpty())
        m_lookup.MarkUnreadable(index);
    return frame;
}

bool zvkAVIFile::Open()
{
    if (m_file.IsOpen())
        return true;
    // Nothing is ever written; mode 1 only keeps its refusal of files that
    // cannot be written.
    if (!zvkFileExists(m_path) || (m_openMode == 1 && !zvkIsWritable(m_path)) || !m_file.OpenRegular(m_path))
        return false;
    // The order matters: the buffer sizes and the choice of decoder come from m_format, which
    // readStream fills.
    if ((!m_streamRead && !readStream()) || !m_buffer.Resize(m_format.header.size() + m_format.imageSize) ||
        (m_format.grey && !m_greyFrame.Resize(m_format.storedSize)) || (m_format.compressed && !openDecoder())) {
        Close();
        return false;
    }
    // Written once for each opening, since Close empties the buffer; frames later replace only the
    // bytes behind the header.
    std::copy(m_format.header.begin(), m_format.header.end(), m_buffer.GetData());
    return true;
}

bool zvkAVIFile::openDecoder()
{
    std::unique_ptr<zvkAviCodec> codec = zvkAviCodec::Open(m_format);
    if (!codec)
        return false;
    // The decoder keeps references to the two lists and a callback on this reader, so it must not
    // outlive them; Close drops it before anything else.
    m_decoder = std::make_unique<zvkAviFrameDecoder>(std::move(codec), m_frames, m_seekPoints,
                                                     [this](const zvkAviFrameChunk& stored, std::uint8_t* data) {
                                                         return readChunk(stored, data);
                                                     });
    return true;
}

bool zvkAVIFile::readStream()
{
    m_fileSize = m_file.GetSize();
    zvkRiffReader riff(m_file, m_fileSize);
    zvkAviVideoStream stream;
    if (!zvkReadAviVideoStream(riff, stream) || !zvkReadAviFrameFormat(stream.format, m_fileSize, m_format))
        return false;
    const std::uint64_t duration = streamDuration(stream.length, stream.scale, stream.rate);
    // Length and duration are divisors further down, so zero must be refused here.
    if (stream.length == 0 || stream.length > largestCount || duration == 0 || duration > largestCount)
        return false;
    // A frame count that the file cannot hold is damage, not a video of
    // that many frames.
    const std::uint64_t leastFrameSize = chunkHeaderSize + (stream.indexed ? indexEntrySize : 0);
    // With an index each frame takes at least 24 bytes, so a file of 24000 bytes can hold 1000
    // frames at most.
    if (stream.length > m_fileSize / leastFrameSize)
        return false;
    // 300 frames at scale 1001 and rate 30000 last 10010 ms, which gives about 29.97 frames per
    // second and 33.37 ms per frame before rounding.
    const std::int64_t frameRate = zvkRound64(static_cast<double>(stream.length) * 1000 /
                                              static_cast<double>(duration));
    if (frameRate > largestCount)
        return false;
    m_frameCount = static_cast<std::int32_t>(stream.length);
    m_duration = static_cast<std::int32_t>(duration);
    m_frameRate = static_cast<std::int32_t>(frameRate);
    m_framePeriod = static_cast<std::int32_t>(
        zvkRound64(static_cast<double>(duration) / static_cast<double>(stream.length)));
    // mayBeRead looks into m_frames and m_format, so both must be in place before the lookup gets
    // it.
    m_frames = std::move(stream.frames);
    // No more chunks than frames are found; frames beyond them are never
    // tried.
    m_lookup.Assign(static_cast<std::int32_t>(m_frames.size()), [this](std::int32_t i) { return mayBeRead(i); });
    m_seekPoints.Assign(m_frames);
    m_streamRead = true;
    return true;
}

// An uncompressed chunk of any other size is refused, which keeps readChunk from writing past the
// room for one frame.
bool zvkAVIFile::mayBeRead(std::int32_t index) const
{
    const std::size_t at = static_cast<std::size_t>(index);
    if (at >= m_frames.size() || !m_frames[at].HoldsData())
        return false;
    // Frames stored as they are handed out have one size.
    return m_format.compressed || m_frames[at].size == m_format.storedSize;
}

void zvkAVIFile::Close()
{
    if (!m_file.IsOpen())
        return;
    m_decoder.reset();
    m_file.Close();
    m_buffer.Resize(0);
    m_greyFrame.Resize(0);
}

void zvkAVIFile::CloseIfUnused()
{
    if (m_fileSet && m_file.IsOpen() && m_autoClose && m_holds == 0)
        Close();
}

zvkAVIFrame zvkAVIFile::GetFrameAt(std::int32_t index)
{
    if (static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(m_frameCount) || !Acquire())
        return {};
    zvkAVIFrame frame;
    const bool read = m_decoder ? m_decoder->Decode(index, m_buffer.GetData() + m_format.header.size())
                                : readFrame(index);
    // The handle takes its own hold before the one above is given back, so the file and the buffer
    // stay as they are in between.
    if (read)
        frame = zvkAVIFrame(*this, m_buffer.GetData(), m_buffer.GetCount());
    Release();
    return frame;
}

bool zvkAVIFile::readFrame(std::int32_t index)
{
    // The buffer holds one frame of the stored size.
    if (!mayBeRead(index))
        return false;
    std::uint8_t* rows = m_buffer.GetData() + m_format.header.size();
    if (!m_format.grey)
        return readChunk(m_frames[static_cast<std::size_t>(index)], rows);
    if (!readChunk(m_frames[static_cast<std::size_t>(index)], m_greyFrame.GetData()))
        return false;
    zvkExpandGreyFrame(m_format, m_greyFrame.GetData(), rows);
    return true;
}

bool zvkAVIFile::readChunk(const zvkAviFrameChunk& stored, std::uint8_t* data)
{
    zvkRiffReader riff(m_file, m_fileSize);
    zvkRiffChunk chunk;
    // The chunk list is kept while the file is closed, so the header at the position is compared
    // again; a mismatch in id or size fails the read before data is touched.
    return riff.ReadChunk(stored.position, m_fileSize, chunk) && chunk.id == stored.id && chunk.size == stored.size &&
        riff.ReadAt(chunk.dataStart, data, stored.size);
}
