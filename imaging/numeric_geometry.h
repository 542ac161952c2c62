#pragma once
// Integer geometry of the overlays and isoline walks.

// Cuts the line (x1, y1)-(x2, y2) to the rectangle (edges included)
// by Cohen-Sutherland. Whether any of it is visible; the out points, in the
// order given, are written either way, and each may be null.
bool zvkClipLine(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom, int* outX1, int* outY1,
                 int* outX2, int* outY2);

// Where the ray from the centre at the angle (radians clockwise from up)
// leaves the rectangle, rounded to whole pixels. Always true; each out may be
// null.
bool zvkRayRectIntersection(int left, int top, int right, int bottom, int centreX, int centreY, double angle, int* outX,
                            int* outY);
