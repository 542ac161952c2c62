/*
 * Holds one date-time, m_value, and shows it in a row of numeric fields with a picker button. fill
 * writes a value into the fields; their notifications come back to OnFieldChanged, where Validate
 * rebuilds m_value and m_valid from the texts. A valid change travels on to the parent as the
 * control's own, while an invalid one waits until the focus has settled. m_updating marks writes
 * made by the control itself, which the parent is not told about one by one. All six fields exist
 * whatever the style; the unused ones are hidden and not read.
 */
#include "uikit/date_time_ctrl.h"

#include "foundation/date_time.h"
#include "foundation/number_parser.h"
#include "foundation/translated_string.h"
#include "uikit/colour_functions.h"
#include "uikit/compact_style.h"
#include "uikit/date_dialog.h"
#include "uikit/date_time_entry.h"
#include "uikit/fonts.h"
#include "uikit/message_boxes.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/picker_dialog.h"
#include "uikit/pictures.h"
#include "uikit/text_extent.h"
#include "uikit/time_dialog.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <wx/bmpbuttn.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;

namespace {

constexpr int fieldPadding = 10;
constexpr int captionGap = 15;

struct FieldDescription {
    const char* caption;
    const char* toolTip;
};

// Indexed by Field, so the rows must keep the order of that enum.
const FieldDescription fieldDescriptions[zvkDateTimeCtrl::FieldCount] = {
    {"LblDay", "DayOfMonthCtrlToolTip"}, {"LblMonth", "MonthCtrlToolTip"}, {"LblYear", "YearCtrlToolTip"},
    {"LblHour", "HourCtrlToolTip"},      {"LblMin", "MinuteCtrlToolTip"},  {"LblSec", "SecondCtrlToolTip"},
};

std::string translate(const char* key)
{
    return zvkTranslate(zvkDateTimeCtrlDictionary, key);
}

std::string decimal(long value)
{
    // A 64-bit long needs at most 20 characters with its sign, plus the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

const time_duration lastSecondOfDay(23, 59, 59);

} // namespace

// Clears the losing shape bits and keeps all other bits. Date and time together with read-only,
// 0x2C, become 0x28; read-only alone, 0x20, becomes 0x30.
unsigned zvkNormaliseDateTimeStyle(unsigned style)
{
    if (style & zvkDT_DATE)
        return style & ~(zvkDT_TIME | zvkDT_DATE_TIME);
    if (style & zvkDT_TIME)
        return style & ~(zvkDT_DATE | zvkDT_DATE_TIME);
    return (style & ~(zvkDT_TIME | zvkDT_DATE)) | zvkDT_DATE_TIME;
}

wxBEGIN_EVENT_TABLE(zvkDateTimeCtrl, zvkPanel)
    EVT_COMMAND(wxID_ANY, zvkEVT_TEXT_CTRL_COMMITTED, zvkDateTimeCtrl::OnFieldChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_TEXT_CTRL_CHANGED, zvkDateTimeCtrl::OnFieldChanged)
    EVT_BUTTON(zvkIds.DateTimePicker.GetId(), zvkDateTimeCtrl::OnPickerButton)
wxEND_EVENT_TABLE()

zvkDateTimeCtrl::zvkDateTimeCtrl(wxWindow* parent, int id, unsigned style)
    : zvkCtrlWithAttachments<zvkPanel>(parent, id), m_style(style), m_fieldFont(zvkGetDefaultFont())
{
    SetName("zvkPanel");
    zvkUseCompactStyle(this);
    m_value = zvkNow();
    m_lower = ptime(date(1800, 1, 1));
    // The upper bound is the last second of the construction day, so every whole second of that
    // day passes. It is not moved later, even if the control stays open past midnight.
    m_upper = ptime(m_value.date(), lastSecondOfDay);
    // The style as passed in is enough for this test, since normalising never clears the date bit.
    if (style & zvkDT_DATE)
        m_value = ptime(m_value.date());
    // GetDate falls back on this copy, and the picker on the next one, while the entry is invalid.
    m_defaultValue = m_value;
    m_pickerStart = m_value;
    // Must come before the fields and the button are created, because both read m_style.
    m_style = zvkNormaliseDateTimeStyle(style);

    const int yearWidth = zvkGetTextWidth("9999", m_fieldFont) + fieldPadding;
    const int partWidth = zvkGetTextWidth("99", m_fieldFont) + fieldPadding;
    wxFont captionFont = zvkGetStandardFont();
    captionFont.SetPointSize(captionFont.GetPointSize() - 1);

    const unsigned lowerYear = m_lower.date().year();
    const unsigned upperYear = m_upper.date().year();
    createField(Day, 1, 31, partWidth, captionFont);
    createField(Month, 1, 12, partWidth, captionFont);
    createField(Year, lowerYear, upperYear, yearWidth, captionFont);
    createField(Hour, 0, 23, partWidth, captionFont);
    createField(Minute, 0, 59, partWidth, captionFont);
    createField(Second, 0, 59, partWidth, captionFont);
    createPickerButton();

    // m_updating is still true from its initialiser, so the parent hears nothing of this first
    // fill.
    fill(m_value);
    m_updating = false;

    wxFlexGridSizer* dateGrid = makeGrid(Day, wxFIXED_MINSIZE);
    wxFlexGridSizer* timeGrid = makeGrid(Hour, 0);
    m_rowSizer = new wxBoxSizer(wxHORIZONTAL);
    m_rowSizer->Add(dateGrid, 0, 0, 0);
    m_rowSizer->Add(timeGrid, 0, 0, 0);
    m_rowSizer->Add(m_pickerButton, 0, wxLEFT, zvkGetBorderSize());
    SetSizer(m_rowSizer, true);

    for (zvkULongTextCtrl* field : m_fields)
        field->GetSpinButton(wxID_ANY);

    // Both grids are in the row by now. Hiding one takes its fields and captions out of the
    // layout; when both stay, a spacer goes in between them at index 1.
    if (!showsTime())
        m_rowSizer->Hide(timeGrid, true);
    else if (!showsDate())
        m_rowSizer->Hide(dateGrid, true);
    else
        m_rowSizer->Insert(1, 2 * zvkGetBorderSize(), 0);
    m_rowSizer->Fit(this);
}

void zvkDateTimeCtrl::createField(Field field, unsigned min, unsigned max, int width, const wxFont& captionFont)
{
    auto* control = new zvkULongTextCtrl(this, GetId(),
                                         (m_style & zvkDT_READ_ONLY) ? unsigned(zvkTextCtrl::ReadOnly) : 0u);
    control->SetRange(min, max);
    // The invalid colours show a number out of the field's own range; an
    // empty field keeps the component, so it passes.
    control->SetValidityCheck([min, max](zvkTextCtrl& text) {
        // For the month field "13" fails and an empty text passes. The qualified call reads the
        // text box's own content.
        const std::string typed = zvkToStdString(text.wxTextCtrl::GetValue());
        std::uint32_t value = 0;
        return typed.empty() || (zvkParseUnsigned(typed, value, 10) && value >= min && value <= max);
    });
    control->Revalidate(true);
    // GTK's entries pad their text more than the 10 pixels given for it.
    control->SetCtrlWidth(std::max(width, control->GetSizeFromTextSize(width - fieldPadding).x));
    control->SetToolTip(zvkToWxString(translate(fieldDescriptions[field].toolTip)));
    m_fields[field] = control;

    auto* caption = new zvkStaticText(this, wxID_ANY, translate(fieldDescriptions[field].caption), 0x11, wxDefaultSize,
                                      false, false);
    caption->SetFont(captionFont, false, true);
    m_captions[field] = caption;
}

void zvkDateTimeCtrl::createPickerButton()
{
    const char* picture = "BITMAP_DATETIME";
    const char* toolTip = "ChangeDateTimeButtonToolTip";
    if (!showsTime()) {
        picture = "BITMAP_CALENDAR";
        toolTip = "ChangeDateButtonToolTip";
    } else if (!showsDate()) {
        picture = "BITMAP_CLOCK";
        toolTip = "ChangeTimeButtonToolTip";
    }
    wxBitmap bitmap = zvkLoadMaskedBitmap(picture, wxBITMAP_TYPE_BMP_RESOURCE, wxColour(192, 192, 192));
    // The fields must exist by now. The year field serves even for a time-only control, since it
    // is created in any case.
    const int fieldHeight = m_fields[Year]->GetSize().y;
    // GetMetric returns -1 where the platform has no such metric, which would otherwise enlarge
    // the room.
    const int edge = std::max(0, wxSystemSettings::GetMetric(wxSYS_EDGE_X, this));
    // The picture keeps its own height when the field leaves room for it:
    // GTK's fields are taller than the picture and its buttons pad more.
    const int height = std::min(bitmap.GetHeight(), fieldHeight - 2 * edge - 2);
    // With a picture 16 pixels high, a field of 20 and an edge of 2, the room is 20 - 4 - 2 = 14,
    // so the picture is scaled to 14 and keeps its width.
    if (bitmap.IsOk() && height > 0 && height != bitmap.GetHeight())
        bitmap = wxBitmap(bitmap.ConvertToImage().Scale(bitmap.GetWidth(), height));
    m_pickerButton = new wxBitmapButton(this, zvkIds.DateTimePicker.GetId(), bitmap, wxDefaultPosition, wxDefaultSize,
                                        wxBU_AUTODRAW, wxDefaultValidator, "button");
    m_pickerButton->SetSize(m_pickerButton->GetSize().x, fieldHeight);
    // The minimum size makes the sizer keep the height just taken from the field.
    m_pickerButton->SetMinSize(m_pickerButton->GetSize());
    m_pickerButton->SetToolTip(zvkToWxString(translate(toolTip)));
}

wxFlexGridSizer* zvkDateTimeCtrl::makeGrid(Field first, int fieldFlags)
{
    // The grid fills row by row, so all three fields go in before the captions to put each caption
    // under its field. Adding i to first relies on Day to Year and Hour to Second being
    // consecutive in the enum.
    auto* grid = new wxFlexGridSizer(2, 3, 0, zvkGetBorderSize());
    for (int i = 0; i < 3; ++i)
        grid->Add(m_fields[first + i]->GetSizer(), 0, fieldFlags, 0);
    for (int i = 0; i < 3; ++i)
        grid->Add(m_captions[first + i], 0, wxALIGN_RIGHT | wxRIGHT, captionGap);
    return grid;
}

bool zvkDateTimeCtrl::showsDate() const
{
    return (m_style & (zvkDT_DATE | zvkDT_DATE_TIME)) != 0;
}

bool zvkDateTimeCtrl::showsTime() const
{
    return (m_style & (zvkDT_TIME | zvkDT_DATE_TIME)) != 0;
}

bool zvkDateTimeCtrl::isShown(Field field) const
{
    // Relies on the date fields coming before the time fields in the enum.
    return field <= Year ? showsDate() : showsTime();
}

void zvkDateTimeCtrl::SetValue(const date& value)
{
    if (!showsDate())
        return;
    fill(ptime(value));
}

void zvkDateTimeCtrl::SetTime(const time_duration& time)
{
    if (!showsTime())
        return;
    fill(ptime(showsDate() ? m_value.date() : zvkToday(), time));
}

date zvkDateTimeCtrl::GetDate() const
{
    return m_valid ? m_value.date() : m_defaultValue.date();
}

void zvkDateTimeCtrl::SetLabel(const std::string& text)
{
    m_fields[showsDate() ? Day : Hour]->SetLabel(text, 0, wxLEFT);
    m_rowSizer->Fit(this);
}

void zvkDateTimeCtrl::fill(const ptime& value)
{
    // Set before the fields are written, because Validate takes the components of hidden fields
    // from m_value.
    m_value = value;
    const time_duration time = value.time_of_day();
    // All texts are made before the first write: value may refer to m_value itself, as in the
    // constructor, and a Validate set off by a write can change m_value.
    const std::string texts[FieldCount] = {
        decimal(value.date().day()), decimal(value.date().month()), decimal(value.date().year()),
        decimal(time.hours()),       decimal(time.minutes()),       decimal(time.seconds()),
    };
    const Field last = showsTime() ? Second : Year;
    const bool remembered = m_updating;
    m_updating = true;
    for (int i = 0; i < FieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        if (!isShown(field))
            continue;
        // The flag gets its earlier state back just before the last shown field is written, so
        // filling six fields gives the parent one notification instead of six. In the constructor
        // that earlier state is true, and even the last one is held back.
        if (field == last)
            m_updating = remembered;
        m_fields[field]->zvkTextCtrl::SetValue(zvkToWxString(texts[field]));
    }
    m_updating = false;
    // Checks the complete set of texts, since checks during the loop may have seen new and old
    // fields mixed. The value is rebuilt from whole seconds, so a fraction of a second is dropped
    // here.
    Validate();
}

bool zvkDateTimeCtrl::Validate()
{
    zvkDateTimeFieldTexts texts;
    std::optional<std::string>* slots[FieldCount] = {&texts.day,  &texts.month,  &texts.year,
                                                     &texts.hour, &texts.minute, &texts.second};
    // The slot of a hidden field stays without a text, which makes the check keep that component
    // of m_value.
    for (int i = 0; i < FieldCount; ++i) {
        if (isShown(static_cast<Field>(i)))
            *slots[i] = zvkToStdString(m_fields[i]->wxTextCtrl::GetValue());
    }
    const zvkDateTimeEntry entry = zvkCheckDateTimeEntry(m_value, texts, m_lower, m_upper);
    m_valid = entry.valid;
    // Taken over even when the entry is invalid: it is then the date-time out of the bounds, or
    // the old value if the fields form none.
    m_value = entry.value;
    return m_valid;
}

bool zvkDateTimeCtrl::focusIsInField() const
{
    const wxWindow* focus = FindFocus();
    if (focus == nullptr)
        return false;
    // The spin buttons count as inside too, so moving from a field to its spin button does not
    // count as leaving the control.
    return std::any_of(std::begin(m_fields), std::end(m_fields), [focus](zvkULongTextCtrl* field) {
        return focus == field || focus == field->GetSpinButton(wxID_ANY);
    });
}

// Goes straight to the parent's handler. Processed by this control, the event would land in
// OnFieldChanged again, because the event table takes both field notifications from any id.
void zvkDateTimeCtrl::relay(wxEventType type)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}

void zvkDateTimeCtrl::OnFieldChanged(wxCommandEvent& event)
{
    Validate();
    if (!m_valid) {
        // GTK tells the field that loses the focus before the window that
        // gets it, so whether the user is still inside the control shows only
        // once the change is done.
        wxWeakRef<wxWindow> source(dynamic_cast<wxWindow*>(event.GetEventObject()));
        // Type and flag are copied now, because the event will be gone and m_updating may have
        // changed when the delayed call runs. The weak reference turns null if the field is
        // destroyed before then.
        const wxEventType type = event.GetEventType();
        const bool updating = m_updating;
        CallAfter([this, type, source, updating] { handleInvalidEntry(type, source.get(), updating); });
        return;
    }
    // Returning without Skip ends the event here, so the parent does not see it.
    if (m_updating)
        return;
    // The field's event is relabelled as coming from this control; Skip then lets it travel on to
    // the parent.
    event.SetString(wxEmptyString);
    event.SetId(GetId());
    event.SetEventObject(this);
    event.Skip();
}

void zvkDateTimeCtrl::handleInvalidEntry(wxEventType type, wxWindow* source, bool updating)
{
    // An entry may be wrong for a while as the user moves between fields, such as day 31 set
    // before the month is changed from 2 to 3. Neither a message nor a notification is sent until
    // the focus is outside.
    if (focusIsInField())
        return;
    // Checked again because the fields may have been corrected or refilled since the call was
    // queued.
    if (source != nullptr && !Validate()) {
        zvkMessageBox(this, translate("WorongDateEntered"), zvkICON_ERROR);
        source->SetFocus();
    }
    // The parent is told even if the entry is still invalid. What counts is whether the control
    // was writing its fields when the change happened, not whether it is now.
    if (!updating)
        relay(type);
}

void zvkDateTimeCtrl::OnPickerButton(wxCommandEvent& /*event*/)
{
    // With an invalid entry the dialog opens at the construction time instead of the last value
    // formed.
    const ptime start = m_valid ? m_value : m_pickerStart;
    wxWindow* parent = zvkGetDialogParent(this);
    if (!showsTime()) {
        DateDialog dialog(parent, start.date(), m_lower.date(), m_upper.date());
        if (dialog.ShowModal() == wxID_OK)
            fill(ptime(dialog.GetDate(), m_value.time_of_day()));
    } else if (!showsDate()) {
        TimeDialog dialog(parent, start.time_of_day());
        if (dialog.ShowModal() == wxID_OK)
            SetTime(dialog.GetTime());
    } else {
        DateTimeDialog dialog(parent, start, m_lower, m_upper);
        if (dialog.ShowModal() == wxID_OK)
            fill(dialog.GetDateTime());
    }
}

bool zvkDateTimeCtrl::Enable(bool enable)
{
    const bool result = zvkCtrlWithAttachments<zvkPanel>::Enable(enable);
    for (wxWindow* child : GetChildren())
        child->Enable(enable);
    return result;
}

wxSize zvkDateTimeCtrl::DoGetBestSize() const
{
    // The base class answers while the constructor has not yet made the row sizer.
    return m_rowSizer != nullptr ? m_rowSizer->GetMinSize() : zvkCtrlWithAttachments<zvkPanel>::DoGetBestSize();
}
