#include "imaging/qzr_fragment.h"

#include <utility>

zvkQZRFragment::zvkQZRFragment(int x, int y, std::uint8_t value) : zvkQZRPixelRuns(x, y)
{
    histogram.IncrementCount(value);
}

zvkQZRFragment::zvkQZRFragment(zvkQZRPixelRuns&& pixels, const zvkQZRImageHistogram& values)
    : zvkQZRPixelRuns(std::move(pixels)), histogram(values)
{
}

void zvkQZRPixelRuns::Absorb(zvkQZRPixelRuns& other)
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
    box.left = std::min(box.left, other.box.left);
    box.top = std::min(box.top, other.box.top);
    box.right = std::max(box.right, other.box.right);
    box.bottom = std::max(box.bottom, other.box.bottom);
}

void zvkQZRFragment::Absorb(zvkQZRFragment& other)
{
    zvkQZRPixelRuns::Absorb(other);
    histogram.AddCounts(other.histogram);
}
