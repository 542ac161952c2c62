#include "media/avi_codec.h"

#include "media/avi_frame_format.h"

#include <climits>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace {

// FFmpeg's AVI reader picks the decoder the same way; letters are compared
// without regard to case when no tag matches exactly.
AVCodecID codecFor(std::uint32_t fourCC)
{
    const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), nullptr};
    return av_codec_get_id(tags, fourCC);
}

// Damaged packets make the decoders talk on standard error; the reader
// reports them as unreadable frames instead.
void silenceLibraryLog()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

} // namespace

std::unique_ptr<zvkAviCodec> zvkAviCodec::Open(const zvkAviFrameFormat& format)
{
    silenceLibraryLog();
    const AVCodecID id = codecFor(format.compression);
    const AVCodec* decoder = id == AV_CODEC_ID_NONE ? nullptr : avcodec_find_decoder(id);
    if (decoder == nullptr || format.extraData.size() > INT_MAX - AV_INPUT_BUFFER_PADDING_SIZE)
        return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(decoder);
    if (context == nullptr)
        return nullptr;
    const std::int32_t height = format.height < 0 ? -format.height : format.height;
    context->codec_tag = format.compression;
    context->width = format.width;
    context->height = height;
    context->bits_per_coded_sample = format.bitCount;
    // One thread: each picture comes out right after the packet that
    // completes it, and the machine's cores stay free for the program.
    context->thread_count = 1;
    if (!format.extraData.empty()) {
        context->extradata = static_cast<std::uint8_t*>(
            av_mallocz(format.extraData.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (context->extradata == nullptr) {
            avcodec_free_context(&context);
            return nullptr;
        }
        std::memcpy(context->extradata, format.extraData.data(), format.extraData.size());
        context->extradata_size = static_cast<int>(format.extraData.size());
    }
    if (avcodec_open2(context, decoder, nullptr) < 0) {
        avcodec_free_context(&context);
        return nullptr;
    }
    std::unique_ptr<zvkAviCodec> codec(new zvkAviCodec(context, format.width, height));
    if (codec->m_packet == nullptr || codec->m_picture == nullptr || codec->m_converted == nullptr)
        return nullptr;
    return codec;
}

zvkAviCodec::zvkAviCodec(AVCodecContext* context, std::int32_t width, std::int32_t height)
    : m_context(context),
      m_packet(av_packet_alloc()),
      m_picture(av_frame_alloc()),
      m_converted(av_frame_alloc()),
      m_width(width),
      m_height(height)
{
}

zvkAviCodec::~zvkAviCodec()
{
    sws_freeContext(m_scaler);
    av_frame_free(&m_converted);
    av_frame_free(&m_picture);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_context);
}

bool zvkAviCodec::IsIntraOnly() const
{
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(m_context->codec_id);
    return descriptor != nullptr && (descriptor->props & AV_CODEC_PROP_INTRA_ONLY) != 0;
}

int zvkAviCodec::GetDelay() const
{
    return m_context->has_b_frames;
}

std::uint8_t* zvkAviCodec::PreparePacket(std::size_t size)
{
    av_packet_unref(m_packet);
    if (size > INT_MAX - AV_INPUT_BUFFER_PADDING_SIZE || av_new_packet(m_packet, static_cast<int>(size)) < 0)
        return nullptr;
    return m_packet->data;
}

bool zvkAviCodec::SendPacket(std::int64_t chunk)
{
    m_lastChunk = chunk;
    // The decoder hands the time stamp on to the packet's picture, whenever
    // that comes out.
    m_packet->pts = chunk;
    const int result = avcodec_send_packet(m_context, m_packet);
    av_packet_unref(m_packet);
    return result >= 0;
}

void zvkAviCodec::SendEnd()
{
    if (!m_ending)
        avcodec_send_packet(m_context, nullptr);
    m_ending = true;
}

zvkAviCodec::Outcome zvkAviCodec::Receive(std::int64_t& display)
{
    const int result = avcodec_receive_frame(m_context, m_picture);
    if (result >= 0) {
        // Pictures that come out at the end stand behind the last chunk,
        // one after the other.
        display = (m_ending ? ++m_lastChunk : m_lastChunk) - GetDelay();
        return Outcome::Picture;
    }
    // Any other error lost the picture of the packet last sent.
    return m_ending ? Outcome::Ended : Outcome::NeedsPacket;
}

std::int64_t zvkAviCodec::GetKeyChunk() const
{
    const AVFrame& picture = *m_picture;
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(58, 29, 100)
    const bool key = (picture.flags & AV_FRAME_FLAG_KEY) != 0;
#else
    const bool key = picture.key_frame != 0;
#endif
    // A damaged picture may have been mended from earlier ones.
    if (!key || picture.pict_type != AV_PICTURE_TYPE_I || picture.decode_error_flags != 0 ||
        (picture.flags & AV_FRAME_FLAG_CORRUPT) != 0 || picture.pts == AV_NOPTS_VALUE)
        return -1;
    return picture.pts;
}

bool zvkAviCodec::Convert(std::uint8_t* rows)
{
    const AVFrame& picture = *m_picture;
    if (picture.width != m_width || picture.height != m_height || picture.decode_error_flags != 0 ||
        (picture.flags & AV_FRAME_FLAG_CORRUPT) != 0)
        return false;
    m_scaler = sws_getCachedContext(m_scaler, m_width, m_height, static_cast<AVPixelFormat>(picture.format), m_width,
                                    m_height, AV_PIX_FMT_BGR24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (m_scaler == nullptr)
        return false;
    // swscale may write a little past a row's last pixel: it writes into a
    // picture of its own, padded as libavutil pads them.
    if (m_converted->data[0] == nullptr) {
        m_converted->format = AV_PIX_FMT_BGR24;
        m_converted->width = m_width;
        m_converted->height = m_height;
        if (av_frame_get_buffer(m_converted, 0) < 0)
            return false;
    }
    if (sws_scale(m_scaler, picture.data, picture.linesize, 0, m_height, m_converted->data, m_converted->linesize) !=
        m_height)
        return false;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(m_width);
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    for (std::int32_t y = 0; y < m_height; ++y) {
        std::uint8_t* target = rows + static_cast<std::size_t>(m_height - 1 - y) * stride;
        std::memcpy(target, m_converted->data[0] + static_cast<std::ptrdiff_t>(y) * m_converted->linesize[0], rowBytes);
        std::memset(target + rowBytes, 0, stride - rowBytes);
    }
    return true;
}

void zvkAviCodec::Flush()
{
    avcodec_flush_buffers(m_context);
    m_lastChunk = -1;
    m_ending = false;
}
