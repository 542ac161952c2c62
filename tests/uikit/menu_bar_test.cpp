/*
 * Exercises zvkMenuBar without opening real menus: RecordingMenuBar overrides the pop-up step and
 * stores each call. Most tests use BarFixture, whose open() clicks a button; the bar then resets
 * the menu, sends zvkEVT_MENU_OPENING to the frame, which fills the menu, and pops it up only if
 * items are left. Those tests compare the recorded openings and pop-ups, and the others cover menu
 * lookup, colours and ownership.
 */
#include "uikit/menu_bar.h"

#include "platform/work_area.h"
#include "tests/support/gui_test.h"
#include "uikit/advanced_button.h"
#include "uikit/fonts.h"
#include "uikit/menu.h"
#include "uikit/text_extent.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records where menus would pop up instead of opening them.
class RecordingMenuBar : public zvkMenuBar {
public:
    using zvkMenuBar::zvkMenuBar;

    struct Popup {
        zvkMenu* menu;
        wxPoint position;
        bool buttonToggled;
    };
    std::vector<Popup> popups;

protected:
    void PopupMenuAt(zvkMenu* menu, const wxPoint& position) override
    {
        // The button carries the id of its menu, so the menu leads back to it. Its state is stored
        // now because the bar releases the button once this call returns.
        popups.push_back({menu, position, static_cast<zvkAdvancedButton*>(FindWindow(GetMenuId(menu)))->IsToggled()});
    }
};

// A frame at the top-left corner holding a bar with the menus "File" (id 5)
// and "Edit" (id 6), both emptied before each opening; the frame fills them
// when they open, as the owner would.
struct BarFixture {
    BarFixture()
        : frame(new wxFrame(nullptr, wxID_ANY, "Menus", wxPoint(0, 0), wxSize(400, 120))),
          bar(new RecordingMenuBar(frame.get()))
    {
        file = new zvkMenu(1);
        // The group brings its own separator, so a reset file menu counts one item before it is
        // filled; edit is given no group.
        file->AddGroup(1, -1);
        edit = new zvkMenu(1);
        bar->AddMenu(5, "File", file);
        bar->AddMenu(6, "Edit", edit);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(bar, 0, wxLEFT | wxTOP, 20);
        frame->SetSizer(sizer);
        // The event arrives before the pop-up is decided. Storing the item count first and filling
        // afterwards shows the state in which the bar hands the menu over.
        frame->Bind(zvkEVT_MENU_OPENING, [this](wxCommandEvent& event) {
            openings.push_back({event.GetId(), event.GetInt(), static_cast<int>(file->GetMenuItemCount())});
            if (fill)
                fill(event.GetInt());
        });
        frame->Show();
        frame->Layout();
        // Button positions and sizes are read by the tests, so the fixture waits until the bar is
        // on screen and the first button has a width.
        WaitFor([this] { return bar->IsShownOnScreen() && button(5)->GetSize().x > 0; });
    }

    zvkAdvancedButton* button(int id) const { return static_cast<zvkAdvancedButton*>(bar->FindWindow(id)); }

    void open(int id)
    {
        // The toggle is set by hand before the click, so that buttonToggled can tell whether the
        // bar leaves it down while popping up.
        button(id)->SetToggled(true);
        button(id)->Click();
    }

    struct Opening {
        int id;
        int menu;
        int itemsWhenSent;
    };
    ScopedWindow<wxFrame> frame;
    RecordingMenuBar* bar;
    zvkMenu* file;
    zvkMenu* edit;
    std::vector<Opening> openings;
    std::function<void(int menu)> fill;
};

} // namespace

TEST(MenuBar, OpeningAnnouncesTheMenuThenPopsItUpUnderTheButton)
{
    BarFixture f;
    f.fill = [&f](int menu) {
        if (menu == 5)
            f.file->Append(100, "Open", 1);
    };
    f.open(5);
    // Opened again without a reset, the menu would collect Open twice and the item count at the
    // end would be 2.
    f.open(5);

    ASSERT_EQ(f.openings.size(), 2u);
    for (const auto& opening : f.openings) {
        EXPECT_EQ(opening.id, f.bar->GetId());
        EXPECT_EQ(opening.menu, 5);
        EXPECT_EQ(opening.itemsWhenSent, 1) << "reset to its group separator first";
    }
    ASSERT_EQ(f.bar->popups.size(), 2u);
    const wxRect button = f.button(5)->GetRect();
    EXPECT_EQ(f.bar->popups[0].menu, f.file);
    EXPECT_EQ(f.bar->popups[0].position, wxPoint(button.x + 1, button.y + button.height - 2));
    EXPECT_TRUE(f.bar->popups[0].buttonToggled) << "the button stays down while the menu is open";
    EXPECT_FALSE(f.button(5)->IsToggled());
    EXPECT_EQ(f.file->GetMenuItemCount(), 1u) << "tidied: no separator around the one item";
}

TEST(MenuBar, AMenuLeftEmptyDoesNotPopUp)
{
    BarFixture f;
    f.open(6);
    EXPECT_EQ(f.openings.size(), 1u);
    EXPECT_TRUE(f.bar->popups.empty());
    EXPECT_FALSE(f.button(6)->IsToggled());
    // A group that received nothing leaves nothing either.
    f.open(5);
    EXPECT_TRUE(f.bar->popups.empty());
    EXPECT_EQ(f.file->GetMenuItemCount(), 0u);
}

TEST(MenuBar, AWideMenuNearTheRightEdgeOpensFromTheButtonsRightEdge)
{
    BarFixture f;
    const std::string label = "A rather long command of the file menu";
    f.fill = [&](int) { f.file->Append(100, label, 1); };
    const wxRect button = f.button(5)->GetRect();
    const int screenX = f.bar->ClientToScreen(wxPoint(button.x + 1, 0)).x;
    // The width expected of the menu is that of the label plus eight W, and the cases are built
    // around it to hit the limit exactly.
    const int width = zvkGetTextWidth(label + "WWWWWWWW", zvkGetDefaultFont());
    const struct {
        int workAreaWidth;
        int x;
    } cases[] = {
        {1024, button.x + 1},
        {screenX + width + 1, button.x + 1}, // the menu ends on the last column
        {screenX + width, button.x + button.width - 2},
        {300, button.x + button.width - 2},
    };
    // At a work area of screenX + width + 1 the menu just fits and opens from the button's left
    // edge; one pixel less moves it to the right edge, inset by 2.
    for (const auto& c : cases) {
        setWorkAreaForTesting(0, 0, c.workAreaWidth, 700);
        f.bar->popups.clear();
        f.open(5);
        ASSERT_EQ(f.bar->popups.size(), 1u);
        EXPECT_EQ(f.bar->popups[0].position.x, c.x) << c.workAreaWidth;
    }
    // The work area is not part of the fixture, so it is set again here for the tests that follow.
    setWorkAreaForTesting(0, 0, 1024, 738);
}

TEST(MenuBar, MenusAreFoundShownAndHiddenById)
{
    BarFixture f;
    EXPECT_EQ(f.bar->FindMenu(5), f.file);
    EXPECT_EQ(f.bar->FindMenu(6), f.edit);
    EXPECT_EQ(f.bar->FindMenu(7), nullptr);
    EXPECT_EQ(f.bar->GetMenuId(f.edit), 6);
    zvkMenu stranger(0);
    EXPECT_EQ(f.bar->GetMenuId(&stranger), -1);

    const int fullWidth = f.bar->GetSize().x;
    EXPECT_TRUE(f.bar->IsMenuShown(5));
    f.bar->ShowMenu(5, false);
    EXPECT_FALSE(f.bar->IsMenuShown(5));
    EXPECT_TRUE(f.bar->IsMenuShown(6));
    EXPECT_FALSE(f.bar->IsMenuShown(7));
    // Hiding takes away the button's width and a gap of 4 pixels; the hidden button still knows
    // its size.
    EXPECT_EQ(f.bar->GetSize().x, fullWidth - f.button(5)->GetSize().x - 4);
    f.bar->ShowMenu(5, true);
    EXPECT_EQ(f.bar->GetSize().x, fullWidth);

    // An id taken keeps its first menu; the bar still frees the second.
    auto* late = new zvkMenu(0);
    // AddMenu still returns true for the repeated id, so its result does not tell which menu the
    // id leads to.
    EXPECT_TRUE(f.bar->AddMenu(5, "Again", late));
    EXPECT_EQ(f.bar->FindMenu(5), f.file);
}

TEST(MenuBar, ButtonsLookFlatUntilHighlighted)
{
    const wxColour background(250, 195, 97);
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Menus", wxPoint(0, 0), wxSize(300, 60)));
    frame->SetBackgroundColour(background);
    auto* bar = new zvkMenuBar(frame.get());
    bar->SetBackgroundColour(background);
    bar->SetForegroundColour(*wxBLACK);
    bar->AddMenu(1, "Page", new zvkMenu(1));
    bar->AddMenu(2, "Action", new zvkMenu(1));
    bar->Move(10, 10);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return bar->IsShownOnScreen(); }));

    // The colours change after the menus were added: face and label follow, but the border keeps
    // the earlier background.
    const wxColour darker(200, 150, 60);
    bar->SetBackgroundColour(darker);
    bar->SetForegroundColour(*wxWHITE);
    for (int id : {1, 2}) {
        auto* button = static_cast<zvkAdvancedButton*>(bar->FindWindow(id));
        EXPECT_EQ(button->GetButtonStyle(),
                  zvkAdvancedButtonHoverMode | zvkAdvancedButtonToggle | zvkAdvancedButtonNoFocus);
        EXPECT_EQ(button->GetBackgroundColour(), darker);
        EXPECT_EQ(button->GetLabelColour(), *wxWHITE);
        EXPECT_EQ(button->GetBorderWidth(), 1);
        EXPECT_EQ(button->GetBorderColour(), background) << "the frame was made invisible";
        EXPECT_EQ(button->hoverBorderColour, *wxWHITE);
        EXPECT_EQ(button->hoverBrush.GetColour(), *wxBLUE);
        EXPECT_FALSE(button->AcceptsFocusFromKeyboard());
    }
    EXPECT_EQ(bar->GetBackgroundColour(), darker);
    EXPECT_EQ(bar->GetForegroundColour(), *wxWHITE);
    bar->SetBackgroundColour(background);
    bar->SetForegroundColour(*wxBLACK);

    auto* pressed = static_cast<zvkAdvancedButton*>(bar->FindWindow(2));
    pressed->SetToggled(true);
    const wxImage shot = SaveShot(frame.get(), "menu_bar");
    ASSERT_TRUE(shot.IsOk());
    const auto colourAt = [&shot](wxPoint p) {
        return wxColour(shot.GetRed(p.x, p.y), shot.GetGreen(p.x, p.y), shot.GetBlue(p.x, p.y));
    };
    // Subtracting the frame's screen position gives coordinates in the shot; 3, 3 steps past the
    // border of 1 onto the face.
    const wxPoint face = pressed->GetScreenPosition() - frame->GetScreenPosition() + wxPoint(3, 3);
    // The pressed look deepens the highlight face a little.
    EXPECT_LT(colourAt(face).Red() + colourAt(face).Green(), 20);
    EXPECT_GT(colourAt(face).Blue(), 200) << "a pressed button shows the highlight face";
    const wxPoint frameOfOther = bar->FindWindow(1)->GetScreenPosition() - frame->GetScreenPosition();
    EXPECT_EQ(colourAt(frameOfOther), background) << "no frame until highlighted";
}

TEST(MenuBar, DestroyingTheBarFreesItsMenus)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Menus"));
    auto* bar = new zvkMenuBar(frame.get());
    auto* first = new zvkMenu(1);
    auto* second = new zvkMenu(0);
    // A weak reference turns null when its object is destroyed, so the menus can be checked
    // without touching freed memory.
    wxWeakRef<zvkMenu> firstAlive(first);
    wxWeakRef<zvkMenu> secondAlive(second);
    bar->AddMenu(1, "One", first);
    bar->AddMenu(2, "Two", second);
    // Destroying a child window deletes it at once, unlike a top-level window, so the menus can be
    // checked on the next line.
    bar->Destroy();
    EXPECT_FALSE(firstAlive);
    EXPECT_FALSE(secondAlive);
}
