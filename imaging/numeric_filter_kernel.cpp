// Smoothing: the kernel and the convolution of a sample with it.
#include "imaging/numeric_filter_kernel.h"

#include "imaging/numeric_sample.h"

namespace {

// An odd width gives the window a centre value. 0 and 2 become 3, 6 becomes 5, 7 stays.
std::uint32_t oddWidth(std::uint32_t width)
{
    if (width < 3)
        return 3;
    return width % 2 == 0 ? width - 1 : width;
}

} // namespace

// The weights are sized by the corrected m_width, which must therefore stay declared before
// m_weights.
zvkFilterKernel::zvkFilterKernel(std::int32_t kind, std::uint32_t width)
    : m_width(oddWidth(width)), m_kind(kind), m_weights(m_width, 0.0)
{
}

zvkFilterKernel zvkFilterKernel::MakeBox(std::uint32_t width, bool normalise)
{
    zvkFilterKernel kernel(Box, width);
    // Uses the corrected width: asking for 4 gives three weights, each 1/3 when normalised.
    kernel.m_weights.assign(kernel.m_width, 1.0);
    if (normalise)
        kernel.Normalize();
    return kernel;
}

void zvkFilterKernel::Normalize()
{
    double sum = 0;
    for (const double weight : m_weights)
        sum += weight;
    // A newly constructed kernel has only zero weights; dividing would turn them into NaN.
    if (sum == 0)
        return;
    for (double& weight : m_weights)
        weight /= sum;
}

void zvkDataSample::Convolve(const zvkFilterKernel& kernel, bool circular)
{
    const std::int64_t half = kernel.GetWidth() / 2;
    const std::int64_t n = static_cast<std::int64_t>(m_values.size());
    // Mirroring needs a value beyond the reflected ends: with h values or
    // fewer the reflection would leave the sample.
    if (n < half || (!circular && n <= half))
        return;
    // Placed after the early return, so a sample left unchanged keeps its statistics.
    ResetStatistics();
    // Later positions still need the original values that the loop overwrites.
    const std::vector<double> source = m_values;
    for (std::int64_t i = 0; i < n; ++i) {
        double sum = 0;
        for (std::int64_t j = -half; j <= half; ++j) {
            std::int64_t index = i + j;
            // With 5 values, index -1 becomes 4 and 5 becomes 0 when circular; mirrored they
            // become 1 and 3, the end value not being repeated. One step is enough because of the
            // length check above.
            if (index < 0)
                index = circular ? index + n : -index;
            else if (index > n - 1)
                index = circular ? index - n : 2 * n - 2 - index;
            sum += kernel.GetWeight(static_cast<std::uint32_t>(half + j)) * source[static_cast<std::size_t>(index)];
        }
        m_values[static_cast<std::size_t>(i)] = sum;
    }
}
