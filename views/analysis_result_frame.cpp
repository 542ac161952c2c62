/*
 * Turns results that arrive as one sub-frame per parameter into one flat frame per region, using
 * the same options for each region so that all of them get the same keys in the same order.
 */
#include "views/analysis_result_frame.h"

#include "imaging/qzr_parameter_names.h"

#include <string>

zvkFrame zvkParameterRegionFrame(const zvkFrame& results, const zvkQZRParameterOptions& options)
{
    zvkFrame region("Frame");
    for (int parameter = 0; parameter < zvkQZRParameters::GetCount(); ++parameter) {
        if (!options.IsUsed(parameter))
            continue;
        const zvkFrame& values = results.GetFrame(zvkQZRParameters::GetName(parameter));
        for (const std::string& key : options.GetResultKeys(parameter))
            region.SetDouble(key, values.GetDouble(key, 0.0), zvkQZRParameters::Translate(key));
    }
    return region;
}

zvkFrame zvkAnalysisResultFrame(const zvkFrame& imageResults, const std::vector<zvkQZRSectorResult>& sectorResults,
                                int sectorCount, const zvkQZRParameterOptions& options)
{
    zvkFrame record("Frame");
    record.SetFrame("WholeImage", zvkParameterRegionFrame(imageResults, options), "");
    const zvkFrame noResults("Frame");
    for (int sector = 0; sector < sectorCount; ++sector) {
        // The result list may be shorter than the sector count: with sectorCount 3 and two
        // results, sector 2 reads the empty frame and its slots fall back to 0.0.
        const bool computed = static_cast<std::size_t>(sector) < sectorResults.size();
        const zvkFrame& results = computed ? sectorResults[sector].resultFrame : noResults;
        std::string name = "Sector";
        name += std::to_string(sector);
        record.SetFrame(name, zvkParameterRegionFrame(results, options), "");
    }
    return record;
}
