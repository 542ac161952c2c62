#pragma once
// A curve of points, each a value at a horizontal position with error
// margins above and below: drawn as a polyline with optional markers,
// highlighted selected points, drop lines, error bars and a fitted line.
#include "charts/plot.h"
#include "charts/value_scale.h"

#include <vector>

class zvkNumericAxis;

class zvkPointsArray : public zvkCurve {
public:
    zvkPointsArray(const std::string& name, const wxPen& linePen, const wxPen& errorPen);

    int GetCount() const override;
    // Also gives the error pen the line's colour.
    void SetPen(const wxPen& pen) override;
    void DrawSample(wxDC* dc, int x, int y, int width, int height, bool colourMode) const override;
    // Nothing without a DC or a numeric axis, on a vertical index axis, or on
    // an axis whose ends are equal or not finite (no pixel would fit them).
    void Draw(wxDC* dc, const zvkAxis* xAxis, const zvkAxis* yAxis, int xAxisMark, int yAxisMark, int top, int left,
              int bottom, int right, int countOfKind, int indexInKind, bool colourMode) const override;

    void Reserve(int count);
    // Margins both negative become 0; margins of opposite signs, or one of
    // them 0, both become the larger. The first point replaces the bounds.
    void AddPoint(double value, double position, double errAbove, double errBelow);
    // The fitted line at x: by fitKind, c0 (1, 2), the polynomial sum c_i x^i
    // (3, 4), c0 e^(c1 x) + c2 (5) or c0 (x + 1)^c1 + c2 (6), the last two
    // with exactly three coefficients; 0 otherwise.
    double Evaluate(double x) const;

    double GetValue(int index) const { return values.values[static_cast<std::size_t>(index)]; }
    double GetPosition(int index) const { return positions[static_cast<std::size_t>(index)]; }
    double GetErrorAbove(int index) const { return errAbove[static_cast<std::size_t>(index)]; }
    double GetErrorBelow(int index) const { return errBelow[static_cast<std::size_t>(index)]; }
    const wxPen& GetErrorPen() const { return errorPen; }

    bool errorBars = false;
    // An error bar closer than this many pixels to the previous one is left
    // out; 0 keeps them all.
    int errorBarSpacing = 0;
    int fitKind = 0;
    bool fitLine = false;
    std::vector<double> fitCoefficients;

private:
    void DrawPoints(wxDC& dc, const zvkNumericAxis& xAxis, const zvkNumericAxis& yAxis, int top, int left, int bottom,
                    int right, bool colourMode) const;

    zvkValueScale values{2, 0, 1};
    std::vector<double> positions;
    std::vector<double> errAbove;
    std::vector<double> errBelow;
    wxPen errorPen;
};
