#pragma once
// The counted pixel record behind zvkImage: one packed DIB (info header,
// optional bit-field masks, colour table, pixel rows bottom line first) with
// the sizes and channel masks that pixel loops need. Handles share a record;
// only a handle that holds a record of its own changes it.
#include "imaging/dib_palette.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

struct zvkImageData {
    // Channel masks of 16- and 32-bit pixels, index 0 red, 1 green, 2 blue.
    std::uint32_t masks[3] = {};
    // Position of each mask's lowest set bit.
    std::uint32_t shifts[3] = {};
    // 2^(length of the run of ones from that bit): 32 for a 5-bit channel.
    // 64 bits, since a run may fill all 32.
    std::uint64_t levels[3] = {};
    std::int32_t referenceCount = 0;
    std::int32_t width = 0;
    // Always positive: rows are stored bottom line first.
    std::int32_t height = 0;
    std::int32_t bitCount = 0;
    bool bitFields = false;
    std::int32_t stride = 0;
    std::int32_t rowPadding = 0;
    std::int32_t colorCount = 0;
    std::int32_t dibSize = 0;
    std::int32_t pixelSize = 0;
    std::int32_t pixelOffset = 0;
    std::vector<std::uint8_t> dib;

    // Every non-const access to the table or the pixels counts up, so that a
    // picture drawn before (drawnBitmap, made at drawnSize) is made anew.
    std::uint64_t changeNumber = 0;
    wxBitmap drawnBitmap;
    wxSize drawnSize;
    std::uint64_t drawnChangeNumber = 0;

    // A new empty record, count 0; null when memory is short.
    static zvkImageData* New();
    // Null is allowed.
    static void Free(zvkImageData* record);
    // A holder gives up its reference (null is allowed); the record is freed
    // when no holder is left.
    static void Release(zvkImageData* record);

    // From width, height, bit count and the bit-field flag: the sizes, a
    // zero-filled DIB with its info header, the masks (bit fields only) and
    // the default colour table. False when the sizes are not valid or memory
    // is short.
    bool Allocate();
    // Index 0 red, 1 green, 2 blue.
    void SetColorMask(int index, std::uint32_t mask);
    // The masks of plain 16-bit (5 bits a channel) and 32-bit (8 bits a
    // channel) pixels; nothing at other depths.
    void SetPlainColorMasks();
    // Null without a DIB.
    std::uint8_t* GetDIB();
    const std::uint8_t* GetDIB() const;
    std::uint8_t* GetColorTable();
    const std::uint8_t* GetColorTable() const;
    std::uint8_t* GetBits();
    const std::uint8_t* GetBits() const;
    // Writes the palette's entries into the colour table, at most colour
    // count of them, each as blue, green, red, 0.
    void SetColorTableFromPalette(const zvkPalette& palette);
    // A record of its own with a copy of the DIB, count 0, nothing drawn;
    // null when memory is short.
    zvkImageData* Clone() const;

private:
    std::size_t colorTableOffset() const;
};
