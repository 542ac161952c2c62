/*
 * Checks the band solver for contour splines against plain full-matrix elimination, which serves
 * as the reference. One test feeds both solvers the same random tridiagonal systems. The other
 * builds splines from random points and compares their stored second derivatives with a system set
 * up again from the finished points. Results are compared for exact equality, so even the order of
 * the arithmetic in the reference matters.
 */
#include "imaging/contour_spline.h"
#include "imaging/contour_spline_solver.h"

#include "tests/imaging/full_gauss_solve.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The spline's system as the full matrix, built from the points as the
// spline defines it: tridiagonal, the neighbours of the end points taken one
// turn away for the right-hand side only.
std::vector<double> fullSolveOf(const SPLINE_DATA& spline)
{
    const int n = spline.GetCount();
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n);
    const double twoPi = 6.283185307179586;
    for (int j = 0; j < n; ++j) {
        const SPLINE_POINT& p = *spline.GetPoint(j);
        const SPLINE_POINT& prev = *spline.GetPoint(j > 0 ? j - 1 : n - 1);
        const SPLINE_POINT& next = *spline.GetPoint(j < n - 1 ? j + 1 : 0);
        const double prevAngle = j > 0 ? prev.angle : prev.angle - twoPi;
        const double nextAngle = j < n - 1 ? next.angle : next.angle + twoPi;
        const double after = nextAngle - p.angle;
        const double before = p.angle - prevAngle;
        // Points on one ray have a gap of 0, which is replaced by 1: radii 10 and 20 at the same
        // angle contribute a slope of 10 instead of infinity.
        b[j] = (next.radius - p.radius) / (after != 0 ? after : 1) -
            (p.radius - prev.radius) / (before != 0 ? before : 1);
        // The diagonal takes in the wrapped gaps of the end points, but the matrix corners stay 0.
        // Multiplying by 1.0 / 3 is not the same as dividing by 3 in the last bit.
        a[j][j] = (nextAngle - prevAngle) * (1.0 / 3);
        if (j > 0)
            a[j][j - 1] = (p.angle - prevAngle) * (1.0 / 6);
        if (j < n - 1)
            a[j][j + 1] = (nextAngle - p.angle) * (1.0 / 6);
    }
    return zvkGaussSolve(a, b);
}

} // namespace

TEST(SplineBandSolve, MatchesTheFullEliminationOnAnyTridiagonalSystem)
{
    std::mt19937 random(7);
    // Few distinct entries, zeros among them: ties between candidate pivots,
    // zero pivots and zero diagonals all occur.
    const double coarse[] = {-2, -1, 0, 0, 0.5, 1, 3};
    std::uniform_int_distribution<int> pickCoarse(0, 6);
    std::uniform_real_distribution<double> fine(-5, 5);
    for (int trial = 0; trial < 3000; ++trial) {
        // Sizes run from 1 to 40. As 40 is even, the coarse trials get the odd sizes and the fine
        // ones the even sizes.
        const std::size_t n = 1 + trial % 40;
        const bool coarseEntries = trial % 2 == 0;
        auto entry = [&] { return coarseEntries ? coarse[pickCoarse(random)] : fine(random); };
        std::vector<std::vector<double>> full(n, std::vector<double>(n, 0.0));
        std::vector<zvkSplineBandRow> band(n);
        std::vector<double> rhs(n);
        for (std::size_t i = 0; i < n; ++i) {
            // One draw goes into both forms, so the two solvers see identical numbers.
            full[i][i] = band[i].diagonal = entry();
            if (i > 0)
                full[i][i - 1] = band[i].sub = entry();
            if (i + 1 < n)
                full[i][i + 1] = band[i].super1 = entry();
            rhs[i] = entry();
        }
        const std::vector<double> expected = zvkGaussSolve(full, rhs);
        std::vector<double> solution;
        zvkSolveSplineBand(band, rhs, solution);
        ASSERT_EQ(solution, expected) << "trial " << trial;
    }
}

TEST(SplineBandSolve, SplinesGetTheSecondDerivativesOfTheFullSolve)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-200, 200);
    std::uniform_int_distribution<int> chance(0, 3);
    for (int n = 2; n <= 200; ++n) {
        SPLINE_DATA spline;
        spline.SetCentre(0, 0, true);
        double x = 0, y = 0;
        for (int i = 0; i < n; ++i) {
            // Now and then a point on the ray of the one before: a repeated angle.
            if (i == 0 || chance(random) != 0) {
                x = coordinate(random);
                y = coordinate(random);
                spline.AddPoint(x, y, false, 0);
            } else {
                // Doubling is exact in binary floating point, so the ratio of the coordinates, and
                // with it the angle, does not change by even one bit.
                spline.AddPoint(x * 2, y * 2, false, 0);
            }
        }
        ASSERT_TRUE(spline.Build());
        EXPECT_EQ(spline.GetSecondDerivatives(), fullSolveOf(spline)) << n << " points";
    }
}
