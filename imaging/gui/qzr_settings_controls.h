#pragma once
// What the settings panels of the analysis build alike: their number fields,
// their group box and the event with which they report a change.
#include <wx/event.h>

#include <cstdint>
#include <string>

class wxSizer;
class wxStaticBox;
class wxWindow;
class zvkULongTextCtrl;

struct zvkSettingsNumberField {
    std::string label;
    int labelWidth; // -1: the label's natural width
    std::uint32_t minimum;
    std::uint32_t maximum;
    std::uint32_t value; // also the value of text that is no number
};

// A 50 pixel wide unsigned field with its label (left-aligned) and a spin
// button.
zvkULongTextCtrl* zvkCreateSettingsNumberField(wxWindow* parent, const zvkSettingsNumberField& field);

// The box around a panel's controls, labelled in the default GUI font.
wxStaticBox* zvkCreateSettingsGroupBox(wxWindow* parent, const std::string& label);

// A command event of the type with the panel's id and the panel as object,
// processed by the panel's own handler, from where it travels up to the
// parents.
void zvkSendSettingsChanged(wxWindow* panel, wxEventType type);

// Gives the panel its sizer: the content inside the group box (with the
// flags and border given) when there is one, else centred on its own; the
// panel is then fitted. The sizer's minimum stays the panel's best size, and
// so its minimal size: GTK measures some controls anew once they are
// realised.
void zvkSetSettingsPanelSizer(wxWindow* panel, wxStaticBox* groupBox, wxSizer* content, int flagsInBox, int border);
