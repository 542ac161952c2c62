#pragma once
// The analysis panel's record of computed parameters: a "WholeImage"
// sub-frame, then "Sector0", "Sector1" ... one per sector. Each holds a real
// slot per result key of every parameter in use, in parameter order,
// labelled with the key's display text.
#include "foundation/frame.h"
#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_sector_result.h"

#include <vector>

// One region's sub-frame from a result frame as the computation writes it (a
// sub-frame per parameter key holding that parameter's result keys); a value
// the results lack is 0.
zvkFrame zvkParameterRegionFrame(const zvkFrame& results, const zvkQZRParameterOptions& options);

// The whole record, for an image whose sector set holds sectorCount sectors:
// the image's own results, then each sector's from its sector result (a
// sector without one gets zeros).
zvkFrame zvkAnalysisResultFrame(const zvkFrame& imageResults, const std::vector<zvkQZRSectorResult>& sectorResults,
                                int sectorCount, const zvkQZRParameterOptions& options);
