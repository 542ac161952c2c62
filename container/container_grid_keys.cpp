/*
 * Turns one key press into a decision (whether the key is taken, a command, the item it acts on,
 * an index to scroll to) by reading the grid's figures, without changing the grid. With an item
 * highlighted the arrow keys move the highlight; without one, Up and Down scroll by a row, while
 * Left and Right have no effect. A gallery key that can do nothing at the moment still counts as
 * taken.
 */
#include "container/container_grid_keys.h"

#include <algorithm>

namespace {

// Called without arguments it gives a taken key with no effect, unlike an empty decision, whose
// used flag is false.
zvkGridKeyDecision used(zvkGridKeyCommand command = zvkGridKeyCommand::None, int item = -1,
                        std::optional<int> scrollTo = std::nullopt)
{
    return {true, command, item, scrollTo};
}

} // namespace

zvkGridKeyDecision zvkDecideGridKey(const zvkContainerGrid& grid, const zvkGridKeyInput& input)
{
    if (input.popupOpen || !input.focusInItemArea)
        return {};
    const int highlighted = grid.GetHighlighted();
    const bool hasHighlight = highlighted >= 0;
    const int count = grid.GetItemCount();
    const int columns = grid.GetColumns();
    const int first = grid.GetFirstVisible();
    // Stays 0 until a layout has set columns and rows, which is why the downward moves test
    // columns > 0 first.
    const int pageCells = grid.GetRows() * columns;
    // Row moves need whole rows to move between.
    const bool severalRows = columns > 0 && grid.GetItemRows() > 1;

    switch (input.key) {
    case zvkGridKey::Return:
    case zvkGridKey::Space:
        if (hasHighlight)
            return used(zvkGridKeyCommand::OpenPopup, highlighted);
        // Without a highlight the first item in view gets it, so the view need not jump back to
        // item 0.
        if (count > 0)
            return used(zvkGridKeyCommand::Highlight, first);
        return used();
    case zvkGridKey::Escape:
        return hasHighlight ? used(zvkGridKeyCommand::Unhighlight, highlighted) : used();
    case zvkGridKey::Left:
        return hasHighlight && highlighted > 0 ? used(zvkGridKeyCommand::Highlight, highlighted - 1) : used();
    case zvkGridKey::Right:
        return hasHighlight && highlighted < count - 1 ? used(zvkGridKeyCommand::Highlight, highlighted + 1) : used();
    case zvkGridKey::Up:
        if (hasHighlight) {
            // severalRows comes first because it also rules out a division by 0 columns. With 4
            // columns, item 6 is in row 1 and moves to 2, while item 3 in row 0 stays.
            if (severalRows && highlighted / columns > 0)
                return used(zvkGridKeyCommand::Highlight, std::max(highlighted - columns, 0));
            return used();
        }
        // While the first index is a positive multiple of the columns, the subtraction cannot go
        // below 0.
        return first > 0 ? used(zvkGridKeyCommand::None, -1, first - columns) : used();
    case zvkGridKey::Down:
        if (hasHighlight) {
            // A short last row is met by the clamp: with 10 items in 4 columns and 3 rows, item 7
            // would go to 11 and lands on 9.
            if (severalRows && highlighted / columns < grid.GetItemRows() - 1)
                return used(zvkGridKeyCommand::Highlight, std::min(highlighted + columns, count - 1));
            return used();
        }
        return columns > 0 && first + pageCells < count ? used(zvkGridKeyCommand::None, -1, first + columns) : used();
    case zvkGridKey::PageUp:
        // A page can be larger than what lies above: from index 4 with 12 cells in view the target
        // is 0, not -8.
        return first > 0 ? used(zvkGridKeyCommand::None, -1, std::max(first - pageCells, 0)) : used();
    case zvkGridKey::PageDown:
        // Scrolling keeps the last page full, so this never goes below the last row.
        return columns > 0 && first + pageCells < count ? used(zvkGridKeyCommand::None, -1, first + pageCells) : used();
    case zvkGridKey::Home:
        return used(hasHighlight ? zvkGridKeyCommand::Highlight : zvkGridKeyCommand::None, hasHighlight ? 0 : -1, 0);
    case zvkGridKey::End:
        // In an empty gallery the scroll index stays 0 instead of becoming -1.
        return used(hasHighlight ? zvkGridKeyCommand::Highlight : zvkGridKeyCommand::None,
                    hasHighlight ? count - 1 : -1, std::max(count - 1, 0));
    case zvkGridKey::Insert:
        if (!input.selectionCommands)
            return {};
        // Tested before the highlight, since inverting needs no highlighted item.
        if (input.control)
            return used(zvkGridKeyCommand::InvertSelection);
        return hasHighlight ? used(zvkGridKeyCommand::ToggleSelection, highlighted) : used();
    case zvkGridKey::Delete:
        if (!input.selectionCommands)
            return {};
        // The item is -1 when nothing is highlighted.
        return used(zvkGridKeyCommand::RemoveItems, highlighted);
    case zvkGridKey::PadMultiply:
        return used(zvkGridKeyCommand::FitToWindow);
    case zvkGridKey::PadAdd:
        return used(zvkGridKeyCommand::ZoomIn);
    case zvkGridKey::PadSubtract:
        return used(zvkGridKeyCommand::ZoomOut);
    case zvkGridKey::PadDivide:
        return used(zvkGridKeyCommand::MaximalEnlargement);
    case zvkGridKey::Other:
        break;
    }
    return {};
}
