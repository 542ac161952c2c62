// The glow fragments: one pass over the picture labels the 8-connected
// patches of glow pixels with two row buffers, merging the smaller patch
// into the larger where two meet; then the large enough ones are kept in
// order of size. While scanning a patch is only its runs; the histogram of
// its values is counted once it is kept, from the glow image, which holds
// the corrected value of every glow pixel.
#include "imaging/qzr_image.h"

#include "imaging/glow_scan.h"

#include <algorithm>
#include <cstring>
#include <memory_resource>

namespace {

// value + offset, limited to 0..255.
void correctValues(const std::uint8_t* __restrict in, std::uint8_t* __restrict out, int count, std::int32_t offset)
{
    if (offset == 0) {
        std::memcpy(out, in, static_cast<std::size_t>(count));
    } else if (offset > 0) {
        const int add = std::min(offset, 255);
        for (int x = 0; x < count; ++x) {
            const int value = in[x] + add;
            out[x] = static_cast<std::uint8_t>(value > 255 ? 255 : value);
        }
    } else {
        const int subtract = std::min(-offset, 255);
        for (int x = 0; x < count; ++x) {
            const int value = in[x] - subtract;
            out[x] = static_cast<std::uint8_t>(value < 0 ? 0 : value);
        }
    }
}

void limitValues(std::uint8_t* values, int count, std::uint8_t limit)
{
    for (int x = 0; x < count; ++x)
        values[x] = std::min(values[x], limit);
}

} // namespace

class zvkQZRImage::FragmentSearch {
public:
    explicit FragmentSearch(zvkQZRImage& image);

    zvkQZRCoordinateSums Run();

private:
    // A cell names a patch by its place in m_made.
    using Cell = std::int32_t;
    using Patch = zvkQZRPixelRunsIn<std::pmr::vector<zvkQZRRun>>;
    static constexpr Cell Empty = -1;

    const std::uint8_t* pixelRow(int row) const { return m_pixels + (m_height - 1 - row) * m_pixelStride; }
    std::uint8_t* glowRow(int row) const { return m_glow + (m_height - 1 - row) * m_glowStride; }
    zvkQZRRowSpan spanOf(int row) const;

    void scanRow(int row);
    // The glow image's row: the corrected values, limited to the threshold
    // outside the columns first..last.
    void correctRow(int row, int first, int last) const;
    Cell newPatch(int x, int y);
    // The smaller of the two is absorbed by the other (the left one survives
    // equal counts); the survivor's cell.
    Cell MergeFragments(Cell left, Cell up, int column);
    void RelabelRowCells(int column, Cell survivor, Cell absorbed);
    zvkQZRCoordinateSums FinishFragments();
    void PaintFragment(const Patch& patch, std::uint8_t label);
    // The histogram of the patch's values in the glow image.
    zvkQZRImageHistogram countValues(const Patch& patch) const;

    zvkQZRImage& m_image;
    const int m_width;
    const int m_height;
    const std::uint8_t* m_pixels = nullptr;
    std::ptrdiff_t m_pixelStride = 0;
    std::uint8_t* m_glow = nullptr;
    std::ptrdiff_t m_glowStride = 0;
    const std::vector<zvkQZRRowSpan>& m_spans;
    const std::uint8_t m_threshold;
    const std::int32_t m_offset;
    // Cells of the previous and of the current row, one spare at the end.
    std::vector<Cell> m_previous;
    std::vector<Cell> m_current;
    // The patches' runs, taken piece by piece and given back all at once.
    std::pmr::monotonic_buffer_resource m_runMemory;
    // Every patch made, in the order made, and whether it was absorbed. The
    // working list is the others, the latest first.
    std::vector<Patch> m_made;
    std::vector<bool> m_absorbed;
};

zvkQZRImage::FragmentSearch::FragmentSearch(zvkQZRImage& image)
    : m_image(image),
      m_width(image.GetWidth()),
      m_height(image.GetHeight()),
      m_spans(image.m_attributes.GetNoiseFilter().rowSpans),
      m_threshold(static_cast<std::uint8_t>(std::min<std::uint32_t>(image.GetNoiseLevel(), 255))),
      m_offset(image.m_brightnessOffset),
      m_previous(static_cast<std::size_t>(m_width) + 1, Empty),
      m_current(static_cast<std::size_t>(m_width) + 1, Empty)
{
    const zvkImage& pixels = image;
    m_pixels = pixels.GetBits();
    m_pixelStride = pixels.GetStride();
    zvkImage& glow = image.m_glowImage;
    m_glow = glow.GetBits();
    m_glowStride = glow.GetStride();
}

zvkQZRRowSpan zvkQZRImage::FragmentSearch::spanOf(int row) const
{
    return static_cast<std::size_t>(row) < m_spans.size() ? m_spans[static_cast<std::size_t>(row)] : zvkQZRRowSpan();
}

zvkQZRCoordinateSums zvkQZRImage::FragmentSearch::Run()
{
    for (int row = 0; row < m_height; ++row) {
        scanRow(row);
        std::swap(m_previous, m_current);
    }
    return FinishFragments();
}

void zvkQZRImage::FragmentSearch::correctRow(int row, int first, int last) const
{
    std::uint8_t* out = glowRow(row);
    correctValues(pixelRow(row), out, m_width, m_offset);
    limitValues(out, std::min(first, m_width), m_threshold);
    const int afterSpan = std::max(last + 1, 0);
    if (afterSpan < m_width)
        limitValues(out + afterSpan, m_width - afterSpan, m_threshold);
}

void zvkQZRImage::FragmentSearch::scanRow(int row)
{
    const zvkQZRRowSpan span = spanOf(row);
    // Glow lies in the span's columns that are part of the picture.
    const int first = std::max(span.first, 0);
    const int last = std::min(span.last, m_width - 1);
    correctRow(row, first, last);
    std::fill(m_current.begin(), m_current.end(), Empty);

    const std::uint8_t* value = glowRow(row);
    const std::uint8_t threshold = m_threshold;
    Cell* const previous = m_previous.data();
    Cell* const current = m_current.data();
    int x = first;
    while (true) {
        x = zvkNextAbove(value, x, last + 1, threshold);
        if (x > last)
            break;
        // The first pixel of a run: its left neighbour is no glow, and the
        // up-left and up cells, when both set, name the same patch.
        Cell cell = x > 0 ? previous[x - 1] : Empty;
        if (cell == Empty)
            cell = previous[x];
        if (cell == Empty)
            cell = newPatch(x, row);
        else
            m_made[static_cast<std::size_t>(cell)].AddRun(row, x, x);
        current[x] = cell;

        // The run's pixels go to its patch in batches, each handed over
        // before a merge, which must see the counts of the pixels before it.
        int batch = x + 1;
        for (++x; x <= last && value[x] > threshold; ++x) {
            const Cell up = previous[x];
            if (up != Empty && up != cell) {
                if (batch < x)
                    m_made[static_cast<std::size_t>(cell)].AddRun(row, batch, x - 1);
                batch = x;
                cell = MergeFragments(cell, up, x);
            }
            current[x] = cell;
        }
        if (batch < x)
            m_made[static_cast<std::size_t>(cell)].AddRun(row, batch, x - 1);
        // The pixel after the run is no glow, yet it joins the run's
        // fragment and the one above it: they touch at its corner.
        if (x < m_width) {
            const Cell up = previous[x];
            if (up != Empty && up != cell)
                MergeFragments(cell, up, x);
        }
    }
}

zvkQZRImage::FragmentSearch::Cell zvkQZRImage::FragmentSearch::newPatch(int x, int y)
{
    m_made.emplace_back(x, y, &m_runMemory);
    m_absorbed.push_back(false);
    return static_cast<Cell>(m_made.size() - 1);
}

zvkQZRImage::FragmentSearch::Cell zvkQZRImage::FragmentSearch::MergeFragments(Cell left, Cell up, int column)
{
    const bool upSurvives = m_made[static_cast<std::size_t>(up)].pixelCount >
        m_made[static_cast<std::size_t>(left)].pixelCount;
    const Cell survivor = upSurvives ? up : left;
    const Cell absorbed = upSurvives ? left : up;
    RelabelRowCells(column, survivor, absorbed);
    m_made[static_cast<std::size_t>(survivor)].Absorb(m_made[static_cast<std::size_t>(absorbed)]);
    m_absorbed[static_cast<std::size_t>(absorbed)] = true;
    return survivor;
}

void zvkQZRImage::FragmentSearch::RelabelRowCells(int column, Cell survivor, Cell absorbed)
{
    // The absorbed fragment's cells are its own pixels of the two rows, all
    // inside its bounding box.
    const zvkQZRBox& box = m_made[static_cast<std::size_t>(absorbed)].box;
    const auto relabel = [&](std::vector<Cell>& cells, int end) {
        for (int x = box.left; x <= end; ++x) {
            Cell& cell = cells[static_cast<std::size_t>(x)];
            if (cell == absorbed)
                cell = survivor;
        }
    };
    relabel(m_previous, std::min(box.right, m_width - 1));
    relabel(m_current, std::min(box.right, column - 1));
}

zvkQZRCoordinateSums zvkQZRImage::FragmentSearch::FinishFragments()
{
    zvkQZRImage& image = m_image;
    image.m_glowPixelCount = 0;
    image.m_minRectangle = {m_width - 1, m_height - 1, 0, 0};
    zvkQZRCoordinateSums sums;
    image.m_labelImage.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), NoLabel);

    const std::uint32_t minimalArea = image.m_attributes.GetNoiseFilter().minimalFragmentArea;
    // The working list: the patches left, the latest made first.
    std::vector<std::size_t> working;
    for (std::size_t made = m_made.size(); made-- > 0;) {
        if (m_absorbed[made])
            continue;
        if (m_made[made].pixelCount < minimalArea)
            PaintFragment(m_made[made], NoLabel);
        else
            working.push_back(made);
    }
    std::stable_sort(working.begin(), working.end(),
                     [this](std::size_t a, std::size_t b) { return m_made[a].pixelCount > m_made[b].pixelCount; });

    for (const std::size_t made : working) {
        const Patch& patch = m_made[made];
        if (image.m_keptFragments.size() == MostFragments) {
            PaintFragment(patch, NoLabel);
            continue;
        }
        PaintFragment(patch, static_cast<std::uint8_t>(image.m_keptFragments.size()));
        sums.x += patch.sumX;
        sums.y += patch.sumY;
        image.m_glowPixelCount += patch.pixelCount;
        zvkQZRBox& rectangle = image.m_minRectangle;
        rectangle.left = std::min(rectangle.left, patch.box.left);
        rectangle.top = std::min(rectangle.top, patch.box.top);
        rectangle.right = std::max(rectangle.right, patch.box.right);
        rectangle.bottom = std::max(rectangle.bottom, patch.box.bottom);
        const zvkQZRImageHistogram values = countValues(patch);
        image.m_glowHistogram.AddCounts(values);
        image.m_keptFragments.push_back(std::make_shared<zvkQZRFragment>(patch, values));
    }
    if (image.m_keptFragments.empty()) {
        // Around the middle, within pictures of fewer than four pixels too.
        image.m_minRectangle = {std::max(m_width / 2 - 2, 0), std::max(m_height / 2 - 2, 0),
                                std::min(m_width / 2, m_width - 1), std::min(m_height / 2, m_height - 1)};
    }
    return sums;
}

void zvkQZRImage::FragmentSearch::PaintFragment(const Patch& patch, std::uint8_t label)
{
    for (const zvkQZRRun& run : patch.runs) {
        const std::size_t count = static_cast<std::size_t>(run.last - run.first + 1);
        if (label == NoLabel) {
            std::fill_n(glowRow(run.row) + run.first, count, m_threshold);
        } else {
            const std::size_t start = static_cast<std::size_t>(run.row) * static_cast<std::size_t>(m_width) +
                static_cast<std::size_t>(run.first);
            std::fill_n(m_image.m_labelImage.begin() + static_cast<std::ptrdiff_t>(start), count, label);
        }
    }
}

zvkQZRImageHistogram zvkQZRImage::FragmentSearch::countValues(const Patch& patch) const
{
    zvkQZRImageHistogram histogram;
    for (const zvkQZRRun& run : patch.runs) {
        const std::uint8_t* values = glowRow(run.row);
        for (int x = run.first; x <= run.last; ++x)
            histogram.IncrementCount(values[x]);
    }
    return histogram;
}

zvkQZRCoordinateSums zvkQZRImage::FindFragments()
{
    m_raysWalkedFrom.reset();
    m_keptFragments.clear();
    m_labelImage.clear();
    if (IsEmpty())
        return {};
    const int width = GetWidth();
    const int height = GetHeight();
    if (m_glowImage.GetWidth() != width || m_glowImage.GetHeight() != height || m_glowImage.GetBitCount() != 8) {
        m_glowImage.Create(width, height, 8);
        if (m_glowImage.IsEmpty())
            return {};
    }
    if (!m_glowImage.MakeWritable())
        return {};
    return FragmentSearch(*this).Run();
}
