/*
 * Places everything on one straight line from min to max: tick 0 and pixel 0 are min, the last
 * tick and pixel extent are max. A backward range makes max - min negative and needs no case of
 * its own.
 */
#include "charts/axis.h"

#include "charts/pixel_conversion.h"
#include "charts/tick_label.h"

zvkNumericAxis::zvkNumericAxis(const std::string& axisTitle, double low, double high, int majors, int minors,
                               int digits, bool withPlusSign)
    : zvkAxis(axisTitle),
      min(low),
      max(high),
      majorTicks(majors),
      minorTicks(minors),
      precision(digits),
      plusSign(withPlusSign)
{
}

std::unique_ptr<zvkAxis> zvkNumericAxis::Clone() const
{
    return std::make_unique<zvkNumericAxis>(*this);
}

int zvkNumericAxis::GetTickCount() const
{
    // At least 2, so GetLabel's divisor is never below 1.
    return majorTicks < 2 ? 2 : majorTicks;
}

std::string zvkNumericAxis::GetLabel(int index) const
{
    // From 0 to 10 with 5 ticks, index 1 gives 10 * 1 / 4 = 2.5.
    const double value = min + (max - min) * index / (GetTickCount() - 1);
    return zvkFormatTickLabel(value, precision, plusSign);
}

void zvkNumericAxis::PixelToValue(int extent, int pixel, double* value) const
{
    if (value)
        *value = min + (max - min) * pixel / extent;
}

int zvkNumericAxis::ValueToPixel(int extent, double value, int* pixel) const
{
    if (!pixel)
        return 0;
    *pixel = max == min ? 0 : zvkToPixel((value - min) * extent / (max - min), zvkPixelRounding::HalfAwayFromZero);
    return *pixel;
}
