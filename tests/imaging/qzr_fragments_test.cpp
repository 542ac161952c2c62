// The glow fragments: small drawn pictures whose labels are known, and the
// generated stills checked against a plain flood fill of their glow.
#include "imaging/qzr_image.h"

#include "tests/imaging/qzr_test_pictures.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace {

// In art, '#' is a bright pixel and '.' a dark one. In labels, a digit is the index of the kept
// fragment that owns the pixel and '.' means no label, so both drawings must have the same size.
struct FragmentCase {
    const char* name;
    std::vector<std::string> art;
    std::uint32_t minimalArea;
    std::vector<std::string> labels;
    // The runs of fragment 0, when the case is about them.
    std::vector<zvkQZRRun> runsOfFirst;
};

// Runs are written as row, first column, last column, with both columns included. Equal areas are
// ordered by discovery, the later found first: in the case of squares on different rows, the right
// one starts at row 1, after the left one at row 0, and so gets label 0.
std::vector<FragmentCase> fragmentCases()
{
    return {
        {"U-shape: the larger right arm absorbs the left one, whose cells below are relabelled",
         {"#...###", "#...###", "#...###", "#######", "#......"},
         1,
         {"0...000", "0...000", "0...000", "0000000", "0......"},
         {{0, 0, 0}, {0, 4, 6}, {1, 0, 0}, {1, 4, 6}, {2, 0, 0}, {2, 4, 6}, {3, 0, 6}, {4, 0, 0}}},
        {"U-shape: the larger left arm absorbs the right one, whose cells above are relabelled",
         {"###...##", "###...##", "########", "......##"},
         1,
         {"000...00", "000...00", "00000000", "......00"},
         {{0, 0, 2}, {0, 6, 7}, {1, 0, 2}, {1, 6, 7}, {2, 0, 7}, {3, 6, 7}}},
        {"two pixels touching at a corner join at the dark pixel between",
         {"........", "........", "........", "........", "......#.", ".....#..", "........"},
         2,
         {"........", "........", "........", "........", "......0.", ".....0..", "........"},
         {{4, 6, 6}, {5, 5, 5}}},
        {"a patch one pixel below the minimal area is dropped",
         {"........", "......#.", ".....#..", "........"},
         3,
         {"........", "........", "........", "........"},
         {}},
        {"a patch of exactly the minimal area is kept", {".#.", "###", ".#."}, 5, {".0.", "000", ".0."}, {}},
        {"equal squares on the same rows: the one further right first",
         {"##..##", "##..##"},
         1,
         {"11..00", "11..00"},
         {}},
        {"equal squares: the one whose top row is lower first",
         {"##....", "##..##", "....##"},
         1,
         {"11....", "11..00", "....00"},
         {}},
        {"the larger patch first, wherever it lies", {"#..###", "...###"}, 1, {"1..000", "...000"}, {}},
        {"a dark picture has no fragment", {"....", "...."}, 0, {"....", "...."}, {}},
    };
}

// Compares the labels first and then the grey values, since the search changes both: it numbers
// the kept patches and darkens the dropped ones.
TEST(QZRFragmentsTest, DrawnPicturesGetTheirLabels)
{
    for (const FragmentCase& c : fragmentCases()) {
        SCOPED_TRACE(c.name);
        zvkQZRImage image;
        analyseArt(image, c.art, c.minimalArea);
        EXPECT_EQ(labelArt(image), c.labels);
        // An empty list means that the case does not state its runs, not that fragment 0 has none.
        if (!c.runsOfFirst.empty()) {
            // Stops the test before element 0 is read from an empty list.
            ASSERT_FALSE(image.GetKeptFragments().empty());
            EXPECT_EQ(image.GetKeptFragments()[0]->runs, c.runsOfFirst);
        }
        // Kept pixels keep their value; the pixels of dropped patches come
        // down to the noise level.
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                const bool kept = c.labels[y][x] != '.';
                const bool bright = c.art[y][x] == '#';
                // In the case with a patch one pixel too small, both '#' pixels carry no label and
                // are expected at artNoiseLevel, while the '.' pixels around them stay at 0.
                const int expected = kept ? brightPixel : bright ? static_cast<int>(artNoiseLevel) : 0;
                EXPECT_EQ(image.GetGlowImage().GetGreyValue(x, y), expected) << x << ", " << y;
            }
        }
    }
}

// The drawing holds 4 pixels in each of rows 0 to 2, 7 in row 3 and 1 in row 4, which makes 20.
// The column sum is 3 * 15 + 21 + 0 = 66 and the row sum 0 + 4 + 8 + 21 + 4 = 37.
TEST(QZRFragmentsTest, FragmentRecordsDescribeTheirPixels)
{
    zvkQZRImage image;
    analyseArt(image, {"#...###", "#...###", "#...###", "#######", "#......"}, 1);
    ASSERT_EQ(image.GetKeptFragments().size(), 1u);
    const zvkQZRFragment& fragment = *image.GetKeptFragments()[0];
    EXPECT_EQ(fragment.pixelCount, 20u);
    EXPECT_EQ(fragment.sumX, 0 + 4 + 5 + 6 + 0 + 4 + 5 + 6 + 0 + 4 + 5 + 6 + 21 + 0);
    EXPECT_EQ(fragment.sumY, 4 * 0 + 4 * 1 + 4 * 2 + 7 * 3 + 4);
    // The box gives left, top, right and bottom, all inclusive: a picture 7 wide and 5 high ends
    // at 6 and 4.
    EXPECT_EQ(fragment.box, (zvkQZRBox{0, 0, 6, 4}));
    EXPECT_EQ(fragment.histogram.GetCount(brightPixel), 20u);
    EXPECT_EQ(image.GetMinRectangle(), (zvkQZRBox{0, 0, 6, 4}));
    EXPECT_EQ(image.GetGlowPixelCount(), 20u);
    EXPECT_EQ(image.GetGlowHistogram().GetCount(brightPixel), 20u);
    const zvkQZRCoordinateSums sums{fragment.sumX, fragment.sumY};
    // With a single fragment, the sums over the whole glow are those of the fragment. Searching
    // again in the analysed picture must give them unchanged.
    EXPECT_EQ(image.FindFragments(), sums);
}

// The rectangle runs from two pixels before half the size up to half the size, and its start does
// not go below 0. For 320 x 240 that is 158 to 160 and 118 to 120; for 3 x 2, half is 1 on both
// axes, so it is 0 to 1.
TEST(QZRFragmentsTest, WithoutFragmentsTheMinRectangleLiesAroundTheMiddle)
{
    const struct {
        int width;
        int height;
        zvkQZRBox rectangle;
    } cases[] = {
        {320, 240, {158, 118, 160, 120}},
        {1, 1, {0, 0, 0, 0}},
        {3, 2, {0, 0, 1, 1}},
        {5, 4, {0, 0, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        zvkQZRImage image;
        // Even a minimal area of 0 must not yield a fragment without pixels.
        analyseArt(image, std::vector<std::string>(static_cast<std::size_t>(c.height), std::string(c.width, '.')), 0);
        EXPECT_TRUE(image.GetKeptFragments().empty());
        EXPECT_EQ(image.GetMinRectangle(), c.rectangle);
        EXPECT_EQ(image.GetGlowPixelCount(), 0u);
        EXPECT_TRUE(std::all_of(image.GetLabelImage().begin(), image.GetLabelImage().end(),
                                [](std::uint8_t label) { return label == zvkQZRImage::NoLabel; }));
    }
}

TEST(QZRFragmentsTest, OnlyThe255LargestPatchesAreKept)
{
    // 300 patches, 60 of each length 1 to 5, in rows of 20.
    std::vector<std::string> art(30, std::string(140, '.'));
    // The patches lie on every other row and start 7 columns apart. The longest is 5 pixels, so at
    // least two dark columns and one dark row separate neighbours and no two patches join, not
    // even at a corner.
    for (int k = 0; k < 300; ++k)
        art[static_cast<std::size_t>(2 * (k / 20))].replace(static_cast<std::size_t>(7 * (k % 20)),
                                                            static_cast<std::size_t>(1 + k % 5), 1 + k % 5, '#');
    zvkQZRImage image;
    analyseArt(image, art, 1);

    const auto& kept = image.GetKeptFragments();
    // Labels are single bytes. The 255 fragments take the labels 0 to 254, which leaves one value
    // of the byte for NoLabel.
    ASSERT_EQ(kept.size(), 255u);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(),
                               [](const auto& a, const auto& b) { return a->pixelCount > b->pixelCount; }));
    EXPECT_EQ(kept.back()->pixelCount, 1u);
    // The 240 patches of 2 to 5 pixels all fit and leave 255 - 240 = 15 places for single pixels,
    // so the glow has 60 * 14 + 15 = 855 pixels.
    EXPECT_EQ(image.GetGlowPixelCount(), 60u * (5 + 4 + 3 + 2) + 15u);
    // Of the single pixels the 15 found last are kept; the 45 others come
    // down to the noise level.
    int droppedSingles = 0;
    // Every fifth patch has length 1, starting with patch 0. The 45 dropped ones are those found
    // first, at k = 0, 5 and so on up to 220, hence the bound of 225 below.
    for (int k = 0; k < 300; k += 5) {
        const int x = 7 * (k % 20);
        const int y = 2 * (k / 20);
        const std::uint8_t label = image.GetLabelImage()[static_cast<std::size_t>(y * 140 + x)];
        if (label == zvkQZRImage::NoLabel) {
            ++droppedSingles;
            EXPECT_EQ(image.GetGlowImage().GetGreyValue(x, y), static_cast<int>(artNoiseLevel));
            EXPECT_LT(k, 225) << "a single pixel found late is dropped";
        }
    }
    EXPECT_EQ(droppedSingles, 45);
}

TEST(QZRFragmentsTest, PixelsOutsideTheirRowSpanAreNoGlow)
{
    // The work circle of radius 2 around (2, 2): rows 0 and 4 admit columns
    // 1 to 3, rows 1 to 3 columns 0 to 4.
    zvkQZRNoiseFilterParameters filter = fixedNoiseFilter(artNoiseLevel, 1);
    filter.workRadius = 2;
    zvkQZRImage image;
    image.SetNoiseFilter(filter);
    // The centre and the radius are given before the conversion, because the row spans that limit
    // the search are derived from them.
    image.SetCenter(2, 2, 1);
    // All 45 pixels are bright, so only the spans decide what is glow. They admit 3 + 5 + 5 + 5 +
    // 3 = 21 pixels, and bright pixels beyond them come down to the noise level like those of
    // dropped patches.
    convertDib(image, greyDib(artRows(std::vector<std::string>(5, "#########"))));

    EXPECT_EQ(labelArt(image),
              (std::vector<std::string>{".000.....", "00000....", "00000....", "00000....", ".000....."}));
    EXPECT_EQ(image.GetGlowImage().GetGreyValue(0, 0), static_cast<int>(artNoiseLevel));
    EXPECT_EQ(image.GetGlowImage().GetGreyValue(8, 2), static_cast<int>(artNoiseLevel));
    EXPECT_EQ(image.GetGlowPixelCount(), 21u);
}

// The offset is the noise level of the calibration minus that of the picture, here 71 - 51 = 20 or
// 31 - 51 = -20. The pixel of 250 would become 270 and stops at 255, and the pixel of 10 would
// become -10 and stops at 0.
TEST(QZRFragmentsTest, TheBrightnessOffsetIsAddedWithinTheByteRange)
{
    // Mostly 50, whose histogram gives the noise level 51; the calibration's
    // noise level is 20 above or below it.
    GreyRows rows(20, std::vector<std::uint8_t>(20, 50));
    rows[1][1] = 250;
    rows[2][2] = 10;
    for (const int offset : {20, -20}) {
        SCOPED_TRACE(offset);
        // The fixed level of 100 lies above the shifted background of 70 or 30, so the pixel at 1,
        // 1 is the only glow in both rounds.
        zvkQZRNoiseFilterParameters filter = fixedNoiseFilter(100, 1);
        filter.makeIntensityCorrection = true;
        zvkQZRImage image;
        image.SetNoiseFilter(filter);
        image.SetCalibration(calibrationWithNoiseLevel(51 + offset));
        convertDib(image, greyDib(rows));

        ASSERT_EQ(image.GetSourceHistogram().GetNoiseLevel(), 51);
        EXPECT_EQ(image.GetBrightnessOffset(), offset);
        EXPECT_EQ(image.GetGlowImage().GetGreyValue(0, 0), 50 + offset);
        EXPECT_EQ(image.GetGlowImage().GetGreyValue(1, 1), offset > 0 ? 255 : 230);
        EXPECT_EQ(image.GetGlowImage().GetGreyValue(2, 2), offset > 0 ? 30 : 0);
        EXPECT_EQ(image.GetGlowHistogram().GetCount(offset > 0 ? 255 : 230), 1u);
        // Of the 400 pixels, 398 have the background value; the other two are the ones set by
        // hand.
        EXPECT_EQ(image.GetCorrectedHistogram().GetCount(static_cast<std::uint8_t>(50 + offset)), 398u);
    }
}

// The 8-connected patches of glow pixels, found by flood fill: each a set of
// pixel indexes (y × width + x).
std::vector<std::set<int>> floodFillPatches(const zvkQZRImage& image)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const auto& spans = image.GetAttributes().GetNoiseFilter().rowSpans;
    std::vector<char> glow(static_cast<std::size_t>(width * height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Repeats the correction from the source picture instead of reading the glow image.
            // The glow image has its dropped patches darkened already, and taking it would hide
            // them from this count.
            const int value = std::clamp(image.GetGreyValue(x, y) + image.GetBrightnessOffset(), 0, 255);
            const zvkQZRRowSpan span = spans[static_cast<std::size_t>(y)];
            // A pixel exactly at the noise level is not glow, and both ends of the row span belong
            // to it.
            glow[static_cast<std::size_t>(y * width + x)] = value > static_cast<int>(image.GetNoiseLevel()) &&
                span.first <= x && x <= span.last;
        }
    }
    std::vector<std::set<int>> patches;
    std::vector<char> seen(glow.size(), 0);
    for (int start = 0; start < width * height; ++start) {
        if (!glow[static_cast<std::size_t>(start)] || seen[static_cast<std::size_t>(start)])
            continue;
        std::set<int> patch;
        std::vector<int> open{start};
        // Pixels are marked when they enter the open list, not when they leave it, so a pixel with
        // several glowing neighbours is queued once only.
        seen[static_cast<std::size_t>(start)] = 1;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            patch.insert(at);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % width + dx;
                    const int y = at / width + dy;
                    const auto next = static_cast<std::size_t>(y * width + x);
                    // The bounds are tested before next is used as an index, and the test on x
                    // also stops a patch from wrapping round the edge. In a picture 97 wide, the
                    // left neighbour of column 0 in row 1 would be index 96, the last pixel of row
                    // 0.
                    if (x >= 0 && y >= 0 && x < width && y < height && glow[next] && !seen[next]) {
                        seen[next] = 1;
                        open.push_back(y * width + x);
                    }
                }
            }
        }
        patches.push_back(patch);
    }
    return patches;
}

// What the search left must agree with itself and with the flood fill.
void expectConsistentFragments(zvkQZRImage& image)
{
    const int width = image.GetWidth();
    const std::uint32_t threshold = image.GetNoiseLevel();
    const auto& kept = image.GetKeptFragments();
    const auto& labels = image.GetLabelImage();

    // One set of pixel indexes for each label, gathered from the label image. Together with the
    // histogram and the sums below, it is what the fragment records are compared with.
    std::vector<std::set<int>> labelled(kept.size());
    zvkQZRImageHistogram glowValues;
    zvkQZRCoordinateSums sums;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t label = labels[static_cast<std::size_t>(y * width + x)];
            const int value = image.GetGlowImage().GetGreyValue(x, y);
            const int corrected = std::clamp(image.GetGreyValue(x, y) + image.GetBrightnessOffset(), 0, 255);
            // Ties the two outputs of the search together: a pixel of the glow image is above the
            // threshold exactly when it has a label. A dropped patch left bright would fail here.
            ASSERT_EQ(value > static_cast<int>(threshold), label != zvkQZRImage::NoLabel) << x << ", " << y;
            if (label == zvkQZRImage::NoLabel) {
                // Unlabelled pixels are capped, not set, to the threshold. With a threshold of 30,
                // a corrected value of 12 stays 12 and one of 90 becomes 30.
                ASSERT_EQ(value, std::min(corrected, static_cast<int>(threshold)));
                continue;
            }
            // Has to hold before the label is used as an index into labelled.
            ASSERT_LT(label, kept.size());
            ASSERT_EQ(value, corrected);
            labelled[label].insert(y * width + x);
            glowValues.IncrementCount(static_cast<std::uint8_t>(value));
            sums.x += x;
            sums.y += y;
        }
    }

    std::uint32_t glowCount = 0;
    for (std::size_t label = 0; label < kept.size(); ++label) {
        const zvkQZRFragment& fragment = *kept[label];
        ASSERT_EQ(fragment.pixelCount, labelled[label].size());
        glowCount += fragment.pixelCount;
        std::set<int> fromRuns;
        for (const zvkQZRRun& run : fragment.runs) {
            for (int x = run.first; x <= run.last; ++x)
                fromRuns.insert(run.row * width + x);
        }
        // The runs and the label image describe the same pixels in two ways, so a relabelling that
        // missed some cells after two patches joined shows up here.
        EXPECT_EQ(fromRuns, labelled[label]);
        EXPECT_TRUE(std::is_sorted(fragment.runs.begin(), fragment.runs.end(), zvkRunBefore));
        if (label > 0) {
            EXPECT_GE(kept[label - 1]->pixelCount, fragment.pixelCount);
        }
    }
    EXPECT_EQ(image.GetGlowPixelCount(), glowCount);
    for (int level = 0; level < 256; ++level)
        ASSERT_EQ(image.GetGlowHistogram().GetCount(static_cast<std::uint8_t>(level)),
                  glowValues.GetCount(static_cast<std::uint8_t>(level)));

    // The kept fragments are the largest of the flood fill's patches of at
    // least the minimal area (which of equal ones is for the search to say).
    std::vector<std::set<int>> patches = floodFillPatches(image);
    // The flood fill knows no minimal area, so patches below it are removed before the comparison.
    // A patch of exactly the minimal area stays.
    const std::uint32_t minimalArea = image.GetAttributes().GetNoiseFilter().minimalFragmentArea;
    std::erase_if(patches, [&](const std::set<int>& patch) { return patch.size() < minimalArea; });
    std::stable_sort(patches.begin(), patches.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    // Both limits meet in this count: when more patches qualify than can be kept, MostFragments
    // applies, otherwise each qualifying patch must be there.
    ASSERT_EQ(labelled.size(), std::min<std::size_t>(patches.size(), zvkQZRImage::MostFragments));
    // Taken from the last label, since the fragments are ordered by falling size.
    const std::size_t smallestKept = labelled.empty() ? 0 : labelled.back().size();
    for (const std::set<int>& fragment : labelled)
        ASSERT_NE(std::find(patches.begin(), patches.end(), fragment), patches.end());
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const bool isKept = std::find(labelled.begin(), labelled.end(), patches[i]) != labelled.end();
        // A patch may be missing only if it is no larger than the smallest kept one. This leaves
        // the choice among equal sizes open but catches a large patch that was lost.
        EXPECT_TRUE(isKept || patches[i].size() <= smallestKept) << "patch of " << patches[i].size() << " pixels";
        if (i < labelled.size()) {
            ASSERT_EQ(patches[i].size(), labelled[i].size());
        }
    }
    // The sums cover the labelled pixels only, so the repeated search must again leave out the
    // patches that were dropped.
    EXPECT_EQ(image.FindFragments(), sums);
}

TEST(QZRFragmentsTest, GeneratedStillsAgreeWithAFloodFill)
{
    struct StillCase {
        const char* name;
        StillDescription still;
        std::uint32_t minimalArea;
        std::optional<zvkPoint> centreByHand;
        std::uint32_t workRadius;
        std::optional<int> calibrationNoiseLevel;
    };
    // More noise and a grainier glow break the picture into many small patches. Used with a
    // minimal area of 1, this still keeps single pixels in the contest for a place.
    StillDescription grainy = StandardStill(320, 240);
    grainy.noiseSpread = 20;
    grainy.glowGrain = 40;
    StillDescription small = StandardStill(97, 61);
    small.centreOffsetX = 20;
    const StillCase cases[] = {
        {"standard still", StandardStill(320, 240), 30, std::nullopt, 0, std::nullopt},
        {"grainy, more patches than are kept", grainy, 1, std::nullopt, 0, std::nullopt},
        {"work circle around a centre by hand", StandardStill(320, 240), 5, zvkPoint(150, 100), 70, std::nullopt},
        {"brightened by the calibration", StandardStill(320, 240), 10, std::nullopt, 0, 60},
        {"darkened by the calibration", grainy, 1, std::nullopt, 0, 12},
        {"small and off centre", small, 2, std::nullopt, 0, std::nullopt},
    };
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        zvkQZRNoiseFilterParameters filter;
        filter.minimalFragmentArea = c.minimalArea;
        filter.workRadius = c.workRadius;
        zvkQZRImage image;
        // The filter, the centre and the calibration are all set before the conversion, which runs
        // the search with whatever is in force at that time.
        image.SetNoiseFilter(filter);
        if (c.centreByHand)
            image.SetCenter(c.centreByHand->x, c.centreByHand->y, 1);
        if (c.calibrationNoiseLevel)
            image.SetCalibration(calibrationWithNoiseLevel(*c.calibrationNoiseLevel));
        const std::vector<std::uint8_t> dib = PackedDib(GenerateStill(c.still));
        image.FromPackedDIB(dib.data(), dib.size(), false);
        // With no fragment at all, several loops of the comparison would have nothing to check and
        // would pass.
        ASSERT_FALSE(image.GetKeptFragments().empty());
        if (c.calibrationNoiseLevel) {
            // An offset of 0 would make the calibrated cases repeat the uncorrected ones.
            EXPECT_NE(image.GetBrightnessOffset(), 0);
        }
        expectConsistentFragments(image);
    }
}

TEST(QZRFragmentsTest, CoordinateSumsOfTheWidestPicturesDoNotOverflow)
{
    const int width = zvkQZRImage::MaximumWidth;
    const int height = 300;
    zvkQZRImage image;
    image.SetNoiseFilter(fixedNoiseFilter(artNoiseLevel, 1));
    convertDib(image, greyDib(GreyRows(height, std::vector<std::uint8_t>(width, brightPixel))));
    ASSERT_EQ(image.GetKeptFragments().size(), 1u);
    // The columns 0 to width - 1 add up to width * (width - 1) / 2, for example 0 + 1 + 2 + 3 = 4
    // * 3 / 2 = 6. The first factor is 64 bits wide so that the expected value itself is not
    // computed in int.
    const std::int64_t columnSum = std::int64_t{width} * (width - 1) / 2;
    EXPECT_EQ(image.GetKeptFragments()[0]->sumX, columnSum * height);
    EXPECT_EQ(image.FindFragments().x, columnSum * height);
}

// The two fragments share rows 1 and 2, and in both the runs of lower lie to the left. Appending
// them would break the order by row and then column, so they have to be merged in between.
TEST(QZRFragmentsTest, AbsorbMergesTheRunsInOrder)
{
    // The constructor takes column, row and value and already counts that pixel. The next pixel at
    // column 6 of the same row lengthens the run to 5 to 6, while a pixel in a new row opens a new
    // run.
    zvkQZRFragment upper(5, 0, 10);
    upper.AddPixel(6, 0, 11);
    upper.AddPixel(5, 1, 12);
    upper.AddPixel(5, 2, 12);
    zvkQZRFragment lower(2, 1, 20);
    lower.AddPixel(3, 1, 21);
    lower.AddPixel(0, 2, 22);
    lower.AddPixel(1, 2, 22);
    upper.Absorb(lower);
    EXPECT_EQ(upper.runs, (std::vector<zvkQZRRun>{{0, 5, 6}, {1, 2, 3}, {1, 5, 5}, {2, 0, 1}, {2, 5, 5}}));
    // The runs of the absorbed fragment are gone after the call, so anything needed from them must
    // be read before.
    EXPECT_TRUE(lower.runs.empty());
    EXPECT_EQ(upper.pixelCount, 8u);
    EXPECT_EQ(upper.sumX, 5 + 6 + 5 + 5 + 2 + 3 + 0 + 1);
    EXPECT_EQ(upper.sumY, 0 + 0 + 1 + 2 + 1 + 1 + 2 + 2);
    EXPECT_EQ(upper.box, (zvkQZRBox{0, 0, 6, 2}));
    EXPECT_EQ(upper.histogram.GetCount(22), 2u);
    EXPECT_EQ(upper.histogram.GetCount(12), 2u);
}

} // namespace
