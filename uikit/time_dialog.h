#pragma once
// The modal dialogs around a time panel, alone or beside a date panel, with
// OK and Cancel.
#include "uikit/picker_dialog.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

class TimePanel;
class zvkDatePanel;

inline constexpr const char* zvkTimeDialogKind = "time dialog";
inline constexpr const char* zvkDateTimeDialogKind = "date and time dialog";

class TimeDialog : public zvkPickerDialog {
public:
    TimeDialog(wxWindow* parent, const boost::posix_time::time_duration& time);

    boost::posix_time::time_duration GetTime() const;
    TimePanel* GetTimePanel() const { return m_timePanel; }

protected:
    // "hhmmss".
    std::string GetValueText() const override;
    bool TakeAnswer(const std::string& text) override;

private:
    TimePanel* m_timePanel;
};

class DateTimeDialog : public zvkPickerDialog {
public:
    DateTimeDialog(wxWindow* parent, const boost::posix_time::ptime& value, const boost::posix_time::ptime& lower,
                   const boost::posix_time::ptime& upper);

    // The date panel's date at the time panel's time.
    boost::posix_time::ptime GetDateTime() const;
    zvkDatePanel* GetDatePanel() const { return m_datePanel; }
    TimePanel* GetTimePanel() const { return m_timePanel; }

protected:
    std::string GetValueText() const override;
    bool TakeAnswer(const std::string& text) override;

private:
    zvkDatePanel* m_datePanel;
    TimePanel* m_timePanel;
};
