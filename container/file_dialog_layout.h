#pragma once
// The arithmetic of the file dialog, kept apart from its windows: filter
// entries, the split of a selection into paths, placement and the layout of
// the larger dialog with its extra controls.
#include "foundation/geometry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Description and pattern of a filter entry "description|pattern": split at
// the first "|"; without one the whole entry is the description and the
// pattern is empty.
std::pair<std::string, std::string> zvkSplitFilterEntry(const std::string& entry);

struct zvkFileSelection {
    std::vector<std::string> paths;
    // Ends with "/".
    std::string directory;
};

// A selection as the dialog reports it: one full path, or a folder followed
// by the names chosen in it.
zvkFileSelection zvkSplitFileSelection(const std::vector<std::string>& strings);

// Top-left corner that centres a window of the size on the owner's
// rectangle, halves dropped; nothing when the owner has no area.
std::optional<zvkPoint> zvkCentreOnOwner(const zvkRect& owner, zvkPoint size);

// Rectangles of the larger dialog, in its client coordinates: the client
// area, the placeholder of the standard controls, the folder bar above the
// list, the name box and the file-type box.
struct zvkFileDialogFrame {
    zvkRect client;
    zvkRect placeholder;
    zvkRect toolbar;
    zvkRect nameBox;
    zvkRect typeBox;
};

struct zvkFileDialogLayout {
    // The right column: OK beside the name box, Cancel beside the type box.
    zvkRect ok;
    zvkRect cancel;
    zvkRect createFolder;
    zvkRect selectAll;
    zvkRect previewCheck;
    // Name and type boxes end 5 pixels before the column.
    int boxRight = 0;
    // Client height with the preview off: 10 pixels below the type box.
    int shortHeight = 0;
};

zvkFileDialogLayout zvkLayOutFileDialog(const zvkFileDialogFrame& frame);
