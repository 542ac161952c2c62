/*
 * Builds a text control from the toolkit's own style bits and keeps its colours and change
 * notifications in step with its state. The window works with its own clone of the validator, so
 * the setters for checks, filters and neighbours look it up first and pass the value on. A text
 * change reaches SetInvalid() through that validator, while Revalidate() runs the check on demand;
 * both lead to applyStateColours() when something changed. Focus events frame an edit: gaining the
 * focus records the text, losing it sends the notifications.
 */
#include "uikit/text_ctrl.h"

#include "uikit/colours.h"
#include "uikit/fonts.h"

wxDEFINE_EVENT(zvkEVT_TEXT_CTRL_COMMITTED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_TEXT_CTRL_CHANGED, wxCommandEvent);

namespace {

long nativeStyle(unsigned flags)
{
    long style = 0;
    if (flags & zvkTextCtrl::ReadOnly)
        style |= wxTE_READONLY;
    if (flags & zvkTextCtrl::MultiLine) {
        style |= wxTE_MULTILINE;
        // Either bit asks for the same native style, so 0x08, 0x20 or both add one wxHSCROLL.
        if (flags & (zvkTextCtrl::HorizontalScrollBar | zvkTextCtrl::HorizontalScrolling))
            style |= wxHSCROLL;
        if (flags & zvkTextCtrl::NoVerticalScrollBar)
            style |= wxTE_NO_VSCROLL;
    }
    if (flags & zvkTextCtrl::Password)
        style |= wxTE_PASSWORD;
    if (flags & zvkTextCtrl::SimpleBorder)
        style |= wxBORDER_SIMPLE;
    if (flags & zvkTextCtrl::NoBorder)
        style |= wxBORDER_NONE;
    if (flags & zvkTextCtrl::RichEdit)
        style |= wxTE_RICH2;
    return style;
}

} // namespace

wxBEGIN_EVENT_TABLE(zvkTextCtrl, wxTextCtrl)
    EVT_SET_FOCUS(zvkTextCtrl::OnSetFocus)
    EVT_KILL_FOCUS(zvkTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

zvkTextCtrl::zvkTextCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags) : m_styleFlags(styleFlags)
{
    expandVertically = (styleFlags & MultiLine) != 0;
    Create(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, nativeStyle(styleFlags),
           zvkTextCtrlValidator(this), "text");
    m_readOnlyColours = {zvkGetButtonFaceColour(), zvkGetBlackColour()};
    m_invalidColours = {zvkGetRedColour(), zvkGetWhiteColour()};
    m_disabledColours = {zvkGetButtonFaceColour(), zvkGetGreyTextColour()};
    // Must run after Create(), when there is a native foreground to read, and before
    // applyStateColours() overwrites it.
    m_normalColours = {zvkGetWhiteColour(), GetForegroundColour()};
    SetFont(zvkGetDefaultFont());
    FitToMinSize();
    applyStateColours();
}

void zvkTextCtrl::SetValue(const wxString& text)
{
    wxTextCtrl::SetValue(text);
    // Read back from the control, so a text the native field altered is not later taken for a
    // user's edit.
    m_committedText = wxTextCtrl::GetValue();
}

void zvkTextCtrl::Revalidate(bool showInvalidState)
{
    bool changed = showInvalidState != m_showInvalidState;
    m_showInvalidState = showInvalidState;
    const zvkTextCtrlValidator* validator = textValidator();
    // Without a check m_invalid keeps its value, and only the switch can cause a recolour.
    if (validator != nullptr && validator->HasValidityCheck()) {
        const bool invalid = !validator->IsTextValid();
        changed = changed || invalid != m_invalid;
        m_invalid = invalid;
    }
    // The switch alone changes the colours of a control already invalid.
    if (changed)
        applyStateColours();
}

void zvkTextCtrl::SetValidityCheck(zvkValidityCheck check)
{
    if (zvkTextCtrlValidator* validator = textValidator())
        validator->SetValidityCheck(std::move(check));
}

void zvkTextCtrl::SetNeighbours(wxWindow* previous, wxWindow* next)
{
    if (zvkTextCtrlValidator* validator = textValidator())
        validator->SetNeighbours(previous, next);
}

void zvkTextCtrl::SetFilterAllKeys(bool on)
{
    if (zvkTextCtrlValidator* validator = textValidator())
        validator->SetFilterAllKeys(on);
}

void zvkTextCtrl::OnValueChanged()
{
    SendNotification(zvkEVT_TEXT_CTRL_CHANGED);
}

void zvkTextCtrl::SetCharacterFilter(zvkCharacterFilter filter)
{
    if (zvkTextCtrlValidator* validator = textValidator())
        validator->SetCharacterFilter(std::move(filter));
}

void zvkTextCtrl::SendNotification(wxEventType type)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    HandleWindowEvent(event);
}

void zvkTextCtrl::OnEnable(bool /*enable*/)
{
    applyStateColours();
}

// Null when the window has no validator or one of another type, which is why the callers test the
// result.
zvkTextCtrlValidator* zvkTextCtrl::textValidator()
{
    // The window holds a copy of the validator it was created with.
    return dynamic_cast<zvkTextCtrlValidator*>(GetValidator());
}

void zvkTextCtrl::SetInvalid(bool invalid)
{
    // The validator calls this on every text change; returning early spares a repaint for each
    // key.
    if (invalid == m_invalid)
        return;
    m_invalid = invalid;
    applyStateColours();
}

void zvkTextCtrl::applyStateColours()
{
    if (m_styleFlags & RichEdit)
        return;
    // Disabled comes before invalid, so a greyed control never shows the invalid pair. That pair
    // also needs m_showInvalidState, so a bad text is not marked until Revalidate(true).
    const ColourPair* colours = &m_normalColours;
    if (!IsThisEnabled())
        colours = &m_disabledColours;
    else if (m_invalid && m_showInvalidState)
        colours = &m_invalidColours;
    else if (m_styleFlags == ReadOnly)
        colours = &m_readOnlyColours;
    SetBackgroundColour(colours->background);
    SetForegroundColour(colours->text);
    Refresh();
}

void zvkTextCtrl::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    m_committedText = wxTextCtrl::GetValue();
}

void zvkTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // A window on its way out has no edit left to finish.
    if (IsBeingDeleted())
        return;
    // Handlers run before the comparison below. If one calls SetValue(), the committed text moves
    // along: with "7" edited to "07" and set back to "7", no CHANGED event follows.
    SendNotification(zvkEVT_TEXT_CTRL_COMMITTED);
    if (wxTextCtrl::GetValue() != m_committedText)
        OnValueChanged();
}
