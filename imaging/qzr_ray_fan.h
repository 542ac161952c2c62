#pragma once
// The directions of the isoline fan: ray k of a fan of n rays has the angle
// 2πk / n, clockwise from straight up. Their sines and cosines are worked out
// once per fan size and shared, for every image of that width, by the ray
// walk and the width profile.
#include <cstdint>
#include <memory>
#include <vector>

class zvkQZRRayFan {
public:
    // The fan of that size, made on first use; the last few sizes are kept.
    static std::shared_ptr<const zvkQZRRayFan> ForSize(std::uint32_t size);

    // (2π · k) / size: the angle of ray k, also for k past a full turn.
    static double Angle(std::uint32_t k, std::uint32_t size);

    std::uint32_t GetSize() const { return m_size; }
    // Rays 0..2 × size - 1: a record's rays may run past the full turn.
    double Sin(std::uint32_t k) const { return m_sin[k]; }
    double Cos(std::uint32_t k) const { return m_cos[k]; }

    explicit zvkQZRRayFan(std::uint32_t size);

private:
    std::uint32_t m_size;
    std::vector<double> m_sin;
    std::vector<double> m_cos;
};
