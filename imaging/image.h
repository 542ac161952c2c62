#pragma once
// The program's picture: a copy-on-write handle on a zvkImageData record that
// holds one packed DIB. Copies share the record; whatever builds a new picture
// attaches a new record, and whatever changes pixels in place works on a
// private copy, so a picture once handed out never changes under its other
// holders. Pictures belong to the GUI thread.
#include "imaging/dib_palette.h"
#include "imaging/image_data.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class wxBitmap;
class wxDC;
class wxImage;
class zvkFile;

class zvkImage {
public:
    zvkImage() = default;
    zvkImage(const zvkImage& other);
    explicit zvkImage(const wxBitmap& bitmap);
    // A packed DIB of length bytes, built with the flag false.
    zvkImage(const void* dib, std::size_t length);
    zvkImage& operator=(const zvkImage& other);
    virtual ~zvkImage();

    // The image becomes empty.
    virtual void Release();
    // Every pixel byte, row padding included, set to value, in a private copy.
    virtual void Fill(std::uint8_t value);
    virtual void ZeroPixels();
    // Shares the other image's record.
    virtual void Assign(const zvkImage& other);
    virtual bool Load(const std::string& path);
    // A picture from a 40-byte info header (followed by its masks with bit
    // fields and its colour table; header holds all of them) and the pixel
    // rows or the planes of a YUV frame in bits. Sources of other depths are
    // turned into 24-bit pictures. The flag has no effect here.
    virtual void Create(std::span<const std::uint8_t> header, std::span<const std::uint8_t> bits, bool flag);
    // A packed DIB of length bytes: the info header, its masks and colour
    // table, then the pixels; bytes behind them are allowed.
    virtual void FromPackedDIB(const void* dib, std::size_t length, bool flag);
    // A 24-bit picture of the image's colours; its mask and alpha are not used.
    virtual void FromWxImage(const wxImage& image);
    virtual void FromWxBitmap(const wxBitmap& bitmap);
    // A BMP file with GetAttributesText behind the DIB, written so that a
    // failure leaves any file at path as it was. size, when given, receives
    // the bytes the file needs (also when the save fails; 0 for an empty
    // image).
    virtual bool SaveToFile(const std::string& path, std::uint64_t* size = nullptr) const;
    // Reads a BMP file: ReadAttributes sees the open file, then the DIB is
    // built; true when the image now holds a picture.
    virtual bool LoadFromFile(const std::string& path);
    // Draws into the rectangle, stretching when its size differs from the
    // picture's; a negative width or height means the picture's own. The
    // picture always goes through a bitmap kept with the record for the last
    // size drawn; the two flags are kept for callers and change nothing here.
    virtual void Draw(wxDC& dc, int x, int y, int width, int height, bool useDrawDib, bool halftone) const;
    // Bytes that SaveToFile puts behind the DIB.
    virtual std::string GetAttributesText() const;
    // Called by LoadFromFile with the open file at its end.
    virtual void ReadAttributes(zvkFile& file);

    // A blank picture: zero pixels and the default colour table; 16-bit
    // pictures get the masks 0x7C00, 0x03E0, 0x001F and 32-bit ones 0xFF0000,
    // 0xFF00, 0xFF. Empty when the size or bit count is not valid.
    void Create(int width, int height, int bitCount);
    // Nearest-neighbour copy at another size; empty from a 1- or 4-bit
    // picture.
    zvkImage GetResized(int width, int height) const;
    void Resize(int width, int height);
    // 8 bits with the grey ramp as colour table.
    void ConvertToGrey();
    void ConvertTo24Bit();
    // Replaces the record by a copy of its own, also when no one shares it.
    // Code that writes through GetBits or GetRowPointer calls it first. False
    // (nothing changed) when the copy cannot be made or the image is empty.
    bool MakeUnique();
    // A record to write into that no other handle sees: a copy only while
    // the record is shared. False when empty or the copy cannot be made.
    bool MakeWritable();
    // One more reference to the record (null when empty), to be given back
    // with zvkImageData::Release.
    zvkImageData* AcquireData() const;

    bool IsEmpty() const { return m_data == nullptr; }
    int GetWidth() const;
    int GetHeight() const;
    int GetBitCount() const;
    // Bytes per stored row, and of the whole packed DIB; 0 when empty.
    int GetStride() const;
    std::size_t GetDIBSize() const;
    // The packed DIB, the colour table and the pixels; null when empty. The
    // non-const forms count as a change of the picture.
    std::uint8_t* GetDIB();
    const std::uint8_t* GetDIB() const;
    std::uint8_t* GetColorTable();
    const std::uint8_t* GetColorTable() const;
    std::uint8_t* GetBits();
    const std::uint8_t* GetBits() const;
    // Row in storage order, 0 being the bottom line; no bounds test.
    std::uint8_t* GetRowPointer(int row);
    const std::uint8_t* GetRowPointer(int row) const;
    // y counted from the top line. The byte itself at 8 bits (not looked
    // up), the mean of the three channels at 24, else 0 (also when empty and
    // outside the picture).
    int GetGreyValue(int x, int y) const;
    // A 256-entry table whose entry i is grey i.
    bool IsGreyScale() const;
    // The toolkit's bitmap of the picture; not valid when empty.
    wxBitmap CreateHBITMAP() const;
    // A copy of the colour table; none when empty or without a table.
    zvkPalette CreateHPALETTE() const;
    // Puts the picture on the clipboard as a bitmap and as BMP file bytes
    // (format "image/bmp").
    bool CopyToClipboard() const;

protected:
    // Takes a record built for this image (count 0) in place of the old one.
    void attach(zvkImageData* record);

private:
    // The 14-byte file header that goes in front of the DIB in a BMP file.
    std::string fileHeaderBytes() const;

    zvkImageData* m_data = nullptr;
};
