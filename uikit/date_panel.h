#pragma once
// A month list and a year list, each with a spin button, over a calendar:
// the user picks a date that always stays between the two bounds.
#include "uikit/panel.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

class wxSpinEvent;
class zvkCalendarPanel;
class zvkChoiceCtrl;

class zvkDatePanel : public zvkPanel {
public:
    zvkDatePanel(wxWindow* parent, const boost::gregorian::date& date, const boost::gregorian::date& lower,
                 const boost::gregorian::date& upper);

    // Shows the date in the lists and the calendar; the caller keeps it
    // within the bounds.
    void SetDate(const boost::gregorian::date& date);
    const boost::gregorian::date& GetDate() const { return m_date; }
    const boost::gregorian::date& GetLowerBound() const { return m_lower; }
    const boost::gregorian::date& GetUpperBound() const { return m_upper; }

    zvkCalendarPanel* GetCalendar() const { return m_calendar; }
    zvkChoiceCtrl* GetMonthList() const { return m_monthList; }
    zvkChoiceCtrl* GetYearList() const { return m_yearList; }

private:
    void FillLists();
    // Takes an accepted date: the lists were set already.
    void accept(const boost::gregorian::date& date);
    void selectYear(int year);

    void OnMonthSelected(wxCommandEvent& event);
    void OnYearSelected(wxCommandEvent& event);
    void OnMonthUp(wxSpinEvent& event);
    void OnMonthDown(wxSpinEvent& event);
    void OnYearUp(wxSpinEvent& event);
    void OnYearDown(wxSpinEvent& event);
    void stepMonth(bool up);
    void stepYear(bool up);

    boost::gregorian::date m_lower;
    boost::gregorian::date m_upper;
    boost::gregorian::date m_date;
    zvkCalendarPanel* m_calendar = nullptr;
    zvkChoiceCtrl* m_monthList = nullptr;
    zvkChoiceCtrl* m_yearList = nullptr;

    wxDECLARE_EVENT_TABLE();
};
