// Every value the analysis produces, over a set of stills and all six
// centering methods, held against digests recorded in
// fixtures/analysis_digests.txt: the pass (fragments, labels, glow image and
// colouring, centre and ellipse, histograms, isolines, contours), the sector
// map and the eleven parameters of the image and of 40 sectors. Any change of
// any bit of any value fails here, with the still, method and part named, so
// work on the analysis's speed cannot change a result unnoticed.
#include "imaging/qzr_image.h"

#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_sector_map.h"
#include "tests/imaging/qzr_analysis_pictures.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <optional>
#include <type_traits>

namespace {

// FNV-1a over the bytes of the values, doubles by their bits.
class Digest {
public:
    // The order of the bytes counts as much as their values. Numbers are hashed as they lie in
    // memory, which ties the recorded digests to the byte order of the machine.
    void AddBytes(const void* bytes, std::size_t size)
    {
        const auto* byte = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i)
            m_hash = (m_hash ^ byte[i]) * 0x100000001B3u;
    }
    // The width of the type goes into the digest: 5 as a std::uint8_t is one byte, as an int
    // usually four, so changing a getter's return type changes the digest though the number stays.
    // Doubles must agree to the last bit; 0.0 differs from -0.0. The constraint keeps out
    // structures, whose padding bytes would be hashed with them.
    template <class T>
    requires std::is_arithmetic_v<T>
    void Add(T value) { AddBytes(&value, sizeof value); }
    // The length goes first, so that "ab" followed by "c" hashes unlike "a" followed by "bc".
    void Add(const std::string& text)
    {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    void Add(const zvkPoint& point)
    {
        Add(point.x);
        Add(point.y);
    }
    void Add(const zvkQZRBox& box)
    {
        for (const std::int32_t edge : {box.left, box.top, box.right, box.bottom})
            Add(edge);
    }
    // The count goes first, so the place where one list ends and the next begins is part of the
    // digest, and an empty list still adds its zero. The elements go through the overload for
    // their own type, which is how lists of points work.
    template <class T>
    void Add(const std::vector<T>& values)
    {
        Add(values.size());
        for (const T& value : values)
            Add(value);
    }
    void Add(const zvkQZRImageHistogram& histogram)
    {
        // The counter is an int because an eight-bit one would wrap before reaching a LevelCount
        // of 256.
        for (int level = 0; level < zvkQZRImageHistogram::LevelCount; ++level)
            Add(histogram.GetCount(static_cast<std::uint8_t>(level)));
        for (const std::uint8_t level : {histogram.GetMinimumLevel(), histogram.GetMaximumLevel(),
                                         histogram.GetPeakLevel(), histogram.GetNoiseLevel()})
            Add(level);
        for (const double value : {histogram.GetMean(), histogram.GetRMSDeviation(), histogram.GetMedian()})
            Add(value);
    }
    void Add(const zvkQZRIsoline& isoline)
    {
        Add(isoline.GetLevel());
        Add(isoline.GetFirstRay());
        Add(isoline.GetEndRay());
        Add(isoline.GetFanSize());
        Add(isoline.GetInnerDistances());
        Add(isoline.GetOuterDistances());
        Add(isoline.GetInnerPoints());
        Add(isoline.GetOuterPoints());
        const zvkDataSample& widths = isoline.GetWidthSample();
        for (std::uint32_t i = 0; i < widths.GetCount(); ++i)
            Add(widths[i]);
        for (const double value :
             {isoline.GetIsolineLength(), isoline.GetMeanIsolineRadius(), isoline.GetNormRMSIsolineRadius(),
              isoline.GetFormCoefficient(), isoline.GetEntropy(), isoline.GetFractality(), isoline.GetFractalityError(),
              isoline.GetAverageRadius(), isoline.GetMaximalDistance()})
            Add(value);
        Add(isoline.GetEntropyIntervals());
    }
    // Slot names, kinds, labels and values, nested frames in place.
    void Add(const zvkFrame& frame)
    {
        Add(frame.GetName());
        Add(frame.GetSlotCount());
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(frame.GetSlotCount()); ++i) {
            Add(frame.GetSlotName(i));
            Add(frame.GetLabel(i));
            // The kind name picks the branch: a slot of kind "Frame" is entered by recursion,
            // another one is hashed as type name and number, so a change of the type name shows
            // even where the number is the same.
            const std::string kind = frame.GetSlotKindName(i);
            Add(kind);
            if (kind == "Frame") {
                Add(frame.GetFrame(i));
            } else {
                Add(frame.GetValue(i).GetTypeName());
                Add(frame.GetDouble(i, -1.0));
            }
        }
    }

    std::string Hex() const
    {
        // Room for sixteen hex digits and the closing zero. Leading zeros are kept, so digests
        // have one width; a Digest given nothing yields cbf29ce484222325.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_hash));
        return text;
    }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325u;
};

// The fold over the comma adds the parts from left to right, so swapping two arguments changes the
// digest though no value changed.
template <class... Parts>
std::string digestOf(const Parts&... parts)
{
    Digest digest;
    (digest.Add(parts), ...);
    return digest.Hex();
}

// The rows of an 8-bit picture, top row first, without their padding.
std::string pictureDigest(const zvkImage& picture)
{
    Digest digest;
    digest.Add(picture.GetWidth());
    digest.Add(picture.GetHeight());
    digest.Add(picture.GetBitCount());
    // An empty picture ends here with only its measures hashed, before the bits and the colour
    // table are touched.
    if (picture.IsEmpty())
        return digest.Hex();
    // Rows are stored bottom first: in a picture 48 rows high, row 0 lies 47 strides into the
    // bits. Only the width is hashed, one byte a pixel, so a row of 97 pixels leaves out the three
    // bytes that pad it to 100.
    for (int y = 0; y < picture.GetHeight(); ++y)
        digest.AddBytes(picture.GetBits() +
                            static_cast<std::ptrdiff_t>(picture.GetHeight() - 1 - y) * picture.GetStride(),
                        static_cast<std::size_t>(picture.GetWidth()));
    // This reads 256 entries of four bytes each, so the picture must carry a full colour table.
    digest.AddBytes(picture.GetColorTable(), 4 * 256);
    return digest.Hex();
}

// Fragments and their runs are hashed in the order the image keeps them, so a pass that finds the
// same fragments in another sequence fails too.
std::string fragmentsDigest(const zvkQZRImage& image)
{
    Digest digest;
    digest.Add(image.GetKeptFragments().size());
    for (const auto& fragment : image.GetKeptFragments()) {
        digest.Add(fragment->sumX);
        digest.Add(fragment->sumY);
        digest.Add(fragment->pixelCount);
        digest.Add(fragment->box);
        digest.Add(fragment->runs.size());
        for (const zvkQZRRun& run : fragment->runs) {
            digest.Add(run.row);
            digest.Add(run.first);
            digest.Add(run.last);
        }
        digest.Add(fragment->histogram);
    }
    digest.Add(image.GetLabelImage());
    digest.Add(image.GetGlowPixelCount());
    digest.Add(image.GetMinRectangle());
    return digest.Hex();
}

// Reads what the last ComputeSectorParameters left in the image, so call it after that and before
// the next one. The two isolines, hashed once already for the pass, are taken again so that a
// change made to them while the parameters are computed shows as well.
std::string sectorResultsDigest(const zvkQZRImage& image)
{
    Digest digest;
    digest.Add(image.GetResultFrame());
    digest.Add(image.GetNoiseIsoline());
    digest.Add(image.GetMeanIsoline());
    digest.Add(image.GetSectorResults().size());
    for (const zvkQZRSectorResult& result : image.GetSectorResults()) {
        digest.Add(result.startAngle);
        digest.Add(result.endAngle);
        digest.Add(result.glowCount);
        digest.Add(result.resultFrame);
        digest.Add(result.isoline);
        digest.Add(result.glowHistogram);
        digest.Add(result.fragmentLabels.GetValues());
    }
    return digest.Hex();
}

zvkQZRNoiseFilterParameters withWorkRadius(std::uint32_t radius)
{
    zvkQZRNoiseFilterParameters filter;
    filter.workRadius = radius;
    return filter;
}

zvkQZRNoiseFilterParameters withMinimalArea(std::uint32_t area)
{
    zvkQZRNoiseFilterParameters filter;
    filter.minimalFragmentArea = area;
    return filter;
}

StillDescription moved(StillDescription description, int x, int y)
{
    description.centreOffsetX = x;
    description.centreOffsetY = y;
    return description;
}

// Background specks above the noise level all over the picture.
StillDescription specked(int width, int height)
{
    StillDescription description = StandardStill(width, height);
    description.noiseLevel = 40;
    description.noiseSpread = 40;
    return description;
}

StillAttributes centreByHand(int x, int y)
{
    StillAttributes attributes = StandardAttributes();
    attributes.handCentre = StillAttributes::Point{x, y};
    return attributes;
}

// synthetic and plain fill the members by position, so their order must match the braces there.
struct GoldenStill {
    const char* name;
    StillPicture picture;
    // Loaded from a file with this trailer; without it converted from the
    // DIB with the program's default settings.
    std::optional<StillAttributes> attributes;
    zvkQZRNoiseFilterParameters noiseFilter;
    // Set after loading, which runs the pass again.
    double orientation = 0;
};

GoldenStill synthetic(const char* name, const StillDescription& description,
                      std::optional<StillAttributes> attributes = std::nullopt,
                      zvkQZRNoiseFilterParameters noiseFilter = {}, double orientation = 0)
{
    return {name, GenerateStill(description), std::move(attributes), std::move(noiseFilter), orientation};
}

GoldenStill plain(const char* name, int width, int height, std::uint8_t value)
{
    StillPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), value);
    return {name, std::move(picture), std::nullopt, {}, 0};
}

// Built on the first call and kept for the rest of the run. Lines are compared by index, so a new
// still belongs at the end of this list and of the recorded file; placed earlier, it would shift
// every line behind it.
const std::vector<GoldenStill>& goldenStills()
{
    static const std::vector<GoldenStill> stills = [] {
        std::vector<GoldenStill> list;
        list.push_back(synthetic("standard 320x240 as captured", StandardStill(320, 240), StandardAttributes()));
        list.push_back(synthetic("standard 160x120", StandardStill(160, 120)));
        list.push_back(synthetic("standard 97x61", StandardStill(97, 61)));
        list.push_back(synthetic("specks, every fragment kept", specked(320, 240), std::nullopt, withMinimalArea(1)));
        list.push_back(synthetic("specks", specked(320, 240)));
        list.push_back(synthetic("off-centre", moved(StandardStill(320, 240), 70, -40)));
        list.push_back(synthetic("touching the border", moved(StandardStill(320, 240), 0, 85)));
        list.push_back(synthetic("in a corner", moved(StandardStill(320, 240), -150, -110)));
        list.push_back(synthetic("calibration object", CalibrationObjectStill(), StandardAttributes()));
        list.push_back(synthetic("work circle", StandardStill(320, 240), std::nullopt, withWorkRadius(90)));
        list.push_back(synthetic("turned", StandardStill(320, 240), StandardAttributes(), {}, 0.7));
        list.push_back(synthetic("centre by hand", StandardStill(320, 240), centreByHand(150, 110)));
        // Pictures of one level, down to a single pixel, give the pass no contrast and hardly any
        // room. Rows of 5, 3 and 1 pixels also need padding in a DIB, those of 64 and 32 do not.
        list.push_back(plain("black 64x48", 64, 48, 0));
        list.push_back(plain("white 32x24", 32, 24, 255));
        list.push_back(plain("white 5x4", 5, 4, 255));
        list.push_back(plain("white 3x3", 3, 3, 255));
        list.push_back(plain("white 1x1", 1, 1, 255));
        return list;
    }();
    return stills;
}

zvkQZRImage analysed(const GoldenStill& still, int method, const TempDir& folder)
{
    zvkQZRImage image;
    // Both settings go in before the picture, because loading runs the pass, which would otherwise
    // work without them. The specified point (40, 30) lies inside the 64x48 still and outside the
    // 32x24 one.
    image.SetCenteringMethod({method, 40, 30});
    image.SetNoiseFilter(still.noiseFilter);
    if (still.attributes) {
        const std::filesystem::path path = folder / "still.bmp";
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function must
        // return an image.
        EXPECT_TRUE(WriteStillFile(path, still.picture, *still.attributes));
        EXPECT_TRUE(image.LoadFromFile(path.string())) << still.name;
    } else {
        const std::vector<std::uint8_t> dib = PackedDib(still.picture);
        image.FromPackedDIB(dib.data(), dib.size(), false);
    }
    if (still.orientation != 0)
        image.SetOrientation(still.orientation);
    return image;
}

// One line per still, method and part: "<still> | method <m> | <part> | <digest>".
std::vector<std::string> digestLines()
{
    const TempDir folder;
    zvkQZRSectorSet sectors;
    sectors.Divide(40, 0, 2 * std::numbers::pi);
    zvkQZRParameterOptions search;
    search.SetEntropyType(zvkQZRParameterOptions::MaximumEntropySearch);

    std::vector<std::string> lines;
    for (const GoldenStill& still : goldenStills()) {
        for (int method = 0; method < zvkQZRImage::GetCenteringMethodsCount(); ++method) {
            // Each method gets a new image, so nothing left by an earlier one can reach the
            // digests. With six methods, 17 stills and nine parts make 918 lines.
            zvkQZRImage image = analysed(still, method, folder);
            const auto line = [&](const char* part, const std::string& digest) {
                lines.push_back(std::string(still.name) + " | method " + std::to_string(method) + " | " + part + " | " +
                                digest);
            };
            // The parts of the pass are hashed before any sectors are set, so they show what the
            // pass itself produced.
            const zvkQZRAttributes& attributes = image.GetAttributes();
            line("centre and ellipse",
                 digestOf(attributes.GetCentre(), attributes.IsCentreByHand(), attributes.GetEllipseSemiaxes().a,
                          attributes.GetEllipseSemiaxes().b, image.GetBrightnessOffset(), image.GetNoiseLevel()));
            line("fragments and labels", fragmentsDigest(image));
            line("glow image and colouring", pictureDigest(image.GetGlowImage()));
            line("histograms",
                 digestOf(image.GetSourceHistogram(), image.GetCorrectedHistogram(), image.GetGlowHistogram(),
                          image.GetNoiseHistogram()));
            line("isolines", digestOf(image.GetNoiseIsoline(), image.GetMeanIsoline()));
            line("contours", digestOf(image.GetInnerContour(), image.GetOuterContour()));

            image.SetSectorSet(sectors);
            // The map is built from the attributes as they stand after the pass, with its centre
            // in place, and serves both computations below.
            const zvkQZRSectorMap map(image.GetWidth(), image.GetHeight(), image.GetAttributes());
            // The copy gives the cells a fixed 32-bit type, so the digest does not depend on the
            // type the map keeps them in.
            std::vector<std::int32_t> cells(map.GetCells().begin(), map.GetCells().end());
            line("sector map", digestOf(cells));
            image.ComputeSectorParameters(&map, zvkQZRParameterOptions());
            line("parameters", sectorResultsDigest(image));
            // The second computation runs on the image that already holds the first one's results,
            // so anything carried over from them would show in this digest.
            image.ComputeSectorParameters(&map, search);
            line("parameters, maximum-entropy search", sectorResultsDigest(image));
        }
    }
    return lines;
}

std::vector<std::string> recordedLines()
{
    // A file that cannot be opened gives no lines rather than an error here; the test then reports
    // every computed line as not recorded.
    std::ifstream file(std::filesystem::path(ROSTRIX_SOURCE_DIR) / "tests/imaging/fixtures/analysis_digests.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

TEST(QZRAnalysisDigests, EveryValueStaysAsRecorded)
{
    const std::vector<std::string> recorded = recordedLines();
    const std::vector<std::string> computed = digestLines();
    // EXPECT lets the comparison go on after a wrong count, so the lines that differ are still
    // named. Recorded lines beyond the computed ones are noticed by this check alone, as the loop
    // runs over the computed lines.
    EXPECT_EQ(computed.size(), recorded.size());
    for (std::size_t i = 0; i < computed.size(); ++i) {
        if (i < recorded.size())
            EXPECT_EQ(computed[i], recorded[i]);
        else
            ADD_FAILURE() << "not recorded: " << computed[i];
    }
}

} // namespace
