#pragma once
// The axes of a plot window: one direction of the plot area with its range,
// its tick divisions and labels, and coloured bands behind the curves.
#include "charts/zone_style.h"

#include <memory>
#include <string>
#include <vector>

class zvkAxis {
public:
    explicit zvkAxis(const std::string& axisTitle) : title(axisTitle) { }
    virtual ~zvkAxis() = default;

    // A deep copy of the same class.
    virtual std::unique_ptr<zvkAxis> Clone() const = 0;
    virtual int GetTickCount() const = 0;
    virtual std::string GetLabel(int index) const = 0;

    std::string GetTitle() const { return title; }

protected:
    zvkAxis(const zvkAxis&) = default;
    zvkAxis& operator=(const zvkAxis&) = default;

private:
    std::string title;
};

// A band of values painted behind the curves.
struct zvkAxisZone {
    double from;
    double to;
    zvkZoneStyle style;
};

enum zvkAxisKind {
    zvkValueAxis = 0,
    // The range is cut into equal bins, one per category; a curve draws at
    // most one point per bin.
    zvkIndexAxis = 1,
};

class zvkNumericAxis : public zvkAxis {
public:
    // min may exceed max: the axis then runs backwards.
    zvkNumericAxis(const std::string& title, double min, double max, int majorTicks, int minorTicks, int precision,
                   bool plusSign);
    zvkNumericAxis(const zvkNumericAxis&) = default;

    std::unique_ptr<zvkAxis> Clone() const override;
    // The major ticks, both ends included; never fewer than 2.
    int GetTickCount() const override;
    // The text of major tick index; any index gives the value on the axis's line.
    std::string GetLabel(int index) const override;

    void ShowGrid(bool show) { grid = show; }
    void ShowLabels(bool show) { labels = show; }
    void SetMinZoomSpan(double span) { minZoomSpan = span; }

    bool IsGridShown() const { return grid; }
    bool AreLabelsShown() const { return labels; }
    double GetMinZoomSpan() const { return minZoomSpan; }
    double GetMin() const { return min; }
    double GetMax() const { return max; }
    int GetMajorTicks() const { return majorTicks; }
    int GetMinorTicks() const { return minorTicks; }
    int GetPrecision() const { return precision; }
    bool HasPlusSign() const { return plusSign; }

    // *value = the value at pixel of extent pixels; nothing for a null value.
    void PixelToValue(int extent, int pixel, double* value) const;
    // The pixel of value on extent pixels, rounded half away from zero,
    // stored and returned. A null pixel stores nothing and gives 0; so does a
    // range of zero span, as every pixel would fit it; far values stop at
    // +-zvkPixelLimit.
    int ValueToPixel(int extent, double value, int* pixel) const;

    // zvkValueAxis or zvkIndexAxis; owners that want bins assign it.
    int kind = zvkValueAxis;
    // Drawn behind the curves of a value axis, in order; owners assign them.
    std::vector<zvkAxisZone> zones;

private:
    bool grid = false;
    bool labels = false;
    double min;
    double max;
    int majorTicks;
    int minorTicks;
    int precision;
    bool plusSign;
    double minZoomSpan = 0.1;
};

// Rounds the range outward to whole steps of a tenth of its span and picks a
// tick count for it (the ends not fixed, limited by lower and upper when
// asked); a range of zero span is widened by one step each way, even when
// fixed. Nothing when a pointer is null.
void zvkAdjustAxisRange(double* min, bool fixMin, double* max, bool fixMax, int* ticks, bool useLower, double lower,
                        bool useUpper, double upper);
// The largest count from 10 down to 2 that divides |b - a| exactly, else 1
// (also for a zero span). Nothing when ticks is null.
void zvkChooseTickCount(double a, double b, int* ticks);
