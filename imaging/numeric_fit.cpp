// Least-squares polynomials and the Higuchi fractal dimension of a sample.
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
        const double x = abscissaKind == 1   ? index * m_step
                         : abscissaKind == 2 ? std::log(index + abscissaOffset)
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

bool zvkDataSample::ComputeFractalDimension(double& dimension, double& error) const
{
    const std::size_t n = m_values.size();
    if (n < 2)
        return false;
    // -ln L(k) for k = 1 .. n/2 - 1, L(k) being the mean normalised length of
    // the curves through every k-th value.
    zvkDataSample curve;
    for (std::size_t k = 1; k < n / 2; ++k) {
        double lengths = 0;
        for (std::size_t m = 0; m < k; ++m) {
            double length = 0;
            for (std::size_t j = 1; m + j * k <= n - 1; ++j)
                length += std::fabs(m_values[m + j * k] - m_values[m + (j - 1) * k]);
            const double steps = static_cast<double>((n - 1 - m) / k * k);
            lengths += length * static_cast<double>(n - 1) / steps / static_cast<double>(k);
        }
        curve.Add(-std::log(lengths / static_cast<double>(k)));
    }
    // Against ln k: the slope is the dimension.
    const std::vector<double> line = curve.FitPolynomial(1, 0, 2, 1.0);
    if (line.empty())
        return false;
    dimension = line[1];
    double squares = 0;
    const std::uint32_t count = curve.GetCount();
    for (std::uint32_t i = 1; i <= count; ++i) {
        const double deviation = curve[i - 1] - (line[0] + line[1] * std::log(static_cast<double>(i)));
        squares += deviation * deviation;
    }
    error = std::sqrt(squares / (count - 1));
    return true;
}
