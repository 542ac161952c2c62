// The Higuchi fractal dimension of a sample.
//
// The whole-image isoline has four rays per pixel column, so this is
// quadratic in thousands of values; it runs on every parameter computation.
// Every sum keeps its order of addition (the same picture gives the same
// numbers on every build); the speed comes from summing independent chains
// side by side instead.
#include "imaging/numeric_sample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Each length as length · span / steps / k, in that order.
void normalise(double* lengths, std::size_t count, double span, double steps, double k)
{
    for (std::size_t m = 0; m < count; ++m)
        lengths[m] = lengths[m] * span / steps / k;
}

// Lm for m = 0 .. k − 1 into lengths: the length of the curve through every
// k-th value from m, normalised by (n − 1) / steps / k, steps being the span
// of whole k-steps from m, (n − 1 − m) / k · k. Built also for wider vectors,
// chosen where the processor has them: the same operations on each element,
// so the same results.
__attribute__((target_clones("avx2", "default"))) void
normalisedCurveLengths(const std::vector<double>& values, std::size_t k, std::vector<double>& lengths)
{
    const std::size_t n = values.size();
    lengths.assign(k, 0.0);
    // The k curves side by side, walking the values once: curve m takes
    // every difference at an index ≡ m (mod k), in rising order.
    for (std::size_t start = 0; start + k <= n - 1; start += k) {
        const std::size_t count = std::min(k, n - k - start);
        const double* from = values.data() + start;
        const double* to = from + k;
        for (std::size_t m = 0; m < count; ++m)
            lengths[m] += std::fabs(to[m] - from[m]);
    }
    // For m = 0 .. k − 1 the quotient (n − 1 − m) / k takes two values only.
    const std::size_t lastFull = (n - 1) % k;
    const double span = static_cast<double>(n - 1);
    const double kSize = static_cast<double>(k);
    normalise(lengths.data(), lastFull + 1, span, static_cast<double>((n - 1) / k * k), kSize);
    normalise(lengths.data() + lastFull + 1, k - lastFull - 1, span, static_cast<double>(((n - 1) / k - 1) * k), kSize);
}

} // namespace

bool zvkDataSample::ComputeFractalDimension(double& dimension, double& error) const
{
    const std::size_t n = m_values.size();
    if (n < 2)
        return false;
    // −ln L(k) for k = 1 .. n/2 − 1, L(k) being the mean of the k values Lm.
    // Four k at a time: their running sums are independent chains.
    constexpr std::size_t together = 4;
    std::array<std::vector<double>, together> lengths;
    zvkDataSample curve;
    for (std::size_t first = 1; first < n / 2; first += together) {
        const std::size_t group = std::min(together, n / 2 - first);
        for (std::size_t g = 0; g < together; ++g) {
            if (g < group)
                normalisedCurveLengths(m_values, first + g, lengths[g]);
            else
                lengths[g].assign(first + g, 0.0);
        }
        std::array<double, together> sums{};
        for (std::size_t m = 0; m < first; ++m)
            for (std::size_t g = 0; g < together; ++g)
                sums[g] += lengths[g][m];
        for (std::size_t g = 1; g < group; ++g)
            for (std::size_t m = first; m < first + g; ++m)
                sums[g] += lengths[g][m];
        for (std::size_t g = 0; g < group; ++g) {
            // A curve without length (values repeating with period k) has
            // no logarithm, and no line through it is a dimension.
            const double point = -std::log(sums[g] / static_cast<double>(first + g));
            if (!std::isfinite(point))
                return false;
            curve.Add(point);
        }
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
