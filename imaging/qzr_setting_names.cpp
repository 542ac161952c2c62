// Display names of the values of the image settings.
#include "imaging/qzr_image.h"

#include "foundation/translated_string.h"

#include <iterator>

namespace {

const char* const dictionary = "tr_QZRImage";

// The position is the method's number, so reordering the keys would give existing settings the
// wrong names.
const char* const centeringMethodKeys[] = {
    "CenteringMethodCenterOfGravity", "CenteringMethodGeometricCenter", "CenteringMethodByInnerContour",
    "CenteringMethodByOuterContour",  "CenteringMethodSpecifiedPoint",  "CenteringMethodCenterOfDrop",
};

const char* const baseLevelMethodKeys[] = {
    "BaseLevelMeanPlusRMS", "BaseLevelMean", "BaseLevelMedian", "BaseLevelPeak", "BaseLevelThreshold",
};

// Follows the order of zvkQZRColoringType: value 3 picks the solid palette's key.
const char* const coloringTypeKeys[] = {
    "ColoringTypeOriginalImage", "ColoringTypeInvertedImage", "ColoringTypeIntensivePalette",
    "ColoringTypeSolidPalette",  "ColoringTypeBluePalette",   "ColoringTypeEnergyPalette",
};

// Taking the array by reference lets its length be deduced, so a key added to a table extends the
// accepted range by itself.
template <std::size_t count>
std::string nameOf(const char* const (&keys)[count], int index)
{
    // The five base level keys accept 0 to 4; index 5 or -1 gives an empty string.
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        return {};
    return zvkTranslatedString(dictionary, keys[index]).GetText();
}

} // namespace

std::string zvkQZRImage::GetCenteringMethodName(int method)
{
    return nameOf(centeringMethodKeys, method);
}

std::string zvkQZRImage::GetBaseLevelMethodName(int method)
{
    return nameOf(baseLevelMethodKeys, method);
}

std::string zvkQZRImage::GetColoringTypeName(int type)
{
    return nameOf(coloringTypeKeys, type);
}
