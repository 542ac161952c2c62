/*
 * Places a time panel, or a date and a time panel, in a picker dialog and converts their values to
 * and from text. The constructors size and move the panels before AddButtons(), which is given the
 * area they cover. GetValueText() writes the current value as ISO text, and TakeAnswer() reads
 * such text back into the panels, returning false when it is refused.
 */
#include "uikit/time_dialog.h"

#include "foundation/date_time.h"
#include "uikit/colour_functions.h"
#include "uikit/date_dialog.h"
#include "uikit/date_panel.h"
#include "uikit/time_panel.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>

using boost::posix_time::ptime;
using boost::posix_time::time_duration;

namespace {

const time_duration startOfDay(0, 0, 0);
const time_duration endOfDay(23, 59, 59);

// A time the hook's answer gives, as hhmmss.
bool takeTimeAnswer(TimePanel& panel, const std::string& text)
{
    // The one ISO reader wants a date before the time digits.
    const ptime read = zvkDateTimeFromIsoString("20000101T" + text);
    // Digits that carry past midnight, such as 240000, can give a valid value on the next day;
    // comparing the date refuses it.
    if (!zvkIsValidDateTime(read) || read.date() != boost::gregorian::date(2000, 1, 1))
        return false;
    panel.SetTime(read.time_of_day());
    return true;
}

} // namespace

TimeDialog::TimeDialog(wxWindow* parent, const time_duration& time)
    : zvkPickerDialog(parent, "TimeDialogTitle", zvkTimeDialogKind)
{
    m_timePanel = new TimePanel(this, wxDefaultPosition, time, startOfDay, endOfDay);
    m_timePanel->Move(zvkGetBorderSize(), zvkGetBorderSize());
    AddButtons(m_timePanel->GetRect());
}

time_duration TimeDialog::GetTime() const
{
    return m_timePanel->GetTime();
}

std::string TimeDialog::GetValueText() const
{
    return boost::posix_time::to_iso_string(GetTime());
}

bool TimeDialog::TakeAnswer(const std::string& text)
{
    return takeTimeAnswer(*m_timePanel, text);
}

DateTimeDialog::DateTimeDialog(wxWindow* parent, const ptime& value, const ptime& lower, const ptime& upper)
    : zvkPickerDialog(parent, "DateTimeDialogTitle", zvkDateTimeDialogKind)
{
    const int border = zvkGetBorderSize();
    m_datePanel = new zvkDatePanel(this, value.date(), lower.date(), upper.date());
    m_datePanel->Move(border, border);
    m_timePanel = new TimePanel(this, wxDefaultPosition, value.time_of_day(), startOfDay, endOfDay);
    // Side by side and equally high; the shorter grows, so neither the
    // calendar nor the clock is cut.
    const int height = std::max(m_datePanel->GetSize().y, m_timePanel->GetSize().y);
    m_datePanel->SetSize(m_datePanel->GetSize().x, height);
    // GetRight() is the panel's last pixel column: with a border of 10 and a date panel 200 wide
    // it is 209, so the time panel starts at 219.
    m_timePanel->SetSize(m_datePanel->GetRect().GetRight() + border, border, m_timePanel->GetSize().x, height);
    // Both corners are inside the rectangle, hence the -1: border 10 and height 150 end at row
    // 159.
    AddButtons(wxRect(wxPoint(border, border), wxPoint(m_timePanel->GetRect().GetRight(), border + height - 1)));
}

ptime DateTimeDialog::GetDateTime() const
{
    return ptime(m_datePanel->GetDate(), m_timePanel->GetTime());
}

std::string DateTimeDialog::GetValueText() const
{
    return zvkDateTimeToIsoString(GetDateTime());
}

bool DateTimeDialog::TakeAnswer(const std::string& text)
{
    const ptime read = zvkDateTimeFromIsoString(text);
    // The date goes first; when it is refused, the time panel keeps its time.
    if (!zvkIsValidDateTime(read) || !zvkTakeDateAnswer(*m_datePanel, read.date()))
        return false;
    m_timePanel->SetTime(read.time_of_day());
    return true;
}
