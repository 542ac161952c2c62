// The eleven parameters of an image and of its sectors: the result frames'
// layout, the options that shape them, and the counts behind the values.
#include "imaging/qzr_image.h"

#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_sector_map.h"
#include "tests/imaging/qzr_analysis_pictures.h"
#include "tests/imaging/sector_angles.h"
#include "tools/frame_writer/frame_writer.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// Takes pictures all the way to their result frames: pixels are packed as a DIB, FromPackedDIB
// analyses them, and computeParameters sets a scheme, builds the map and fills one frame for the
// image and one for each sector. The frames are then held against fixed text, a plain recount of
// the pixels or the frames of another image. Noise filter, calibration and centring are set before
// the picture is loaded; orientation and ellipse semi-axes are set after it but before
// computeParameters, which reads the attributes as they stand.
constexpr double pi = std::numbers::pi;

// The returned image is already analysed: callers read its glow count or compute its parameters
// without another processing call.
zvkQZRImage processedStill(const StillDescription& description)
{
    const std::vector<std::uint8_t> dib = PackedDib(GenerateStill(description));
    zvkQZRImage image;
    image.FromPackedDIB(dib.data(), dib.size(), false);
    return image;
}

// The sectors start at angle 0 and cover the full circle without gaps, each 2π / n wide: about
// 0.157 for 40 of them.
zvkQZRSectorSet divided(std::uint32_t n)
{
    zvkQZRSectorSet set;
    set.Divide(n, 0, 2 * pi);
    return set;
}

// The image's scheme set, its map built and the parameters computed.
void computeParameters(zvkQZRImage& image, const zvkQZRSectorSet& scheme,
                       const zvkQZRParameterOptions& options = zvkQZRParameterOptions())
{
    // The scheme has to be in the attributes before the map is built from them; otherwise the map
    // would hold the sectors of the previous scheme.
    image.SetSectorSet(scheme);
    const zvkQZRSectorMap map(image.GetWidth(), image.GetHeight(), image.GetAttributes());
    // A failure here returns only from the helper, so tests that index the sector results check
    // their number first.
    ASSERT_TRUE(image.ComputeSectorParameters(&map, options));
}

// Every name is followed by a space, the last one too, so expected strings end in one; a frame
// without slots gives an empty string.
std::string slotNames(const zvkFrame& frame)
{
    std::string names;
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i)
        names += frame.GetSlotName(static_cast<std::int32_t>(i)) + " ";
    return names;
}

// The total of 23 slots is the 11 of the outer frame plus 12 below it: one in each of ten inner
// frames and two in Fractality. In a raw string both backslashes of a section name are part of the
// expected text. Numbers have at most 15 significant digits, so smaller differences do not show.
const char* const imageFrameText = R"([Root]
Id=ZVK_FRAME_TEXT_FILE
Frame_version=2
Total_slot_count=23
Name=Frame
[Frame]
Name=Frame
SlotCount=11
[Frame\\Slot0]
Name=Area
Type=Frame
Label=
[Frame\\Slot1]
Name=AverageIntensity
Type=Frame
Label=
[Frame\\Slot2]
Name=FormCoefficient
Type=Frame
Label=
[Frame\\Slot3]
Name=MeanIsolineRadius
Type=Frame
Label=
[Frame\\Slot4]
Name=NormRMSIsolineRadius
Type=Frame
Label=
[Frame\\Slot5]
Name=Entropy
Type=Frame
Label=
[Frame\\Slot6]
Name=IsolineLength
Type=Frame
Label=
[Frame\\Slot7]
Name=FragmentsNumber
Type=Frame
Label=
[Frame\\Slot8]
Name=NormalizedArea
Type=Frame
Label=
[Frame\\Slot9]
Name=AverageRadius
Type=Frame
Label=
[Frame\\Slot10]
Name=Fractality
Type=Frame
Label=
[Frame\\Area]
Name=Frame
SlotCount=1
[Frame\\Area\\Slot0]
Name=Area
Type=Double
Label=
Data=2204
[Frame\\AverageIntensity]
Name=Frame
SlotCount=1
[Frame\\AverageIntensity\\Slot0]
Name=AverageIntensity
Type=Double
Label=
Data=130.526769509982
[Frame\\FormCoefficient]
Name=Frame
SlotCount=1
[Frame\\FormCoefficient\\Slot0]
Name=FormCoefficient
Type=Double
Label=
Data=9.35901366082199
[Frame\\MeanIsolineRadius]
Name=Frame
SlotCount=1
[Frame\\MeanIsolineRadius\\Slot0]
Name=MeanIsolineRadius
Type=Double
Label=
Data=6.1265625
[Frame\\NormRMSIsolineRadius]
Name=Frame
SlotCount=1
[Frame\\NormRMSIsolineRadius\\Slot0]
Name=NormRMSIsolineRadius
Type=Double
Label=
Data=0.373211132295621
[Frame\\Entropy]
Name=Frame
SlotCount=1
[Frame\\Entropy\\Slot0]
Name=Entropy
Type=Double
Label=
Data=0.997999651663146
[Frame\\IsolineLength]
Name=Frame
SlotCount=1
[Frame\\IsolineLength\\Slot0]
Name=IsolineLength
Type=Double
Label=
Data=360.268936782395
[Frame\\FragmentsNumber]
Name=Frame
SlotCount=1
[Frame\\FragmentsNumber\\Slot0]
Name=FragmentsNumber
Type=Double
Label=
Data=1
[Frame\\NormalizedArea]
Name=Frame
SlotCount=1
[Frame\\NormalizedArea\\Slot0]
Name=NormalizedArea
Type=Double
Label=
Data=1.67036902178351
[Frame\\AverageRadius]
Name=Frame
SlotCount=1
[Frame\\AverageRadius\\Slot0]
Name=AverageRadius
Type=Double
Label=
Data=21.8585690515807
[Frame\\Fractality]
Name=Frame
SlotCount=2
[Frame\\Fractality\\Slot0]
Name=Fractality
Type=Double
Label=
Data=1.9058004629742
[Frame\\Fractality\\Slot1]
Name=FractalityError
Type=Double
Label=
Data=0.0914014594266791
)";

// Same layout as the image's frame, with the values of sector 1 of four. The average intensity can
// be checked by hand from the area: 60604 / 464 gives 130.612068965517.
const char* const sectorFrameText = R"([Root]
Id=ZVK_FRAME_TEXT_FILE
Frame_version=2
Total_slot_count=23
Name=Frame
[Frame]
Name=Frame
SlotCount=11
[Frame\\Slot0]
Name=Area
Type=Frame
Label=
[Frame\\Slot1]
Name=AverageIntensity
Type=Frame
Label=
[Frame\\Slot2]
Name=FormCoefficient
Type=Frame
Label=
[Frame\\Slot3]
Name=MeanIsolineRadius
Type=Frame
Label=
[Frame\\Slot4]
Name=NormRMSIsolineRadius
Type=Frame
Label=
[Frame\\Slot5]
Name=Entropy
Type=Frame
Label=
[Frame\\Slot6]
Name=IsolineLength
Type=Frame
Label=
[Frame\\Slot7]
Name=FragmentsNumber
Type=Frame
Label=
[Frame\\Slot8]
Name=NormalizedArea
Type=Frame
Label=
[Frame\\Slot9]
Name=AverageRadius
Type=Frame
Label=
[Frame\\Slot10]
Name=Fractality
Type=Frame
Label=
[Frame\\Area]
Name=Frame
SlotCount=1
[Frame\\Area\\Slot0]
Name=Area
Type=Double
Label=
Data=464
[Frame\\AverageIntensity]
Name=Frame
SlotCount=1
[Frame\\AverageIntensity\\Slot0]
Name=AverageIntensity
Type=Double
Label=
Data=130.612068965517
[Frame\\FormCoefficient]
Name=Frame
SlotCount=1
[Frame\\FormCoefficient\\Slot0]
Name=FormCoefficient
Type=Double
Label=
Data=9.78236819755
[Frame\\MeanIsolineRadius]
Name=Frame
SlotCount=1
[Frame\\MeanIsolineRadius\\Slot0]
Name=MeanIsolineRadius
Type=Double
Label=
Data=4.9875
[Frame\\NormRMSIsolineRadius]
Name=Frame
SlotCount=1
[Frame\\NormRMSIsolineRadius\\Slot0]
Name=NormRMSIsolineRadius
Type=Double
Label=
Data=0.640778894419943
[Frame\\Entropy]
Name=Frame
SlotCount=1
[Frame\\Entropy\\Slot0]
Name=Entropy
Type=Double
Label=
Data=1.27695298662162
[Frame\\IsolineLength]
Name=Frame
SlotCount=1
[Frame\\IsolineLength\\Slot0]
Name=IsolineLength
Type=Double
Label=
Data=76.638463809933
[Frame\\FragmentsNumber]
Name=Frame
SlotCount=1
[Frame\\FragmentsNumber\\Slot0]
Name=FragmentsNumber
Type=Double
Label=
Data=1
[Frame\\NormalizedArea]
Name=Frame
SlotCount=1
[Frame\\NormalizedArea\\Slot0]
Name=NormalizedArea
Type=Double
Label=
Data=1.4066265446598
[Frame\\AverageRadius]
Name=Frame
SlotCount=1
[Frame\\AverageRadius\\Slot0]
Name=AverageRadius
Type=Double
Label=
Data=23.8925619834711
[Frame\\Fractality]
Name=Frame
SlotCount=2
[Frame\\Fractality\\Slot0]
Name=Fractality
Type=Double
Label=
Data=1.56127177399297
[Frame\\Fractality\\Slot1]
Name=FractalityError
Type=Double
Label=
Data=0.0935080398157288
)";

TEST(QZRSectorParameters, ResultFrames)
{
    zvkQZRImage image = processedStill(StandardStill(160, 120));
    computeParameters(image, divided(4));
    // Fatal, because the lines below index the results.
    ASSERT_EQ(image.GetSectorResults().size(), 4u);
    // Comparing the whole text pins slot order, names, types and empty labels along with the
    // values.
    EXPECT_EQ(writeTextFrameFile(image.GetResultFrame()), imageFrameText);
    EXPECT_EQ(writeTextFrameFile(image.GetSectorResults()[1].resultFrame), sectorFrameText);

    // The maximum-entropy search adds its interval count.
    zvkQZRParameterOptions search;
    search.SetEntropyType(zvkQZRParameterOptions::MaximumEntropySearch);
    computeParameters(image, divided(4), search);
    // Taken after the second computation, so that the pointers lead to its frames.
    const zvkFrame* const frames[] = {&image.GetResultFrame(), &image.GetSectorResults()[2].resultFrame};
    for (const zvkFrame* frame : frames) {
        EXPECT_EQ(slotNames(frame->GetFrame("Entropy")), "Entropy EntropyIntervals ");
        EXPECT_EQ(frame->GetFrame("Entropy").GetName(), "Frame");
    }
    // The path names the inner frame and then its slot. The default of -1 keeps a missing slot
    // apart from a count of 0.
    EXPECT_EQ(image.GetResultFrame().GetDouble("Entropy>EntropyIntervals", -1),
              image.GetMeanIsoline().GetEntropyIntervals());
    // Without this, the comparison above would also hold with no intervals on either side.
    EXPECT_GT(image.GetMeanIsoline().GetEntropyIntervals(), 0);
}

TEST(QZRSectorParameters, OnlyUsedParametersHaveSlots)
{
    zvkQZRImage image = processedStill(StandardStill(160, 120));
    zvkQZRParameterOptions options;
    // These numbers are not slot positions: leaving out 1, 5 and 9 takes away Entropy,
    // IsolineLength and NormalizedArea, which stand in slots 5, 6 and 8 of the full frame.
    for (const int parameter : {1, 5, 9})
        options.SetUsed(parameter, false);
    computeParameters(image, divided(3), options);
    const std::string kept =
        "Area AverageIntensity FormCoefficient MeanIsolineRadius NormRMSIsolineRadius FragmentsNumber AverageRadius "
        "Fractality ";
    EXPECT_EQ(slotNames(image.GetResultFrame()), kept);
    for (const zvkQZRSectorResult& result : image.GetSectorResults())
        EXPECT_EQ(slotNames(result.resultFrame), kept);

    // With nothing used, the frames themselves remain, empty, and there is still one result for
    // each sector.
    for (int i = 0; i < 11; ++i)
        options.SetUsed(i, false);
    computeParameters(image, divided(3), options);
    EXPECT_EQ(image.GetResultFrame().GetSlotCount(), 0u);
    EXPECT_EQ(image.GetResultFrame().GetName(), "Frame");
    ASSERT_EQ(image.GetSectorResults().size(), 3u);
    for (const zvkQZRSectorResult& result : image.GetSectorResults())
        EXPECT_EQ(result.resultFrame.GetSlotCount(), 0u);

    // No sectors: no sector results, the image's frame all the same.
    computeParameters(image, zvkQZRSectorSet());
    EXPECT_TRUE(image.GetSectorResults().empty());
    EXPECT_EQ(image.GetResultFrame().GetSlotCount(), 11u);
}

// The map's sectors of the glow pixels, counted plainly: pixels, labels.
struct PlainCount {
    // Glow pixels of each sector, whether they carry a label or not.
    std::vector<std::uint32_t> glow;
    // A set keeps each label once and in ascending order, the form in which the image's own label
    // list is compared.
    std::vector<std::set<std::uint8_t>> labels;
    // Sums of the image's own grey values, not of those in the glow image.
    std::vector<std::uint64_t> storedSum;
};

// Every cell of the map must be below the given number of sectors, since it indexes the vectors
// directly; pass the number the map was built with.
PlainCount plainCount(const zvkQZRImage& image, const zvkQZRSectorMap& map, std::size_t sectors)
{
    PlainCount count{std::vector<std::uint32_t>(sectors), std::vector<std::set<std::uint8_t>>(sectors),
                     std::vector<std::uint64_t>(sectors)};
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int sector = map.GetCell(x, y);
            // A pixel exactly at the noise level is not glow. Cells of -1, which lie in no sector,
            // are left out before they could be used as an index.
            if (sector < 0 || image.GetGlowImage().GetGreyValue(x, y) <= static_cast<int>(image.GetNoiseLevel()))
                continue;
            const auto s = static_cast<std::size_t>(sector);
            ++count.glow[s];
            // The glow image decides whether a pixel counts, but the value added comes from the
            // image itself; with intensity correction the two differ.
            count.storedSum[s] += static_cast<std::uint64_t>(image.GetGreyValue(x, y));
            const std::uint8_t label = image.GetLabelImage()[static_cast<std::size_t>(y * image.GetWidth() + x)];
            // Glow without a label adds to the area but not to the fragments.
            if (label != zvkQZRImage::NoLabel)
                count.labels[s].insert(label);
        }
    }
    return count;
}

// Also checks on the way that each frame's Area is the sector's glow count. EXPECT is used because
// a fatal assertion cannot stand in a function that returns a value.
std::uint32_t sectorAreaSum(const zvkQZRImage& image)
{
    std::uint32_t sum = 0;
    for (const zvkQZRSectorResult& result : image.GetSectorResults()) {
        EXPECT_EQ(result.resultFrame.GetDouble("Area>Area", -1), result.glowCount);
        sum += result.glowCount;
    }
    return sum;
}

TEST(QZRSectorParameters, SectorsShareTheGlowOut)
{
    zvkQZRImage image = processedStill(StandardStill(320, 240));
    const double imageArea = image.GetGlowPixelCount();
    // Makes sure there is enough glow for the sums below to mean something.
    ASSERT_GT(imageArea, 1000);
    for (const double orientation : {0.0, 0.7, 5.1}) {
        SCOPED_TRACE(orientation);
        // Has to come before computeParameters, which builds the map from the orientation in
        // force.
        image.SetOrientation(orientation);
        computeParameters(image, divided(40));
        ASSERT_EQ(image.GetSectorResults().size(), 40u);
        EXPECT_EQ(image.GetResultFrame().GetDouble("Area>Area", -1), imageArea);
        // The sectors cover the circle without gaps or overlap, so each glow pixel is counted
        // exactly once whatever the orientation.
        EXPECT_EQ(sectorAreaSum(image), imageArea);
        // Each sector's turned angles, and counts as a plain count finds them.
        const zvkQZRSectorMap map(image.GetWidth(), image.GetHeight(), image.GetAttributes());
        // The recount uses a map built here from the same attributes, since the one inside
        // computeParameters is gone by now.
        const PlainCount plain = plainCount(image, map, 40);
        for (std::uint32_t i = 0; i < 40; ++i) {
            const zvkQZRSectorResult& result = image.GetSectorResults()[i];
            // The start is turned and brought back into one turn: at orientation 5.1, sector 10
            // starts at π/2 + 5.1, about 6.671, which becomes about 0.388.
            EXPECT_EQ(result.startAngle, zvkNormalizeAngle(divided(40).GetSector(i).start + orientation));
            EXPECT_EQ(result.glowCount, plain.glow[i]);
            const std::vector<std::uint8_t> labels(plain.labels[i].begin(), plain.labels[i].end());
            EXPECT_EQ(result.fragmentLabels.GetValues(), labels);
            // A fragment that reaches into several sectors counts once in each, so these numbers
            // can add up to more than the image's.
            EXPECT_EQ(result.resultFrame.GetDouble("FragmentsNumber>FragmentsNumber", -1), labels.size());
        }
    }
    EXPECT_EQ(image.GetResultFrame().GetDouble("FragmentsNumber>FragmentsNumber", -1), image.GetKeptFragments().size());

    // A scheme with gaps leaves glow out.
    computeParameters(image, [] {
        // The two arcs cover 90 and 180 degrees. The glow between 180 and 225 and between 315 and
        // 360 degrees belongs to no sector, so the sector areas no longer add up to the image's.
        zvkQZRSectorSet gaps;
        gaps.Append(zvkQZRSector(radians(225), radians(315), ""));
        gaps.Append(zvkQZRSector(radians(0), radians(180), ""));
        return gaps;
    }());
    EXPECT_LT(sectorAreaSum(image), imageArea);
}

TEST(QZRSectorParameters, SectorsAverageStoredValuesTheImageCorrectedOnes)
{
    zvkQZRNoiseFilterParameters filter;
    filter.makeIntensityCorrection = true;
    zvkQZRImage image;
    // Filter and calibration have to be in place before the picture is loaded, as the brightness
    // offset comes out of that analysis.
    image.SetNoiseFilter(filter);
    image.SetCalibration(calibrationWithNoiseLevel(60));
    const std::vector<std::uint8_t> dib = PackedDib(GenerateStill(StandardStill(320, 240)));
    image.FromPackedDIB(dib.data(), dib.size(), false);
    // A clear offset is needed here: at 0 the stored and the corrected averages would be the same
    // and the test could not tell them apart.
    ASSERT_GT(image.GetBrightnessOffset(), 10);

    // A single sector over the full circle takes in all the glow, so image and sector average the
    // same pixels and differ only in the values used.
    computeParameters(image, divided(1));
    const zvkQZRSectorMap map(image.GetWidth(), image.GetHeight(), image.GetAttributes());
    const PlainCount plain = plainCount(image, map, 1);
    ASSERT_GT(plain.glow[0], 0u);
    const zvkQZRSectorResult& whole = image.GetSectorResults()[0];
    EXPECT_DOUBLE_EQ(whole.resultFrame.GetDouble("AverageIntensity>AverageIntensity", -1),
                     static_cast<double>(plain.storedSum[0]) / plain.glow[0]);
    EXPECT_EQ(image.GetResultFrame().GetDouble("AverageIntensity>AverageIntensity", -1),
              image.GetGlowHistogram().GetMean());
    // The corrected average lies above the stored one by the offset, to within half a grey level.
    EXPECT_NEAR(image.GetGlowHistogram().GetMean() - whole.glowHistogram.GetMean(), image.GetBrightnessOffset(), 0.5);
}

TEST(QZRSectorParameters, NormalizedByTheEllipsePart)
{
    // 7854 glow pixels right of and above the centre: a quarter of an
    // ellipse of semi-axes 100 has the area 2500π, about 7853.98.
    GreyRows rows = blankRows(240, 240);
    // Fills rows upwards from 119, 100 pixels each from column 121: 78 full rows and 54 pixels in
    // row 41, which makes 7854. Row and column 120 stay dark, so no glow pixel lies on an edge
    // between quarters.
    for (int i = 0; i < 7854; ++i)
        rows[static_cast<std::size_t>(119 - i / 100)][static_cast<std::size_t>(121 + i % 100)] = brightPixel;
    zvkQZRImage image;
    // The centre is given by hand, because the glow lies entirely to one side of it and its own
    // middle would split it among the quarters.
    analyseRows(image, rows, {.handCentre = zvkPoint(120, 120)});
    image.SetEllipseSemiaxes(100, 100, 1);
    zvkQZRSectorSet quarters;
    quarters.Divide(4, 0, 2 * pi);
    computeParameters(image, quarters);
    EXPECT_EQ(image.GetSectorResults()[0].glowCount, 7854u);
    // A sector is measured against its own part of the ellipse: 7854 / 2500π is about 1.0000023,
    // well inside the tolerance.
    EXPECT_NEAR(image.GetSectorResults()[0].resultFrame.GetDouble("NormalizedArea>NormalizedArea", -1), 1.0, 1e-5);
    EXPECT_EQ(image.GetSectorResults()[1].resultFrame.GetDouble("NormalizedArea>NormalizedArea", -1), 0.0);
    // The image is measured against the whole ellipse, so the same glow gives only about 0.25.
    EXPECT_DOUBLE_EQ(image.GetResultFrame().GetDouble("NormalizedArea>NormalizedArea", -1), 7854 / (pi * 100 * 100));

    // Without an ellipse nothing is normalised.
    image.SetEllipseSemiaxes(0, 0, 1);
    computeParameters(image, quarters);
    EXPECT_EQ(image.GetSectorResults()[0].resultFrame.GetDouble("NormalizedArea>NormalizedArea", -1), 0.0);
    EXPECT_EQ(image.GetResultFrame().GetDouble("NormalizedArea>NormalizedArea", -1), 0.0);
}

TEST(QZRSectorParameters, ColourPixelsAreMadeGreyFirst)
{
    const zvkQZRImage grey = processedStill(StandardStill(160, 120));
    // A copy of an analysed image, so the colour pixels come with the same isolines, glow and
    // centre as the grey ones.
    zvkQZRImage colour = grey;
    colour.ConvertTo24Bit();
    ASSERT_EQ(colour.GetBitCount(), 24);
    // Made grey even when there is no map to compute with.
    const zvkQZRParameterOptions options;
    // The call fails for want of a map, yet the next line finds 8 bits: the conversion comes
    // before that check.
    EXPECT_FALSE(colour.ComputeSectorParameters(nullptr, options));
    EXPECT_EQ(colour.GetBitCount(), 8);

    // Back to 24 bits, since the failed call has already made the image grey.
    colour.ConvertTo24Bit();
    zvkQZRImage expected = grey;
    computeParameters(expected, divided(5));
    computeParameters(colour, divided(5));
    EXPECT_EQ(colour.GetBitCount(), 8);
    // Equal text means that the detour through colour changed none of the values as written.
    EXPECT_EQ(writeTextFrameFile(colour.GetResultFrame()), writeTextFrameFile(expected.GetResultFrame()));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(writeTextFrameFile(colour.GetSectorResults()[i].resultFrame),
                  writeTextFrameFile(expected.GetSectorResults()[i].resultFrame));

    zvkQZRImage empty;
    // This map exists but has no cells, so the refusal is not due to a null pointer.
    const zvkQZRSectorMap map(0, 0, empty.GetAttributes());
    EXPECT_FALSE(empty.ComputeSectorParameters(&map, options));
}

// Where the widths of a sector or of the image repeat with some period, as
// when all of them are equal, the Higuchi curve of that period has no length
// and no logarithm: the fit fails, and Fractality and its error stay 0, as
// for any failed fit, instead of reaching the frames as NaN.
TEST(QZRSectorParameters, FractalityOfACurveWithoutLengthIsZero)
{
    // Shifts the standard glow off the middle of the picture, far enough in some cases to cut it
    // at the border.
    const auto moved = [](int x, int y) {
        StillDescription description = StandardStill(320, 240);
        description.centreOffsetX = x;
        description.centreOffsetY = y;
        return GenerateStill(description);
    };
    // White where the art has '#', black elsewhere.
    const auto picture = [](const std::vector<std::string>& art) {
        // Needs at least one line, and all lines as long as the first: the width is taken from it
        // alone, while the pixels are strung together row after row.
        StillPicture still;
        still.width = static_cast<int>(art.front().size());
        still.height = static_cast<int>(art.size());
        for (const std::string& line : art)
            for (const char c : line)
                still.pixels.push_back(c == '#' ? 255 : 0);
        return still;
    };
    // One below the first sector, so that a single loop can run over the image's frame and then
    // sectors 0 to 39.
    constexpr int imageFrame = -1;
    const struct {
        const char* name;
        StillPicture still;
        int method;
        // Fragments this small are kept.
        std::uint32_t minimalArea;
        // The frame whose fit is known to fail and must give 0; the others only have to be finite.
        int failedFrame;
    } cases[] = {
        {"off-centre glow, centre of gravity", moved(30, -70), 0, 30, 0},
        {"off-centre glow, inner contour", moved(30, -70), 2, 30, 39},
        {"off-centre glow, outer contour", moved(30, -70), 3, 30, 0},
        {"glow touching the border, inner contour", moved(0, -70), 2, 30, 39},
        {"glow in a corner, outer contour", moved(-150, -110), 3, 30, 38},
        {"all white 3x3", picture({"###", "###", "###"}), 0, 1, imageFrame},
        {"5x4 with a 3x3 glow", picture({".###.", ".###.", ".###.", "....."}), 0, 1, imageFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zvkQZRImage image;
        zvkQZRNoiseFilterParameters filter;
        // The drawn 3x3 glow has 9 pixels and would be dropped as a fragment under a minimum of
        // 30, so those cases lower it to 1.
        filter.minimalFragmentArea = c.minimalArea;
        image.SetNoiseFilter(filter);
        image.SetCenteringMethod({c.method, 0, 0});
        const std::vector<std::uint8_t> dib = PackedDib(c.still);
        image.FromPackedDIB(dib.data(), dib.size(), false);
        // Forty sectors are far more than the small pictures can fill: nine glow pixels leave at
        // least 31 sectors without any, and these have to give finite values as well.
        computeParameters(image, divided(40));
        ASSERT_EQ(image.GetSectorResults().size(), 40u);
        for (int frame = imageFrame; frame < 40; ++frame) {
            const zvkFrame& values = frame == imageFrame
                ? image.GetResultFrame()
                : image.GetSectorResults()[static_cast<std::size_t>(frame)].resultFrame;
            const double fractality = values.GetDouble("Fractality>Fractality", -1);
            const double error = values.GetDouble("Fractality>FractalityError", -1);
            EXPECT_TRUE(std::isfinite(fractality)) << frame;
            EXPECT_TRUE(std::isfinite(error)) << frame;
            // Checked for exactly 0, since a failed fit leaves the initial values and computes
            // nothing close to them.
            if (frame == c.failedFrame) {
                EXPECT_EQ(fractality, 0) << frame;
                EXPECT_EQ(error, 0) << frame;
            }
        }
    }
}

} // namespace

// The parameters keep the rays the processing walked only while the glow
// they were walked over stands: after another picture at the same centre and
// levels they are those of an image that had the other picture from the start.
TEST(QZRSectorParameters, FollowAnotherPictureAtTheSameCentre)
{
    StillDescription gapped = StandardStill(320, 240);
    // The gap takes glow away, so rays walked over the standard picture would give wrong distances
    // for this one.
    gapped.gaps = {{0.5, 1.5}};
    const std::vector<std::uint8_t> standardDib = PackedDib(GenerateStill(StandardStill(320, 240)));
    const std::vector<std::uint8_t> gappedDib = PackedDib(GenerateStill(gapped));
    zvkQZRNoiseFilterParameters fixedLevel;
    // A fixed level gives both pictures the same noise level; a relative one could move with the
    // glow and hide what is tested.
    fixedLevel.useRelativeNoiseLevel = false;
    fixedLevel.absoluteNoiseLevel = 40;
    const auto analysed = [&](const std::vector<std::uint8_t>& dib) {
        zvkQZRImage image;
        // A specified point keeps the centre at (150, 110) for either picture, where a centre
        // found from the glow could shift with the gap.
        image.SetCenteringMethod({zvkQZRCenteringMethodSpecifiedPoint, 150, 110});
        image.SetNoiseFilter(fixedLevel);
        image.FromPackedDIB(dib.data(), dib.size(), false);
        computeParameters(image, divided(40));
        return image;
    };
    zvkQZRImage changed = analysed(standardDib);
    // Levels and glow count are read now because loading the second picture into the same image
    // replaces them.
    const std::uint8_t noiseLevel = changed.GetNoiseIsoline().GetLevel();
    const std::uint8_t meanLevel = changed.GetMeanIsoline().GetLevel();
    const std::uint32_t glowBefore = changed.GetGlowPixelCount();
    // Loaded into the image that already has parameters, which is the situation under test; the
    // fresh image below sees only this picture.
    changed.FromPackedDIB(gappedDib.data(), gappedDib.size(), false);
    computeParameters(changed, divided(40));
    const zvkQZRImage fresh = analysed(gappedDib);

    // The setup has to hold first: same levels and centre but different glow. If a level or the
    // centre had changed, new rays would be due anyway and the comparison would show nothing.
    ASSERT_EQ(changed.GetNoiseIsoline().GetLevel(), noiseLevel);
    ASSERT_EQ(changed.GetMeanIsoline().GetLevel(), meanLevel);
    ASSERT_NE(changed.GetGlowPixelCount(), glowBefore);
    ASSERT_EQ(changed.GetAttributes().GetCentre(), fresh.GetAttributes().GetCentre());
    // Compares the rays' distances directly, before the frames, where a difference would show only
    // through the values derived from them.
    EXPECT_EQ(changed.GetMeanIsoline().GetOuterDistances(), fresh.GetMeanIsoline().GetOuterDistances());
    EXPECT_EQ(writeTextFrameFile(changed.GetResultFrame()), writeTextFrameFile(fresh.GetResultFrame()));
    ASSERT_EQ(changed.GetSectorResults().size(), 40u);
    for (std::size_t i = 0; i < 40; ++i)
        EXPECT_EQ(writeTextFrameFile(changed.GetSectorResults()[i].resultFrame),
                  writeTextFrameFile(fresh.GetSectorResults()[i].resultFrame))
            << "sector " << i;
}
