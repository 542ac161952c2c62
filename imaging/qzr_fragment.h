#pragma once
// One connected patch of glow pixels found by the fragment search: its
// coordinate sums, area, bounding box, pixels as horizontal runs and the
// histogram of their corrected values. Held through shared pointers: an image
// and its copies list the same records.
#include "imaging/qzr_image_histogram.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle of pixels given by its inclusive edges.
struct zvkQZRBox {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const zvkQZRBox&) const = default;
};

// The pixels first..last of one row.
struct zvkQZRRun {
    std::int32_t row = 0;
    std::int32_t first = 0;
    std::int32_t last = 0;

    bool operator==(const zvkQZRRun&) const = default;
};

// Runs of different fragments never overlap, so row first, then column,
// orders them all.
inline bool zvkRunBefore(const zvkQZRRun& a, const zvkQZRRun& b)
{
    return a.row < b.row || (a.row == b.row && a.last < b.first);
}

// The pixels of a patch as horizontal runs, with their coordinate sums,
// count and bounding box: all the fragment search keeps of the patches it
// meets while scanning, most of which are specks that it drops again. Runs
// is the vector that holds them: the search keeps its patches' runs in
// memory of its own, released at once when it ends.
template <class Runs>
struct zvkQZRPixelRunsIn {
    // 64 bits: a large picture's coordinate sums pass 2^31.
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    std::uint32_t pixelCount = 0;
    zvkQZRBox box;
    // Sorted by zvkRunBefore.
    Runs runs;

    // The one pixel.
    zvkQZRPixelRunsIn(int x, int y, const typename Runs::allocator_type& allocator = {})
        : sumX(x), sumY(y), pixelCount(1), box{x, y, x, y}, runs(1, zvkQZRRun{y, x, x}, allocator)
    {
    }
    // The same pixels in another vector.
    template <class OtherRuns>
    explicit zvkQZRPixelRunsIn(const zvkQZRPixelRunsIn<OtherRuns>& other)
        : sumX(other.sumX),
          sumY(other.sumY),
          pixelCount(other.pixelCount),
          box(other.box),
          runs(other.runs.begin(), other.runs.end())
    {
    }

    // The pixels first..last of row y. Pixels come in scan order, so a run
    // that continues the last one extends it.
    void AddRun(int y, int first, int last)
    {
        const std::int64_t count = last - first + 1;
        sumX += (std::int64_t{first} + last) * count / 2;
        sumY += std::int64_t{y} * count;
        pixelCount += static_cast<std::uint32_t>(count);
        zvkQZRRun& lastRun = runs.back();
        if (lastRun.row == y && lastRun.last == first - 1) {
            lastRun.last = last;
            box.right = std::max(box.right, last);
            return;
        }
        runs.push_back({y, first, last});
        box.left = std::min(box.left, first);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, last);
        box.bottom = std::max(box.bottom, y);
    }

    // Takes over the other's pixels; its runs merge into these in order and
    // its own list ends empty.
    void Absorb(zvkQZRPixelRunsIn& other)
    {
        sumX += other.sumX;
        sumY += other.sumY;
        pixelCount += other.pixelCount;
        // Merged from the back in place: the other's runs begin at its top
        // row, so only this one's runs from there on move.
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
};

using zvkQZRPixelRuns = zvkQZRPixelRunsIn<std::vector<zvkQZRRun>>;

// A kept patch with the histogram of the corrected values of its pixels.
struct zvkQZRFragment : zvkQZRPixelRuns {
    // Counts of the corrected values of its pixels; no statistics.
    zvkQZRImageHistogram histogram;

    // A fragment of the one pixel.
    zvkQZRFragment(int x, int y, std::uint8_t value) : zvkQZRPixelRuns(x, y) { histogram.IncrementCount(value); }
    // The pixels with the histogram of their values.
    template <class Runs>
    zvkQZRFragment(const zvkQZRPixelRunsIn<Runs>& pixels, const zvkQZRImageHistogram& values)
        : zvkQZRPixelRuns(pixels), histogram(values)
    {
    }

    void AddPixel(int x, int y, std::uint8_t value)
    {
        AddRun(y, x, x);
        histogram.IncrementCount(value);
    }

    // AddPixel for each of the pixels first..last of row y; values holds the
    // row's values by column.
    void AddPixels(int y, int first, int last, const std::uint8_t* values)
    {
        AddRun(y, first, last);
        for (int x = first; x <= last; ++x)
            histogram.IncrementCount(values[x]);
    }

    void Absorb(zvkQZRFragment& other)
    {
        zvkQZRPixelRuns::Absorb(other);
        histogram.AddCounts(other.histogram);
    }
};
