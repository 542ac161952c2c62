// The program on a scaled desktop: GDK_SCALE=2 on a 2560x1600 screen, so
// that windows measure 1280x800 logical pixels (scaled_display.sh).
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "shell/rostrix_wizard.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tools/synthetic_stills/still_file.h"
#include "uikit/tool_tip.h"
#include "uikit/work_area.h"
#include "views/qzr_image_dialog.h"
#include "views/qzr_image_panel.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const wxRect logicalScreen(0, 0, 1280, 800);
const wxPoint stillCentre(160, 120);

zvkQZRImage standardImage()
{
    const std::vector<std::uint8_t> dib = PackedDib(GenerateStill(StandardStill(320, 240)));
    zvkQZRImage image;
    image.FromPackedDIB(dib.data(), dib.size(), false);
    zvkQZRSectorSet sectors;
    sectors.Divide(8, 0, zvkTwoPi);
    image.SetSectorSet(sectors);
    image.SetCenter(stillCentre.x, stillCentre.y, 0);
    return image;
}

std::string where(const wxRect& rect)
{
    return wxString::Format("%d,%d %dx%d", rect.x, rect.y, rect.width, rect.height).utf8_string();
}

} // namespace

TEST(ScaledDesktop, TheWorkAreaIsInLogicalPixels)
{
    EXPECT_EQ(wxDisplay().GetScaleFactor(), 2.0);
    EXPECT_EQ(zvkGetWorkAreaRect(), logicalScreen);
    EXPECT_EQ(zvkGetWorkAreaSize(), logicalScreen.GetSize());
}

TEST(ScaledDesktop, TheMainWindowAndTheImageDialogFitTheScreen)
{
    PrivateFolders folders;
    ModalRecorder boxes(wxID_OK);
    for (const char* language : {"eng", "rus"}) {
        SCOPED_TRACE(language);
        auto application = makeTestApplication();
        ASSERT_TRUE(application->Start({"/opt/tamzo/rostrix", std::string("lang=") + language}));
        {
            ScopedWindow<RostrixWizard> window(new RostrixWizard(nullptr));
            window->Show();
            ASSERT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
            Settle();
            // Opened maximised: exactly the work area, its caption buttons on it.
            EXPECT_EQ(window->GetScreenRect(), logicalScreen);
            SaveShot(window.get(), std::string("scaled_main_window_") + language);
            window->Maximize(false);
            Settle();
            EXPECT_TRUE(logicalScreen.Contains(window->GetScreenRect())) << where(window->GetScreenRect());

            ScopedWindow<zvkQZRImageDialog> dialog(new zvkQZRImageDialog(window.get(), "scan_1R.bmp", standardImage()));
            dialog->Show();
            ASSERT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen(); }));
            Settle();
            EXPECT_TRUE(logicalScreen.Contains(dialog->GetScreenRect())) << where(dialog->GetScreenRect());
            SaveShot(dialog.get(), std::string("scaled_image_dialog_") + language);
        }
        application->OnExit();
    }
}

TEST(ScaledDesktop, DraggingTheCentrePutsItOnThePixelUnderThePointer)
{
    const wxSize client(640, 480);
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Image", wxPoint(100, 100), client));
    frame->SetClientSize(client);
    auto* parent = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), client);
    auto* panel = new zvkQZRImagePanel(parent);
    panel->SetSize(0, 0, client.x, client.y);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return panel->IsShownOnScreen() && panel->GetClientSize() == client; }));
    panel->SetImage(standardImage(), true);
    panel->SetEditable(true, true);
    Settle();

    wxUIActionSimulator simulator;
    MovePointer(simulator, panel->ClientToScreen(panel->ImageToPanel(stillCentre.x, stillCentre.y)));
    PressLeft(simulator);
    const wxPoint target(517, 93);
    MovePointer(simulator, panel->ClientToScreen(target));
    ASSERT_NE(panel->GetToolTip(), nullptr);
    EXPECT_TRUE(logicalScreen.Contains(panel->GetToolTip()->GetScreenRect()))
        << where(panel->GetToolTip()->GetScreenRect());
    ReleaseLeft(simulator);

    const wxPoint pixel = panel->PanelToImage(target.x, target.y);
    EXPECT_EQ(pixel, wxPoint(258, 46));
    EXPECT_EQ(wxPoint(panel->GetImage().GetCenterX(), panel->GetImage().GetCenterY()), pixel);
}
