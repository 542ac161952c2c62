// The QZR image with its overlays, as the image views and printed pages
// show it: the marks about the centre, the sector fan, the orientation with
// the ellipse, the area and radius read-outs, contours and isolines.
#include "foundation/number_format.h"
#include "foundation/rounding.h"
#include "uikit/colour_functions.h"
#include "imaging/image_to_view.h"
#include "imaging/numeric_geometry.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_light_coloring.h"
#include "imaging/turned_frame.h"
#include "uikit/clipping_region.h"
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

} // namespace

void zvkQZRImage::DrawOverlays(wxDC& dc, const zvkRect& rect, const zvkQZRSectorSet& sectors, int selected, bool fit,
                               bool useDrawDib) const
{
    if (IsEmpty())
        return;
    const int pictureWidth = GetWidth();
    const int pictureHeight = GetHeight();
    const zvkRect view = fit ? rect.FitAspect(pictureWidth, pictureHeight) : rect;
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

    int cx = 0;
    int cy = 0;
    zvkImageToView(GetCenterX(), GetCenterY(), view, pictureWidth, pictureHeight, &cx, &cy);
    const wxPen redPen(red, 1, wxPENSTYLE_SOLID);
    dc.SetPen(redPen);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);

    const std::uint32_t workRadius = m_attributes.GetNoiseFilter().workRadius;
    if (workRadius > 0) {
        const int r = static_cast<int>(zvkRound64(static_cast<double>(workRadius) * view.size.x / pictureWidth));
        dc.DrawEllipse(cx - r, cy - r, 2 * r + 1, 2 * r + 1);
    }

    wxFont font = zvkGetStandardFont();
    font.SetPointSize(8);
    wxCoord nineWidth = 0;
    wxCoord nineHeight = 0;
    dc.GetTextExtent("9", &nineWidth, &nineHeight, nullptr, nullptr, &font);
    dc.SetTextForeground(textColour(m_glowImage));
    const double orientation = m_attributes.GetAngle();

    if (scheme.showSectors) {
        zvkQZRSectorSet turned = sectors;
        turned.Rotate(orientation);
        dc.SetFont(font);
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
                zvkRayRectIntersection(rect.position.x, rect.position.y, rect.GetRight() - 1, rect.GetBottom() - 1, cx,
                                       cy, angle, &x, &y);
                dc.DrawLine(cx, cy, x, y);
            }
            if (!m_showSectorNumbers)
                continue;
            const double middle = sector.GetMidAngle();
            int tx = 0;
            int ty = 0;
            zvkRayRectIntersection(view.position.x + 9, view.position.y + 9, view.GetRight() - 11,
                                   view.GetBottom() - 11, cx, cy, middle, &tx, &ty);
            const wxString number = wxString::FromUTF8(std::to_string(i + 1));
            const wxSize extent = dc.GetTextExtent(number);
            if (middle > pi / 2 && middle < 3 * pi / 2)
                ty -= extent.y;
            if (middle > 0 && middle < pi)
                tx -= extent.x;
            dc.DrawText(number, tx, ty);
        }
        if (turned.GetCount() == 0 && !scheme.showEllipse) {
            dc.DrawLine(rect.position.x, cy, rect.GetRight(), cy);
            dc.DrawLine(cx, rect.position.y, cx, rect.GetBottom());
        }
    }

    if (scheme.showEllipse) {
        const zvkQZREllipseSemiaxes& semiaxes = m_attributes.GetEllipseSemiaxes();
        const double a = static_cast<double>(zvkRound64(static_cast<double>(semiaxes.a) * view.size.x / pictureWidth));
        const double b = static_cast<double>(zvkRound64(static_cast<double>(semiaxes.b) * view.size.x / pictureWidth));
        const zvkTurnedFrame axes(cx, cy, orientation);
        const auto frame = [&axes](double x, double y) { return toWx(axes(x, y)); };
        const double reach = view.size.x + view.size.y;
        dc.SetPen(wxPen(blue, 1, wxPENSTYLE_DOT));
        dc.DrawLine(frame(-reach, 0), frame(reach, 0));
        dc.DrawLine(frame(0, -reach), frame(0, reach));
        dc.SetPen(wxPen(blue, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawLine(frame(0, -reach), frame(0, 0));
        if (!IsSplineMode()) {
            std::vector<wxPoint> outline;
            outline.reserve(ellipsePoints);
            for (int k = 0; k < ellipsePoints; ++k) {
                const double t = 2 * pi * k / ellipsePoints;
                outline.push_back(frame(a * std::cos(t), b * std::sin(t)));
            }
            dc.DrawPolygon(static_cast<int>(outline.size()), outline.data());
        }

        dc.SetPen(redPen);
        dc.SetFont(font);
        const zvkRegFile& settings = GetDisplaySettings();
        if (settings.GetBool("show_area"))
            dc.DrawText(wxString::FromUTF8("S=" + decimal(m_glowPixelCount)), view.position.x + 5, view.GetBottom() - 5 - nineHeight);
        if (settings.GetBool("show_inner_radius")) {
            const wxString text = wxString::FromUTF8(
                "R=" + decimal(static_cast<std::int32_t>(zvkRound64(m_meanIsoline.GetAverageRadius()))));
            const wxSize extent = dc.GetTextExtent(text);
            dc.DrawText(text, view.GetRight() - 5 - extent.x, view.GetBottom() - 5 - extent.y);
        }
    }

    const SPLINE_DATA& spline = m_attributes.GetSpline();
    if (IsSplineMode() && spline.IsBuilt() && scheme.showSplineCurves) {
        // Image points land in the view as the pictures' proportions give.
        const auto mapped = [&](double x, double y) {
            return wxPoint(static_cast<int>(x * view.size.x / pictureWidth + view.position.x - rect.position.x),
                           static_cast<int>(y * view.size.y / pictureHeight + view.position.y - rect.position.y));
        };
        std::vector<wxPoint> curve;
        for (int k = 0; k * pi / 180 < 2 * pi; ++k) {
            const double theta = k * pi / 180;
            double x = 0;
            double y = 0;
            double r = 0;
            if (spline.Evaluate(theta, x, y, &r))
                curve.push_back(mapped(GetCenterX() + r * std::sin(theta), GetCenterY() - r * std::cos(theta)));
        }
        dc.SetPen(wxPen(blue, 1, wxPENSTYLE_SOLID));
        if (curve.size() > 1)
            dc.DrawLines(static_cast<int>(curve.size()), curve.data());
        if (m_showControlPoints) {
            dc.SetPen(redPen);
            dc.SetBrush(wxBrush(red));
            for (std::int32_t i = 0; i < spline.GetCount(); ++i) {
                const SPLINE_POINT* point = spline.GetPoint(i);
                const int size = i == m_highlightedSplinePoint ? 7 : 3;
                const wxPoint at = mapped(point->x, point->y);
                dc.DrawEllipse(at.x - (size + 1) / 2, at.y - (size + 1) / 2, size, size);
            }
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
        }
    }

    const int penWidth = view.size.x / pictureWidth + 1;
    const wxPen greenWide(green, penWidth, wxPENSTYLE_SOLID);
    const wxPen redWide(red, penWidth, wxPENSTYLE_SOLID);
    const zvkRegFile& settings = GetDisplaySettings();
    if (settings.GetBool("show_inner_contour")) {
        dc.SetPen(greenWide);
        DrawPointChain(m_innerContour, dc, view);
    }
    if (settings.GetBool("show_outer_contour")) {
        dc.SetPen(redWide);
        DrawPointChain(m_outerContour, dc, view);
    }
    if (settings.GetBool("show_min_rectangle")) {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        zvkImageToView(m_minRectangle.left, m_minRectangle.top, view, pictureWidth, pictureHeight, &left, &top);
        zvkImageToView(m_minRectangle.right, m_minRectangle.bottom, view, pictureWidth, pictureHeight, &right, &bottom);
        dc.SetPen(redWide);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(left, top, right - left, bottom - top);
    }
    const auto closedIsoline = [&](const std::vector<zvkPoint>& points) {
        if (points.empty())
            return;
        std::vector<wxPoint> line;
        line.reserve(points.size() + 1);
        for (const zvkPoint& point : points) {
            wxPoint at;
            zvkImageToView(point.x, point.y, view, pictureWidth, pictureHeight, &at.x, &at.y);
            line.push_back(at);
        }
        line.push_back(line.front());
        dc.SetPen(greenWide);
        dc.DrawLines(static_cast<int>(line.size()), line.data());
    };
    if (m_meanIsoline.GetEntryCount() > 0) {
        if (settings.GetBool("show_min_isoline"))
            closedIsoline(m_meanIsoline.GetInnerPoints());
        if (settings.GetBool("show_max_isoline"))
            closedIsoline(m_meanIsoline.GetOuterPoints());
    }
}
