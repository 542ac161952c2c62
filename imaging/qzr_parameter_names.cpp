/*
 * Maps a parameter's index to its fixed key and a key to its display text, with one table giving
 * both the count and the order.
 */
#include "imaging/qzr_parameter_names.h"

#include "foundation/translated_string.h"

#include <iterator>

namespace {

const char* const dictionary = "tr_QZRParameters";

// zvkQZRParameterOptions creates its slots in this order and finds them by position, so the order
// is binding there too.
const char* const parameterKeys[] = {
    "Area",       "NormalizedArea",    "AverageIntensity",     "FragmentsNumber", "FormCoefficient", "Entropy",
    "Fractality", "MeanIsolineRadius", "NormRMSIsolineRadius", "IsolineLength",   "AverageRadius",
};

} // namespace

int zvkQZRParameters::GetCount()
{
    return static_cast<int>(std::size(parameterKeys));
}

std::string zvkQZRParameters::GetName(int index)
{
    return index >= 0 && index < GetCount() ? parameterKeys[index] : "";
}

std::string zvkQZRParameters::GetTranslatedName(int index)
{
    return Translate(GetName(index));
}

std::string zvkQZRParameters::Translate(const std::string& key)
{
    return zvkTranslate(dictionary, key);
}
