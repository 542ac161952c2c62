/*
 * Drives a composite date and time entry control through its fields, spin buttons and picker
 * button, and checks the value it returns, the messages it shows and the notifications its parent
 * receives. The tests put text into fields or send events to child windows, then compare GetDate
 * or GetDateTime with the expected value. Dialogs are answered by a recorder or a hook, so no
 * modal loop waits for a user. Checks that depend on focus, layout or real clicks show the window
 * first, and deferred work needs a turn of the event loop before its result can be read.
 */
#include "uikit/date_time_ctrl.h"

#include "foundation/date_time.h"
#include "foundation/program_environment.h"
#include "tests/support/modal_recorder.h"
#include "tests/uikit/entry_field_fixture.h"
#include "uikit/numeric_text_ctrl.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <wx/bmpbuttn.h>
#include <wx/spinbutt.h>
#include <wx/uiaction.h>

using boost::gregorian::date;
using boost::posix_time::duration_from_string;
using boost::posix_time::ptime;

namespace {

class DateTimeCtrlTest : public EntryFieldTest {
protected:
    void SetUp() override
    {
        // The program environment is up before the base fixture's own set-up runs; TearDown lets
        // go of the two in the reverse order.
        zvkInitProgram(0);
        EntryFieldTest::SetUp();
    }
    void TearDown() override
    {
        // wxWidgets parents own the controls that the tests create with new, so releasing the
        // frame ends those windows while the program environment still exists.
        frame.reset();
        zvkShutdownProgram();
    }

    static std::string text(zvkDateTimeCtrl* control, zvkDateTimeCtrl::Field field)
    {
        return TextOf(control->GetField(field));
    }

    // Hands the button event straight to the picker button, so the window need not be shown.
    // HandleWindowEvent works synchronously: when it returns, the dialog has been answered and a
    // new value is in place.
    static void pressPicker(zvkDateTimeCtrl* control)
    {
        wxCommandEvent event(wxEVT_BUTTON, control->GetPickerButton()->GetId());
        event.SetEventObject(control->GetPickerButton());
        control->GetPickerButton()->HandleWindowEvent(event);
    }

    // Lets deferred checks run.
    static void settle() { Settle(); }
};

} // namespace

TEST_F(DateTimeCtrlTest, DateOnlyControlShowsAndReturnsItsDate)
{
    auto* control = new zvkDateTimeCtrl(panel, 4321, zvkDT_DATE);
    // A new control starts on today. A ptime made from a date alone has midnight as its time of
    // day.
    EXPECT_EQ(control->GetDateTime(), ptime(zvkToday()));
    // The first of January nineteen years back is in the past on whatever day the test runs, and
    // its one-digit day and month show that the fields get no leading zero.
    const date birth(zvkToday().year() - 19, 1, 1);
    control->SetValue(birth);
    EXPECT_EQ(text(control, zvkDateTimeCtrl::Day), "1");
    EXPECT_EQ(text(control, zvkDateTimeCtrl::Month), "1");
    EXPECT_EQ(text(control, zvkDateTimeCtrl::Year), std::to_string(birth.year()));
    EXPECT_TRUE(control->IsValid());
    EXPECT_EQ(control->GetDate(), birth);
    // The loop goes over the whole enum, so the time fields, which this style hides, must exist
    // and carry the control's id as well.
    for (int i = 0; i < zvkDateTimeCtrl::FieldCount; ++i)
        EXPECT_EQ(control->GetField(static_cast<zvkDateTimeCtrl::Field>(i))->GetId(), 4321);
    EXPECT_EQ(control->GetField(zvkDateTimeCtrl::Day)->GetToolTipText(), "Day of month");
    EXPECT_EQ(control->GetPickerButton()->GetToolTipText(), "Change date");

    // A day after today is shown but refused: GetDate gives the start day.
    control->SetValue(zvkToday() + boost::gregorian::days(1));
    EXPECT_FALSE(control->IsValid());
    // The fallback is today, the value the control was created with, and not the birth date set
    // just before.
    EXPECT_EQ(control->GetDate(), zvkToday());
}

// An impossible date may stand while the user moves between the control's own fields. The check
// comes when the focus leaves the control as a whole.
TEST_F(DateTimeCtrlTest, LeavingOnAnImpossibleDateTellsOnceAndGoesBack)
{
    // Answers message boxes with OK and keeps what they asked, so the check on leaving cannot
    // block the test.
    ModalRecorder recorder(wxID_OK);
    auto* control = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_DATE);
    auto* other = new zvkTextCtrl(panel, wxID_ANY);
    Show();
    control->SetValue(date(2000, 4, 10));
    zvkULongTextCtrl* day = control->GetField(zvkDateTimeCtrl::Day);
    zvkULongTextCtrl* month = control->GetField(zvkDateTimeCtrl::Month);

    // Inside the control: nothing shown, nothing passed on.
    Focus(day);
    // ChangeValue is the wxWidgets setter that sends no text event, so the events seen later come
    // from the focus moves. The day field alone would accept 31; it is the pair 31 April that does
    // not exist.
    day->ChangeValue("31");
    Focus(month);
    settle();
    EXPECT_TRUE(recorder.requests.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(control->IsValid());

    Focus(day);
    other->SetFocus(); // the control takes the focus back at once
    // The message comes from a deferred check, so the first request is waited for. Settling
    // afterwards gives a second message time to turn up, which would break the count of one below.
    ASSERT_TRUE(WaitFor([&] { return !recorder.requests.empty(); }));
    settle();
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].text, "Incorrect date entered!");
    // The focus returns to the day field because that is the one it left.
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == day; }));
    EXPECT_EQ(control->GetDate(), zvkToday());

    // Mended, the entry goes on to the parent as the control's notification.
    events.clear();
    recorder.clear();
    // Changing the month alone mends the date: 31 May exists, so the day text can stay as it is.
    month->ChangeValue("5");
    Focus(other);
    settle();
    EXPECT_TRUE(recorder.requests.empty());
    EXPECT_TRUE(control->IsValid());
    EXPECT_EQ(control->GetDate(), date(2000, 5, 31));
    ASSERT_FALSE(events.empty());
    // An event is recorded as a kind, a space and a window name. The part after the first space
    // must be the control's name, so a field's own notification slipping through would fail here.
    for (const std::string& event : events)
        EXPECT_EQ(event.substr(event.find(' ') + 1), control->GetName().utf8_string()) << event;
}

TEST_F(DateTimeCtrlTest, FieldsMarkEntriesOutOfTheirRange)
{
    auto* control = new zvkDateTimeCtrl(panel, wxID_ANY, 0);
    zvkULongTextCtrl* day = control->GetField(zvkDateTimeCtrl::Day);
    zvkULongTextCtrl* hour = control->GetField(zvkDateTimeCtrl::Hour);
    EXPECT_FALSE(day->IsInvalid());
    // The qualified call uses wxTextCtrl's setter instead of one of the numeric field's own, so
    // raw text gets in just as it is written here.
    day->wxTextCtrl::SetValue("45");
    EXPECT_TRUE(day->IsInvalid());
    day->wxTextCtrl::SetValue("");
    // An empty field counts as not filled in, which is different from holding a number out of
    // range.
    EXPECT_FALSE(day->IsInvalid());
    hour->wxTextCtrl::SetValue("24");
    EXPECT_TRUE(hour->IsInvalid());
    // The entry is judged by its number and not by its length: 023 is read as 23, the last hour of
    // the day, while 24 above is one too many.
    hour->wxTextCtrl::SetValue("023");
    EXPECT_FALSE(hour->IsInvalid());
}

TEST_F(DateTimeCtrlTest, StyleChoosesTheFieldsShown)
{
    // Conflicting styles are reduced to one: date wins over time, time wins over the combined
    // style, and no style at all means date and time. The combined style is therefore not the
    // plain union of the date and time flags.
    auto* dateOnly = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_TIME | zvkDT_DATE);
    auto* both = new zvkDateTimeCtrl(panel, wxID_ANY, 0);
    auto* timeOnly = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_TIME | zvkDT_READ_ONLY);
    EXPECT_EQ(dateOnly->GetStyle(), zvkDT_DATE);
    EXPECT_EQ(both->GetStyle(), zvkDT_DATE_TIME);
    EXPECT_EQ(timeOnly->GetStyle(), zvkDT_TIME | zvkDT_READ_ONLY);
    EXPECT_EQ(zvkNormaliseDateTimeStyle(zvkDT_DATE_TIME | zvkDT_TIME), zvkDT_TIME);
    frame->SetSize(760, 300);
    Show();

    EXPECT_TRUE(dateOnly->GetField(zvkDateTimeCtrl::Year)->IsShown());
    EXPECT_FALSE(dateOnly->GetField(zvkDateTimeCtrl::Hour)->IsShown());
    EXPECT_FALSE(timeOnly->GetField(zvkDateTimeCtrl::Day)->IsShown());
    // Read-only is passed from the control's style down to its fields.
    EXPECT_EQ(timeOnly->GetField(zvkDateTimeCtrl::Hour)->GetStyleFlags(), zvkTextCtrl::ReadOnly);
    EXPECT_EQ(timeOnly->GetPickerButton()->GetToolTipText(), "Change time");
    EXPECT_EQ(both->GetPickerButton()->GetToolTipText(), "Change date and time");

    // Date and time stand 10 pixels apart.
    wxSizer* row = both->wxWindow::GetSizer();
    // Item 0 of the row is the date grid, item 1 the gap and item 2 the time part.
    ASSERT_EQ(row->GetItemCount(), 4u);
    ASSERT_TRUE(row->GetItem(1)->IsSpacer());
    // GetItem is overloaded for windows, sizers and indexes. A bare 0 could also be a null
    // pointer, so the explicit size_t selects the index version.
    const wxRect dateGrid(row->GetItem(std::size_t{0})->GetPosition(), row->GetItem(std::size_t{0})->GetSize());
    // GetRight is the last pixel inside the rectangle, hence the extra 1: a date grid ending at x
    // = 99 puts the time part at 110.
    EXPECT_EQ(row->GetItem(2)->GetPosition().x, dateGrid.GetRight() + 1 + 10);
    EXPECT_LT(both->GetField(zvkDateTimeCtrl::Second)->GetRect().GetRight(), both->GetPickerButton()->GetPosition().x);

    // A part the style leaves out is ignored when set: a date does nothing to a time-only control,
    // and a time does nothing to a date-only one, which stays at midnight.
    const ptime before = timeOnly->GetDateTime();
    timeOnly->SetValue(date(2000, 1, 1));
    EXPECT_EQ(timeOnly->GetDateTime(), before);
    dateOnly->SetValue(date(2000, 1, 2));
    dateOnly->SetTime(duration_from_string("10:00:00"));
    EXPECT_EQ(dateOnly->GetDateTime(), ptime(date(2000, 1, 2)));
    timeOnly->SetTime(duration_from_string("07:08:09"));
    // A time-only control completes its value with today's date.
    EXPECT_EQ(timeOnly->GetDateTime(), ptime(zvkToday(), duration_from_string("07:08:09")));
    EXPECT_EQ(text(timeOnly, zvkDateTimeCtrl::Minute), "8");
}

TEST_F(DateTimeCtrlTest, SpinStepsReachTheParentAsTheControls)
{
    auto* control = new zvkDateTimeCtrl(panel, 77, zvkDT_DATE);
    Show();
    control->SetValue(date(2000, 4, 10));
    wxSpinButton* spin = control->GetField(zvkDateTimeCtrl::Day)->GetSpinButton(wxID_ANY);
    wxSpinEvent event(wxEVT_SPIN_UP, spin->GetId());
    event.SetEventObject(spin);
    spin->HandleWindowEvent(event);
    EXPECT_EQ(text(control, zvkDateTimeCtrl::Day), "11");
    EXPECT_EQ(control->GetDate(), date(2000, 4, 11));
    // The whole list is compared, so the step must give exactly one notification under the
    // control's name, and setting the value from code beforehand must give none.
    EXPECT_EQ(events, std::vector<std::string>{"changed " + control->GetName().utf8_string()});
}

// GTK's spin buttons take much room; the control's are as high as their
// fields and narrower than a field's spin button elsewhere, and their arrows
// still step the date.
TEST_F(DateTimeCtrlTest, NarrowSpinButtonsStepTheDateByClicks)
{
    auto* control = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_DATE);
    // A field of the same class outside the control serves as the measure for the usual spin
    // button width.
    auto* plain = new zvkULongTextCtrl(panel, wxID_ANY);
    const wxSpinButton* plainArrows = plain->GetSpinButton(wxID_ANY);
    Show();
    control->SetValue(date(2000, 4, 10));

    const zvkULongTextCtrl* year = control->GetField(zvkDateTimeCtrl::Year);
    EXPECT_EQ(control->GetPickerButton()->GetSize().y, year->GetSize().y);
    struct Click {
        zvkDateTimeCtrl::Field field;
        bool up;
        date shown;
    };
    // The clicks build on one another: each expected date is the one before with a single field
    // moved by one, starting from 10 April 2000.
    const Click clicks[] = {
        {zvkDateTimeCtrl::Day, true, date(2000, 4, 11)},
        {zvkDateTimeCtrl::Month, false, date(2000, 3, 11)},
        {zvkDateTimeCtrl::Year, true, date(2001, 3, 11)},
        {zvkDateTimeCtrl::Day, false, date(2001, 3, 10)},
    };
    wxUIActionSimulator simulator;
    for (const Click& click : clicks) {
        zvkULongTextCtrl* field = control->GetField(click.field);
        wxSpinButton* arrows = field->GetSpinButton(wxID_ANY);
        EXPECT_EQ(arrows->GetSize().y, field->GetSize().y);
        EXPECT_LT(arrows->GetSize().x, plainArrows->GetSize().x);
        // Narrow has a lower limit, the best size the button reports for itself.
        EXPECT_GE(arrows->GetSize().x, arrows->GetBestSize().x);
        // GTK draws the arrows side by side: down on the left, up on the right.
        const wxRect box = arrows->GetScreenRect();
        // Aims at the middle of the half that holds the arrow. For a box 40 wide starting at x =
        // 100, down is clicked at 110 and up at 139 - 10 = 129.
        MovePointer(simulator,
                    wxPoint(click.up ? box.GetRight() - box.width / 4 : box.x + box.width / 4, box.y + box.height / 2));
        PressLeft(simulator);
        ReleaseLeft(simulator);
        // Simulated clicks arrive through the event queue, so the new date is polled for and not
        // read straight away.
        EXPECT_TRUE(WaitFor([&] { return control->GetDate() == click.shown; }))
            << click.field << (click.up ? " up: " : " down: ") << control->GetDate();
    }
}

TEST_F(DateTimeCtrlTest, PickerDialogsChangeTheValueOnlyOnOk)
{
    std::vector<zvkModalRequest> requests;
    zvkModalAnswer answer{wxID_OK, "20000305"};
    // The hook holds both locals by reference: assigning to answer changes what the next dialog
    // returns, and the hook has to be removed before the locals go out of scope.
    zvkSetModalHook([&](const zvkModalRequest& request) {
        requests.push_back(request);
        return answer;
    });
    auto* dateOnly = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_DATE);
    dateOnly->SetValue(date(2010, 6, 7));
    pressPicker(dateOnly);
    EXPECT_EQ(dateOnly->GetDateTime(), ptime(date(2000, 3, 5)));
    EXPECT_EQ(text(dateOnly, zvkDateTimeCtrl::Day), "5");

    // The cancelled answer still carries a date, which must not reach the control.
    answer = {wxID_CANCEL, "19990101"};
    pressPicker(dateOnly);
    EXPECT_EQ(dateOnly->GetDateTime(), ptime(date(2000, 3, 5)));

    // While the entry is invalid the picker starts from the start value.
    dateOnly->GetField(zvkDateTimeCtrl::Day)->ChangeValue("31");
    dateOnly->GetField(zvkDateTimeCtrl::Month)->ChangeValue("2");
    EXPECT_FALSE(dateOnly->Validate());
    // The answer is still Cancel. This press is made for the start value it sends, which is
    // checked as requests[2] below.
    pressPicker(dateOnly);

    auto* timeOnly = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_TIME);
    timeOnly->SetTime(duration_from_string("10:15:42"));
    answer = {wxID_OK, "071509"};
    pressPicker(timeOnly);
    EXPECT_EQ(timeOnly->GetDateTime(), ptime(zvkToday(), duration_from_string("07:15:09")));

    auto* both = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_DATE_TIME);
    answer = {wxID_OK, "20010203T040506"};
    pressPicker(both);
    EXPECT_EQ(both->GetDateTime(), ptime(date(2001, 2, 3), duration_from_string("04:05:06")));
    EXPECT_EQ(text(both, zvkDateTimeCtrl::Second), "6");
    zvkSetModalHook({});

    // Three presses on the date control, one on the time control and one on the combined control.
    // Start values travel in compact form, such as 20100607 or 101542.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].kind, "date dialog");
    EXPECT_EQ(requests[0].text, "20100607");
    EXPECT_EQ(requests[2].text, zvkDateToIsoString(zvkToday()));
    EXPECT_EQ(requests[3].kind, "time dialog");
    EXPECT_EQ(requests[3].text, "101542");
    EXPECT_EQ(requests[4].kind, "date and time dialog");
}

TEST_F(DateTimeCtrlTest, ControlsWithCaptionsAsTheUserSeesThem)
{
    auto* birth = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_DATE);
    birth->SetLabel("Birth date:");
    birth->SetValue(date(2007, 12, 16));
    auto* both = new zvkDateTimeCtrl(panel, wxID_ANY, 0);
    both->SetValue(date(2024, 2, 29));
    both->SetTime(duration_from_string("10:15:42"));
    auto* timeOnly = new zvkDateTimeCtrl(panel, wxID_ANY, zvkDT_TIME);
    timeOnly->SetTime(duration_from_string("23:05:09"));
    frame->SetSize(760, 300);
    Show();
    // The picture is there to be looked at; the test itself asks just that it could be taken.
    EXPECT_TRUE(SaveShot(frame.get(), "date_time_ctrl").IsOk());

    birth->Disable();
    // IsThisEnabled gives the window's own state. IsEnabled would be false merely because the
    // parent is disabled and would not show that the control passes the state on to its children.
    EXPECT_FALSE(birth->GetField(zvkDateTimeCtrl::Year)->IsThisEnabled());
    EXPECT_FALSE(birth->GetPickerButton()->IsThisEnabled());
    birth->Enable();
    EXPECT_TRUE(birth->GetField(zvkDateTimeCtrl::Year)->IsThisEnabled());
}
