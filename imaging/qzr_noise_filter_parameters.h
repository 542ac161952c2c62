#pragma once
// The user's noise filter: which grey level separates a finger's glow from
// the background, how small a glow fragment may be, which part of the
// picture is examined and whether the brightness is corrected first; plus
// what is computed from it for one image (levels and row spans).
#include <cstdint>
#include <string>
#include <vector>

class zvkQZRImageHistogram;
class zvkRegFile;

// What the relative noise level is a percentage of.
enum zvkQZRBaseLevelMethod : int {
    zvkQZRBaseLevelMeanPlusRMS = 0,
    zvkQZRBaseLevelMean = 1,
    zvkQZRBaseLevelMedian = 2,
    zvkQZRBaseLevelPeak = 3,
    zvkQZRBaseLevelThreshold = 4, // the histogram's own noise level
};
inline constexpr int zvkQZRBaseLevelMethodCount = 5;

// The columns first..last of one picture row; (-1, -1) admits none. The
// columns may lie outside the picture: they are tested, never indexed by.
struct zvkQZRRowSpan {
    int first = -1;
    int last = -1;

    bool operator==(const zvkQZRRowSpan&) const = default;
};

struct zvkQZRNoiseFilterParameters {
    // Computed: grey values above the noise level are glow.
    std::uint32_t noiseLevel = 0;
    std::uint32_t baseLevel = 0;

    bool useRelativeNoiseLevel = true;
    std::uint32_t relativeNoiseLevel = 100; // per cent of the base level
    std::uint32_t baseLevelType = zvkQZRBaseLevelThreshold;
    std::uint32_t absoluteNoiseLevel = 30;
    std::uint32_t minimalFragmentArea = 30; // pixels
    std::uint32_t workRadius = 0;           // 0: the whole picture
    // Columns or rows left out at each edge; nothing in the program sets them.
    std::int32_t leftMargin = 0;
    std::int32_t rightMargin = 0;
    std::int32_t topMargin = 0;
    std::int32_t bottomMargin = 0;
    std::vector<zvkQZRRowSpan> rowSpans; // one per picture row
    bool makeIntensityCorrection = true;

    // The setting as the application starts with it.
    static zvkQZRNoiseFilterParameters GetProgramDefault() { return {}; }

    // Compares the setting only: the level not in force, the computed levels
    // and the row spans are left out.
    bool operator==(const zvkQZRNoiseFilterParameters& other) const;
    bool Differs(const zvkQZRNoiseFilterParameters& other) const { return !(*this == other); }

    // Base level and noise level from a histogram whose statistics are computed.
    void ComputeNoiseLevel(const zvkQZRImageHistogram& histogram);

    // Every row admits the whole width.
    void BuildFullRowSpans(int width, int height);
    // The rows of the work circle around the centre (the whole width when the
    // work radius is 0), less the margins. The radius is the setting's, at
    // most 1000.
    void BuildRowSpans(int width, int height, int centerX, int centerY);

    // The current user's key basePath\attributes\noise_filter with its seven
    // values declared on the file, the defaults record's fields as defaults.
    static bool DefineRegistryValues(const zvkQZRNoiseFilterParameters& defaults, zvkRegFile& file,
                                     const std::string& basePath, int scope, const std::string& section);
    // The seven settings from the registry; a missing or out-of-range value
    // reads as the defaults record's. Computed fields, margins and row spans
    // are kept.
    bool LoadFromRegistry(const zvkQZRNoiseFilterParameters& defaults, const std::string& basePath, int scope,
                          const std::string& section);
    // An out-of-range setting is written as the default-constructed record's.
    // False when the store could not be written.
    bool SaveToRegistry(const std::string& basePath, int scope, const std::string& section) const;

private:
    void applyMargins(int width, int height);
};
