#pragma once
// The gallery's grid as arithmetic only: how many columns and rows of equal
// cells, how large, which items are in view and where, the scroll bar's
// figures, zooming and following a resize. The container feeds it the sizes
// of its windows and the reference item's rules, and carries out what it
// decides on the item windows.
#include "foundation/geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

// The rules of the hidden item that stands for every cell.
class zvkGridReferenceItem {
public:
    virtual ~zvkGridReferenceItem() = default;
    // x: the minimum cell width, y: the minimum cell height.
    virtual zvkPoint GetMinimumSize() const = 0;
    // The cell width that keeps the item's aspect for a cell height.
    virtual int GetWidthForHeight(int height) const = 0;
    // The cell height that keeps the item's aspect for a cell width.
    virtual int GetHeightForWidth(int width) const = 0;
    // The rectangle the item's image takes in a cell of that size.
    virtual zvkRect GetFittedChildRect(int width, int height) const = 0;
};

enum class zvkGridPreference { Larger, Smaller };

struct zvkPreferredLayout {
    int cells = 0; // number of cells wanted
    int columns = 0;
};

struct zvkGridScrollBar {
    int position = 0;
    int thumb = 1;
    int range = 1;
    int page = 1;
    bool shown = false;
};

class zvkContainerGrid {
public:
    explicit zvkContainerGrid(const zvkGridReferenceItem& reference) : m_reference(&reference) { }

    // The reference item changes with the container's mode.
    void SetReference(const zvkGridReferenceItem& reference) { m_reference = &reference; }

    // W: the gallery panel's client width; H: the item area's client height;
    // B: the scroll bar's width.
    void SetArea(int width, int height, int scrollBarWidth);
    void SetItemCount(int count) { m_itemCount = count; }
    int GetItemCount() const { return m_itemCount; }
    // -1 for none. Scrolling may move the highlight; the container reads it back.
    void SetHighlighted(int index) { m_highlighted = index; }
    int GetHighlighted() const { return m_highlighted; }

    // Appends the pair unless either number is 0 or the cells are listed.
    bool AddPreferredLayout(int cells, int columns);
    const std::vector<zvkPreferredLayout>& GetPreferredLayouts() const { return m_preferred; }

    // Every grid figure back to 0.
    void Reset();
    void SetFirstVisible(int index) { m_first = index; }

    // Chooses columns, rows and the cell size for n cells wanted.
    void LayoutForCells(int cells, zvkGridPreference preference);
    // Keeps the first visible index a multiple of the columns within the
    // items, with the last page full.
    void ScrollTo(int index);
    // The scroll bar's row, at most the last one.
    void ScrollToRow(int row);
    void MakeItemVisible(int index);
    void FitToWindow();
    void SetMaximalEnlargement();
    void ZoomIn();
    void ZoomOut();
    // After the gallery panel changed its size.
    void FollowResize();

    // Where item i goes, or nothing when it is out of view.
    std::optional<zvkRect> GetItemPlacement(int index) const;
    zvkGridScrollBar GetScrollBar() const;
    bool IsItemVisible(int index) const;
    int GetVisibleItemCount() const;

    int GetColumns() const { return m_grid.columns; }
    int GetRows() const { return m_grid.rows; }
    int GetFirstVisible() const { return m_first; }
    int GetCellWidth() const { return m_grid.cellWidth; }
    int GetCellHeight() const { return m_grid.cellHeight; }
    int GetItemRows() const { return m_itemRows; }
    bool DoesReferenceFit() const { return m_referenceFits; }
    // The area of the image in one cell of the current grid.
    std::int64_t GetImageArea() const;

private:
    struct Grid {
        int columns = 0;
        int rows = 0;
        int cellWidth = 0;
        int cellHeight = 0;
        int cells() const { return columns * rows; }
    };
    struct State {
        Grid grid;
        int first;
        int itemRows;
        int highlighted;
    };

    std::optional<Grid> layoutByRows(int rows, int cells, zvkGridPreference preference) const;
    std::optional<Grid> layoutByColumns(int columns, int cells, zvkGridPreference preference) const;
    int searchColumns(int rows, int cells) const;
    int searchRows(int columns, int cells) const;
    bool isListed(const Grid& grid) const;
    std::int64_t imageArea(const Grid& grid) const;
    void setGrid(const Grid& grid);
    // The first visible index for a scroll to that index: a multiple of the
    // columns within the items, with the last page full.
    int reachableFirst(int index) const;
    // After scrolling to the highlighted item (or staying), whether the
    // visible items fill at least one row.
    bool scrollAndCheckFill();
    State save() const { return {m_grid, m_first, m_itemRows, m_highlighted}; }
    void restore(const State& state);

    const zvkGridReferenceItem* m_reference;
    int m_width = 0;
    int m_height = 0;
    int m_scrollBarWidth = 0;
    int m_itemCount = 0;
    int m_highlighted = -1;
    std::vector<zvkPreferredLayout> m_preferred;
    Grid m_grid;
    int m_first = 0;
    int m_itemRows = 0;
    bool m_referenceFits = false;
};

// The splitter's sash after a resize keeps its share of the width; kept as
// it is while no earlier width is known.
int zvkKeepSashShare(int position, int oldWidth, int newWidth);
