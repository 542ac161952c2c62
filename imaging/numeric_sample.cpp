/*
 * Stores the values and derives their range, mean, deviation and shape measures in one call, which
 * keeps them as a cache. Adding, resizing and clearing drop that cache, and nothing here refills
 * it until ComputeStatistics runs again. That method finds the mean first, because the centred
 * moments it then asks GetMoment for subtract the cached mean.
 */
#include "imaging/numeric_sample.h"

#include <array>
#include <cmath>
#include <cstring>

zvkDataSample::zvkDataSample(std::uint32_t count, double value) : m_values(count, value)
{
}

void zvkDataSample::Add(double value)
{
    m_values.push_back(value);
    ResetStatistics();
}

void zvkDataSample::Resize(std::uint32_t count, double fill)
{
    m_values.resize(count, fill);
    ResetStatistics();
}

void zvkDataSample::Clear()
{
    m_values.clear();
    ResetStatistics();
}

void zvkDataSample::ResetStatistics()
{
    m_statisticsValid = false;
    m_maximum = m_minimum = m_mean = m_stdDeviation = 0;
    m_counterKurtosis = m_skewness = m_excessKurtosis = m_sum = 0;
}

void zvkDataSample::ComputeStatistics()
{
    // The sum is accumulated in the member, so it has to start from 0.
    ResetStatistics();
    if (m_values.empty())
        return;
    m_maximum = m_minimum = m_values[0];
    for (const double value : m_values) {
        if (value > m_maximum)
            m_maximum = value;
        if (value < m_minimum)
            m_minimum = value;
        m_sum += value;
    }
    const double n = static_cast<double>(m_values.size());
    m_mean = m_sum / n;
    const double s = m_stdDeviation = std::sqrt(GetMoment(2, true, true));
    const double m4 = GetMoment(4, true, false);
    // Values 1 and 3 give s^4 = 4 and m4 = 1, hence 2. Equal values give 0 / 0, so NaN.
    m_counterKurtosis = 1 / std::sqrt(m4 / std::pow(s, 4));
    // These corrections divide by n - 2, and the next one by n - 3 as well, hence the minimum
    // sizes.
    if (m_values.size() > 2)
        m_skewness = GetMoment(3, true, true) * n / ((n - 2) * std::pow(s, 3));
    if (m_values.size() > 3)
        m_excessKurtosis = GetMoment(4, true, true) * (n + 1) * n / ((n - 2) * (n - 3) * std::pow(s, 4)) -
            3 * std::pow(n - 1, 2) / ((n - 2) * (n - 3));
    m_statisticsValid = true;
}

namespace {

// Samples such as isoline widths repeat a few values many times: the power
// of each distinct value is taken once and reused, the sum unchanged.
class PowerMemo {
public:
    explicit PowerMemo(int power) : m_power(power) { }

    double Of(double base)
    {
        std::uint64_t key = 0;
        // Compared by bits, so 0.0 and -0.0 have separate entries and keep their own signed
        // powers.
        std::memcpy(&key, &base, sizeof key);
        // The top six bits of the product choose one of the 64 slots.
        const std::size_t slot = (key * 0x9E3779B97F4A7C15u) >> 58;
        // A colliding value replaces the older entry. The used flag is tested first because the
        // keys start uninitialised.
        if (!m_used[slot] || m_keys[slot] != key) {
            m_used[slot] = true;
            m_keys[slot] = key;
            m_powers[slot] = std::pow(base, m_power);
        }
        return m_powers[slot];
    }

private:
    int m_power;
    std::array<bool, 64> m_used{};
    std::array<std::uint64_t, 64> m_keys;
    std::array<double, 64> m_powers;
};

} // namespace

double zvkDataSample::GetMoment(int power, bool centred, bool sample) const
{
    if (m_values.size() < 2)
        return 0;
    PowerMemo powers(power);
    double sum = 0;
    for (const double value : m_values)
        sum += powers.Of(centred ? value - m_mean : value);
    const double n = static_cast<double>(m_values.size());
    return sum / (sample ? n - 1 : n);
}
