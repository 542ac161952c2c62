#pragma once
// The textbook solve that the spline's banded one must match step for step:
// Gaussian elimination with partial pivoting on the whole n × n matrix (ties
// keep the upper row), then back substitution; a zero pivot or zero diagonal
// element is taken as 1.
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

inline std::vector<double> zvkGaussSolve(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivotRow = k;
        double largest = std::fabs(a[k][k]);
        for (std::size_t i = k + 1; i < n; ++i) {
            if (std::fabs(a[i][k]) > largest) {
                largest = std::fabs(a[i][k]);
                pivotRow = i;
            }
        }
        std::swap(a[k], a[pivotRow]);
        std::swap(b[k], b[pivotRow]);
        const double pivot = a[k][k] != 0 ? a[k][k] : 1;
        for (std::size_t i = k + 1; i < n; ++i) {
            const double factor = a[i][k] / pivot;
            for (std::size_t j = k; j < n; ++j)
                a[i][j] -= factor * a[k][j];
            b[i] -= factor * b[k];
        }
    }
    std::vector<double> x(n);
    for (std::size_t k = n; k-- > 0;) {
        double sum = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            sum -= a[k][j] * x[j];
        x[k] = sum / (a[k][k] != 0 ? a[k][k] : 1);
    }
    return x;
}
