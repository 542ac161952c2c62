#pragma once
// The image panel's three cursors, made from the program's cursor resources
// (hot spots included) the first time they are asked for; they live until
// the toolkit shuts down.
#include <wx/cursor.h>

enum class zvkImagePanelCursor { HandPoint, Rotation, EllipseChange };

// The null cursor when the resource is missing or does not decode.
const wxCursor& zvkGetImagePanelCursor(zvkImagePanelCursor which);
