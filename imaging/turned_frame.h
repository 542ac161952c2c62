#pragma once
// A frame of drawing coordinates standing at a point of the view and turned
// by an angle: the overlays draw the orientation axes and the ellipse in it,
// turning each point themselves so that every device context draws alike.
#include "foundation/geometry.h"
#include "foundation/rounding.h"

#include <cmath>

class zvkTurnedFrame {
public:
    // The angle in radians, turning x towards y (clockwise on screen).
    zvkTurnedFrame(int originX, int originY, double angle)
        : m_x(originX), m_y(originY), m_cos(std::cos(angle)), m_sin(std::sin(angle))
    {
    }

    // The view point of (x, y) in the frame, rounded half away from zero.
    zvkPoint operator()(double x, double y) const
    {
        return zvkPoint(static_cast<int>(zvkRound64(m_x + x * m_cos - y * m_sin)),
                        static_cast<int>(zvkRound64(m_y + x * m_sin + y * m_cos)));
    }

private:
    int m_x;
    int m_y;
    double m_cos;
    double m_sin;
};
