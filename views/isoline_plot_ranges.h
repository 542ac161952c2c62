#pragma once
// The axes of the isoline plot: the ray angle in degrees round the whole
// circle, and the distance from the centre up to a tenth beyond the
// farthest glow.
struct zvkIsolineAxisRange {
    double min = 0;
    double max = 0;
    // The major ticks are one more.
    int intervals = 1;
};

// 0 .. 360 in 10 intervals.
zvkIsolineAxisRange zvkIsolineAngleRange();

// From 0 to 1.1 times the largest outer radius of the isoline, or the image
// width when that radius is 0. A range of no span (an empty image) becomes
// 0 .. 1, never below 0.
zvkIsolineAxisRange zvkIsolineDistanceRange(double largestOuterRadius, int imageWidth);
