#include "views/qzr_image_window_page.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageWindowPage, ThePictureFillsTheContentWithItsAspectAndThePathFollowsIt)
{
    struct Case {
        const char* what;
        zvkRect content;
        int border, textHeight, width, height;
        zvkRect area, picture, caption;
    };
    const Case cases[] = {
        // A landscape page: the height limits the picture, centred across.
        {"landscape",
         {38, 80, 1047, 600},
         5,
         15,
         320,
         240,
         {38, 85, 1047, 570},
         {181, 85, 760, 570},
         {38, 660, 1047, 15}},
        // A narrow page: the width limits it, centred down the area, and the
        // caption follows the picture, not the area.
        {"portrait", {0, 0, 400, 1000}, 5, 10, 320, 240, {0, 5, 400, 975}, {0, 342, 400, 300}, {0, 647, 400, 10}},
        // Nothing to fit: the whole area.
        {"no picture", {10, 10, 200, 100}, 5, 12, 0, 0, {10, 15, 200, 73}, {10, 15, 200, 73}, {10, 93, 200, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zvkImageWindowPageLayout layout = zvkLayOutImageWindowPage(c.content, c.border, c.textHeight, c.width,
                                                                         c.height);
        EXPECT_EQ(layout.pictureArea, c.area);
        EXPECT_EQ(layout.picture, c.picture);
        EXPECT_EQ(layout.caption, c.caption);
    }
}

} // namespace
