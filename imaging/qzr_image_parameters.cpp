// The eleven image parameters, for the whole image and for each sector of
// the sector map's scheme, written into result frames.
#include "imaging/qzr_image.h"

#include "imaging/ellipse_sector.h"
#include "imaging/glow_scan.h"
#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_sector_map.h"

#include <cstddef>
#include <numbers>

namespace {

// Where the values of one result frame come from.
struct ResultSources {
    double area;
    double averageIntensity;
    const zvkQZRIsoline& isoline;
    double fragmentsNumber;
    double normalizedArea;
};

using ValueOf = double (*)(const ResultSources&);

struct ResultSlot {
    const char* name;
    // Null for the two parameters whose values are a frame of their own.
    ValueOf value;
};

// The parameters in the order of their slots in a result frame.
const ResultSlot resultLayout[] = {
    {"Area", [](const ResultSources& s) { return s.area; }},
    {"AverageIntensity", [](const ResultSources& s) { return s.averageIntensity; }},
    {"FormCoefficient", [](const ResultSources& s) { return s.isoline.GetFormCoefficient(); }},
    {"MeanIsolineRadius", [](const ResultSources& s) { return s.isoline.GetMeanIsolineRadius(); }},
    {"NormRMSIsolineRadius", [](const ResultSources& s) { return s.isoline.GetNormRMSIsolineRadius(); }},
    {"Entropy", nullptr},
    {"IsolineLength", [](const ResultSources& s) { return s.isoline.GetIsolineLength(); }},
    {"FragmentsNumber", [](const ResultSources& s) { return s.fragmentsNumber; }},
    {"NormalizedArea", [](const ResultSources& s) { return s.normalizedArea; }},
    {"AverageRadius", [](const ResultSources& s) { return s.isoline.GetAverageRadius(); }},
    {"Fractality", nullptr},
};

// Writes result frames for one set of options, read once: the slot names
// are taken apart into paths once, not once for every frame.
class ResultWriter {
public:
    explicit ResultWriter(const zvkQZRParameterOptions& options) : m_entropyIntervals(!options.UsesSpecifiedIntervals())
    {
        for (const ResultSlot& slot : resultLayout)
            if (options.IsUsed(slot.name))
                m_used.push_back({slot.name, slot.value});
    }

    // The frame emptied, then one slot per used parameter: a frame named
    // "Frame" holding the parameter's result keys.
    void Write(zvkFrame& frame, const ResultSources& sources) const
    {
        frame.Clear();
        const zvkQZRIsoline& isoline = sources.isoline;
        for (const Parameter& parameter : m_used) {
            zvkFrame values("Frame");
            if (parameter.value) {
                values.SetDouble(parameter.path, parameter.value(sources), "");
            } else if (parameter.path.GetName() == "Entropy") {
                values.SetDouble(m_entropy, isoline.GetEntropy(), "");
                if (m_entropyIntervals)
                    values.SetDouble(m_entropyIntervalsPath, isoline.GetEntropyIntervals(), "");
            } else {
                values.SetDouble(m_fractality, isoline.GetFractality(), "");
                values.SetDouble(m_fractalityError, isoline.GetFractalityError(), "");
            }
            frame.SetFrame(parameter.path, values, "");
        }
    }

private:
    struct Parameter {
        zvkSlotPath path;
        ValueOf value;
    };

    std::vector<Parameter> m_used;
    bool m_entropyIntervals;
    const zvkSlotPath m_entropy{"Entropy"};
    const zvkSlotPath m_entropyIntervalsPath{"EntropyIntervals"};
    const zvkSlotPath m_fractality{"Fractality"};
    const zvkSlotPath m_fractalityError{"FractalityError"};
};

} // namespace

bool zvkQZRImage::ComputeSectorParameters(const zvkQZRSectorMap* sectorMap, const zvkQZRParameterOptions& options)
{
    if (IsEmpty())
        return false;
    if (GetBitCount() != 8)
        ConvertToGrey();
    if (!sectorMap)
        return false;

    zvkQZRSectorSet scheme = sectorMap->GetAttributes().GetSectorSet();
    scheme.Rotate(m_attributes.GetAngle());
    m_sectorResults.assign(scheme.GetCount(), zvkQZRSectorResult());
    for (std::uint32_t i = 0; i < scheme.GetCount(); ++i) {
        m_sectorResults[i].startAngle = scheme.GetSector(i).start;
        m_sectorResults[i].endAngle = scheme.GetSector(i).end;
    }
    countSectorGlow(*sectorMap);
    ComputeIsolines(sectorMap, options, scheme);

    const ResultWriter writer(options);
    const zvkQZREllipseSemiaxes& semiaxes = m_attributes.GetEllipseSemiaxes();
    for (zvkQZRSectorResult& result : m_sectorResults) {
        result.glowHistogram.ComputeStatistics();
        const double ellipsePart = zvkEllipseSectorArea(semiaxes.a, semiaxes.b, result.startAngle, result.endAngle);
        writer.Write(result.resultFrame,
                     {static_cast<double>(result.glowCount), result.glowHistogram.GetMean(), result.isoline,
                      static_cast<double>(result.fragmentLabels.GetCount()),
                      ellipsePart > 0 ? result.glowCount / ellipsePart : 0.0});
    }
    const double ellipse = std::numbers::pi * semiaxes.a * semiaxes.b;
    writer.Write(m_resultFrame,
                 {static_cast<double>(m_glowPixelCount), m_glowHistogram.GetMean(), m_meanIsoline,
                  static_cast<double>(m_keptFragments.size()),
                  semiaxes.a < 1 || semiaxes.b < 1 ? 0.0 : m_glowPixelCount / ellipse});
    return true;
}

void zvkQZRImage::countSectorGlow(const zvkQZRSectorMap& sectorMap)
{
    const int width = GetWidth();
    const int height = GetHeight();
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Without the analysis of these pixels, or with a map of another image,
    // no pixel is known to be glow or to lie in a sector.
    if (m_glowImage.GetWidth() != width || m_glowImage.GetHeight() != height || m_glowImage.GetBitCount() != 8 ||
        m_labelImage.size() != pixels || sectorMap.GetWidth() != width || sectorMap.GetHeight() != height)
        return;
    // Values above the noise level are glow; a level of 255 leaves none.
    if (GetNoiseLevel() >= 255)
        return;
    const auto noiseLevel = static_cast<std::uint8_t>(GetNoiseLevel());
    const std::size_t sectorCount = m_sectorResults.size();
    const std::uint8_t* storedTop = GetBits() + static_cast<std::ptrdiff_t>(height - 1) * GetStride();
    const std::uint8_t* glowTop = m_glowImage.GetBits() +
        static_cast<std::ptrdiff_t>(height - 1) * m_glowImage.GetStride();
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const std::uint8_t* stored = storedTop - static_cast<std::ptrdiff_t>(y) * GetStride();
        const std::uint8_t* glow = glowTop - static_cast<std::ptrdiff_t>(y) * m_glowImage.GetStride();
        const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const std::int16_t* cells = sectorMap.GetCells().data() + rowStart;
        const std::uint8_t* labels = m_labelImage.data() + rowStart;
        for (int x = zvkNextAbove(glow, 0, width, noiseLevel); x < width;
             x = zvkNextAbove(glow, x + 1, width, noiseLevel)) {
            const std::int16_t sector = cells[x];
            if (sector < 0 || static_cast<std::size_t>(sector) >= sectorCount)
                continue;
            zvkQZRSectorResult& result = m_sectorResults[static_cast<std::size_t>(sector)];
            ++result.glowCount;
            result.glowHistogram.IncrementCount(stored[x]);
            if (labels[x] != NoLabel)
                result.fragmentLabels.Insert(labels[x]);
        }
    }
}
