#pragma once
// The arithmetic of the frame editor's window, apart from any window: how its
// list shares its width among the columns, and where each new editor opens
// so that nested editors do not hide one another.
#include <array>

// Widths of the name, type, data and label columns of a list whose inner
// width is innerWidth; the label column takes what the others leave.
std::array<int, 4> zvkFrameListColumnWidths(int innerWidth);

// Shared by every editor of the process.
struct zvkFrameDialogCascade {
    int x = 0;
    int y = 0;
    int openCount = 0;
};

struct zvkCascadePoint {
    int x;
    int y;
};

// An editor created at (x, y) opens: the place it is to take. The first one
// keeps its own; each further one steps 20 pixels right and down from the
// last, back to (10, 10) when that comes within 50 pixels of the work area's
// right or bottom edge.
zvkCascadePoint zvkCascadeOpen(zvkFrameDialogCascade& cascade, zvkCascadePoint own, int workWidth, int workHeight);
// An editor closes: the cascade steps back, wrapping to 50 pixels inside the
// work area's right and bottom edges when it comes near the top left.
void zvkCascadeClose(zvkFrameDialogCascade& cascade, int workWidth, int workHeight);
