/*
 * Tests the window that puts the image panel, a caption and the strip of view controls together:
 * loading files, passing settings on to the image, menus, the viewer, printing and preview. A
 * WindowFixture writes a still to a temporary folder and builds the window without loading it, so
 * tests can act on the empty window first. Events are recorded at the window's parent, where they
 * must arrive with the window's own id and object. Menus are recorded instead of shown, and
 * printed pages are replayed into an image and measured.
 */
#include "views/qzr_image_window.h"

#include "charts/document.h"
#include "charts/page_record.h"
#include "charts/print_settings.h"
#include "foundation/language.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/page_replay.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/advanced_button.h"
#include "uikit/choice_ctrl.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/menu.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "views/data_window_owner.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window_interior.h"
#include "views/qzr_image_analysis_panel.h"
#include "views/qzr_image_dialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/prntbase.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Creates the folder when it is needed, because saving an image into a missing folder would fail.
// Nothing happens if it exists already.
std::filesystem::path screenshotFolder()
{
    std::filesystem::path folder = std::filesystem::path(ROSTRIX_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// Records the popup menus instead of running them.
class TestImageWindow : public zvkQZRImageWindow {
public:
    using zvkQZRImageWindow::GetExtrasSizer;
    using zvkQZRImageWindow::zvkQZRImageWindow;

    // One entry for each menu shown. A menu without items adds an empty list, so an empty menu
    // differs from none.
    std::vector<std::vector<std::string>> popups; // separators as "-"

protected:
    // Takes the place of the call that would show the menu and wait for the user, which would stop
    // an unattended test. The labels are read at once, without mnemonics and accelerators, because
    // they are all that the tests compare.
    void PopupMenuAt(zvkMenu* menu, const wxPoint&) override
    {
        std::vector<std::string> labels;
        for (const wxMenuItem* item : menu->GetMenuItems())
            labels.push_back(item->IsSeparator() ? "-" : item->GetItemLabelText().utf8_string());
        popups.push_back(labels);
    }
};

// The id and the object are compared too: a change made in the strip or the image panel has to
// reach the parent under the window's name, not the inner control's.
struct Notice {
    wxEventType type;
    int id;
    wxObject* object;
    bool operator==(const Notice&) const = default;
};

// Divides the full turn evenly, so 8 gives sectors of 45°. A count of zero skips the division and
// returns an empty set, which the tests use to take the sectors away.
zvkQZRSectorSet sectors(int count)
{
    zvkQZRSectorSet set;
    if (count > 0)
        set.Divide(count, 0, 2 * std::numbers::pi);
    return set;
}

// A shown frame whose panel holds one image window, a still as the capture
// program writes it, and what reaches the panel from the window.
struct WindowFixture {
    // Writes the still first, then builds the windows, binds the recorder and shows the frame. The
    // file is ready but not loaded; a test that needs the picture calls LoadFile with the stored
    // path.
    explicit WindowFixture(int style = 0, const std::string& fileName = "1R.bmp", const std::string& title = "")
        : frame(new wxFrame(nullptr, wxID_ANY, "Image window", wxPoint(0, 0), wxSize(420, 380)))
    {
        path = (folder / fileName).string();
        WriteStillFile(path, GenerateStill(StandardStill(320, 240)), StandardAttributes());
        frame->SetClientSize(400, 360);
        parent = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(400, 360));
        // The id 7400 is an arbitrary number that the notices are checked against.
        window = new TestImageWindow(parent, style, title, 7400, wxPoint(10, 10), wxSize(340, 320));
        for (const wxEventType type : {zvkEVT_VIEW_SCHEME_CHANGED, zvkEVT_QZR_IMAGE_CENTER_CHANGED,
                                       zvkEVT_QZR_IMAGE_SECTORS_CHANGED, zvkEVT_QZR_IMAGE_MODIFIED}) {
            parent->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
                notices.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
            });
        }
        frame->Show();
        WaitFor([this] { return window->IsShownOnScreen(); });
    }

    // Null when the window was built with the style that leaves the strip out, so tests that run
    // in both styles have to check it first.
    zvkQZRViewSchemePanel* strip() const { return window->GetViewSchemePanel(); }
    // Asks for both signs of a visible button: the strip's flag for hiding it is clear and the
    // button itself is shown. It uses the strip without a check, so it needs a window that has
    // one.
    bool sectorsButtonShown() const
    {
        return !(strip()->GetHiddenControls() & zvkViewSchemeHideSectors) && strip()->GetSectorsButton()->IsShown();
    }

    // Declared first and so destroyed last: the folder is still there while the window that loaded
    // a file from it is being closed.
    TempDir folder;
    std::string path;
    ScopedWindow<wxFrame> frame;
    wxPanel* parent = nullptr;
    TestImageWindow* window = nullptr;
    std::vector<Notice> notices;
};

const zvkQZRAttributes& attributes(const zvkQZRImageWindow& window)
{
    return window.GetImage().GetAttributes();
}

// Builds the window in both styles. Where there is a strip, it belongs to the interior and hides
// three of its controls at first, the sectors button among them because no image with sectors is
// loaded.
TEST(ImageWindow, TheStripSitsUnderTheImageUnlessTheStyleSaysNone)
{
    WindowFixture with;
    ASSERT_NE(with.strip(), nullptr);
    EXPECT_EQ(with.strip()->GetParent(), static_cast<wxWindow*>(with.window->GetInterior()));
    EXPECT_EQ(with.strip()->GetHiddenControls(),
              unsigned(zvkViewSchemeHideSectors | zvkViewSchemeHideCaptureMode | zvkViewSchemeHideListView));
    ASSERT_TRUE(with.window->LoadFile(with.path));
    // Screen coordinates make the rectangles comparable, whichever parent each window has. They
    // are taken after loading, when the image and the strip have their final places.
    const wxRect image = with.window->GetImagePanel()->GetScreenRect();
    const wxRect strip = with.strip()->GetScreenRect();
    EXPECT_GE(strip.y, image.GetBottom() + 2) << "two pixels under the image";
    EXPECT_EQ(strip.width, with.window->GetExtrasSizer()->GetSize().x) << "as wide as the room under the image";
    EXPECT_LE(strip.GetBottom(), with.window->GetScreenRect().GetBottom());

    WindowFixture without(zvkDW_NO_VIEW_SCHEME_PANEL);
    EXPECT_EQ(without.strip(), nullptr);
    // Without the strip the room under the image must be left empty as well, not just hidden.
    EXPECT_TRUE(without.window->GetExtrasSizer()->IsEmpty());
}

// Calls each setting through the base class, as a container of mixed windows would, and reads it
// back from the image's attributes. Both styles are tested, since the image must get its settings
// whether or not a strip is there to show them.
TEST(ImageWindow, EachSlotReachesTheImageWithOrWithoutTheStrip)
{
    zvkQZRAttributes given;
    zvkQZRViewSchemeParameters blue;
    blue.coloringType = zvkQZRColoringTypeBluePalette;
    blue.showNoise = false;
    given.SetViewScheme(blue);
    given.SetSectorSet(sectors(5));

    zvkQZRNoiseFilterParameters filter;
    filter.useRelativeNoiseLevel = false;
    filter.absoluteNoiseLevel = 47;
    const zvkQZRCenteringMethodParameters centering(zvkQZRCenteringMethodCenterOfGravity, 100, 90);
    zvkQZRCalibration calibration;
    calibration.radius = 77;
    zvkQZRViewSchemeParameters energy = zvkQZRViewSchemeParameters::GetProgramDefault();
    energy.showEllipse = false;

    // Pairs a call with the test of its effect. The functions refer to the values above by
    // reference, so those have to live as long as the table.
    struct Case {
        const char* slot;
        std::function<void(zvkQZRDataWindow&)> call;
        std::function<bool(const zvkQZRAttributes&)> reached;
    };
    // The order matters, because the cases run one after another on the same window. Rotate180
    // relies on the centre set just before it: (100, 90) becomes (319 - 100, 239 - 90) = (219,
    // 149). ResetEllipse likewise has the angle 1.25 to undo.
    const Case cases[] = {
        {"SetAttributes", [&](zvkQZRDataWindow& w) { w.SetAttributes(given); },
         [](const zvkQZRAttributes& a) {
             return a.GetViewScheme().coloringType == zvkQZRColoringTypeBluePalette && a.GetSectorSet().GetCount() == 5;
         }},
        {"SetNoiseFilter", [&](zvkQZRDataWindow& w) { w.SetNoiseFilter(filter); },
         [&](const zvkQZRAttributes& a) { return a.GetNoiseFilter() == filter; }},
        {"SetCentering", [&](zvkQZRDataWindow& w) { w.SetCentering(centering); },
         [&](const zvkQZRAttributes& a) { return a.GetCenteringMethod() == centering; }},
        {"SetCalibration", [&](zvkQZRDataWindow& w) { w.SetCalibration(calibration); },
         [](const zvkQZRAttributes& a) { return a.GetCalibration().radius == 77u; }},
        {"SetCenter", [](zvkQZRDataWindow& w) { w.SetCenter(100, 90); },
         [](const zvkQZRAttributes& a) { return a.GetCentre() == zvkPoint(100, 90); }},
        {"Rotate180", [](zvkQZRDataWindow& w) { w.Rotate180(); },
         [](const zvkQZRAttributes& a) { return a.GetCentre() == zvkPoint(219, 149); }},
        {"SetEllipseSemiaxes", [](zvkQZRDataWindow& w) { w.SetEllipseSemiaxes(60, 50); },
         [](const zvkQZRAttributes& a) {
             return a.GetEllipseSemiaxes() == zvkQZREllipseSemiaxes{60, 50};
         }},
        {"SetEllipseAngle", [](zvkQZRDataWindow& w) { w.SetEllipseAngle(1.25); },
         [](const zvkQZRAttributes& a) { return a.GetOrientation() == 1.25; }},
        {"ResetEllipse", [](zvkQZRDataWindow& w) { w.ResetEllipse(); },
         [](const zvkQZRAttributes& a) { return a.GetOrientation() == a.GetInitialOrientation(); }},
        {"SetViewScheme", [&](zvkQZRDataWindow& w) { w.SetViewScheme(energy); },
         [&](const zvkQZRAttributes& a) { return a.GetViewScheme() == energy; }},
        {"SetSectorSet", [](zvkQZRDataWindow& w) { w.SetSectorSet(sectors(3)); },
         [](const zvkQZRAttributes& a) { return a.GetSectorSet().GetCount() == 3; }},
    };
    for (const int style : {0, int(zvkDW_NO_VIEW_SCHEME_PANEL)}) {
        WindowFixture f(style);
        ASSERT_TRUE(f.window->LoadFile(f.path));
        zvkQZRDataWindow& window = *f.window;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.slot << ", style " << style);
            c.call(window);
            EXPECT_TRUE(c.reached(attributes(*f.window)));
            if (f.strip()) {
                // Checked after each call, not just after SetViewScheme, because SetAttributes
                // brings a view scheme too and no other call may put the two out of step.
                EXPECT_EQ(f.strip()->GetViewScheme(), attributes(*f.window).GetViewScheme()) << "the strip follows";
            }
        }
        EXPECT_EQ(window.GetAVIFile(), nullptr);
        // The turn and the reset told the parent, as the window's own.
        ASSERT_FALSE(f.notices.empty());
        for (const Notice& notice : f.notices) {
            EXPECT_EQ(notice.id, 7400);
            EXPECT_EQ(notice.object, f.window);
        }
    }
}

// Counts the strip's size events to see whether it was laid out again. The layout should be redone
// when the sectors button appears or disappears, and left alone when one set of sectors merely
// replaces another.
TEST(ImageWindow, TheSectorsButtonShowsWhileTheImageHasSectorsWithOneLayoutPerChange)
{
    WindowFixture f;
    ASSERT_TRUE(f.window->LoadFile(f.path));
    ASSERT_EQ(attributes(*f.window).GetSectorSet().GetCount(), 0u);
    EXPECT_FALSE(f.sectorsButtonShown());

    int sizes = 0;
    // Skip lets the strip handle the event itself; without it the counting would stop the layout
    // that is being tested.
    f.strip()->Bind(wxEVT_SIZE, [&sizes](wxSizeEvent& event) {
        ++sizes;
        event.Skip();
    });
    // The strip must fill the room under the image from edge to edge, so its left side and its
    // width are compared with the sizer's.
    const auto laidOut = [&f] {
        const wxRect strip = f.strip()->GetRect();
        const wxRect room(f.window->GetExtrasSizer()->GetPosition(), f.window->GetExtrasSizer()->GetSize());
        return strip.width == room.width && strip.x == room.x;
    };
    // The last field says whether the step alters the button's visibility compared with the step
    // before. Going from 8 sectors to 4 does not, while going from 4 to none does, so the steps
    // have to run in this order.
    struct Step {
        const char* what;
        std::function<void()> apply;
        bool shown;
        bool changes;
    };
    // A copy taken before the steps begin, so that only the six sectors make it differ from what
    // the window holds.
    zvkQZRAttributes withSix = attributes(*f.window);
    withSix.SetSectorSet(sectors(6));
    const Step steps[] = {
        {"a set with sectors", [&] { f.window->SetSectorSet(sectors(8)); }, true, true},
        {"another set with sectors", [&] { f.window->SetSectorSet(sectors(4)); }, true, false},
        {"an empty set", [&] { f.window->SetSectorSet(sectors(0)); }, false, true},
        {"the empty set again", [&] { f.window->SetSectorSet(sectors(0)); }, false, false},
        {"attributes with sectors", [&] { f.window->SetAttributes(withSix); }, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Set to zero before the step and read after Settle, so that events still waiting in the
        // queue are counted with the step that caused them.
        sizes = 0;
        step.apply();
        Settle();
        EXPECT_EQ(f.sectorsButtonShown(), step.shown);
        EXPECT_TRUE(laidOut());
        if (step.changes)
            EXPECT_GT(sizes, 0) << "the strip was laid out again";
        else
            EXPECT_EQ(sizes, 0) << "nothing was laid out";
    }
}

// Sets four values on the empty window and then loads a file. The view scheme, noise filter and
// sectors must come through the load, while the calibration gives way to the one in the file.
TEST(ImageWindow, LoadKeepsTheSettingsInForceAndReadsTheTrailerOverThem)
{
    WindowFixture f;
    zvkQZRViewSchemeParameters scheme = zvkQZRViewSchemeParameters::GetProgramDefault();
    scheme.showNoise = false;
    f.window->SetViewScheme(scheme);
    zvkQZRNoiseFilterParameters filter;
    filter.useRelativeNoiseLevel = false;
    filter.absoluteNoiseLevel = 52;
    f.window->SetNoiseFilter(filter);
    zvkQZRCalibration other;
    // A value meant to be replaced: after the load the radius must be the one the file was written
    // with, not this 3.
    other.radius = 3;
    f.window->SetCalibration(other);
    f.window->SetSectorSet(sectors(4));

    ASSERT_TRUE(f.window->LoadFile(f.path));
    const zvkQZRAttributes& loaded = attributes(*f.window);
    EXPECT_EQ(loaded.GetViewScheme(), scheme);
    EXPECT_EQ(loaded.GetNoiseFilter(), filter);
    EXPECT_EQ(loaded.GetSectorSet().GetCount(), 4u);
    // The file's own trailer wins where it speaks.
    EXPECT_EQ(loaded.GetCalibration().radius, StandardCalibration().radius);
    EXPECT_EQ(loaded.GetCaptureTime(), boost::posix_time::time_from_string("2008-02-26 12:57:56"));
    EXPECT_EQ(f.window->GetImage().GetWidth(), 320);
    EXPECT_EQ(f.window->GetFilePath(), f.path);
    EXPECT_TRUE(f.window->IsImageFromFile());
    EXPECT_EQ(f.window->GetAspectWidth(), 320);
    EXPECT_EQ(f.window->GetAspectHeight(), 240);
}

// A load that fails must not leave the previous still behind. The image is gone, yet the window
// keeps the path it was asked for.
TEST(ImageWindow, AFileThatCannotBeReadLeavesTheClearedPicture)
{
    WindowFixture f;
    ASSERT_TRUE(f.window->LoadFile(f.path));
    const std::string missing = (f.folder / "missing.bmp").string();
    EXPECT_FALSE(f.window->LoadFile(missing));
    EXPECT_FALSE(f.window->HasImage());
    EXPECT_EQ(f.window->GetFilePath(), missing);
    // Nothing of the still is left on screen: the empty picture alone.
    const wxImage shown = f.window->GetImagePanel()->GetBackBuffer().ConvertToImage();
    const wxImage empty = f.window->GetImagePanel()->Draw(nullptr, true).ConvertToImage();
    ASSERT_TRUE(shown.IsOk());
    // The sizes have to agree before the comparison, which reads width × height × 3 bytes from
    // both buffers.
    ASSERT_EQ(empty.GetSize(), shown.GetSize());
    EXPECT_EQ(0, std::memcmp(empty.GetData(), shown.GetData(), std::size_t(shown.GetWidth()) * shown.GetHeight() * 3));
}

// The image is read from the same file, but it is handed over as an object, so the window no
// longer counts as showing its file. Its own attributes come with it: the six sectors bring the
// button up and its scheme reaches the strip.
TEST(ImageWindow, AnImageFromMemoryIsNoLongerTheWindowsFile)
{
    WindowFixture f;
    ASSERT_TRUE(f.window->LoadFile(f.path));
    ASSERT_TRUE(f.window->IsImageFromFile());

    zvkQZRImage image;
    ASSERT_TRUE(image.LoadFromFile(f.path));
    image.SetSectorSet(sectors(6));
    zvkQZRViewSchemeParameters scheme;
    scheme.coloringType = zvkQZRColoringTypeSolidPalette;
    image.SetViewScheme(scheme);
    image.Rotate180();
    f.window->SetImage(image);
    EXPECT_FALSE(f.window->IsImageFromFile());
    EXPECT_EQ(attributes(*f.window).GetSectorSet().GetCount(), 6u);
    EXPECT_TRUE(f.sectorsButtonShown());
    EXPECT_EQ(f.strip()->GetViewScheme().coloringType, zvkQZRColoringTypeSolidPalette);

    // Only an empty image leaves the window as its file.
    f.window->SetImage(zvkQZRImage());
    EXPECT_TRUE(f.window->IsImageFromFile());
    EXPECT_FALSE(f.window->HasImage());
    EXPECT_FALSE(f.sectorsButtonShown());
    // The aspect stays at 320 to 240 with no picture, so the window still has proportions to be
    // laid out by.
    EXPECT_EQ(f.window->GetAspectWidth(), 320);
    EXPECT_EQ(f.window->GetAspectHeight(), 240);
}

// Stands for a user's click on the strip: the button's new state is set by hand, then the click is
// sent to the strip. The scheme must reach the image, and the parent must get exactly one notice,
// from the window instead of the strip.
TEST(ImageWindow, TheStripsChangeIsAppliedAndGoesOnAsTheWindows)
{
    WindowFixture f;
    ASSERT_TRUE(f.window->LoadFile(f.path));
    const bool noise = attributes(*f.window).GetViewScheme().showNoise;
    f.strip()->GetNoiseButton()->SetPressed(!noise);
    wxCommandEvent click(wxEVT_BUTTON, f.strip()->GetNoiseButton()->GetId());
    click.SetEventObject(f.strip()->GetNoiseButton());
    f.strip()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(attributes(*f.window).GetViewScheme().showNoise, !noise);
    EXPECT_EQ(f.notices, (std::vector<Notice>{{zvkEVT_VIEW_SCHEME_CHANGED, 7400, f.window}}));
}

// Disables and then enables again, so the second round also proves that editing comes back. The
// window itself stays enabled throughout, as a disabled window would get no mouse input for its
// caption and popup menu.
TEST(ImageWindow, DisablingStopsEditingAndTheStripButNotTheWindow)
{
    WindowFixture f;
    ASSERT_TRUE(f.window->LoadFile(f.path));
    ASSERT_TRUE(f.window->GetImagePanel()->IsEditable());
    for (const bool enable : {false, true}) {
        SCOPED_TRACE(enable ? "enabled" : "disabled");
        EXPECT_TRUE(f.window->Enable(enable));
        EXPECT_EQ(f.window->GetImagePanel()->IsEditable(), enable);
        EXPECT_EQ(f.strip()->GetNoiseButton()->IsEnabled(), enable);
        EXPECT_EQ(f.strip()->GetEllipseButton()->IsEnabled(), enable);
        EXPECT_TRUE(f.window->IsThisEnabled()) << "the caption and the popup go on working";
    }
    // The same without a strip: there is no second part to disable, and the image must still stop
    // being editable.
    WindowFixture plain(zvkDW_NO_VIEW_SCHEME_PANEL);
    EXPECT_TRUE(plain.window->Disable());
    EXPECT_FALSE(plain.window->GetImagePanel()->IsEditable());
}

// Shows the menu before and after loading. The empty window gives a menu without items, which is
// still recorded, so two entries are expected.
TEST(ImageWindow, OnlyAWindowWithAnImageOffersPrintingAndViewing)
{
    ASSERT_TRUE(zvkSetLanguage(0));
    WindowFixture f;
    f.window->ShowPopupMenu(-1, -1);
    ASSERT_TRUE(f.window->LoadFile(f.path));
    f.window->ShowPopupMenu(-1, -1);
    ASSERT_EQ(f.window->popups.size(), 2u);
    EXPECT_TRUE(f.window->popups[0].empty());
    EXPECT_EQ(f.window->popups[1],
              (std::vector<std::string>{"Copy to clipboard", "-", "Print images...", "-", "View..."}));

    // The same window is asked again after the language has changed. The labels must be in Russian
    // now, so they have to be looked up each time the menu is built. Item 2 is the print command,
    // after the copy command and a separator.
    ASSERT_TRUE(zvkSetLanguage(1));
    f.window->ShowPopupMenu(-1, -1);
    EXPECT_EQ(f.window->popups[2].at(2), "Печать изображений...");
    EXPECT_EQ(f.window->popups[2].back(), "Просмотр...");
    ASSERT_TRUE(zvkSetLanguage(0));
}

namespace {

// A container that lists files, and whether it was asked for existing ones
// only.
class FileListOwner : public zvkQZRDataWindowOwner {
public:
    // Answers with the list the test has put in and keeps the flag, so that the test can see
    // afterwards how the window asked.
    void GetFileNames(std::vector<std::string>& names, bool existingOnly) override
    {
        names = files;
        askedExistingOnly = existingOnly;
    }
    std::vector<std::string> files;
    bool askedExistingOnly = false;
};

// The image viewer open now, if any.
zvkQZRImageDialog* openImageDialog()
{
    // Goes through the top-level windows and accepts only a viewer that is running modally. A
    // viewer that has been closed but not destroyed yet is passed over, so the check after closing
    // can expect null.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<zvkQZRImageDialog*>(window); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}

// Sends the command as if the menu item had been chosen and returns when it has been handled. For
// a modal viewer that means after the viewer is closed.
void runCommand(wxWindow* window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(window);
    window->ProcessWindowEvent(command);
}

} // namespace

// "View..." opens the image in a viewer titled with the file path, stepping
// through the existing files of the window's container.
TEST(ImageWindow, ViewOpensTheImageInAViewerWithTheContainersFiles)
{
    WindowFixture f;
    {
        // The recorder answers dialogs in place of the user, so it lives in this block only.
        // Further down the real viewer has to open, which a recorder still in force would prevent.
        ModalRecorder recorder;
        runCommand(f.window, zvkIds.PopupViewImage.GetId());
        EXPECT_TRUE(recorder.requests.empty()) << "nothing to view in an empty window";
    }
    ASSERT_TRUE(f.window->LoadFile(f.path));
    const std::string other = (f.folder / "2R.bmp").string();
    WriteStillFile(other, GenerateStill(StandardStill(320, 240)), StandardAttributes());
    // The window is given the address of this local object, so the container is taken away again
    // below, before the object goes out of scope.
    FileListOwner owner;
    owner.files = {f.path, other};
    f.window->SetOwnerContainer(&owner);

    bool seen = false;
    // Queued before the command, because the command does not return while the viewer is open. The
    // function then runs inside the viewer's own event loop, checks it and closes it; the wait
    // covers the time until the viewer is up.
    wxTheApp->CallAfter([&] {
        zvkQZRImageDialog* dialog = nullptr;
        EXPECT_TRUE(WaitFor([&] { return (dialog = openImageDialog()) != nullptr; }));
        if (!dialog)
            return;
        EXPECT_EQ(dialog->GetTitle().utf8_string(), f.path);
        EXPECT_EQ(dialog->GetParent(), wxTheApp->GetTopWindow());
        const zvkQZRImage& shown = dialog->GetAnalysisPanel()->GetImage();
        EXPECT_EQ(shown.GetFilePath(), f.path);
        EXPECT_EQ(shown.GetWidth(), 320);
        zvkChoiceCtrl* choice = dialog->GetAnalysisPanel()->GetFileChoice();
        EXPECT_EQ(choice->GetCount(), 2u);
        // The file on show is the first of the two the container listed, so the choice must stand
        // at 0.
        EXPECT_EQ(choice->GetSelection(), 0);
        seen = true;
        dialog->EndModal(wxID_OK);
    });
    runCommand(f.window, zvkIds.PopupViewImage.GetId());
    // Proves that the queued checks ran to their end; without it a viewer that never opened could
    // go unnoticed here.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(owner.askedExistingOnly);
    EXPECT_EQ(openImageDialog(), nullptr);

    // Without a container the viewer has no files to step through.
    f.window->SetOwnerContainer(nullptr);
    // From here the viewer is recorded instead of opened, so its request and caption can be
    // checked without an event loop.
    ModalRecorder recorder;
    runCommand(f.window, zvkIds.PopupViewImage.GetId());
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkImageDialogKind);
    EXPECT_EQ(recorder.requests[0].caption, f.path);
}

// The page replayed on white, one pixel per logical unit.
bool dark(const wxImage& image, int x, int y)
{
    // Three channels add up to at most 765. A sum below 480 means an average under 160, which
    // takes in the softened edges of black text and lines.
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160;
}

// The paper: the picture's lightest grey is never quite white.
bool white(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// Prints a page, replays it into an image and measures what is there: first the two rules, then
// the picture between them, then the path in the band below. The measures are compared with what
// the layout should give, with a few pixels of tolerance for rounding.
TEST(ImageWindow, ThePrintedPageShowsTheImageAsLargeAsItFitsAndItsPathBelow)
{
    // The path holds what would be a markup code: it must print as it is.
    WindowFixture f(0, "1R~b~capture.bmp", "1R");
    ASSERT_TRUE(f.window->LoadFile(f.path));
    f.window->SetViewScheme(zvkQZRViewSchemeParameters::GetProgramDefault());

    wxPrintDialogData data(zvkPrintSettings::GetPrintData());
    // Creating the document turns the caller's print data to landscape and gives the document the
    // file path as its title; PrintPage then replaces that title with the window's caption.
    std::unique_ptr<zvkDocument> document(f.window->CreateDocument(data));
    ASSERT_TRUE(document);
    EXPECT_EQ(data.GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(document->GetDocumentTitle(), f.path);
    f.window->PrintPage(*document);
    EXPECT_EQ(document->GetDocumentTitle(), "1R") << "the window's caption";
    ASSERT_EQ(document->GetPageCount(), 1);
    const zvkPageRecord& page = document->GetPage(0);
    ASSERT_GT(page.GetWidth(), page.GetHeight());
    const wxImage shot = ReplayOnWhite(page);
    const wxString path = wxString::FromUTF8((screenshotFolder() / "image_window_page.png").string());
    EXPECT_TRUE(shot.SaveFile(path, wxBITMAP_TYPE_PNG));
    const int width = shot.GetWidth();
    const int height = shot.GetHeight();
    // The header's and the footer's rules: rows dark across most of the page.
    std::vector<int> rules;
    for (int y = 0; y < height; ++y) {
        int count = 0;
        for (int x = 0; x < width; ++x)
            count += dark(shot, x, y);
        // A row counts as a rule when more than 80% of it is dark, for example over 800 of 1000
        // pixels. The second row of a rule two pixels thick is skipped, because the row before it
        // is already in the list.
        if (count > width * 8 / 10 && (rules.empty() || rules.back() != y - 1))
            rules.push_back(y);
    }
    ASSERT_EQ(rules.size(), 2u);
    // Steps inside the rules, past a thickness of two rows at the top, so that the search for the
    // picture does not begin on a line.
    const int top = rules[0] + 2;
    const int bottom = rules[1] - 1;

    // The picture: what is not paper between the rules, measured along lines
    // clear of its centre marks.
    const auto rowEmpty = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (!white(shot, x, y))
                return false;
        return true;
    };
    // Scans down a column a third of the way across, since the centre marks are near the middle.
    // The picture begins at the first pixel that is not white and ends before the next white one.
    int pictureTop = top;
    while (pictureTop < bottom && white(shot, width / 3, pictureTop))
        ++pictureTop;
    int pictureBottom = pictureTop;
    while (pictureBottom < bottom && !white(shot, width / 3, pictureBottom + 1))
        ++pictureBottom;
    // A quarter of the way down the picture: with rows 100 to 500 this is (300 + 500) / 4 = 200.
    // That keeps the line clear of the centre marks, and the left and right edges are found along
    // it.
    const int middle = (3 * pictureTop + pictureBottom) / 4;
    int left = 0;
    while (left < width && white(shot, left, middle))
        ++left;
    int right = width - 1;
    while (right > 0 && white(shot, right, middle))
        --right;
    // Both edges belong to the picture, hence the added one.
    const int pictureWidth = right - left + 1;
    const int pictureHeight = pictureBottom - pictureTop + 1;
    SCOPED_TRACE(testing::Message() << "picture " << left << "," << pictureTop << " " << pictureWidth << "x"
                                    << pictureHeight << ", rules at " << rules[0] << " and " << rules[1]);
    // A 320 by 240 picture has 320 × 3 = 240 × 4. Multiplying across avoids a division, and the
    // tolerance of 8 allows the height to be off by two rows.
    EXPECT_NEAR(pictureWidth * 3, pictureHeight * 4, 8) << "the image's aspect";
    EXPECT_NEAR(left, width - 1 - right, 2) << "centred across the page";
    EXPECT_LE(pictureTop - rules[0], 8) << "just under the header";
    const int textHeight = zvkGetTextHeight(f.path, zvkGetStandardFont());
    // What remains between the picture and the footer must be just the line of text with a border
    // of 5 above and below it. More room than that would mean that the picture could have been
    // larger.
    EXPECT_NEAR(rules[1] - pictureBottom, 2 * 5 + textHeight, 4) << "as tall as the page lets it be";

    // The path's band: one border under the picture, centred, as wide as the
    // escaped path is; nothing else between the picture and the footer.
    for (int y = pictureBottom + 1; y < pictureBottom + 4; ++y)
        EXPECT_TRUE(rowEmpty(y)) << y;
    // The starting values mark an empty result: the right edge stays at -1 if no dark pixel is
    // found, and the check after the loop then reports that the path is missing.
    int textLeft = width, textRight = -1, textTop = -1, textBottom = -1;
    for (int y = pictureBottom + 1; y < rules[1] - 1; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!dark(shot, x, y))
                continue;
            textLeft = std::min(textLeft, x);
            textRight = std::max(textRight, x);
            if (textTop < 0)
                textTop = y;
            textBottom = y;
        }
    }
    ASSERT_GE(textRight, 0) << "the path is printed";
    EXPECT_GE(textTop, pictureBottom + 5);
    EXPECT_LT(textBottom, pictureBottom + 6 + textHeight);
    // For centred text the left and right margins are equal, so the first and last columns add up
    // to width - 1.
    EXPECT_NEAR(textLeft + textRight, width - 1, 4) << "centred";
    // The width is measured on the escaped path. If the ~b~ in the file name were taken as a code,
    // those characters would be missing and the printed line would come out narrower.
    EXPECT_NEAR(textRight - textLeft + 1, zvkGetTextWidth(zvkMarkupEscape(f.path), zvkGetStandardFont()), 6)
        << "every character of the path, none taken as a code";
}

// Looks among the top-level windows because the print command returns nothing that leads to the
// preview. With several previews open it would give the first in the list.
wxPreviewFrame* findPreviewFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window))
            return frame;
    return nullptr;
}

// Sends the print command and checks the preview that opens: its title, its parent and the
// document behind it. The title of the document shows that the page has been printed into it
// already, since it is the caption and not the path.
TEST(ImageWindow, ThePrintCommandOpensThePreviewOfTheImagesPage)
{
    WindowFixture f(0, "2L.bmp", "2L");
    ASSERT_TRUE(f.window->LoadFile(f.path));
    ModalRecorder recorder;
    wxCommandEvent print(wxEVT_MENU, zvkIds.PopupPrintImage.GetId());
    f.window->GetEventHandler()->ProcessEvent(print);
    // A weak reference turns null when the frame is destroyed. It serves the check that the frame
    // was found and, at the end, the wait for its destruction.
    wxWeakRef<wxPreviewFrame> frame(findPreviewFrame());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetTitle().utf8_string(), "Print preview");
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_EQ(frame->GetParent(), f.frame.get());
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    auto* document = dynamic_cast<zvkDocument*>(preview->GetPrintout());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetDocumentTitle(), "2L");
    EXPECT_EQ(document->GetPageCount(), 1);
    EXPECT_EQ(document->GetGeometry().pageWidthLU > document->GetGeometry().pageHeightLU, true) << "landscape";
    EXPECT_TRUE(recorder.requests.empty());

    frame->Close(true);
    // wxWidgets destroys a closed frame later, from the event loop, so the test waits for that and
    // does not leave the preview open behind the next test.
    EXPECT_TRUE(WaitFor([&] { return !frame; }));
}

// Saves a picture of the window in each language, with caption, number, highlight, strip and
// sectors in use. Only the saving is checked; the look is for a person to judge.
TEST(ImageWindow, Screenshots)
{
    for (const int language : {0, 1}) {
        // Set before the window is built, so that texts filled in during construction come out in
        // the right language too.
        ASSERT_TRUE(zvkSetLanguage(language));
        const std::string suffix = language == 0 ? "_en" : "_ru";
        WindowFixture f(zvkDW_SELECTABLE, "1R.bmp", "1R.bmp");
        f.window->SetSize(380, 320);
        ASSERT_TRUE(f.window->LoadFile(f.path));
        f.window->SetNumber(1);
        f.window->SetViewScheme(zvkQZRViewSchemeParameters::GetProgramDefault());
        f.window->SetSectorSet(sectors(8));
        f.window->SetHighlighted(true);
        EXPECT_TRUE(SaveShot(f.frame.get(), "image_window" + suffix).IsOk());
    }
    // Puts English back, because the setting outlives the test.
    ASSERT_TRUE(zvkSetLanguage(0));
}

} // namespace
