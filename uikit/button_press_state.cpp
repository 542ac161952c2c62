/*
 * Turns pointer events into hover, pressed and toggled flags. Press marks the button as held,
 * Leave hides the press but remembers it, Enter shows it again if the left button is still down,
 * and Release or CaptureLost ends it. For a toggle button, the pending flag carries the state a
 * click will settle on.
 */
#include "uikit/button_press_state.h"

#include <wx/event.h>
#include <wx/window.h>

bool zvkButtonPressState::Motion(const wxWindow& button, const wxMouseEvent& event)
{
    const bool over = !button.HasCapture() || wxRect(button.GetClientSize()).Contains(event.GetPosition());
    if (over == m_hover)
        return false;
    m_hover = over;
    return true;
}

void zvkButtonPressState::Enter(bool leftIsDown)
{
    m_hover = true;
    if (m_held && leftIsDown) {
        m_pressed = true;
        if (m_toggleButton && m_togglePending)
            m_toggled = true;
    } else {
        m_held = false;
    }
}

void zvkButtonPressState::Leave()
{
    m_hover = false;
    m_held = m_pressed || m_toggled;
    m_pressed = false;
    if (m_toggleButton && m_togglePending)
        m_toggled = false;
}

void zvkButtonPressState::Press()
{
    // The press happens on the button, whatever was known of the pointer.
    m_hover = true;
    m_pressed = m_held = true;
    if (!m_toggleButton)
        return;
    // A toggled button comes up on release.
    if (m_toggled)
        m_togglePending = false;
    else
        m_toggled = m_togglePending = true;
}

zvkButtonRelease zvkButtonPressState::Release()
{
    if (!m_held)
        return zvkButtonRelease::NotHeld;
    m_pressed = m_held = false;
    if (m_toggleButton) {
        // Press left pending true on a button that was off, so a click keeps it on; on one that
        // was on, pending is false and the click turns it off.
        if (m_hover)
            m_toggled = m_togglePending;
        m_togglePending = false;
    }
    return m_hover ? zvkButtonRelease::Click : zvkButtonRelease::Outside;
}

void zvkButtonPressState::CaptureLost()
{
    m_pressed = m_held = m_hover = false;
    m_toggled = m_togglePending;
    m_togglePending = false;
}

void zvkButtonPressState::SetPressed(bool pressed)
{
    m_pressed = pressed;
    if (m_toggleButton)
        m_toggled = pressed;
}

void zvkButtonPressState::SetToggled(bool toggled)
{
    if (m_toggleButton)
        m_toggled = toggled;
}
