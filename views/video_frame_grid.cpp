/*
 * Turns a frame count into rows, columns and pages once, in the constructor, and derives frame
 * counts and cell rectangles from them by integer arithmetic. Picture heights leave room for the
 * caption, which is then placed from the fitted picture's bottom edge.
 */
#include "views/video_frame_grid.h"

#include "uikit/colour_functions.h"

#include <algorithm>

namespace {

unsigned divideRoundingUp(unsigned value, unsigned divisor)
{
    return value / divisor + (value % divisor != 0 ? 1 : 0);
}

} // namespace

zvkVideoFrameGrid::zvkVideoFrameGrid(unsigned frameCount)
    : m_frameCount(frameCount),
      m_rows(maxRows),
      m_columns(maxColumns),
      m_pages(divideRoundingUp(frameCount, framesPerPage))
{
    // 7 frames give 2 rows of 5, and 3 give 1 row of 3. 0 give no rows, which GetImageRect checks
    // before it divides.
    if (frameCount < framesPerPage) {
        m_rows = divideRoundingUp(frameCount, maxColumns);
        m_columns = m_rows == 1 ? frameCount : maxColumns;
    }
}

unsigned zvkVideoFrameGrid::GetFramesOnPage(unsigned page) const
{
    if (page >= m_pages)
        return 0;
    // The check above keeps the subtraction from wrapping: 23 frames give 20, then 3.
    return std::min(framesPerPage, m_frameCount - page * framesPerPage);
}

zvkRect zvkVideoFrameGrid::GetImageRect(const zvkRect& content, unsigned cell, int textHeight) const
{
    if (m_rows == 0 || m_columns == 0)
        return zvkRect();
    const int b = zvkGetBorderSize();
    const int columns = static_cast<int>(m_columns);
    const int cellWidth = content.size.x / columns;
    const int cellHeight = content.size.y / static_cast<int>(m_rows);
    const int column = static_cast<int>(cell % m_columns);
    const int row = static_cast<int>(cell / m_columns);
    const int x = b + content.position.x + column * cellWidth;
    const int y = b + content.position.y + row * cellHeight;
    // The three borders lie above the picture, between it and the caption, and below the caption.
    return zvkRect(x, y, cellWidth - 2 * b, cellHeight - 3 * b - textHeight);
}

zvkRect zvkGetSingleFrameImageRect(const zvkRect& content, int textHeight)
{
    const int b = zvkGetBorderSize();
    zvkRect r = content;
    r.position.y += b;
    r.size.y -= 3 * b + textHeight;
    return r;
}

zvkRect zvkGetFrameCaptionRect(const zvkRect& imageRect, int imageWidth, int imageHeight, int textHeight)
{
    const zvkRect fitted = imageRect.FitAspect(imageWidth, imageHeight);
    return zvkRect(imageRect.position.x, zvkGetBorderSize() + fitted.GetBottom(), imageRect.size.x, textHeight);
}
