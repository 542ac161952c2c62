/*
 * Drives the data window in a real frame and checks its caption, colours, clicks, popup, title
 * fitting, event forwarding and sector editing. A test subclass supplies the picture and replaces
 * the modal parts: popups are recorded as lists of labels, and a callback answers the sectors
 * dialog. The fixture puts one such window on a panel and records the events that reach that
 * panel, so a test sends synthetic events to the window and compares the recorded sequence.
 * Handlers in the subclass and on the panel each append a command while a popup opens, which makes
 * the order of the menu sections visible.
 */
#include "foundation/language.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/menu.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window.h"
#include "views/qzr_data_window_interior.h"
#include "views/sectors_dialog.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Builds the picture in memory. Divide splits the full turn into 8 sectors of 45 degrees, and the
// sector editor test relies on that count when it checks which set the dialog opens with. The
// centre (160, 120) is the middle of the 320 x 240 still.
zvkQZRImage standardImage()
{
    const std::vector<std::uint8_t> dib = PackedDib(GenerateStill(StandardStill(320, 240)));
    zvkQZRImage image;
    image.FromPackedDIB(dib.data(), dib.size(), false);
    zvkQZRSectorSet sectors;
    sectors.Divide(8, 0, 2 * std::numbers::pi);
    image.SetSectorSet(sectors);
    image.SetCenter(160, 120, 0);
    return image;
}

// A still picture window as the image window would be: it shows a picture
// on Load when its path is not empty, adds a command of its own to the
// popup and records the menus instead of running them.
class TestDataWindow : public zvkQZRDataWindow {
public:
    using zvkQZRDataWindow::UpdateLayout;
    using zvkQZRDataWindow::zvkQZRDataWindow;

    // The setters from here on hand the value to the image panel and send no notice themselves, so
    // a change notice seen by a test was sent elsewhere.
    void SetAttributes(const zvkQZRAttributes& attributes) override { GetImagePanel()->SetAttributes(attributes); }
    void SetNoiseFilter(const zvkQZRNoiseFilterParameters& filter) override { GetImagePanel()->SetNoiseFilter(filter); }
    void SetCentering(const zvkQZRCenteringMethodParameters& centering) override
    {
        GetImagePanel()->SetCenteringMethod(centering);
    }
    void SetCalibration(const zvkQZRCalibration& calibration) override { GetImagePanel()->SetCalibration(calibration); }
    void SetCenter(int x, int y) override { GetImagePanel()->SetCenter(x, y); }
    void ResetEllipse() override { GetImagePanel()->ResetGeometry(); }
    void Rotate180() override { GetImagePanel()->Rotate180(); }
    void SetEllipseSemiaxes(int a, int b) override { GetImagePanel()->SetEllipseSemiaxes(a, b); }
    void SetEllipseAngle(double angle) override { GetImagePanel()->SetOrientation(angle); }
    void SetViewScheme(const zvkQZRViewSchemeParameters& scheme) override { GetImagePanel()->SetViewScheme(scheme); }
    void SetSectorSet(const zvkQZRSectorSet& sectors) override
    {
        // Recorded before it is passed on, so a test can tell a cancelled dialog, which leaves the
        // list empty, from an accepted one, which adds the new count.
        sectorSetsGiven.push_back(sectors.GetCount());
        GetImagePanel()->SetSectorSet(sectors);
    }
    bool Load() override
    {
        // Only an empty path fails. Other paths all give the same generated picture, so names such
        // as "still.bmp" in the tests need not exist on disk.
        if (GetFilePath().empty())
            return false;
        GetImagePanel()->SetImage(standardImage(), true);
        return true;
    }
    void Unload() override { }

    struct Popup {
        std::vector<std::string> labels; // separators as "-"
        wxPoint position;
    };
    std::vector<Popup> popups;
    // Must be set before the sector editor command is sent, because calling an empty std::function
    // throws std::bad_function_call. Its result takes the place of the dialog's modal result,
    // wxID_OK or wxID_CANCEL.
    std::function<int(zvkSectorsDialog&)> sectorsAnswer;
    std::vector<std::uint32_t> sectorSetsGiven;

protected:
    // Returns at once instead of entering a menu loop, so ShowPopupMenu runs to its end inside the
    // test. The text is read with GetItemLabelText, which drops mnemonics and accelerators, so the
    // expected lists hold plain labels.
    void PopupMenuAt(zvkMenu* menu, const wxPoint& position) override
    {
        Popup popup{{}, position};
        for (const wxMenuItem* item : menu->GetMenuItems())
            popup.labels.push_back(item->IsSeparator() ? "-" : item->GetItemLabelText().utf8_string());
        popups.push_back(popup);
    }
    int RunSectorsDialog(zvkSectorsDialog& dialog) override { return sectorsAnswer(dialog); }

private:
    // The menu under construction travels as the event's client data. In the expected lists this
    // command, appended with 3, stands after Select, while the owner's, appended with 0, stands
    // before it.
    void OnOpening(wxCommandEvent& event)
    {
        static_cast<zvkMenu*>(event.GetClientData())->Append(wxID_HIGHEST + 2, "Subclass command", 3);
    }

    wxDECLARE_EVENT_TABLE();
};

// Naming the base class chains its event table behind this one, so the mouse and menu handling
// under test still works in the subclass. wxID_ANY accepts the event whatever id the window has.
wxBEGIN_EVENT_TABLE(TestDataWindow, zvkQZRDataWindow)
    EVT_COMMAND(wxID_ANY, zvkEVT_POPUP_MENU_OPENING, TestDataWindow::OnOpening)
wxEND_EVENT_TABLE()

struct Notice {
    wxEventType type;
    int id;
    // Compared as a pointer: two notices are equal only if the very same object sent them, which
    // is how the tests tell the window's own events from its image panel's.
    wxObject* object;
    bool operator==(const Notice&) const = default;
};

// A shown frame whose panel holds one data window and records what reaches it.
struct WindowFixture {
    // The size is that of the data window. Panel and client area are 20 pixels larger both ways,
    // and the window sits at (10, 10), so a margin of 10 pixels stays on every side: the default
    // 324 x 260 gives a panel of 344 x 280.
    explicit WindowFixture(int style = zvkDW_SELECTABLE, const std::string& title = "", wxSize size = wxSize(324, 260))
        : frame(new wxFrame(nullptr, wxID_ANY, "Data window", wxPoint(0, 0), wxSize(400, 300)))
    {
        frame->SetClientSize(size + wxSize(20, 20));
        parent = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), size + wxSize(20, 20));
        parent->SetBackgroundColour(wxColour(90, 90, 90));
        // The id 7300 is repeated in the expected notices, so both places have to change together.
        window = new TestDataWindow(parent, style, title, 7300, wxPoint(10, 10), size);
        for (const wxEventType type :
             {zvkEVT_DATA_WINDOW_SELECTED, zvkEVT_DATA_WINDOW_UNSELECTED, zvkEVT_DATA_WINDOW_HIGHLIGHTED,
              zvkEVT_DATA_WINDOW_UNHIGHLIGHTED, zvkEVT_DATA_WINDOW_CLICKED, zvkEVT_DATA_WINDOW_DCLICKED,
              zvkEVT_QZR_IMAGE_SECTORS_CHANGED, zvkEVT_QZR_IMAGE_CENTER_CHANGED, zvkEVT_QZR_IMAGE_MODIFIED,
              zvkEVT_QZR_IMAGE_EDIT_MODE, zvkEVT_POPUP_MENU_CLOSED}) {
            // The type is known only at run time, so it is wrapped in a tag that Bind accepts. The
            // handler captures this, which means the fixture has to stay where it was constructed.
            // It does not skip the event, so the event ends at the panel.
            parent->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
                notices.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
            });
        }
        // Bound apart from the loop because it extends the menu and records nothing: an opening
        // popup leaves no entry in the notices, a closing one does.
        parent->Bind(zvkEVT_POPUP_MENU_OPENING, [](wxCommandEvent& event) {
            static_cast<zvkMenu*>(event.GetClientData())->Append(wxID_HIGHEST + 1, "Owner command", 0);
        });
        // This event has a class of its own, so it cannot share the wxCommandEvent handlers above,
        // but it goes into the same list and keeps its place in the order.
        parent->Bind(zvkEVT_QZR_IMAGE_MOUSE_MOVE, [this](zvkQZRImageMouseMoveEvent& event) {
            notices.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
        });
        frame->Show();
        WaitFor([this] { return window->IsShownOnScreen(); });
    }

    // The event is built and processed on the spot, without the real pointer, so its effects and
    // notices are complete when the call returns. The position is in the window's own coordinates.
    void mouse(wxEventType type, wxPoint at, bool control = false)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetControlDown(control);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
    std::vector<wxEventType> types() const
    {
        std::vector<wxEventType> list;
        for (const Notice& notice : notices)
            list.push_back(notice.type);
        return list;
    }

    ScopedWindow<wxFrame> frame;
    // Panel and window belong to the frame, which destroys its children with itself, so nothing
    // deletes them here. After a window has destroyed itself, the window pointer must not be used
    // again.
    wxPanel* parent = nullptr;
    TestDataWindow* window = nullptr;
    std::vector<Notice> notices;
};

std::string text(const wxColour& colour)
{
    // CSS syntax makes a failed comparison readable: wxColour(200, 200, 200) becomes "rgb(200,
    // 200, 200)".
    return colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}

// The colour of a one-pixel line as drawn, which smoothing may blur a little.
std::string pixel(const wxImage& shot, wxPoint at, const wxColour& expected)
{
    const wxColour actual(shot.GetRed(at.x, at.y), shot.GetGreen(at.x, at.y), shot.GetBlue(at.x, at.y));
    // Each channel may differ by up to 16: for an expected 150, a drawn 166 still counts and 167
    // does not. On a match the text of the expected colour is returned, so EXPECT_EQ passes;
    // otherwise the failure message shows the colour really drawn.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 16; };
    if (near(actual.Red(), expected.Red()) && near(actual.Green(), expected.Green()) &&
        near(actual.Blue(), expected.Blue()))
        return text(expected);
    return text(actual);
}

TEST(DataWindow, AnEmptyWindowHasNoCaptionAndNoMargins)
{
    // With neither title nor number the interior has to fill the window from edge to edge, and the
    // aspect size equals the full 320 x 240.
    WindowFixture f(zvkDW_SELECTABLE, "", wxSize(320, 240));
    f.window->UpdateLayout();
    EXPECT_EQ(f.window->GetAspectWidth(), 320);
    EXPECT_EQ(f.window->GetAspectHeight(), 240);
    EXPECT_EQ(f.window->GetInterior()->GetRect(), wxRect(0, 0, 320, 240));
    EXPECT_FALSE(f.window->GetTitleLabel()->IsShown());
    EXPECT_FALSE(f.window->GetNumberLabel()->IsShown());

    // A number alone is enough to bring up the caption. No UpdateLayout follows, so SetNumber has
    // to move the interior by itself.
    f.window->SetNumber(7);
    EXPECT_TRUE(f.window->GetNumberLabel()->IsShown());
    EXPECT_EQ(f.window->GetNumberLabel()->GetText(), "7");
    EXPECT_EQ(f.window->GetInterior()->GetPosition().x, 2) << "a caption brings the 2-pixel frame";

    // Zero stands for no number: the label goes and the interior gets the whole window back,
    // without the 2-pixel offset.
    f.window->SetNumber(0);
    f.window->UpdateLayout();
    EXPECT_FALSE(f.window->GetNumberLabel()->IsShown());
    EXPECT_EQ(f.window->GetInterior()->GetRect(), wxRect(0, 0, 320, 240));
}

TEST(DataWindow, LabelIsTrimmedAndTheSameTitleChangesNothing)
{
    WindowFixture f;
    // Blanks and tabs are cut at both ends, and GetTitle and GetLabel have to agree on the trimmed
    // text.
    f.window->SetLabel("  1R.bmp \t");
    EXPECT_EQ(f.window->GetTitle(), "1R.bmp");
    EXPECT_EQ(f.window->GetLabel(), "1R.bmp");
    EXPECT_TRUE(f.window->GetTitleLabel()->IsShown());
    EXPECT_EQ(f.window->GetTitleLabel()->GetText(), "1R.bmp");

    // Plants a marker behind the window's back. The next label trims to the title already held, so
    // the marker must survive; if SetLabel refreshed the caption anyway, it would read "1R.bmp"
    // again.
    f.window->GetTitleLabel()->SetText("untouched", false);
    f.window->SetLabel("1R.bmp  ");
    EXPECT_EQ(f.window->GetTitleLabel()->GetText(), "untouched");

    // Outside text enters the markup escaped.
    f.window->SetLabel("/data/~b~1R.bmp");
    // Each "~" of the path comes out as the look-alike U+223C, so "~b~" in a file name is shown as
    // text and does not act as markup.
    EXPECT_EQ(f.window->GetTitleLabel()->GetText(), "/data/\u223Cb\u223C1R.bmp");
}

TEST(DataWindow, ALongTitleIsCutToTheLabel)
{
    WindowFixture f(zvkDW_SELECTABLE, "", wxSize(260, 210));
    f.window->SetLabel("/home/someone/a/rather/long/folder/name/1R_capture.bmp");
    f.window->LoadFile("/home/someone/a/rather/long/folder/name/1R_capture.bmp");
    const std::string shown = f.window->GetShownTitle();
    // The cut is made at the front, behind three dots, so the file name at the end stays readable.
    // "1R_capture.bmp" has 14 characters, hence the 14 below.
    EXPECT_EQ(shown.substr(0, 3), "...");
    EXPECT_EQ(shown.substr(shown.size() - 14), "1R_capture.bmp");
}

TEST(DataWindow, AWindowMadeOutOfSightFitsItsTitleOnceMovedIn)
{
    WindowFixture f(zvkDW_SELECTABLE, "", wxSize(260, 210));
    const std::string title = "/home/someone/a/rather/long/folder/name/2R_capture.bmp";
    // Placed far outside the parent and given no size. Until it is moved in, the shown title is
    // expected to be empty, although title, number and picture are already set.
    auto* item = new TestDataWindow(f.parent, zvkDW_SELECTABLE, title, wxID_ANY, wxPoint(10000, 10000));
    item->SetNumber(2);
    item->LoadFile(title);
    EXPECT_EQ(item->GetShownTitle(), "");

    // The first size brings the window into view; the second keeps the position and only makes it
    // narrower. The title therefore has to be fitted again on a change of size alone.
    for (const wxSize size : {wxSize(260, 210), wxSize(200, 170)}) {
        item->SetSize(wxRect(wxPoint(10, 10), size));
        const std::string shown = item->GetShownTitle();
        // Asserted first, because with an empty text size() - 14 below would wrap round and substr
        // would throw instead of reporting a plain failure.
        ASSERT_GT(shown.size(), 3u) << size.x;
        EXPECT_EQ(shown.substr(0, 3), "...");
        EXPECT_EQ(shown.substr(shown.size() - 14), "2R_capture.bmp");
    }
    // Moved in at the size it was made with, it fits its title as well.
    auto* moved = new TestDataWindow(f.parent, zvkDW_SELECTABLE, title, wxID_ANY, wxPoint(10000, 10000),
                                     wxSize(260, 210));
    // Only the position changes here. The fitted title may arrive a little later, so the test
    // waits for it instead of reading it at once.
    moved->Move(10, 10);
    EXPECT_TRUE(WaitFor([moved] { return moved->GetShownTitle().substr(0, 3) == "..."; }));
}

TEST(DataWindow, ColoursShowHighlightAndSelection)
{
    WindowFixture f(zvkDW_SELECTABLE, "T");
    // A known background makes the derived shades predictable. The expected caption shade is the
    // background less 50 in each channel, kept in eight bits: 200 gives 150, and the 40 used at
    // the end gives 246, because 40 - 50 wraps round.
    f.window->SetBackgroundColour(wxColour(200, 200, 200));
    f.window->SetNumber(3);
    f.window->LoadFile("still.bmp");
    const wxColour b(200, 200, 200);
    const wxColour dark(150, 150, 150);
    struct Case {
        bool highlighted;
        bool selected;
        wxColour frame, title, number;
    };
    // Highlight outranks selection for the frame and the title: both flags together still give
    // blue. Selection alone turns the frame black. The number is red whenever the window is
    // selected, so the selection stays visible under a highlight. With neither flag the frame
    // takes the background colour and cannot be seen.
    const Case cases[] = {
        {true, true, *wxBLUE, wxColour(166, 202, 240), *wxRED},
        {true, false, *wxBLUE, wxColour(166, 202, 240), *wxWHITE},
        {false, true, *wxBLACK, dark, *wxRED},
        {false, false, b, dark, *wxWHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "highlighted " << c.highlighted << ", selected " << c.selected);
        f.window->SetHighlighted(c.highlighted);
        f.window->SetSelected(c.selected);
        const wxImage shot = SaveShot(f.window, "data_window_state");
        ASSERT_TRUE(shot.IsOk());
        // The label positions count from the interior, while the shot covers the whole window, so
        // the interior's offset is added to every point that is looked up.
        const wxPoint interior = f.window->GetInterior()->GetPosition();
        EXPECT_EQ(pixel(shot, interior + wxPoint(0, 20), c.frame), text(c.frame));
        // Two pixels in from the corner is past the label's one-pixel frame and lands on its
        // background. The last check of the loop reads that frame itself, at x = 0, which is black
        // in all four states.
        const wxPoint title = interior + f.window->GetTitleLabel()->GetPosition() + wxPoint(2, 2);
        EXPECT_EQ(pixel(shot, title, c.title), text(c.title));
        const wxPoint number = interior + f.window->GetNumberLabel()->GetPosition() + wxPoint(2, 2);
        EXPECT_EQ(pixel(shot, number, c.number), text(c.number));
        EXPECT_EQ(pixel(shot, interior + f.window->GetTitleLabel()->GetPosition() + wxPoint(0, 4), *wxBLACK),
                  text(*wxBLACK))
            << "label frame";
    }

    f.window->SetHighlighted(false);
    f.window->SetSelected(false);
    f.window->SetBackgroundColour(wxColour(40, 40, 40));
    EXPECT_EQ(f.window->GetTitleLabel()->GetBackgroundColour(), wxColour(246, 246, 246));
    EXPECT_EQ(f.window->GetInterior()->GetBackgroundColour(), wxColour(40, 40, 40));
}

TEST(DataWindow, ClicksHighlightAndControlClicksToggleTheSelection)
{
    WindowFixture f;
    const wxPoint corner(1, 1);
    // The second plain click is reported again although the window is already highlighted, and
    // neither click touches the selection.
    f.mouse(wxEVT_LEFT_UP, corner);
    f.mouse(wxEVT_LEFT_UP, corner);
    EXPECT_EQ(f.types(), (std::vector<wxEventType>{zvkEVT_DATA_WINDOW_HIGHLIGHTED, zvkEVT_DATA_WINDOW_HIGHLIGHTED}));
    EXPECT_EQ(f.notices[0], (Notice{zvkEVT_DATA_WINDOW_HIGHLIGHTED, 7300, f.window}));
    EXPECT_FALSE(f.window->IsSelected());

    f.notices.clear();
    // With Control each click sends two notices, the highlight first and then the selection
    // change. The first click selects and the second unselects.
    f.mouse(wxEVT_LEFT_UP, corner, true);
    f.mouse(wxEVT_LEFT_UP, corner, true);
    EXPECT_EQ(f.types(),
              (std::vector<wxEventType>{zvkEVT_DATA_WINDOW_HIGHLIGHTED, zvkEVT_DATA_WINDOW_SELECTED,
                                        zvkEVT_DATA_WINDOW_HIGHLIGHTED, zvkEVT_DATA_WINDOW_UNSELECTED}));

    f.notices.clear();
    // As pinned here, a left double click arrives as CLICKED and a right one as DCLICKED, each
    // after a highlight notice.
    f.mouse(wxEVT_LEFT_DCLICK, corner);
    f.mouse(wxEVT_RIGHT_DCLICK, corner);
    EXPECT_EQ(f.types(),
              (std::vector<wxEventType>{zvkEVT_DATA_WINDOW_HIGHLIGHTED, zvkEVT_DATA_WINDOW_CLICKED,
                                        zvkEVT_DATA_WINDOW_HIGHLIGHTED, zvkEVT_DATA_WINDOW_DCLICKED}));
}

TEST(DataWindow, PopupListsCopyOwnerSelectionAndSubclassCommands)
{
    WindowFixture f(zvkDW_SELECTABLE);
    f.window->LoadFile("still.bmp");
    // Releasing the right button highlights the window and opens the popup at the pointer. The
    // closed notice has to be the last to reach the parent.
    f.mouse(wxEVT_RIGHT_UP, wxPoint(5, 6));
    ASSERT_EQ(f.window->popups.size(), 1u);
    EXPECT_EQ(f.window->popups[0].labels,
              (std::vector<std::string>{"Copy to clipboard", "-", "Owner command", "-", "Select", "-",
                                        "Subclass command"}));
    EXPECT_EQ(f.window->popups[0].position, wxPoint(5, 6));
    EXPECT_TRUE(f.window->IsHighlighted());
    EXPECT_EQ(f.types().back(), zvkEVT_POPUP_MENU_CLOSED);

    // Selected: Unselect; the command arrives at the window.
    f.window->SetSelected(true);
    // The position (-1, -1) asks for the middle of the window: for 324 x 260 that is (162, 130).
    f.window->ShowPopupMenu(-1, -1);
    // Index 4 is the selection entry: copy, separator, owner command and separator come before it.
    EXPECT_EQ(f.window->popups[1].labels[4], "Unselect");
    EXPECT_EQ(f.window->popups[1].position, wxPoint(f.window->GetSize().x / 2, f.window->GetSize().y / 2));
    // The popup was only recorded, so the choice of its entry is imitated by sending the menu
    // command to the window.
    wxCommandEvent unselect(wxEVT_MENU, zvkIds.PopupUnselect.GetId());
    f.window->GetEventHandler()->ProcessEvent(unselect);
    EXPECT_FALSE(f.window->IsSelected());
}

TEST(DataWindow, PopupOfAnEmptyWindowHasNoImageCommands)
{
    // Both sector styles are set from the start, yet the editor entry appears only once a picture
    // is loaded. The same holds for the copy command, and the shorter menu must not begin with a
    // separator.
    WindowFixture f(zvkDW_SELECTABLE | zvkDW_SECTOR_EDITOR | zvkDW_EDIT_SECTOR_EDGES);
    f.window->ShowPopupMenu(3, 3);
    EXPECT_EQ(f.window->popups.at(0).labels,
              (std::vector<std::string>{"Owner command", "-", "Select", "-", "Subclass command"}));

    f.window->LoadFile("still.bmp");
    f.window->ShowPopupMenu(3, 3);
    EXPECT_EQ(f.window->popups.at(1).labels,
              (std::vector<std::string>{"Copy to clipboard", "-", "Owner command", "-", "Select", "-",
                                        "Subclass command", "-", "Sectors editor..."}));
}

TEST(DataWindow, DestroysItselfAfterItsPopupWhenAsked)
{
    WindowFixture f;
    // A weak reference turns null when its window is deleted, so it can be tested after f.window
    // has become invalid.
    wxWeakRef<wxWindow> alive(f.window);
    f.window->ShowPopupMenu(-1, -1);
    EXPECT_TRUE(alive);
    // Only a request: the window goes at the end of the next popup. It must be gone as soon as
    // ShowPopupMenu returns, and the closed notice still has to reach the parent.
    f.window->DestroyAfterPopup();
    f.window->ShowPopupMenu(-1, -1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(f.types().back(), zvkEVT_POPUP_MENU_CLOSED);
}

TEST(DataWindow, EditNotificationsBecomeTheWindowsAndTheReadOutPassesUnchanged)
{
    WindowFixture f;
    zvkQZRImagePanel* panel = f.window->GetImagePanel();
    // The edit events are handed to the panel's parent, where they arrive when they travel
    // upwards. The owner must see each one once, with the window's id and object in place of the
    // panel's, because it knows only the data window.
    for (const wxEventType type : {zvkEVT_QZR_IMAGE_SECTORS_CHANGED, zvkEVT_QZR_IMAGE_CENTER_CHANGED,
                                   zvkEVT_QZR_IMAGE_MODIFIED, zvkEVT_QZR_IMAGE_EDIT_MODE}) {
        wxCommandEvent edit(type, panel->GetId());
        edit.SetEventObject(panel);
        panel->GetParent()->GetEventHandler()->ProcessEvent(edit);
    }
    // The read-out starts at the image panel itself and has to reach the owner with the panel's
    // own id and object.
    zvkQZRImageMouseMoveEvent readOut(panel->GetId());
    readOut.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(readOut);
    EXPECT_EQ(f.notices,
              (std::vector<Notice>{{zvkEVT_QZR_IMAGE_SECTORS_CHANGED, 7300, f.window},
                                   {zvkEVT_QZR_IMAGE_CENTER_CHANGED, 7300, f.window},
                                   {zvkEVT_QZR_IMAGE_MODIFIED, 7300, f.window},
                                   {zvkEVT_QZR_IMAGE_EDIT_MODE, 7300, f.window},
                                   {zvkEVT_QZR_IMAGE_MOUSE_MOVE, panel->GetId(), panel}}));
}

TEST(DataWindow, SectorEditorCommandAppliesTheEditedSetAndTellsTheParent)
{
    WindowFixture f(zvkDW_SECTOR_EDITOR | zvkDW_EDIT_SECTOR_EDGES);
    f.window->LoadFile("still.bmp");
    std::uint32_t countShown = 0;
    // The callback puts a set of 4 into the dialog and then cancels. Nothing may reach the
    // picture, which proves that the result code decides and not the dialog's contents.
    f.window->sectorsAnswer = [&countShown](zvkSectorsDialog& dialog) {
        countShown = dialog.GetSectorSet().GetCount();
        zvkQZRSectorSet four;
        four.Divide(4, 0, 2 * std::numbers::pi);
        dialog.SetSectorSet(four);
        return wxID_CANCEL;
    };
    wxCommandEvent command(wxEVT_MENU, zvkIds.PopupEditSectors.GetId());
    f.window->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(countShown, 8u) << "the image's own set";
    EXPECT_TRUE(f.window->sectorSetsGiven.empty()) << "cancelled";
    EXPECT_TRUE(f.notices.empty());

    f.window->sectorsAnswer = [](zvkSectorsDialog& dialog) {
        zvkQZRSectorSet four;
        four.Divide(4, 0, 2 * std::numbers::pi);
        dialog.SetSectorSet(four);
        return wxID_OK;
    };
    // The same command with wxID_OK applies the set exactly once. The sectors notice comes before
    // the modified notice, both in the window's name.
    f.window->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(f.window->sectorSetsGiven, (std::vector<std::uint32_t>{4}));
    EXPECT_EQ(f.window->GetImage().GetAttributes().GetSectorSet().GetCount(), 4u);
    EXPECT_EQ(f.notices,
              (std::vector<Notice>{{zvkEVT_QZR_IMAGE_SECTORS_CHANGED, 7300, f.window},
                                   {zvkEVT_QZR_IMAGE_MODIFIED, 7300, f.window}}));
}

TEST(DataWindow, Screenshots)
{
    for (const int language : {0, 1}) {
        // Set before the windows are made, so their texts are created in the language of this
        // pass.
        ASSERT_TRUE(zvkSetLanguage(language));
        const std::string suffix = language == 0 ? "_en" : "_ru";
        ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Data windows", wxPoint(0, 0), wxSize(700, 260)));
        frame->SetClientSize(700, 240);
        auto* parent = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(700, 240));
        const std::string longTitle = language == 0 ? "/home/practitioner/subjects/Doe John/2026-12-16/1R_capture.bmp"
                                                    : "/home/практик/субъекты/Иванов Иван/2026-12-16/1R_снимок.bmp";
        // The first window has no caption and is 20 pixels lower than the other two; the second
        // shows highlight and selection together; the third has a title too long for its 210
        // pixels, which the last check of the loop relies on.
        auto* plain = new TestDataWindow(parent, zvkDW_SELECTABLE, "", wxID_ANY, wxPoint(10, 10), wxSize(210, 170));
        auto* marked = new TestDataWindow(parent, zvkDW_SELECTABLE, "2R.bmp", wxID_ANY, wxPoint(240, 10),
                                          wxSize(210, 190));
        auto* cut = new TestDataWindow(parent, zvkDW_SELECTABLE, longTitle, wxID_ANY, wxPoint(470, 10),
                                       wxSize(210, 190));
        plain->LoadFile("1R.bmp");
        marked->SetNumber(2);
        marked->LoadFile("2R.bmp");
        marked->SetHighlighted(true);
        marked->SetSelected(true);
        cut->SetNumber(3);
        cut->LoadFile("3R.bmp");
        frame->Show();
        ASSERT_TRUE(WaitFor([&] { return cut->IsShownOnScreen(); }));
        EXPECT_TRUE(SaveShot(frame.get(), "data_windows" + suffix).IsOk());
        EXPECT_NE(cut->GetShownTitle(), longTitle);
    }
    // The language is shared by the whole program, so it is put back for the tests that follow.
    zvkSetLanguage(0);
}

} // namespace
