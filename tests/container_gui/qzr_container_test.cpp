// The gallery container on a real X server: loading in finger order and up
// to the mode's limit, videos, cancelling, list view, sectors, selection
// counts, keys, saving changed trailers and the settings written at
// destruction.
#include "container/gui/qzr_container.h"

#include "container/gui/container_gallery_panel.h"
#include "container/gui/container_status_line.h"
#include "foundation/language.h"
#include "foundation/reg_file.h"
#include "imaging/qzr_attributes.h"
#include "tests/container_gui/item_area_focus.h"
#include "tests/container_gui/menu_keys.h"
#include "tests/container_gui/wheel_turn.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"
#include "tools/encoded_videos/encoded_avi.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/message_dialog.h"
#include "uikit/scroll_bar.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "views/data_window_events.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window.h"
#include "views/qzr_image_panel.h"
#include "views/qzr_image_panel_events.h"
#include "views/qzr_video_window.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// A small still with the capture program's attributes.
const std::string& stillBytes()
{
    // Built once and then shared, so the tests that save trailers can compare a file with these
    // very bytes to show that it was not touched.
    static const std::string bytes = [] {
        const std::vector<std::uint8_t> file = StillFileBytes(GenerateStill(StandardStill(48, 36)),
                                                              StandardAttributes());
        return std::string(file.begin(), file.end());
    }();
    return bytes;
}

// Returns the paths in the order of the names. A name may hold a subfolder, which the caller must
// have created first.
std::vector<std::string> writeStills(const TempDir& dir, const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        writeFileBytes(dir / name, stillBytes());
        paths.push_back((dir / name).string());
    }
    return paths;
}

// A 24-bit video of that many black 32 × 24 frames.
std::string videoBytes(unsigned frames)
{
    // A row takes 32 * 3 = 96 bytes, already a multiple of four, so the rows need no padding and a
    // frame is 96 * 24 = 2304 zero bytes.
    TestAvi avi{.format = packedDib({.width = 32, .height = 24, .bitCount = 24})};
    avi.frames.assign(frames, std::string(32 * 3 * 24, '\0'));
    return aviFile(avi);
}

// Listed in the order the gallery is expected to give them, right hand first, so an index here is
// also an item's index. Plain alphabetical order would put 1L before 1R.
const std::vector<std::string> fingerNames = {"1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp",
                                              "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp", "5L.bmp"};

// A container as the container page makes it, in static mode, filling a
// frame wide enough for two rows of the page's five columns.
struct Gallery {
    // The set name selects the registry key under qzr_container where the container keeps its
    // parameters, so a test can prepare that key before it makes a Gallery.
    explicit Gallery(const std::string& setName = "WithoutFilter",
                     const zvkQZRViewSchemeParameters& viewScheme = zvkQZRViewSchemeParameters())
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Container", wxPoint(10, 10), wxSize(1000, 440)));
        container = new zvkQZRContainer(frame.get(), wxID_ANY, setName, 0x19, zvkQZRNoiseFilterParameters(), viewScheme,
                                        zvkQZRCenteringMethodParameters());
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(container, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        // The X server maps windows in its own time. The layout and all that depends on real sizes
        // come after this wait.
        EXPECT_TRUE(WaitFor([this] { return container->IsShownOnScreen(); }));
        frame->Layout();
        zvkQZRContainerOptions options;
        // Static mode is set explicitly, so the tests on videos can tell that the files switched
        // it.
        options.videoMode = false;
        container->SetOptions(options);
        // Ten items are to take five columns, hence two rows.
        container->AddPreferredLayout(10, 5);
        // The container's command events travel up to its parent, so the frame sees them. Neither
        // handler skips, so these events end here; a test that binds its own handler later runs
        // before these and has to skip for the counts to stay right.
        frame->Bind(zvkEVT_CONTAINER_LOADED, [this](wxCommandEvent& event) { loaded.push_back(event.GetInt()); });
        frame->Bind(zvkEVT_CONTAINER_FILES_ADDED, [this](wxCommandEvent&) { ++added; });
    }

    // The second status field holds the counts, the first the readout under the pointer.
    std::string counts() const { return container->GetStatusLine()->GetStatusBar()->GetStatusText(1).utf8_string(); }

    // A button beside the gallery, which can hold the keyboard as a dialog's
    // button can.
    wxButton* addButtonBeside()
    {
        // The frame owns the button, and the new layout makes room for it beside the container.
        auto* button = new wxButton(frame.get(), wxID_ANY, "Close");
        frame->GetSizer()->Add(button);
        frame->Layout();
        return button;
    }

    // Owns the whole window tree. The container is the frame's child and is destroyed with it, so
    // the pointer below must not be deleted.
    ScopedWindow<wxFrame> frame;
    zvkQZRContainer* container = nullptr;
    std::vector<int> loaded;
    int added = 0;
};

// Answers the modal requests in turn; the last answer repeats.
class ScriptedAnswers {
public:
    // Installs a hook for the whole program that refers to this object, and the destructor takes
    // it away. At least one answer is needed, as the front of the list is read on each request.
    explicit ScriptedAnswers(std::deque<int> answers) : m_answers(std::move(answers))
    {
        zvkSetModalHook([this](const zvkModalRequest& request) {
            requests.push_back(request);
            const int button = m_answers.front();
            // The last answer stays in the list: with Retry and Skip to all, the first request
            // gets Retry and all later ones Skip to all.
            if (m_answers.size() > 1)
                m_answers.pop_front();
            return zvkModalAnswer{button, {}};
        });
    }
    // Removes the hook without putting back an earlier one, so these objects are used one after
    // another and not nested.
    ~ScriptedAnswers() { zvkSetModalHook({}); }

    // The hook records requests of every kind, so message boxes are picked out by their kind, in
    // the order they were shown.
    std::vector<zvkModalRequest> messageBoxes() const
    {
        std::vector<zvkModalRequest> boxes;
        std::copy_if(requests.begin(), requests.end(), std::back_inserter(boxes),
                     [](const zvkModalRequest& request) { return request.kind == zvkMessageBoxKind; });
        return boxes;
    }

    std::vector<zvkModalRequest> requests;

private:
    std::deque<int> m_answers;
};

} // namespace

TEST(QZRContainer, CodedStillsComeInFingerOrderAndTenShowAsTwoRowsOfFive)
{
    TempDir dir;
    // The two names without a finger code go last, behind all ten fingers, though the files are
    // handed over shuffled. The fixed seed makes a failure repeatable.
    std::vector<std::string> names = fingerNames;
    names.push_back("a.bmp");
    names.push_back("b.bmp");
    std::vector<std::string> paths = writeStills(dir, names);
    std::shuffle(paths.begin(), paths.end(), std::mt19937(7));

    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.SetFiles(paths));
    ASSERT_EQ(container.GetItemCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const std::string expected = (dir / names[static_cast<std::size_t>(i)]).string();
        EXPECT_EQ(container.GetPaths()[static_cast<std::size_t>(i)], expected);
        // A title is the full path without its extension, here four characters for ".bmp".
        EXPECT_EQ(container.GetTitles()[static_cast<std::size_t>(i)], expected.substr(0, expected.size() - 4));
        const zvkQZRDataWindow* item = container.GetItem(i);
        EXPECT_EQ(item->GetId(), zvkIds.ContainerItems.GetId() + i);
        EXPECT_EQ(item->GetNumber(), static_cast<unsigned>(i + 1));
        EXPECT_EQ(item->GetFilePath(), expected);
        EXPECT_TRUE(item->HasImage());
        // Items of the page's containers offer the sector editor.
        EXPECT_EQ(item->GetStyle(), zvkDW_NO_VIEW_SCHEME_PANEL | zvkDW_SECTOR_EDITOR);
        EXPECT_EQ(item->GetOwnerContainer(), &container);
    }
    EXPECT_EQ(container.GetCommonFolder(), dir.path().string() + "/");
    // One loaded event for each item, in order, with its index, but a single event for the list as
    // a whole.
    EXPECT_EQ(gallery.loaded, std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(gallery.added, 1);
    EXPECT_EQ(container.GetLoadedItemCount(), 12);
    EXPECT_TRUE(container.AreAllAttributesSaved());

    // Selection counts; the total is the number of files.
    EXPECT_EQ(gallery.counts(), "Total: 12");
    for (int i : {2, 5, 9})
        container.GetItem(i)->SetSelected(true);
    EXPECT_EQ(container.GetSelectedItemCount(), 3);
    // The selected count appears only once something is selected; before that the text is the
    // total alone.
    EXPECT_EQ(gallery.counts(), "Total: 12, Selected: 3");

    // The pointer over an item's image is read out in the first field.
    zvkQZRImageMouseMoveEvent moved(container.GetItem(4)->GetImagePanel()->GetId());
    // The event is made by hand and processed at the image panel, so the readout is tested without
    // moving a real pointer.
    moved.SetEventObject(container.GetItem(4)->GetImagePanel());
    moved.intensity = 37;
    container.GetItem(4)->GetImagePanel()->GetEventHandler()->ProcessEvent(moved);
    EXPECT_EQ(container.GetStatusLine()->GetStatusBar()->GetStatusText(0).utf8_string(), "Point (1, 1); Intensity: 37");

    // The ten finger stills alone take the page's preferred two rows of five.
    const std::vector<std::string> ten(container.GetPaths().begin(), container.GetPaths().begin() + 10);
    // The ten paths were copied out first, as this call replaces the list they came from.
    ASSERT_TRUE(container.SetFiles(ten));
    EXPECT_EQ(container.GetGrid().GetColumns(), 5);
    EXPECT_EQ(container.GetGrid().GetRows(), 2);
    EXPECT_EQ(gallery.counts(), "Total: 10");
    const int cellWidth = container.GetGrid().GetCellWidth();
    const int cellHeight = container.GetGrid().GetCellHeight();
    // Items fill the cells row by row: item 7 is in column 7 % 5 = 2 and row 7 / 5 = 1, so it
    // starts at twice the cell width and one cell height.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(container.GetItem(i)->IsShown()) << i;
        EXPECT_EQ(container.GetItem(i)->GetRect(), wxRect(i % 5 * cellWidth, i / 5 * cellHeight, cellWidth, cellHeight))
            << i;
    }
    // Everything fits, so there is nothing to scroll.
    EXPECT_FALSE(container.GetScrollBar()->IsShown());
    Settle();
    SaveShot(gallery.frame.get(), "container_ten_stills");
}

// The static limit at its lowest, 100, keeps the test short; the default of
// 500 is the parameter set's, and the benchmark loads 500 stills.
TEST(QZRContainer, OnlyTheFilesUpToTheLimitLoadWithoutAMessage)
{
    // Must be saved before the Gallery is made, and under the key of the Gallery's default set
    // name, or the container would not take this limit from it.
    zvkRegFile limit("HKCU", "qzr_container\\WithoutFilter", 0, "");
    limit.AddInt("max_items_number_for_static_mode", 100);
    limit.Save();
    TempDir dir;
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i) {
        // Zero padding keeps alphabetical and numeric order the same, and a name such as s099.bmp
        // fits the buffer with its terminator.
        char name[16];
        std::snprintf(name, sizeof name, "s%03d.bmp", i);
        names.push_back(name);
    }
    std::vector<std::string> paths = writeStills(dir, names);
    // Reversed to show that the files are sorted before the limit cuts them. Cutting first would
    // keep s119 down to s020, and the last path would not be s099.
    std::reverse(paths.begin(), paths.end());

    ModalRecorder modal;
    Gallery gallery;
    std::vector<int> loadedInView;
    gallery.frame->Bind(zvkEVT_CONTAINER_LOADED, [&gallery, &loadedInView](wxCommandEvent& event) {
        // Visibility is asked while the event is being handled, as later loading scrolls the view
        // on.
        if (gallery.container->GetGrid().IsItemVisible(event.GetInt()))
            loadedInView.push_back(event.GetInt());
        // This handler was bound after the Gallery's own and runs first; without the skip the
        // Gallery would not record the event.
        event.Skip();
    });
    ASSERT_TRUE(gallery.container->SetFiles(paths));
    ASSERT_EQ(gallery.container->GetItemCount(), 100);
    EXPECT_EQ(gallery.container->GetPaths().size(), 100u);
    EXPECT_EQ(gallery.container->GetPaths().back(), (dir / "s099.bmp").string());
    EXPECT_EQ(gallery.container->GetItem(99)->GetFilePath(), (dir / "s099.bmp").string());
    // The twenty files left out must not bring up a message box. Requests of other kinds are
    // allowed.
    for (const zvkModalRequest& request : modal.requests)
        EXPECT_NE(request.kind, zvkMessageBoxKind) << request.text;
    // The view followed the loading down to the last rows, each item in
    // view as it came, and the loaded gallery opens at its top; the items
    // out of view are hidden, those in view are shown in their cells.
    std::vector<int> everyItem(100);
    // All indices from 0 to 99 in order: each item was in view at the moment it was reported, and
    // none came twice.
    std::iota(everyItem.begin(), everyItem.end(), 0);
    EXPECT_EQ(loadedInView, everyItem);
    const zvkContainerGrid& grid = gallery.container->GetGrid();
    EXPECT_EQ(grid.GetFirstVisible(), 0);
    EXPECT_FALSE(grid.IsItemVisible(99));
    EXPECT_EQ(gallery.container->GetScrollBar()->GetThumbPosition(), 0);
    for (int i = 0; i < 100; ++i) {
        const zvkQZRDataWindow* item = gallery.container->GetItem(i);
        // Checked in both directions: an item in view that is hidden fails just as one out of view
        // that is shown.
        ASSERT_EQ(item->IsShown(), grid.IsItemVisible(i)) << i;
        if (const std::optional<zvkRect> cell = grid.GetItemPlacement(i)) {
            EXPECT_EQ(item->GetPosition(), wxPoint(cell->position.x, cell->position.y)) << i;
            EXPECT_EQ(item->GetSize(), wxSize(cell->size.x, cell->size.y)) << i;
        }
    }
    EXPECT_TRUE(gallery.container->GetScrollBar()->IsShown());
}

TEST(QZRContainer, VideosSwitchToVideoModeAndShareTheirCommonFrames)
{
    TempDir dir;
    writeFileBytes(dir / "1R.avi", videoBytes(12));
    writeFileBytes(dir / "2R.avi", videoBytes(7));
    // Starts like an AVI file but has no video in it, so it gets its item and no image.
    writeFileBytes(dir / "3R.avi", "RIFF, but no video");

    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    ASSERT_FALSE(container.GetOptions().videoMode);
    // Handed over out of order; after sorting, the unreadable 3R is item 2.
    ASSERT_TRUE(container.SetFiles({(dir / "3R.avi").string(), (dir / "1R.avi").string(), (dir / "2R.avi").string()}));
    EXPECT_TRUE(container.GetOptions().videoMode);
    ASSERT_EQ(container.GetItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(dynamic_cast<zvkQZRVideoWindow*>(container.GetItem(i)), nullptr) << i;
    EXPECT_NE(dynamic_cast<zvkQZRVideoWindow*>(container.GetReferenceItem()), nullptr);
    EXPECT_TRUE(container.GetItem(0)->HasImage());
    EXPECT_FALSE(container.GetItem(2)->HasImage());
    // Fewer than the item count of three, as an item without an image does not count as loaded.
    EXPECT_EQ(container.GetLoadedItemCount(), 2);
    // The unreadable video is passed over.
    EXPECT_EQ(container.GetStartFrameLimit(), 0);
    // The videos have 12 and 7 frames. The shorter one sets the limit, and frames count from 0, so
    // the last common frame is 7 - 1 = 6.
    EXPECT_EQ(container.GetEndFrameLimit(), 6);

    // A still switches back.
    const std::vector<std::string> still = writeStills(dir, {"1L.bmp"});
    // The mode follows the files given, so no options are set here, and the frame limit of the
    // videos must not survive the change.
    ASSERT_TRUE(container.SetFiles(still));
    EXPECT_FALSE(container.GetOptions().videoMode);
    EXPECT_EQ(container.GetEndFrameLimit(), 0);
}

TEST(QZRContainer, CancelledLoadingLeavesTheContainerEmpty)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, fingerNames);
    // Each modal request gets Cancel, which is how the loading is broken off. The recorder must
    // exist before SetFiles is called.
    ModalRecorder modal(wxID_CANCEL);
    Gallery gallery;
    int cleared = 0;
    gallery.frame->Bind(zvkEVT_CONTAINER_CLEARED, [&cleared](wxCommandEvent&) { ++cleared; });
    EXPECT_FALSE(gallery.container->SetFiles(paths));
    EXPECT_EQ(gallery.container->GetItemCount(), 0);
    EXPECT_TRUE(gallery.container->GetPaths().empty());
    EXPECT_EQ(gallery.added, 0);
    // At least one, since the container may be cleared both before the loading and after its
    // cancelling.
    EXPECT_GE(cleared, 1);
    EXPECT_EQ(gallery.counts(), "Total: 0");
}

TEST(QZRContainer, SecondFileListShowsItsOwnTitles)
{
    TempDir dir;
    const std::vector<std::string> first = writeStills(dir, {"1R.bmp", "2R.bmp"});
    // The folder is made first, as the files are written straight to their paths.
    std::filesystem::create_directory(dir / "other");
    const std::vector<std::string> second = writeStills(dir, {"other/3L.bmp", "other/4L.bmp", "other/5L.bmp"});
    ModalRecorder modal;
    Gallery gallery;
    ASSERT_TRUE(gallery.container->SetFiles(first));
    ASSERT_TRUE(gallery.container->SetFiles(second));
    ASSERT_EQ(gallery.container->GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const std::string& path = second[static_cast<std::size_t>(i)];
        // The first list had titles for positions 0 and 1 as well, so a title kept from it would
        // show up here.
        EXPECT_EQ(gallery.container->GetItem(i)->GetTitle(), path.substr(0, path.size() - 4));
    }
    // Three rows and not five: the list box is refilled and not appended to.
    EXPECT_EQ(gallery.container->GetListBox()->GetCount(), 3u);
    EXPECT_EQ(gallery.container->GetCommonFolder(), (dir / "other").string() + "/");
}

TEST(QZRContainer, ListViewShowsOneItemThatTheListChooses)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, {"1R.bmp", "2R.bmp", "3R.bmp"});
    ModalRecorder modal;
    zvkQZRViewSchemeParameters listView;
    listView.isListView = true;
    // The scheme goes into the constructor, so the container starts in list view and is split
    // before any file is loaded.
    Gallery gallery("WithoutFilter", listView);
    zvkQZRContainer& container = *gallery.container;
    EXPECT_TRUE(container.GetSplitter()->IsSplit());
    ASSERT_TRUE(container.SetFiles(paths));
    // Three files but one item: in list view the list box holds all the files, and the single
    // window shows the chosen one.
    ASSERT_EQ(container.GetItemCount(), 1);
    EXPECT_EQ(container.GetItem(0)->GetTitle(), paths[0].substr(0, paths[0].size() - 4));
    EXPECT_EQ(container.GetListBox()->GetCount(), 3u);
    EXPECT_EQ(container.GetListBox()->GetSelection(), 0);
    // No load event in list view, and the item fills the gallery.
    EXPECT_TRUE(gallery.loaded.empty());
    EXPECT_EQ(container.GetGrid().GetColumns(), 1);
    EXPECT_EQ(container.GetGrid().GetRows(), 1);
    std::vector<std::string> names;
    // The names cover all files of the list, though just one of them has an item.
    container.GetFileNames(names, true);
    EXPECT_EQ(names, paths);

    container.GetListBox()->SetSelection(2);
    // Setting the selection from code sends no event in wxWidgets, so the choice has to be
    // announced by hand, as a click on the row would do.
    wxCommandEvent chosen(wxEVT_LISTBOX, container.GetListBox()->GetId());
    chosen.SetEventObject(container.GetListBox());
    chosen.SetInt(2);
    container.GetListBox()->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(container.GetItemCount(), 1);
    EXPECT_EQ(container.GetItem(0)->GetFilePath(), paths[2]);
    EXPECT_EQ(container.GetItem(0)->GetTitle(), paths[2].substr(0, paths[2].size() - 4));
    Settle();
    SaveShot(gallery.frame.get(), "container_list_view");

    // Back to the grid: the list goes and every file gets its item.
    zvkQZRViewSchemeParameters grid;
    // A default scheme has list view off, so applying it is what brings the grid back.
    container.ApplyViewScheme(grid);
    EXPECT_FALSE(container.GetSplitter()->IsSplit());
    EXPECT_EQ(container.GetItemCount(), 3);
}

TEST(QZRContainer, SectorSetsFollowTheSynchronisedRule)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, {"1R.bmp", "2R.bmp", "3R.bmp"});
    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.AreSectorsSynchronized());
    ASSERT_TRUE(container.SetFiles(paths));
    // Divides the full circle into the given number of sectors; the tests tell the sets apart by
    // that count alone.
    const auto sectors = [](int count) {
        zvkQZRSectorSet set;
        set.Divide(count, 0, zvkTwoPi);
        return set;
    };
    // Reads the set stored in the image's own attributes, so it shows what reached the item and
    // not what the container keeps for itself.
    const auto itemSectors = [&container](int index) {
        return container.GetItem(index)->GetImage().GetAttributes().GetSectorSet().GetCount();
    };

    container.SetSectorSet(sectors(4));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(itemSectors(i), 4u) << i;
    // While the sectors are synchronised, a set meant for one item has no effect: item 1 keeps the
    // common four.
    container.SetItemSectorSet(1, sectors(2));
    EXPECT_EQ(itemSectors(1), 4u);
    EXPECT_EQ(container.GetItemSectorSet(1).GetCount(), 4u);

    container.SetSectorsSynchronized(false);
    container.SetItemSectorSet(1, sectors(2));
    EXPECT_EQ(itemSectors(1), 2u);
    EXPECT_EQ(container.GetItemSectorSet(1).GetCount(), 2u);
    // There is no item 7, and the answer is an empty set.
    EXPECT_EQ(container.GetItemSectorSet(7).GetCount(), 0u);
    // Without synchronisation the container remembers the new set of six, but the items keep
    // theirs: item 0 still has the four from before.
    container.SetSectorSet(sectors(6));
    EXPECT_EQ(itemSectors(0), 4u);
    EXPECT_EQ(container.GetSectorSet().GetCount(), 6u);

    // Switching the synchronisation on hands the remembered six sectors to all items at once,
    // which also overwrites the two that item 1 had of its own.
    container.SetSectorsSynchronized(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(itemSectors(i), 6u) << i;

    // An item's own change of scheme becomes everyone's.
    container.GetItem(2)->SetSectorSet(sectors(3));
    // Setting the item's sectors comes first and the event second, as the container takes the new
    // set from the item when it is told of the change.
    wxCommandEvent changed(zvkEVT_QZR_IMAGE_SECTORS_CHANGED, container.GetItem(2)->GetImagePanel()->GetId());
    changed.SetEventObject(container.GetItem(2)->GetImagePanel());
    container.GetItem(2)->GetImagePanel()->GetParent()->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(container.GetSectorSet().GetCount(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(itemSectors(i), 3u) << i;
}

TEST(QZRContainer, DoubleClickEnlargesAndFitsAgain)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, fingerNames);
    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.SetFiles(paths));
    std::vector<int> passed;
    // Highlight events must reach the frame, carrying the item's index.
    gallery.frame->Bind(zvkEVT_DATA_WINDOW_HIGHLIGHTED,
                        [&passed](wxCommandEvent& event) { passed.push_back(event.GetInt()); });

    // The container is told of the double click by this event, which carries the item as its
    // object. The same event is used twice: the first enlarges, the second fits the gallery again.
    wxCommandEvent click(zvkEVT_DATA_WINDOW_CLICKED, container.GetItem(7)->GetId());
    click.SetEventObject(container.GetItem(7));
    container.GetItem(7)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(container.GetHighlightedIndex(), 7);
    EXPECT_EQ(passed, std::vector<int>{7});
    // One cell in all means enlarged, and the first visible index tells which picture fills it.
    EXPECT_EQ(container.GetGrid().GetColumns() * container.GetGrid().GetRows(), 1);
    EXPECT_EQ(container.GetGrid().GetFirstVisible(), 7);
    EXPECT_TRUE(container.GetItem(7)->IsShown());
    EXPECT_FALSE(container.GetItem(0)->IsShown());

    container.GetItem(7)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(container.GetGrid().GetColumns(), 5);
    EXPECT_EQ(container.GetGrid().GetRows(), 2);
    // Fitted again, the whole gallery is in view: nothing is left above.
    EXPECT_EQ(container.GetGrid().GetFirstVisible(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(container.GetItem(i)->IsShown()) << i;
    // The bar is looked up in the row's sizer, as a bar that is hidden there takes no width from
    // the pictures.
    EXPECT_FALSE(container.GetGalleryPanel()->GetRowSizer()->IsShown(container.GetScrollBar()));
}

// Pictures to look at: the fifth image enlarged by a double click, then
// the gallery fitted again by another, in both languages.
TEST(QZRContainer, EnlargedAndFittedAgainInEnglishAndRussian)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, fingerNames);
    ModalRecorder modal;
    for (const int language : {0, 1}) {
        // Set before the Gallery is made, so that all its windows are created in this language.
        ASSERT_TRUE(zvkSetLanguage(language));
        Gallery gallery;
        zvkQZRContainer& container = *gallery.container;
        ASSERT_TRUE(container.SetFiles(paths));
        zvkQZRDataWindow* fifth = container.GetItem(4);
        wxCommandEvent click(zvkEVT_DATA_WINDOW_CLICKED, fifth->GetId());
        click.SetEventObject(fifth);
        fifth->GetEventHandler()->ProcessEvent(click);
        ASSERT_EQ(container.GetGrid().GetFirstVisible(), 4);
        const std::string suffix = language == 0 ? "eng" : "rus";
        SaveShot(gallery.frame.get(), "container_enlarged_" + suffix);
        fifth->GetEventHandler()->ProcessEvent(click);
        // After the fifth picture was alone in view, the fitted gallery must start at the first
        // one again.
        EXPECT_EQ(container.GetGrid().GetFirstVisible(), 0);
        SaveShot(gallery.frame.get(), "container_fitted_again_" + suffix);
    }
    // The language is shared by the whole program, so the tests that follow would otherwise run in
    // Russian.
    zvkSetLanguage(0);
}

TEST(QZRContainer, ClickedPicturesLeaveTheKeysToTheGalleryAndTheWheelScrollsIt)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, fingerNames);
    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    wxButton* button = gallery.addButtonBeside();
    ASSERT_TRUE(container.SetFiles(paths));
    Settle();
    // HandleKey returns whether the gallery took the key, and that depends on where the keyboard
    // focus is, so the result serves as a probe for the focus.
    const auto keysReachTheGallery = [&container] {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_HOME;
        return container.HandleKey(key);
    };
    // The focus moves only after the X server has answered, hence the wait.
    const auto focusTheButton = [button] {
        button->SetFocus();
        return WaitFor([button] { return wxWindow::FindFocus() == button; });
    };
    wxUIActionSimulator simulator;

    // A click on a picture, away from its centre.
    ASSERT_TRUE(focusTheButton());
    // Shows that the probe fails while the button has the focus; otherwise the check after the
    // click would prove nothing.
    ASSERT_FALSE(keysReachTheGallery());
    const zvkQZRImagePanel* picture = container.GetItem(2)->GetImagePanel();
    MovePointer(simulator, picture->GetScreenPosition() + wxPoint(3, 3));
    PressLeft(simulator);
    ReleaseLeft(simulator);
    EXPECT_TRUE(keysReachTheGallery());

    // Zoomed in, the wheel over a picture scrolls by rows, both ways.
    container.ZoomIn();
    const int columns = container.GetGrid().GetColumns();
    // Some pictures must be out of view now, or the wheel would have nothing to scroll.
    ASSERT_LT(columns * container.GetGrid().GetRows(), 10);
    ASSERT_EQ(container.GetGrid().GetFirstVisible(), 0);
    MovePointer(simulator, container.GetItem(0)->GetImagePanel()->GetScreenRect().GetPosition() + wxPoint(5, 5));
    TurnWheel(-1);
    // One turn moves by a whole row, so the first visible index grows by the number of columns.
    // The scroll bar counts rows, and its thumb stands at 1.
    EXPECT_TRUE(WaitFor([&container, columns] { return container.GetGrid().GetFirstVisible() == columns; }));
    EXPECT_EQ(container.GetScrollBar()->GetThumbPosition(), 1);
    TurnWheel(1);
    EXPECT_TRUE(WaitFor([&container] { return container.GetGrid().GetFirstVisible() == 0; }));
}

// A click on a picture, or an item's menu, whether it ran a command or was
// closed, gives the gallery the keyboard: real keys zoom and scroll it.
TEST(QZRContainer, PicturesAndItemMenusLeaveTheKeysToTheGallery)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, fingerNames);
    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    wxButton* button = gallery.addButtonBeside();
    // The windows that show a gallery hand it their keys.
    gallery.frame->Bind(wxEVT_CHAR_HOOK, [&container](wxKeyEvent& event) {
        // A key the gallery refuses must be skipped, or the hook would swallow it and the focused
        // window would never get it.
        if (!container.HandleKey(event))
            event.Skip();
    });
    ASSERT_TRUE(container.SetFiles(paths));
    Settle();
    wxUIActionSimulator simulator;
    // The number of cells shows the zoom: 1 when a picture is enlarged, 10 when the whole gallery
    // is fitted.
    const auto cells = [&container] { return container.GetGrid().GetColumns() * container.GetGrid().GetRows(); };
    const auto firstVisible = [&container] { return container.GetGrid().GetFirstVisible(); };
    // Sends a real key through the X server and waits up to five seconds for its effect, as
    // nothing returned by the simulator tells when it has arrived.
    const auto press = [&simulator](int key, const std::function<bool()>& done) {
        simulator.Char(key);
        return WaitFor(done, 5000);
    };
    // Right-clicks the caption of item 2 and answers its menu with the given keys.
    const auto openItemMenu = [&](const std::vector<unsigned long>& answer) {
        const zvkStaticText* caption = container.GetItem(2)->GetTitleLabel();
        MovePointer(simulator, caption->GetScreenPosition() + wxPoint(10, caption->GetSize().y / 2));
        // Made before the click, as the keys have to be pressed while the menu is open and holds
        // the program.
        MenuKeys menuKeys([&container] { return container.IsPopupOpen(); }, answer);
        simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        // A closed popup alone would not do as a sign, since that is also the state before the
        // menu has opened; the keys must have been pressed as well.
        EXPECT_TRUE(WaitFor([&] { return menuKeys.Pressed() && !container.IsPopupOpen(); }));
    };

    struct Way {
        const char* name;
        std::function<void()> act;
        // Whether a bitmap must be on the clipboard afterwards, which proves that the menu command
        // has run.
        bool copies;
    };
    const Way ways[] = {
        {"a click on a picture, away from its centre",
         [&] {
             MovePointer(simulator, container.GetItem(2)->GetImagePanel()->GetScreenPosition() + wxPoint(3, 3));
             PressLeft(simulator);
             ReleaseLeft(simulator);
         },
         false},
        {"Copy to clipboard from an item's menu",
         [&] {
             openItemMenu({XK_Down, XK_Return});
         },
         true},
        {"an item's menu closed", [&] { openItemMenu({XK_Escape}); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Emptied before each way, so that a bitmap left from an earlier one cannot pass for a new
        // copy.
        if (wxTheClipboard->Open()) {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
        // The focus starts on the button each time, so the gallery must win it back by the way
        // under test and not keep it from the one before.
        button->SetFocus();
        ASSERT_TRUE(WaitFor([button] { return wxWindow::FindFocus() == button; }));
        way.act();
        if (way.copies) {
            ASSERT_TRUE(wxTheClipboard->Open());
            EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
            wxTheClipboard->Close();
        }

        ASSERT_TRUE(press(WXK_NUMPAD_DIVIDE, [&] { return cells() == 1; }));
        // Which picture is enlarged may differ between the ways, so the next steps are measured
        // from here.
        const int first = firstVisible();
        EXPECT_TRUE(press(WXK_DOWN, [&] { return firstVisible() == first + 1; }));
        // With a single cell a page is one picture, so Page Down moves on by one, just as Down
        // did: two in all from the start.
        EXPECT_TRUE(press(WXK_PAGEDOWN, [&] { return firstVisible() == first + 2; }));
        EXPECT_TRUE(press(WXK_HOME, [&] { return firstVisible() == 0; }));
        // Fitting the gallery again also gives the next way its starting state.
        EXPECT_TRUE(press(WXK_NUMPAD_MULTIPLY, [&] { return cells() == 10; }));
    }
}

TEST(QZRContainer, KeysMoveTheHighlightUnlessAPopupIsOpen)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, fingerNames);
    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.SetFiles(paths));
    // Without the focus in the item area the gallery would refuse the keys.
    ASSERT_TRUE(FocusItemArea(*gallery.frame, container));
    const auto press = [&container](int keyCode) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = keyCode;
        return container.HandleKey(key);
    };

    // Nothing is highlighted yet, and Return then takes the first item.
    EXPECT_TRUE(press(WXK_RETURN));
    EXPECT_EQ(container.GetHighlightedIndex(), 0);
    EXPECT_TRUE(press(WXK_RIGHT));
    EXPECT_EQ(container.GetHighlightedIndex(), 1);
    // Down goes one row further in the same column: 1 + 5 = 6.
    EXPECT_TRUE(press(WXK_DOWN));
    EXPECT_EQ(container.GetHighlightedIndex(), 6);
    EXPECT_TRUE(press(WXK_END));
    EXPECT_EQ(container.GetHighlightedIndex(), 9);
    // An index of -1 stands for no highlight.
    EXPECT_TRUE(press(WXK_ESCAPE));
    EXPECT_EQ(container.GetHighlightedIndex(), -1);
    // Insert belongs to the selection commands, which are off so far, so it is left to others, as
    // is a plain letter.
    EXPECT_FALSE(press(WXK_INSERT));
    EXPECT_FALSE(press('A'));
    EXPECT_TRUE(press(WXK_NUMPAD_DIVIDE));
    EXPECT_EQ(container.GetGrid().GetColumns() * container.GetGrid().GetRows(), 1);
    EXPECT_TRUE(press(WXK_NUMPAD_MULTIPLY));
    EXPECT_EQ(container.GetGrid().GetColumns() * container.GetGrid().GetRows(), 10);

    // While a popup of the container is open the keys are not its.
    wxCommandEvent opening(zvkEVT_POPUP_MENU_OPENING, container.GetItem(3)->GetId());
    opening.SetEventObject(container.GetItem(3));
    // The opening is only announced, without a real menu, so the test can press keys while the
    // container believes that one is open.
    container.GetItem(3)->GetParent()->GetEventHandler()->ProcessEvent(opening);
    EXPECT_TRUE(container.IsPopupOpen());
    EXPECT_FALSE(press(WXK_RETURN));
    wxCommandEvent closed(zvkEVT_POPUP_MENU_CLOSED, container.GetItem(3)->GetId());
    closed.SetEventObject(container.GetItem(3));
    container.GetItem(3)->GetEventHandler()->ProcessEvent(closed);
    EXPECT_TRUE(press(WXK_RETURN));

    // With the selection commands Insert toggles and Ctrl+Insert inverts.
    zvkQZRContainerOptions options = container.GetOptions();
    options.selectionCommands = true;
    // Starts from the container's current options and changes just one of them, so the static mode
    // stays.
    container.SetOptions(options);
    EXPECT_TRUE(press(WXK_INSERT));
    // Return highlighted the first item again after the popup, so that is the one Insert selects.
    EXPECT_TRUE(container.GetItem(0)->IsSelected());
    wxKeyEvent invert(wxEVT_KEY_DOWN);
    invert.m_keyCode = WXK_INSERT;
    invert.SetControlDown(true);
    EXPECT_TRUE(container.HandleKey(invert));
    // One of ten was selected, so inverting leaves nine.
    EXPECT_EQ(container.GetSelectedItemCount(), 9);
}

TEST(QZRContainer, ChangedTrailersAreWrittenBackEvenIntoReadOnlyFiles)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, {"1R.bmp", "2R.bmp", "3R.bmp"});
    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.SetFiles(paths));
    EXPECT_TRUE(container.AreAllAttributesSaved());
    // With nothing changed, saving succeeds and must not rewrite a file.
    EXPECT_TRUE(container.SaveAttributes());
    EXPECT_EQ(readFileBytes(paths[0]), stillBytes());

    container.GetItem(1)->SetEllipseAngle(0.75);
    EXPECT_FALSE(container.AreAllAttributesSaved());
    // Takes the write permission from the one file that has to be saved.
    std::filesystem::permissions(paths[1], std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_TRUE(container.SaveAttributes());
    EXPECT_TRUE(container.AreAllAttributesSaved());
    // The owner can write the file afterwards: the container adds the permission in order to save
    // and leaves it there.
    EXPECT_NE(std::filesystem::status(paths[1]).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    zvkQZRAttributes stored;
    // Read back by a separate object straight from the file, so the value cannot come from the
    // container's memory.
    ASSERT_TRUE(stored.ReadFromFile(paths[1]));
    EXPECT_TRUE(stored.HasOrientation());
    EXPECT_DOUBLE_EQ(stored.GetOrientation(), 0.75);
    // The neighbours had no changes, so their bytes are still those they were written with.
    EXPECT_EQ(readFileBytes(paths[0]), stillBytes());
    EXPECT_EQ(readFileBytes(paths[2]), stillBytes());
    for (const zvkModalRequest& request : modal.requests)
        EXPECT_NE(request.kind, zvkMessageBoxKind) << request.text;
}

TEST(QZRContainer, FailedWritesAskAndLeaveTheFilesAsTheyWere)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, {"1R.bmp", "2R.bmp"});
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    {
        ModalRecorder loading;
        ASSERT_TRUE(container.SetFiles(paths));
    }
    // Both items are changed, so there is a second file for Skip to all to pass over silently.
    container.GetItem(0)->SetEllipseAngle(0.5);
    container.GetItem(1)->SetEllipseAngle(0.5);
    {
        // The longer trailer cannot be written: Retry asks again, Skip to all
        // asks no more.
        ScriptedAnswers answers({zvkID_RETRY, zvkID_SKIP_TO_ALL});
        // The limit is the file's present size, so the old contents would still fit but the
        // trailer that has grown by the angle does not.
        const ScopedFileSizeLimit limit(stillBytes().size());
        // Skipping counts as carrying on, so the result is true although nothing was saved.
        EXPECT_TRUE(container.SaveAttributes());
        const std::vector<zvkModalRequest> boxes = answers.messageBoxes();
        // Retry tries the first file again and brings the second box; Skip to all then covers the
        // second file as well. That is why both texts name the first path.
        ASSERT_EQ(boxes.size(), 2u);
        for (const zvkModalRequest& box : boxes) {
            EXPECT_EQ(box.text,
                      paths[0] +
                          "\n\nError saving properties of the QZR-images to file\n\nUnknown error\n\nAll "
                          "changes which were applied to this QZR-image\nwill not be used during processing");
        }
    }
    EXPECT_EQ(readFileBytes(paths[0]), stillBytes());
    EXPECT_EQ(readFileBytes(paths[1]), stillBytes());
    // Skipped changes are still pending, which is what lets the next block try to save them again.
    EXPECT_FALSE(container.AreAllAttributesSaved());
    {
        ScriptedAnswers answers({zvkID_ABORT});
        const ScopedFileSizeLimit limit(stillBytes().size());
        // Abort ends the saving at the first file: the result is false and the second file is not
        // asked about.
        EXPECT_FALSE(container.SaveAttributes());
        EXPECT_EQ(answers.messageBoxes().size(), 1u);
    }
    EXPECT_EQ(readFileBytes(paths[0]), stillBytes());
    // Leaving the loop at Abort brought the counts back.
    EXPECT_EQ(gallery.counts(), "Total: 2");
}

TEST(QZRContainer, DestroyedContainerWritesItsParameterSet)
{
    const char* const key = "qzr_container\\WithFilter";
    // No parameter set may exist beforehand, or the values found at the end could be old ones.
    EXPECT_TRUE(zvkRegFile("HKCU", "qzr_container", 0, "").GetSubKeyNames().empty());
    {
        // The inner scope matters: the set is written when the Gallery is destroyed at its end.
        Gallery gallery("WithFilter");
        gallery.container->SetSectorsSynchronized(false);
    }
    zvkRegFile stored("HKCU", key, 0, "");
    // The values set before loading differ from those expected, so an entry missing from the
    // registry would leave them standing and fail the checks below.
    stored.AddBool("is_video_mode", true);
    stored.AddInt("max_items_number_for_static_mode", -1);
    stored.AddBool("sectors_synchronized", true);
    stored.Load();
    EXPECT_FALSE(stored.GetBool("is_video_mode"));
    EXPECT_EQ(stored.GetInt("max_items_number_for_static_mode"), 500);
    EXPECT_FALSE(stored.GetBool("sectors_synchronized"));
    // Three parameter sets have records of their own below the key. They are sorted as the
    // registry's order is not relied upon.
    std::vector<std::string> records = zvkRegFile("HKCU", std::string(key) + "\\attributes", 0, "").GetSubKeyNames();
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, std::vector<std::string>({"centering_method", "noise_filter", "view_scheme"}));
}

TEST(QZRContainer, StatusLineMidProgressOverTheGallery)
{
    TempDir dir;
    const std::vector<std::string> paths = writeStills(dir, fingerNames);
    ModalRecorder modal;
    Gallery gallery;
    ASSERT_TRUE(gallery.container->SetFiles(paths));
    {
        // Four of ten steps are made and the picture is taken while the progress still exists; at
        // the end of the scope it goes and the counts must come back.
        zvkStatusLineProgress progress(*gallery.container->GetStatusLine(), 10, "Filtering QZR-images in progress...");
        for (int i = 0; i < 4; ++i)
            progress.Step();
        Settle();
        SaveShot(gallery.frame.get(), "container_status_line_progress");
    }
    EXPECT_EQ(gallery.counts(), "Total: 10");
}

// MJPEG captures of the ten fingers fill the gallery as uncompressed videos
// do. The picture to look at shows all ten.
TEST(QZRContainer, MjpegCapturesFillTheGalleryLikeOtherVideos)
{
    TempDir dir;
    std::vector<std::string> paths;
    for (std::size_t finger = 0; finger < fingerNames.size(); ++finger) {
        // Each finger's glow a little further on.
        RgbFrames frames = glowFrames(160, 120, static_cast<int>(8 + 4 * finger));
        // Keeps the last eight frames, so that videos asked for with 8 up to 44 frames differ in
        // picture but not in length.
        frames.erase(frames.begin(), frames.end() - 8);
        // Takes the finger code from the still's name, so 1R.bmp becomes 1R.avi and the finger
        // order still applies.
        const std::filesystem::path path = (dir / fingerNames[finger]).replace_extension(".avi");
        writeFileBytes(path,
                       encodeAvi({.encoder = "mjpeg", .pixelFormat = "yuvj420p", .width = 160, .height = 120}, frames));
        paths.push_back(path.string());
    }
    ModalRecorder modal;
    Gallery gallery;
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.SetFiles(paths));
    EXPECT_TRUE(container.GetOptions().videoMode);
    ASSERT_EQ(container.GetItemCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(container.GetItem(i)->HasImage()) << i;
        // An image of the encoded width shows that the compressed frame was really decoded to its
        // own size.
        EXPECT_EQ(container.GetItem(i)->GetImage().GetWidth(), 160) << i;
    }
    EXPECT_EQ(container.GetLoadedItemCount(), 10);
    // All ten videos have eight frames, so the last common one is 7.
    EXPECT_EQ(container.GetEndFrameLimit(), 7);
    SaveShot(gallery.frame.get(), "container_mjpeg_videos");
}
