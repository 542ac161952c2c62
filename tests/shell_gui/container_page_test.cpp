/*
 * Tests the container page inside a shown main window: which captures it lists, how file sets fill
 * its tabs, when processed flags are cleared, and which events, dialogs and print previews result.
 * A test writes subjects with add() and stills(), brings the page up with showPage(), and then
 * acts through the page's methods or through events sent to its handlers. Results are read from
 * the containers, the subject's storage, the flags in the window's storage array and the recorded
 * requests and events. An allowed capture has to be in the array before the page can be shown, and
 * some tests clear the recordings midway so that later checks see only what followed.
 */
#include "charts/document.h"
#include "charts/page_record.h"
#include "container/gui/qzr_container.h"
#include "imaging/gui/qzr_noise_filter_dialog.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "imaging/qzr_calibration.h"
#include "imaging/qzr_sector_set.h"
#include "shell/capture_request_events.h"
#include "shell/message_items.h"
#include "tests/shell_gui/action_menu.h"
#include "tests/shell_gui/container_page_fixture.h"
#include "tests/support/page_replay.h"
#include "tests/support/stored_calibration.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/text_ctrl.h"
#include "views/qzr_data_window.h"
#include "views/qzr_video_window_controller.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/prntbase.h>
#include <wx/weakref.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compared with the whole text of a message box, so the line break and the space after it count.
const std::string stillsDictionaryWarning =
    "The names of selected files must begin with symbols\n 1R - 5R and 1L - 5L for all 10 fingers.";

// Cuts paths down to file names, so that files from differing test folders can be compared with
// fingerFiles.
std::vector<std::string> names(const std::vector<std::string>& paths)
{
    std::vector<std::string> result;
    for (const std::string& path : paths)
        result.push_back(fs::path(path).filename().string());
    return result;
}

// A sector set as comparable values.
std::vector<std::tuple<double, double, std::string>> sectorsOf(const zvkQZRSectorSet& set)
{
    // The order of the sectors counts too: two sets with the same sectors in another order compare
    // unequal.
    std::vector<std::tuple<double, double, std::string>> sectors;
    for (std::uint32_t i = 0; i < set.GetCount(); ++i)
        sectors.emplace_back(set.GetSector(i).start, set.GetSector(i).end, set.GetSector(i).description);
    return sectors;
}

} // namespace

TEST_F(ContainerPageTest, ListsTheAllowedCapturesWithTheCurrentOneSelectedElseTheFirst)
{
    EXPECT_FALSE(showPage()) << "no subject: nothing to show";

    const auto anna = add("Anna", {{}, {}});
    const auto boris = add("Boris", {{}});
    // Three captures less this one leave two entries, Anna's second at 0 and Boris's at 1. The
    // expected selection of 1 therefore shows that the page follows the subject selected in the
    // array and does not just take the first entry.
    anna->SetCaptureAllowed(anna->GetCaptureNames()[0], false);
    window->GetStorageArray().Select(boris->GetSubjectFilePath());
    ASSERT_TRUE(showPage());

    const std::vector<std::string> listed = choiceTexts();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], anna->GetCaptureTitle(anna->GetCaptureNames()[1]));
    EXPECT_EQ(listed[1], boris->GetCaptureTitle(boris->GetCaptureNames()[0]));
    EXPECT_EQ(page->GetCaptureChoice()->GetSelection(), 1);

    // The current subject's capture no longer listed: the first entry.
    boris->SetCaptureAllowed(boris->GetCaptureNames()[0], false);
    // Hands over the same array again so that the page rebuilds its list from the changed
    // permission.
    page->SetStorageArray(&window->GetStorageArray());
    EXPECT_EQ(choiceTexts().size(), 1u);
    EXPECT_EQ(page->GetCaptureChoice()->GetSelection(), 0);

    // Without allowed captures the page cannot be shown.
    anna->SetCaptureAllowed(anna->GetCaptureNames()[1], false);
    EXPECT_FALSE(page->CanShow());
}

TEST_F(ContainerPageTest, TenStillsPerFileSetFillTwoTabsOfFiveColumns)
{
    // Both passes expect two tabs: the third file set, which the fixture stores as "Extra", gets
    // none. Folder and subject names carry the count because both passes share one window and one
    // test folder.
    for (const int fileSets : {2, 3}) {
        SCOPED_TRACE(fileSets);
        TestCapture capture;
        for (int set = 0; set < fileSets; ++set)
            capture.push_back(stills("sets" + std::to_string(fileSets) + "_" + std::to_string(set)));
        add("Subject" + std::to_string(fileSets), {capture});
        window->GetStorageArray().Select((m_files / ("Subject" + std::to_string(fileSets) + ".yeb")).string());
        // Leaves the container page first, since in the second pass it would already be the
        // current one and showing it would be no change of page.
        window->ShowPage(window->GetSubjectPage());
        ASSERT_TRUE(showPage());

        EXPECT_EQ(tabLabels(), std::vector<std::string>({"QZR-images without filter", "QZR-images with filter"}));
        EXPECT_EQ(page->GetShownCapture(), zvkToStdString(page->GetCaptureChoice()->GetStringSelection()));
        for (std::size_t tab = 0; tab < 2; ++tab) {
            const zvkQZRContainer* container = page->GetContainer(tab);
            ASSERT_EQ(container->GetItemCount(), 10);
            EXPECT_EQ(container->GetGrid().GetColumns(), 5);
            EXPECT_EQ(container->GetGrid().GetItemRows(), 2);
            EXPECT_EQ(container->GetCenteringMethod(), zvkQZRCenteringMethodParameters(2, 159, 119));
            EXPECT_TRUE(container->AreAllItemsCalibrated());
            EXPECT_FALSE(container->AreSectorsSynchronized());
            // Items stand in the order of fingerFiles, so the item index is also the finger index
            // of the built-in scheme: 0 is 1R, 4 is 5R, 5 is 1L and 9 is 5L.
            for (int finger = 0; finger < 10; ++finger)
                EXPECT_EQ(sectorsOf(container->GetItemSectorSet(finger)),
                          sectorsOf(zvkQZRSectorSet::GetBuiltinScheme(static_cast<std::uint32_t>(finger), 0)))
                    << "finger " << finger;
        }
        EXPECT_EQ(names(page->GetContainer(0)->GetPaths()), fingerFiles);
    }
}

TEST_F(ContainerPageTest, StillsWithoutCalibrationTakeTheStoredOneAndNeedProcessingAgain)
{
    // Has to come before the page is shown, because the stored calibration is applied while the
    // stills are loaded.
    StoreCalibration();
    const auto subject = add("Anna", {{stills("a", fingerFiles, false), {}}});
    const std::string key = subject->GetSubjectFilePath();
    const std::string capture = subject->GetCaptureNames()[0];
    // Set before the loading, so that the check below can see the loading clear it.
    window->GetStorageArray().SetProcessed(key, capture, "WithoutFilter", true);
    ASSERT_TRUE(showPage());

    const zvkQZRContainer* container = page->GetContainer(0);
    EXPECT_TRUE(container->AreAllItemsCalibrated());
    // Item 9 is the last of the ten, so the stored calibration reached the end of the file set.
    EXPECT_EQ(container->GetItem(9)->GetImage().GetAttributes().GetCalibration().radius, 60);
    EXPECT_FALSE(window->GetStorageArray().IsProcessed(key, capture, "WithoutFilter"));
    // boxTexts() leaves out progress dialogs; what must not appear is a message about the missing
    // calibration.
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ContainerPageTest, ACaptureWithoutFileSetsLeavesOneEmptyTabAndTheShownLabel)
{
    const auto subject = add("Anna", {{stills("a"), stills("b")}, {}});
    ASSERT_TRUE(showPage());
    // Remembered from the first capture, because the page is expected to leave this label alone
    // when the second capture brings no file sets.
    const std::string shown = page->GetShownCapture();
    ASSERT_EQ(page->GetNotebook()->GetPageCount(), 2u);

    page->ShowCapture(subject->GetSubjectFilePath(), subject->GetCaptureNames()[1]);
    EXPECT_EQ(tabLabels(), std::vector<std::string>({"QZR-images without filter"}));
    EXPECT_EQ(page->GetContainer(0)->GetItemCount(), 0);
    EXPECT_EQ(page->GetShownCapture(), shown);

    // A subject that goes, or all of them, empties the label.
    window->GetStorageArray().Remove(subject->GetSubjectFilePath());
    EXPECT_EQ(page->GetShownCapture(), "");
}

TEST_F(ContainerPageTest, AFirstFileSetThatFailsToLoadStopsTheLoadingAndForgetsItsFiles)
{
    const std::vector<std::string> second = stills("b");
    const auto subject = add("Anna", {{stills("a"), second}});
    // The user cancels the first loading.
    answer = [](const zvkModalRequest& request) { return request.kind == "progress dialog" ? 5101 : wxID_OK; };
    // The answer is in place before this call, since showing the page already starts the loading.
    ASSERT_TRUE(showPage());

    EXPECT_EQ(page->GetNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(page->GetContainer(0)->GetItemCount(), 0);
    // The second container can be reached although the notebook has one page: containers exist
    // apart from their tabs.
    EXPECT_EQ(page->GetContainer(1)->GetItemCount(), 0) << "the second file set was not tried";
    const std::string capture = subject->GetCaptureNames()[0];
    // Only the file set whose loading failed loses its names in the subject; the untried one keeps
    // its ten.
    EXPECT_TRUE(subject->GetFileNames(capture, "WithoutFilter").empty());
    EXPECT_EQ(subject->GetFileNames(capture, "WithFilter").size(), 10u);
}

TEST_F(ContainerPageTest, CapturedImagesMustCoverTheTenFingers)
{
    struct Case {
        const char* what;
        std::vector<std::string> files;
        bool taken;
    };
    // Both lists hold more than ten files, so a bare count cannot tell them apart. The second has
    // two files for 1R and two for 4L but none for 5L, which leaves nine fingers.
    const std::vector<Case> cases = {
        {"twelve over ten fingers",
         {"1R.bmp", "1R_2.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp", "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp",
          "5L.bmp", "5L_2.bmp"},
         true},
        {"eleven over nine fingers",
         {"1R.bmp", "1R_2.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp", "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp",
          "4L_2.bmp"},
         false},
    };
    const auto subject = add("Anna", {{{}, {}}});
    ASSERT_TRUE(showPage());
    const std::string capture = subject->GetCaptureNames()[0];
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& wanted = cases[i];
        SCOPED_TRACE(wanted.what);
        requests.clear();
        // The cases share one capture, so the refused list meets the ten files that the first case
        // stored. They have to survive the refusal unchanged.
        const std::vector<std::string> before = subject->GetFileNames(capture, "WithoutFilter");
        EXPECT_EQ(page->TakeCapturedImages(stills("taken" + std::to_string(i), wanted.files)), wanted.taken);
        if (wanted.taken) {
            // Twelve files go in and ten are kept: of two files for one finger the first listed
            // stays, so 1R_2.bmp and 5L_2.bmp are dropped.
            EXPECT_EQ(names(subject->GetFileNames(capture, "WithoutFilter")), fingerFiles);
            EXPECT_EQ(names(page->GetContainer(0)->GetPaths()), fingerFiles);
            EXPECT_TRUE(boxTexts().empty());
        } else {
            EXPECT_EQ(subject->GetFileNames(capture, "WithoutFilter"), before);
            EXPECT_EQ(boxTexts(), std::vector<std::string>({stillsDictionaryWarning}));
        }
    }
}

TEST_F(ContainerPageTest, TakingImagesSetsTheModeOnceAndOpensTheNextFileSet)
{
    const auto subject = add("Anna", {{{}, {}}});
    ASSERT_TRUE(showPage());
    const std::string capture = subject->GetCaptureNames()[0];
    ASSERT_EQ(subject->GetMode(capture), 0);
    ASSERT_EQ(page->GetNotebook()->GetPageCount(), 1u);

    // Through the capture program's end, as the main window tells it.
    window->SetPendingImageFiles(stills("first"));
    wxCommandEvent closed(zvkEVT_CAPTURE_PROGRAM_CLOSED, window->GetId());
    closed.SetEventObject(window);
    window->SendEvent(closed, true);
    EXPECT_EQ(subject->GetMode(capture), 1);
    // The "added" event belongs to the first images of a capture, when its mode goes from 0 to 1.
    // The images taken for the second file set below raise only the "replaced" event.
    EXPECT_EQ(events, std::vector<wxEventType>({zvkEVT_FILESET_IMAGES_ADDED, zvkEVT_FILESET_IMAGES_REPLACED}));
    EXPECT_EQ(tabLabels(), std::vector<std::string>({"QZR-images without filter", "QZR-images with filter"}));

    events.clear();
    // Images go to the file set of the selected tab, so this choice decides that the next ones
    // land in "WithFilter". That tab exists only because the first file set was filled.
    page->GetNotebook()->SetSelection(1);
    ASSERT_TRUE(page->TakeCapturedImages(stills("second")));
    EXPECT_EQ(events, std::vector<wxEventType>({zvkEVT_FILESET_IMAGES_REPLACED}));
    EXPECT_EQ(page->GetNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(subject->GetFileNames(capture, "WithFilter").size(), 10u);
    EXPECT_EQ(page->GetContainer(1)->GetItemCount(), 10);
}

TEST_F(ContainerPageTest, TheButtonsAndTheActionMenuFollowTheFileSetsReadiness)
{
    const auto subject = add("Anna", {{{}, {}}});
    ASSERT_TRUE(showPage());
    EXPECT_EQ(labelsOf(window->GetLeftButtons()), std::vector<std::string>({"Calibration..."}));
    // Searched for single labels and not compared as a whole, so other buttons on the right side
    // do not matter here.
    std::vector<std::string> right = labelsOf(window->GetRightButtons());
    EXPECT_NE(std::find(right.begin(), right.end(), "Capture QZR-images"), right.end());
    EXPECT_NE(std::find(right.begin(), right.end(), "Load QZR-images"), right.end());
    EXPECT_EQ(openActionMenu(window).front(), "Capture QZR-images");

    ASSERT_TRUE(page->TakeCapturedImages(stills("a")));
    // With images present, capturing and loading move from the right side to the left, and
    // Calculate appears on the right.
    EXPECT_EQ(labelsOf(window->GetLeftButtons()),
              std::vector<std::string>({"Calibration...", "Print...", "Capture QZR-images", "Load QZR-images"}));
    right = labelsOf(window->GetRightButtons());
    EXPECT_EQ(std::find(right.begin(), right.end(), "Capture QZR-images"), right.end());
    EXPECT_NE(std::find(right.begin(), right.end(), "Calculate"), right.end());
    std::vector<std::string> menu = openActionMenu(window);
    const std::vector<std::string> pageItems =
        {"Capture QZR-images", "Load QZR-images", "|", "Print...", "|", "Calibration...", "|", "Calculate"};
    // Guards the begin() + 8 below from running past the end. Only the first eight entries are
    // compared; what the menu holds after them is left open.
    ASSERT_GE(menu.size(), pageItems.size());
    EXPECT_EQ(std::vector<std::string>(menu.begin(), menu.begin() + 8), pageItems);

    // Once processed, the menu offers to recalculate; that resets every file
    // set and asks for processing.
    const std::string capture = subject->GetCaptureNames()[0];
    auto& array = window->GetStorageArray();
    array.SetProcessed(subject->GetSubjectFilePath(), capture, "WithoutFilter", true);
    // Marking the one file set that has images is enough to let the page go on; the empty second
    // one does not hold it back.
    ASSERT_TRUE(page->CanGoNext());
    menu = openActionMenu(window);
    // Index 7 is the place where Calculate stood in the list above.
    EXPECT_EQ(menu[7], "Recalculate");
    events.clear();
    wxCommandEvent again(wxEVT_MENU, zvkIds.ContainerPageProcessAgain.GetId());
    page->GetEventHandler()->ProcessEvent(again);
    EXPECT_FALSE(array.IsProcessed(subject->GetSubjectFilePath(), capture, "WithoutFilter"));
    EXPECT_EQ(events, std::vector<wxEventType>({zvkEVT_PROCESS_CAPTURE}));
}

TEST_F(ContainerPageTest, AnUnchangedNoiseFilterMarksNothing)
{
    const auto subject = add("Anna", {{stills("a"), {}}});
    ASSERT_TRUE(showPage());
    const std::string key = subject->GetSubjectFilePath();
    const std::string capture = subject->GetCaptureNames()[0];
    auto& array = window->GetStorageArray();
    // Set beforehand, so that its survival shows that confirming the dialog without a change
    // resets nothing.
    array.SetProcessed(key, capture, "WithoutFilter", true);
    int changes = 0;
    window->Bind(zvkEVT_NOISE_FILTER_CHANGED, [&changes](wxCommandEvent&) { ++changes; });

    wxCommandEvent click(wxEVT_BUTTON, zvkIds.ContainerPageNoiseFilter.GetId());
    page->GetEventHandler()->ProcessEvent(click);
    // Counting the dialog keeps the check for zero changes honest: without it, a button that does
    // nothing would pass as well.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const zvkModalRequest& request) { return request.kind == zvkNoiseFilterDialogKind; }),
              1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(array.IsProcessed(key, capture, "WithoutFilter"));

    // A copy of the current parameters with one switch flipped, so it is certain to differ
    // whatever the defaults are.
    zvkQZRNoiseFilterParameters other = page->GetNoiseFilter();
    other.useRelativeNoiseLevel = !other.useRelativeNoiseLevel;
    EXPECT_TRUE(page->SetNoiseFilter(other));
    EXPECT_FALSE(array.IsProcessed(key, capture, "WithoutFilter"));
    EXPECT_EQ(page->GetContainer(1)->GetNoiseFilter(), other) << "containers without a tab too";
}

TEST_F(ContainerPageTest, APlayingVideoKeepsTheTabUntilItStops)
{
    add("Anna", {{stills("a"), stills("b")}});
    ASSERT_TRUE(showPage());
    wxNotebook* notebook = page->GetNotebook();
    ASSERT_EQ(notebook->GetPageCount(), 2u);

    // The change a click on the second tab asks for.
    const auto tabChangeAllowed = [notebook] {
        // Asks for a change from tab 0 to tab 1 without making it: the event is sent by hand, and
        // IsAllowed() turns false when a handler vetoes it. The same question can therefore be put
        // again after the stop.
        wxBookCtrlEvent changing(wxEVT_NOTEBOOK_PAGE_CHANGING, notebook->GetId(), 1, 0);
        changing.SetEventObject(notebook);
        notebook->GetEventHandler()->ProcessEvent(changing);
        return changing.IsAllowed();
    };
    wxCommandEvent play(zvkEVT_VIDEO_PLAY, wxID_ANY);
    // Sent to the container and not to the page: a command event climbs from a window to its
    // parents, and that is how the page learns of the playing.
    page->GetContainer(0)->GetEventHandler()->ProcessEvent(play);
    EXPECT_FALSE(page->IsIdle());
    EXPECT_FALSE(page->GetCaptureChoice()->IsEnabled());
    EXPECT_FALSE(page->GetNoiseFilterButton()->IsEnabled());
    EXPECT_FALSE(tabChangeAllowed());

    wxCommandEvent stop(zvkEVT_VIDEO_STOP, wxID_ANY);
    page->GetContainer(0)->GetEventHandler()->ProcessEvent(stop);
    EXPECT_TRUE(page->GetCaptureChoice()->IsEnabled());
    EXPECT_TRUE(tabChangeAllowed());
}

TEST_F(ContainerPageTest, TheLastFolderToLoadKeepsTheSameFolderElseTakesTheParent)
{
    // Another folder than the stored one: its parent. A folder that is gone
    // reads as the database folder.
    fs::create_directories(m_files / "elsewhere" / "inner");
    const std::string files = m_files.path().string();
    page->SetLastPathToLoad((m_files / "images").string());
    EXPECT_EQ(page->GetLastPathToLoad(), files + "/");
    // The calls build on each other. The one above stored the parent of "images", which is the
    // test folder; giving that same folder now must keep it and not climb one level more. The path
    // goes in without a closing slash and still counts as the same folder.
    page->SetLastPathToLoad(files);
    EXPECT_EQ(page->GetLastPathToLoad(), files + "/");
    EXPECT_EQ(window->GetLastPathToLoad(), files + "/");

    page->SetLastPathToLoad((m_files / "elsewhere" / "inner").string());
    EXPECT_EQ(page->GetLastPathToLoad(), (m_files / "elsewhere").string() + "/");
    // The folder is handed on to the containers too, including the second one, which has no tab
    // here.
    EXPECT_EQ(page->GetContainer(1)->GetLastPathToLoad(), page->GetLastPathToLoad());
}

TEST_F(ContainerPageTest, CaptureAndCalculateReachTheMainWindowWithTheirData)
{
    const std::vector<std::string> images = stills("a");
    const auto subject = add("Anna", {{images, {}}});
    ASSERT_TRUE(showPage());
    std::vector<std::string> pending;
    std::string path;
    std::string title;
    std::string key;
    // Reads the window's data while the event is being handled, so the page must have stored it
    // before sending. Skip() lets the event go on to further handlers, such as the fixture's
    // recorder.
    window->Bind(zvkEVT_CAPTURE_IMAGES, [&](wxCommandEvent& event) {
        pending = window->GetSavedImageFiles();
        path = window->GetCapturePath();
        title = window->GetCaptureTitle();
        key = zvkToStdString(event.GetString());
        event.Skip();
    });
    wxCommandEvent capture(wxEVT_BUTTON, zvkIds.ContainerPageCapture.GetId());
    page->GetEventHandler()->ProcessEvent(capture);
    EXPECT_EQ(names(pending), fingerFiles);
    // With images present, the capture path is the folder they lie in.
    EXPECT_EQ(path, (m_files / "a").string());
    EXPECT_EQ(title, "QZR-images without filter");
    EXPECT_EQ(key, subject->GetSubjectFilePath());

    // The second file set has no images yet: its export folder.
    page->GetNotebook()->SetSelection(1);
    // A marker: finding the list empty afterwards proves that the handler ran again and replaced
    // it, and that the second file set has no saved files.
    pending = {"x"};
    page->GetEventHandler()->ProcessEvent(capture);
    EXPECT_TRUE(pending.empty());
    // The last argument is the index of the file set, 1 for the second.
    EXPECT_EQ(path, subject->MakeExportFolder(subject->GetCaptureNames()[0], "", 1));
    EXPECT_EQ(title, "QZR-images with filter");

    // Calculate saves the changed trailers and moves past the page: there is
    // no page after it here.
    events.clear();
    wxCommandEvent calculate(wxEVT_BUTTON, zvkIds.ContainerPageProcess.GetId());
    page->GetEventHandler()->ProcessEvent(calculate);
    EXPECT_EQ(events, std::vector<wxEventType>({zvkEVT_PROCESS_CAPTURE}));
    EXPECT_EQ(window->GetCurrentPage(), page);
}

TEST_F(ContainerPageTest, ASiblingsStartSavesTheTrailersAndSavedCalibrationResetsProcessing)
{
    const auto subject = add("Anna", {{stills("a"), {}}});
    ASSERT_TRUE(showPage());
    zvkQZRContainer* container = page->GetContainer(0);
    // A calibration of its own in every trailer, not yet written.
    container->ApplyCalibration(zvkQZRCalibration());
    // Makes sure that there is something to save; otherwise the check after the menu event would
    // hold without any saving.
    ASSERT_FALSE(container->AreAllAttributesSaved());

    auto* menu = new zvkMenu(0);
    // A newly reserved id, which no known command uses, so the saving cannot depend on the id of a
    // certain program.
    const int sibling = wxWindow::NewControlId();
    menu->Append(sibling, "Velquist", -1);
    window->GetPanelMenuBar()->AddMenu(zvkIds.ProgramsMenu.GetId(), "Programs", menu);
    wxCommandEvent choose(wxEVT_MENU, sibling);
    choose.SetEventObject(menu);
    window->GetEventHandler()->ProcessEvent(choose);
    EXPECT_TRUE(container->AreAllAttributesSaved());

    const std::string key = subject->GetSubjectFilePath();
    const std::string capture = subject->GetCaptureNames()[0];
    // Set after the menu event and just before the message, so that the reset checked below can
    // only come from the message.
    window->GetStorageArray().SetProcessed(key, capture, "WithoutFilter", true);
    deliver("", zvkCalibrationSavedItem, "");
    EXPECT_FALSE(window->GetStorageArray().IsProcessed(key, capture, "WithoutFilter"));
}

// The preview frames open now.
std::vector<wxPreviewFrame*> previews()
{
    // A closed frame stays among the top-level windows until its delayed destruction, so frames
    // already being deleted are skipped. They would otherwise be counted with the preview opened
    // next.
    std::vector<wxPreviewFrame*> frames;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window); preview && !preview->IsBeingDeleted())
            frames.push_back(preview);
    return frames;
}

// How many pixels of the page are dark: the pictures' glow backgrounds.
int darkPixels(const wxImage& image)
{
    // A pixel counts only when all three channels are below 60: (50, 50, 50) does, (50, 50, 200)
    // does not, so strongly coloured marks are left out along with the white paper.
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            dark += image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60 ? 1 : 0;
    return dark;
}

TEST_F(ContainerPageTest, NineImagesPrintAsTheGalleryInLandscapeTenFingersOnOnePortraitPage)
{
    struct Case {
        std::size_t images;
        bool portrait;
    };
    // The built-in sectors of ten fingers carry descriptions.
    for (const Case& wanted : {Case{9, false}, Case{10, true}}) {
        SCOPED_TRACE(wanted.images);
        std::string name = "Subject";
        name += std::to_string(wanted.images);
        // Takes the first files of the list, so nine images are all fingers but 5L.
        const std::vector<std::string> files(fingerFiles.begin(), fingerFiles.begin() + wanted.images);
        window->GetStorageArray().Select(add(name, {{stills(name, files), {}}})->GetSubjectFilePath());
        // Goes by way of the subject page, so that the second pass shows the container page anew
        // with the subject just selected.
        window->ShowPage(window->GetSubjectPage());
        ASSERT_TRUE(showPage());
        ASSERT_EQ(page->GetContainer(0)->GetItemCount(), static_cast<int>(wanted.images));

        wxCommandEvent print(wxEVT_BUTTON, zvkIds.ContainerPagePrint.GetId());
        page->GetEventHandler()->ProcessEvent(print);
        // Printing opens a preview frame first. Exactly one is expected, which also shows that the
        // frame of the pass before has gone.
        const std::vector<wxPreviewFrame*> open = previews();
        ASSERT_EQ(open.size(), 1u);
        auto* document = dynamic_cast<zvkDocument*>(open[0]->GetControlBar()->GetPrintPreview()->GetPrintout());
        ASSERT_NE(document, nullptr);
        ASSERT_EQ(document->GetPageCount(), 1);
        // Refers into the document held by the preview, so all reading has to be done before the
        // frame is closed below.
        const zvkPageRecord& first = document->GetPage(0);
        EXPECT_EQ(first.GetHeight() > first.GetWidth(), wanted.portrait);
        // Replayed on a white ground, so the dark pixels counted next come from what the page
        // itself draws.
        const wxImage replayed = ReplayOnWhite(first);
        EXPECT_GT(darkPixels(replayed), 10000) << "the images are on the page";
        const fs::path shots = fs::path(ROSTRIX_BINARY_DIR) / "screenshots";
        fs::create_directories(shots);
        std::string shot = "container_page_print_";
        shot += std::to_string(wanted.images);
        shot += ".png";
        replayed.SaveFile(zvkToWxString((shots / shot).string()), wxBITMAP_TYPE_PNG);
        // The weak reference turns null when the frame is really destroyed, which happens some
        // time after Close(). Waiting for that keeps the two passes apart.
        wxWeakRef<wxPreviewFrame> gone(open[0]);
        open[0]->Close(true);
        ASSERT_TRUE(WaitFor([&] { return !gone; }));
    }
}

// The page with two tabs of ten stills, as the user would see it.
class ContainerPageShot : public ContainerPageTest, public testing::WithParamInterface<const char*> {
protected:
    // The file sets' labels keep the language they were first asked in: the
    // program starts in the language at once.
    void SetUp() override
    {
        // Stands in for the base SetUp(), which would open the window without the language option.
        // prepare() has to come second, because it works on the window that open() creates.
        open(std::string(GetParam()) == "Rus" ? std::vector<std::string>{"language=Russian"}
                                              : std::vector<std::string>{});
        prepare();
    }
};

TEST_P(ContainerPageShot, ShowsTwoTabsOfTenStills)
{
    const std::string language = GetParam();
    add(language == "Rus" ? "Анна Иванова" : "Anna Smith", {{stills("a"), stills("b")}});
    ASSERT_TRUE(showPage());
    // The width shows that the layout has reached the container; a picture taken earlier could
    // catch it at its initial size.
    ASSERT_TRUE(WaitFor([this] { return page->GetContainer(0)->GetSize().x > 800; }));
    Settle();
    ASSERT_EQ(tabLabels().size(), 2u);
    // The label is checked along with the picture, so a start in the wrong language fails the test
    // even when nobody looks at the screenshot.
    EXPECT_EQ(tabLabels()[0], language == "Rus" ? "QZR-изображения без фильтра" : "QZR-images without filter");
    SaveShot(window, "container_page_" + language);
}

// One suite per language, and so one process: the labels that a process
// asked for first keep their language.
INSTANTIATE_TEST_SUITE_P(English, ContainerPageShot, testing::Values("Eng"));
INSTANTIATE_TEST_SUITE_P(Russian, ContainerPageShot, testing::Values("Rus"));
