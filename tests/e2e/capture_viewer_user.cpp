#include "tests/e2e/capture_viewer_user.h"

#include "tests/e2e/screen_text.h"
#include "tests/shell_gui/other_programs.h"
#include "tests/support/gui_test.h"

#include <wx/defs.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <array>

namespace {

// The middle of the first item's title strip below the row: the first
// band, row by row, edged above and below by runs of one grey wider than
// any line of a picture, with white writing between them; none when the
// picture shows none.
std::optional<wxPoint> firstTitleStrip(const wxImage& picture, int top)
{
    constexpr int width = 100;
    const auto at = [&picture](int x, int y) {
        const unsigned char* rgb = picture.GetData() + (y * picture.GetWidth() + x) * 3;
        return std::array<int, 3>{rgb[0], rgb[1], rgb[2]};
    };
    const auto run = [&](int x, int y, const std::array<int, 3>& colour) {
        for (int dx = 0; dx < width; ++dx)
            if (at(x + dx, y) != colour)
                return false;
        return true;
    };
    const auto whiteBetween = [&](int x, int from, int to) {
        int white = 0;
        for (int y = from; y < to; ++y)
            for (int dx = 0; dx < width; ++dx) {
                const std::array<int, 3> colour = at(x + dx, y);
                white += colour[0] > 250 && colour[1] > 250 && colour[2] > 250;
            }
        return white >= 10;
    };
    for (int y = std::max(0, top); y < picture.GetHeight(); ++y)
        for (int x = 0; x + width <= picture.GetWidth(); ++x) {
            const std::array<int, 3> colour = at(x, y);
            const auto [darkest, lightest] = std::minmax({colour[0], colour[1], colour[2]});
            const int lightness = (colour[0] * 3 + colour[1] * 6 + colour[2]) / 10;
            if (lightest - darkest > 10 || lightness > 215 || lightness < 40 || !run(x, y, colour))
                continue;
            for (int height = 8; height <= 30 && y + height < picture.GetHeight(); ++height)
                if (run(x, y + height, colour) && whiteBetween(x, y + 1, y + height))
                    return wxPoint(x + width / 2, y + height / 2);
        }
    return std::nullopt;
}

} // namespace

void CaptureViewerUserTest::SetUp()
{
    InstalledProgramTest::SetUp();
    if (HasFatalFailure())
        return;
    Display* display = desktop->display();
    XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, DisplayWidth(display, 0) - 1,
                 DisplayHeight(display, 0) - 1);
    XSync(display, False);
}

std::optional<Window> CaptureViewerUserTest::openViewer() const
{
    // Anna Berg's row is the first whose category reads Athletes; the tab
    // selects the subject's first capture, and shows once its second one
    // reads.
    const auto click = [this](const char* label) {
        if (clickText(mainWindow, label))
            return true;
        shot(std::string("e2e_capture_viewer_without_") + label);
        return false;
    };
    if (!click("Athletes") || !click("QZR-captures") ||
        !WaitFor([this] { return findText(desktop->grabSettled(mainWindow), "After training").has_value(); },
                 userPatience) ||
        !click("Edit"))
        return std::nullopt;
    return waitForProgramWindow(viewerTitle);
}

std::optional<Window> CaptureViewerUserTest::printFirstItem(Window viewer) const
{
    std::optional<wxPoint> strip;
    WaitFor(
        [&] {
            const wxImage picture = desktop->grabSettled(viewer);
            const std::optional<wxPoint> tab = findText(picture, "QZR-images without filter");
            if (tab)
                strip = firstTitleStrip(picture, tab->y + 20);
            return strip.has_value();
        },
        userPatience);
    if (!strip) {
        SaveScreenshot(desktop->grab(viewer), "e2e_capture_viewer_without_items");
        return std::nullopt;
    }
    SaveScreenshot(desktop->grab(viewer), "e2e_capture_viewer");
    // The strip's tooltip may show beside the menu. On a busy machine a
    // right-click now and then opens no menu (seen under parallel runs, never
    // by hand); the user then clicks again.
    std::optional<Window> menu;
    std::optional<wxPoint> item;
    for (int attempt = 0; attempt < 3 && !item; ++attempt) {
        desktop->click(viewer, *strip, true);
        WaitFor(
            [&] {
                // The menu draws with a depth of its own, which only the screen
                // as a whole shows as it looks.
                const wxImage screen = grabWindow(desktop->display(), DefaultRootWindow(desktop->display()));
                const wxRect onScreen(wxPoint(0, 0), screen.GetSize());
                for (const Window popup : desktop->popupsOf(program->pid()))
                    if (const wxRect rect = desktop->rectOf(popup);
                        onScreen.Contains(rect) && (item = findText(screen.GetSubImage(rect), "Print images..."))) {
                        menu = popup;
                        return true;
                    }
                return false;
            },
            userPatience / 3);
    }
    if (!item) {
        wxImage picture = desktop->grab(viewer);
        picture.SetRGB(wxRect(strip->x - 2, strip->y - 2, 5, 5), 255, 0, 0);
        SaveScreenshot(picture, "e2e_capture_viewer_without_menu");
        return std::nullopt;
    }
    desktop->click(*menu, *item);
    return waitForProgramWindow("Print preview");
}

std::optional<Window> CaptureViewerUserTest::openPrintDialog(Window preview) const
{
    // The page lies in the middle of the preview; its left edge is canvas.
    desktop->click(preview, wxPoint(10, desktop->rectOf(preview).height / 2));
    if (!desktop->waitForFocus(preview))
        return std::nullopt;
    desktop->press(WXK_RETURN);
    return waitForProgramWindow("Print");
}

bool CaptureViewerUserTest::chooseFilePrinter(Window printDialog, const std::string& path) const
{
    // The file printer's row shows its output file on a button, whose
    // chooser takes a whole path in its name box.
    if (!clickText(printDialog, "Print to File") || !clickText(printDialog, "output.pdf"))
        return false;
    const std::optional<Window> chooser = waitForProgramWindow("Select a filename");
    if (!chooser || !desktop->waitForFocus(*chooser))
        return false;
    desktop->press('a', wxMOD_CONTROL);
    desktop->type(path);
    desktop->press(WXK_RETURN);
    return desktop->waitUntilGone(*chooser) && desktop->waitForFocus(printDialog);
}

bool CaptureViewerUserTest::enterInFileDialog(Window fileDialog, const std::string& okLabel, const std::string& folder,
                                              const std::string& name) const
{
    std::optional<wxPoint> ok;
    WaitFor([&] { return (ok = findText(desktop->grabSettled(fileDialog), okLabel)).has_value(); }, userPatience);
    if (!ok)
        return false;
    desktop->click(fileDialog, wxPoint(desktop->rectOf(fileDialog).width / 4, ok->y));
    if (!desktop->waitForFocus(fileDialog))
        return false;
    const auto enter = [this](const std::string& text) {
        desktop->press('a', wxMOD_CONTROL);
        desktop->type(text);
        desktop->press(WXK_RETURN);
    };
    // The folder first, which the dialog goes into and names above its
    // list; then the name in it.
    enter(folder);
    if (!WaitFor([&] { return findText(desktop->grabSettled(fileDialog), folder).has_value(); }, userPatience))
        return false;
    enter(name);
    return true;
}

std::optional<Window> CaptureViewerUserTest::waitForWindowShowing(const std::string& text,
                                                                  const std::vector<Window>& known) const
{
    std::optional<Window> found;
    WaitFor(
        [&] {
            for (const Window window : desktop->windows())
                if (desktop->processOf(window) == program->pid() && desktop->isShown(window) &&
                    std::find(known.begin(), known.end(), window) == known.end() &&
                    findText(desktop->grab(window), text))
                    found = window;
            return found.has_value();
        },
        userPatience);
    return found;
}
