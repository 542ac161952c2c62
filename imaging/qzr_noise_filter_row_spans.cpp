/*
 * Works out, for each picture row, the columns the noise filter examines. BuildRowSpans starts
 * from full rows, or from empty rows into which CircleRows writes the work circle, and
 * applyMargins then narrows or empties what it finds, so it has to come last. Both build methods
 * replace the earlier spans and can be called again for another image.
 */
#include "imaging/qzr_noise_filter_parameters.h"

#include <cstdint>

namespace {

// Rows of a circle of radius r around (cx, cy), drawn with the integer
// midpoint ellipse method (both semi-axes r). The terms reach 4r^3, so they
// run in 64 bits: in 32 bits they overflow from r = 725 on.
class CircleRows {
public:
    CircleRows(std::vector<zvkQZRRowSpan>& spans, int centerX, int centerY)
        : m_spans(spans), m_centerX(centerX), m_centerY(centerY)
    {
    }

    // s and e stay equal to 4r²x and 4r²y, so s < e means x < y: up to there each step widens x,
    // afterwards each step lowers y, and the sign of d decides whether the other one moves too.
    // For r = 2 the points are (0, 2), (1, 2), (2, 1), (2, 0), which leaves half width 1 at
    // distance 2 and half width 2 at distances 1 and 0.
    void Draw(std::int64_t r)
    {
        const std::int64_t a = 2 * r * r;
        std::int64_t x = 0;
        std::int64_t y = r;
        std::int64_t s = 0;
        std::int64_t d = (3 - 2 * r) * r * r;
        std::int64_t e = 4 * r * r * r;

        setRows(0, r);
        if (e > 0) {
            do {
                if (d > 0) {
                    e -= 2 * a;
                    d -= e;
                    --y;
                }
                s += 2 * a;
                d += s + a;
                ++x;
                setRows(x, y);
            } while (s < e);
        }
        d -= (s + e) / 2;
        for (std::int64_t step = y; step > 0; --step) {
            if (d < 0) {
                s += 2 * a;
                d += s + a;
                ++x;
            }
            e -= 2 * a;
            d += a - e;
            --y;
            setRows(x, y);
        }
        setRows(x, y);
    }

private:
    // A row may be written more than once; x never shrinks, so the last write is the widest. Rows
    // outside the picture are skipped.
    void setRows(std::int64_t halfWidth, std::int64_t distance)
    {
        const zvkQZRRowSpan span{static_cast<int>(m_centerX - halfWidth), static_cast<int>(m_centerX + halfWidth)};
        for (const std::int64_t row : {m_centerY + distance, m_centerY - distance}) {
            if (row >= 0 && row < static_cast<std::int64_t>(m_spans.size()))
                m_spans[static_cast<std::size_t>(row)] = span;
        }
    }

    std::vector<zvkQZRRowSpan>& m_spans;
    std::int64_t m_centerX;
    std::int64_t m_centerY;
};

std::size_t rowCount(int height)
{
    return height > 0 ? static_cast<std::size_t>(height) : 0;
}

} // namespace

void zvkQZRNoiseFilterParameters::BuildFullRowSpans(int width, int height)
{
    rowSpans.assign(rowCount(height), zvkQZRRowSpan{0, width - 1});
}

void zvkQZRNoiseFilterParameters::BuildRowSpans(int width, int height, int centerX, int centerY)
{
    if (workRadius == 0) {
        BuildFullRowSpans(width, height);
    } else {
        // Draw writes the circle's rows alone, so the others must already be empty.
        rowSpans.assign(rowCount(height), zvkQZRRowSpan());
        CircleRows(rowSpans, centerX, centerY).Draw(workRadius);
    }
    if (leftMargin != 0 || rightMargin != 0 || topMargin != 0 || bottomMargin != 0)
        applyMargins(width, height);
}

void zvkQZRNoiseFilterParameters::applyMargins(int width, int height)
{
    const auto top = static_cast<std::uint32_t>(topMargin);
    const auto lastRow = static_cast<std::uint32_t>(std::int64_t{height} - bottomMargin - 1);
    const std::int64_t lastColumn = std::int64_t{width} - rightMargin - 1;
    for (std::size_t i = 0; i < rowSpans.size(); ++i) {
        zvkQZRRowSpan& span = rowSpans[i];
        const auto row = static_cast<std::uint32_t>(i);
        if ((topMargin != 0 && row < top) || (bottomMargin != 0 && row > lastRow)) {
            span = zvkQZRRowSpan();
            continue;
        }
        if (leftMargin > 0 && span.first < leftMargin)
            span.first = leftMargin;
        if (rightMargin > 0 && span.last > lastColumn)
            span.last = static_cast<int>(lastColumn);
        // Empty spans stay empty: with a left margin of 5, (-1, -1) becomes (5, -1) and is reset
        // here.
        if (span.last < span.first)
            span = zvkQZRRowSpan();
    }
}
