#pragma once
// A group box titled "Time" with hour, minute and second lists, each with a
// spin button, over a clock. It runs as a live clock showing the current time
// until the user adjusts any of them; from then on it keeps the time set.
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <wx/statbox.h>
#include <wx/timer.h>

#include <memory>

class wxSpinButton;
class wxSpinEvent;
class ClockPanel;
class zvkChoiceCtrl;

class TimePanel : public wxStaticBox {
public:
    // Starts from the given time of day, which the first tick of the live
    // clock replaces by the current time. The lists hold every time of a
    // day, so the bounds (a whole day in every caller) limit nothing.
    TimePanel(wxWindow* parent, const wxPoint& position, const boost::posix_time::time_duration& time,
              const boost::posix_time::time_duration& lower, const boost::posix_time::time_duration& upper);
    ~TimePanel() override;

    const boost::posix_time::time_duration& GetTime() const { return m_time; }
    // Shows the time in the lists and on the clock.
    void SetTime(const boost::posix_time::time_duration& time);
    // The live clock still runs.
    bool IsLive() const { return m_liveClock != nullptr; }

    ClockPanel* GetClock() const { return m_clock; }
    zvkChoiceCtrl* GetHourList() const { return m_hourList; }
    zvkChoiceCtrl* GetMinuteList() const { return m_minuteList; }
    zvkChoiceCtrl* GetSecondList() const { return m_secondList; }
    wxSpinButton* GetHourSpin() const { return m_hourSpin; }

private:
    void FillLists(const boost::posix_time::time_duration& time);
    wxSpinButton* makeSpinButton(int id);
    void stopLiveClock();
    void showOnClock();
    // One step of a list within 0 ... last, without wrapping.
    void step(zvkChoiceCtrl* list, int last, bool up,
              boost::posix_time::time_duration (*replace)(const boost::posix_time::time_duration&, int));

    void OnHourSelected(wxCommandEvent& event);
    void OnMinuteSelected(wxCommandEvent& event);
    void OnSecondSelected(wxCommandEvent& event);
    void OnHourUp(wxSpinEvent& event);
    void OnHourDown(wxSpinEvent& event);
    void OnMinuteUp(wxSpinEvent& event);
    void OnMinuteDown(wxSpinEvent& event);
    void OnSecondUp(wxSpinEvent& event);
    void OnSecondDown(wxSpinEvent& event);
    void OnTimer(wxTimerEvent& event);

    boost::posix_time::time_duration m_time;
    ClockPanel* m_clock = nullptr;
    zvkChoiceCtrl* m_hourList = nullptr;
    zvkChoiceCtrl* m_minuteList = nullptr;
    zvkChoiceCtrl* m_secondList = nullptr;
    wxSpinButton* m_hourSpin = nullptr;
    wxSpinButton* m_minuteSpin = nullptr;
    wxSpinButton* m_secondSpin = nullptr;
    std::unique_ptr<wxTimer> m_liveClock;

    wxDECLARE_EVENT_TABLE();
};
