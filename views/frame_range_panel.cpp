/*
 * Shows two numeric fields for a frame range and converts between 0-based frames outside and
 * 1-based numbers on screen. The setters add 1 and the getters subtract it, so callers never
 * handle the shown numbers unless they use the fields directly. A change in either field is turned
 * into a single kind of event sent by the panel itself. The box and the caption exist only when
 * their style bits are set, and their pointers stay null otherwise.
 */
#include "views/frame_range_panel.h"

#include "foundation/translated_string.h"
#include "imaging/gui/qzr_settings_controls.h"
#include "uikit/fonts.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

// The header only declares this event type; the program needs exactly one definition of it.
wxDEFINE_EVENT(zvkEVT_FRAME_RANGE_CHANGED, wxCommandEvent);

namespace {

constexpr const char* dictionary = "tr_QZRFrameRange";
constexpr int border = 5;
constexpr std::uint32_t firstShownFrame = 1;
// The upper bound holds only until SetRange is called, which replaces it for both fields.
constexpr std::uint32_t lastShownFrame = 10000;

zvkULongTextCtrl* makeField(wxWindow* parent, int id, const char* labelKey, int textWidth)
{
    auto* field = new zvkULongTextCtrl(parent, id, 0);
    field->SetLabel(zvkTranslate(dictionary, labelKey), 0, wxLEFT);
    // GTK's entry frames its text with more room than the width of the
    // digits alone.
    field->SetCtrlWidth(field->GetSizeFromTextSize(textWidth).x);
    field->SetDefault(firstShownFrame);
    field->SetValue(firstShownFrame);
    field->SetRange(firstShownFrame, lastShownFrame);
    field->GetSpinButton(wxID_ANY);
    field->Revalidate(true);
    return field;
}

} // namespace

zvkQZRFrameRangePanel::zvkQZRFrameRangePanel(wxWindow* parent, wxWindowID id, int style)
    : zvkPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_style(style)
{
    const std::string title = zvkTranslate(dictionary, "LblFrameRange");
    // Made before the fields, so that GTK draws it beneath them.
    if (style & WithGroupBox) {
        m_groupBox = new wxStaticBox(this, wxID_ANY, zvkToWxString(title), wxDefaultPosition, wxDefaultSize, 0,
                                     "groupBox");
        m_groupBox->SetFont(zvkGetDefaultFont());
    }
    if (style & WithCaption) {
        m_caption = new zvkStaticText(this, wxID_ANY, title);
        m_caption->SetName("staticText");
    }

    // Six digits of room is more than the initial limit of 10000 needs, because SetRange may allow
    // larger numbers.
    const int textWidth = zvkGetTextWidth("999999", zvkGetDefaultFont());
    m_fromField = makeField(this, zvkIds.FrameRangeFrom.GetId(), "LblFromFrame", textWidth);
    m_toField = makeField(this, zvkIds.FrameRangeTo.GetId(), "LblToFrame", textWidth);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (m_caption)
        row->Add(m_caption, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    row->Add(m_fromField->GetSizer(), 0, wxRIGHT, border);
    row->Add(m_toField->GetSizer());
    zvkSetSettingsPanelSizer(this, m_groupBox, row, wxALIGN_CENTER_HORIZONTAL | wxALL, border);

    // Both fields lead to the same handler, so listeners need not know the ids of the fields.
    Bind(zvkEVT_TEXT_CTRL_CHANGED, &zvkQZRFrameRangePanel::OnFieldChanged, this, zvkIds.FrameRangeFrom.GetId());
    Bind(zvkEVT_TEXT_CTRL_CHANGED, &zvkQZRFrameRangePanel::OnFieldChanged, this, zvkIds.FrameRangeTo.GetId());
}

void zvkQZRFrameRangePanel::SetRange(std::uint32_t first, std::uint32_t last)
{
    // last + 1 must not wrap to 0.
    if (last < first || last == 4294967295u)
        return;
    // The frames 0 to 99 become the shown numbers 1 to 100. Both fields get the full range, so
    // neither limits the other.
    m_fromField->SetRange(first + 1, last + 1);
    m_toField->SetRange(first + 1, last + 1);
}

void zvkQZRFrameRangePanel::SetFromFrame(std::uint32_t frame)
{
    m_fromField->SetValue(frame + 1);
}

void zvkQZRFrameRangePanel::SetToFrame(std::uint32_t frame)
{
    m_toField->SetValue(frame + 1);
}

std::uint32_t zvkQZRFrameRangePanel::GetFromFrame()
{
    // Undoes the shift made by the setters: a shown 1 is frame 0. The lower bounds set in this
    // file are at least 1, which the subtraction relies on.
    return m_fromField->GetValue() - 1;
}

std::uint32_t zvkQZRFrameRangePanel::GetToFrame()
{
    return m_toField->GetValue() - 1;
}

void zvkQZRFrameRangePanel::SetFocus()
{
    m_fromField->SetFocus();
}

bool zvkQZRFrameRangePanel::Enable(bool enable)
{
    // Each control is switched by itself and the panel's own state is untouched, so the panel's
    // IsEnabled does not reflect this call. The result is true even when nothing changed.
    m_fromField->Enable(enable);
    m_toField->Enable(enable);
    if (m_groupBox)
        m_groupBox->Enable(enable);
    if (m_caption)
        m_caption->Enable(enable);
    return true;
}

void zvkQZRFrameRangePanel::SetLabel(const wxString& label)
{
    if (!m_caption)
        return;
    m_caption->SetText(zvkToStdString(label), true);
    // A new text can have another width, so the row is laid out again to move the fields
    // accordingly.
    Layout();
}

wxString zvkQZRFrameRangePanel::GetLabel() const
{
    return m_caption ? zvkToWxString(m_caption->GetText()) : wxString();
}

void zvkQZRFrameRangePanel::OnFieldChanged(wxCommandEvent& /*event*/)
{
    // A new event is made so that listeners see the panel's id and object, not the field's. It is
    // processed at once, so they have run by the time this returns. The field's own event is not
    // skipped and goes no further.
    wxCommandEvent changed(zvkEVT_FRAME_RANGE_CHANGED, GetId());
    changed.SetEventObject(this);
    ProcessWindowEvent(changed);
}
