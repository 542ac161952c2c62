#include "views/isoline_angles.h"

#include "imaging/qzr_sector.h"
#include "views/image_panel_geometry.h"

int zvkIsolineRayAngle(int ray, int rayCount)
{
    // Through radians, as the rays themselves are laid out.
    const double radians = ray * zvkTwoPi / rayCount;
    return zvkWholeDegrees(radians);
}
