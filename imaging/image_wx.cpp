// Pictures to and from the toolkit: its images and bitmaps, drawing on its
// device contexts and its clipboard.
#include "imaging/image.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dc.h>
#include <wx/image.h>

namespace {

// Data type under which other programs find the BMP file bytes.
const char* const bmpClipboardFormat = "image/bmp";

} // namespace

// The toolkit keeps the top line first as red, green, blue; the record keeps the bottom line first
// as blue, green, red, so both orders are turned round. On failure the image stays empty.
void zvkImage::FromWxImage(const wxImage& image)
{
    Release();
    if (!image.IsOk())
        return;
    zvkImageData* record = zvkImageData::New();
    if (!record)
        return;
    record->width = image.GetWidth();
    record->height = image.GetHeight();
    record->bitCount = 24;
    if (!record->Allocate()) {
        zvkImageData::Free(record);
        return;
    }
    const unsigned char* rgb = image.GetData();
    std::uint8_t* bits = record->GetBits();
    for (int line = 0; line < record->height; ++line) {
        std::uint8_t* row = bits + static_cast<std::ptrdiff_t>(record->height - 1 - line) * record->stride;
        for (int x = 0; x < record->width; ++x, rgb += 3) {
            row[3 * x] = rgb[2];
            row[3 * x + 1] = rgb[1];
            row[3 * x + 2] = rgb[0];
        }
    }
    attach(record);
}

void zvkImage::FromWxBitmap(const wxBitmap& bitmap)
{
    if (bitmap.IsOk())
        FromWxImage(bitmap.ConvertToImage());
    else
        Release();
}

// Converts a second handle, so this image keeps its own depth.
wxBitmap zvkImage::CreateHBITMAP() const
{
    if (IsEmpty())
        return wxBitmap();
    zvkImage converted(*this);
    converted.ConvertTo24Bit();
    // A 24-bit image still shares its record here; through a const reference only const members
    // can be called on it.
    const zvkImage& colours = converted;
    // The conversion leaves the depth as it was when memory is short.
    if (colours.GetBitCount() != 24)
        return wxBitmap();
    const int width = colours.GetWidth();
    const int height = colours.GetHeight();
    // No clearing, since the loop writes each pixel.
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (int line = 0; line < height; ++line) {
        const std::uint8_t* row = colours.GetRowPointer(height - 1 - line);
        for (int x = 0; x < width; ++x, rgb += 3) {
            rgb[0] = row[3 * x + 2];
            rgb[1] = row[3 * x + 1];
            rgb[2] = row[3 * x];
        }
    }
    return wxBitmap(image, 24);
}

// Keeps the toolkit bitmap in the shared record, so repeated draws at one size skip the
// conversion. It holds one size: drawing at two sizes in turn rebuilds it each time. A negative
// width or height means the image's own.
void zvkImage::Draw(wxDC& dc, int x, int y, int width, int height, bool /*useDrawDib*/, bool /*halftone*/) const
{
    if (IsEmpty() || !dc.IsOk())
        return;
    const wxSize size(width < 0 ? GetWidth() : width, height < 0 ? GetHeight() : height);
    zvkImageData& record = *m_data;
    if (!record.drawnBitmap.IsOk() || record.drawnSize != size || record.drawnChangeNumber != record.changeNumber) {
        // At its own size the image is not resampled, which also lets 1- and 4-bit images be
        // drawn, as GetResized returns nothing for them.
        const bool ownSize = size == wxSize(GetWidth(), GetHeight());
        record.drawnBitmap = (ownSize ? *this : GetResized(size.x, size.y)).CreateHBITMAP();
        record.drawnSize = size;
        record.drawnChangeNumber = record.changeNumber;
    }
    if (record.drawnBitmap.IsOk())
        dc.DrawBitmap(record.drawnBitmap, x, y, false);
}

bool zvkImage::CopyToClipboard() const
{
    if (IsEmpty())
        return false;
    // Closes the clipboard again on each return below.
    wxClipboardLocker clipboard;
    if (!clipboard)
        return false;
    auto* formats = new wxDataObjectComposite;
    const wxBitmap bitmap = CreateHBITMAP();
    // Offered as the preferred format. If no bitmap could be made, the BMP bytes are still
    // offered.
    if (bitmap.IsOk())
        formats->Add(new wxBitmapDataObject(bitmap), true);
    auto* file = new wxCustomDataObject(wxDataFormat(bmpClipboardFormat));
    // The same bytes as a saved file, without the attributes trailer.
    const std::string bytes = fileHeaderBytes() + std::string(m_data->dib.begin(), m_data->dib.end());
    file->SetData(bytes.size(), bytes.data());
    formats->Add(file);
    // The clipboard takes over the composite, which owns the objects added to it, so nothing is
    // deleted here.
    return wxTheClipboard->SetData(formats);
}
