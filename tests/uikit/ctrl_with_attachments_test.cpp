/*
 * Checks that a field keeps its label and attached windows in step with itself: in enabled state,
 * in their order within one row, in width and height, and when one of them is destroyed before the
 * other. The tests make fields on the fixture's panel and set them up there. Positions and
 * stretched sizes mean something only after Show has put the rows into the form's layout, so tests
 * that read them call it first. Several steps are deliberately done before the row exists, to
 * prove that early settings carry over into it.
 */
#include "uikit/ctrl_with_attachments.h"

#include "tests/uikit/entry_field_fixture.h"
#include "uikit/choice_ctrl.h"
#include "uikit/colours.h"
#include "uikit/fonts.h"
#include "uikit/numeric_text_ctrl.h"

#include <wx/button.h>

namespace {

// Lists the row's windows in sizer order. A spacer or nested sizer would appear as a null pointer,
// so a comparison with the expected list notices it as well.
std::vector<wxWindow*> rowWindows(wxSizer* row)
{
    std::vector<wxWindow*> windows;
    for (wxSizerItem* item : row->GetChildren())
        windows.push_back(item->GetWindow());
    return windows;
}

// Counts only direct children of the parent. It serves to show that setting a label twice leaves
// no second label window behind.
int labelsIn(wxWindow* parent)
{
    int count = 0;
    for (wxWindow* child : parent->GetChildren())
        count += dynamic_cast<zvkStaticText*>(child) != nullptr;
    return count;
}

} // namespace

class CtrlWithAttachmentsTest : public EntryFieldTest { };

TEST_F(CtrlWithAttachmentsTest, LabelAndAttachmentsFollowTheControlsState)
{
    auto* field = new zvkULongTextCtrl(panel, wxID_ANY);
    // Disabled before the label and arrows exist, so these must take over the state when they are
    // made, not just follow later changes.
    field->Disable();
    zvkStaticText* label = field->SetLabel("Count", 80, wxRIGHT);
    wxSpinButton* arrows = field->GetSpinButton(wxID_ANY);
    // IsThisEnabled reads the window's own flag and ignores its parents, so the answer comes from
    // the field's doing alone.
    EXPECT_FALSE(label->IsThisEnabled());
    EXPECT_FALSE(arrows->IsThisEnabled());
    EXPECT_EQ(field->GetBackgroundColour(), zvkGetButtonFaceColour());

    EXPECT_TRUE(field->Enable());
    EXPECT_TRUE(label->IsThisEnabled());
    EXPECT_TRUE(arrows->IsThisEnabled());
    EXPECT_EQ(field->GetBackgroundColour(), zvkGetWhiteColour());
    // Enabling an enabled field changes nothing and reports that with false.
    EXPECT_FALSE(field->Enable());

    field->Disable();
    auto* button = new wxButton(panel, wxID_ANY, "...");
    field->AddAttachment(button, false);
    EXPECT_FALSE(button->IsThisEnabled());
    field->Enable();
    EXPECT_TRUE(button->IsThisEnabled());
    // A fresh text field supplies the normal text colour to compare with; the panel owns it.
    EXPECT_EQ(field->GetForegroundColour(), (new zvkTextCtrl(panel, wxID_ANY))->GetForegroundColour());
    Show();
}

TEST_F(CtrlWithAttachmentsTest, TheRowHoldsLabelControlAndAttachmentsInOrder)
{
    auto* field = new zvkLongTextCtrl(panel, wxID_ANY);
    zvkStaticText* label = field->SetLabel("First", 0, wxLEFT);
    // A second call changes the text of the same label window.
    EXPECT_EQ(field->SetLabel("Second text", 0, wxLEFT), label);
    EXPECT_EQ(label->GetText(), "Second text");
    EXPECT_EQ(labelsIn(panel), 1);
    EXPECT_EQ(label->GetParent(), panel);

    auto* later = new wxButton(panel, wxID_ANY, "Later");
    field->AddAttachment(later, false);
    wxSpinButton* arrows = field->GetSpinButton(wxID_ANY);
    EXPECT_EQ(field->GetSpinButton(wxID_ANY), arrows);
    // A null attachment must leave the row as it was.
    field->AddAttachment(nullptr, true);
    // The arrows come directly behind the field although the other button was attached before
    // them.
    EXPECT_EQ(rowWindows(field->GetSizer()), (std::vector<wxWindow*>{label, field, arrows, later}));
    EXPECT_EQ(field->GetSizer(), field->GetSizer());

    // Label widths: fixed and wrapped at the width given, or the text's own.
    auto* fixed = new zvkChoiceCtrl(panel, wxID_ANY);
    EXPECT_EQ(fixed->SetLabel("Kind", 120, wxCENTRE)->GetSize().x, 120);
    EXPECT_EQ(label->GetSize(), label->GetTextSize(0, 0));

    Show();
    // Label before the control, attachments behind it, all centred in the row.
    const wxRect row(field->GetSizer()->GetPosition(), field->GetSizer()->GetSize());
    EXPECT_LE(label->GetRect().GetRight() + 5, field->GetPosition().x);
    // GetRight is the last column inside the field, hence the 1 before the gap of 3: a field at x
    // 100 and 80 wide ends at 179, and the arrows start at 183.
    EXPECT_EQ(arrows->GetPosition().x, field->GetRect().GetRight() + 1 + 3);
    EXPECT_GT(later->GetPosition().x, arrows->GetRect().GetRight());
    // Halving whole pixels can shift either centre, so a difference of 1 is allowed.
    EXPECT_NEAR(label->GetRect().GetTop() + label->GetSize().y / 2, row.y + row.height / 2, 1);
    // Made before the row had a place, the spin button still got its size.
    EXPECT_GE(arrows->GetSize().x, arrows->GetBestSize().x);
    EXPECT_GE(arrows->GetSize().y, arrows->GetBestSize().y);
}

TEST_F(CtrlWithAttachmentsTest, AFixedWidthNoLongerStretches)
{
    auto* fixed = new zvkTextCtrl(panel, wxID_ANY);
    auto* stretching = new zvkTextCtrl(panel, wxID_ANY);
    auto* narrow = new zvkChoiceCtrl(panel, wxID_ANY);
    Show();
    const int before = fixed->GetSize().x;
    ASSERT_EQ(stretching->GetSize().x, before);

    // A width of 0 fixes the field at the width it has now, while 90 sets a new one.
    fixed->SetCtrlWidth(0);
    narrow->SetCtrlWidth(90);
    frame->SetSize(600, 300);
    // The free field growing proves that the wider layout has happened; without it, the unchanged
    // width below would prove nothing.
    ASSERT_TRUE(WaitFor([&] { return stretching->GetSize().x > before; }));
    EXPECT_EQ(fixed->GetSize().x, before);
    EXPECT_EQ(narrow->GetSize().x, 90);
    EXPECT_EQ(fixed->GetBestSize().x, before);

    // A width fixed before the row exists holds in it too.
    auto* early = new zvkTextCtrl(panel, wxID_ANY);
    early->SetCtrlWidth(70);
    // Show has already run, so this row is added by hand, with wxEXPAND to offer it more width
    // than 70.
    panel->GetSizer()->Add(early->GetSizer(), 0, wxEXPAND | wxALL, 5);
    panel->Layout();
    EXPECT_EQ(early->GetSize().x, 70);

    // A later minimum size replaces the fixed width, and FitToMinSize applies it at once.
    early->SetMinSize(wxSize(150, 30));
    early->FitToMinSize();
    EXPECT_EQ(early->GetSize(), wxSize(150, 30));
}

TEST_F(CtrlWithAttachmentsTest, MultiLineFieldsFillTheirRowsHeight)
{
    auto* lines = new zvkTextCtrl(panel, wxID_ANY, zvkTextCtrl::MultiLine);
    auto* single = new zvkTextCtrl(panel, wxID_ANY);
    EXPECT_TRUE(lines->expandVertically);
    EXPECT_FALSE(single->expandVertically);
    // In a horizontal row wxEXPAND fills the height, while the single-line field keeps its own
    // height and is centred.
    EXPECT_TRUE(lines->GetSizer()->GetItem(lines)->GetFlag() & wxEXPAND);
    EXPECT_TRUE(single->GetSizer()->GetItem(single)->GetFlag() & wxALIGN_CENTER_VERTICAL);
    Show();
}

TEST_F(CtrlWithAttachmentsTest, ChoicesTakeTheDefaultFontAndPassSpinArrowsOn)
{
    auto* choice = new zvkChoiceCtrl(panel, wxID_ANY);
    EXPECT_EQ(choice->GetName(), "choice");
    EXPECT_EQ(choice->GetFont(), zvkGetDefaultFont());
    EXPECT_EQ(choice->GetSize(), choice->GetBestSize());
    wxSpinButton* arrows = choice->GetSpinButton(wxID_ANY);
    EXPECT_EQ(arrows->GetName(), "wxSpinButton");

    int seen = 0;
    // Bound on the parent, so the count rises only if the event gets past the choice's handling of
    // its arrows.
    panel->Bind(wxEVT_SPIN_UP, [&](wxSpinEvent&) { ++seen; });
    wxSpinEvent event(wxEVT_SPIN_UP, arrows->GetId());
    event.SetEventObject(arrows);
    arrows->HandleWindowEvent(event);
    EXPECT_EQ(seen, 1);

    auto* box = new zvkCtrlWithAttachments<zvkPanel>(panel, wxID_ANY);
    EXPECT_TRUE(box->HasFlag(wxTAB_TRAVERSAL));
    // The label is a sibling of the box, not a child, even though the box is itself a panel that
    // could hold it.
    EXPECT_EQ(box->SetLabel("Date", 0, wxLEFT)->GetParent(), panel);
    Show();
}

TEST_F(CtrlWithAttachmentsTest, NoHandlerOutlivesTheSpinButtonOrTheControl)
{
    // The parent goes with everything on it: wx asserts (failing the test)
    // when a window dies with a foreign handler pushed on it.
    auto* form = new wxPanel(panel, wxID_ANY);
    auto* numeric = new zvkDoubleTextCtrl(form, wxID_ANY);
    numeric->SetLabel("Value", 60, wxRIGHT);
    numeric->GetSpinButton(wxID_ANY);
    auto* choice = new zvkChoiceCtrl(form, wxID_ANY);
    choice->GetSpinButton(wxID_ANY);
    // Adding the rows to the form's sizer hands them over, so they are deleted along with the
    // form.
    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(numeric->GetSizer());
    rows->Add(choice->GetSizer());
    form->SetSizer(rows);
    // A child window is deleted within this call, so a handler left behind would be reported here.
    form->Destroy();

    auto* field = new zvkULongTextCtrl(panel, wxID_ANY);
    wxSpinButton* arrows = field->GetSpinButton(wxID_ANY);
    auto* other = new zvkLongTextCtrl(panel, wxID_ANY);
    wxSpinButton* orphan = other->GetSpinButton(wxID_ANY);
    Show(); // the form's layout owns the rows

    // The spin button first: the field goes on working without it.
    delete arrows;
    // Both calls pass the state on to the attachments, so a pointer still kept to the deleted
    // arrows would be used here.
    field->Disable();
    field->Enable();
    EXPECT_NE(field->GetSpinButton(wxID_ANY), nullptr);

    // The field first: the spin button keeps only its own handler.
    delete other;
    // With no handler pushed, a window is its own event handler. The event sent below must then be
    // handled without reaching for the deleted field.
    EXPECT_EQ(orphan->GetEventHandler(), orphan);
    wxSpinEvent event(wxEVT_SPIN_UP, orphan->GetId());
    event.SetEventObject(orphan);
    orphan->HandleWindowEvent(event);
}
