#pragma once
// The arithmetic of the image panel, without windows: the mapping between
// panel positions and image pixels (the image is stretched over the whole
// client area, pixel centres on the first and last panel pixels), angles
// about the centre, the whole-degree turn of a rotation drag, the sector
// edge a drag takes, and the ellipse resize.

// A client or picture extent along one axis.
struct zvkPanelExtent {
    int client = 0;
    int image = 0;
};

// Panel position -> image pixel along one axis, rounded half away from zero;
// a result at or past the picture's end becomes its last pixel, a negative
// position stays negative. A client one pixel wide or less maps to 0.
int zvkPanelToImageAxis(int position, const zvkPanelExtent& extent);
// Image pixel -> panel position, the same way round; a picture one pixel
// wide or less maps to 0.
int zvkImageToPanelAxis(int pixel, const zvkPanelExtent& extent);

// The angle of the pixel about the centre in [0, 2π]: 0 straight up, growing
// clockwise on the screen.
double zvkAngleAbout(int column, int row, int centreX, int centreY);

// The distance pixel-centre rounded half away from zero.
double zvkRoundedDistance(int column, int row, int centreX, int centreY);

// A rotation drag from the press angle to the current one: the clockwise
// turn in whole degrees (0 .. 360) and in radians.
struct zvkWholeDegreeTurn {
    int degrees = 0;
    double radians = 0.0;
};
zvkWholeDegreeTurn zvkTurnBetween(double angleAtPress, double angleNow);

// Whole degrees of an angle in radians, rounded half away from zero.
int zvkWholeDegrees(double radians);

// Whether a drag that starts at the angle moves the sector's end edge: the
// nearer edge by plain difference, ties going to the end.
bool zvkTakesEndEdge(double angleAtPress, double sectorStart, double sectorEnd);

struct zvkEllipseResize {
    double orientation = 0.0;     // θ, radians
    int centreX = 0, centreY = 0; // panel position of the centre
    int pressX = 0, pressY = 0;   // panel position of the press
    int semiaxisAAtPress = 0, semiaxisBAtPress = 0;
    int semiaxisA = 0, semiaxisB = 0; // the image's current ones
    zvkPanelExtent horizontal;
    zvkPanelExtent vertical;
};
// The semi-axes for the drag point (x, y): a along θ, b across it, each
// moved by the drag along its own axis in image pixels, the one whose axis
// the press lay within 4 panel pixels of left as it is; at least 10 each.
struct zvkSemiaxes {
    int a = 0;
    int b = 0;
};
zvkSemiaxes zvkResizedSemiaxes(const zvkEllipseResize& resize, int x, int y);

// Semi-axes below this are raised to it by an ellipse drag.
inline constexpr int zvkSmallestDraggedSemiaxis = 10;
// A press this near (image pixels, exclusive) to the centre drags it.
inline constexpr double zvkCentreGripRadius = 10.0;
