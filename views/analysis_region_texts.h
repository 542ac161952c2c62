#pragma once
// The regions whose parameters the analysis panel lists: the whole image,
// then each sector of its set by number, with the sector's description in
// parentheses when it has one.
#include "imaging/qzr_sector_set.h"

#include <string>
#include <vector>

std::vector<std::string> zvkAnalysisRegionTexts(const zvkQZRSectorSet& sectors);
