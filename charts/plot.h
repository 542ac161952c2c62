#pragma once
// The curves of a plot window: name, pens, display switches, the bounds of
// the data and a selection of points.
#include <wx/pen.h>

#include <string>
#include <vector>

class wxDC;
class zvkAxis;

class zvkPlot {
public:
    zvkPlot(const std::string& name, const wxPen& pen, int kind);
    virtual ~zvkPlot() = default;

    zvkPlot(const zvkPlot&) = delete;
    zvkPlot& operator=(const zvkPlot&) = delete;

    virtual int GetCount() const = 0;
    // The line's pen; the highlight pen follows it: its colour and style,
    // width min(3 x width, 4).
    virtual void SetPen(const wxPen& pen);
    // The small picture beside the curve's name: a line across, a marker in
    // the middle. Nothing for a null DC.
    virtual void DrawSample(wxDC* dc, int x, int y, int width, int height, bool colourMode) const = 0;
    // Draws the curve in the plot rectangle left..right, top..bottom. The marks
    // and colour mode are the window's; countOfKind and indexInKind place
    // curves of one kind side by side.
    virtual void Draw(wxDC* dc, const zvkAxis* xAxis, const zvkAxis* yAxis, int xAxisMark, int yAxisMark, int top,
                      int left, int bottom, int right, int countOfKind, int indexInKind, bool colourMode) const;
    virtual bool IsLineShown() const { return lineShown; }
    virtual void SetLineShown(bool shown) { lineShown = shown; }

    std::string GetName() const { return name; }
    wxPen GetPen() const { return linePen; }
    const wxPen& GetHighlightPen() const { return highlightPen; }
    void SetMarkersShown(bool shown) { markersShown = shown; }

    bool IsPointSelected(int index) const;
    // Clears the whole-curve selection, then adds an index below GetCount
    // (compared unsigned, so a negative one is ignored) not yet listed.
    void SelectPoint(int index);
    // Removes a listed index below GetCount, clearing the whole-curve selection.
    void DeselectPoint(int index);
    void ClearSelection();
    bool IsAllSelected() const { return allSelected; }
    void SetAllSelected(bool all) { allSelected = all; }
    // In order of selection.
    const std::vector<int>& GetSelectedPoints() const { return selectedPoints; }

    // The bounds of the data: positions (x) and values widened by their error
    // margins (y); 0..1 until the first point.
    double GetXMin() const { return xMin; }
    double GetXMax() const { return xMax; }
    double GetYMin() const { return yMin; }
    double GetYMax() const { return yMax; }

    // Curves of equal kind are counted together by the plot window.
    int kind;
    int markerKind = 0; // a zvkMarkerKind
    bool markersShown = false;
    // A dashed line from each point down to the bottom of the plot area.
    bool dropLines = false;
    // Only visible curves are drawn, hit and counted.
    bool visible = true;
    // Has selected points or is selected whole; set by clicks.
    bool selected = false;
    bool inLegend = true;

protected:
    // The sample, with or without its line.
    void DrawSampleOf(wxDC* dc, int x, int y, int width, int height, bool line, bool colourMode) const;

    wxPen linePen;
    wxPen highlightPen;
    double xMax = 1;
    double xMin = 0;
    double yMax = 1;
    double yMin = 0;

private:
    std::string name;
    bool allSelected = false;
    std::vector<int> selectedPoints;
    bool lineShown = true;
};

// A curve that stands for itself beside its name.
class zvkCurve : public zvkPlot {
public:
    using zvkPlot::zvkPlot;

    void DrawSample(wxDC* dc, int x, int y, int width, int height, bool colourMode) const override;
};
