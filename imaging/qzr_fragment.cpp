#include "imaging/qzr_fragment.h"

zvkQZRFragment::zvkQZRFragment(int x, int y, std::uint8_t value)
    : sumX(x), sumY(y), pixelCount(1), box{x, y, x, y}, runs{{y, x, x}}
{
    histogram.IncrementCount(value);
}

void zvkQZRFragment::Absorb(zvkQZRFragment& other)
{
    sumX += other.sumX;
    sumY += other.sumY;
    pixelCount += other.pixelCount;
    // Merged from the back in place: the other's runs begin at its top row,
    // so only this one's runs from there on move.
    const std::size_t ownCount = runs.size();
    runs.resize(ownCount + other.runs.size());
    auto own = runs.begin() + static_cast<std::ptrdiff_t>(ownCount);
    auto theirs = other.runs.end();
    auto out = runs.end();
    while (theirs != other.runs.begin()) {
        // Of two runs that neither comes before, this one's stays first.
        if (own != runs.begin() && zvkRunBefore(*(theirs - 1), *(own - 1)))
            *--out = *--own;
        else
            *--out = *--theirs;
    }
    other.runs.clear();
    histogram.AddCounts(other.histogram);
    box.left = std::min(box.left, other.box.left);
    box.top = std::min(box.top, other.box.top);
    box.right = std::max(box.right, other.box.right);
    box.bottom = std::max(box.bottom, other.box.bottom);
}
