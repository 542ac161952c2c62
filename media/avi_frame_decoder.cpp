#include "media/avi_frame_decoder.h"

#include <algorithm>

zvkAviFrameDecoder::zvkAviFrameDecoder(std::unique_ptr<zvkAviCodec> codec, const std::vector<zvkAviFrameChunk>& chunks,
                                       ChunkReader read)
    : m_codec(std::move(codec)), m_chunks(chunks), m_read(std::move(read))
{
    const bool everyFrameIsKey = m_codec->IsIntraOnly();
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        if (i == 0 || everyFrameIsKey || m_chunks[i].key)
            m_keys.push_back(static_cast<std::int32_t>(i));
    }
}

bool zvkAviFrameDecoder::Decode(std::int32_t index, std::uint8_t* rows)
{
    if (index == m_inRows)
        return true;
    m_inRows = -1;
    const std::int32_t key = keyAtOrBefore(index);
    // Going on from where decoding stands passes no frame twice and keeps
    // the pictures that later frames refer to.
    const bool goOn = m_started && m_next >= static_cast<std::size_t>(key) && m_lastShown < index;
    if (!goOn)
        restartAt(key);
    if (decodeUntil(index, rows))
        return true;
    // Pictures that stand before their key frame in display order but
    // follow it in the file (an open group of pictures) need the key frame
    // before.
    if (!goOn && key > 0 && !m_codec->IsIntraOnly() && (m_firstShown < 0 || m_firstShown > index)) {
        restartAt(keyAtOrBefore(key - 1));
        return decodeUntil(index, rows);
    }
    return false;
}

bool zvkAviFrameDecoder::decodeUntil(std::int32_t index, std::uint8_t* rows)
{
    for (;;) {
        std::int64_t display = 0;
        switch (m_codec->Receive(display)) {
        case zvkAviCodec::Outcome::Picture:
            if (m_firstShown < 0)
                m_firstShown = display;
            m_lastShown = display;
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

void zvkAviFrameDecoder::restartAt(std::int32_t key)
{
    m_codec->Flush();
    m_started = true;
    m_next = static_cast<std::size_t>(key);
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

std::int32_t zvkAviFrameDecoder::keyAtOrBefore(std::int32_t chunk) const
{
    const auto after = std::upper_bound(m_keys.begin(), m_keys.end(), chunk);
    return after == m_keys.begin() ? 0 : *(after - 1);
}
