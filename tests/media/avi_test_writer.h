#pragma once
// Test-only writer of AVI files, laid out chunk by chunk from the RIFF
// structure and not through the reader's code, so that the reader is checked
// against an independent writer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A chunk: four-letter id, 32-bit size, data, a pad byte when the size is odd.
std::string riffChunk(const std::string& id, const std::string& data);
// A list chunk ("LIST" or "RIFF") of the given type around its children.
std::string riffList(const std::string& type, const std::string& children, const std::string& id = "LIST");
// The 56-byte stream header chunk "strh".
std::string streamHeader(const std::string& type, std::uint32_t scale, std::uint32_t rate, std::uint32_t length);

enum class TestIndex { Relative, Absolute, None };

struct TestAvi {
    // The stream format "strf" as stored.
    std::string format{};
    // Each frame's chunk data as stored.
    std::vector<std::string> frames{};
    std::uint32_t scale = 1;
    std::uint32_t rate = 25;
    // The stream header's frame count; the number of frames when not given.
    std::optional<std::uint32_t> length{};
    // "db" (plain) or "dc" (compressed) chunks.
    std::string frameKind = "db";
    TestIndex index = TestIndex::Relative;
    // JUNK chunks of odd sizes inside the header list, between the lists and
    // before every frame.
    bool junk = false;
    // Every frame inside this many nested "rec " lists; the index lists the
    // outer record before its frame.
    int recordDepth = 0;
    // An audio stream before the video: frames become stream 01, and an
    // audio chunk precedes each frame.
    bool audioFirst = false;
    // Bytes behind the RIFF chunk (the attributes trailer of a QZR video).
    std::string trailer{};
};

std::string aviFile(const TestAvi& avi);

// size bytes, byte i being value + i (mod 256).
std::string frameBytes(std::size_t size, std::uint8_t value);
