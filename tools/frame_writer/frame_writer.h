#pragma once
// Test-only writers of binary and text frame files (the program itself only
// reads them), so that loaders can be fed frames made through the frame's own
// interface. Also the pieces of the binary form, for hand-made damaged files.
#include "foundation/frame.h"

#include <cstdint>
#include <string>
#include <vector>

// The 22 magic bytes, the version and the total slot count.
void appendBinaryFrameHeader(std::vector<std::uint8_t>& bytes, std::int32_t version, std::int32_t totalSlots);
// One frame record with its slots, recursively.
void appendBinaryFrameRecord(std::vector<std::uint8_t>& bytes, const zvkFrame& frame);
// A whole binary frame file of version 2.
std::string writeBinaryFrameFile(const zvkFrame& frame);

// A whole text frame file whose root frame is kept in the given group.
std::string writeTextFrameFile(const zvkFrame& frame, const std::string& rootGroup = "Frame");
// A name as the file configuration writes it inside "[...]".
std::string escapeGroupName(const std::string& name);

// Slots at all levels.
std::int32_t countSlots(const zvkFrame& frame);
