/*
 * Splits a list's width into a fixed first column and shares of the whole: at 1000 the five
 * columns get 50, 350, 250, 150 and 200.
 */
#include "shell/list_column_widths.h"

#include <algorithm>

namespace {

int columnWidth(double width)
{
    return std::max(0, static_cast<int>(width));
}

} // namespace

std::array<int, 5> zvkSubjectListColumnWidths(int width)
{
    return {columnWidth(50), columnWidth(0.35 * width), columnWidth(0.25 * width), columnWidth(0.15 * width),
            columnWidth(0.25 * width - 50)};
}

std::array<int, 4> zvkCaptureListColumnWidths(int width)
{
    return {columnWidth(50), columnWidth(0.25 * width), columnWidth(0.25 * width), columnWidth(0.5 * width - 50)};
}
