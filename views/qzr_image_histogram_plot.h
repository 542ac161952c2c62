#pragma once
// The intensity histogram ("spectrum") of a QZR image as 256 vertical bars,
// with axis labels, a rotated axis title and a strip of the display colour
// and the grey of every level. The bar under the pointer is marked and
// reported with zvkEVT_HISTOGRAM_MOUSE_MOVE. Drawn through a back buffer.
#include "imaging/qzr_image_histogram.h"
#include "uikit/panel.h"
#include "views/histogram_plot_geometry.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/event.h>

#include <array>
#include <mutex>

class zvkQZRImage;

// The bar under the pointer: a command event with the plot's id that
// travels up to its parents.
class zvkQZRImageHistogramMouseMoveEvent : public wxCommandEvent {
public:
    zvkQZRImageHistogramMouseMoveEvent(wxEventType type = wxEVT_NULL, int id = -1);

    wxEvent* Clone() const override { return new zvkQZRImageHistogramMouseMoveEvent(*this); }

    // The level under the pointer, -1 off the bars.
    int barIndex = 0;
    // The count of that level, -1 off the bars.
    int pixelCount = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(zvkQZRImageHistogramMouseMoveEvent);
};

wxDECLARE_EVENT(zvkEVT_HISTOGRAM_MOUSE_MOVE, zvkQZRImageHistogramMouseMoveEvent);

class zvkQZRImageHistogramPlot : public zvkPanel {
public:
    explicit zvkQZRImageHistogramPlot(wxWindow* parent);
    ~zvkQZRImageHistogramPlot() override;

    // The image's brightness-corrected histogram, its noise level and the
    // colours of its display picture; redraws at once.
    void SetHistogram(const zvkQZRImage& image);
    // The colour of level & 0xff.
    wxColour GetColour(int level) const;

    const zvkQZRImageHistogram& GetHistogram() const { return m_histogram; }
    int GetNoiseLevel() const { return m_noiseLevel; }
    int GetSelectedBar() const { return m_selectedBar; }
    const zvkHistogramGeometry& GetGeometry() const { return m_geometry; }
    wxSize GetInitialSize() const { return m_initialSize; }

    // Draws the whole plot on any DC of the client size.
    void Draw(wxDC& dc);

    // The count drawn at full plot height. The analysis panel sets it after
    // SetHistogram and from its own control, and then redraws the plot.
    int verticalMaximum = 0;

private:
    void setColourTable(const zvkQZRImage& image);
    void drawLabels(wxDC& dc);
    void drawColourStrip(wxDC& dc, int top);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSize(wxSizeEvent& event);

    zvkQZRImageHistogram m_histogram;
    std::array<wxColour, zvkQZRImageHistogram::LevelCount> m_colours;
    int m_selectedBar = -1;
    zvkHistogramGeometry m_geometry;
    wxSize m_clientSize;
    wxSize m_initialSize;
    int m_noiseLevel = 0;
    wxMemoryDC m_backDC;
    wxBitmap m_backBitmap;
    // Held while the back buffer is drawn and copied out.
    std::mutex m_lock;

    wxDECLARE_EVENT_TABLE();
};
