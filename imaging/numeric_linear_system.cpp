/*
 * Works in the caller's arrays: each step brings the largest remaining element to the diagonal,
 * scales its row to a leading 1 and clears the column below. Back substitution then runs from the
 * last row up. Row exchanges are carried out in B as well, while column exchanges rename the
 * unknowns, so their order is recorded and undone at the end.
 */
#include "imaging/numeric_linear_system.h"

#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

int zvkSolveLinearSystem(double* b, double* a, int n, int m, double tolerance)
{
    // The column is widened before the multiplication, so large systems do not overflow int. With
    // n = 3, row 1 of column 2 is a[7].
    auto A = [a, n](int row, int column) -> double& { return a[row + static_cast<std::ptrdiff_t>(column) * n]; };
    auto B = [b, n](int row, int column) -> double& { return b[row + static_cast<std::ptrdiff_t>(column) * n]; };
    // Which unknown each column stands for after the column exchanges.
    std::vector<int> unknownOf(static_cast<std::size_t>(n > 0 ? n : 0));
    std::iota(unknownOf.begin(), unknownOf.end(), 0);

    for (int k = 0; k < n; ++k) {
        double largest = -1;
        int pivotRow = k;
        int pivotColumn = k;
        for (int row = k; row < n; ++row) {
            for (int column = k; column < n; ++column) {
                if (std::fabs(A(row, column)) > largest) {
                    largest = std::fabs(A(row, column));
                    pivotRow = row;
                    pivotColumn = column;
                }
            }
        }
        // The tolerance has to be above 0 to stop a singular matrix: a pivot of exactly 0 is not
        // below 0 and would be divided by.
        if (largest < tolerance)
            return -2;
        if (pivotRow != k) {
            for (int column = 0; column < n; ++column)
                std::swap(A(k, column), A(pivotRow, column));
            for (int column = 0; column < m; ++column)
                std::swap(B(k, column), B(pivotRow, column));
        }
        // Finished rows are exchanged too, since back substitution still reads their part right of
        // the diagonal.
        if (pivotColumn != k) {
            for (int row = 0; row < n; ++row)
                std::swap(A(row, k), A(row, pivotColumn));
            std::swap(unknownOf[k], unknownOf[pivotColumn]);
        }
        // Copied because the loop overwrites A(k, k) in its first step.
        const double pivot = A(k, k);
        for (int column = k; column < n; ++column)
            A(k, column) /= pivot;
        for (int column = 0; column < m; ++column)
            B(k, column) /= pivot;
        for (int row = k + 1; row < n; ++row) {
            const double factor = A(row, k);
            for (int column = k; column < n; ++column)
                A(row, column) -= factor * A(k, column);
            for (int column = 0; column < m; ++column)
                B(row, column) -= factor * B(k, column);
        }
    }
    // The diagonal is 1 by now, so no division is needed; the rows below k already hold final
    // values.
    for (int k = n - 1; k >= 0; --k) {
        for (int column = 0; column < m; ++column) {
            for (int j = k + 1; j < n; ++j)
                B(k, column) -= A(k, j) * B(j, column);
        }
    }
    std::vector<double> solved(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int column = 0; column < m; ++column) {
        // For rows (1, 2), (3, 4) and right sides 5, 11, the pivot 4 exchanges both rows and
        // columns. B ends as (2, 1) with unknownOf {1, 0}, which this puts back as (1, 2). The
        // extra vector keeps values from being overwritten before they are moved.
        for (int k = 0; k < n; ++k)
            solved[unknownOf[k]] = B(k, column);
        for (int k = 0; k < n; ++k)
            B(k, column) = solved[k];
    }
    return 0;
}
