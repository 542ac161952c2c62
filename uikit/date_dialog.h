#pragma once
// The modal dialog around a date panel, with OK and Cancel.
#include "uikit/picker_dialog.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

class zvkDatePanel;

inline constexpr const char* zvkDateDialogKind = "date dialog";

class DateDialog : public zvkPickerDialog {
public:
    DateDialog(wxWindow* parent, const boost::gregorian::date& date, const boost::gregorian::date& lower,
               const boost::gregorian::date& upper);

    boost::gregorian::date GetDate() const;
    zvkDatePanel* GetDatePanel() const { return m_datePanel; }

protected:
    std::string GetValueText() const override;
    bool TakeAnswer(const std::string& text) override;

private:
    zvkDatePanel* m_datePanel;
};

// A date the hook's answer gives, put into the panel when it lies within the
// panel's bounds.
bool zvkTakeDateAnswer(zvkDatePanel& panel, const boost::gregorian::date& date);
