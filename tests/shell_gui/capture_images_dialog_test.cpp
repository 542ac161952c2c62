/*
 * Drives the viewer of a capture's images as a user would: closing it by key, correcting an image
 * and answering the save question, and changing the colouring and sectors of its galleries. Each
 * test passes a function to view, which builds the viewer and calls ShowModal; the modal hook then
 * runs that function while the viewer is up. What the function sees is copied into locals and
 * compared after the viewer has gone. Message boxes are answered from boxAnswer, and all modal
 * requests can be read back from requests.
 */
#include "shell/capture_images_dialog.h"

#include "container/gui/qzr_container.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "imaging/qzr_attributes.h"
#include "imaging/qzr_sector_set.h"
#include "shell/capture_request_events.h"
#include "shell/qzr_container_page_settings.h"
#include "tests/shell_gui/container_page_fixture.h"
#include "tests/support/fatal_gtk_criticals.h"
#include "uikit/choice_ctrl.h"
#include "uikit/message_dialog.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "views/qzr_data_window.h"
#include "views/qzr_image_analysis_panel.h"
#include "views/qzr_image_dialog.h"
#include "views/qzr_image_panel.h"
#include "views/sectors_dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The viewer of a capture of ten stills without and ten with filter, looked
// at while it is up (the modal hook runs the look in place of its loop).
class CaptureImagesDialogTest : public ContainerPageTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the images and the storage below are added to what it
        // sets up.
        ContainerPageTest::SetUp();
        without = stills("plain");
        with = stills("filtered");
        // One capture with two file sets, which the viewer shows as gallery 0 (without filter) and
        // gallery 1 (with filter).
        storage = add("Vera", {{without, with}});
        // Stands in for the modal loops it is asked about; the number returned is the dialog's
        // result. A request tells only its kind, so the dialog itself is looked up by type among
        // the top-level windows. The functions are read from the members when called, so each view
        // can bring its own.
        answer = [this](const zvkModalRequest& request) -> int {
            if (request.kind == zvkCaptureImagesDialogKind)
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* viewer = dynamic_cast<zvkCaptureImagesDialog*>(top))
                        look(*viewer);
            if (request.kind == zvkImageDialogKind && lookAtImageDialog)
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* dialog = dynamic_cast<zvkQZRImageDialog*>(top))
                        lookAtImageDialog(*dialog);
            if (request.kind == zvkMessageBoxKind)
                return boxAnswer;
            return wxID_OK;
        };
    }

    // Runs the viewer of the capture with the look; nothing in it misuses a
    // widget.
    void view(const std::function<void(zvkCaptureImagesDialog&)>& withViewer)
    {
        // Declared before the viewer and so destroyed after it: the viewer's destruction is
        // watched as well.
        const FatalGtkCriticals noMisuse;
        // Must be set before ShowModal, as the hook calls it from in there.
        look = withViewer;
        zvkCaptureImagesDialog viewer(window, *storage, storage->GetCaptureNames()[0]);
        ASSERT_TRUE(viewer.HasImages());
        viewer.ShowModal();
    }

    // A click on a button of the viewer, as the button sends it.
    static void click(wxWindow& viewer, int id)
    {
        wxWindow* button = viewer.FindWindow(id);
        ASSERT_TRUE(button) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        // The handler has finished when this returns, so a caller can look at the result at once.
        button->GetEventHandler()->ProcessEvent(event);
    }

    // The texts of the message boxes alone, in the order they came up; requests also holds the
    // dialogs.
    std::vector<std::string> questions() const
    {
        std::vector<std::string> texts;
        for (const zvkModalRequest& request : requests)
            if (request.kind == zvkMessageBoxKind)
                texts.push_back(request.text);
        return texts;
    }

    std::vector<std::string> without;
    std::vector<std::string> with;
    std::shared_ptr<zvkQZRCaptureStorage> storage;
    std::function<void(zvkCaptureImagesDialog&)> look;
    // Empty unless a test sets it, so the hook checks it before the call.
    std::function<void(zvkQZRImageDialog&)> lookAtImageDialog;
    // No by default: a test has to choose Yes before a box can lead to saved files.
    int boxAnswer = zvkID_NO;
};

const std::string saveQuestion =
    "Properties of the QZR-images (center, ellipse) were changed.\nSave the changes to the image files?";

} // namespace

TEST_F(CaptureImagesDialogTest, EscapeClosesTheViewerWhereverTheFocusIs)
{
    // A click on a window of the viewer, as the user gives it.
    const auto clickOn = [](wxWindow* target, const wxPoint& offset) {
        wxUIActionSimulator pointer;
        MovePointer(pointer, target->GetScreenRect().GetTopLeft() + offset);
        PressLeft(pointer);
        ReleaseLeft(pointer);
    };
    // Each use puts the focus somewhere else before Escape is pressed; the first leaves it where
    // opening the viewer put it.
    const std::vector<std::pair<const char*, std::function<void(zvkCaptureImagesDialog&)>>> uses = {
        {"just opened", [](zvkCaptureImagesDialog&) {}},
        {"thumbnail picture",
         [&](zvkCaptureImagesDialog& viewer) {
             clickOn(viewer.GetContainers()[0]->GetItem(2)->GetImagePanel(), wxPoint(3, 3));
         }},
        {"thumbnail caption",
         [&](zvkCaptureImagesDialog& viewer) {
             clickOn(viewer.GetContainers()[0]->GetItem(7)->GetTitleLabel(), wxPoint(3, 3));
         }},
        {"tab", [](zvkCaptureImagesDialog& viewer) { viewer.GetNotebook()->SetFocus(); }},
        {"strip",
         [](zvkCaptureImagesDialog& viewer) {
             viewer.GetSettingsRow()->GetViewSchemePanel()->GetColoringChoice()->SetFocus();
         }},
    };
    for (const auto& [where, use] : uses) {
        SCOPED_TRACE(where);
        bool closed = false;
        // A structured binding cannot be captured by name in C++17, hence the reference made from
        // it.
        view([&, &use = use](zvkCaptureImagesDialog& viewer) {
            // A failed assertion leaves only this function. closed then stays false, and the check
            // after view fails too.
            ASSERT_TRUE(WaitFor([&] { return viewer.IsShownOnScreen(); }));
            use(viewer);
            // Lets the click and the change of focus take effect before the key is sent.
            Settle();
            wxUIActionSimulator().Char(WXK_ESCAPE);
            closed = WaitFor([&] { return !viewer.IsShown(); });
        });
        EXPECT_TRUE(closed);
    }
    // Nothing was changed in any of these uses, so no save question may have come up.
    EXPECT_EQ(questions(), std::vector<std::string>{});
}

TEST_F(CaptureImagesDialogTest, ClosingAfterACorrectionAsksAndWritesOnlyOnYes)
{
    const std::string file = without[3];
    // Read before any case runs. It is compared with without[2] as well, which works because the
    // stills start out with the same bytes.
    const std::string original = readFileBytes(file);
    struct Case {
        const char* name;
        bool moveCentre;
        int answer;
        std::vector<std::string> asked;
        bool closed;
        bool written;
    };
    // "Yes" has to stay last: it alone rewrites the file, and after it the comparison with the
    // original bytes would report a change in every later case. "untouched" would answer Yes,
    // which shows that no question is asked at all.
    const std::vector<Case> cases = {
        {"untouched", false, zvkID_YES, {}, true, false},
        {"No", true, zvkID_NO, {saveQuestion}, true, false},
        {"box escaped", true, zvkID_ESCAPE, {saveQuestion}, false, false},
        {"Yes", true, zvkID_YES, {saveQuestion}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list grows over all views, so each case starts it afresh.
        requests.clear();
        boxAnswer = c.answer;
        bool closed = false;
        view([&](zvkCaptureImagesDialog& viewer) {
            zvkQZRContainer* gallery = viewer.GetContainers()[0];
            if (c.moveCentre) {
                // As a drag of the centre leaves it: placed by hand.
                zvkQZRAttributes moved = gallery->GetItem(3)->GetImage().GetAttributes();
                moved.SetCentre(20, 17, 1);
                gallery->GetItem(3)->SetAttributes(moved);
            }
            // The save question is asked and answered within this click, so whether the viewer is
            // still shown can be read right after. Escaping the box keeps it open.
            click(viewer, wxID_OK);
            closed = !viewer.IsShown();
        });
        EXPECT_EQ(questions(), c.asked);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(readFileBytes(file) != original, c.written);
        // The other images are as they were.
        EXPECT_EQ(readFileBytes(without[2]), original);
    }
    // Read back from the disk: the file holds the new centre and not merely different bytes.
    zvkQZRAttributes written;
    ASSERT_TRUE(written.ReadFromFile(file));
    EXPECT_EQ(written.GetCentre().x, 20);
    EXPECT_EQ(written.GetCentre().y, 17);
}

TEST_F(CaptureImagesDialogTest, EveryGalleryFollowsTheSettingsRowAndASectorSchemeReachesTheParameters)
{
    const zvkQZRSectorSet scheme = zvkQZRSectorSet::GetBuiltinScheme(0, 0);
    // An empty scheme would let the counts below agree without showing anything.
    ASSERT_GT(scheme.GetCount(), 0u);
    std::vector<std::string> regions;
    view([&](zvkCaptureImagesDialog& viewer) {
        zvkQZRContainerSettingsRow* row = viewer.GetSettingsRow();
        zvkQZRViewSchemePanel* strip = row->GetViewSchemePanel();
        for (wxWindow* shown : std::initializer_list<wxWindow*>{strip->GetSectorsButton(), strip->GetListViewButton(),
                                                                row->GetNoiseFilterButton(), row->GetCenteringButton(),
                                                                row->GetSectorEditorButton()})
            EXPECT_TRUE(shown->IsShownOnScreen()) << shown->GetLabel();

        // A colouring chosen on the strip colours both galleries.
        strip->GetColoringChoice()->SetSelection(zvkQZRColoringTypeBluePalette);
        // Setting the selection from code sends no event in wxWidgets, so the event a user's
        // choice would cause is sent by hand.
        wxCommandEvent chosen(wxEVT_CHOICE, strip->GetColoringChoice()->GetId());
        chosen.SetEventObject(strip->GetColoringChoice());
        strip->GetColoringChoice()->GetEventHandler()->ProcessEvent(chosen);
        for (const zvkQZRContainer* gallery : viewer.GetContainers())
            EXPECT_EQ(gallery->GetItem(0)->GetImage().GetAttributes().GetViewScheme().coloringType,
                      zvkQZRColoringTypeBluePalette);

        // The sector editor, answered with a built-in scheme.
        bool edited = false;
        // Queued before the click, because the click does not return until the editor closes. The
        // queued call runs inside the editor's own modal loop, and the locals it refers to are
        // still alive then.
        viewer.CallAfter([&] {
            zvkSectorsDialog* editor = nullptr;
            // Being modal is part of the wait: the dialog can exist before its loop runs, and OK
            // would come too early.
            ASSERT_TRUE(WaitFor([&] {
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* dialog = dynamic_cast<zvkSectorsDialog*>(top); dialog && dialog->IsModal())
                        editor = dialog;
                return editor != nullptr;
            }));
            editor->SetSectorSet(scheme);
            click(*editor, wxID_OK);
            edited = true;
        });
        click(viewer, zvkIds.ContainerPageSectorEditor.GetId());
        // Shows that the queued call got to its end, so that the checks below speak of an accepted
        // scheme.
        ASSERT_TRUE(edited);
        for (const zvkQZRContainer* gallery : viewer.GetContainers())
            for (int item = 0; item < gallery->GetItemCount(); ++item)
                EXPECT_EQ(gallery->GetItem(item)->GetImage().GetAttributes().GetSectorSet().GetCount(),
                          scheme.GetCount());
        // Accepting the scheme also switches the sectors on in the strip.
        EXPECT_TRUE(strip->GetViewScheme().showSectors);

        // The image dialog of a thumbnail offers the scheme's sectors.
        lookAtImageDialog = [&](zvkQZRImageDialog& dialog) {
            // Copied here, because the dialog is gone by the time the texts are compared.
            for (const wxString& text : dialog.GetAnalysisPanel()->GetRegionChoice()->GetStrings())
                regions.push_back(zvkToStdString(text));
        };
        // Taken from the second gallery, so the scheme must have reached more than the first one.
        zvkQZRDataWindow* thumbnail = viewer.GetContainers()[1]->GetItem(4);
        wxCommandEvent show(wxEVT_MENU, zvkIds.PopupViewImage.GetId());
        thumbnail->GetEventHandler()->ProcessEvent(show);
    });
    // The whole image comes first, then the sectors counted from 1. The description is added in
    // brackets only where there is one: index 0 with "heart" would read "Sector 1 (heart)".
    std::vector<std::string> expected = {"Whole QZR Image"};
    for (std::uint32_t i = 0; i < scheme.GetCount(); ++i) {
        std::string text = "Sector " + std::to_string(i + 1);
        if (!scheme.GetSector(i).description.empty())
            text += " (" + scheme.GetSector(i).description + ")";
        expected.push_back(text);
    }
    EXPECT_EQ(regions, expected);
}
