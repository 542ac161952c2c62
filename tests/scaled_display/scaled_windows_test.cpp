// The program on a scaled desktop: GDK_SCALE=2 on a 2560x1600 screen, so
// that windows measure 1280x800 logical pixels, at text scale 1 and 1.5
// (scaled_display.sh). Screenshots name the language and the text scale.
#include "charts/document.h"
#include "charts/plot_dialog.h"
#include "charts/plot_scale_dialog.h"
#include "container/gui/qzr_container.h"
#include "foundation/modal_hook.h"
#include "imaging/qzr_attributes.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "shell/capture_images_dialog.h"
#include "shell/find_yeb_dialog.h"
#include "shell/load_page.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_container_page_settings.h"
#include "shell/rostrix_wizard.h"
#include "shell/subject_data_dialog.h"
#include "tests/charts/print_test_support.h"
#include "tests/e2e/desktop.h"
#include "tests/scaled_display/picture_ink.h"
#include "tests/scaled_display/window_fit.h"
#include "tests/shell/subject_files.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_attributes.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/fonts.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "uikit/tool_tip.h"
#include "uikit/work_area.h"
#include "views/qzr_data_window.h"
#include "views/qzr_image_analysis_panel.h"
#include "views/qzr_image_dialog.h"
#include "views/qzr_image_panel.h"
#include "views/qzr_video_dialog.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The work area and the maximised main window are compared with this exactly, so nothing else on
// the desktop may reserve a strip of the screen.
const wxRect logicalScreen(0, 0, 1280, 800);
// The middle of the 320x240 still that standardImage generates. The drag test presses the mouse
// here, so the two must stay in step.
const wxPoint stillCentre(160, 120);

// Builds the image in memory, without a file: a generated still goes in as a packed DIB, then gets
// eight sectors over the full turn and its centre.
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

const std::vector<std::string> fingerFiles = {"1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp",
                                              "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp", "5L.bmp"};

// A subject with one capture of ten stills without filter, read back.
std::unique_ptr<zvkQZRCaptureStorage> subjectWithCapture(const TempDir& folder)
{
    // The same bytes are written under all ten names, so the files differ only in their paths.
    const std::vector<std::uint8_t> bytes = StillFileBytes(GenerateStill(StandardStill(64, 48)), StandardAttributes());
    std::vector<std::string> paths;
    for (const std::string& name : fingerFiles) {
        const std::filesystem::path path = folder / name;
        writeFileBytes(path, std::string(bytes.begin(), bytes.end()));
        paths.push_back(path.string());
    }
    zvkFrame subject("Frame");
    subject.SetString("Name", "Vera");
    subject.SetFrame("Captures>Capture1", captureFrame(paths, "20080226T125756"));
    // The subject is written to a file first and then loaded from it, so the tests get a storage
    // filled by its own Load and not by direct edits of its document.
    auto storage = std::make_unique<zvkQZRCaptureStorage>(writeSubjectFile(folder / "Vera.yeb", subject), -1);
    EXPECT_TRUE(storage->Load());
    return storage;
}

// Each thumbnail's number and caption show on one row inside their boxes,
// the caption elided at its start to the box's width; the settings row's
// buttons show their labels whole on their faces, off the frames.
void expectViewerTextsWhole(const zvkCaptureImagesDialog& viewer, const wxImage& picture)
{
    const zvkQZRContainer* gallery = viewer.GetContainers().front();
    // Without this an empty gallery would skip the loop below and pass unchecked. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_GT(gallery->GetItemCount(), 0);
    for (int index = 0; index < gallery->GetItemCount(); ++index) {
        const zvkQZRDataWindow* item = gallery->GetItem(index);
        const std::string shown = item->GetShownTitle();
        // The three dots are cut off and the rest must end the full title: "...1R.bmp" fits a
        // title ending in "1R.bmp". A title short enough to show without dots fails here, so the
        // paths must stay longer than the box is wide.
        ASSERT_TRUE(shown.starts_with("...")) << shown;
        EXPECT_TRUE(item->GetTitle().ends_with(shown.substr(3))) << shown << " of " << item->GetTitle();
        // The number label counts from 1 while the gallery's index counts from 0.
        const std::vector<std::pair<const zvkStaticText*, std::string>> labels = {{item->GetNumberLabel(),
                                                                                   std::to_string(index + 1)},
                                                                                  {item->GetTitleLabel(), shown}};
        for (const auto& [label, text] : labels) {
            // Inside the black outline.
            const wxRect box = rectInPicture(label, &viewer).Deflate(1);
            expectTextWhole(picture, box, box, text, label->GetFont(), label->GetForegroundColour(),
                            label->GetBackgroundColour());
        }
    }
    const zvkQZRContainerSettingsRow* row = viewer.GetSettingsRow();
    for (const zvkAdvancedButton* button :
         {row->GetNoiseFilterButton(), row->GetCenteringButton(), row->GetSectorEditorButton()}) {
        const wxRect area = rectInPicture(button, &viewer).Deflate(2);
        // The face is the bounding box of the pixels that have exactly the button's background
        // colour. The label is looked for in the wider area but must lie inside the face, so ink
        // that strays onto the frame is found and fails.
        const wxRect face = pixelsOf(picture, area, button->GetBackgroundColour());
        expectTextWhole(picture, area, face, button->GetLabelMarkup(), button->GetFont(), button->GetLabelColour(),
                        button->GetBackgroundColour());
    }
}

} // namespace

TEST(ScaledDesktop, TheWorkAreaIsInLogicalPixels)
{
    // The other expectations for this desktop assume two device pixels to a logical one, so a
    // display started at another scale shows up here first.
    EXPECT_EQ(wxDisplay().GetScaleFactor(), 2.0);
    EXPECT_EQ(zvkGetWorkAreaRect(), logicalScreen);
    EXPECT_EQ(zvkGetWorkAreaSize(), logicalScreen.GetSize());
}

// Labels and buttons take the size of their text as the font system lays it
// out in their paint buffers: the text comes out whole on one line, as wide
// as it measures, not cut at its last letter or wrapped.
TEST(ScaledDesktop, DrawnTextsShowWholeOnOneLine)
{
    wxFont caption = zvkGetDefaultFont();
    caption.SetPointSize(12);
    caption.SetWeight(wxFONTWEIGHT_BOLD);
    wxFont link = zvkGetBoldFont();
    link.SetUnderlined(true);
    struct Case {
        std::string text;
        wxFont font;
        bool button;
        bool wordWrap;
    };
    // Each case gives the text, its font, whether a button or a label shows it, and whether the
    // label may wrap. The last flag has no effect on buttons. The two-word labels that may wrap
    // are the ones that would break into two rows if their width came out too small.
    const std::vector<Case> cases = {
        {"Rostrix", caption, false, false},
        {"QZR Software", caption, false, true},
        {"QZR Software", link, true, false},
        {"Clear <<", zvkGetDefaultFont(), true, false},
        {"Очистить <<", zvkGetDefaultFont(), true, false},
        {"Дата рождения", zvkGetDefaultFont(), false, true},
    };
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Texts", wxPoint(20, 20), wxSize(500, 500)));
    frame->SetBackgroundColour(*wxWHITE);
    auto* column = new wxBoxSizer(wxVERTICAL);
    std::vector<wxWindow*> controls;
    for (const Case& shown : cases) {
        wxWindow* control = nullptr;
        if (shown.button) {
            zvkAdvancedButton* button = zvkCreateAdvancedButton(frame.get(), wxID_ANY, shown.text, wxNullBitmap, 0,
                                                                wxDefaultPosition, true);
            button->SetFont(shown.font);
            // The ink is looked for below with inkWithin's default colours, black on white, so the
            // label is made black here as the frame was made white above.
            button->SetLabelColour(*wxBLACK);
            control = button;
        } else {
            auto* label = new zvkStaticText(frame.get(), wxID_ANY, shown.text, 0, wxDefaultSize, shown.wordWrap);
            label->SetFont(shown.font, true, false);
            control = label;
        }
        // The border of 10 pixels keeps neighbouring controls apart, so each control's rectangle
        // holds only its own text.
        column->Add(control, 0, wxALL, 10);
        controls.push_back(control);
    }
    frame->SetSizer(column);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
    // The picture is taken only once the frame is on the screen and has settled; an earlier one
    // could miss text that is not painted yet.
    Settle();
    const wxImage picture = SaveShot(frame.get(), "scaled_drawn_texts_text" + textScale());
    ASSERT_TRUE(picture.IsOk());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& shown = cases[i];
        SCOPED_TRACE(shown.text);
        // Inside a button's frame.
        const int frameWidth = shown.button ? 4 : 0;
        const wxRect area = controls[i]->GetRect().Deflate(frameWidth);
        const wxRect ink = inkWithin(picture, area);
        // The expected size is that of the unwrapped text in the same font. A cut letter makes the
        // ink narrower than this, and a second row makes it taller.
        const wxSize text = zvkGetTextExtent(shown.text, shown.font);
        EXPECT_GE(ink.width, text.x - 4) << where(ink) << " of " << where(area);
        EXPECT_LE(ink.height, text.y) << where(ink) << " of " << where(area);
    }
}

TEST(ScaledDesktop, DraggingTheCentrePutsItOnThePixelUnderThePointer)
{
    // Twice the 320x240 still in each direction, so one image pixel covers 2x2 panel pixels. The
    // numbers expected at the end rest on this.
    const wxSize client(640, 480);
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Image", wxPoint(100, 100), client));
    frame->SetClientSize(client);
    auto* parent = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), client);
    auto* panel = new zvkQZRImagePanel(parent);
    panel->SetSize(0, 0, client.x, client.y);
    frame->Show();
    // The size is waited for as well as the showing, because the mapping between panel and image
    // depends on the panel's final size.
    ASSERT_TRUE(WaitFor([&] { return panel->IsShownOnScreen() && panel->GetClientSize() == client; }));
    panel->SetImage(standardImage(), true);
    panel->SetEditable(true, true);
    Settle();

    wxUIActionSimulator simulator;
    // The simulated pointer takes screen positions, so a point goes from image to panel to screen.
    // The press has to land on the centre mark for the move after it to be a drag.
    MovePointer(simulator, panel->ClientToScreen(panel->ImageToPanel(stillCentre.x, stillCentre.y)));
    PressLeft(simulator);
    // Both coordinates are odd on purpose for the rounding: 517 / 2 = 258.5 and 93 / 2 = 46.5 must
    // give pixel 258,46, the one under the pointer, and not 259,47.
    const wxPoint target(517, 93);
    MovePointer(simulator, panel->ClientToScreen(target));
    // The tip is looked at between press and release, while the drag is still going on.
    ASSERT_NE(panel->GetToolTip(), nullptr);
    EXPECT_TRUE(logicalScreen.Contains(panel->GetToolTip()->GetScreenRect()))
        << where(panel->GetToolTip()->GetScreenRect());
    ReleaseLeft(simulator);

    const wxPoint pixel = panel->PanelToImage(target.x, target.y);
    EXPECT_EQ(pixel, wxPoint(258, 46));
    // The centre is read from the panel's own image, which shows that the drag changed the image
    // and not just the drawing.
    EXPECT_EQ(wxPoint(panel->GetImage().GetCenterX(), panel->GetImage().GetCenterY()), pixel);
}

TEST(ScaledDesktopWindows, EveryWindowFitsTheScreenWithItsControlsWhole)
{
    PrivateFolders folders;
    TempDir files;
    ScopedTemporaryFolder pageFiles;
    // Holds the checks to run while the capture viewer is open. It is set just before the viewer
    // is shown and emptied afterwards; while it is empty the hook only answers.
    std::function<void()> lookAtViewer;
    // Each modal request is answered with OK, so no dialog waits for a user. The hook refers to
    // locals of this test and is therefore taken out again at the end.
    zvkSetModalHook([&](const zvkModalRequest& request) {
        if (request.kind == zvkCaptureImagesDialogKind && lookAtViewer)
            lookAtViewer();
        return zvkModalAnswer{wxID_OK, {}};
    });
    const std::unique_ptr<zvkQZRCaptureStorage> storage = subjectWithCapture(files);
    const std::string video = std::string(ROSTRIX_SOURCE_DIR) + "/tests/views/data/glow_32x24_pal8.avi";
    std::vector<std::string> stills;
    for (const char* name : {"scan_1R.bmp", "scan_2R.bmp"}) {
        stills.push_back((files / name).string());
        ASSERT_TRUE(WriteStillFile(stills.back(), GenerateStill(StandardStill(320, 240)), StandardAttributes()));
    }

    // Each language gets an application of its own, from Start to OnExit. The inner block closes
    // the windows before OnExit is reached.
    for (const std::string language : {"eng", "rus"}) {
        SCOPED_TRACE(language);
        auto application = makeTestApplication();
        ASSERT_TRUE(application->Start({"/opt/tamzo/rostrix", "lang=" + language}));
        {
            ScopedWindow<RostrixWizard> window(new RostrixWizard(nullptr));
            window->Show();
            ASSERT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
            Settle();
            // Opened maximised: exactly the work area, its caption buttons on it.
            EXPECT_EQ(window->GetScreenRect(), logicalScreen);
            wxNotebook* tabs = window->GetLoadPage()->GetNotebook();
            // The checks on words, values and tabs pass over controls that are not shown, so every
            // page has to be selected in turn to be looked at.
            for (std::size_t tab = 0; tab < tabs->GetPageCount(); ++tab) {
                tabs->SetSelection(tab);
                expectFits(window.get(), "main_window_tab" + std::to_string(tab), language);
            }
            // The restored window has a size of its own, which can fail to fit even where the
            // maximised one was right.
            window->Maximize(false);
            expectFits(window.get(), "main_window_restored", language);

            // ShowModal does not return until the hook has answered, so the viewer is looked up
            // among the top-level windows from inside the hook. expectFits runs first, as it waits
            // for the window and supplies the picture that the text checks read.
            lookAtViewer = [&] {
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* viewer = dynamic_cast<zvkCaptureImagesDialog*>(top))
                        expectViewerTextsWhole(*viewer, expectFits(viewer, "capture_viewer", language));
            };
            // The viewer's buttons with the frame the program's start-up
            // gives every button.
            const unsigned buttonStyle = zvkDefaultButtonStyle;
            zvkDefaultButtonStyle = zvkAdvancedButton3DFrame;
            zvkCaptureImagesDialog viewer(window.get(), *storage, storage->GetCaptureNames().at(0));
            // The style is a global default, so it is put back as soon as the viewer is built;
            // buttons made later would otherwise get the frame too.
            zvkDefaultButtonStyle = buttonStyle;
            viewer.ShowModal();
            // The function refers to this pass's window and language, which are gone by the next
            // pass, so it must not stay callable.
            lookAtViewer = nullptr;

            {
                // Every page of a calibrated still, the file choice under them.
                zvkQZRImage still;
                ASSERT_TRUE(still.LoadFromFile(stills.front()));
                ScopedWindow<zvkQZRImageDialog> dialog(new zvkQZRImageDialog(window.get(), stills.front(), still));
                dialog->SetFiles(stills);
                dialog->Show();
                wxNotebook* pages = dialog->GetAnalysisPanel()->GetNotebook();
                // The page count is fixed here so that a page dropped from the dialog fails the
                // test and does not just shorten the loop.
                ASSERT_EQ(pages->GetPageCount(), 6u);
                for (std::size_t page = 0; page < pages->GetPageCount(); ++page) {
                    pages->SetSelection(page);
                    expectFits(dialog.get(), "image_dialog_page" + std::to_string(page), language);
                }
            }

            // Holds a function that makes the dialog, not the dialog itself, so that each one is
            // created only in its own pass of the loop below.
            struct Dialog {
                const char* name;
                std::function<wxTopLevelWindow*()> make;
            };
            const std::vector<Dialog> dialogs = {
                {"image_dialog", [&] { return new zvkQZRImageDialog(window.get(), "scan_1R.bmp", standardImage()); }},
                {"video_dialog", [&] { return new zvkQZRVideoDialog(window.get(), video, zvkQZRAttributes()); }},
                {"plot_dialog", [&] { return new zvkPlotDialog(window.get(), "Mean isoline"); }},
                {"axis_dialog", [&] { return new zvkPlotScaleDialog(window.get()); }},
                {"find_dialog", [&] { return new zvkFindYEBDialog(window.get(), files.path().string(), {"Clinic"}); }},
            };
            for (const Dialog& shown : dialogs) {
                ScopedWindow<wxTopLevelWindow> dialog(shown.make());
                dialog->Show();
                expectFits(dialog.get(), shown.name, language);
            }

            {
                // The subject dialog keeps a fixed height that its sections
                // overrun on this desktop at any text size: only its labels
                // and its picture are looked at.
                ScopedWindow<zvkSubjectDataDialog> dialog(new zvkSubjectDataDialog(window.get(), nullptr));
                dialog->Show();
                // expectFits does this waiting for the other windows. Here expectWordsWhole is
                // called directly, and it passes over labels that are not on the screen yet.
                ASSERT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen(); }));
                Settle();
                expectWordsWhole(dialog.get());
                SaveShot(dialog.get(), "scaled_subject_dialog_" + language + "_text" + textScale());
            }

            // The preview's frame owns the document and closes with it.
            zvkDocument* document = MakeDocument(2, true).release();
            // Previewed on the page it was laid out for.
            wxPrintDialogData data;
            data.GetPrintData().SetOrientation(wxLANDSCAPE);
            ASSERT_TRUE(document->ShowPreview(&data, window.get()));
            // The weak reference turns null when the frame is destroyed, which is how the end of
            // the preview is noticed below.
            wxWeakRef<wxFrame> preview(document->GetPreviewFrame());
            ASSERT_TRUE(preview);
            expectFits(preview.get(), "print_preview", language);
            preview->Close(true);
            // Closing a frame only schedules its destruction, so the events have to run until it
            // is gone, before the main window and the application go.
            ASSERT_TRUE(WaitFor([&] { return !preview; }));
        }
        application->OnExit();
    }
    // Taken out before the locals that the hook refers to go out of scope.
    zvkSetModalHook({});
}

// A window manager places a new window by its own rules (openbox: at the
// screen's corner); the viewer still opens centred on the main window.
TEST(ScaledDesktopUnderAWindowManager, TheCaptureViewerOpensCentredOnTheMainWindow)
{
    const Desktop desktop;
    // Without a window manager nobody would move the new window, and the test would show nothing.
    ASSERT_TRUE(desktop.hasWindowManager());
    PrivateFolders folders;
    TempDir files;
    const std::unique_ptr<zvkQZRCaptureStorage> storage = subjectWithCapture(files);
    auto application = makeTestApplication();
    ASSERT_TRUE(application->Start({"/opt/tamzo/rostrix", "lang=eng"}));
    {
        ScopedWindow<RostrixWizard> window(new RostrixWizard(nullptr));
        window->Show();
        ASSERT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
        window->Maximize(false);
        // Off the screen's corner; with larger text the main window keeps
        // its larger least size.
        window->SetSize(wxRect(200, 100, 1000, 650));
        // The window manager carries out the two requests in its own time. The viewer must not
        // open before the main window has left its maximised place, or it would be centred on the
        // old one.
        ASSERT_TRUE(WaitFor([&] { return !window->IsMaximized() && window->GetScreenRect() != logicalScreen; }));
        Settle();

        // Stays empty unless the hook finds the viewer, so the check after ShowModal also proves
        // that the hook's expectation has run.
        wxRect viewerRect;
        zvkSetModalHook([&](const zvkModalRequest& request) {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* viewer = dynamic_cast<zvkCaptureImagesDialog*>(top);
                    viewer && request.kind == zvkCaptureImagesDialogKind) {
                    // Compares the middles of the two windows. A main window at 200,100 sized
                    // 1000x650 has its middle at 700,425, while the screen's is at 640,400. A
                    // viewer centred on the screen would thus be 60 and 25 pixels off, well beyond
                    // the 4 allowed.
                    const auto centred = [&] {
                        viewerRect = viewer->GetScreenRect();
                        const wxPoint offset = viewerRect.GetPosition() + viewerRect.GetSize() / 2 -
                            (window->GetScreenRect().GetPosition() + window->GetScreenRect().GetSize() / 2);
                        return viewer->IsShownOnScreen() && std::abs(offset.x) <= 4 && std::abs(offset.y) <= 4;
                    };
                    // The position is polled because the window manager may place the viewer first
                    // and the move to the centre come later. Each try stores the rectangle, so a
                    // failure reports the last one seen.
                    EXPECT_TRUE(WaitFor(centred)) << where(viewerRect) << " on " << where(window->GetScreenRect());
                }
            return zvkModalAnswer{wxID_OK, {}};
        });
        zvkCaptureImagesDialog viewer(window.get(), *storage, storage->GetCaptureNames().at(0));
        viewer.ShowModal();
        // The hook refers to the main window and viewerRect, which end with this block.
        zvkSetModalHook({});
        EXPECT_FALSE(viewerRect.IsEmpty());
    }
    application->OnExit();
}
