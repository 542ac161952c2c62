#pragma once
// Degrees to radians as the sector file reader converts them.
#include <numbers>

inline double radians(double degrees)
{
    return (std::numbers::pi * degrees) * (1.0 / 180);
}
