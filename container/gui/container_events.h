#pragma once
// What a gallery container tells its parents: command events with the
// container's id and the container as object, sent through its own handler
// so that they travel up.
#include <wx/event.h>

// At the end of a successful SetFiles.
wxDECLARE_EVENT(zvkEVT_CONTAINER_FILES_ADDED, wxCommandEvent);
// At the end of Clear.
wxDECLARE_EVENT(zvkEVT_CONTAINER_CLEARED, wxCommandEvent);
// An item was made and its file loaded; the int is the item's index.
wxDECLARE_EVENT(zvkEVT_CONTAINER_LOADED, wxCommandEvent);
// An item was removed; the string is its file's path.
wxDECLARE_EVENT(zvkEVT_CONTAINER_ITEMS_REMOVED, wxCommandEvent);
