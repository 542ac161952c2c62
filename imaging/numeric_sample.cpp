#include "imaging/numeric_sample.h"

#include <cmath>

zvkDataSample::zvkDataSample(std::uint32_t count, double value)
    : m_values(count, value)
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
    m_counterKurtosis = 1 / std::sqrt(m4 / std::pow(s, 4));
    if (m_values.size() > 2)
        m_skewness = GetMoment(3, true, true) * n / ((n - 2) * std::pow(s, 3));
    if (m_values.size() > 3)
        m_excessKurtosis = GetMoment(4, true, true) * (n + 1) * n / ((n - 2) * (n - 3) * std::pow(s, 4)) -
                           3 * std::pow(n - 1, 2) / ((n - 2) * (n - 3));
    m_statisticsValid = true;
}

double zvkDataSample::GetMoment(int power, bool centred, bool sample) const
{
    if (m_values.size() < 2)
        return 0;
    double sum = 0;
    for (const double value : m_values)
        sum += std::pow(centred ? value - m_mean : value, power);
    const double n = static_cast<double>(m_values.size());
    return sum / (sample ? n - 1 : n);
}
