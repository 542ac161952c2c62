#include "foundation/gui/frame_dialog_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(FrameListColumnWidths, ShareTheWidthAndGiveTheRestToTheLabel)
{
    const struct {
        int inner;
        std::array<int, 4> widths;
    } cases[] = {
        {720, {200, 80, 240, 200}},
        {731, {203, 81, 243, 204}}, // each share rounds down; the label takes the remainder
        {17, {4, 1, 5, 7}},
        {0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkFrameListColumnWidths(c.inner), c.widths) << c.inner;
}

namespace {

struct Step {
    bool open; // else close
    int x, y;  // the place an opening editor takes, else the cascade after closing
};

void RunCascade(int workWidth, int workHeight, const std::vector<Step>& steps)
{
    zvkFrameDialogCascade cascade;
    int open = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.open) {
            const zvkCascadePoint place = zvkCascadeOpen(cascade, {30, 30}, workWidth, workHeight);
            EXPECT_EQ(place.x, step.x) << "step " << i;
            EXPECT_EQ(place.y, step.y) << "step " << i;
            ++open;
        } else {
            zvkCascadeClose(cascade, workWidth, workHeight);
            --open;
        }
        EXPECT_EQ(cascade.x, step.x) << "step " << i;
        EXPECT_EQ(cascade.y, step.y) << "step " << i;
        EXPECT_EQ(cascade.openCount, open) << "step " << i;
    }
}

} // namespace

TEST(FrameDialogCascade, StepsRightAndDownAndBackOnClosing)
{
    // The fourth sits 60 pixels right of and below the first.
    RunCascade(1024, 738,
               {{true, 30, 30},
                {true, 50, 50},
                {true, 70, 70},
                {true, 90, 90},
                {false, 70, 70},
                {false, 50, 50},
                {true, 70, 70}});
}

TEST(FrameDialogCascade, RestartsAtTheTopLeftNearTheWorkAreaEdges)
{
    // 50 pixels from the right edge is too near; so is the bottom edge alone.
    RunCascade(120, 1000, {{true, 30, 30}, {true, 50, 50}, {true, 10, 10}, {true, 30, 30}});
    RunCascade(1000, 121, {{true, 30, 30}, {true, 50, 50}, {true, 70, 70}});
    RunCascade(1000, 120, {{true, 30, 30}, {true, 50, 50}, {true, 10, 10}});
}

TEST(FrameDialogCascade, ClosingNearTheTopLeftJumpsInsideTheFarEdges)
{
    // 30 - 20 is 10: at the limit already.
    // With none open, the next editor keeps its own place.
    RunCascade(800, 600, {{true, 30, 30}, {true, 50, 50}, {false, 30, 30}, {false, 750, 550}, {true, 30, 30}});
}
