// The video viewer: what it opens and shows, the noise filter that applies at
// once, the ways out of a real modal loop, the keypad's fit, the modal hook,
// every control whole and screenshots in English and Russian.
#include "views/qzr_video_dialog.h"

#include "foundation/language.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"
#include "tests/views/video_test_files.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/numeric_text_ctrl.h"
#include "views/qzr_video_window.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The absolute level 30 in force.
zvkQZRAttributes absoluteLevel30()
{
    zvkQZRAttributes attributes;
    zvkQZRNoiseFilterParameters filter;
    filter.useRelativeNoiseLevel = false;
    filter.absoluteNoiseLevel = 30;
    attributes.SetNoiseFilter(filter);
    return attributes;
}

// Three frames of the 320 x 240 synthetic still, as 24-bit rows bottom line
// first.
std::string fingerVideo(const TempDir& dir)
{
    const StillPicture still = GenerateStill(StandardStill(320, 240));
    std::string rows;
    for (int y = still.height - 1; y >= 0; --y)
        for (int x = 0; x < still.width; ++x)
            rows.append(3, static_cast<char>(still.At(x, y)));
    TestAvi avi{.format = packedDib({.width = still.width, .height = still.height, .bitCount = 24})};
    avi.frames.assign(3, rows);
    const std::filesystem::path path = dir / "1R.avi";
    writeFileBytes(path, aviFile(avi));
    return path.string();
}

// The correction check box clicked, as the panel hears it.
void toggleCorrection(zvkQZRNoiseFilterPanel* panel)
{
    wxCheckBox* box = panel->GetCorrectionCheckBox();
    box->SetValue(!box->GetValue());
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetEventObject(box);
    click.SetInt(box->GetValue());
    box->ProcessWindowEvent(click);
}

// The window is at least as large as it asks to be and lies in its parent.
void expectWhole(wxWindow* window, wxWindow* parent)
{
    const wxRect rect = window->GetRect();
    SCOPED_TRACE(window->GetName().utf8_string() + " " + window->GetLabel().utf8_string());
    EXPECT_GE(rect.width, window->GetBestSize().x);
    EXPECT_GE(rect.height, window->GetBestSize().y);
    EXPECT_TRUE(wxRect(parent->GetClientSize()).Contains(rect))
        << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

} // namespace

TEST(VideoDialog, OpensTheVideoWithTheGivenAttributes)
{
    TempDir dir;
    const std::string path = glowVideo(dir);
    zvkQZRVideoDialog dialog(nullptr, path, absoluteLevel30());
    EXPECT_EQ(dialog.GetTitle().utf8_string(), path);
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog.HasFlag(wxMINIMIZE_BOX));

    zvkQZRVideoWindow* window = dialog.GetVideoWindow();
    EXPECT_EQ(window->GetVideoPath(), path);
    EXPECT_EQ(window->GetFrameCount(), committedFrames);
    EXPECT_EQ(window->GetFilePath(), path);
    // The trailer's attributes over the given ones.
    EXPECT_DOUBLE_EQ(window->GetImage().GetAttributes().GetOrientation(), trailerOrientation);
    EXPECT_FALSE(window->GetImage().GetAttributes().GetNoiseFilter().useRelativeNoiseLevel);
    EXPECT_EQ(window->GetImage().GetNoiseLevel(), 30u);

    zvkQZRNoiseFilterPanel* panel = dialog.GetNoiseFilterPanel();
    EXPECT_TRUE(panel->GetAbsoluteCheckBox()->GetValue());
    EXPECT_EQ(panel->GetAbsoluteField()->GetValue(), 30u);
    EXPECT_NE(panel->GetGroupBox(), nullptr);

    EXPECT_EQ(dialog.GetOkButton()->GetId(), 5100);
    EXPECT_EQ(dialog.GetOkButton()->GetLabel().utf8_string(), "OK");
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetInitialSize());
    EXPECT_EQ(dialog.GetSize(), dialog.GetInitialSize());
}

// A path that is no video leaves the window without one; the dialog still
// opens.
TEST(VideoDialog, AMissingVideoLeavesTheWindowEmpty)
{
    TempDir dir;
    zvkQZRVideoDialog dialog(nullptr, (dir / "missing.avi").string(), zvkQZRAttributes());
    EXPECT_EQ(dialog.GetVideoWindow()->GetFrameCount(), 0u);
    EXPECT_FALSE(dialog.GetVideoWindow()->HasImage());
    EXPECT_GT(dialog.GetSize().x, 0);
}

// OK is the default button with the focus; a new noise level changes the
// frame on view and the loop goes on; OK, Escape and the close box end it.
TEST(VideoDialog, RealModalLoop)
{
    TempDir dir;
    const std::string path = glowVideo(dir);
    const std::vector<std::pair<const char*, std::function<void(zvkQZRVideoDialog&)>>> ways = {
        {"OK",
         [](zvkQZRVideoDialog& dialog) {
             wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
             click.SetEventObject(dialog.GetOkButton());
             dialog.GetOkButton()->ProcessWindowEvent(click);
         }},
        {"Escape", [](zvkQZRVideoDialog&) { wxUIActionSimulator().Char(WXK_ESCAPE); }},
        {"close box", [](zvkQZRVideoDialog& dialog) { dialog.Close(); }},
    };
    const std::vector<int> answers = {wxID_OK, wxID_OK, wxID_CANCEL};
    for (std::size_t i = 0; i < ways.size(); ++i) {
        zvkQZRVideoDialog dialog(nullptr, path, absoluteLevel30());
        bool acted = false;
        dialog.CallAfter([&, way = ways[i].second] {
            EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
            EXPECT_EQ(dialog.GetDefaultItem(), dialog.GetOkButton());
            EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == dialog.GetOkButton(); }));

            zvkQZRVideoWindow* window = dialog.GetVideoWindow();
            const std::uint32_t glowBefore = window->GetImage().GetGlowPixelCount();
            dialog.GetNoiseFilterPanel()->GetAbsoluteField()->SetValue(200);
            toggleCorrection(dialog.GetNoiseFilterPanel());
            EXPECT_EQ(window->GetImage().GetNoiseLevel(), 200u);
            EXPECT_EQ(window->GetFrameAttributes().GetNoiseFilter().absoluteNoiseLevel, 200u);
            EXPECT_LT(window->GetImage().GetGlowPixelCount(), glowBefore);
            EXPECT_TRUE(dialog.IsModal());

            way(dialog);
            acted = true;
        });
        EXPECT_EQ(dialog.ShowModal(), answers[i]) << ways[i].first;
        EXPECT_TRUE(acted) << ways[i].first;
        EXPECT_FALSE(dialog.IsShown()) << ways[i].first;
    }
}

// Keypad "*" fits the dialog to its content again, centred on the screen.
TEST(VideoDialog, KeypadStarFitsAndCentresAgain)
{
    TempDir dir;
    zvkQZRVideoDialog dialog(nullptr, fingerVideo(dir), absoluteLevel30());
    dialog.Show();
    ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
    const wxSize fitted = dialog.GetBestSize();
    dialog.SetSize(10, 10, fitted.x + 200, fitted.y + 100);
    ASSERT_TRUE(WaitFor([&] { return dialog.GetSize().x == fitted.x + 200; }));

    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_NUMPAD_MULTIPLY;
    key.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(key);
    EXPECT_TRUE(WaitFor([&] { return dialog.GetSize() == fitted; }));
    const wxRect screen = wxDisplay(&dialog).GetGeometry();
    const wxRect rect = dialog.GetRect();
    EXPECT_NEAR(rect.x + rect.width / 2, screen.x + screen.width / 2, 2);
    EXPECT_NEAR(rect.y + rect.height / 2, screen.y + screen.height / 2, 2);
    dialog.Hide();
}

TEST(VideoDialog, ModalHookAnswersWithoutShowing)
{
    TempDir dir;
    const std::string path = glowVideo(dir);
    ModalRecorder recorder(wxID_OK);
    zvkQZRVideoDialog dialog(nullptr, path, zvkQZRAttributes());
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkVideoDialogKind);
    EXPECT_EQ(recorder.requests[0].caption, path);
    EXPECT_FALSE(dialog.IsShown());
}

// Pictures to look at: the frame beside the noise filter, OK centred below.
TEST(VideoDialog, Screenshots)
{
    TempDir dir;
    const std::string path = fingerVideo(dir);
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        zvkQZRVideoDialog dialog(nullptr, path, absoluteLevel30());
        ASSERT_EQ(dialog.GetVideoWindow()->GetFrameCount(), 3u);
        dialog.Show();
        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        Settle();
        EXPECT_TRUE(SaveShot(&dialog, language == 0 ? "video_dialog_en" : "video_dialog_ru").IsOk());
        dialog.Hide();
    }
    zvkSetLanguage(0);
}

// In either language, whether the frame is shown large or small: the view
// strip under the frame is whole with each of its buttons, and so is every
// row of the noise filter, the intensity correction the last.
TEST(VideoDialog, EveryControlIsWholeInBothLanguages)
{
    TempDir dir;
    for (const std::string& path : {fingerVideo(dir), glowVideo(dir)}) {
        for (const int language : {0, 1}) {
            SCOPED_TRACE(path + " language " + std::to_string(language));
            ASSERT_TRUE(zvkSetLanguage(language));
            zvkQZRVideoDialog dialog(nullptr, path, absoluteLevel30());
            dialog.Show();
            ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
            Settle();

            zvkQZRViewSchemePanel* strip = dialog.GetVideoWindow()->GetViewSchemePanel();
            ASSERT_NE(strip, nullptr);
            expectWhole(strip, strip->GetParent());
            zvkQZRNoiseFilterPanel* filter = dialog.GetNoiseFilterPanel();
            expectWhole(filter, &dialog);
            for (wxWindow* parent : {static_cast<wxWindow*>(strip), static_cast<wxWindow*>(filter)})
                for (wxWindow* control : parent->GetChildren())
                    if (control->IsShown())
                        expectWhole(control, parent);
            dialog.Hide();
        }
    }
    zvkSetLanguage(0);
}
