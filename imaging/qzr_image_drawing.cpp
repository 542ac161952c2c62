// The glow image on a device context, with the marking of highlighted
// sectors, and the chains of image points that the overlays draw.
#include "imaging/image_to_view.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_light_coloring.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <cmath>

namespace {

// Far enough that a triangle's far edge lies outside any view.
constexpr double triangleReach = 10000;

// The angle is in radians, from straight up and clockwise on the screen: 0 gives a point 10000
// above the centre, a quarter turn one 10000 to its right.
wxPoint reach(const wxPoint& centre, double angle)
{
    return wxPoint(centre.x + static_cast<int>(triangleReach * std::sin(angle)),
                   centre.y + static_cast<int>(-triangleReach * std::cos(angle)));
}

} // namespace

// Paints the picture first, then covers what lies outside the highlighted sectors and draws the
// noise isoline over the cover. When there is a cover, its pen and brush stay selected in dc
// afterwards.
void zvkQZRImage::Draw(wxDC& dc, int x, int y, int width, int height, bool useDrawDib, bool halftone) const
{
    if (IsEmpty())
        return;
    const zvkQZRSectorSet& sectorSet = m_attributes.GetSectorSet();
    const bool highlight = sectorSet.GetCount() > 0 && !m_highlightedSectors.empty() &&
        m_attributes.GetViewScheme().showSectors;
    const zvkRect view(x, y, width, height);
    wxRegion triangles;
    if (highlight) {
        wxPoint centre;
        zvkImageToView(GetCenterX(), GetCenterY(), view, GetWidth(), GetHeight(), &centre.x, &centre.y);
        const double orientation = m_attributes.GetAngle();
        for (const std::int32_t index : m_highlightedSectors) {
            // An index without a sector in the current set is skipped.
            if (index < 0 || static_cast<std::uint32_t>(index) >= sectorSet.GetCount())
                continue;
            const zvkQZRSector& sector = sectorSet.GetSector(static_cast<std::uint32_t>(index));
            // Sector angles are relative to the orientation, so it is added to both sides. For a
            // sector of 90 degrees the far edge runs about 7071 from the centre.
            const wxPoint corners[3] = {centre, reach(centre, sector.start + orientation),
                                        reach(centre, sector.end + orientation)};
            triangles.Union(wxRegion(3, corners));
        }
    }

    m_glowImage.Draw(dc, x, y, width, height, useDrawDib, halftone);
    if (!highlight)
        return;

    const bool light = zvkIsLightColoring(m_attributes.GetViewScheme().coloringType);
    // Chosen for the isoline, to stand out softly from the fill: light grey on white or dark grey
    // on black.
    dc.SetPen(light ? wxPen(wxColour(192, 192, 192)) : wxPen(wxColour(64, 64, 64)));
    const wxBrush fill(light ? *wxWHITE : *wxBLACK);
    wxRegion outside(x, y, width, height);
    outside.Subtract(triangles);
    if (outside.IsEmpty())
        return;
    // Rectangle by rectangle, so that a caller's clipping stays as it is.
    {
        const wxPen pen = dc.GetPen();
        // Without this each rectangle of the region would get a grey frame from the isoline's pen,
        // which is put back after the loop.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(fill);
        for (wxRegionIterator part(outside); part; ++part)
            dc.DrawRectangle(part.GetRect());
        dc.SetPen(pen);
    }
    if (m_noiseIsoline.GetEntryCount() == 0)
        return;
    const auto drawAcross = [&](const std::vector<zvkPoint>& points) {
        wxPoint previous;
        bool first = true;
        for (const zvkPoint& point : points) {
            wxPoint mapped;
            zvkImageToView(point.x, point.y, view, GetWidth(), GetHeight(), &mapped.x, &mapped.y);
            const bool atCentre = point.x == GetCenterX() && point.y == GetCenterY();
            // A segment with both ends inside the triangles is left out, since the picture shows
            // there. One end outside is enough to draw it, and none is drawn to the centre.
            if (!first && !atCentre &&
                (outside.Contains(mapped) == wxInRegion || outside.Contains(previous) == wxInRegion))
                dc.DrawLine(previous, mapped);
            // Moves on after skipped segments too, so that the next one starts at its direct
            // neighbour.
            previous = mapped;
            first = false;
        }
    };
    drawAcross(m_noiseIsoline.GetInnerPoints());
    drawAcross(m_noiseIsoline.GetOuterPoints());
}

void zvkQZRImage::DrawPointChain(const std::vector<zvkPoint>& points, wxDC& dc, const zvkRect& view) const
{
    wxPoint previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        wxPoint mapped;
        zvkImageToView(points[i].x, points[i].y, view, GetWidth(), GetHeight(), &mapped.x, &mapped.y);
        // DrawLine leaves out its end pixel, so the point is set by itself; this also makes a
        // chain of one point visible. The chain is not closed.
        dc.DrawPoint(mapped);
        if (i > 0)
            dc.DrawLine(previous, mapped);
        previous = mapped;
    }
}
