#pragma once
// Answers a popup menu with keys through the X server, as a user would. A
// popup menu runs a loop of its own until it closes, so the keys are pressed
// from a timer, which that loop runs, once the menu holds the keyboard.
#include <wx/timer.h>

#include <functional>
#include <vector>

class MenuKeys : public wxTimer {
public:
    // opened tells when the menu is the one meant; keys are X key symbols.
    MenuKeys(std::function<bool()> opened, std::vector<unsigned long> keys);

    bool Pressed() const { return m_pressed; }

private:
    void Notify() override;

    std::function<bool()> m_opened;
    std::vector<unsigned long> m_keys;
    bool m_pressed = false;
};
