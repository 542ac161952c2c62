/*
 * Checks page geometry, paper orientation, preview zoom and export file names against fixed
 * numbers and strings. The functions under test get their input as arguments, and the geometry
 * comes back through a structure passed first, so no window, printer or folder is needed.
 */
#include "charts/page_geometry.h"

#include <gtest/gtest.h>

namespace {

struct PageCase {
    zvkPaperSize paper;
    int pageWidth, pageHeight, margin, contentWidth, contentHeight;
};

TEST(PageGeometry, PagesAreLaidOutInScreenPixelsWithTenMillimetreMargins)
{
    // The checks cut off fractions, so the expected numbers need not add up: the A4 landscape
    // height 803 less two margins of 38 is 727, yet the content height is 726. Take the margins
    // off before truncating, not after.
    const PageCase cases[] = {
        {{297, 210}, 1135, 803, 38, 1059, 726}, // A4 landscape
        {{210, 297}, 803, 1135, 38, 726, 1059}, // A4 portrait
        {{279, 215}, 1067, 822, 38, 990, 745},  // Letter landscape
    };
    for (const PageCase& c : cases) {
        zvkPageGeometry g;
        zvkComputePageGeometry(g, c.paper, 96, 96, 96, 96);
        SCOPED_TRACE(c.pageWidth);
        EXPECT_EQ(int(g.pageWidthLU), c.pageWidth);
        EXPECT_EQ(int(g.pageHeightLU), c.pageHeight);
        EXPECT_EQ(int(g.marginLeftLU), c.margin);
        EXPECT_EQ(int(g.marginTopLU), c.margin);
        EXPECT_EQ(int(g.contentWidthLU), c.contentWidth);
        EXPECT_EQ(int(g.contentHeightLU), c.contentHeight);
        EXPECT_EQ(g.contentWidthMm, c.paper.widthMm - 20);
    }
}

TEST(PageGeometry, PrinterResolutionLeavesTheLayoutInScreenPixels)
{
    zvkPageGeometry screen, printer;
    zvkComputePageGeometry(screen, {297, 210}, 96, 96, 96, 96);
    // Two different printer resolutions, so that either one leaking into the layout would change a
    // page dimension.
    zvkComputePageGeometry(printer, {297, 210}, 600, 300, 96, 96);
    EXPECT_EQ(int(printer.pageWidthLU), int(screen.pageWidthLU));
    EXPECT_EQ(int(printer.pageHeightLU), int(screen.pageHeightLU));
    // A 150-dpi device of the page's size in its pixels shows a logical unit
    // as 150/96 pixels.
    EXPECT_FLOAT_EQ(zvkDeviceUserScale(1000, 150, 96, 1000), 150.0f / 96.0f);
    EXPECT_FLOAT_EQ(zvkDeviceUserScale(500, 96, 96, 1000), 0.5f);
}

TEST(PageGeometry, PaperTakesTheOrientation)
{
    // The flag decides the orientation whatever order the sides come in: false stands 297 x 210
    // upright, true lays 210 x 297 on its side.
    EXPECT_EQ(zvkOrientPaper(297, 210, false).widthMm, 210);
    EXPECT_EQ(zvkOrientPaper(210, 297, true).widthMm, 297);
    EXPECT_EQ(zvkOrientPaper(210, 297, true).heightMm, 210);
    EXPECT_EQ(zvkMillimetresToPixels(297, 96), 1135);
}

TEST(PageGeometry, FirstZoomFitsThePageInStepsOfFive)
{
    // 57 % of a 1000 × 1000 page fits a canvas of 590 + 20 pixels: 55.
    EXPECT_EQ(zvkFitPreviewZoom(590, 2000, 1000, 1000), 55);
    // 60 % of 1000 is 600 and fits into 620, while the next step, 65 %, would need 650.
    EXPECT_EQ(zvkFitPreviewZoom(620, 2000, 1000, 1000), 60);
    // Ten is the lowest result, even where the page does not fit at that zoom; a canvas without
    // any size gets it too.
    EXPECT_EQ(zvkFitPreviewZoom(40, 40, 1135, 803), 10);
    EXPECT_EQ(zvkFitPreviewZoom(0, 0, 1135, 803), 10);
    // The height limits a landscape page on a narrow, low canvas.
    EXPECT_EQ(zvkFitPreviewZoom(2000, 421, 1000, 500), 80);
}

TEST(PageGeometry, ExportNamesNumberPagesOnlyWhenThereAreSeveral)
{
    EXPECT_EQ(zvkPageExportFileName("/d", "a", "bmp", 0, 1), "/d/a.bmp");
    // Page indexes count from zero, and a folder that already ends in a slash gets no second one.
    EXPECT_EQ(zvkPageExportFileName("/d/", "a", "bmp", 0, 3), "/d/a_0.bmp");
    EXPECT_EQ(zvkPageExportFileName("/d", "a", "Pdf", 2, 3), "/d/a_2.Pdf");
}

TEST(PageGeometry, ExistingExportFilesMatchLiterallyInAnyCase)
{
    EXPECT_TRUE(zvkIsPageExportFile("a_0.bmp", "a", "bmp"));
    EXPECT_TRUE(zvkIsPageExportFile("A.BMP", "a", "bmp"));
    EXPECT_TRUE(zvkIsPageExportFile("a.bmp", "a", "bmp"));
    EXPECT_FALSE(zvkIsPageExportFile("b_0.bmp", "a", "bmp"));
    EXPECT_FALSE(zvkIsPageExportFile("a_0.png", "a", "bmp"));
    EXPECT_FALSE(zvkIsPageExportFile("a", "a", "bmp"));
    // Wildcard characters in the chosen name are plain characters.
    EXPECT_FALSE(zvkIsPageExportFile("report.bmp", "*", "bmp"));
    EXPECT_FALSE(zvkIsPageExportFile("x.bmp", "?", "bmp"));
    EXPECT_FALSE(zvkIsPageExportFile("a.bmp", "[ab]", "bmp"));
    EXPECT_TRUE(zvkIsPageExportFile("[ab]_1.bmp", "[ab]", "bmp"));
}

} // namespace
