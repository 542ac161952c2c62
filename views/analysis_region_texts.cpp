/*
 * Builds the list of region names for display, translating the fixed words and appending each
 * sector's own description as it stands.
 */
#include "views/analysis_region_texts.h"

#include "foundation/translated_string.h"

namespace {

constexpr const char* dictionary = "tr_QZRImageAnalysisPanel";

} // namespace

std::vector<std::string> zvkAnalysisRegionTexts(const zvkQZRSectorSet& sectors)
{
    std::vector<std::string> texts{zvkTranslate(dictionary, "WholeImage")};
    for (std::uint32_t index = 0; index < sectors.GetCount(); ++index) {
        zvkTranslatedString number(dictionary, "SectorN");
        // Sectors are indexed from 0 but numbered from 1: index 0 with the description "left"
        // gives the text for number 1 followed by " (left)".
        number.SetArg("number", static_cast<unsigned>(index + 1));
        std::string text = number.GetText();
        const std::string& description = sectors.GetSector(index).description;
        if (!description.empty()) {
            text += " (";
            text += description;
            text += ")";
        }
        texts.push_back(std::move(text));
    }
    return texts;
}
