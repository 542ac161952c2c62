// Least-squares polynomials over a sample.
#include "imaging/numeric_linear_system.h"
#include "imaging/numeric_sample.h"

#include <cmath>
#include <cstdint>

namespace {

// x to an integer power by repeated squaring; a negative power is the
// reciprocal of the positive one.
double integerPower(double x, std::int64_t power)
{
    if (power < 0)
        return 1 / integerPower(x, -power);
    double result = 1;
    double square = x;
    for (std::uint64_t rest = static_cast<std::uint64_t>(power); rest != 0; rest >>= 1) {
        if (rest & 1)
            result *= square;
        if (rest > 1)
            square *= square;
    }
    return result;
}

} // namespace

std::vector<double> zvkDataSample::FitPolynomial(int highestPower, int lowestPower, int abscissaKind,
                                                 double abscissaOffset) const
{
    if (highestPower < lowestPower)
        return {};
    const std::int64_t unknowns = std::int64_t{highestPower} - lowestPower + 1;
    // Normal equations: a[r][c] = sum of x^(p_r + p_c), b[r] = sum of x^p_r · y.
    std::vector<double> a(static_cast<std::size_t>(unknowns * unknowns), 0.0);
    std::vector<double> b(static_cast<std::size_t>(unknowns), 0.0);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const double index = static_cast<double>(i);
        const double x = abscissaKind == 1 ? index * m_step
            : abscissaKind == 2            ? std::log(index + abscissaOffset)
                                           : index + abscissaOffset;
        for (std::int64_t r = 0; r < unknowns; ++r) {
            const std::int64_t rowPower = lowestPower + r;
            for (std::int64_t c = 0; c < unknowns; ++c)
                a[static_cast<std::size_t>(r + c * unknowns)] += integerPower(x, rowPower + lowestPower + c);
            b[static_cast<std::size_t>(r)] += integerPower(x, rowPower) * m_values[i];
        }
    }
    if (zvkSolveLinearSystem(b.data(), a.data(), static_cast<int>(unknowns), 1, 1e-6) != 0)
        return {};
    return b;
}
