#include "imaging/contour_spline_solver.h"

#include <cmath>
#include <cstddef>
#include <utility>

void zvkSolveSplineBand(std::vector<zvkSplineBandRow>& rows, std::vector<double>& rhs, std::vector<double>& solution)
{
    const std::size_t n = rows.size();
    // Below row k + 1 column k is zero, so only rows k and k + 1 compete for
    // the pivot and only row k + 1 has anything to eliminate.
    for (std::size_t k = 0; k < n; ++k) {
        zvkSplineBandRow& row = rows[k];
        if (k + 1 < n) {
            zvkSplineBandRow& next = rows[k + 1];
            if (std::fabs(next.sub) > std::fabs(row.diagonal)) {
                // Row k then reaches column k + 2, row k + 1 no further than
                // column k + 1.
                const zvkSplineBandRow upper = row;
                row = {0, next.sub, next.diagonal, next.super1};
                next = {upper.diagonal, upper.super1, upper.super2, 0};
                std::swap(rhs[k], rhs[k + 1]);
            }
            const double pivot = row.diagonal != 0 ? row.diagonal : 1;
            const double factor = next.sub / pivot;
            next.sub -= factor * row.diagonal;
            next.diagonal -= factor * row.super1;
            next.super1 -= factor * row.super2;
            rhs[k + 1] -= factor * rhs[k];
        }
    }
    solution.assign(n, 0.0);
    for (std::size_t k = n; k-- > 0;) {
        const zvkSplineBandRow& row = rows[k];
        double sum = rhs[k];
        if (k + 1 < n)
            sum -= row.super1 * solution[k + 1];
        if (k + 2 < n)
            sum -= row.super2 * solution[k + 2];
        solution[k] = sum / (row.diagonal != 0 ? row.diagonal : 1);
    }
}
