/*
 * Encodes pictures into an AVI and hands the file back as bytes, with helpers to make, unpack,
 * compare and locate frames for checking a reader. The encoder pulls one picture at a time,
 * converts it to the encoder's pixel format, and moves the resulting packets into a temporary
 * file, which is read back and deleted. The library objects live in one struct whose destructor
 * also closes that file, so the reading has to wait until its scope ends. Failed library calls
 * become exceptions, and the index parser serves both callers and the encoder's own removal of
 * key-frame flags.
 */
#include "tools/encoded_videos/encoded_avi.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("encoding the test video: ") + what);
}

// The libraries' objects, freed whatever happens.
struct Encoding {
    // All start null, so the destructor can run after a failure at any stage of the setup; the
    // libraries' free functions accept null.
    AVFormatContext* muxer = nullptr;
    AVCodecContext* encoder = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;

    ~Encoding()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&picture);
        avcodec_free_context(&encoder);
        // The muxer needs the test because its pb is reached through it. Closing pb writes out
        // what is still buffered, so the file is complete only after this.
        if (muxer != nullptr) {
            avio_closep(&muxer->pb);
            avformat_free_context(muxer);
        }
    }

    // Writes every packet the encoder has ready.
    void writePackets(AVStream* stream)
    {
        // One picture may yield no packet or several. EAGAIN means the encoder wants another
        // picture first, AVERROR_EOF that it is drained after the null picture.
        for (;;) {
            const int result = avcodec_receive_packet(encoder, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return;
            check(result >= 0, "receiving a packet");
            // The encoder counts in frames, while the muxer may have picked another time base for
            // the stream when it wrote the header.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(muxer, packet) >= 0, "writing a packet");
        }
    }
};

std::uint32_t fourCC(const std::string& letters)
{
    // The first letter goes into the lowest byte: "MJPG" gives 0x47504A4D. The string must have at
    // least four characters.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(letters[0])) |
        static_cast<std::uint32_t>(static_cast<unsigned char>(letters[1])) << 8 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(letters[2])) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(letters[3])) << 24;
}

std::uint32_t loadU32(const std::string& bytes, std::size_t at)
{
    // Copied because the offset need not be aligned. The value is taken in the host's byte order,
    // which matches the file's on little-endian machines; the caller keeps at + 4 within the
    // string.
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

} // namespace

std::string glowFrame(int width, int height, int n)
{
    std::string rows(static_cast<std::size_t>(width) * height * 3, '\0');
    const double centreX = width / 4.0 + 1.5 * n;
    // Above the middle, so that rows turned over show.
    const double centreY = height / 3.0;
    const double radius = height / 4.0;
    // Runs 20, 57, 34 for frames 0 to 2, stays within 20 to 79 and repeats after 60 frames. It
    // still tells neighbours apart once the spot has left the picture, at 64x48 from frame 40 on.
    const double background = 20 + (n * 37) % 60;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double distance = std::hypot(x - centreX, y - centreY);
            const double glow = distance < radius ? 200 * (1 - distance / radius) : 0;
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
            // The brightest possible sum is 79 * 0.5 + 200, rounded to 240 in the third byte, so
            // no channel overflows.
            rows[at] = static_cast<char>(std::lround(background + glow * 0.6));
            rows[at + 1] = static_cast<char>(std::lround(background + glow * 0.8));
            rows[at + 2] = static_cast<char>(std::lround(background * 0.5 + glow));
        }
    }
    return rows;
}

RgbFrames glowFrames(int width, int height, int count)
{
    RgbFrames frames;
    for (int n = 0; n < count; ++n)
        frames.push_back(glowFrame(width, height, n));
    return frames;
}

std::string encodeAvi(const EncodedAvi& avi, const RgbFrames& frames)
{
    return encodeAvi(avi, static_cast<int>(frames.size()), [&](int n) { return frames[static_cast<std::size_t>(n)]; });
}

std::string encodeAvi(const EncodedAvi& avi, int count, const std::function<std::string(int)>& frame)

{
    // This setting is process-wide; failures show through check alone.
    av_log_set_level(AV_LOG_QUIET);
    std::string path = (std::filesystem::temp_directory_path() / "encoded_avi_XXXXXX").string();
    // Replaces the X's in path itself and creates the file. The handle is not needed, since the
    // muxer opens the file again by name.
    const int handle = mkstemp(path.data());
    check(handle != -1, "making a temporary file");
    ::close(handle);

    {
        Encoding e;
        const AVCodec* codec = avcodec_find_encoder_by_name(avi.encoder.c_str());
        check(codec != nullptr, "finding the encoder");
        const AVPixelFormat pixelFormat = av_get_pix_fmt(avi.pixelFormat.c_str());
        check(pixelFormat != AV_PIX_FMT_NONE, "finding the pixel format");
        check(avformat_alloc_output_context2(&e.muxer, nullptr, "avi", path.c_str()) >= 0, "making the muxer");
        e.muxer->flags |= AVFMT_FLAG_BITEXACT;
        AVStream* stream = avformat_new_stream(e.muxer, nullptr);
        e.encoder = avcodec_alloc_context3(codec);
        e.picture = av_frame_alloc();
        e.packet = av_packet_alloc();
        check(stream != nullptr && e.encoder != nullptr && e.picture != nullptr && e.packet != nullptr, "allocating");

        e.encoder->width = avi.width;
        e.encoder->height = avi.height;
        e.encoder->pix_fmt = pixelFormat;
        e.encoder->time_base = {1, avi.rate};
        e.encoder->framerate = {avi.rate, 1};
        e.encoder->gop_size = avi.keyInterval;
        e.encoder->max_b_frames = avi.bFrames;
        e.encoder->thread_count = 1;
        e.encoder->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
        if (avi.closedGroups) {
            // Closed groups need the scene-change detection off.
            e.encoder->flags |= AV_CODEC_FLAG_CLOSED_GOP;
            // The option belongs to the encoder's private settings, hence the search in children;
            // an encoder without it makes this throw.
            check(av_opt_set_int(e.encoder, "sc_threshold", 1000000000, AV_OPT_SEARCH_CHILDREN) >= 0, "closing groups");
        }
        // With the QSCALE flag the quality is fixed, given in lambda units: quantiser 3 becomes 3
        // * 118 = 354.
        e.encoder->global_quality = FF_QP2LAMBDA * avi.quantiser;
        check(avcodec_open2(e.encoder, codec, nullptr) >= 0, "opening the encoder");
        check(avcodec_parameters_from_context(stream->codecpar, e.encoder) >= 0, "copying the parameters");
        if (!avi.fourCC.empty())
            stream->codecpar->codec_tag = fourCC(avi.fourCC);
        stream->time_base = e.encoder->time_base;
        check(avio_open(&e.muxer->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0, "opening the file");
        AVDictionary* options = nullptr;
        if (avi.indexRoom > 0)
            av_dict_set_int(&options, "reserve_index_space", avi.indexRoom, 0);
        // Takes the options it knows out of the dictionary and leaves the rest, so the dictionary
        // is freed before the check can throw. The FourCC and time base must be set by now.
        const int written = avformat_write_header(e.muxer, &options);
        av_dict_free(&options);
        check(written >= 0, "writing the header");

        e.picture->format = pixelFormat;
        e.picture->width = avi.width;
        e.picture->height = avi.height;
        check(av_frame_get_buffer(e.picture, 0) >= 0, "allocating the picture");
        e.scaler = sws_getContext(avi.width, avi.height, AV_PIX_FMT_BGR24, avi.width, avi.height, pixelFormat,
                                  SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        check(e.scaler != nullptr, "making the converter");
        for (int n = 0; n < count; ++n) {
            // The encoder may still refer to the previous picture's buffer, as when it holds
            // pictures back for B-frames; this gives a fresh copy then, instead of overwriting it.
            check(av_frame_make_writable(e.picture) >= 0, "writing the picture");
            // Must hold 3 * width * height bytes, blue first, as the converter reads them
            // unpadded.
            const std::string rows = frame(n);
            const std::uint8_t* source[] = {reinterpret_cast<const std::uint8_t*>(rows.data())};
            const int stride[] = {3 * avi.width};
            sws_scale(e.scaler, source, stride, 0, avi.height, e.picture->data, e.picture->linesize);
            e.picture->pts = n;
            check(avcodec_send_frame(e.encoder, e.picture) >= 0, "sending a picture");
            e.writePackets(stream);
        }
        // A null picture makes the encoder release the pictures it has held back; without it the
        // last frames would be lost.
        check(avcodec_send_frame(e.encoder, nullptr) >= 0, "ending the stream");
        e.writePackets(stream);
        check(av_write_trailer(e.muxer) >= 0, "writing the trailer");
    }

    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // Clearing a bit in place moves nothing, so the offsets found stay valid.
    if (!avi.keyFlags) {
        // The key-frame flag, 0x10, in the entry's flags.
        for (const ChunkPlace& chunk : frameChunks(bytes))
            bytes[chunk.entry + 4] = static_cast<char>(bytes[chunk.entry + 4] & ~0x10);
    }
    return bytes;
}

std::string topDownRows(const std::uint8_t* bitmap, int width, int height)
{
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(width);
    // Rows are padded to multiples of four bytes: width 5 has 15 bytes of pixels in a stride of
    // 16.
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    std::string rows;
    for (int y = height - 1; y >= 0; --y)
        rows.append(reinterpret_cast<const char*>(bitmap) + 40 + static_cast<std::size_t>(y) * stride, rowBytes);
    return rows;
}

double psnr(const std::string& a, const std::string& b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    double squares = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double difference = static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]);
        squares += difference * difference;
    }
    // Equal frames would divide by zero below. For scale, a difference of 1 in every byte gives
    // about 48.1 dB.
    if (squares == 0)
        return 1000;
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(a.size()) / squares);
}

std::vector<ChunkPlace> frameChunks(const std::string& avi)
{
    // FFmpeg counts the index's offsets from the "movi" list's type.
    const std::size_t movies = avi.find("movi");
    // Searched from the end, because the same four letters could turn up inside frame data.
    const std::size_t index = avi.rfind("idx1");
    std::vector<ChunkPlace> places;
    if (movies == std::string::npos || index == std::string::npos)
        return places;
    const std::size_t end = index + 8 + loadU32(avi, index + 4);
    // Entries are 16 bytes: id, flags, offset, size. The second bound stops at the file's end if
    // the index claims more than is there.
    for (std::size_t entry = index + 8; entry + 16 <= end && entry + 16 <= avi.size(); entry += 16) {
        // The offset leads to the chunk's 8-byte header, which is skipped: with "movi" at 4000 and
        // an offset of 4, the data starts at 4012.
        if (avi.compare(entry, 4, "00dc") == 0 || avi.compare(entry, 4, "00db") == 0)
            places.push_back({movies + loadU32(avi, entry + 8) + 8, loadU32(avi, entry + 12), entry});
    }
    return places;
}
