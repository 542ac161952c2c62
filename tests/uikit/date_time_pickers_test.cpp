/*
 * Checks the date panel with its calendar, the time panel with its clock, and the dialogs built
 * from them. User actions are made as wxWidgets events and handed to the child window, so the
 * handlers run at once and the result can be read on the next line. Checks on pixels show the
 * window first, wait until it is on screen and then compare a screenshot at chosen points. Modal
 * runs are answered by a hook that returns a button id and a value as text, and that must be
 * removed before the variables it uses end.
 */
#include "foundation/date_time.h"
#include "foundation/modal_hook.h"
#include "foundation/program_environment.h"
#include "tests/support/gui_test.h"
#include "uikit/calendar_panel.h"
#include "uikit/choice_ctrl.h"
#include "uikit/clock_panel.h"
#include "uikit/date_dialog.h"
#include "uikit/date_panel.h"
#include "uikit/time_dialog.h"
#include "uikit/time_panel.h"
#include "uikit/window_ids.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/spinbutt.h>

using boost::gregorian::date;
using boost::posix_time::duration_from_string;
using boost::posix_time::ptime;

namespace {

class DateTimePickersTest : public testing::Test {
protected:
    // Windows are locals of the test bodies, so they end before TearDown shuts the program down.
    void SetUp() override { zvkInitProgram(0); }
    void TearDown() override { zvkShutdownProgram(); }
};

// The user picks an entry of a list.
void pick(wxChoice* list, int index)
{
    // SetSelection sends no event when called from code. The event a user's choice would cause is
    // therefore built by hand, with the list as its source and the index as its number.
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->HandleWindowEvent(event);
}

// An arrow of a spin button, sent as the button sends it.
void spin(wxSpinButton* button, bool up)
{
    // The event carries just the direction; the button's own position is not moved. The panel has
    // to work out the new value from what it shows.
    wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, button->GetId());
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
}

wxSpinButton* spinOf(wxWindow* parent, int id)
{
    // Gives null when there is no such child or when it is of another class.
    return dynamic_cast<wxSpinButton*>(parent->FindWindow(id));
}

void click(wxWindow* window, int x, int y)
{
    // The position is in the window's client coordinates, and the press alone is sent, without a
    // release.
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(window);
    window->HandleWindowEvent(event);
}

void showAndWait(wxWindow* window)
{
    window->Show();
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
    Settle();
}

bool sameColour(const wxImage& image, const wxPoint& at, const wxColour& colour)
{
    // The match is exact, without tolerance, so a probed point has to lie inside an evenly
    // coloured area and not on a smoothed edge.
    return image.GetRed(at.x, at.y) == colour.Red() && image.GetGreen(at.x, at.y) == colour.Green() &&
        image.GetBlue(at.x, at.y) == colour.Blue();
}

} // namespace

TEST_F(DateTimePickersTest, DateDialogPicksAMonthAndAYearWithinTheBounds)
{
    const date lower(1800, 1, 1);
    const date upper(2026, 3, 10);
    ScopedWindow<DateDialog> dialog(new DateDialog(nullptr, date(2023, 1, 31), lower, upper));
    zvkDatePanel* panel = dialog->GetDatePanel();
    zvkChoiceCtrl* months = panel->GetMonthList();
    zvkChoiceCtrl* years = panel->GetYearList();
    // Both bounds' years are in the list: 2026 - 1800 + 1 = 227 entries.
    ASSERT_EQ(years->GetCount(), 227u);
    EXPECT_EQ(years->GetString(0), "1800");
    EXPECT_EQ(months->GetString(1), "February");
    EXPECT_EQ(years->GetStringSelection(), "2023");

    pick(months, 1);
    // February 2023 has 28 days, so the 31st is cut to the 28th. The old day is not remembered:
    // stepping back to January below gives the 28th.
    EXPECT_EQ(panel->GetDate(), date(2023, 2, 28));
    EXPECT_EQ(panel->GetCalendar()->GetSelectedDate(), date(2023, 2, 28));

    wxSpinButton* monthSpin = spinOf(panel, zvkIds.DateMonthSpin.GetId());
    wxSpinButton* yearSpin = spinOf(panel, zvkIds.DateYearSpin.GetId());
    ASSERT_NE(monthSpin, nullptr);
    ASSERT_NE(yearSpin, nullptr);
    spin(monthSpin, false);
    spin(monthSpin, false); // January: no step into the year before
    EXPECT_EQ(panel->GetDate(), date(2023, 1, 28));
    EXPECT_EQ(months->GetSelection(), 0);

    spin(yearSpin, true);
    EXPECT_EQ(panel->GetDate(), date(2024, 1, 28));
    EXPECT_EQ(years->GetStringSelection(), "2024");

    // In the upper bound's year a later month jumps back; the bound's own
    // month clamps to the bound.
    pick(years, 2026 - 1800);
    // The list starts at 1800, so the index is the year less 1800, here 226, the last entry. 28
    // January 2026 is before the bound and stays as it is.
    EXPECT_EQ(panel->GetDate(), date(2026, 1, 28));
    pick(months, 5);
    // June 2026 lies wholly after 10 March 2026, so the list itself goes back to January and the
    // date stays unchanged. March is allowed, but its 28th is too late and becomes the 10th.
    EXPECT_EQ(months->GetSelection(), 0);
    EXPECT_EQ(panel->GetDate(), date(2026, 1, 28));
    pick(months, 2);
    EXPECT_EQ(panel->GetDate(), upper);
    spin(yearSpin, true);
    // 2026 is the last year in the list, so a further step up changes nothing.
    EXPECT_EQ(panel->GetDate(), upper);

    // A click on the 2nd: March 2026 starts on a Sunday, so the 2nd is the
    // Monday of the second week row.
    const int w = zvkCalendarPanel::GetCellWidth();
    const int h = zvkCalendarPanel::GetCellHeight();
    // Row 0 is the weekday header and the week rows start at height h. The 2nd is in column 0 of
    // row 2, so its cell's centre is half a cell in from the left and two and a half cells down.
    click(panel->GetCalendar(), w / 2, 2 * h + h / 2);
    EXPECT_EQ(panel->GetDate(), date(2026, 3, 2));
    EXPECT_EQ(months->GetSelection(), 2);
    click(panel->GetCalendar(), 3 * w, h / 2);         // header
    click(panel->GetCalendar(), 3 * w + 1, 3 * h + 1); // the 11th, after the bound
    // Neither the click on the header nor the one on a day past 10 March may change the date.
    EXPECT_EQ(panel->GetDate(), date(2026, 3, 2));
}

TEST_F(DateTimePickersTest, DateDialogShowsItsPanelAndButtons)
{
    ScopedWindow<DateDialog> dialog(new DateDialog(nullptr, date(2024, 12, 10), date(1800, 1, 1), date(2026, 12, 16)));
    EXPECT_EQ(dialog->GetTitle(), "Date");
    const wxRect panel = dialog->GetDatePanel()->GetRect();
    auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK));
    auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_CANCEL));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->GetLabel(), "Ok");
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    // GetRight and GetBottom give the last pixel inside a rectangle, so adding 5 leaves four
    // pixels free. A panel ending at x = 204 gives a client width of 209, with columns 205 to 208
    // empty.
    EXPECT_EQ(panel.GetPosition(), wxPoint(5, 5));
    EXPECT_EQ(cancel->GetRect().GetRight(), panel.GetRight());
    EXPECT_EQ(cancel->GetPosition().y, panel.GetBottom() + 5);
    EXPECT_EQ(ok->GetRect().GetRight(), cancel->GetPosition().x - 5);
    EXPECT_EQ(ok->GetSize(), cancel->GetSize());
    EXPECT_EQ(dialog->GetClientSize(), wxSize(panel.GetRight() + 5, cancel->GetRect().GetBottom() + 5));

    showAndWait(dialog.get());
    const wxImage shot = SaveShot(dialog.get(), "date_dialog");
    ASSERT_TRUE(shot.IsOk());
    // 1 December 2024 is a Sunday: the 10th is the Tuesday of the third week
    // row, marked blue; the weekday header is black.
    const int w = zvkCalendarPanel::GetCellWidth();
    const int h = zvkCalendarPanel::GetCellHeight();
    const wxImage calendar = SaveShot(dialog->GetDatePanel()->GetCalendar(), "calendar");
    const zvkCalendarPanel* shown = dialog->GetDatePanel()->GetCalendar();
    // The calendar's picture includes its border, while cell positions count from the client area.
    // Half the difference of the two widths is the border on one side, and the same offset is used
    // from the top.
    const int border = (shown->GetSize().x - shown->GetClientSize().x) / 2;
    const wxPoint client(border, border);
    // Column 1 of row 3, sampled two pixels into the cell to get its background and not a digit.
    // Row 1 holds the 1st in its last column, row 2 the 2nd to the 8th and row 3 the 9th to the
    // 15th.
    EXPECT_TRUE(sameColour(calendar, client + wxPoint(w + 2, 3 * h + 2), wxColour(0, 0, 255)));
    EXPECT_TRUE(sameColour(calendar, client + wxPoint(2, 2), wxColour(0, 0, 0)));
}

TEST_F(DateTimePickersTest, ModalRunsAskTheHookWithTheStartValue)
{
    std::vector<zvkModalRequest> requests;
    std::string answer;
    // The hook takes answer by reference, so each assignment below decides what the next ShowModal
    // gets.
    zvkSetModalHook([&](const zvkModalRequest& request) {
        requests.push_back(request);
        return zvkModalAnswer{wxID_OK, answer};
    });

    {
        DateDialog dialog(nullptr, date(2024, 2, 29), date(1800, 1, 1), date(2026, 12, 16));
        answer = "20000305";
        // No dialog opens here: the hook receives the kind and the start value, and the text it
        // returns becomes the dialog's value.
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        EXPECT_EQ(dialog.GetDate(), date(2000, 3, 5));
        answer = "30000101"; // outside the bounds: the dialog keeps its date
        dialog.ShowModal();
        // The refused answer leaves the date from the run before, 5 March 2000, and does not bring
        // back the 29 February the dialog began with.
        EXPECT_EQ(dialog.GetDate(), date(2000, 3, 5));
    }
    {
        TimeDialog dialog(nullptr, duration_from_string("10:15:42"));
        EXPECT_EQ(dialog.GetTitle(), "Time");
        answer = "071509";
        dialog.ShowModal();
        EXPECT_EQ(dialog.GetTime(), duration_from_string("07:15:09"));
    }
    {
        DateTimeDialog dialog(nullptr, ptime(date(2020, 5, 10), duration_from_string("10:15:42")),
                              ptime(date(1800, 1, 1)), ptime(date(2026, 12, 16)));
        EXPECT_EQ(dialog.GetTitle(), "Date and time");
        answer = "20010203T040506";
        dialog.ShowModal();
        EXPECT_EQ(dialog.GetDateTime(), ptime(date(2001, 2, 3), duration_from_string("04:05:06")));
    }
    zvkSetModalHook({});

    // The date dialog ran twice, so the time dialog is entry 2 and the combined one entry 3.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].kind, "date dialog");
    EXPECT_EQ(requests[0].text, "20240229");
    EXPECT_EQ(requests[2].kind, "time dialog");
    EXPECT_EQ(requests[2].text, "101542");
    EXPECT_EQ(requests[3].kind, "date and time dialog");
    EXPECT_EQ(requests[3].text, "20200510T101542");
}

TEST_F(DateTimePickersTest, ClockHandsPointAtTheTime)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Clock", wxPoint(0, 0), wxSize(300, 250)));
    auto* clock = new ClockPanel(frame.get(), wxPoint(0, 0), duration_from_string("03:00:00"));
    EXPECT_EQ(clock->GetSize(), wxSize(186, 154));
    showAndWait(frame.get());
    const wxImage three = SaveShot(clock, "clock_three");
    ASSERT_TRUE(three.IsOk());
    // Half of 186 by 154. The hands are probed at offsets from this point, with y growing
    // downwards.
    const wxPoint centre(93, 77);
    const wxColour black(0, 0, 0);
    const wxColour white(255, 255, 255);
    EXPECT_TRUE(sameColour(three, centre + wxPoint(30, 0), black)) << "hour hand to the right";
    EXPECT_TRUE(sameColour(three, centre + wxPoint(0, -40), black)) << "minute hand up";
    // The points opposite the hands must be white, which shows that the hands reach out from the
    // centre to one side at these distances.
    EXPECT_TRUE(sameColour(three, centre + wxPoint(-30, 0), white));
    EXPECT_TRUE(sameColour(three, centre + wxPoint(0, 40), white));

    clock->SetTime(duration_from_string("09:30:00"));
    const wxImage halfPastNine = SaveShot(clock, "clock_half_past_nine");
    EXPECT_TRUE(sameColour(halfPastNine, centre + wxPoint(0, 40), black)) << "minute hand down";
    // Halfway from 9 to 10: 15 degrees above the left.
    EXPECT_TRUE(sameColour(halfPastNine, centre + wxPoint(-29, -8), black));
    // The hour hand moves with the minutes. At nine exactly it would cover this point; at half
    // past it has turned by 15 degrees, and 30 pixels along it is the offset (-29, -8) probed
    // above.
    EXPECT_TRUE(sameColour(halfPastNine, centre + wxPoint(-30, 0), white));
}

TEST_F(DateTimePickersTest, TimePanelRunsLiveUntilTheUserAdjustsIt)
{
    ScopedWindow<TimeDialog> dialog(new TimeDialog(nullptr, duration_from_string("10:15:42")));
    TimePanel* panel = dialog->GetTimePanel();
    EXPECT_EQ(panel->GetTime(), duration_from_string("10:15:42"));
    EXPECT_EQ(panel->GetHourList()->GetCount(), 24u);
    EXPECT_EQ(panel->GetSecondList()->GetString(7), "07");
    EXPECT_TRUE(panel->IsLive());

    // Left untouched it follows the current time.
    ASSERT_TRUE(WaitFor([&] { return panel->GetTime() != duration_from_string("10:15:42"); }, 3000));
    const auto now = zvkGetCurrentTimeOfDay();
    // The current time is read after the panel has moved on, so it may be slightly ahead; two
    // seconds leave room for that.
    EXPECT_LE((now - panel->GetTime()).total_seconds(), 2);
    EXPECT_EQ(panel->GetClock()->GetTime(), panel->GetTime());

    // Timers need a running event loop, and none runs between this call and the pick. A tick
    // therefore cannot replace 10:15:42 before the hour is changed.
    panel->SetTime(duration_from_string("10:15:42"));
    pick(panel->GetHourList(), 7);
    EXPECT_FALSE(panel->IsLive());
    EXPECT_EQ(panel->GetTime(), duration_from_string("07:15:42"));
    EXPECT_EQ(panel->GetClock()->GetTime(), duration_from_string("07:15:42"));
    // Not live, it has no timer left that could move it on.
    Settle();
    EXPECT_EQ(panel->GetTime(), duration_from_string("07:15:42"));

    spin(panel->GetHourSpin(), false);
    EXPECT_EQ(panel->GetTime(), duration_from_string("06:15:42"));
    EXPECT_EQ(panel->GetHourList()->GetSelection(), 6);
    pick(panel->GetMinuteList(), 59);
    spin(spinOf(panel, zvkIds.TimeMinuteSpin.GetId()), true); // no carry into the hour
    spin(spinOf(panel, zvkIds.TimeSecondSpin.GetId()), false);
    // The spin buttons stop at the end of their range. Minute 59 stays 59 and the hour stays 6,
    // while the second goes from 42 to 41.
    EXPECT_EQ(panel->GetTime(), duration_from_string("06:59:41"));
}

TEST_F(DateTimePickersTest, HourUpAtTwentyThreeOnlyStopsTheLiveClock)
{
    ScopedWindow<TimeDialog> dialog(new TimeDialog(nullptr, duration_from_string("23:00:05")));
    TimePanel* panel = dialog->GetTimePanel();
    // The first press has no hour to go to, yet it counts as an adjustment and ends the live mode.
    // The second shows that a stopped panel does not wrap round to 0 either.
    spin(panel->GetHourSpin(), true);
    EXPECT_FALSE(panel->IsLive());
    EXPECT_EQ(panel->GetTime(), duration_from_string("23:00:05"));
    spin(panel->GetHourSpin(), true);
    EXPECT_EQ(panel->GetTime(), duration_from_string("23:00:05"));
}

TEST_F(DateTimePickersTest, TimeAndDateTimeDialogsLayOutTheirPanels)
{
    ScopedWindow<TimeDialog> timeDialog(new TimeDialog(nullptr, duration_from_string("10:10:30")));
    TimePanel* timePanel = timeDialog->GetTimePanel();
    EXPECT_EQ(timePanel->GetPosition(), wxPoint(5, 5));
    // The box encloses its children with 5 pixels to spare.
    for (wxWindow* child : timePanel->GetChildren()) {
        // Child rectangles are relative to the panel's client area, so they compare directly with
        // its client size.
        const wxRect inner = child->GetRect();
        EXPECT_LE(inner.GetRight() + 5, timePanel->GetClientSize().x) << child->GetName();
        EXPECT_LE(inner.GetBottom() + 5, timePanel->GetClientSize().y) << child->GetName();
    }
    auto* cancel = timeDialog->FindWindow(wxID_CANCEL);
    EXPECT_EQ(cancel->GetRect().GetRight(), timePanel->GetRect().GetRight());
    showAndWait(timeDialog.get());
    SaveShot(timeDialog.get(), "time_dialog");

    ScopedWindow<DateTimeDialog> dialog(
        new DateTimeDialog(nullptr, ptime(date(2024, 12, 10), duration_from_string("10:10:30")),
                           ptime(date(1800, 1, 1)), ptime(date(2026, 12, 16), duration_from_string("23:59:59"))));
    const wxRect datePanel = dialog->GetDatePanel()->GetRect();
    const wxRect panel = dialog->GetTimePanel()->GetRect();
    // Side by side in the combined dialog, the time panel takes on the date panel's height so that
    // both boxes end level.
    EXPECT_EQ(panel.height, datePanel.height);
    EXPECT_EQ(panel.y, 5);
    EXPECT_EQ(panel.x, datePanel.GetRight() + 5);
    EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetRect().GetRight(), panel.GetRight());
    // Read before the window is shown and the event loop runs, so the time is still the start
    // value.
    EXPECT_EQ(dialog->GetDateTime(), ptime(date(2024, 12, 10), duration_from_string("10:10:30")));
    showAndWait(dialog.get());
    SaveShot(dialog.get(), "date_time_dialog");
}
