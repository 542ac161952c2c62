// The inner and outer contours: their bins, the filling of empty bins, and
// what whole builds give for rings and single rays.
#include "imaging/qzr_contour.h"
#include "imaging/qzr_image.h"

#include "tests/imaging/qzr_analysis_pictures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(QZRContours, EntriesSpreadOverTheBins)
{
    EXPECT_EQ(zvkContourBin(0, 2560), 0);
    EXPECT_EQ(zvkContourBin(2559, 2560), 359);
    // About seven entries a bin; halves round up.
    EXPECT_EQ(zvkContourBin(3, 2560), 0);
    EXPECT_EQ(zvkContourBin(4, 2560), 1);
    EXPECT_EQ(zvkContourBin(1, 3), 180);
    EXPECT_EQ(zvkContourBin(0, 1), 0);
}

TEST(QZRContours, EmptyBinsAreFilledBetweenTheirNeighbours)
{
    zvkDataSample radii(zvkContourPointCount, 0.0);
    zvkContourBinsHeld held{};
    radii[0] = 10;
    radii[3] = 20;
    held[0] = held[3] = true;
    zvkFillContourGaps(radii, held);
    EXPECT_NEAR(radii[1], 13.333333333333334, 1e-12);
    EXPECT_NEAR(radii[2], 16.666666666666668, 1e-12);
    // Round the back: from 20 at bin 3 down to 10 at bin 360 = 0.
    EXPECT_NEAR(radii[4], 20 - 10.0 / 357, 1e-12);
    EXPECT_NEAR(radii[359], 10 + 10.0 / 357, 1e-12);
    EXPECT_EQ(radii[0], 10);

    zvkDataSample single(zvkContourPointCount, 0.0);
    zvkContourBinsHeld one{};
    single[200] = 7.5;
    one[200] = true;
    zvkFillContourGaps(single, one);
    for (std::uint32_t j = 0; j < zvkContourPointCount; ++j)
        ASSERT_EQ(single[j], 7.5) << j;
}

// An image of a blank picture with its centre placed at (cx, cy).
zvkQZRImage imageCentredAt(int x, int y)
{
    zvkQZRImage image;
    analyseRows(image, blankRows(64, 64), {.handCentre = zvkPoint(x, y)});
    return image;
}

std::vector<zvkPoint> circle(const zvkPoint& centre, double radius)
{
    std::vector<zvkPoint> points;
    for (int j = 0; j < zvkContourPointCount; ++j) {
        const double angle = j * zvkTwoPi / 359;
        points.emplace_back(centre.x + static_cast<int>(std::lround(radius * std::sin(angle))),
                            centre.y - static_cast<int>(std::lround(radius * std::cos(angle))));
    }
    return points;
}

TEST(QZRContours, ASingleRayGivesACircle)
{
    zvkQZRImage image = imageCentredAt(30, 30);
    zvkQZRIsoline isoline;
    isoline.Init(0, 0, 256, 256, 30, 30);
    // Two points on one ray's bin: the inner contour takes the nearer, the
    // outer the farther, at 8 and at 10 pixels.
    isoline.StoreRay(70, 8, zvkPoint(30, 22), 10, zvkPoint(36, 38));
    std::vector<zvkPoint> contour;
    image.BuildContour(contour, isoline, &zvkQZRIsoline::GetInnerPoint);
    EXPECT_EQ(contour, circle({30, 30}, 8));
    image.BuildContour(contour, isoline, &zvkQZRIsoline::GetOuterPoint);
    EXPECT_EQ(contour, circle({30, 30}, 10));

    // Any other reader leaves the contour alone.
    image.BuildContour(contour, isoline, nullptr);
    EXPECT_EQ(contour, circle({30, 30}, 10));
}

TEST(QZRContours, NoGlowGivesNoContour)
{
    zvkQZRImage image = imageCentredAt(30, 30);
    std::vector<zvkPoint> contour(5);
    image.BuildContour(contour, image.GetMeanIsoline(), &zvkQZRIsoline::GetInnerPoint);
    EXPECT_TRUE(contour.empty());
    EXPECT_TRUE(image.GetInnerContour().empty());
    EXPECT_TRUE(image.GetOuterContour().empty());
}

TEST(QZRContours, ARingGivesCirclesAtItsEdges)
{
    for (const double radius : {12.0, 40.0}) {
        GreyRows rows = blankRows(120, 100);
        drawRing(rows, 57, 48, radius - 0.5, radius + 0.5, 200);
        zvkQZRImage image;
        analyseRows(image, rows, {.handCentre = zvkPoint(57, 48)});
        for (const std::vector<zvkPoint>* contour : {&image.GetInnerContour(), &image.GetOuterContour()}) {
            ASSERT_EQ(contour->size(), 360u);
            for (const zvkPoint& point : *contour)
                ASSERT_NEAR(zvkDistance(57, 48, point.x, point.y), radius, 1.0) << radius;
            // Points 0 and 359 both lie straight up.
            EXPECT_EQ(contour->front().x, 57);
            EXPECT_EQ(contour->back().x, 57);
        }
    }
}

} // namespace
