#pragma once
// The window style of the image and video viewers: a caption with the system
// menu, the close and minimise boxes, and a border to resize them by.
#include <wx/toplevel.h>

inline constexpr long zvkViewerDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxRESIZE_BORDER;
// The style of the data window a viewer shows its capture in.
inline constexpr int zvkViewerDataWindowStyle = 0x24;
