#pragma once
// Shapes for the drawing tools of the program's pictures: strokes with round
// ends and dots, measured in pixels from the picture's top-left corner, and
// their coverage of a pixel found by sampling it on a regular grid.
#include <algorithm>
#include <cmath>
#include <vector>

namespace glyph {

constexpr int samples = 4; // per pixel and axis

struct Point {
    double x;
    double y;
};

struct Stroke {
    Point from;
    Point to;
    double width;
};

struct Dot {
    Point centre;
    double radius;
};

struct Glyph {
    std::vector<Stroke> strokes;
    std::vector<Dot> dots;
};

inline double distanceToStroke(Point p, const Stroke& stroke)
{
    const double dx = stroke.to.x - stroke.from.x;
    const double dy = stroke.to.y - stroke.from.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - stroke.from.x) * dx + (p.y - stroke.from.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (stroke.from.x + t * dx), p.y - (stroke.from.y + t * dy));
}

inline bool covers(const Glyph& glyph, Point p)
{
    for (const Stroke& stroke : glyph.strokes) {
        if (distanceToStroke(p, stroke) <= stroke.width / 2)
            return true;
    }
    for (const Dot& dot : glyph.dots) {
        if (std::hypot(p.x - dot.centre.x, p.y - dot.centre.y) <= dot.radius)
            return true;
    }
    return false;
}

// The share of the pixel (x, y) for which inside(point) holds.
template <class Inside>
double coverage(int x, int y, Inside inside)
{
    int hits = 0;
    for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
            if (inside(Point{x + (i + 0.5) / samples, y + (j + 0.5) / samples}))
                ++hits;
        }
    }
    return static_cast<double>(hits) / (samples * samples);
}

// An arc of the circle from one angle to the other (radians, y pointing
// down) as a chain of short strokes.
inline void addArc(Glyph& glyph, Point centre, double radius, double start, double end, double width)
{
    const int pieces = 48;
    Point previous{centre.x + radius * std::cos(start), centre.y + radius * std::sin(start)};
    for (int i = 1; i <= pieces; ++i) {
        const double angle = start + (end - start) * i / pieces;
        const Point next{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        glyph.strokes.push_back({previous, next, width});
        previous = next;
    }
}

} // namespace glyph
