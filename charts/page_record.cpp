/*
 * Turns a page's Cairo recording into PDF bytes, a bitmap image or drawing on a wxDC. These paths
 * share paintRecording, which clips to the page and applies the scale. File contents are built
 * whole in a string before writeBytes passes them on, so a failed rendering does not touch the
 * target. A zvkPageRecord makes its own PDF while being constructed and removes that file when
 * destroyed.
 */
#include "charts/page_record.h"

#include "foundation/atomic_file_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/stream.h>

#include <cstdio>

namespace {

// Points per logical unit: a logical unit is 1/96 inch.
constexpr double pointsPerUnit = 72.0 / 96.0;

// Cairo calls this repeatedly with pieces of the output, the last ones while the surface is
// finished, so the string behind closure must outlive the surface.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void paintRecording(cairo_t* cr, const zvkPageRecord& page, double scale)
{
    // Save and restore keep the scale and the clip from reaching the caller's later drawing. The
    // scale is set before the rectangle, which is therefore in page units.
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, page.GetWidth(), page.GetHeight());
    cairo_clip(cr);
    cairo_set_source_surface(cr, page.GetRecording(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Draws the page onto a vector surface made by the caller and finishes it.
bool finishVectorSurface(cairo_surface_t* surface, const zvkPageRecord& page, double scale)
{
    cairo_t* cr = cairo_create(surface);
    paintRecording(cr, page, scale);
    cairo_show_page(cr);
    // Read before cairo_destroy, after which the context is gone. If the surface could not be
    // made, the context carries that error and the result is false.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Finishing writes out the rest of the document and can itself fail, so the surface's status
    // is read afterwards.
    cairo_surface_finish(surface);
    const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    // The surface is released here on success and failure alike; callers must not use it again.
    cairo_surface_destroy(surface);
    return drawn && finished;
}

bool pdfBytes(const zvkPageRecord& page, std::string& bytes)
{
    // The paper size and the drawing use the same factor, so the recording fills the sheet: 800
    // units become 600 points.
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendBytes, &bytes, page.GetWidth() * pointsPerUnit,
                                                                   page.GetHeight() * pointsPerUnit);
    return finishVectorSurface(surface, page, pointsPerUnit);
}

// Collects what an image handler writes in a string, which grows by
// doubling: wx's memory stream grows by what each write needs, and an
// allocator that moves the block each time copies the page once per row.
class StringOutputStream : public wxOutputStream {
public:
    explicit StringOutputStream(std::string& bytes) : m_bytes(bytes) { }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_bytes.append(static_cast<const char*>(buffer), size);
        // A smaller count would tell wx that the write failed.
        return size;
    }

private:
    std::string& m_bytes;
};

bool writeBytes(const std::string& path, const std::string& bytes)
{
    return zvkWriteFileAtomically(path, bytes.data(), bytes.size());
}

wxImage pageImage(const zvkPageRecord& page)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page.GetWidth(), page.GetHeight());
    cairo_t* cr = cairo_create(surface);
    // The recording may be transparent where nothing was drawn, and a new RGB24 surface is black,
    // so white goes under it first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    paintRecording(cr, page, 1);
    cairo_destroy(cr);
    // Cairo requires this before the pixels are read directly.
    cairo_surface_flush(surface);
    wxImage image;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        const int width = cairo_image_surface_get_width(surface);
        const int height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The memory is not cleared, since the loop below sets every pixel.
        image.Create(width, height, false);
        unsigned char* rgb = image.GetData();
        for (int y = 0; y < height; ++y) {
            // Rows are stride bytes apart, which may be more than the pixels need. Each pixel is
            // one 32-bit value with red in bits 16 to 23, so the shifts work in either byte order:
            // 0x336699 gives 51, 102, 153.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < width; ++x, rgb += 3) {
                rgb[0] = (row[x] >> 16) & 0xFF;
                rgb[1] = (row[x] >> 8) & 0xFF;
                rgb[2] = row[x] & 0xFF;
            }
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

bool writeImage(const zvkPageRecord& page, const std::string& path, wxBitmapType type, wxImageHandler* handler)
{
    // Takes over the handler: wxImage owns it once added, and it is deleted when the type already
    // has one. The caller must not use it afterwards.
    if (!wxImage::FindHandler(type))
        wxImage::AddHandler(handler);
    else
        delete handler;
    const wxImage image = pageImage(page);
    if (!image.IsOk())
        return false;
    std::string bytes;
    StringOutputStream stream(bytes);
    if (!image.SaveFile(stream, type))
        return false;
    return writeBytes(path, bytes);
}

} // namespace

zvkPageRecord::zvkPageRecord(cairo_surface_t* recording, int width, int height, const std::string& fileName)
    : m_recording(cairo_surface_reference(recording)), m_width(width), m_height(height), m_fileName(fileName)
{
    if (!m_fileName.empty()) {
        std::string bytes;
        // Reads the page through *this, which works because the other members are already set. On
        // failure the flag stays false and writePdf renders the page instead of copying the file.
        m_fileWritten = pdfBytes(*this, bytes) && writeBytes(m_fileName, bytes);
    }
}

zvkPageRecord::~zvkPageRecord()
{
    // Tried even if writing failed; the result is ignored, so a file that does not exist does no
    // harm.
    if (!m_fileName.empty())
        std::remove(m_fileName.c_str());
    cairo_surface_destroy(m_recording);
}

bool zvkReplayPage(const zvkPageRecord& page, wxDC& dc, double scale)
{
    if (!dc.IsOk())
        return false;
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
        // The context already maps the DC's logical units.
        auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
        if (!cr)
            return false;
        paintRecording(cr, page, scale);
        return true;
    }
    // A printer DC draws in device units: map its logical ones here.
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr)
        return false;
    double userX = 1, userY = 1, logicalX = 1, logicalY = 1;
    dc.GetUserScale(&userX, &userY);
    dc.GetLogicalScale(&logicalX, &logicalY);
    cairo_save(cr);
    // The translation comes before the scale because the origin is in device units. With the
    // origin at 100 and a user scale of 6.25, page position 10 lands at 162.5 when scale is 1.
    cairo_translate(cr, dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(0));
    cairo_scale(cr, userX * logicalX, userY * logicalY);
    paintRecording(cr, page, scale);
    cairo_restore(cr);
    return true;
}

bool zvkWritePagePdf(const zvkPageRecord& page, const std::string& path)
{
    std::string bytes;
    return pdfBytes(page, bytes) && writeBytes(path, bytes);
}

bool zvkWritePageBmp(const zvkPageRecord& page, const std::string& path)
{
    return writeImage(page, path, wxBITMAP_TYPE_BMP, new wxBMPHandler);
}
