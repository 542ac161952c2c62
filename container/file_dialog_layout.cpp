/*
 * Plain calculations on strings and rectangles for the file dialog, touching no window. The
 * functions share no state and can be called in any order.
 */
#include "container/file_dialog_layout.h"

#include "foundation/path_text.h"

#include <filesystem>

std::pair<std::string, std::string> zvkSplitFilterEntry(const std::string& entry)
{
    const std::size_t bar = entry.find('|');
    if (bar == std::string::npos)
        return {entry, {}};
    return {entry.substr(0, bar), entry.substr(bar + 1)};
}

zvkFileSelection zvkSplitFileSelection(const std::vector<std::string>& strings)
{
    zvkFileSelection selection;
    // No strings leave both the paths and the directory empty.
    if (strings.empty())
        return selection;
    if (strings.size() == 1) {
        selection.paths.push_back(strings.front());
        selection.directory = zvkAddTrailingBackslash(std::filesystem::path(strings.front()).parent_path().string());
        return selection;
    }
    selection.directory = zvkAddTrailingBackslash(strings.front());
    // The names are joined without a separator, so the directory must already end in one: "/a" and
    // "x.png" give "/a/x.png".
    for (std::size_t i = 1; i < strings.size(); ++i)
        selection.paths.push_back(selection.directory + strings[i]);
    return selection;
}

std::optional<zvkPoint> zvkCentreOnOwner(const zvkRect& owner, zvkPoint size)
{
    if (owner.size.x <= 0 || owner.size.y <= 0)
        return std::nullopt;
    // A window larger than the owner sticks out on both sides, as the offset turns negative.
    return zvkPoint(owner.position.x + (owner.size.x - size.x) / 2, owner.position.y + (owner.size.y - size.y) / 2);
}

zvkFileDialogLayout zvkLayOutFileDialog(const zvkFileDialogFrame& frame)
{
    zvkFileDialogLayout layout;
    const int column = frame.placeholder.GetRight();
    layout.boxRight = column - 5;
    // Works out as the client's right edge minus the column minus 5, leaving a margin at the
    // right.
    const int width = frame.client.GetRight() - layout.boxRight - 10;
    const int height = frame.typeBox.size.y;
    layout.ok = zvkRect(column, frame.nameBox.position.y, width, height);
    layout.cancel = zvkRect(column, frame.typeBox.position.y, width, height);
    layout.createFolder = zvkRect(column, frame.toolbar.GetBottom() + 2, width, height);
    // Mirrors the type box about the name box: with tops at 400 for the name and 430 for the type,
    // this button's top is 370.
    layout.selectAll = zvkRect(column, 2 * frame.nameBox.position.y - frame.typeBox.position.y, width, height);
    // Its middle lies halfway between the bottoms of the two buttons.
    const int checkTop = (layout.selectAll.GetBottom() + frame.toolbar.GetBottom() + height + 2) / 2 - height;
    // Two button heights tall, so its top lies one height above the middle.
    layout.previewCheck = zvkRect(column, checkTop, width, 2 * height);
    layout.shortHeight = frame.client.size.y - (frame.client.GetBottom() - frame.typeBox.GetBottom()) + 10;
    return layout;
}
