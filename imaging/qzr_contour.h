#pragma once
// The steps of a contour build: 360 bins round the centre, point j in the
// direction j × 2π / 359 (so the first and the last both point straight up).
#include "foundation/geometry.h"
#include "imaging/numeric_sample.h"

#include <array>
#include <cstdint>

inline constexpr int zvkContourPointCount = 360;

using zvkContourBinsHeld = std::array<bool, zvkContourPointCount>;

// The bin of isoline entry i of n: i × 359 / (n - 1), rounded, at most 359.
int zvkContourBin(std::uint32_t entry, std::uint32_t entryCount);

// Fills every bin not held by linear interpolation between the held bins
// round it, going round the circle once from the lowest held bin; only held
// bins serve as ends. Nothing when no bin is held.
void zvkFillContourGaps(zvkDataSample& radii, const zvkContourBinsHeld& held);

// The contour point of bin j at that radius from the centre.
zvkPoint zvkContourPoint(int bin, double radius, const zvkPoint& centre);
