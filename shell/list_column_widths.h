#pragma once
// Column widths of the load page's lists for the width of a list's client
// area. A list too narrow for its fixed first column gets 0, not a negative
// width, which the toolkit reads as "automatic".
#include <array>

// 50, 0.35 w, 0.25 w, 0.15 w and 0.25 w - 50.
std::array<int, 5> zvkSubjectListColumnWidths(int width);
// 50, 0.25 w, 0.25 w and 0.5 w - 50.
std::array<int, 4> zvkCaptureListColumnWidths(int width);
