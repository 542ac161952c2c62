#pragma once
// A closed contour around a centre as a radius function r(θ): control points
// in angle order and a periodic cubic spline through their radii. Angles are
// radians in [0, 2π), clockwise from straight up (image y grows downwards).
#include "imaging/contour_spline_array.h"
#include "imaging/contour_spline_solver.h"

#include <cstdint>
#include <vector>

struct SPLINE_POINT {
    double x = 0; // image position
    double y = 0;
    double radius = 0; // polar position about the spline's centre
    double angle = 0;
};

// Radius and angle of the point about the centre.
void zvkToPolar(double x, double y, double centreX, double centreY, double& radius, double& angle);
// The image point at that radius and angle: each offset cut toward zero.
void zvkFromPolar(double radius, double angle, double centreX, double centreY, double& x, double& y);

class SPLINE_DATA {
public:
    SPLINE_DATA();
    SPLINE_DATA(const SPLINE_DATA& other);
    SPLINE_DATA& operator=(const SPLINE_DATA& other);
    virtual ~SPLINE_DATA();

    // A deep copy: flags, centre, system and every point.
    void Assign(const SPLINE_DATA& other);
    // No points, centre (0, 0), neither fixed nor built.
    void Reset();

    bool ContainsPoints() const { return m_points.GetCount() > 0; }
    std::int32_t GetCount() const { return m_points.GetCount(); }
    // Null when i is out of range.
    const SPLINE_POINT* GetPoint(std::int32_t i) const;
    bool GetCentre(std::int32_t& x, std::int32_t& y) const;
    bool IsCentreFixed() const { return m_centreFixed; }
    bool IsBuilt() const { return m_built; }
    // Second derivative of r(θ) at each point, from the last Build.
    const std::vector<double>& GetSecondDerivatives() const { return m_secondDerivatives; }

    // Takes the centre, puts the points about it in angle order and builds.
    // Fixing is for good: a later call without fix leaves the centre fixed.
    void SetCentre(std::int32_t x, std::int32_t y, bool fix);
    // Adds a point in angle order, moved out to the minimum radius when
    // nearer. While the centre is not fixed it moves to the middle of the
    // points and the spline is built; with a fixed centre only when asked.
    // Null when no storage can be had for the point.
    const SPLINE_POINT* AddPoint(double x, double y, bool rebuild, double minimumRadius);
    // Nothing for i at or beyond the count; a negative i removes nothing but
    // still builds when asked.
    void RemovePoint(std::int32_t i, bool rebuild);
    // Solves for the second derivatives; false with fewer than two points.
    bool Build();
    // The contour at the angle: image point, radius and outward unit normal.
    // False, writing nothing, when not built or for an angle that is no
    // finite number.
    bool Evaluate(double angle, double& x, double& y, double* radius = nullptr, double* normalX = nullptr,
                  double* normalY = nullptr) const;

private:
    bool m_centreFixed = false;
    bool m_built = false;
    std::int32_t m_centreX = 0;
    std::int32_t m_centreY = 0;
    T_ARRAY_PTR<SPLINE_POINT*, 1024> m_points{true};
    std::int32_t m_systemSize = 0;
    // Banded: the system is tridiagonal, whatever the row exchanges.
    std::vector<zvkSplineBandRow> m_matrix;
    std::vector<double> m_rightHandSide;
    std::vector<double> m_secondDerivatives;
};
