#pragma once
#include <vector>

// One row i of the spline's tridiagonal system: the entries in columns i - 1,
// i and i + 1, and the one in column i + 2 that row exchanges fill in.
struct zvkSplineBandRow {
    double sub = 0;
    double diagonal = 0;
    double super1 = 0;
    double super2 = 0;
};

// Gaussian elimination with partial pivoting of rows · x = rhs, then back
// substitution: the full n × n elimination's steps on the entries that can be
// non-zero, in its order, so it gives the same results in O(n). Ties keep the
// upper row; a zero pivot or diagonal element is taken as 1. The rows and rhs
// are left in their eliminated state.
void zvkSolveSplineBand(std::vector<zvkSplineBandRow>& rows, std::vector<double>& rhs, std::vector<double>& solution);
