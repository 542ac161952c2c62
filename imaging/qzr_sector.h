#pragma once
// One angular sector around the image centre. Angles are radians measured
// clockwise from straight up on the displayed image.
#include <string>

// 2π as the nearest double.
inline constexpr double zvkTwoPi = 6.283185307179586;

// Brings an angle into [0, 2π] by whole turns; 2π stays 2π. NaN and ±inf give
// NaN, which no sector contains.
double zvkNormalizeAngle(double angle);

struct zvkQZRSector {
    double start = 0.0;
    double end = zvkTwoPi;
    std::string description;

    // The whole circle, no description.
    zvkQZRSector() = default;
    // Start and end are brought into [0, 2π].
    zvkQZRSector(double startAngle, double endAngle, const std::string& text);

    // The clockwise extent: 2π for the whole circle, 0 for start = end.
    double GetWidth() const;
    // The middle of the clockwise arc, also for a sector that wraps through 0.
    double GetMidAngle() const;
    // start <= a < end, or a >= start || a < end when the sector wraps. The
    // angle is taken as it is, not brought into [0, 2π].
    bool Contains(double angle) const;
    std::string GetDescription() const { return description; }
};
