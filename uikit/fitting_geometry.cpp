/*
 * Computes sizes and positions from plain numbers, without touching a window. The margin sums feed
 * the content minimums, these feed the whole minimums, and the best size and the width and height
 * queries build on both. The child rectangle uses the content minimums directly, so the second
 * minimums do not affect it.
 */
#include "uikit/fitting_geometry.h"

#include "foundation/rounding.h"

#include <algorithm>

namespace {

// round(a × b / c), halves away from zero.
int scaled(int a, int b, int c)
{
    // Multiplying in double keeps a large product from overflowing int.
    return static_cast<int>(zvkRound64(static_cast<double>(a) * b / c));
}

} // namespace

bool zvkFittingGeometry::SetAspectRatio(int width, int height)
{
    // Both sides serve as divisors in scaled(), so the old ratio stays when either is unusable.
    if (width <= 0 || height <= 0)
        return false;
    aspectWidth = width;
    aspectHeight = height;
    return true;
}

int zvkFittingGeometry::GetHorizontalMargins() const
{
    return outer.left + outer.right + inner.left + inner.right;
}

int zvkFittingGeometry::GetVerticalMargins() const
{
    return outer.top + outer.bottom + inner.top + inner.bottom;
}

int zvkFittingGeometry::GetMinContentWidth() const
{
    return std::max(minWidth, scaled(minHeight - GetVerticalMargins(), aspectWidth, aspectHeight));
}

int zvkFittingGeometry::GetMinContentHeight() const
{
    return std::max(minHeight, scaled(minWidth - GetHorizontalMargins(), aspectHeight, aspectWidth));
}

int zvkFittingGeometry::GetMinWidth() const
{
    return GetHorizontalMargins() + std::max(secondMinWidth, GetMinContentWidth());
}

int zvkFittingGeometry::GetMinHeight() const
{
    return GetVerticalMargins() + std::max(secondMinHeight, GetMinContentHeight());
}

zvkPoint zvkFittingGeometry::GetBestSize() const
{
    return {std::max(aspectWidth + GetHorizontalMargins(), GetMinWidth()),
            std::max(aspectHeight + GetVerticalMargins(), GetMinHeight())};
}

int zvkFittingGeometry::GetWidthForHeight(int height) const
{
    if (height < GetMinHeight())
        return 0;
    const int width = GetHorizontalMargins() + scaled(height - GetVerticalMargins(), aspectWidth, aspectHeight);
    // A height that is large enough can still give too narrow a width, which is reported as 0 too.
    return width < GetMinWidth() ? 0 : width;
}

int zvkFittingGeometry::GetHeightForWidth(int width) const
{
    if (width < GetMinWidth())
        return 0;
    const int height = GetVerticalMargins() + scaled(width - GetHorizontalMargins(), aspectHeight, aspectWidth);
    return height < GetMinHeight() ? 0 : height;
}

zvkRect zvkFittingGeometry::ComputeChildRect(int clientWidth, int clientHeight) const
{
    const int hm = GetHorizontalMargins();
    const int vm = GetVerticalMargins();
    // The content never gets less room than its minimum, so in a small client area the rectangle
    // may reach beyond the edges.
    const int cw = std::max(clientWidth - hm, GetMinContentWidth());
    const int ch = std::max(clientHeight - vm, GetMinContentHeight());

    int w;
    int h;
    if ((flags & zvkFitNaturalSize) && aspectWidth + hm <= clientWidth && aspectHeight + vm <= clientHeight) {
        w = aspectWidth;
        h = aspectHeight;
    } else {
        // One pixel too many from rounding is taken back; more is left as is.
        int fitHeight = scaled(aspectHeight, cw, aspectWidth);
        if (fitHeight > ch)
            --fitHeight;
        int fitWidth = scaled(aspectWidth, ch, aspectHeight);
        if (fitWidth > cw)
            --fitWidth;
        // The full width is tried first. At 320 by 240 without margins, a 400 by 400 client gives
        // 400 by 300; in 400 by 200 the height would be 299, so the height limits and the result
        // is 267 by 200.
        if (fitHeight <= ch) {
            w = cw;
            h = fitHeight;
        } else {
            w = fitWidth;
            h = ch;
        }
    }

    zvkRect rect(0, 0, w + inner.left + inner.right, h + inner.top + inner.bottom);
    // Centring shares out only the room left beside the content: 400 wide with content of 267
    // gives x = 66. Right alignment counts back from the client edge, so x turns negative when the
    // rectangle is too wide.
    if (flags & zvkFitCentreHorizontal)
        rect.position.x = outer.left + (cw - w) / 2;
    else if (flags & zvkFitLeft)
        rect.position.x = outer.left;
    else if (flags & zvkFitRight)
        rect.position.x = clientWidth - outer.right - rect.size.x;
    if (flags & zvkFitCentreVertical)
        rect.position.y = outer.top + (ch - h) / 2;
    else if (flags & zvkFitTop)
        rect.position.y = outer.top;
    else if (flags & zvkFitBottom)
        rect.position.y = clientHeight - outer.bottom - rect.size.y;
    return rect;
}
