/*
 * Paints a sheet with the ten markers and a complete plot in a real window, takes a picture of it
 * and looks for colours that the finished drawing has to contain. ChartSheet builds its axes and
 * curves once in the constructor; OnPaint only draws from them, so a repeated paint event starts
 * from the same data. The test checks three exact colours, those of two bands and of the selected
 * point, and does not examine the layout.
 */
#include "charts/axis.h"
#include "charts/axis_drawing.h"
#include "charts/markers.h"
#include "charts/points_array.h"
#include "tests/support/gui_test.h"
#include "uikit/clipping_region.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// bandAcross and bandUp are looked up in the screenshot by exact value, so nothing else on the
// sheet may use them.
const wxColour bandAcross(170, 230, 170);
const wxColour bandUp(255, 205, 205);
const wxColour curveColour(200, 30, 30);

// The ten markers in a row, then a plot as a plot window lays it out: frame,
// zone bands, both axes with grid and labels, and two curves clipped to the
// plot rectangle.
class ChartSheet : public wxPanel {
public:
    explicit ChartSheet(wxWindow* parent)
        : wxPanel(parent, wxID_ANY, wxPoint(0, 0), wxSize(540, 420)),
          xAxis("X", 0, 10, 6, 1, 1, false),
          yAxis("Y", -1, 1, 5, 3, 2, true)
    {
        SetBackgroundColour(*wxWHITE);
        xAxis.ShowGrid(true);
        xAxis.ShowLabels(true);
        xAxis.zones.push_back({2, 4.5, zvkZoneStyle("across", bandAcross, *wxBLACK)});
        yAxis.ShowGrid(true);
        yAxis.ShowLabels(true);
        yAxis.zones.push_back({0.25, 0.75, zvkZoneStyle("up", bandUp, *wxBLACK)});
        // This band begins below the axis, which starts at -1, so only the part from -1 to -0.6
        // lies within the plot.
        yAxis.zones.push_back({-1.5, -0.6, zvkZoneStyle("low", wxColour(200, 215, 255), *wxBLACK)});

        wave = std::make_unique<zvkPointsArray>("wave", wxPen(wxColour(30, 60, 200), 1), wxPen(*wxBLACK, 1));
        // The first argument stays within -0.8 .. 0.8 and so inside the range of yAxis; the second
        // runs from 0 to 20 * 0.5 = 10, the whole of xAxis.
        for (int i = 0; i <= 20; ++i)
            wave->AddPoint(0.8 * std::sin(i * 0.5), i * 0.5, 0, 0);
        wave->markersShown = true;
        wave->markerKind = zvkBallMarker;

        measured = std::make_unique<zvkPointsArray>("measured", wxPen(curveColour, 1), wxPen(*wxBLACK, 1));
        for (int i = 0; i < 6; ++i)
            measured->AddPoint(-0.7 + 0.25 * i, 1 + 1.6 * i, 0.1 + 0.02 * i, 0.1);
        measured->markersShown = true;
        measured->markerKind = zvkSquareMarker;
        measured->errorBars = true;
        measured->SelectPoint(3);

        Bind(wxEVT_PAINT, &ChartSheet::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        // wxWidgets requires a wxPaintDC in a paint handler; without one the window can stay
        // invalid and be asked to paint again and again.
        wxPaintDC dc(this);
        wxFont font = zvkGetStandardFont();
        font.SetPointSize(8);
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);

        const wxColour colours[] = {curveColour, wxColour(0, 120, 0), wxColour(30, 60, 200), wxColour(160, 0, 160),
                                    wxColour(0, 130, 130)};
        for (int kind = 0; kind <= 9; ++kind) {
            const wxColour colour = colours[kind % 5];
            const int x = 45 + 50 * kind;
            zvkDrawMarker(dc, x, 20, kind, wxPen(colour, 1), wxBrush(colour), true);
            zvkDrawMultilineText(dc, x - 10, 32, 20, std::to_string(kind), false);
        }

        zvkAxisDrawing drawing;
        drawing.left = 70;
        drawing.top = 70;
        drawing.width = 440;
        drawing.height = 280;
        drawing.right = drawing.left + drawing.width - 1;
        drawing.bottom = drawing.top + drawing.height - 1;
        drawing.xLabelSize = labelSize(xAxis, font);
        drawing.yLabelSize = labelSize(yAxis, font);
        // The ticks of yAxis are 0.5 apart, so index 2 is -1 + 2 * 0.5 = 0.
        drawing.xAxisMark = 2; // the zero line
        drawing.solidPen = wxPen(*wxBLACK, 1);
        drawing.dottedPen = wxPen(*wxBLACK, 1, wxPENSTYLE_DOT);

        dc.SetPen(drawing.solidPen);
        dc.SetBrush(*wxWHITE_BRUSH);
        // The white fill would wipe out whatever lies beneath, so the frame comes first, then
        // bands, axes and at last the curves on top.
        dc.DrawRectangle(drawing.left, drawing.top, drawing.width, drawing.height);
        zvkDrawHorizontalAxisZones(dc, xAxis, drawing);
        zvkDrawVerticalAxisZones(dc, yAxis, drawing);
        zvkDrawHorizontalAxis(dc, xAxis, drawing);
        zvkDrawVerticalAxis(dc, yAxis, drawing);

        // Set up only now, because tick labels stand outside the plot and would be cut off; it
        // lives to the end of OnPaint and so covers both curves.
        zvkClippingRegion clip(&dc,
                               zvkRect(drawing.left, drawing.top, drawing.right - drawing.left,
                                       drawing.bottom - drawing.top));
        for (const zvkPointsArray* curve : {wave.get(), measured.get()})
            curve->Draw(&dc, &xAxis, &yAxis, 0, 0, drawing.top, drawing.left, drawing.bottom, drawing.right, 1, 0,
                        true);
    }

    static wxSize labelSize(const zvkNumericAxis& axis, const wxFont& font)
    {
        wxSize size(0, 0);
        for (int i = 0; i < axis.GetTickCount(); ++i) {
            const wxSize extent = zvkGetTextExtent(axis.GetLabel(i), font);
            size.x = std::max(size.x, extent.x);
            size.y = std::max(size.y, extent.y);
        }
        return size;
    }

    zvkNumericAxis xAxis;
    zvkNumericAxis yAxis;
    std::unique_ptr<zvkPointsArray> wave;
    std::unique_ptr<zvkPointsArray> measured;
};

bool hasColour(const wxImage& image, const wxColour& colour)
{
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(ChartScreenshot, MarkersAndTwoAxesWithZonesGridAndLabels)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Charts", wxPoint(0, 0), wxSize(540, 420)));
    // The frame owns its child and deletes it, so no pointer is kept.
    new ChartSheet(frame.get());
    // The size given to the constructor includes title bar and borders, so the client area is set
    // separately. Window managers may apply it late, hence the wait below.
    frame->SetClientSize(540, 420);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return frame->GetClientSize() == wxSize(540, 420); }));

    const wxImage shot = SaveShot(frame.get(), "charts_markers_and_axes");
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(hasColour(shot, bandAcross));
    EXPECT_TRUE(hasColour(shot, bandUp));
    // curveColour inverted channel by channel, which gives (55, 225, 225).
    EXPECT_TRUE(hasColour(shot, wxColour(255 - 200, 255 - 30, 255 - 30))); // the selected point
}
