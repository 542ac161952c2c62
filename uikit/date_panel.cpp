/*
 * Keeps one date, m_date, in step with a month list, a year list and a calendar. A pick in a list
 * or a spin step is first put to the rules in date_panel_rules; only a date they return is stored
 * and sent to the calendar, and a refusal leaves m_date as it was. The handlers see to the lists
 * themselves, because accept updates just m_date and the calendar. SetDate is the way in for the
 * owner and applies no rules.
 */
#include "uikit/date_panel.h"

#include "foundation/date_time.h"
#include "uikit/calendar_panel.h"
#include "uikit/choice_ctrl.h"
#include "uikit/colour_functions.h"
#include "uikit/date_panel_rules.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/spinbutt.h>

#include <cstdlib>

wxBEGIN_EVENT_TABLE(zvkDatePanel, zvkPanel)
    EVT_CHOICE(zvkIds.DateMonthList.GetId(), zvkDatePanel::OnMonthSelected)
    EVT_CHOICE(zvkIds.DateYearList.GetId(), zvkDatePanel::OnYearSelected)
    EVT_SPIN_UP(zvkIds.DateMonthSpin.GetId(), zvkDatePanel::OnMonthUp)
    EVT_SPIN_DOWN(zvkIds.DateMonthSpin.GetId(), zvkDatePanel::OnMonthDown)
    EVT_SPIN_UP(zvkIds.DateYearSpin.GetId(), zvkDatePanel::OnYearUp)
    EVT_SPIN_DOWN(zvkIds.DateYearSpin.GetId(), zvkDatePanel::OnYearDown)
wxEND_EVENT_TABLE()

zvkDatePanel::zvkDatePanel(wxWindow* parent, const boost::gregorian::date& date, const boost::gregorian::date& lower,
                           const boost::gregorian::date& upper)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel"),
      m_lower(lower),
      m_upper(upper),
      m_date(date)
{
    m_monthList = new zvkChoiceCtrl(this, zvkIds.DateMonthList.GetId());
    m_yearList = new zvkChoiceCtrl(this, zvkIds.DateYearList.GetId());
    m_calendar = new zvkCalendarPanel(this, wxDefaultPosition, date);
    FillLists();
    m_monthList->GetSpinButton(zvkIds.DateMonthSpin.GetId());
    m_yearList->GetSpinButton(zvkIds.DateYearSpin.GetId());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_monthList->GetSizer(), 0, 0, 0);
    row->Add(m_yearList->GetSizer(), 0, 0, 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int placement = wxALL | wxALIGN_CENTER_HORIZONTAL;
    column->Add(row, 0, placement, zvkGetBorderSize());
    column->Add(m_calendar, 0, placement, zvkGetBorderSize());
    SetSizer(column, true);
    column->Fit(this);
}

void zvkDatePanel::SetDate(const boost::gregorian::date& date)
{
    m_date = date;
    m_monthList->SetSelection(date.month() - 1);
    // The year list has one entry per year from the lower bound on, so the offset is the index:
    // with a lower bound in 1990, the year 2024 is entry 34.
    m_yearList->SetSelection(date.year() - m_lower.year());
    if (m_calendar->GetSelectedDate() != date)
        m_calendar->SetSelectedDate(date);
}

void zvkDatePanel::FillLists()
{
    // Both lists are emptied first, so that a second fill does not append the entries twice.
    m_yearList->Clear();
    m_monthList->Clear();
    for (const std::string& year : zvkGetYearListEntries(m_lower, m_upper))
        m_yearList->Append(zvkToWxString(year));
    // A selection is an index into the list, so it can be set only after the entries are there.
    m_yearList->SetSelection(m_date.year() - m_lower.year());
    for (int month = 1; month <= 12; ++month)
        m_monthList->Append(zvkToWxString(zvkGetMonthName(month)));
    m_monthList->SetSelection(m_date.month() - 1);
    m_monthList->FitToMinSize();
    m_yearList->FitToMinSize();
}

void zvkDatePanel::accept(const boost::gregorian::date& date)
{
    m_date = date;
    m_calendar->SetSelectedDate(date);
}

void zvkDatePanel::selectYear(int year)
{
    // A year that is not in the list leaves the selection as it is.
    const int index = m_yearList->FindString(wxString::Format("%d", year));
    if (index != wxNOT_FOUND)
        m_yearList->SetSelection(index);
}

void zvkDatePanel::OnMonthSelected(wxCommandEvent& /*event*/)
{
    const auto date = zvkPickMonth(m_date, m_date.year(), m_monthList->GetSelection() + 1, m_lower, m_upper);
    if (!date) {
        // The list already shows the refused month, so it is put back to the month of m_date.
        m_monthList->SetSelection(m_date.month() - 1);
        return;
    }
    accept(*date);
}

void zvkDatePanel::OnYearSelected(wxCommandEvent& /*event*/)
{
    const int year = std::atoi(m_yearList->GetStringSelection().utf8_string().c_str());
    const auto date = zvkPickMonth(m_date, year, m_date.month(), m_lower, m_upper);
    if (!date) {
        // A listed year can still be refused: with a lower bound of 15 March 2020, going from 10
        // January 2021 to 2020 gives 10 January 2020, which is too early.
        selectYear(m_date.year());
        return;
    }
    accept(*date);
}

void zvkDatePanel::OnMonthUp(wxSpinEvent& /*event*/)
{
    stepMonth(true);
}

void zvkDatePanel::OnMonthDown(wxSpinEvent& /*event*/)
{
    stepMonth(false);
}

void zvkDatePanel::OnYearUp(wxSpinEvent& /*event*/)
{
    stepYear(true);
}

void zvkDatePanel::OnYearDown(wxSpinEvent& /*event*/)
{
    stepYear(false);
}

void zvkDatePanel::stepMonth(bool up)
{
    const auto date = zvkStepMonth(m_date, up, m_lower, m_upper);
    if (!date)
        return;
    // A month step never leaves the year, so the year list needs no change.
    m_monthList->SetSelection(date->month() - 1);
    accept(*date);
}

void zvkDatePanel::stepYear(bool up)
{
    const auto date = zvkStepYear(m_date, up, m_lower, m_upper);
    if (!date)
        return;
    // A year step keeps the month and at most shortens the day, 29 February 2024 becoming 28
    // February 2025, so the month list stays right.
    m_yearList->SetSelection(date->year() - m_lower.year());
    accept(*date);
}
