#pragma once
// An entry control for a calendar date, a time of day or both: one numeric
// field per component, each with a spin button and a small caption under it,
// and a picture button that opens the matching picker dialog. The fields are
// checked on every finished edit; leaving the control on a date that does
// not exist or lies outside 1800-01-01 ... today tells the user so. The
// fields' notifications reach the parent as the control's own.
#include "uikit/ctrl_with_attachments.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

class wxBitmapButton;
class wxFlexGridSizer;
class zvkULongTextCtrl;

// Style bits. Date only wins over time only; with neither, both are shown.
inline constexpr unsigned zvkDT_TIME = 0x04;
inline constexpr unsigned zvkDT_DATE = 0x08;
inline constexpr unsigned zvkDT_DATE_TIME = 0x10;
inline constexpr unsigned zvkDT_READ_ONLY = 0x20;

class zvkDateTimeCtrl : public zvkCtrlWithAttachments<zvkPanel> {
public:
    enum Field { Day, Month, Year, Hour, Minute, Second, FieldCount };

    // Starts at the current time (today at midnight when date only); the
    // fields have the control's id.
    zvkDateTimeCtrl(wxWindow* parent, int id, unsigned style);

    // The date at 00:00:00; ignored when time only.
    void SetValue(const boost::gregorian::date& date);
    // The value's date (today when time only) at that time; ignored when
    // date only.
    void SetTime(const boost::posix_time::time_duration& time);
    // The date entered, or the construction day while the entry is invalid.
    boost::gregorian::date GetDate() const;
    // A caption in front of the first shown field.
    void SetLabel(const std::string& text);

    // Reads the fields again; whether they form an existing date-time within
    // the bounds.
    bool Validate() override;
    bool IsValid() const { return m_valid; }
    // The value the fields formed last, also when out of the bounds.
    const boost::posix_time::ptime& GetDateTime() const { return m_value; }
    unsigned GetStyle() const { return m_style; }

    zvkULongTextCtrl* GetField(Field field) const { return m_fields[field]; }
    wxBitmapButton* GetPickerButton() const { return m_pickerButton; }

    // Every child follows.
    bool Enable(bool enable = true) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    bool showsDate() const;
    bool showsTime() const;
    bool isShown(Field field) const;
    void createField(Field field, unsigned min, unsigned max, int width, const wxFont& captionFont);
    void createPickerButton();
    wxFlexGridSizer* makeGrid(Field first, int fieldFlags);
    // Writes the value into the shown fields, then checks them.
    void fill(const boost::posix_time::ptime& value);
    // A field or a field's spin button has the keyboard focus.
    bool focusIsInField() const;
    void relay(wxEventType type);
    void handleInvalidEntry(wxEventType type, wxWindow* source, bool updating);

    void OnFieldChanged(wxCommandEvent& event);
    void OnPickerButton(wxCommandEvent& event);

    boost::posix_time::ptime m_value;
    boost::posix_time::ptime m_defaultValue;
    boost::posix_time::ptime m_pickerStart;
    boost::posix_time::ptime m_lower;
    boost::posix_time::ptime m_upper;
    bool m_updating = true;
    unsigned m_style;
    wxFont m_fieldFont;
    bool m_valid = true;
    zvkULongTextCtrl* m_fields[FieldCount] = {};
    zvkStaticText* m_captions[FieldCount] = {};
    wxBitmapButton* m_pickerButton = nullptr;
    wxBoxSizer* m_rowSizer = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The style word as the control keeps it: exactly one of the three shapes,
// and the read-only bit.
unsigned zvkNormaliseDateTimeStyle(unsigned style);
