#include "foundation/geometry.h"

#include "platform/work_area.h"

#include <cstdint>

// Sums and products are formed in 64 bits: rectangles come from the registry
// and other outside data, where any 32-bit values may stand. Results outside
// the 32-bit range wrap when they are stored back into an int.

void zvkPoint::SetToWorkAreaSize()
{
    const WorkAreaSize area = getWorkAreaSize();
    Set(area.width, area.height);
}

void zvkRect::Set(int x, int y, int width, int height)
{
    position.Set(x, y);
    size.Set(width, height);
}

int zvkRect::GetRight() const
{
    return static_cast<int>(std::int64_t{position.x} + size.x);
}

int zvkRect::GetBottom() const
{
    return static_cast<int>(std::int64_t{position.y} + size.y);
}

void zvkRect::CenterOnWorkArea()
{
    zvkPoint area;
    area.SetToWorkAreaSize();
    position.Set(area.x / 2 - size.x / 2, area.y / 2 - size.y / 2);
}

bool zvkRect::IsOnWorkArea() const
{
    zvkPoint area;
    area.SetToWorkAreaSize();
    return position.y >= 0 && std::int64_t{position.y} + size.y <= area.y && position.x >= 0 &&
        std::int64_t{position.x} + size.x <= area.x;
}

zvkRect zvkRect::FitAspect(int a, int b) const
{
    if (a <= 0 || b <= 0)
        return *this;
    const std::int64_t w = size.x;
    const std::int64_t h = size.y;
    std::int64_t fittedHeight = w * b / a; // the height that the full width needs
    std::int64_t fittedWidth = w;
    // w * fittedHeight > w * h, compared by signs so that no product can
    // leave 64 bits.
    const bool tooHigh = (w > 0 && fittedHeight > h) || (w < 0 && fittedHeight < h);
    if (tooHigh) {
        fittedWidth = h * a / b;
        fittedHeight = h;
    }
    return zvkRect(static_cast<int>(position.x + (w - fittedWidth) / 2),
                   static_cast<int>(position.y + (h - fittedHeight) / 2), static_cast<int>(fittedWidth),
                   static_cast<int>(fittedHeight));
}
