/*
 * Checks the colours a data window gets from its base colour and its highlighted and selected
 * states. Selection darkens the interior and turns the number white on red; highlighting gives the
 * blue frame and the light blue title.
 */
#include "views/data_window_colours.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

namespace {

TEST(DataWindowColours, DarkerIsMinusFiftyModulo256)
{
    EXPECT_EQ(zvkGetDarkerColour(wxColour(40, 40, 40)), wxColour(246, 246, 246));
    // Each channel wraps on its own: 50 - 50 is 0, while 49 - 50 is -1 and becomes 255.
    EXPECT_EQ(zvkGetDarkerColour(wxColour(240, 50, 49)), wxColour(190, 0, 255));
}

TEST(DataWindowColours, FourStates)
{
    const wxColour b(200, 200, 200);
    const wxColour dark(150, 150, 150);
    const wxColour highlight(166, 202, 240);
    struct Case {
        bool highlighted;
        bool selected;
        wxColour interior, frame, titleBackground, numberBackground, numberText;
    };
    // The frame takes the base colour only when neither state is set; selection alone makes it
    // black.
    const Case cases[] = {
        {true, true, dark, *wxBLUE, highlight, *wxRED, *wxWHITE},
        {true, false, b, *wxBLUE, highlight, *wxWHITE, *wxBLACK},
        {false, true, dark, *wxBLACK, dark, *wxRED, *wxWHITE},
        {false, false, b, b, dark, *wxWHITE, *wxBLACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "highlighted " << c.highlighted << ", selected " << c.selected);
        const zvkDataWindowColours colours = zvkGetDataWindowColours(b, c.highlighted, c.selected);
        EXPECT_EQ(colours.interiorBackground, c.interior);
        EXPECT_EQ(colours.frame, c.frame);
        EXPECT_EQ(colours.titleBackground, c.titleBackground);
        EXPECT_EQ(colours.titleText, *wxWHITE);
        EXPECT_EQ(colours.numberBackground, c.numberBackground);
        EXPECT_EQ(colours.numberText, c.numberText);
    }
}

} // namespace
