#pragma once
// Where printed video frames go on landscape pages: a single frame takes the
// whole content area; a range of frames is laid out as a grid of at most
// 4 rows of 5 frames per page. Each picture has a one-line caption under it.
#include "foundation/geometry.h"

class zvkVideoFrameGrid {
public:
    static constexpr unsigned maxRows = 4;
    static constexpr unsigned maxColumns = 5;
    static constexpr unsigned framesPerPage = maxRows * maxColumns;

    // The grid of a range of frameCount frames: a range that fits one page
    // takes as few rows as it needs, and one row only as many columns.
    explicit zvkVideoFrameGrid(unsigned frameCount);

    unsigned GetRows() const { return m_rows; }
    unsigned GetColumns() const { return m_columns; }
    unsigned GetPages() const { return m_pages; }
    // The frames printed on the page (0-based): full pages, then the rest.
    unsigned GetFramesOnPage(unsigned page) const;

    // The picture rectangle of a cell (0-based, row by row) on a page whose
    // content rectangle is given; the caption below it is textHeight high.
    // Empty for a grid without frames.
    zvkRect GetImageRect(const zvkRect& content, unsigned cell, int textHeight) const;

private:
    unsigned m_frameCount;
    unsigned m_rows;
    unsigned m_columns;
    unsigned m_pages;
};

// The picture rectangle of a frame printed alone on a page.
zvkRect zvkGetSingleFrameImageRect(const zvkRect& content, int textHeight);

// The caption under a picture of imageWidth by imageHeight pixels drawn into
// imageRect with its aspect kept: as wide as imageRect, just below the
// picture.
zvkRect zvkGetFrameCaptionRect(const zvkRect& imageRect, int imageWidth, int imageHeight, int textHeight);
