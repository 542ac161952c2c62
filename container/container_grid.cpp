/*
 * Arranges a gallery's items in equal cells, scrolls them by whole rows and tells where each one
 * goes. LayoutForCells chooses a grid for a wanted number of cells, and setGrid installs it and
 * corrects the scroll position. Fitting, zooming and following a resize all build on these; the
 * zoom steps try grids on the live object and put the saved state back when none suits. The area
 * and the reference item must be set before a layout is asked for. The first shown index stays a
 * multiple of the column count.
 */
#include "container/container_grid.h"

#include <algorithm>

// Every division below is by a size the reference item or the panel gives,
// which can be 0 (an empty reference, a collapsed panel): a layout that would
// divide by a size that is not positive is refused, so a collapsed gallery
// ends as one cell of the minimum size.

void zvkContainerGrid::SetArea(int width, int height, int scrollBarWidth)
{
    m_width = width;
    m_height = height;
    m_scrollBarWidth = scrollBarWidth;
}

bool zvkContainerGrid::AddPreferredLayout(int cells, int columns)
{
    if (cells == 0 || columns == 0)
        return false;
    // The first pair for a cell count wins: after 6 cells in 3 columns, 6 cells in 2 columns is
    // refused.
    for (const zvkPreferredLayout& pair : m_preferred) {
        if (pair.cells == cells)
            return false;
    }
    m_preferred.push_back({cells, columns});
    return true;
}

void zvkContainerGrid::Reset()
{
    // Only the grid and the scroll position go; the area, the preferred pairs and the highlighted
    // index stay.
    m_grid = Grid();
    m_first = 0;
    m_itemRows = 0;
}

std::optional<zvkContainerGrid::Grid> zvkContainerGrid::layoutByRows(int rows, int cells,
                                                                     zvkGridPreference preference) const
{
    // The row count fixes the cell height, the reference item turns that into a width, and the
    // width decides how many columns fit. Null means that the cells would fall below the minimum
    // size, which ends the caller's search.
    const zvkPoint minimum = m_reference->GetMinimumSize();
    if (rows < 1)
        return std::nullopt;
    Grid grid;
    grid.rows = rows;
    grid.cellHeight = m_height / rows;
    if (grid.cellHeight < minimum.y)
        return std::nullopt;
    grid.cellWidth = m_reference->GetWidthForHeight(grid.cellHeight);
    if (grid.cellWidth < minimum.x || grid.cellWidth <= 0)
        return std::nullopt;
    int available = m_width - 4;
    grid.columns = std::max(available / grid.cellWidth, 1);
    // Items left over need a scroll bar, which takes width from the columns. With width 404, a bar
    // of 20 and cells 100 wide, 4 columns fit at first; 2 rows then hold 8 of 10 items, so 380
    // pixels remain for 3 columns.
    if (rows * grid.columns < m_itemCount) {
        available = m_width - m_scrollBarWidth - 4;
        grid.columns = std::max(available / grid.cellWidth, 1);
    }
    // Spreads the leftover width over the columns: 380 pixels in 3 columns make cells of 126.
    grid.cellWidth = available / grid.columns;
    if (grid.cellWidth < minimum.x)
        return std::nullopt;
    // Still too few cells, so another column count is looked up. Larger takes it only when it is
    // above the present count, Smaller only when it is below.
    if (rows * grid.columns < cells) {
        const int found = searchColumns(rows, cells);
        const bool keep = preference == zvkGridPreference::Larger ? grid.columns >= found : grid.columns <= found;
        if (!keep) {
            grid.columns = found;
            // The new column count may change whether all items fit, so the scroll bar's width is
            // decided afresh.
            grid.cellWidth = rows * grid.columns < m_itemCount ? (m_width - m_scrollBarWidth - 4) / grid.columns
                                                               : (m_width - 4) / grid.columns;
        }
    }
    return grid;
}

std::optional<zvkContainerGrid::Grid> zvkContainerGrid::layoutByColumns(int columns, int cells,
                                                                        zvkGridPreference preference) const
{
    // The mirror of layoutByRows: the column count fixes the width, the reference item gives the
    // height, and the height decides the rows.
    const zvkPoint minimum = m_reference->GetMinimumSize();
    if (columns < 1)
        return std::nullopt;
    Grid grid;
    grid.columns = columns;
    grid.cellWidth = (m_width - 4) / columns;
    if (grid.cellWidth < minimum.x)
        return std::nullopt;
    int height = m_reference->GetHeightForWidth(grid.cellWidth);
    if (height < minimum.y || height <= 0)
        return std::nullopt;
    grid.rows = std::max(m_height / height, 1);
    // The column count is kept when a scroll bar is needed, so the cells get narrower and their
    // height and the rows must be worked out again.
    if (columns * grid.rows < m_itemCount) {
        grid.cellWidth = (m_width - m_scrollBarWidth - 4) / columns;
        if (grid.cellWidth < minimum.x)
            return std::nullopt;
        height = m_reference->GetHeightForWidth(grid.cellWidth);
        if (height < minimum.y || height <= 0)
            return std::nullopt;
        grid.rows = std::max(m_height / height, 1);
    }
    // Stretches the rows over the full height: a panel of 300 with a reference height of 90 has 3
    // rows of 100.
    grid.cellHeight = m_height / grid.rows;
    if (grid.cellHeight < minimum.y)
        return std::nullopt;
    if (columns * grid.rows < cells) {
        const int found = searchRows(columns, cells);
        const bool keep = preference == zvkGridPreference::Larger ? grid.rows >= found : grid.rows <= found;
        if (!keep) {
            grid.rows = found;
            grid.cellHeight = m_height / grid.rows;
            grid.cellWidth = grid.rows * columns < m_itemCount ? (m_width - m_scrollBarWidth - 4) / columns
                                                               : (m_width - 4) / columns;
        }
    }
    return grid;
}

// The widest column count that gives exactly these rows and holds the cells;
// 1 when none does.
int zvkContainerGrid::searchColumns(int rows, int cells) const
{
    const int minimumWidth = m_reference->GetMinimumSize().x;
    if (minimumWidth <= 0)
        return 1;
    // Counts down from the most columns the minimum width allows, so the first hit is the widest.
    // A hit must give exactly the wanted rows, counted with the scroll bar's width taken off when
    // the items overflow.
    for (int columns = (m_width - 4) / minimumWidth; columns >= 1; --columns) {
        const int height = m_reference->GetHeightForWidth((m_width - 4) / columns);
        if (height <= 0)
            continue;
        const int fitting = m_height / height;
        int used = fitting;
        if (columns * fitting < m_itemCount) {
            const int narrower = m_reference->GetHeightForWidth((m_width - m_scrollBarWidth - 4) / columns);
            used = narrower > 0 ? m_height / narrower : 1;
        }
        if (used == rows && columns * fitting >= cells)
            return columns;
    }
    return 1;
}

int zvkContainerGrid::searchRows(int columns, int cells) const
{
    const int minimumHeight = m_reference->GetMinimumSize().y;
    if (minimumHeight <= 0)
        return 1;
    // As searchColumns, but from the most rows downward. The scroll bar takes width only, so it
    // changes the columns that fit and not the cell height.
    for (int rows = m_height / minimumHeight; rows >= 1; --rows) {
        const int width = m_reference->GetWidthForHeight(m_height / rows);
        if (width <= 0)
            continue;
        const int fitting = (m_width - 4) / width;
        int used = fitting;
        if (rows * fitting < m_itemCount)
            used = (m_width - m_scrollBarWidth - 4) / width;
        if (used == columns && rows * fitting >= cells)
            return rows;
    }
    return 1;
}

bool zvkContainerGrid::isListed(const Grid& grid) const
{
    // Capped at the item count, so that a grid with empty cells can match: 5 items in 2 rows of 3
    // are looked up as 5 cells, not 6.
    const int cells = std::min(grid.cells(), m_itemCount);
    return std::any_of(m_preferred.begin(), m_preferred.end(), [&](const zvkPreferredLayout& pair) {
        return pair.cells == cells && pair.columns == grid.columns;
    });
}

std::int64_t zvkContainerGrid::imageArea(const Grid& grid) const
{
    const zvkRect fitted = m_reference->GetFittedChildRect(grid.cellWidth, grid.cellHeight);
    // Measures the image as fitted into its cell, since a cell can grow without its image growing.
    // The first factor is widened so that the product is computed in 64 bits.
    return std::int64_t{fitted.size.x} * fitted.size.y;
}

std::int64_t zvkContainerGrid::GetImageArea() const
{
    return imageArea(m_grid);
}

void zvkContainerGrid::setGrid(const Grid& grid)
{
    m_grid = grid;
    // Rounds up: 10 items in 4 columns take 3 rows. The grid is stored before this because
    // reachableFirst reads it.
    m_itemRows = grid.columns > 0 ? (m_itemCount + grid.columns - 1) / grid.columns : 0;
    // A first index kept from the previous grid may lie off the new columns
    // or leave the last page part empty, and the scroll bar could then no
    // longer reach the items above it.
    m_first = reachableFirst(m_first);
}

void zvkContainerGrid::LayoutForCells(int cells, zvkGridPreference preference)
{
    // A preferred pair for exactly this count comes before any search.
    for (const zvkPreferredLayout& pair : m_preferred) {
        if (pair.cells != cells)
            continue;
        if (pair.columns == 0)
            return;
        if (const std::optional<Grid> grid = layoutByColumns(pair.columns, cells, preference)) {
            setGrid(*grid);
            return;
        }
        // Cells below the minimum: the general choice below.
        break;
    }

    if (cells == 1) {
        // One cell fills the panel and is not checked against the minimum size. From two items on,
        // room is left for the scroll bar.
        const int width = m_itemCount >= 2 ? m_width - m_scrollBarWidth - 4 : m_width - 4;
        setGrid({1, 1, width, m_height});
        return;
    }

    std::optional<Grid> byRows;
    // Adds rows until the cells are reached or a layout is refused, keeping the last one accepted,
    // which may hold fewer cells than asked. A request for 0 cells stops at the first accepted
    // row.
    for (int rows = 1;; ++rows) {
        const std::optional<Grid> grid = layoutByRows(rows, cells, preference);
        if (!grid)
            break;
        byRows = grid;
        if (grid->cells() >= cells)
            break;
    }
    std::optional<Grid> byColumns;
    for (int columns = 1;; ++columns) {
        const std::optional<Grid> grid = layoutByColumns(columns, cells, preference);
        if (!grid)
            break;
        byColumns = grid;
        if (grid->cells() >= cells)
            break;
    }

    if (!byRows && !byColumns) {
        const zvkPoint minimum = m_reference->GetMinimumSize();
        setGrid({1, 1, minimum.x, minimum.y});
        return;
    }
    if (!byRows || !byColumns) {
        setGrid(byRows ? *byRows : *byColumns);
        return;
    }

    // A listed grid beats an unlisted one. Otherwise, if both hold all the cells, the image area
    // decides, and if not, the number of cells does; the preference says which end wins. A tie
    // goes to the grid found by rows.
    const bool rowsListed = isListed(*byRows);
    const bool columnsListed = isListed(*byColumns);
    bool rowsWin;
    if (rowsListed != columnsListed) {
        rowsWin = rowsListed;
    } else if (byRows->cells() >= cells && byColumns->cells() >= cells) {
        const std::int64_t rowsArea = imageArea(*byRows);
        const std::int64_t columnsArea = imageArea(*byColumns);
        rowsWin = preference == zvkGridPreference::Larger ? rowsArea >= columnsArea : rowsArea <= columnsArea;
    } else {
        rowsWin = preference == zvkGridPreference::Larger ? byRows->cells() >= byColumns->cells()
                                                          : byRows->cells() <= byColumns->cells();
    }
    setGrid(rowsWin ? *byRows : *byColumns);
}

bool zvkContainerGrid::IsItemVisible(int index) const
{
    return m_grid.columns > 0 && index >= 0 && index < m_itemCount && index >= m_first &&
        index <= m_first + m_grid.cells() - 1;
}

int zvkContainerGrid::GetVisibleItemCount() const
{
    if (m_grid.columns <= 0)
        return 0;
    return std::max(std::min(m_grid.cells(), m_itemCount - m_first), 0);
}

int zvkContainerGrid::reachableFirst(int index) const
{
    const int columns = m_grid.columns;
    if (columns <= 0)
        return 0;
    // Brings the index into the list, then back to the start of its row; an empty list gives 0.
    int first = std::min(std::max(index, 0), m_itemCount - 1);
    first = std::max(first, 0) / columns * columns;
    // Whole empty rows at the end of the page are taken back. With 10 items in 3 columns and 2
    // rows, index 9 leaves 5 cells empty, so the page moves up one row and starts at 6.
    const int missing = m_grid.cells() - (m_itemCount - first);
    if (missing >= columns)
        first -= missing / columns * columns;
    return std::max(first, 0);
}

void zvkContainerGrid::ScrollTo(int index)
{
    m_first = reachableFirst(index);
    // The highlight does not stay out of view: it moves to the first shown item. A negative value
    // means no highlight and is left alone.
    if (m_highlighted >= 0 && !IsItemVisible(m_highlighted) && m_itemCount > 0)
        m_highlighted = m_first;
}

void zvkContainerGrid::ScrollToRow(int row)
{
    // Without items the last row is -1, and reachableFirst turns the negative index into 0.
    ScrollTo(m_grid.columns * std::min(row, m_itemRows - 1));
}

void zvkContainerGrid::MakeItemVisible(int index)
{
    if (m_grid.columns <= 0 || IsItemVisible(index))
        return;
    // Puts the item's row at the top of the page, or lower when the list ends before the page is
    // full.
    ScrollTo(m_grid.columns * std::min(index / m_grid.columns, m_itemRows - 1));
}

void zvkContainerGrid::FitToWindow()
{
    const zvkPoint minimum = m_reference->GetMinimumSize();
    // Remembered for FollowResize, which keeps the columns only if the reference item fitted at
    // the last full fit.
    m_referenceFits = minimum.x < m_width - 4 && minimum.y < m_height;
    if (m_itemCount > 0)
        LayoutForCells(m_itemCount, zvkGridPreference::Larger);
    else
        LayoutForCells(m_preferred.empty() ? 0 : m_preferred.front().cells, zvkGridPreference::Larger);
    if (m_highlighted >= 0)
        MakeItemVisible(m_highlighted);
}

void zvkContainerGrid::SetMaximalEnlargement()
{
    if (m_itemCount <= 0)
        return;
    LayoutForCells(1, zvkGridPreference::Smaller);
    // With a single cell any item can be the first, so the highlighted one is shown itself.
    ScrollTo(m_highlighted >= 0 ? m_highlighted : m_first);
}

bool zvkContainerGrid::scrollAndCheckFill()
{
    ScrollTo(m_highlighted >= 0 ? m_highlighted : m_first);
    const int visible = GetVisibleItemCount();
    const int columns = m_grid.columns;
    if (columns <= 0)
        return false;
    // Rejects a grid that cannot show one full row, such as 2 items in 3 columns. A single column
    // must be filled to its last row.
    const bool oneRow = visible / columns > 1 || visible >= columns;
    return oneRow && (columns != 1 || visible >= m_grid.rows);
}

void zvkContainerGrid::restore(const State& state)
{
    m_grid = state.grid;
    m_first = state.first;
    m_itemRows = state.itemRows;
    m_highlighted = state.highlighted;
}

void zvkContainerGrid::ZoomIn()
{
    if (m_itemCount < 1 || m_grid.cells() <= 1)
        return;
    const State saved = save();
    // Taken before the loop, since each try replaces the grid being compared against.
    const std::int64_t area = GetImageArea();
    for (int cells = saved.grid.cells() - 1; cells >= 1; --cells) {
        LayoutForCells(cells, zvkGridPreference::Larger);
        const std::int64_t newArea = GetImageArea();
        // The step ends at the first grid with a larger image. An equal size is accepted only for
        // a single cell, so that the last step can still be reached.
        if ((newArea > area || (newArea == area && m_grid.cells() == 1)) && scrollAndCheckFill())
            return;
    }
    restore(saved);
}

void zvkContainerGrid::ZoomOut()
{
    bool allVisible = true;
    for (int index = 0; index < m_itemCount && allVisible; ++index)
        allVisible = IsItemVisible(index);
    // With everything in view smaller images would show nothing more, so the only change left is
    // to the preferred column count for these items. An empty gallery counts as all visible.
    if (allVisible) {
        for (const zvkPreferredLayout& pair : m_preferred) {
            if (pair.cells == m_itemCount && pair.columns != m_grid.columns) {
                if (const std::optional<Grid> grid = layoutByColumns(pair.columns, m_itemCount,
                                                                     zvkGridPreference::Larger))
                    setGrid(*grid);
            }
        }
        return;
    }
    const zvkPoint minimum = m_reference->GetMinimumSize();
    if (minimum.x <= 0 || minimum.y <= 0)
        return;
    // The number of minimum-size cells the panel holds bounds the search: 404 by 300 with a
    // minimum of 100 by 100 gives 3 * 4 = 12.
    const int most = std::max(m_height / minimum.y, 1) * std::max((m_width - 4) / minimum.x, 1);
    const State saved = save();
    const std::int64_t area = GetImageArea();
    for (int cells = saved.grid.cells() + 1; cells <= most; ++cells) {
        LayoutForCells(cells, zvkGridPreference::Larger);
        if (GetImageArea() < area && scrollAndCheckFill())
            return;
    }
    restore(saved);
}

void zvkContainerGrid::FollowResize()
{
    if (m_grid.columns > 0 && m_grid.rows > 0 && m_referenceFits) {
        const State saved = save();
        // The cells shown so far are what the new grid should hold.
        const std::optional<Grid> grid = layoutByColumns(saved.grid.columns, saved.grid.cells(),
                                                         zvkGridPreference::Larger);
        // The columns are kept only if no row is lost; otherwise the whole layout is chosen anew
        // by FitToWindow.
        if (grid && grid->columns == saved.grid.columns && grid->rows >= saved.grid.rows) {
            setGrid(*grid);
            if (m_highlighted >= 0)
                MakeItemVisible(m_highlighted);
            return;
        }
        restore(saved);
    }
    FitToWindow();
}

std::optional<zvkRect> zvkContainerGrid::GetItemPlacement(int index) const
{
    const int columns = m_grid.columns;
    // Bounded by the page and not by the item count, so an empty cell on the last page has a place
    // too.
    if (columns <= 0 || index < m_first || index > m_first + m_grid.cells() - 1)
        return std::nullopt;
    const int offset = index - m_first;
    // Fills row by row: with 3 columns and the page starting at 3, item 7 has offset 4 and stands
    // in column 1 of row 1, counted from 0.
    return zvkRect(offset % columns * m_grid.cellWidth, offset / columns * m_grid.cellHeight, m_grid.cellWidth,
                   m_grid.cellHeight);
}

zvkGridScrollBar zvkContainerGrid::GetScrollBar() const
{
    zvkGridScrollBar bar;
    if (m_grid.columns > 0) {
        // The bar counts rows, not items: 10 items in 4 columns with 2 rows in view give a range
        // of 3 and a page of 2, so it is shown.
        bar.position = m_first / m_grid.columns;
        bar.thumb = m_grid.rows;
        bar.page = m_grid.rows;
        bar.range = m_itemRows;
    }
    bar.shown = bar.page < bar.range;
    return bar;
}

int zvkKeepSashShare(int position, int oldWidth, int newWidth)
{
    if (oldWidth <= 0)
        return position;
    // Multiplies before dividing, as the share alone would round to 0: 300 of 900 becomes 200 of
    // 600. Without an old width there is no share, and the position stays.
    return position * newWidth / oldWidth;
}
