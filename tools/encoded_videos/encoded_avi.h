#pragma once
// Maker of the compressed videos of the tests, the fuzz seeds and the
// benchmark: generated frames encoded by
// libavcodec and written into an AVI file by libavformat's muxer, laid out as
// FFmpeg writes captures (index with key-frame flags, B-frames in decoding
// order).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct EncodedAvi {
    // An encoder of libavcodec ("mjpeg", "mpeg4", "ffv1", "huffyuv",
    // "utvideo", "png") and the pixel format it is given.
    std::string encoder;
    std::string pixelFormat;
    int width = 64;
    int height = 48;
    int rate = 25;
    // Frames between key frames, and B-frames between references.
    int keyInterval = 12;
    int bFrames = 0;
    bool closedGroups = false;
    // Fixed quantiser for the lossy encoders (1 best, 31 worst).
    int quantiser = 3;
    // The stream's FourCC when not the muxer's choice.
    std::string fourCC{};
    // Bytes the muxer keeps free in the header for an OpenDML index; 0 for
    // its default (4 KiB).
    int indexRoom = 0;
    // Whether the index flags the encoder's key frames; without, it flags
    // no frame at all, as some capture programs write it.
    bool keyFlags = true;
};

// Frames as 24-bit rows, blue first, top line first, unpadded.
using RgbFrames = std::vector<std::string>;

// Frame n of a glow spot, its centre at a quarter of the width and a third
// of the height in frame 0, that moves 1.5 pixels to the right a frame, on a
// background whose brightness changes from frame to frame, so that each
// frame differs from its neighbours.
std::string glowFrame(int width, int height, int n);
// Frames 0 to count - 1 of the glow spot.
RgbFrames glowFrames(int width, int height, int count);

// The file's bytes; throws std::runtime_error when libavcodec or libavformat
// fail.
std::string encodeAvi(const EncodedAvi& avi, const RgbFrames& frames);
// The same for count frames made one at a time by frame (given 0 to
// count - 1), for videos too long to hold all their frames.
std::string encodeAvi(const EncodedAvi& avi, int count, const std::function<std::string(int)>& frame);

// The rows of a frame that the reader handed out (40-byte header, 24-bit
// rows bottom line first, padded) as top-down unpadded rows.
std::string topDownRows(const std::uint8_t* bitmap, int width, int height);

// Peak signal-to-noise ratio of b against a in decibels; a large value for
// equal frames.
double psnr(const std::string& a, const std::string& b);

// Where the frame chunks of the first stream lie in the file: the offset of
// each chunk's data and its size, read from the index.
struct ChunkPlace {
    std::size_t data;
    std::size_t size;
    // The index entry's offset in the file.
    std::size_t entry;
};
std::vector<ChunkPlace> frameChunks(const std::string& avi);
