#pragma once
// What a key does to the gallery, decided from the grid alone; the container
// maps the toolkit's key codes onto these keys and carries the decision out.
#include "container/container_grid.h"

#include <optional>

enum class zvkGridKey {
    Return,
    Space,
    Escape,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Delete,
    PadMultiply,
    PadAdd,
    PadSubtract,
    PadDivide,
    Other
};

struct zvkGridKeyInput {
    zvkGridKey key = zvkGridKey::Other;
    bool control = false;
    // A popup menu of the container is open.
    bool popupOpen = false;
    // The keyboard focus is on the item area or a window inside it.
    bool focusInItemArea = true;
    bool selectionCommands = false;
};

enum class zvkGridKeyCommand {
    None,
    OpenPopup, // the item's popup menu at its centre
    Highlight, // highlight the item (which makes it visible)
    Unhighlight,
    ToggleSelection,
    InvertSelection, // every item's
    RemoveItems,     // the selected ones, or the highlighted one without selection
    FitToWindow,
    ZoomIn,
    ZoomOut,
    MaximalEnlargement,
};

struct zvkGridKeyDecision {
    // False: the key is not the gallery's.
    bool used = false;
    zvkGridKeyCommand command = zvkGridKeyCommand::None;
    int item = -1;
    // Then the view scrolls to this index (after the command) and is arranged.
    std::optional<int> scrollTo;
};

// The highlighted item is the grid's.
zvkGridKeyDecision zvkDecideGridKey(const zvkContainerGrid& grid, const zvkGridKeyInput& input);
