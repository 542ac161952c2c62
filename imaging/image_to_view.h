#pragma once
// Where a pixel of a picture lands in the rectangle it is drawn into.
#include "foundation/geometry.h"

// The first and last pixels of the picture map onto the first and last
// pixels of the view, rounded half away from zero. A picture one pixel wide
// (high) maps every x (y) onto the view's x (y).
void zvkImageToView(int x, int y, const zvkRect& view, int imageWidth, int imageHeight, int* outX, int* outY);
