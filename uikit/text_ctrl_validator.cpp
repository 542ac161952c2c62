/*
 * Handles a text control's key and text events ahead of the control itself. A key is first tried
 * as an arrow leaving the field, then shown to the character filter, and reaches the control only
 * when the event is skipped. A text change runs the validity check and stores the outcome in the
 * control.
 */
#include "uikit/text_ctrl_validator.h"

#include "uikit/text_ctrl.h"

#include <wx/event.h>

bool zvkTypedKey::TypesText() const
{
    // A letter such as 'a' (97) passes, Backspace (8) and Delete (127) do not.
    if (isCharacter)
        return code >= 32 && code != WXK_DELETE;
    // Arrow keys have codes above 300 and so stay out.
    return code >= 32 && code <= 300 && code != WXK_DELETE;
}

zvkTypedKey zvkTypedKey::FromEvent(const wxKeyEvent& event)
{
    // Letters outside Latin-1 have no key code, only their code point.
    const wxChar character = event.GetUnicodeKey();
    if (character != WXK_NONE)
        return {static_cast<int>(character), true};
    return {event.GetKeyCode(), false};
}

wxBEGIN_EVENT_TABLE(zvkTextCtrlValidator, wxValidator)
    EVT_CHAR(zvkTextCtrlValidator::OnChar)
    EVT_TEXT(wxID_ANY, zvkTextCtrlValidator::OnText)
wxEND_EVENT_TABLE()

zvkTextCtrlValidator::zvkTextCtrlValidator(zvkTextCtrl* control) : m_control(control)
{
}

zvkTextCtrlValidator::zvkTextCtrlValidator(const zvkTextCtrlValidator& other)
    : wxValidator(),
      m_control(other.m_control),
      m_nextWindow(other.m_nextWindow),
      m_previousWindow(other.m_previousWindow),
      m_validityCheck(other.m_validityCheck),
      m_characterFilter(other.m_characterFilter)
{
    // The base part was default-constructed above, so its state has to be carried over here.
    Copy(other);
}

wxObject* zvkTextCtrlValidator::Clone() const
{
    return new zvkTextCtrlValidator(*this);
}

bool zvkTextCtrlValidator::Validate(wxWindow* /*parent*/)
{
    return true;
}

bool zvkTextCtrlValidator::TransferToWindow()
{
    return true;
}

bool zvkTextCtrlValidator::TransferFromWindow()
{
    return true;
}

void zvkTextCtrlValidator::SetNeighbours(wxWindow* previous, wxWindow* next)
{
    m_previousWindow = previous;
    m_nextWindow = next;
}

void zvkTextCtrlValidator::SetValidityCheck(zvkValidityCheck check)
{
    m_validityCheck = std::move(check);
}

void zvkTextCtrlValidator::SetCharacterFilter(zvkCharacterFilter filter)
{
    m_characterFilter = std::move(filter);
}

void zvkTextCtrlValidator::SetFilterAllKeys(bool on)
{
    m_filterAllKeys = on;
}

bool zvkTextCtrlValidator::IsTextValid() const
{
    if (!m_control->IsThisEnabled() || !m_validityCheck)
        return true;
    return m_validityCheck(*m_control);
}

void zvkTextCtrlValidator::OnChar(wxKeyEvent& event)
{
    const zvkTypedKey key = zvkTypedKey::FromEvent(event);
    if (!key.isCharacter) {
        const bool back = key.code == WXK_LEFT || key.code == WXK_UP;
        const bool forward = key.code == WXK_RIGHT || key.code == WXK_DOWN;
        // The weak reference tests false once its window is destroyed. Returning without Skip()
        // keeps the arrow from the control. In an empty text both ends are position 0, so either
        // direction can leave.
        if (back && m_previousWindow && m_control->GetInsertionPoint() == 0) {
            m_previousWindow->SetFocus();
            return;
        }
        if (forward && m_nextWindow && m_control->GetInsertionPoint() == m_control->GetLastPosition()) {
            m_nextWindow->SetFocus();
            return;
        }
    }
    // A refused key is dropped by not skipping the event; with no filter set, every key that gets
    // here passes.
    if ((m_filterAllKeys || key.TypesText()) && m_characterFilter && !m_characterFilter(*m_control, key))
        return;
    event.Skip();
}

void zvkTextCtrlValidator::OnText(wxCommandEvent& event)
{
    // Stored before the event goes on, so later handlers read the current IsInvalid().
    m_control->SetInvalid(!IsTextValid());
    event.Skip();
}
