/*
 * Wraps a date panel in a picker dialog. The panel holds the date, so reading the value and taking
 * an answer as text both go through it.
 */
#include "uikit/date_dialog.h"

#include "foundation/date_time.h"
#include "uikit/colour_functions.h"
#include "uikit/date_panel.h"

DateDialog::DateDialog(wxWindow* parent, const boost::gregorian::date& date, const boost::gregorian::date& lower,
                       const boost::gregorian::date& upper)
    : zvkPickerDialog(parent, "DateDialogTitle", zvkDateDialogKind)
{
    m_datePanel = new zvkDatePanel(this, date, lower, upper);
    // Move comes first because the buttons are placed from the panel's final rectangle.
    m_datePanel->Move(zvkGetBorderSize(), zvkGetBorderSize());
    AddButtons(m_datePanel->GetRect());
}

boost::gregorian::date DateDialog::GetDate() const
{
    return m_datePanel->GetDate();
}

std::string DateDialog::GetValueText() const
{
    return zvkDateToIsoString(GetDate());
}

bool DateDialog::TakeAnswer(const std::string& text)
{
    return zvkTakeDateAnswer(*m_datePanel, zvkDateFromIsoString(text));
}

bool zvkTakeDateAnswer(zvkDatePanel& panel, const boost::gregorian::date& date)
{
    // Special values such as not-a-date are refused before the comparison. Both bounds are
    // themselves allowed, and a refused date leaves the panel unchanged.
    if (date.is_special() || date < panel.GetLowerBound() || date > panel.GetUpperBound())
        return false;
    panel.SetDate(date);
    return true;
}
