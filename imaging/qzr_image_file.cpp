// Image files: a BMP file of the grey pixels with the attributes trailer
// behind it, and the turn by 180 degrees that the container saves back.
#include "imaging/qzr_image.h"

#include "foundation/date_time.h"
#include "foundation/file.h"
#include "foundation/find_file.h"
#include "imaging/file_creation_time_source.h"

#include <cmath>

// Loads an image with its attributes and can turn it without losing them. LoadFromFile clears
// m_positionMarkerRead, and only ReadAttributes sets it again, from the trailer; without the
// marker the loaded picture is released. The path is kept only after full success, so a failed
// load leaves it empty. Rotate180 converts the pixels anew and then puts the mirrored attributes
// back.
bool zvkQZRImage::LoadFromFile(const std::string& path)
{
    m_filePath.clear();
    m_positionMarkerRead = false;
    if (!zvkImage::LoadFromFile(path))
        return false;
    if (!m_positionMarkerRead) {
        Release();
        return false;
    }
    m_filePath = path;
    return true;
}

void zvkQZRImage::ReadAttributes(zvkFile& file)
{
    zvkQZRAttributes trailer;
    // Read into a local object first, so that a failed read leaves m_attributes as they were.
    if (trailer.ReadFromOpenFile(file)) {
        m_attributes.SetFrom(trailer);
        m_positionMarkerRead = trailer.HasPositionMarker();
    }
    if (zvkIsValidDateTime(m_attributes.GetCaptureTime()))
        return;
    const boost::posix_time::ptime created = zvkQueryFileCreationTime(file.GetPath());
    const boost::posix_time::ptime modified = zvkGetFileModificationTime(file.GetPath());
    // With both times valid the earlier one counts, because copying a file can give it a creation
    // time later than its last change.
    if (!zvkIsValidDateTime(created))
        SetCaptureTime(modified);
    else if (!zvkIsValidDateTime(modified))
        SetCaptureTime(created);
    else
        SetCaptureTime(std::min(created, modified));
}

bool zvkQZRImage::zvkSaveImageFile(const std::string& path, std::uint64_t* size) const
{
    return SaveToFile(path, size);
}

void zvkQZRImage::Rotate180()
{
    if (IsEmpty())
        return;
    const zvkQZRAttributes kept = m_attributes;
    // Holds the old pixels while the conversion replaces them.
    const zvkImage source(static_cast<const zvkImage&>(*this));
    FromImage(source, true);
    if (IsEmpty())
        return;
    // Replaces whatever the conversion's analysis set, so it has to follow FromImage.
    m_attributes = kept;

    const int width = GetWidth();
    const int height = GetHeight();
    const zvkPoint& centre = kept.GetCentre();
    // An unset centre stays unset rather than landing outside the picture.
    if (centre != zvkPoint(-1, -1))
        m_attributes.SetCentre(width - centre.x - 1, height - centre.y - 1, kept.IsCentreByHand());

    const SPLINE_DATA& keptSpline = kept.GetSpline();
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    keptSpline.GetCentre(centreX, centreY);
    SPLINE_DATA spline;
    spline.SetCentre(width - centreX - 1, height - centreY - 1, keptSpline.IsCentreFixed());
    for (std::int32_t i = 0; i < keptSpline.GetCount(); ++i) {
        const SPLINE_POINT* point = keptSpline.GetPoint(i);
        const double x = width - point->x - 1;
        const double y = height - point->y - 1;
        // The fraction is dropped after mirroring: x = 100.5 at width 640 gives 538.5 and is
        // stored as 538.
        spline.AddPoint(std::trunc(x), std::trunc(y), false, 0);
    }
    // Built once, after the centre and all points are in place.
    spline.Build();
    m_attributes.SetSpline(spline);
}
