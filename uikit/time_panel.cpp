/*
 * Lets the user set a time of day through three lists, each with a spin button, and shows it on a
 * clock. m_time holds the value; the lists mirror its parts and the spin buttons only give a
 * direction. From construction on, a timer sets the panel to the current time every second, until
 * the first list choice or spin step stops it for good. A choice or step replaces one part of
 * m_time and then updates the clock, while SetTime() writes the whole value to the lists as well.
 */
#include "uikit/time_panel.h"

#include "foundation/date_time.h"
#include "foundation/translated_string.h"
#include "uikit/choice_ctrl.h"
#include "uikit/clock_panel.h"
#include "uikit/colour_functions.h"
#include "uikit/picker_dialog.h"
#include "uikit/time_panel_layout.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/spinbutt.h>

#include <algorithm>
#include <limits>

using boost::posix_time::time_duration;

namespace {

constexpr int liveClockInterval = 1000;
constexpr int spinWidth = 15;

} // namespace

// The timer is made without an id, so its events are caught with wxID_ANY.
wxBEGIN_EVENT_TABLE(TimePanel, wxStaticBox)
    EVT_CHOICE(zvkIds.TimeHourList.GetId(), TimePanel::OnHourSelected)
    EVT_CHOICE(zvkIds.TimeMinuteList.GetId(), TimePanel::OnMinuteSelected)
    EVT_CHOICE(zvkIds.TimeSecondList.GetId(), TimePanel::OnSecondSelected)
    EVT_SPIN_UP(zvkIds.TimeHourSpin.GetId(), TimePanel::OnHourUp)
    EVT_SPIN_DOWN(zvkIds.TimeHourSpin.GetId(), TimePanel::OnHourDown)
    EVT_SPIN_UP(zvkIds.TimeMinuteSpin.GetId(), TimePanel::OnMinuteUp)
    EVT_SPIN_DOWN(zvkIds.TimeMinuteSpin.GetId(), TimePanel::OnMinuteDown)
    EVT_SPIN_UP(zvkIds.TimeSecondSpin.GetId(), TimePanel::OnSecondUp)
    EVT_SPIN_DOWN(zvkIds.TimeSecondSpin.GetId(), TimePanel::OnSecondDown)
    EVT_TIMER(wxID_ANY, TimePanel::OnTimer)
wxEND_EVENT_TABLE()

TimePanel::TimePanel(wxWindow* parent, const wxPoint& position, const time_duration& time,
                     const time_duration& /*lower*/, const time_duration& /*upper*/)
    : wxStaticBox(parent, wxID_ANY, zvkToWxString(zvkTranslate(zvkDateTimeCtrlDictionary, "TimePanelTitle")), position,
                  wxDefaultSize, 0, "groupBox"),
      m_time(time)
{
    m_hourList = new zvkChoiceCtrl(this, zvkIds.TimeHourList.GetId());
    m_minuteList = new zvkChoiceCtrl(this, zvkIds.TimeMinuteList.GetId());
    m_secondList = new zvkChoiceCtrl(this, zvkIds.TimeSecondList.GetId());
    m_hourSpin = makeSpinButton(zvkIds.TimeHourSpin.GetId());
    m_minuteSpin = makeSpinButton(zvkIds.TimeMinuteSpin.GetId());
    m_secondSpin = makeSpinButton(zvkIds.TimeSecondSpin.GetId());
    m_clock = new ClockPanel(this, wxDefaultPosition, m_time);

    FillLists(zvkGetCurrentTimeOfDay());
    FillLists(m_time);

    // GTK cannot draw its spin button narrower than its two arrows.
    const int spin = std::max(spinWidth, m_hourSpin->GetBestSize().x);
    // The box holds its children in its inner area, inside the frame and
    // below the caption, which is where the row starts on other systems.
    int captionHeight = 0;
    int frame = 0;
    GetBordersForSizer(&captionHeight, &frame);
    const int border = zvkGetBorderSize();
    // The lists were filled and fitted by FillLists() above, so the layout works with their final
    // sizes.
    const zvkTimePanelLayout layout = zvkLayOutTimePanel(m_hourList->GetSize(), m_minuteList->GetSize(),
                                                         m_secondList->GetSize(), spin, m_clock->GetSize(), border,
                                                         border);
    const auto place = [](wxWindow* window, const wxRect& rect) { window->SetSize(rect); };
    place(m_hourList, layout.hourList);
    place(m_hourSpin, layout.hourSpin);
    place(m_minuteList, layout.minuteList);
    place(m_minuteSpin, layout.minuteSpin);
    place(m_secondList, layout.secondList);
    place(m_secondSpin, layout.secondSpin);
    place(m_clock, layout.clock);
    // The frame counts on both sides, the caption only on top: a box of 300 by 200 with frame 5
    // and caption 20 gives 310 by 225.
    const wxSize outer = layout.box + wxSize(2 * frame, captionHeight + frame);
    SetSize(outer);
    SetMinSize(outer);

    // Comes last, because a tick writes to the lists and the clock.
    m_liveClock = std::make_unique<wxTimer>(this);
    m_liveClock->Start(liveClockInterval);
}

TimePanel::~TimePanel()
{
    stopLiveClock();
}

wxSpinButton* TimePanel::makeSpinButton(int id)
{
    auto* button = new wxSpinButton(this, id, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS,
                                    "wxSpinButton");
    // An arrow sends its event only while the position can still move that
    // way; the lists hold the value, so the widest range keeps both live.
    button->SetRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    button->SetValue(0);
    return button;
}

void TimePanel::SetTime(const time_duration& time)
{
    m_time = time;
    // Entry i of a list stands for the value i, so the value doubles as the index. The time has to
    // lie within one day: 24 hours or more have no entry.
    m_hourList->SetSelection(static_cast<int>(time.hours()));
    m_minuteList->SetSelection(static_cast<int>(time.minutes()));
    m_secondList->SetSelection(static_cast<int>(time.seconds()));
    showOnClock();
}

void TimePanel::FillLists(const time_duration& time)
{
    // Pairs each list with its spin button, number of entries and part of the time, so one loop
    // fills all three: hours from "00" to "23", minutes and seconds from "00" to "59".
    const struct {
        zvkChoiceCtrl* list;
        wxSpinButton* spin;
        int count;
        long selected;
    } lists[] = {
        {m_hourList, m_hourSpin, 24, time.hours()},
        {m_minuteList, m_minuteSpin, 60, time.minutes()},
        {m_secondList, m_secondSpin, 60, time.seconds()},
    };
    for (const auto& entry : lists) {
        entry.list->Clear();
        entry.list->Enable();
        entry.spin->Enable();
        for (int i = 0; i < entry.count; ++i)
            entry.list->Append(wxString::Format("%02d", i));
        entry.list->SetSelection(static_cast<int>(entry.selected));
        entry.list->FitToMinSize();
    }
}

void TimePanel::stopLiveClock()
{
    // The pointer is null after the first call, so the handlers can call this every time.
    if (m_liveClock)
        m_liveClock->Stop();
    m_liveClock.reset();
}

void TimePanel::showOnClock()
{
    m_clock->SetTime(m_time);
}

void TimePanel::OnHourSelected(wxCommandEvent& /*event*/)
{
    // Otherwise the next tick would replace the user's choice within a second.
    stopLiveClock();
    m_time = zvkSetHours(m_time, m_hourList->GetSelection());
    showOnClock();
}

void TimePanel::OnMinuteSelected(wxCommandEvent& /*event*/)
{
    stopLiveClock();
    m_time = zvkSetMinutes(m_time, m_minuteList->GetSelection());
    showOnClock();
}

void TimePanel::OnSecondSelected(wxCommandEvent& /*event*/)
{
    stopLiveClock();
    m_time = zvkSetSeconds(m_time, m_secondList->GetSelection());
    showOnClock();
}

// Moves one part of the time by one. last is the highest index, 23 for hours and 59 for the
// others, and replace puts the new value into the time.
void TimePanel::step(zvkChoiceCtrl* list, int last, bool up, time_duration (*replace)(const time_duration&, int))
{
    stopLiveClock();
    const int value = list->GetSelection();
    // No wrapping and no carry: 59 minutes stay 59 on an up step, and the hour is untouched. The
    // live clock is stopped even then.
    if (up ? value >= last : value <= 0)
        return;
    const int next = up ? value + 1 : value - 1;
    m_time = replace(m_time, next);
    list->SetSelection(next);
    showOnClock();
}

void TimePanel::OnHourUp(wxSpinEvent& /*event*/)
{
    step(m_hourList, 23, true, zvkSetHours);
}

void TimePanel::OnHourDown(wxSpinEvent& /*event*/)
{
    step(m_hourList, 23, false, zvkSetHours);
}

void TimePanel::OnMinuteUp(wxSpinEvent& /*event*/)
{
    step(m_minuteList, 59, true, zvkSetMinutes);
}

void TimePanel::OnMinuteDown(wxSpinEvent& /*event*/)
{
    step(m_minuteList, 59, false, zvkSetMinutes);
}

void TimePanel::OnSecondUp(wxSpinEvent& /*event*/)
{
    step(m_secondList, 59, true, zvkSetSeconds);
}

void TimePanel::OnSecondDown(wxSpinEvent& /*event*/)
{
    step(m_secondList, 59, false, zvkSetSeconds);
}

void TimePanel::OnTimer(wxTimerEvent& /*event*/)
{
    // Uses SetTime() and not the selection handlers, which would stop the timer.
    SetTime(zvkGetCurrentTimeOfDay());
}
