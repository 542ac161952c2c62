#pragma once
// The press and hover state of a button that paints itself, shared by the
// toolkit's push button and its small picture button. The state follows the
// button's own pointer events only: a window that lies over or under the
// button (a group box, another top-level window) never decides whether the
// pointer is on it.
class wxMouseEvent;
class wxWindow;

// What a release of the left button did.
enum class zvkButtonRelease {
    NotHeld, // the press did not start on this button: nothing happens
    Outside, // released off the button: no click
    Click,
};

class zvkButtonPressState {
public:
    explicit zvkButtonPressState(bool toggleButton = false) : m_toggleButton(toggleButton) { }

    // Hover from a pointer motion: while the button holds the mouse every
    // motion comes to it, so its client area decides; otherwise a motion
    // comes only while the pointer is on it. Whether hover changed.
    bool Motion(const wxWindow& button, const wxMouseEvent& event);
    // Coming back with the left button still down shows the press again.
    void Enter(bool leftIsDown);
    // A held press shows up again on coming back.
    void Leave();
    void Press();
    zvkButtonRelease Release();
    // The press ends without a click.
    void CaptureLost();

    // With a toggle button the toggle state follows.
    void SetPressed(bool pressed);
    // Only for a toggle button.
    void SetToggled(bool toggled);
    void SetHover(bool hover) { m_hover = hover; }

    bool IsHovered() const { return m_hover; }
    bool IsPressed() const { return m_pressed; }
    bool IsToggled() const { return m_toggled; }
    // Pressed or toggled: the button is drawn down.
    bool IsDown() const { return m_pressed || m_toggled; }
    bool IsToggleButton() const { return m_toggleButton; }

private:
    bool m_toggleButton;
    bool m_hover = false;
    bool m_pressed = false;
    // The left button went down on the button and is not yet released.
    bool m_held = false;
    bool m_toggled = false;
    // The toggle state the release takes.
    bool m_togglePending = false;
};
