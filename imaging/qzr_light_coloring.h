#pragma once
// Whether a colouring shows the picture's background light: the marking
// drawn over a picture takes light or dark colours to match it.
#include "imaging/qzr_view_scheme_parameters.h"

inline bool zvkIsLightColoring(int coloringType)
{
    return coloringType == zvkQZRColoringTypeInvertedImage || coloringType == zvkQZRColoringTypeIntensivePalette ||
        coloringType == zvkQZRColoringTypeEnergyPalette;
}
