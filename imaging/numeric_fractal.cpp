// The Higuchi fractal dimension of a sample.
//
// L(k) is the rounded mean of k lengths Lm, each rounded on its own, for
// k = 1 .. n/2 − 1: evaluated as the formula writes it, that is about n²/8
// lengths whatever the form, and about 3n²/8 differences summed into them
// (a 16383-pixel-wide picture's isoline of 65532 widths: half a billion
// lengths). No cumulative sum can stand in for them without changing the
// rounding, so the work stays quadratic; it is kept to a few vector
// operations per length instead. Every sum keeps its order of addition.
#include "imaging/numeric_sample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The sums of the curves m = 0 .. k − 1, each taking the absolute
// difference of every k-th value from m, in rising order. The curves are
// summed a few side by side, each sum kept at hand until it is complete.
// Inlined into the functions below, which are built also for wider vectors,
// chosen where the processor has them: the same operations on each element,
// so the same results.
template <class Value>
__attribute__((always_inline)) inline void sumCurves(const Value* values, std::size_t n, std::size_t k, Value* sums)
{
    constexpr std::size_t together = 8;
    // Curve m has q = (n − 1) / k differences up to m = (n − 1) mod k, one
    // fewer after it: the curves side by side have as many each.
    const std::size_t q = (n - 1) / k;
    const std::size_t lastFull = (n - 1) % k;
    const auto sum = [&](std::size_t first, std::size_t end, std::size_t differences) {
        std::size_t m = first;
        for (; m + together <= end; m += together) {
            std::array<Value, together> group{};
            const Value* from = values + m;
            for (std::size_t j = 0; j < differences; ++j, from += k)
                for (std::size_t i = 0; i < together; ++i)
                    group[i] += std::abs(from[i + k] - from[i]);
            for (std::size_t i = 0; i < together; ++i)
                sums[m + i] = group[i];
        }
        for (; m < end; ++m) {
            Value curve = 0;
            const Value* from = values + m;
            for (std::size_t j = 0; j < differences; ++j, from += k)
                curve += std::abs(from[k] - from[0]);
            sums[m] = curve;
        }
    };
    sum(0, lastFull + 1, q);
    sum(lastFull + 1, k, q - 1);
}

__attribute__((target_clones("avx2", "default"))) void curveSums(const std::int32_t* values, std::size_t n,
                                                                 std::size_t k, std::int32_t* sums)
{
    sumCurves(values, n, k, sums);
}

__attribute__((target_clones("avx2", "default"))) void curveSums(const double* values, std::size_t n, std::size_t k,
                                                                 double* sums)
{
    sumCurves(values, n, k, sums);
}

// Each sum as sum · span / steps / k, in that order, into lengths (which may
// be the sums). The divisions are most of the dimension's time: the widest
// vectors there are take them.
template <class Sum>
__attribute__((always_inline)) inline void normaliseSums(const Sum* sums, std::size_t count, double span, double steps,
                                                         double k, double* lengths)
{
    for (std::size_t m = 0; m < count; ++m)
        lengths[m] = static_cast<double>(sums[m]) * span / steps / k;
}

__attribute__((target_clones("avx512f", "avx2", "default"))) void
normalise(const std::int32_t* sums, std::size_t count, double span, double steps, double k, double* lengths)
{
    normaliseSums(sums, count, span, steps, k, lengths);
}

__attribute__((target_clones("avx512f", "avx2", "default"))) void
normalise(const double* sums, std::size_t count, double span, double steps, double k, double* lengths)
{
    normaliseSums(sums, count, span, steps, k, lengths);
}

// Lm for m = 0 .. k − 1: the curve's length normalised by
// (n − 1) / steps / k, steps being the span of whole k-steps from m,
// (n − 1 − m) / k · k.
template <class Value>
void curveLengths(const Value* values, std::size_t n, std::size_t k, Value* sums, double* lengths)
{
    curveSums(values, n, k, sums);
    // For m = 0 .. k − 1 the quotient (n − 1 − m) / k takes two values only.
    const std::size_t lastFull = (n - 1) % k;
    const double span = static_cast<double>(n - 1);
    const double kSize = static_cast<double>(k);
    normalise(sums, lastFull + 1, span, static_cast<double>((n - 1) / k * k), kSize, lengths);
    normalise(sums + lastFull + 1, k - lastFull - 1, span, static_cast<double>(((n - 1) / k - 1) * k), kSize,
              lengths + lastFull + 1);
}

class CurveLengths {
public:
    explicit CurveLengths(const std::vector<double>& values) : m_values(values)
    {
        // Differences of whole values are whole, and so are their sums while
        // they stay below 2^31: summed as integers they are exact, as the
        // sums of doubles are, in any order.
        const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
        constexpr double bound = 1 << 30;
        if (!(*lowest >= -bound && *highest <= bound &&
              (*highest - *lowest) * static_cast<double>(values.size()) < 2147483648.0))
            return;
        m_whole.reserve(values.size());
        for (const double value : values) {
            if (value != std::trunc(value)) {
                m_whole.clear();
                return;
            }
            m_whole.push_back(static_cast<std::int32_t>(value));
        }
        m_wholeSums.resize(values.size() / 2);
    }

    // Lm for m = 0 .. k − 1 into lengths, k < n / 2.
    void Compute(std::size_t k, double* lengths)
    {
        if (m_whole.empty())
            curveLengths(m_values.data(), m_values.size(), k, lengths, lengths);
        else
            curveLengths(m_whole.data(), m_whole.size(), k, m_wholeSums.data(), lengths);
    }

private:
    const std::vector<double>& m_values;
    std::vector<std::int32_t> m_whole;
    std::vector<std::int32_t> m_wholeSums;
};

} // namespace

bool zvkDataSample::ComputeFractalDimension(double& dimension, double& error) const
{
    const std::size_t n = m_values.size();
    if (n < 2)
        return false;
    // −ln L(k) for k = 1 .. n/2 − 1, L(k) being the mean of the k values Lm.
    // The running sums of several k are independent chains: summed side by
    // side they keep the processor's adders busy.
    constexpr std::size_t together = 8;
    const std::size_t end = n / 2;
    CurveLengths curves(m_values);
    std::vector<double> lengths(together * end);
    const auto row = [&lengths, end](std::size_t g) { return lengths.data() + g * end; };
    zvkDataSample curve;
    for (std::size_t first = 1; first < end; first += together) {
        const std::size_t group = std::min(together, end - first);
        for (std::size_t g = 0; g < together; ++g) {
            if (g < group)
                curves.Compute(first + g, row(g));
            else
                std::fill_n(row(g), first, 0.0);
        }
        std::array<double, together> sums{};
        for (std::size_t m = 0; m < first; ++m)
            for (std::size_t g = 0; g < together; ++g)
                sums[g] += row(g)[m];
        for (std::size_t g = 1; g < group; ++g)
            for (std::size_t m = first; m < first + g; ++m)
                sums[g] += row(g)[m];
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
