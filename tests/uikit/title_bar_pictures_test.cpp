#include "uikit/pictures.h"

#include <gtest/gtest.h>

#include <string>

TEST(TitleBarPictures, EveryFaceOfEveryButtonIsATwentyPixelPictureWithAlpha)
{
    // The wizard's own set and the main window's, each hovering on its
    // accent colour.
    const struct {
        const char* nameSuffix;
        const char* disabledSuffix;
        wxColour accent;
    } sets[] = {{"_WIZARD", "_DIZABLED", wxColour(255, 163, 0)}, {"", "_DISABLED", wxColour(228, 151, 113)}};
    // Hover faces lie on the accent colour; the others show the title bar
    // through everything but the glyph.
    for (const auto& set : sets) {
        for (const char* button : {"HELP", "ICONIZE", "MAXIMIZE", "RESTORE", "CLOSE"}) {
            for (const std::string suffix : {"", "_ACTIVE", set.disabledSuffix}) {
                const std::string name = std::string("BTN_") + button + set.nameSuffix + suffix;
                SCOPED_TRACE(name);
                const wxImage image = zvkLoadImage(name, wxBITMAP_TYPE_PNG);
                ASSERT_TRUE(image.IsOk());
                EXPECT_EQ(image.GetSize(), wxSize(20, 20));
                ASSERT_TRUE(image.HasAlpha());
                const bool hover = suffix == "_ACTIVE";
                EXPECT_EQ(image.GetAlpha(10, 1), hover ? wxIMAGE_ALPHA_OPAQUE : wxIMAGE_ALPHA_TRANSPARENT);
                if (hover) {
                    EXPECT_EQ(wxColour(image.GetRed(10, 1), image.GetGreen(10, 1), image.GetBlue(10, 1)), set.accent);
                }
                EXPECT_EQ(image.GetAlpha(0, 0), wxIMAGE_ALPHA_TRANSPARENT);
                EXPECT_TRUE(zvkLoadBitmap(name, wxBITMAP_TYPE_PNG).IsOk());
            }
        }
    }
}
