#pragma once
// The widths of a two-column report list that fills its client width: the
// first column as wide as its widest text and a margin, the second the rest.
#include <vector>

struct zvkListColumnWidths {
    int first = 0;
    int second = 0;
};

// firstColumnTextWidths: the pixel widths of the items' first-column texts.
// An empty list splits the width in halves. Neither width is ever negative.
zvkListColumnWidths zvkFitListColumnWidths(int clientWidth, const std::vector<int>& firstColumnTextWidths);
