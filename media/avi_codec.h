#pragma once
// The system's decompressor on Linux: a libavcodec decoder for the frames of
// a compressed video stream, chosen by the stream's FourCC from FFmpeg's
// table of AVI codec tags, and the conversion of its pictures (swscale) into
// the 24-bit rows of a packed bitmap.
#include <cstddef>
#include <cstdint>
#include <memory>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct zvkAviFrameFormat;

class zvkAviCodec {
public:
    // Null when libavcodec has no decoder for the format's FourCC or cannot
    // open one with the format's header and extra data.
    static std::unique_ptr<zvkAviCodec> Open(const zvkAviFrameFormat& format);
    ~zvkAviCodec();
    zvkAviCodec(const zvkAviCodec&) = delete;
    zvkAviCodec& operator=(const zvkAviCodec&) = delete;

    // Whether every frame can be decoded on its own.
    bool IsIntraOnly() const;
    // How many pictures the decoder holds back to put them in display order.
    int GetDelay() const;

    // Room for the next packet of size bytes (zeroed padding behind it, as
    // the decoders need); null when it cannot be had.
    std::uint8_t* PreparePacket(std::size_t size);
    // Sends the prepared packet, the data of the given chunk; false when
    // the decoder refuses it as damaged (its picture is lost).
    bool SendPacket(std::int64_t chunk);
    // No packet follows: the pictures still held back come out.
    void SendEnd();

    enum class Outcome { Picture, NeedsPacket, Ended };
    // The next picture that has come out and its place in display order:
    // the chunk whose packet brought it out less the delay.
    Outcome Receive(std::int64_t& display);
    // The chunk whose packet held the picture last received, when that is
    // an intra picture that the decoder marks as a key frame and found
    // undamaged; -1 otherwise.
    std::int64_t GetKeyChunk() const;
    // The picture last received as rows of 24-bit pixels, bottom line first,
    // each padded to four bytes; false for a picture that the decoder marks
    // damaged or whose size is not the format's.
    bool Convert(std::uint8_t* rows);
    // Drops every packet and picture held, so that decoding can start anew
    // at a key frame.
    void Flush();

private:
    zvkAviCodec(AVCodecContext* context, std::int32_t width, std::int32_t height);

    AVCodecContext* m_context;
    AVPacket* m_packet;
    AVFrame* m_picture;
    // The picture in 24-bit pixels, before its rows are turned over.
    AVFrame* m_converted;
    SwsContext* m_scaler = nullptr;
    std::int32_t m_width;
    std::int32_t m_height;
    std::int64_t m_lastChunk = -1;
    bool m_ending = false;
};
