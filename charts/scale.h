#pragma once
// A named scale: intervals of values, each painted in one of the scale's
// zone styles, into which measured parameters are sorted.
#include "charts/zone_style.h"

#include <string>
#include <vector>

struct zvkRange {
    zvkRange(double start, double end) : from(start), to(end) { }
    double from;
    double to;
};

struct zvkScaleZone {
    double from;
    double to;
    int styleIndex; // into the scale's styles
};

class zvkScale {
public:
    zvkScale(const std::string& name, const std::string& title);

    // Appends the interval; a style equal to one already listed reuses it,
    // another is appended. Always true.
    bool AddZone(const zvkZoneStyle& style, const zvkRange& range);

    std::string title;
    std::string name;
    // Each distinct style of the zones, in order of first use.
    std::vector<zvkZoneStyle> styles;
    std::vector<zvkScaleZone> zones;
};
