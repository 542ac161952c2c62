// What each key does to the gallery, over a 5 x 2 grid of 23 items.
#include "container/container_grid_keys.h"

#include <gtest/gtest.h>

namespace {

// A reference item with a fixed 4:3 shape, so that columns and rows follow from the area and the
// item count alone.
class FourThirds : public zvkGridReferenceItem {
public:
    zvkPoint GetMinimumSize() const override { return {40, 30}; }
    // Multiplies before dividing, since 4 / 3 alone would be 1 in whole numbers. A height of 30
    // gives 40, in line with the minimum size.
    int GetWidthForHeight(int height) const override { return height * 4 / 3; }
    int GetHeightForWidth(int width) const override { return width * 3 / 4; }
    zvkRect GetFittedChildRect(int width, int height) const override
    {
        return zvkRect(0, 0, width, height).FitAspect(4, 3);
    }
};

using Command = zvkGridKeyCommand;
using Key = zvkGridKey;

struct KeyCase {
    const char* name;
    Key key;
    // -1 stands for no highlighted item, and the expected item below uses it in the same way.
    int highlighted;
    int first;
    // Tells whether the gallery consumes the key, which is independent of the command: a key can
    // be used and still do nothing.
    bool used;
    Command command;
    int item;
    // Empty means no scrolling, which differs from 0, the request to scroll to the first item.
    std::optional<int> scrollTo;
    bool control = false;
    bool selectionCommands = false;
};

} // namespace

TEST(ContainerGridKeys, DecisionsOverTheGrid)
{
    // Declared before the grid that is built on it, so it is destroyed after the grid.
    FourThirds reference;
    zvkContainerGrid grid(reference);
    grid.SetArea(1000, 300, 16);
    grid.SetItemCount(23);
    // Registers ten cells as five columns before the layout for ten cells is asked for.
    grid.AddPreferredLayout(10, 5);
    grid.LayoutForCells(10, zvkGridPreference::Larger);
    // The expected items and scroll positions below hold only for 5 x 2, so another layout ends
    // the test here.
    ASSERT_EQ(grid.GetColumns(), 5);
    ASSERT_EQ(grid.GetRows(), 2);

    // The 23 items fill five rows, the last holding 20 to 22, and with two rows visible the first
    // visible item is at most 15. A row is a step of 5 and a page one of 10. Down from 19 would
    // reach 24 and is limited to 22, while down from 21 does nothing as no row follows. The scroll
    // target need not start a row: End asks for 22.
    const KeyCase cases[] = {
        {"return opens the highlighted item's popup", Key::Return, 7, 5, true, Command::OpenPopup, 7, {}},
        {"space without highlight highlights the first visible", Key::Space, -1, 5, true, Command::Highlight, 5, {}},
        {"escape unhighlights", Key::Escape, 7, 5, true, Command::Unhighlight, 7, {}},
        {"escape without highlight is still used", Key::Escape, -1, 5, true, Command::None, -1, {}},
        {"left", Key::Left, 7, 5, true, Command::Highlight, 6, {}},
        {"left before the first", Key::Left, 0, 0, true, Command::None, -1, {}},
        {"right after the last", Key::Right, 22, 15, true, Command::None, -1, {}},
        {"up a row", Key::Up, 7, 5, true, Command::Highlight, 2, {}},
        {"up in the first row", Key::Up, 3, 0, true, Command::None, -1, {}},
        {"down is limited to the last item", Key::Down, 19, 15, true, Command::Highlight, 22, {}},
        {"down in the last row", Key::Down, 21, 15, true, Command::None, -1, {}},
        {"up without highlight scrolls a row", Key::Up, -1, 10, true, Command::None, -1, 5},
        {"up without highlight at the top", Key::Up, -1, 0, true, Command::None, -1, {}},
        {"down without highlight scrolls a row", Key::Down, -1, 10, true, Command::None, -1, 15},
        {"down without highlight at the bottom", Key::Down, -1, 15, true, Command::None, -1, {}},
        {"page up", Key::PageUp, -1, 15, true, Command::None, -1, 5},
        {"page up stops at the top", Key::PageUp, -1, 5, true, Command::None, -1, 0},
        {"page down", Key::PageDown, -1, 5, true, Command::None, -1, 15},
        {"page down at the bottom", Key::PageDown, -1, 15, true, Command::None, -1, {}},
        {"home without highlight only scrolls", Key::Home, -1, 15, true, Command::None, -1, 0},
        {"home with highlight", Key::Home, 17, 15, true, Command::Highlight, 0, 0},
        {"end with highlight", Key::End, 2, 0, true, Command::Highlight, 22, 22},
        {"end without highlight", Key::End, -1, 0, true, Command::None, -1, 22},
        {"insert needs the selection commands", Key::Insert, 7, 5, false, Command::None, -1, {}},
        {"insert toggles", Key::Insert, 7, 5, true, Command::ToggleSelection, 7, {}, false, true},
        {"ctrl insert inverts all", Key::Insert, 7, 5, true, Command::InvertSelection, -1, {}, true, true},
        {"delete needs the selection commands", Key::Delete, 7, 5, false, Command::None, -1, {}},
        {"delete removes", Key::Delete, 7, 5, true, Command::RemoveItems, 7, {}, false, true},
        {"pad star", Key::PadMultiply, -1, 0, true, Command::FitToWindow, -1, {}},
        {"pad plus", Key::PadAdd, -1, 0, true, Command::ZoomIn, -1, {}},
        {"pad minus", Key::PadSubtract, -1, 0, true, Command::ZoomOut, -1, {}},
        {"pad slash", Key::PadDivide, -1, 0, true, Command::MaximalEnlargement, -1, {}},
        {"any other key", Key::Other, 7, 5, false, Command::None, -1, {}},
    };
    for (const KeyCase& test : cases) {
        // Both are set for every case, as the grid is shared and must not carry over a position
        // from the case before.
        grid.SetFirstVisible(test.first);
        grid.SetHighlighted(test.highlighted);
        // Popup and focus are left at their initial values, with which keys are accepted.
        zvkGridKeyInput input;
        input.key = test.key;
        input.control = test.control;
        input.selectionCommands = test.selectionCommands;
        const zvkGridKeyDecision decision = zvkDecideGridKey(grid, input);
        EXPECT_EQ(decision.used, test.used) << test.name;
        EXPECT_EQ(decision.command, test.command) << test.name;
        EXPECT_EQ(decision.item, test.item) << test.name;
        EXPECT_EQ(decision.scrollTo, test.scrollTo) << test.name;
    }
}

TEST(ContainerGridKeys, RefusedWhilePopupOpenOrFocusElsewhere)
{
    FourThirds reference;
    zvkContainerGrid grid(reference);
    grid.SetArea(1000, 300, 16);
    grid.SetItemCount(3);
    grid.FitToWindow();
    for (const bool popupOpen : {true, false}) {
        zvkGridKeyInput input;
        // A key that is otherwise used without any highlight, so a refusal can come only from the
        // popup or the focus.
        input.key = Key::PadAdd;
        input.popupOpen = popupOpen;
        // First round: popup open and focus elsewhere, refused. Second round: popup closed and
        // focus in the item area, used.
        input.focusInItemArea = !popupOpen;
        EXPECT_EQ(zvkDecideGridKey(grid, input).used, !popupOpen);
        // With the popup closed, missing focus alone has to be enough for a refusal.
        input.popupOpen = false;
        input.focusInItemArea = false;
        EXPECT_FALSE(zvkDecideGridKey(grid, input).used);
    }
}

TEST(ContainerGridKeys, SingleRowMovesNoHighlightUpOrDown)
{
    FourThirds reference;
    zvkContainerGrid grid(reference);
    grid.SetArea(1000, 300, 16);
    grid.SetItemCount(3);
    grid.FitToWindow();
    // Three items must share one row, otherwise up or down could find a neighbour and the test
    // would prove nothing.
    ASSERT_EQ(grid.GetItemRows(), 1);
    // The middle item has neighbours on both sides, so a step wrongly taken along the row would
    // show as a command.
    grid.SetHighlighted(1);
    for (const Key key : {Key::Up, Key::Down}) {
        zvkGridKeyInput input;
        input.key = key;
        const zvkGridKeyDecision decision = zvkDecideGridKey(grid, input);
        // The key still counts as used although nothing moves, so it is not passed on.
        EXPECT_TRUE(decision.used);
        EXPECT_EQ(decision.command, Command::None);
    }
}
