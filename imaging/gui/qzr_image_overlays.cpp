// The QZR image with its overlays, as the image views and printed pages
// show it: the marks about the centre, the sector fan, the orientation with
// the ellipse, the area and radius read-outs, contours and isolines.
#include "foundation/number_format.h"
#include "foundation/rounding.h"
#include "imaging/image_to_view.h"
#include "imaging/numeric_geometry.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_light_coloring.h"
#include "imaging/turned_frame.h"
#include "uikit/clipping_region.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/pie.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;
constexpr int ellipsePoints = 360;

const wxColour red(255, 0, 0);
const wxColour green(0, 255, 0);
const wxColour blue(0, 0, 255);

wxPoint toWx(const zvkPoint& point)
{
    return wxPoint(point.x, point.y);
}

// Blue on a light picture, green on a dark one, judged by the colour of the
// first stored pixel (the bottom-left one).
wxColour textColour(const zvkImage& glow)
{
    const std::uint8_t* bits = glow.GetBits();
    const std::uint8_t* table = glow.GetColorTable();
    if (!bits || !table)
        return green;
    const std::uint8_t* entry = table + 4 * bits[0];
    // Table entries are blue, green, red.
    return zvkContrastMarkColour(entry[2], entry[1], entry[0]);
}

std::string decimal(std::uint32_t value)
{
    zvkUnsignedNumberFormat format;
    format.value = value;
    return format.Format();
}

std::string decimal(std::int32_t value)
{
    zvkNumberFormat format;
    format.value = value;
    return format.Format();
}

// What every overlay is drawn in: the image, where its picture lies, its
// centre in the view and the text font.
struct OverlayFrame {
    wxDC& dc;
    const zvkQZRImage& image;
    zvkRect rect;
    zvkRect view;
    int cx;
    int cy;
    wxFont font;
    wxCoord nineHeight;

    // An image point in the view.
    wxPoint toView(int x, int y) const
    {
        wxPoint at;
        zvkImageToView(x, y, view, image.GetWidth(), image.GetHeight(), &at.x, &at.y);
        return at;
    }
    // A radius or length in image pixels, in view pixels.
    double scaled(double length) const
    {
        return static_cast<double>(zvkRound64(length * view.size.x / image.GetWidth()));
    }
};

// The circle of the noise filter's work radius about the centre.
void drawWorkRadius(const OverlayFrame& frame)
{
    const std::uint32_t workRadius = frame.image.GetAttributes().GetNoiseFilter().workRadius;
    if (workRadius == 0)
        return;
    const int r = static_cast<int>(frame.scaled(static_cast<double>(workRadius)));
    frame.dc.DrawEllipse(frame.cx - r, frame.cy - r, 2 * r + 1, 2 * r + 1);
}

// The sector edges as rays from the centre to the rectangle's border, the
// selected sector hatched and the numbers inside the view; without sectors
// and without the ellipse, a cross through the centre.
void drawSectors(const OverlayFrame& frame, const zvkQZRSectorSet& sectors, int selected)
{
    wxDC& dc = frame.dc;
    const zvkRect& rect = frame.rect;
    const zvkRect& view = frame.view;
    const int cx = frame.cx;
    const int cy = frame.cy;
    zvkQZRSectorSet turned = sectors;
    turned.Rotate(frame.image.GetAttributes().GetAngle());
    dc.SetFont(frame.font);
    const int fan = rect.size.x;
    for (std::uint32_t i = 0; i < turned.GetCount(); ++i) {
        const zvkQZRSector& sector = turned.GetSector(i);
        if (selected >= 0 && static_cast<std::uint32_t>(selected) == i) {
            dc.SetBrush(wxBrush(wxColour(128, 128, 128), wxBRUSHSTYLE_FDIAGONAL_HATCH));
            zvkDrawPie(dc, cx - 2 * fan, cy - 2 * fan, 4 * fan, 4 * fan, zvkNormalizeAngle(pi / 2 - sector.end),
                       zvkNormalizeAngle(pi / 2 - sector.start));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
        }
        for (const double angle : {sector.start, sector.end}) {
            int x = 0;
            int y = 0;
            zvkRayRectIntersection(rect.position.x, rect.position.y, rect.GetRight() - 1, rect.GetBottom() - 1, cx, cy,
                                   angle, &x, &y);
            dc.DrawLine(cx, cy, x, y);
        }
        if (!frame.image.GetShowSectorNumbers())
            continue;
        const double middle = sector.GetMidAngle();
        int tx = 0;
        int ty = 0;
        zvkRayRectIntersection(view.position.x + 9, view.position.y + 9, view.GetRight() - 11, view.GetBottom() - 11,
                               cx, cy, middle, &tx, &ty);
        const wxString number = wxString::FromUTF8(std::to_string(i + 1));
        const wxSize extent = dc.GetTextExtent(number);
        if (middle > pi / 2 && middle < 3 * pi / 2)
            ty -= extent.y;
        if (middle > 0 && middle < pi)
            tx -= extent.x;
        dc.DrawText(number, tx, ty);
    }
    if (turned.GetCount() == 0 && !frame.image.GetAttributes().GetViewScheme().showEllipse) {
        dc.DrawLine(rect.position.x, cy, rect.GetRight(), cy);
        dc.DrawLine(cx, rect.position.y, cx, rect.GetBottom());
    }
}

// The orientation axes, the ellipse (not in spline mode) and the area and
// inner-radius read-outs.
void drawEllipse(const OverlayFrame& frame, const wxPen& redPen)
{
    wxDC& dc = frame.dc;
    const zvkQZRImage& image = frame.image;
    const zvkRect& view = frame.view;
    const zvkQZREllipseSemiaxes& semiaxes = image.GetAttributes().GetEllipseSemiaxes();
    const double a = frame.scaled(static_cast<double>(semiaxes.a));
    const double b = frame.scaled(static_cast<double>(semiaxes.b));
    const zvkTurnedFrame axes(frame.cx, frame.cy, image.GetAttributes().GetAngle());
    const auto turned = [&axes](double x, double y) { return toWx(axes(x, y)); };
    const double reach = view.size.x + view.size.y;
    dc.SetPen(wxPen(blue, 1, wxPENSTYLE_DOT));
    dc.DrawLine(turned(-reach, 0), turned(reach, 0));
    dc.DrawLine(turned(0, -reach), turned(0, reach));
    dc.SetPen(wxPen(blue, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawLine(turned(0, -reach), turned(0, 0));
    if (!image.IsSplineMode()) {
        std::vector<wxPoint> outline;
        outline.reserve(ellipsePoints);
        for (int k = 0; k < ellipsePoints; ++k) {
            const double t = 2 * pi * k / ellipsePoints;
            outline.push_back(turned(a * std::cos(t), b * std::sin(t)));
        }
        dc.DrawPolygon(static_cast<int>(outline.size()), outline.data());
    }

    dc.SetPen(redPen);
    dc.SetFont(frame.font);
    const zvkRegFile& settings = image.GetDisplaySettings();
    if (settings.GetBool("show_area"))
        dc.DrawText(wxString::FromUTF8("S=" + decimal(image.GetGlowPixelCount())), view.position.x + 5,
                    view.GetBottom() - 5 - frame.nineHeight);
    if (settings.GetBool("show_inner_radius")) {
        const wxString text = wxString::FromUTF8(
            "R=" + decimal(static_cast<std::int32_t>(zvkRound64(image.GetMeanIsoline().GetAverageRadius()))));
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, view.GetRight() - 5 - extent.x, view.GetBottom() - 5 - extent.y);
    }
}

// The spline curve of the contour, with its control points when they are
// switched on.
void drawSpline(const OverlayFrame& frame, const wxPen& redPen)
{
    wxDC& dc = frame.dc;
    const zvkQZRImage& image = frame.image;
    const zvkRect& rect = frame.rect;
    const zvkRect& view = frame.view;
    const SPLINE_DATA& spline = image.GetAttributes().GetSpline();
    // Image points land in the view as the pictures' proportions give.
    const auto mapped = [&](double x, double y) {
        return wxPoint(static_cast<int>(x * view.size.x / image.GetWidth() + view.position.x - rect.position.x),
                       static_cast<int>(y * view.size.y / image.GetHeight() + view.position.y - rect.position.y));
    };
    std::vector<wxPoint> curve;
    for (int k = 0; k * pi / 180 < 2 * pi; ++k) {
        const double theta = k * pi / 180;
        double x = 0;
        double y = 0;
        double r = 0;
        if (spline.Evaluate(theta, x, y, &r))
            curve.push_back(mapped(image.GetCenterX() + r * std::sin(theta), image.GetCenterY() - r * std::cos(theta)));
    }
    dc.SetPen(wxPen(blue, 1, wxPENSTYLE_SOLID));
    if (curve.size() > 1)
        dc.DrawLines(static_cast<int>(curve.size()), curve.data());
    if (!image.GetShowControlPoints())
        return;
    dc.SetPen(redPen);
    dc.SetBrush(wxBrush(red));
    for (std::int32_t i = 0; i < spline.GetCount(); ++i) {
        const SPLINE_POINT* point = spline.GetPoint(i);
        const int size = i == image.GetHighlightedSplinePoint() ? 7 : 3;
        const wxPoint at = mapped(point->x, point->y);
        dc.DrawEllipse(at.x - (size + 1) / 2, at.y - (size + 1) / 2, size, size);
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

// The pen of the contours, the smallest rectangle and the isolines: one
// image pixel wide.
int contourPenWidth(const OverlayFrame& frame)
{
    return frame.view.size.x / frame.image.GetWidth() + 1;
}

// The inner and outer contours and the smallest rectangle round the glow,
// as the display settings switch them on.
void drawContours(const OverlayFrame& frame)
{
    wxDC& dc = frame.dc;
    const zvkQZRImage& image = frame.image;
    const wxPen greenWide(green, contourPenWidth(frame), wxPENSTYLE_SOLID);
    const wxPen redWide(red, contourPenWidth(frame), wxPENSTYLE_SOLID);
    const zvkRegFile& settings = image.GetDisplaySettings();
    if (settings.GetBool("show_inner_contour")) {
        dc.SetPen(greenWide);
        image.DrawPointChain(image.GetInnerContour(), dc, frame.view);
    }
    if (settings.GetBool("show_outer_contour")) {
        dc.SetPen(redWide);
        image.DrawPointChain(image.GetOuterContour(), dc, frame.view);
    }
    if (settings.GetBool("show_min_rectangle")) {
        const zvkQZRBox& box = image.GetMinRectangle();
        const wxPoint topLeft = frame.toView(box.left, box.top);
        const wxPoint bottomRight = frame.toView(box.right, box.bottom);
        dc.SetPen(redWide);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    }
}

// The mean isoline's inner and outer point rings, each closed.
void drawIsolines(const OverlayFrame& frame)
{
    const zvkQZRIsoline& isoline = frame.image.GetMeanIsoline();
    if (isoline.GetEntryCount() == 0)
        return;
    const wxPen greenWide(green, contourPenWidth(frame), wxPENSTYLE_SOLID);
    const auto closedIsoline = [&](const std::vector<zvkPoint>& points) {
        if (points.empty())
            return;
        std::vector<wxPoint> line;
        line.reserve(points.size() + 1);
        for (const zvkPoint& point : points)
            line.push_back(frame.toView(point.x, point.y));
        line.push_back(line.front());
        frame.dc.SetPen(greenWide);
        frame.dc.DrawLines(static_cast<int>(line.size()), line.data());
    };
    const zvkRegFile& settings = frame.image.GetDisplaySettings();
    if (settings.GetBool("show_min_isoline"))
        closedIsoline(isoline.GetInnerPoints());
    if (settings.GetBool("show_max_isoline"))
        closedIsoline(isoline.GetOuterPoints());
}

} // namespace

void zvkQZRImage::DrawOverlays(wxDC& dc, const zvkRect& rect, const zvkQZRSectorSet& sectors, int selected, bool fit,
                               bool useDrawDib) const
{
    if (IsEmpty())
        return;
    const zvkRect view = fit ? rect.FitAspect(GetWidth(), GetHeight()) : rect;
    const zvkQZRViewSchemeParameters& scheme = m_attributes.GetViewScheme();
    std::optional<zvkClippingRegion> clip;
    clip.emplace(&dc, view);

    if (m_attributes.GetSectorSet().GetCount() > 0 && !m_highlightedSectors.empty()) {
        // The marking of highlighted sectors covers the whole rectangle.
        clip.reset();
        clip.emplace(&dc, rect);
        if (fit) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(zvkIsLightColoring(scheme.coloringType) ? *wxWHITE_BRUSH : *wxBLACK_BRUSH);
            dc.DrawRectangle(rect.position.x, rect.position.y, rect.size.x, rect.size.y);
        }
    }

    Draw(dc, view.position.x, view.position.y, view.size.x, view.size.y, useDrawDib, false);
    if (GetCenterX() < 0 || GetCenterY() < 0)
        return;

    OverlayFrame frame{dc, *this, rect, view, 0, 0, zvkGetStandardFont(), 0};
    zvkImageToView(GetCenterX(), GetCenterY(), view, GetWidth(), GetHeight(), &frame.cx, &frame.cy);
    frame.font.SetPointSize(8);
    wxCoord nineWidth = 0;
    dc.GetTextExtent("9", &nineWidth, &frame.nineHeight, nullptr, nullptr, &frame.font);
    const wxPen redPen(red, 1, wxPENSTYLE_SOLID);
    dc.SetPen(redPen);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetTextForeground(textColour(m_glowImage));

    drawWorkRadius(frame);
    if (scheme.showSectors)
        drawSectors(frame, sectors, selected);
    if (scheme.showEllipse)
        drawEllipse(frame, redPen);
    if (IsSplineMode() && m_attributes.GetSpline().IsBuilt() && scheme.showSplineCurves)
        drawSpline(frame, redPen);
    drawContours(frame);
    drawIsolines(frame);
}
