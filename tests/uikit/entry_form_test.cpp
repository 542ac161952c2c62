/*
 * Fills a panel with labelled entry fields in different states, shows it in a real frame and takes
 * one screenshot. The checks then read single pixels of that picture, so the fields must be set
 * up, laid out and on screen before the shot is taken. Normal, read-only, invalid and disabled
 * fields are told apart by background colour alone.
 */
#include "uikit/choice_ctrl.h"
#include "uikit/numeric_text_ctrl.h"

#include "tests/support/gui_test.h"
#include "uikit/colours.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

TEST(EntryForm, LabelledRowsOfEveryKindOfField)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Form", wxPoint(0, 0), wxSize(460, 440)));
    auto* panel = new zvkPanel(frame.get(), wxID_ANY);
    // The labels take their parent's colour, which a plain GTK panel does not paint.
    panel->SetBackgroundColour(zvkGetButtonFaceColour());
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Returns the field with its own type, so that a caller can go straight on to setters that
    // only some kinds of field have.
    const auto addRow = [&](auto* field, const char* label) {
        field->SetLabel(label, 110, wxRIGHT);
        column->Add(field->GetSizer(), 0, wxEXPAND | wxALL, 5);
        return field;
    };

    auto* count = addRow(new zvkULongTextCtrl(panel, wxID_ANY), "Frame count");
    count->SetRange(1, 10000);
    count->SetValue(25);
    count->GetSpinButton(wxID_ANY);
    addRow(new zvkLongTextCtrl(panel, wxID_ANY), "Offset")->SetValue(-120);
    auto* factor = addRow(new zvkDoubleTextCtrl(panel, wxID_ANY), "Scale factor");
    factor->SetPrecision(2);
    factor->SetValue(3.14159);
    addRow(new zvkULongTextCtrl(panel, wxID_ANY, zvkTextCtrl::Hexadecimal), "Mask (hex)")->SetValue(0xFF00);
    auto* kind = addRow(new zvkChoiceCtrl(panel, wxID_ANY), "Kind");
    kind->Append("Static image");
    kind->Append("Video");
    kind->SetSelection(0);
    auto* readOnly = addRow(new zvkTextCtrl(panel, wxID_ANY, zvkTextCtrl::ReadOnly), "Read-only");
    readOnly->SetValue("Computed");
    auto* invalid = addRow(new zvkTextCtrl(panel, wxID_ANY), "Required");
    // The field is still empty here, so the check returns false and Revalidate has a failure to
    // show as red.
    invalid->SetValidityCheck([](zvkTextCtrl& field) { return !field.IsEmpty(); });
    invalid->Revalidate(true);
    auto* disabled = addRow(new zvkULongTextCtrl(panel, wxID_ANY), "Disabled");
    disabled->SetValue(7);
    disabled->GetSpinButton(wxID_ANY);
    disabled->Disable();

    panel->SetSizer(column);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return disabled->IsShownOnScreen() && disabled->GetSize().x > 100; }));
    const wxImage shot = SaveShot(frame.get(), "entry_form");
    ASSERT_TRUE(shot.IsOk());

    // Inside each field, right of its text.
    const auto background = [&](wxWindow* field) {
        // The shot starts at the frame's corner, while the field sits deeper in the window tree,
        // so both positions are taken on the screen and subtracted. A field 200 wide and 24 high
        // is sampled 192 across and 12 down.
        const wxPoint point = field->GetScreenPosition() - frame->GetScreenPosition() +
            wxPoint(field->GetSize().x - 8, field->GetSize().y / 2);
        return wxColour(shot.GetRed(point.x, point.y), shot.GetGreen(point.x, point.y), shot.GetBlue(point.x, point.y));
    };
    EXPECT_EQ(background(count), zvkGetWhiteColour());
    EXPECT_EQ(background(readOnly), zvkGetButtonFaceColour());
    EXPECT_EQ(background(invalid), zvkGetRedColour());
    EXPECT_NE(background(disabled), zvkGetWhiteColour());
}
