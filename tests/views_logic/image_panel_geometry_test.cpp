/*
 * Checks the geometry that turns pointer drags on an image panel into image positions, rotations,
 * sector edges and ellipse semiaxes. Panel and image axes are matched so that their first and last
 * pixels meet, and angles run clockwise from straight up in radians. Rotation and resizing compare
 * the point of the press with the point now, so the state at the press is an input of its own.
 */
#include "views/image_panel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;

TEST(ImagePanelMapping, PanelPositionsAndPixels)
{
    struct Case {
        int client, image, position, pixel;
    };
    // The scale matches last pixel to last pixel: 2 * 319 / 639 = 0.998 gives 1, and 1 * 319 / 639
    // = 0.499 gives 0. Past the far edge the result stops at 319, but before the near edge it goes
    // on below zero. A panel of 0 or 1 pixels gives 0.
    const Case toImage[] = {
        {640, 320, 639, 319}, {640, 320, 1, 0},   {640, 320, 0, 0},  {640, 320, 2, 1},   {480, 240, 479, 239},
        {640, 320, 700, 319}, {320, 320, 17, 17}, {640, 320, -1, 0}, {640, 320, -3, -1}, {320, 320, -5, -5},
        {1, 320, 0, 0},       {1, 320, 7, 0},     {0, 320, 3, 0},    {640, 1, 639, 0},
    };
    for (const Case& c : toImage)
        EXPECT_EQ(zvkPanelToImageAxis(c.position, {c.client, c.image}), c.pixel)
            << c.position << " in " << c.client << " over " << c.image;

    const Case toPanel[] = {
        {640, 320, 639, 319}, {640, 320, 0, 0}, {480, 240, 479, 239}, {640, 320, 639, 500},
        {320, 320, 17, 17},   {640, 1, 0, 0},   {640, 0, 0, 5},       {1, 320, 0, 100},
    };
    for (const Case& c : toPanel)
        EXPECT_EQ(zvkImageToPanelAxis(c.pixel, {c.client, c.image}), c.position)
            << c.pixel << " over " << c.image << " in " << c.client;
}

TEST(ImagePanelMapping, AnglesGrowClockwiseFromStraightUp)
{
    struct Case {
        int column, row;
        double angle;
    };
    // Rows grow downwards, so (10, 0) is above the centre and (20, 10) to its right, a quarter
    // turn.
    const Case cases[] = {{10, 0, 0.0}, {20, 10, pi / 2}, {10, 20, pi}, {0, 10, 3 * pi / 2}, {20, 0, pi / 4}};
    for (const Case& c : cases)
        EXPECT_NEAR(zvkAngleAbout(c.column, c.row, 10, 10), c.angle, 1e-12) << c.column << "," << c.row;
    EXPECT_EQ(zvkRoundedDistance(13, 14, 10, 10), 5.0);
    EXPECT_EQ(zvkRoundedDistance(11, 11, 10, 10), 1.0); // 1.414
    EXPECT_EQ(zvkRoundedDistance(12, 11, 10, 10), 2.0); // 2.236
}

TEST(ImagePanelRotation, TurnsInWholeDegreesNeverNegative)
{
    struct Case {
        double press, now;
        int degrees;
    };
    // A turn back by 0.001 becomes 359.94 degrees and rounds to 360, not 0. Around the half,
    // 0.0087 is 0.498 degrees and 0.0088 is 0.504.
    const Case cases[] = {
        {0.0, pi / 2, 90},         {1.0, 1.0, 0},          {1.0, 1.0 - 0.001, 360}, {1.0, 1.0 - 0.01, 359},
        {3 * pi / 2, pi / 2, 180}, {0.1, 0.1 + 0.0087, 0}, {0.1, 0.1 + 0.0088, 1},
    };
    for (const Case& c : cases) {
        const zvkWholeDegreeTurn turn = zvkTurnBetween(c.press, c.now);
        EXPECT_EQ(turn.degrees, c.degrees) << c.press << " -> " << c.now;
        EXPECT_DOUBLE_EQ(turn.radians, c.degrees * pi * (1.0 / 180));
    }
}

TEST(ImagePanelRotation, EdgeNearerThePressWithTiesToTheEnd)
{
    EXPECT_TRUE(zvkTakesEndEdge(0.5, 0.0, 1.0));
    EXPECT_FALSE(zvkTakesEndEdge(0.4, 0.0, 1.0));
    EXPECT_TRUE(zvkTakesEndEdge(0.6, 0.0, 1.0));
    // Plain differences: a sector across 0 compares raw radians.
    EXPECT_FALSE(zvkTakesEndEdge(6.2, 6.0, 0.5));
}

zvkEllipseResize resizeAt(double orientation, int pressX, int pressY, zvkPanelExtent extent = {320, 320})
{
    zvkEllipseResize r;
    r.orientation = orientation;
    r.centreX = 100;
    r.centreY = 100;
    r.pressX = pressX;
    r.pressY = pressY;
    // The drag adds to the semiaxis at the press: 30 + 10 = 40. The current 25 and 27 differ from
    // it, so an untouched semiaxis can be told from one worked out again.
    r.semiaxisAAtPress = 30;
    r.semiaxisBAtPress = 30;
    r.semiaxisA = 25;
    r.semiaxisB = 27;
    r.horizontal = extent;
    r.vertical = extent;
    return r;
}

TEST(ImagePanelEllipse, EachSemiaxisFollowsTheDragAlongItsOwnAxis)
{
    struct Case {
        const char* what;
        double orientation;
        int pressX, pressY, x, y;
        int a, b;
    };
    // A semiaxis changes only if the press was far enough from the centre along its own axis: 50
    // pixels is, 3 is not. Dragging through the centre gives 30 - 50 = -20, held at 10.
    const Case cases[] = {
        {"2 px off the theta line: only a", 0.0, 150, 102, 160, 102, 40, 27},
        {"2 px off the perpendicular: only b", 0.0, 102, 150, 102, 160, 25, 40},
        {"both, away from the centre on the far side", 0.0, 50, 50, 40, 40, 40, 40},
        {"dragged through the centre: floor 10", 0.0, 150, 150, 100, 100, 10, 10},
        {"quarter turn, near the theta line: only a", pi / 2, 102, 150, 102, 170, 50, 27},
        {"quarter turn, near the perpendicular: only b", pi / 2, 150, 102, 170, 102, 25, 50},
        {"3 px from both lines: neither", 0.0, 103, 103, 200, 200, 25, 27},
    };
    for (const Case& c : cases) {
        const zvkSemiaxes s = zvkResizedSemiaxes(resizeAt(c.orientation, c.pressX, c.pressY), c.x, c.y);
        EXPECT_EQ(s.a, c.a) << c.what;
        EXPECT_EQ(s.b, c.b) << c.what;
    }
}

TEST(ImagePanelEllipse, PanelDragsAreScaledToImagePixels)
{
    // 20 panel pixels in a 640-wide panel over 320 image pixels: 10.
    const zvkSemiaxes s = zvkResizedSemiaxes(resizeAt(0.0, 150, 100, {640, 320}), 170, 100);
    EXPECT_EQ(s.a, 40);
    EXPECT_EQ(s.b, 27);
}

} // namespace
