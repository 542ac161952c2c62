/*
 * Turns a picture's histogram and the filter settings into the noise level, and compares, loads
 * and saves those settings. ComputeNoiseLevel picks a base level from the histogram and then
 * either scales it by a percentage or takes the absolute level. DefineRegistryValues declares
 * names, defaults and ranges in one place, and both loading and saving call it before they touch a
 * value. The margins and the two computed levels are not among the stored values.
 */
#include "imaging/qzr_noise_filter_parameters.h"

#include "foundation/reg_file.h"
#include "foundation/rounding.h"
#include "imaging/qzr_image_histogram.h"
#include "imaging/qzr_settings_key.h"

#include <algorithm>

namespace {

constexpr std::uint32_t highestLevel = 255;

// Rounds without limiting to 255; ComputeNoiseLevel caps what comes of it.
std::uint32_t roundedLevel(double value)
{
    return static_cast<std::uint32_t>(zvkRound64(value));
}

std::uint32_t baseLevelOf(std::uint32_t type, const zvkQZRImageHistogram& histogram)
{
    switch (type) {
    case zvkQZRBaseLevelMean:
        return roundedLevel(histogram.GetMean());
    case zvkQZRBaseLevelMedian:
        return roundedLevel(histogram.GetMedian());
    case zvkQZRBaseLevelPeak:
        return histogram.GetPeakLevel();
    case zvkQZRBaseLevelThreshold:
        return histogram.GetNoiseLevel();
    // Any type without a case of its own lands here too. The sum can leave the byte range: a mean
    // of 240 and a deviation of 30 make 270, which the caller cuts to 255.
    default:
        return roundedLevel(histogram.GetMean() + histogram.GetRMSDeviation());
    }
}

} // namespace

// Only the level in use has to agree: two filters with the same absolute level are equal even if
// their unused percentages differ. The computed baseLevel and noiseLevel are not compared.
bool zvkQZRNoiseFilterParameters::operator==(const zvkQZRNoiseFilterParameters& other) const
{
    const bool sameLevel = useRelativeNoiseLevel ? relativeNoiseLevel == other.relativeNoiseLevel
                                                 : absoluteNoiseLevel == other.absoluteNoiseLevel;
    return useRelativeNoiseLevel == other.useRelativeNoiseLevel && baseLevelType == other.baseLevelType && sameLevel &&
        minimalFragmentArea == other.minimalFragmentArea && workRadius == other.workRadius &&
        leftMargin == other.leftMargin && rightMargin == other.rightMargin && topMargin == other.topMargin &&
        bottomMargin == other.bottomMargin && makeIntensityCorrection == other.makeIntensityCorrection;
}

void zvkQZRNoiseFilterParameters::ComputeNoiseLevel(const zvkQZRImageHistogram& histogram)
{
    // Set in the absolute mode as well, where the noise level does not depend on it. The cap comes
    // before the percentage is applied.
    baseLevel = std::min(baseLevelOf(baseLevelType, histogram), highestLevel);
    if (useRelativeNoiseLevel) {
        // The percentage times the level is a 32-bit product, as stored.
        const std::uint32_t product = relativeNoiseLevel * baseLevel;
        // A base level of 40 at 150 percent gives 6000 * 0.01 = 60. A base of 200 gives 300, which
        // the last line limits to 255.
        noiseLevel = roundedLevel(product * 0.01);
    } else {
        noiseLevel = absoluteNoiseLevel;
    }
    noiseLevel = std::min(noiseLevel, highestLevel);
}

// The key is opened first so that the values are declared under it. The names must match the
// strings in LoadFromRegistry and SaveToRegistry; a value added here has to be added in both.
bool zvkQZRNoiseFilterParameters::DefineRegistryValues(const zvkQZRNoiseFilterParameters& defaults, zvkRegFile& file,
                                                       const std::string& basePath, int scope,
                                                       const std::string& section)
{
    zvkOpenQZRSettingsKey(file, basePath, "attributes\\noise_filter", scope, section);
    file.AddInt("absolute_noise_level", static_cast<int>(defaults.absoluteNoiseLevel), true, 0, 255);
    // A percentage, so it may exceed 100. At the limit of 500 the product in ComputeNoiseLevel is
    // at most 500 * 255 = 127500.
    file.AddInt("relative_noise_level", static_cast<int>(defaults.relativeNoiseLevel), true, 0, 500);
    file.AddBool("use_relative_noise_level", defaults.useRelativeNoiseLevel);
    // The upper bound follows the method count, so a new method must be numbered below it to be
    // accepted.
    file.AddInt("base_level_type", static_cast<int>(defaults.baseLevelType), true, 0, zvkQZRBaseLevelMethodCount - 1);
    file.AddInt("minimal_fragment_area", static_cast<int>(defaults.minimalFragmentArea), true, 0, 307200);
    file.AddInt("work_radius", static_cast<int>(defaults.workRadius), true, 0, 1000);
    file.AddBool("make_intensity_correction", defaults.makeIntensityCorrection);
    return true;
}

// The values have to be declared before Load and read after it. noiseLevel and baseLevel keep
// their old contents, so ComputeNoiseLevel must run again before the loaded settings take effect.
bool zvkQZRNoiseFilterParameters::LoadFromRegistry(const zvkQZRNoiseFilterParameters& defaults,
                                                   const std::string& basePath, int scope, const std::string& section)
{
    zvkRegFile file;
    DefineRegistryValues(defaults, file, basePath, scope, section);
    file.Load();
    absoluteNoiseLevel = static_cast<std::uint32_t>(file.GetInt("absolute_noise_level"));
    relativeNoiseLevel = static_cast<std::uint32_t>(file.GetInt("relative_noise_level"));
    useRelativeNoiseLevel = file.GetBool("use_relative_noise_level");
    baseLevelType = static_cast<std::uint32_t>(file.GetInt("base_level_type"));
    minimalFragmentArea = static_cast<std::uint32_t>(file.GetInt("minimal_fragment_area"));
    workRadius = static_cast<std::uint32_t>(file.GetInt("work_radius"));
    makeIntensityCorrection = file.GetBool("make_intensity_correction");
    return true;
}

bool zvkQZRNoiseFilterParameters::SaveToRegistry(const std::string& basePath, int scope,
                                                 const std::string& section) const
{
    zvkRegFile file;
    // The defaults declared for saving are those of a freshly constructed filter, not the ones a
    // caller hands to LoadFromRegistry.
    DefineRegistryValues(zvkQZRNoiseFilterParameters(), file, basePath, scope, section);
    // A level beyond the int range turns negative here and so falls back too.
    file.SetInt("absolute_noise_level", static_cast<int>(absoluteNoiseLevel));
    file.SetInt("relative_noise_level", static_cast<int>(relativeNoiseLevel));
    file.SetBool("use_relative_noise_level", useRelativeNoiseLevel);
    file.SetInt("base_level_type", static_cast<int>(baseLevelType));
    file.SetInt("minimal_fragment_area", static_cast<int>(minimalFragmentArea));
    file.SetInt("work_radius", static_cast<int>(workRadius));
    file.SetBool("make_intensity_correction", makeIntensityCorrection);
    return file.Save();
}
