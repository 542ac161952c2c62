/*
 * Creates the labelled number fields and group boxes of settings panels, sends a panel's change
 * event and installs its sizer. The functions keep no state between calls. The windows they make
 * are children of the given parent, which destroys them.
 */
#include "imaging/gui/qzr_settings_controls.h"

#include "uikit/fonts.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/wx_string.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

constexpr int fieldWidth = 50;

} // namespace

zvkULongTextCtrl* zvkCreateSettingsNumberField(wxWindow* parent, const zvkSettingsNumberField& field)
{
    auto* control = new zvkULongTextCtrl(parent, wxID_ANY);
    control->SetLabel(field.label, field.labelWidth, wxLEFT);
    control->SetRange(field.minimum, field.maximum);
    control->SetDefault(field.value);
    control->SetValue(field.value);
    control->SetCtrlWidth(fieldWidth);
    control->GetSpinButton(wxID_ANY);
    return control;
}

wxStaticBox* zvkCreateSettingsGroupBox(wxWindow* parent, const std::string& label)
{
    auto* box = new wxStaticBox(parent, wxID_ANY, zvkToWxString(label), wxDefaultPosition, wxDefaultSize, 0,
                                "groupBox");
    box->SetFont(zvkGetDefaultFont());
    return box;
}

void zvkSendSettingsChanged(wxWindow* panel, wxEventType type)
{
    wxCommandEvent event(type, panel->GetId());
    event.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(event);
}

// Without a group box, flagsInBox and border go unused.
void zvkSetSettingsPanelSizer(wxWindow* panel, wxStaticBox* groupBox, wxSizer* content, int flagsInBox, int border)
{
    wxBoxSizer* outer = nullptr;
    if (groupBox) {
        // The static box sizer takes over the group box, and the outer sizer takes over the
        // content, so the panel ends up owning the whole tree through SetSizer.
        outer = new wxStaticBoxSizer(groupBox, wxVERTICAL);
        outer->Add(content, 0, flagsInBox, border);
    } else {
        outer = new wxBoxSizer(wxVERTICAL);
        outer->Add(content, 0, wxALIGN_CENTER_HORIZONTAL);
    }
    // Set before Fit, which measures the panel through its sizer.
    panel->SetSizer(outer);
    panel->Fit();
}
