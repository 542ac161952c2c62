#pragma once
// The one way the plots turn a computed position into a pixel.

enum class zvkPixelRounding {
    HalfAwayFromZero,
    TowardZero,
};

// The farthest a pixel may lie from the origin: well outside any window, and
// far enough inside int that pixel arithmetic cannot overflow.
constexpr int zvkPixelLimit = 1000000;

// NaN gives 0; values beyond +-zvkPixelLimit (infinities included) stop there.
int zvkToPixel(double value, zvkPixelRounding rounding);
