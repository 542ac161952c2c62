// Starting the installed program, and starting it again while it runs.
#include "tests/e2e/installed_program.h"
#include "tests/support/gui_test.h"

#include <X11/Xlib.h>

namespace {

using StartUp = InstalledProgramTest;

// The colours of the load page: its frame and its page.
const wxColour windowColour(228, 151, 113);
const wxColour pageColour(244, 230, 199);

double shareOf(const wxImage& picture, const wxColour& colour)
{
    std::size_t count = 0;
    const unsigned char* rgb = picture.GetData();
    const std::size_t pixels = std::size_t(picture.GetWidth()) * picture.GetHeight();
    for (std::size_t i = 0; i < pixels; ++i, rgb += 3)
        if (rgb[0] == colour.Red() && rgb[1] == colour.Green() && rgb[2] == colour.Blue())
            ++count;
    return double(count) / double(pixels);
}

} // namespace

TEST_F(StartUp, TheMainWindowShowsTheLoadPageAndASecondStartBringsItBackAndEnds)
{
    ASSERT_NO_FATAL_FAILURE(startAndWait());
    EXPECT_TRUE(desktop->isInFront(mainWindow));
    // The program keeps its window maximized: the whole screen.
    const wxRect screen(0, 0, DisplayWidth(desktop->display(), 0), DisplayHeight(desktop->display(), 0));
    EXPECT_EQ(desktop->rectOf(mainWindow), screen);
    // The load page, drawn in the program's colours.
    EXPECT_TRUE(WaitFor(
        [&] {
            const wxImage picture = desktop->grab(mainWindow);
            return shareOf(picture, pageColour) > 0.2 && shareOf(picture, windowColour) > 0.02;
        },
        userPatience));
    shot("e2e_start_up");

    // Iconized, as the window manager does it for the user.
    XIconifyWindow(desktop->display(), mainWindow, DefaultScreen(desktop->display()));
    XSync(desktop->display(), False);
    ASSERT_TRUE(WaitFor([&] { return !desktop->isShown(mainWindow); }, userPatience));

    const std::unique_ptr<Program> second = start();
    EXPECT_TRUE(second->endsWithin(userPatience));
    EXPECT_TRUE(WaitFor([&] { return desktop->isInFront(mainWindow); }, userPatience));
    EXPECT_FALSE(program->endsWithin(0));
    // One window of the program's on the desktop, and none of the second
    // copy's.
    std::size_t mainWindows = 0;
    for (const Window window : desktop->windows())
        if (desktop->titleOf(window) == "Rostrix" && desktop->isShown(window))
            ++mainWindows;
    EXPECT_EQ(mainWindows, 1u);
}
