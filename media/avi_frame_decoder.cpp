#include "media/avi_frame_decoder.h"

zvkAviFrameDecoder::zvkAviFrameDecoder(std::unique_ptr<zvkAviCodec> codec, const std::vector<zvkAviFrameChunk>& chunks,
                                       zvkAviSeekPoints& points, ChunkReader read)
    : m_codec(std::move(codec)),
      m_chunks(chunks),
      m_points(points),
      m_read(std::move(read)),
      m_intraOnly(m_codec->IsIntraOnly())
{
}

bool zvkAviFrameDecoder::Decode(std::int32_t index, std::uint8_t* rows)
{
    if (index == m_inRows)
        return true;
    m_inRows = -1;
    std::int32_t start = startFor(index);
    // Going on from where decoding stands passes no frame twice and keeps
    // the pictures that later frames refer to.
    if (m_started && m_next >= static_cast<std::size_t>(start) && m_lastShown < index)
        return decodeUntil(index, rows);
    for (;;) {
        restartAt(start);
        if (decodeUntil(index, rows))
            return true;
        // Pictures that stand before their key frame in display order but
        // follow it in the file (an open group of pictures) need an earlier
        // start; so does a start that proved to be no key frame.
        const bool startedTooLate = m_firstShown < 0 || m_firstShown > index;
        if (start == 0 || m_intraOnly || !startedTooLate)
            return false;
        start = startFor(start - 1);
    }
}

bool zvkAviFrameDecoder::decodeUntil(std::int32_t index, std::uint8_t* rows)
{
    for (;;) {
        std::int64_t display = 0;
        switch (m_codec->Receive(display)) {
        case zvkAviCodec::Outcome::Picture:
            if (!notePicture(display)) {
                m_started = false;
                return false;
            }
            if (display == index) {
                if (!m_codec->Convert(rows))
                    return false;
                m_inRows = index;
                return true;
            }
            if (display > index)
                return false;
            break;
        case zvkAviCodec::Outcome::Ended:
            m_started = false;
            return false;
        case zvkAviCodec::Outcome::NeedsPacket:
            // Frame index comes out with chunk index + delay at the latest.
            if (m_next > static_cast<std::size_t>(index) + static_cast<std::size_t>(m_codec->GetDelay()))
                return false;
            if (m_next < m_chunks.size())
                send(m_next++);
            else
                m_codec->SendEnd();
            break;
        }
    }
}

bool zvkAviFrameDecoder::notePicture(std::int64_t display)
{
    if (!m_intraOnly) {
        const std::int64_t key = m_codec->GetKeyChunk();
        // A start other than the first chunk holds for the frames from its
        // key picture on only when that picture comes out first, and where
        // it came out before.
        if (m_firstShown < 0 && m_start > 0) {
            const std::int64_t shown = m_points.ShownAt(m_start);
            if (key != m_start || (shown >= 0 && shown != display)) {
                m_points.Drop(m_start);
                return false;
            }
        }
        if (key >= 0 && static_cast<std::uint64_t>(key) < m_chunks.size() && display >= 0)
            m_points.Learn(static_cast<std::int32_t>(key), display);
    }
    if (m_firstShown < 0)
        m_firstShown = display;
    m_lastShown = display;
    return true;
}

void zvkAviFrameDecoder::restartAt(std::int32_t start)
{
    m_codec->Flush();
    m_started = true;
    m_start = start;
    m_next = static_cast<std::size_t>(start);
    m_firstShown = -1;
    m_lastShown = -1;
}

void zvkAviFrameDecoder::send(std::size_t chunk)
{
    // An empty chunk (a dropped frame) or one that cannot be read brings no
    // picture; neither does a packet the decoder finds damaged.
    const zvkAviFrameChunk& stored = m_chunks[chunk];
    if (!stored.HoldsData())
        return;
    std::uint8_t* data = m_codec->PreparePacket(stored.size);
    if (data != nullptr && m_read(stored, data))
        m_codec->SendPacket(static_cast<std::int64_t>(chunk));
}

std::int32_t zvkAviFrameDecoder::startFor(std::int32_t index) const
{
    return m_intraOnly ? index : m_points.For(index);
}
