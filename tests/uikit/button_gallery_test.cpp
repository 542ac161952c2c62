// A picture of the buttons in their looks, for looking at: flat, rounded,
// themed, toggled, hovered and disabled advanced buttons, the bitmap on each
// side of a label, the wizard's title-bar buttons, the owner-drawn button's
// frames, and a tooltip.
#include "tests/support/gui_test.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/owner_drawn_button.h"
#include "uikit/pictures.h"
#include "uikit/static_text.h"
#include "uikit/tool_tip.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <string>

namespace {

// Pixels left around the captions and rows and to the right of most items; the title-bar strip is
// packed tighter with spacings of its own.
const int gap = 8;

// Fakes the pointer's arrival with an enter event at the middle of the button, since the real
// pointer is parked elsewhere. ProcessEvent runs the handlers before it returns, so the hover
// state can be read straight after the call.
void hover(wxWindow* button)
{
    wxMouseEvent event(wxEVT_ENTER_WINDOW);
    event.SetPosition(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Puts a caption and an empty horizontal row under what the column already holds, and returns the
// row for the caller to fill. The column owns the row and the panel owns the caption window, so
// the caller deletes neither.
wxBoxSizer* addRow(zvkPanel* panel, wxBoxSizer* column, const std::string& caption)
{
    column->Add(new zvkStaticText(panel, wxID_ANY, "~B~" + caption + "~#~"), 0, wxLEFT | wxTOP, gap);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxALL, gap);
    return row;
}

// Makes a button from three pictures whose names derive from one: "BTN_CLOSE_WIZARD" also loads
// "BTN_CLOSE_WIZARD_ACTIVE" and "BTN_CLOSE_WIZARD_DIZABLED". The suffixes are lookup keys, so
// their spelling has to match the stored pictures.
zvkAdvancedButton* titleBarButton(wxWindow* parent, const std::string& name)
{
    auto* button = new zvkAdvancedButton(parent, wxID_ANY, "", zvkLoadBitmap(name, wxBITMAP_TYPE_PNG), 0x110);
    button->SetDisabledThreshold(0, false);
    button->threeDPress = false;
    button->SetBitmapCurrent(zvkLoadBitmap(name + "_ACTIVE", wxBITMAP_TYPE_PNG));
    button->SetBitmapDisabled(zvkLoadBitmap(name + "_DIZABLED", wxBITMAP_TYPE_PNG));
    button->SetBorderFromBackground(0);
    button->SetBitmapMargins(2, 2);
    // The size is taken last, once the pictures, border and margins that may count in the best
    // size are set.
    button->SetSize(button->GetBestSize());
    return button;
}

} // namespace

// Builds four captioned rows, lays them out and shows them, and only then applies the hover and
// owner-drawn states and takes the shot. Apart from one pixel's colour the looks are not asserted;
// they are judged by eye from the saved picture.
TEST(ButtonGallery, EveryLookSideBySide)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Buttons", wxPoint(0, 0), wxSize(820, 360)));
    // The real pointer stays away from the gallery.
    wxUIActionSimulator().MouseMove(1000, 740);
    auto* panel = new zvkPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(820, 360));
    panel->SetBackgroundColour(wxColour(236, 233, 216));
    panel->SetForegroundColour(*wxBLACK);
    auto* column = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* looks = addRow(panel, column, "Advanced buttons");
    auto* flat = new zvkAdvancedButton(panel, wxID_ANY, "Flat", wxNullBitmap, 0);
    flat->SetBorder(1, wxColour(90, 90, 90));
    auto* rounded = zvkCreateAdvancedButton(panel, wxID_ANY, "Rounded", wxNullBitmap, 0, wxDefaultPosition, true);
    auto* themed = new zvkAdvancedButton(panel, wxID_ANY, "Themed", wxNullBitmap, zvkAdvancedButton3DFrame);
    auto* toggled = zvkCreateAdvancedButton(panel, wxID_ANY, "Toggled", wxNullBitmap, zvkAdvancedButtonToggle,
                                            wxDefaultPosition, true);
    toggled->SetToggled(true);
    auto* hovered = zvkCreateAdvancedButton(panel, wxID_ANY, "Hovered", wxNullBitmap, 0, wxDefaultPosition, true);
    auto* pressedFace = zvkCreateAdvancedButton(panel, wxID_ANY, "Pressed face", wxNullBitmap,
                                                zvkAdvancedButtonPressedFace, wxDefaultPosition, true);
    pressedFace->SetPressedFaceColour(wxColour(255, 220, 160));
    pressedFace->SetPressed(true);
    auto* disabled = zvkCreateAdvancedButton(panel, wxID_ANY, "Disabled", wxNullBitmap, 0, wxDefaultPosition, true);
    disabled->Disable();
    auto* dark = new zvkPanel(panel, wxID_ANY);
    dark->SetBackgroundColour(wxColour(13, 0, 76));
    auto* onDark = zvkCreateAdvancedButton(dark, wxID_ANY, "~B~On dark~#~", wxNullBitmap, 0, wxPoint(6, 6), true);
    // The button sits at (6, 6) in no sizer, so its panel is sized by hand: 12 more than the
    // button each way leaves a 6 pixel dark edge on all four sides.
    dark->SetSize(onDark->GetSize() + wxSize(12, 12));
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. The dark panel goes into the row in place of the button it carries.
    for (wxWindow* button :
         {static_cast<wxWindow*>(flat), static_cast<wxWindow*>(rounded), static_cast<wxWindow*>(themed),
          static_cast<wxWindow*>(toggled), static_cast<wxWindow*>(hovered), static_cast<wxWindow*>(pressedFace),
          static_cast<wxWindow*>(disabled), static_cast<wxWindow*>(dark)})
        looks->Add(button, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, gap);

    wxBoxSizer* sides = addRow(panel, column, "Bitmap sides");
    const wxBitmap picture = zvkLoadBitmap("BTN_HELP_WIZARD", wxBITMAP_TYPE_PNG);
    // The last entry has neither label nor placement style and shows the bitmap alone.
    const struct {
        const char* label;
        unsigned style;
    } placements[] = {
        {"Above", zvkAdvancedButtonBitmapAbove},
        {"Below", zvkAdvancedButtonBitmapBelow},
        {"Left", zvkAdvancedButtonBitmapLeft},
        {"Right", zvkAdvancedButtonBitmapRight},
        {"", 0},
    };
    for (const auto& placement : placements) {
        sides->Add(zvkCreateAdvancedButton(panel, wxID_ANY, placement.label, picture, placement.style), 0,
                   wxRIGHT | wxALIGN_CENTER_VERTICAL, gap);
    }
    auto* embossed = zvkCreateAdvancedButton(panel, wxID_ANY, "Disabled", picture, zvkAdvancedButtonBitmapLeft);
    embossed->Disable();
    sides->Add(embossed, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, gap);
    sides->Add(zvkCreateAdvancedButton(panel, wxID_ANY, "~B~Two~#~ lines\nof ~C(0,0,200)~markup~#~", wxNullBitmap, 0),
               0, wxRIGHT | wxALIGN_CENTER_VERTICAL, gap);

    wxBoxSizer* titleBar = addRow(panel, column, "Title bar: normal, hovered, disabled");
    auto* bar = new zvkPanel(panel, wxID_ANY);
    bar->SetBackgroundColour(*wxWHITE);
    auto* barRow = new wxBoxSizer(wxHORIZONTAL);
    std::vector<zvkAdvancedButton*> hoveredTitleButtons;
    for (const char* name :
         {"BTN_HELP_WIZARD", "BTN_ICONIZE_WIZARD", "BTN_MAXIMIZE_WIZARD", "BTN_RESTORE_WIZARD", "BTN_CLOSE_WIZARD"}) {
        // The looks run 0 normal, 1 hovered, 2 disabled, as in the caption. The hovered one is
        // only remembered here, because its enter event is sent after the window is on screen.
        for (int look = 0; look < 3; ++look) {
            zvkAdvancedButton* button = titleBarButton(bar, name);
            if (look == 1)
                hoveredTitleButtons.push_back(button);
            if (look == 2)
                button->Disable();
            barRow->Add(button, 0, wxALL, 2);
        }
        barRow->AddSpacer(12);
    }
    // Fitting also sets the strip's minimum size from its buttons, so the outer row, which sees
    // the strip as one item, leaves enough room for them.
    bar->SetSizerAndFit(barRow);
    titleBar->Add(bar);

    wxBoxSizer* owner = addRow(panel, column, "Owner-drawn buttons: idle, raised, sunken, flat, toggled, disabled");
    const wxBitmap face = zvkLoadBitmap("BTN_RESTORE_WIZARD", wxBITMAP_TYPE_PNG);
    std::vector<zvkButton*> ownerButtons;
    // The order matters: the states are applied further down by index into ownerButtons, which is
    // filled in this order. A new entry belongs at the end, or those indices must move with it.
    const struct {
        unsigned style;
        std::string label;
    } kinds[] = {
        {zvkButton3DFrame, ""},
        {zvkButton3DFrame, ""},
        {zvkButton3DFrame, ""},
        {zvkButtonFlatFrame, ""},
        {zvkButton3DFrame | zvkButtonToggle, ""},
        {zvkButton3DFrame, ""},
        {32, "Play"},
        {zvkButton3DFrame, "Two\nlines"},
    };
    for (const auto& kind : kinds) {
        // An entry without a label becomes a 28 by 28 button with the bitmap; one with a label
        // gets 70 by 40 and no bitmap.
        const bool labelled = !kind.label.empty();
        auto* button = new zvkButton(panel, wxID_ANY, kind.label, wxDefaultPosition,
                                     labelled ? wxSize(70, 40) : wxSize(28, 28), kind.style);
        if (!labelled)
            button->SetBitmap(face, false);
        ownerButtons.push_back(button);
        owner->Add(button, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, gap);
    }
    // The panel takes over the column and the rows in it. Layout then gives the buttons the
    // positions that the shot and the pixel check rely on.
    panel->SetSizer(column);
    panel->Layout();
    frame->Show();
    // The last button made stands for the whole window being up before any state is changed.
    ASSERT_TRUE(WaitFor([&] { return ownerButtons.back()->IsShownOnScreen(); }));

    hover(hovered);
    for (zvkAdvancedButton* button : hoveredTitleButtons)
        hover(button);
    // Owner-drawn buttons get their states through setters instead of events. Indices 0 and 7 stay
    // untouched, as the idle frame and the two-line label.
    ownerButtons[1]->SetHover(true);
    ownerButtons[2]->SetPressed(true);
    ownerButtons[3]->SetHover(true);
    ownerButtons[4]->SetPressed(true);
    ownerButtons[5]->Disable();
    ownerButtons[6]->SetHover(true);
    // Stops here if the enter event had no effect, so that a wrong pixel below points to the
    // drawing and not to the state.
    ASSERT_TRUE(hovered->IsHovered());

    const wxImage shot = SaveShot(panel, "button_gallery");
    ASSERT_TRUE(shot.IsOk());
    // The hovered button's frame is the accent colour.
    const wxRect hoveredRect = hovered->GetRect();
    // The button's rectangle is relative to the panel, as the shot is, so no conversion is needed.
    // The middle of the top edge keeps clear of the rounded corners: a button at x 100 and 80 wide
    // is sampled at x 140, one pixel below its top.
    const wxPoint top(hoveredRect.x + hoveredRect.width / 2, hoveredRect.y + 1);
    EXPECT_EQ(wxColour(shot.GetRed(top.x, top.y), shot.GetGreen(top.x, top.y), shot.GetBlue(top.x, top.y)),
              wxColour(255, 163, 0));

    // The tip is made after the gallery's shot, so it cannot cover the buttons there, and gets a
    // shot of its own. Declared after the frame, its guard also ends before that of its parent.
    ScopedWindow<zvkToolTip> tip(new zvkToolTip(frame.get(), "Centre: 160, 120\nRadius: ~B~34~#~ pixels"));
    tip->MoveNear(400, 300, 0, 0);
    tip->Show();
    ASSERT_TRUE(WaitFor([&] { return tip->IsShownOnScreen(); }));
    EXPECT_TRUE(SaveShot(tip.get(), "button_gallery_tool_tip").IsOk());
}
