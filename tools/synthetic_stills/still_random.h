#pragma once
// Random numbers that are the same on every machine: the engine's raw output
// is fully defined, but the standard distributions differ between libraries,
// so every number is mapped from raw 32-bit outputs here.
#include <cstdint>
#include <random>

class StillRandom {
public:
    explicit StillRandom(std::uint32_t seed) : m_engine(seed) { }

    // An integer in [0, count), count >= 1: one raw output scaled.
    std::uint32_t Below(std::uint32_t count);
    // A double in [0, 1): one raw output over 2^32.
    double Unit();

private:
    std::mt19937 m_engine;
};
