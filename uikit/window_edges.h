#pragma once
// Resizing a window that draws its own frame by its edges: which edges a
// point of the window grabs, and the rectangle that dragging them gives.
#include <wx/gdicmn.h>

// Bits of the edges a drag moves; a corner moves two.
inline constexpr int zvkEdgeNone = 0;
inline constexpr int zvkEdgeLeft = 0x1;
inline constexpr int zvkEdgeRight = 0x2;
inline constexpr int zvkEdgeTop = 0x4;
inline constexpr int zvkEdgeBottom = 0x8;

// The edges within `band` pixels of a point of a window of that size; a
// corner's zone is twice as long, as corners are hard to hit.
int zvkFindWindowEdges(const wxSize& window, const wxPoint& point, int band);

// The window's rectangle after its edges moved by the pointer's travel,
// kept within the minimum and the maximum size (a side of -1 sets no
// limit); the opposite edges stay where they were.
wxRect zvkDragWindowEdges(const wxRect& start, int edges, const wxPoint& travel, const wxSize& minimum,
                          const wxSize& maximum);

// The pointer's shape over the edges.
wxStockCursor zvkEdgeCursor(int edges);
