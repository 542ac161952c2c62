// The gallery grid's arithmetic over a stand-in reference item that keeps a
// 4 : 3 aspect above a minimum cell.
#include "container/container_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Both conversions use whole-number arithmetic and return 0 when their divisor is 0, so a
// reference built as {0, 0, 0, 0} can be passed to the grid without a division by zero in this
// class.
class FakeReference : public zvkGridReferenceItem {
public:
    FakeReference(int minimumWidth, int minimumHeight, int aspectWidth, int aspectHeight)
        : m_minimum(minimumWidth, minimumHeight), m_aspectWidth(aspectWidth), m_aspectHeight(aspectHeight)
    {
    }
    zvkPoint GetMinimumSize() const override { return m_minimum; }
    int GetWidthForHeight(int height) const override
    {
        // Multiplying before dividing keeps the precision: 30 high gives 30 * 4 / 3 = 40 wide,
        // while 4 / 3 taken first would be 1 and give 30.
        return m_aspectHeight > 0 ? height * m_aspectWidth / m_aspectHeight : 0;
    }
    int GetHeightForWidth(int width) const override
    {
        // The inverse truncates too, so a round trip can lose pixels: 100 high gives 133 wide, and
        // 133 wide gives 99 high.
        return m_aspectWidth > 0 ? width * m_aspectHeight / m_aspectWidth : 0;
    }
    zvkRect GetFittedChildRect(int width, int height) const override
    {
        return zvkRect(0, 0, width, height).FitAspect(m_aspectWidth, m_aspectHeight);
    }

private:
    zvkPoint m_minimum;
    int m_aspectWidth;
    int m_aspectHeight;
};

// Width handed to SetArea for the scroll bar. The expected cell widths below subtract it wherever
// the bar needs room.
constexpr int scrollBar = 16;

// Members are initialised in declaration order, so reference has to stay above grid, whose
// constructor takes it. On destruction the grid goes first.
struct GridFixture {
    // The default item has a minimum of 40 by 30, which is exactly 4 : 3. The argument is copied
    // into the member, so a temporary may be passed.
    GridFixture(int width, int height, int items, const FakeReference& itemLayout = {40, 30, 4, 3})
        : reference(itemLayout), grid(reference)
    {
        // Only the area and the item count are set here. Each test picks its own layout call
        // afterwards, since preferred pairs and the highlight have to be in place before it.
        grid.SetArea(width, height, scrollBar);
        grid.SetItemCount(items);
    }
    FakeReference reference;
    zvkContainerGrid grid;
};

} // namespace

// The pair (10, 5) means ten cells in five columns, hence two rows. Panels of very different
// shapes show that the pair wins over the shape that would suit the panel best.
TEST(ContainerGrid, TenItemsWithPreferredPairShowTwoRowsOfFiveInAnyPanel)
{
    struct Case {
        const char* panel;
        int width;
        int height;
    };
    for (const Case& panel : {Case{"wide", 1000, 300}, Case{"tall", 400, 900}, Case{"square", 700, 700}}) {
        GridFixture fixture(panel.width, panel.height, 10);
        zvkContainerGrid& grid = fixture.grid;
        // The pair must be known before FitToWindow, which looks it up for the item count.
        ASSERT_TRUE(grid.AddPreferredLayout(10, 5));
        grid.FitToWindow();
        EXPECT_EQ(grid.GetColumns(), 5) << panel.panel;
        EXPECT_EQ(grid.GetItemRows(), 2) << panel.panel;
        EXPECT_GE(grid.GetCellWidth(), 40) << panel.panel;
        EXPECT_GE(grid.GetCellHeight(), 30) << panel.panel;
        EXPECT_TRUE(grid.DoesReferenceFit()) << panel.panel;
        // Every item in view, row by row.
        for (int index = 0; index < 10; ++index) {
            // Placements are relative to the visible area and fill row by row. Index 7 stands in
            // column 7 % 5 = 2 and row 7 / 5 = 1, so its corner is two cell widths across and one
            // cell height down.
            const std::optional<zvkRect> place = grid.GetItemPlacement(index);
            ASSERT_TRUE(place) << panel.panel << " " << index;
            EXPECT_EQ(*place,
                      zvkRect(index % 5 * grid.GetCellWidth(), index / 5 * grid.GetCellHeight(), grid.GetCellWidth(),
                              grid.GetCellHeight()));
        }
        EXPECT_FALSE(grid.GetScrollBar().shown) << panel.panel;
    }
}

// A pair needs a nonzero cell count and column count, and the cell count acts as its key: (10, 2)
// is refused once (10, 5) is there, and the first entry stays.
TEST(ContainerGrid, PreferredPairsRefuseZerosAndRepeatedCells)
{
    GridFixture fixture(1000, 300, 0);
    EXPECT_FALSE(fixture.grid.AddPreferredLayout(0, 5));
    EXPECT_FALSE(fixture.grid.AddPreferredLayout(10, 0));
    EXPECT_TRUE(fixture.grid.AddPreferredLayout(10, 5));
    EXPECT_FALSE(fixture.grid.AddPreferredLayout(10, 2));
    ASSERT_EQ(fixture.grid.GetPreferredLayouts().size(), 1u);
    // Without items the grid is fitted for the first pair's cells.
    fixture.grid.FitToWindow();
    EXPECT_EQ(fixture.grid.GetColumns(), 5);
    // Columns describe the layout, item rows the content: without items there are five columns but
    // no rows, and the scroll range is 0 as well.
    EXPECT_EQ(fixture.grid.GetItemRows(), 0);
    EXPECT_EQ(fixture.grid.GetScrollBar().range, 0);
}

TEST(ContainerGrid, SingleCellLeavesRoomForScrollBarOnlyFromTwoItems)
{
    GridFixture one(640, 480, 1);
    one.grid.FitToWindow();
    EXPECT_EQ(one.grid.GetColumns(), 1);
    EXPECT_EQ(one.grid.GetRows(), 1);
    // Four pixels of the width stay unused even with a single item, but no scroll bar width is
    // taken off. The height is used in full.
    EXPECT_EQ(one.grid.GetCellWidth(), 640 - 4);
    EXPECT_EQ(one.grid.GetCellHeight(), 480);

    GridFixture two(640, 480, 2);
    // The highlight is set first because the enlargement scrolls to it. Set afterwards, it could
    // not decide which of the two items is shown.
    two.grid.SetHighlighted(1);
    two.grid.SetMaximalEnlargement();
    // With a second item out of view the bar needs its room: 640 - 16 - 4 = 620.
    EXPECT_EQ(two.grid.GetCellWidth(), 640 - scrollBar - 4);
    EXPECT_EQ(two.grid.GetCellHeight(), 480);
    // The view follows the highlighted item.
    EXPECT_EQ(two.grid.GetFirstVisible(), 1);
    // The bar counts in rows, not pixels. With one column a row is an item, so the second item is
    // position 1, with a page of 1 in a range of 2.
    const zvkGridScrollBar bar = two.grid.GetScrollBar();
    EXPECT_EQ(bar.position, 1);
    EXPECT_EQ(bar.page, 1);
    EXPECT_EQ(bar.range, 2);
    EXPECT_TRUE(bar.shown);
}

TEST(ContainerGrid, CollapsedGalleryIsOneMinimumCell)
{
    // An empty reference in a collapsed panel: every size that would divide is 0.
    struct Case {
        int width;
        int height;
        int items;
        FakeReference reference;
    };
    // The cases are a reference without minimum or aspect, one with an aspect but no minimum, a
    // usable reference in a panel of no size, and an empty reference in a panel that does have
    // room.
    for (const Case& test : {Case{3, 0, 10, {0, 0, 0, 0}}, Case{3, 0, 10, {0, 0, 4, 3}}, Case{0, 0, 3, {40, 30, 4, 3}},
                             Case{500, 400, 10, {0, 0, 0, 0}}}) {
        GridFixture fixture(test.width, test.height, test.items, test.reference);
        zvkContainerGrid& grid = fixture.grid;
        // The pair would ask for five columns, yet the grid must still fall back to one cell.
        grid.AddPreferredLayout(10, 5);
        grid.SetHighlighted(2);
        grid.FitToWindow();
        // The single cell takes the reference's minimum even where the panel is smaller: 40 by 30
        // in the third case and 0 by 0 in the others.
        const zvkPoint minimum = test.reference.GetMinimumSize();
        EXPECT_EQ(grid.GetColumns(), 1);
        EXPECT_EQ(grid.GetRows(), 1);
        EXPECT_EQ(grid.GetCellWidth(), minimum.x);
        EXPECT_EQ(grid.GetCellHeight(), minimum.y);
        // With one column each item fills a row of its own, so the rows equal the items.
        EXPECT_EQ(grid.GetItemRows(), test.items);
        // Nothing else may divide by the empty sizes either.
        grid.ZoomOut();
        // These calls run on the degenerate grid to show that they return at all. Afterwards only
        // the column count is checked, since it is what must survive them.
        grid.ZoomIn();
        grid.FollowResize();
        grid.ScrollToRow(100);
        grid.SetMaximalEnlargement();
        grid.LayoutForCells(7, zvkGridPreference::Larger);
        EXPECT_EQ(grid.GetColumns(), 1);
    }
}

// Scrolling is by whole rows and stops where the last page is still full. The 23 items in five
// columns make five rows, of which two are visible, so the lowest first row is 5 - 2 = 3, which is
// index 15.
TEST(ContainerGrid, ScrollingPastTheEndShowsFullLastPage)
{
    GridFixture fixture(1000, 300, 23);
    zvkContainerGrid& grid = fixture.grid;
    grid.AddPreferredLayout(10, 5);
    grid.LayoutForCells(10, zvkGridPreference::Larger);
    ASSERT_EQ(grid.GetColumns(), 5);
    ASSERT_EQ(grid.GetRows(), 2);
    // (1000 - 16 - 4) / 5 = 196.
    EXPECT_EQ(grid.GetCellWidth(), (1000 - scrollBar - 4) / 5);
    EXPECT_EQ(grid.GetItemRows(), 5);

    struct Case {
        int index;
        int first;
    };
    // An index is taken down to the start of its row and then limited. 12 lies in row 2 and gives
    // 10, 22 lies in row 4 but is held at row 3 and gives 15, and a negative index gives 0.
    for (const Case& test : {Case{1000, 15}, Case{22, 15}, Case{12, 10}, Case{7, 5}, Case{-3, 0}}) {
        grid.ScrollTo(test.index);
        EXPECT_EQ(grid.GetFirstVisible(), test.first) << test.index;
    }
    grid.ScrollTo(1000);
    const zvkGridScrollBar bar = grid.GetScrollBar();
    // Position 3 plus page 2 equals range 5, so the thumb touches the end of the bar.
    EXPECT_EQ(bar.position, 3);
    EXPECT_EQ(bar.page, 2);
    EXPECT_EQ(bar.thumb, 2);
    EXPECT_EQ(bar.range, 5);
    EXPECT_TRUE(bar.shown);
    // Item 14 is the last one above the view and has no placement, while 15 starts at the origin.
    EXPECT_FALSE(grid.GetItemPlacement(14));
    EXPECT_EQ(grid.GetItemPlacement(15), zvkRect(0, 0, grid.GetCellWidth(), grid.GetCellHeight()));
    // Item 22 is the seventh after the first visible one, 22 - 15 = 7, which is column 2 of row 1.
    EXPECT_EQ(grid.GetItemPlacement(22)->position, zvkPoint(2 * grid.GetCellWidth(), grid.GetCellHeight()));

    // The scroll bar's row is limited to the last one.
    grid.ScrollToRow(0);
    EXPECT_EQ(grid.GetFirstVisible(), 0);
    // Row 9 does not exist. The limit is the last full page, row 3, and not the last item row, 4.
    grid.ScrollToRow(9);
    EXPECT_EQ(grid.GetFirstVisible(), 15);
}

TEST(ContainerGrid, HighlightScrolledOutOfViewPassesToFirstVisible)
{
    GridFixture fixture(1000, 300, 23);
    zvkContainerGrid& grid = fixture.grid;
    grid.AddPreferredLayout(10, 5);
    grid.LayoutForCells(10, zvkGridPreference::Larger);
    grid.SetHighlighted(2);
    // The view now holds items 5 to 14, so the highlight on 2 has left it and moves to 5. Further
    // down, 12 stays because 10 to 19 still contains it.
    grid.ScrollTo(5);
    EXPECT_EQ(grid.GetHighlighted(), 5);
    grid.SetHighlighted(12);
    grid.ScrollTo(10);
    EXPECT_EQ(grid.GetHighlighted(), 12);
    // -1 stands for no highlight, and scrolling must not create one.
    grid.SetHighlighted(-1);
    grid.ScrollTo(0);
    EXPECT_EQ(grid.GetHighlighted(), -1);

    // Making an item visible scrolls by whole rows only when it is out of view.
    grid.MakeItemVisible(21);
    EXPECT_EQ(grid.GetFirstVisible(), 15);
    grid.MakeItemVisible(17);
    EXPECT_EQ(grid.GetFirstVisible(), 15);
    grid.MakeItemVisible(3);
    EXPECT_EQ(grid.GetFirstVisible(), 0);
}

// One cell is the largest layout there is, so zooming in must leave even the width of 640 - 4 as
// it was.
TEST(ContainerGrid, ZoomInOnSingleCellChangesNothing)
{
    GridFixture fixture(640, 480, 1);
    fixture.grid.FitToWindow();
    fixture.grid.ZoomIn();
    EXPECT_EQ(fixture.grid.GetColumns(), 1);
    EXPECT_EQ(fixture.grid.GetRows(), 1);
    EXPECT_EQ(fixture.grid.GetCellWidth(), 636);
}

TEST(ContainerGrid, ZoomInGrowsTheImagesAndKeepsTheHighlightInView)
{
    GridFixture fixture(1000, 300, 23);
    zvkContainerGrid& grid = fixture.grid;
    grid.AddPreferredLayout(10, 5);
    grid.LayoutForCells(10, zvkGridPreference::Larger);
    grid.SetHighlighted(22);
    // This puts the view on its last page, starting at item 15, where a layout with other columns
    // is most likely to lose the highlighted item.
    grid.MakeItemVisible(22);
    // The image area is compared rather than the cell size, because a cell can grow in one
    // direction without its picture getting larger.
    const std::int64_t area = grid.GetImageArea();
    grid.ZoomIn();
    EXPECT_GT(grid.GetImageArea(), area);
    EXPECT_LT(grid.GetColumns() * grid.GetRows(), 10);
    EXPECT_TRUE(grid.IsItemVisible(22));
    EXPECT_EQ(grid.GetHighlighted(), 22);
    // At least one full row of items is in view, and the first of them begins a row. Otherwise
    // items would change columns while scrolling.
    EXPECT_GE(grid.GetVisibleItemCount(), grid.GetColumns());
    EXPECT_EQ(grid.GetFirstVisible() % grid.GetColumns(), 0);

    // Zooming out again shrinks them.
    const std::int64_t larger = grid.GetImageArea();
    const int cells = grid.GetColumns() * grid.GetRows();
    grid.ZoomOut();
    EXPECT_LT(grid.GetImageArea(), larger);
    EXPECT_GT(grid.GetColumns() * grid.GetRows(), cells);
    EXPECT_TRUE(grid.IsItemVisible(22));
}

// With all ten items in view a smaller size would show nothing more, so zooming out keeps the
// layout unless a preferred pair exists for that count.
TEST(ContainerGrid, ZoomOutWithAllItemsVisibleOnlyAppliesThePreferredColumns)
{
    GridFixture fixture(300, 1000, 10);
    zvkContainerGrid& grid = fixture.grid;
    grid.FitToWindow();
    ASSERT_EQ(grid.GetVisibleItemCount(), 10);
    // The narrow panel must not arrive at five columns by itself, or the last part of the test
    // could not tell that the pair was applied.
    ASSERT_NE(grid.GetColumns(), 5);
    const int columns = grid.GetColumns();
    const int width = grid.GetCellWidth();
    // No pair for ten items: nothing changes.
    grid.ZoomOut();
    EXPECT_EQ(grid.GetColumns(), columns);
    EXPECT_EQ(grid.GetCellWidth(), width);

    grid.AddPreferredLayout(10, 5);
    grid.ZoomOut();
    EXPECT_EQ(grid.GetColumns(), 5);
    EXPECT_EQ(grid.GetItemRows(), 2);
}

// Two rows in 300 pixels give a cell height of 150, and that height decides what each resize below
// does.
TEST(ContainerGrid, ResizeKeepsColumnsWhileRowsDoNotShrinkElseFitsAgain)
{
    GridFixture fixture(1000, 300, 10);
    zvkContainerGrid& grid = fixture.grid;
    grid.AddPreferredLayout(10, 5);
    grid.FitToWindow();
    ASSERT_EQ(grid.GetColumns(), 5);
    ASSERT_EQ(grid.GetRows(), 2);

    // Taller: the same columns, more rows.
    grid.SetArea(1000, 600, scrollBar);
    // 600 / 150 = 4 rows at the same cell height, so nothing has to be fitted again although the
    // items fill only two of them.
    grid.FollowResize();
    EXPECT_EQ(grid.GetColumns(), 5);
    EXPECT_EQ(grid.GetRows(), 4);
    EXPECT_EQ(grid.GetCellHeight(), 150);

    // Much lower: fewer rows, so the grid is fitted anew.
    grid.SetArea(1000, 100, scrollBar);
    // In 100 pixels not even one row of 150 fits. The new grid has a single row of five, which
    // leaves item 9 in the second row, so the view has to follow the highlight.
    grid.SetHighlighted(9);
    grid.FollowResize();
    EXPECT_EQ(grid.GetColumns(), 5);
    EXPECT_EQ(grid.GetRows(), 1);
    EXPECT_EQ(grid.GetCellHeight(), 100);
    EXPECT_TRUE(grid.IsItemVisible(9));

    // Too narrow for the reference: fitted, and marked as not fitting.
    grid.SetArea(30, 100, scrollBar);
    grid.FollowResize();
    EXPECT_FALSE(grid.DoesReferenceFit());
    EXPECT_EQ(grid.GetColumns(), 1);
}

TEST(ContainerGrid, EveryLayoutChangeKeepsEveryItemWithinReach)
{
    // A first index left from the grid before would show the items after it
    // with no way back to those above.
    using Step = void (*)(zvkContainerGrid&);
    // Indexes start at 0, so the fifth item is 4 and the eighth is 7.
    const Step enlargeFifth = [](zvkContainerGrid& grid) {
        grid.SetHighlighted(4);
        grid.SetMaximalEnlargement();
    };
    const Step enlargeEighth = [](zvkContainerGrid& grid) {
        grid.SetHighlighted(7);
        grid.SetMaximalEnlargement();
    };
    const Step zoomInAndScrollDown = [](zvkContainerGrid& grid) {
        grid.ZoomIn();
        grid.ScrollTo(9);
    };
    const Step tenCellsAtTheEnd = [](zvkContainerGrid& grid) {
        grid.LayoutForCells(10, zvkGridPreference::Larger);
        grid.ScrollTo(22);
    };
    const Step fit = [](zvkContainerGrid& grid) { grid.FitToWindow(); };
    const Step zoomOut = [](zvkContainerGrid& grid) { grid.ZoomOut(); };
    const Step taller = [](zvkContainerGrid& grid) {
        grid.SetArea(1000, 600, scrollBar);
        grid.FollowResize();
    };
    // The step before has to leave the view scrolled, the applied step changes the layout, and
    // first is the index expected on top afterwards.
    struct Case {
        const char* name;
        int items;
        Step before;
        Step apply;
        int first;
    };
    // Fitting shows all ten items and so returns to 0. The last case has five rows with four
    // visible at 600 high, so the lowest first row is 1, which is index 5.
    for (const Case& test : {Case{"fit after enlarging item 5", 10, enlargeFifth, fit, 0},
                             Case{"fit after enlarging item 8", 10, enlargeEighth, fit, 0},
                             Case{"zoom out after enlarging item 5", 10, enlargeFifth, zoomOut, 3},
                             Case{"fit after zooming in and scrolling", 10, zoomInAndScrollDown, fit, 0},
                             Case{"taller at the end", 23, tenCellsAtTheEnd, taller, 5}}) {
        GridFixture fixture(1000, 300, test.items);
        zvkContainerGrid& grid = fixture.grid;
        grid.AddPreferredLayout(10, 5);
        grid.FitToWindow();
        test.before(grid);
        // Starting from the top would prove nothing about a stale first index.
        ASSERT_NE(grid.GetFirstVisible(), 0) << test.name;
        // Read before the change, since scrolling can hand the highlight to another item.
        const int highlighted = grid.GetHighlighted();

        test.apply(grid);
        EXPECT_EQ(grid.GetFirstVisible(), test.first) << test.name;
        // The larger of range and page covers a grid with more visible rows than item rows: with
        // range 2 and page 4, position 0 still satisfies 0 + 4 <= 4.
        const zvkGridScrollBar bar = grid.GetScrollBar();
        // The scroll bar reaches the top and the last item, whole pages at a time.
        EXPECT_LE(bar.position + bar.page, std::max(bar.range, bar.page)) << test.name;
        // A view that does not start at 0 needs a visible bar, or the items above it could not be
        // reached. The next check says the same for the last item.
        EXPECT_TRUE(bar.shown || grid.GetFirstVisible() == 0) << test.name;
        EXPECT_TRUE(grid.IsItemVisible(test.items - 1) || bar.shown) << test.name;
        if (highlighted >= 0) {
            EXPECT_TRUE(grid.IsItemVisible(highlighted)) << test.name << ": the highlighted item stays in view";
        }
    }
}

// The position is scaled by new width over old width and truncated: 300 * 500 / 1000 = 150, and
// 300 * 1000 / 900 = 333.3 becomes 333. An old width of 0 returns the position unchanged instead
// of dividing.
TEST(ContainerGrid, SashKeepsItsShareOfTheWidth)
{
    EXPECT_EQ(zvkKeepSashShare(300, 1000, 500), 150);
    EXPECT_EQ(zvkKeepSashShare(300, 900, 1000), 333);
    // No earlier width known yet.
    EXPECT_EQ(zvkKeepSashShare(300, 0, 800), 300);
}
