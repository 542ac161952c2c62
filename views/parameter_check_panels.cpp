/*
 * Builds the parameter dialog's rows as small panels, a plain one with a check box and one for the
 * entropy with two radio buttons and an interval count. The entropy panel creates its controls,
 * sets the starting choice and lays them out. It then runs its own radio handler once, so the
 * starting state follows the same rules as later clicks. The getters hand out the controls, from
 * which the caller reads the choices.
 */
#include "views/parameter_check_panels.h"

#include "foundation/translated_string.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/radio_button_value.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr int border = 5;
constexpr int indent = 10;
// Limits for the count the user can enter; the field's width is measured for the upper one, so its
// sample text has to change with it.
constexpr std::int32_t minimumIntervals = 2;
constexpr std::int32_t maximumIntervals = 100000;
constexpr int intervalFieldWidth = 30;

wxCheckBox* makeCheckBox(wxWindow* parent, const std::string& label, bool checked)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, zvkToWxString(label), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "check");
    box->SetValue(checked);
    return box;
}

wxRadioButton* makeRadioButton(wxWindow* parent, int id, const char* key)
{
    // wxRB_SINGLE keeps the button out of any automatic group, so checking one does not clear the
    // other; OnRadioButton has to do that.
    auto* button = new wxRadioButton(parent, id, zvkToWxString(zvkTranslate("tr_QZRParametersDialog", key)),
                                     wxDefaultPosition, wxDefaultSize, wxRB_SINGLE, wxDefaultValidator, "radioButton");
    zvkSetRadioButtonValue(button, false);
    return button;
}

} // namespace

zvkCheckPanel::zvkCheckPanel(wxWindow* parent, const std::string& label, bool checked)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    // The panel is the parent window and deletes the box with itself; the member only points to
    // it.
    m_checkBox = makeCheckBox(this, label, checked);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_checkBox, 0, wxALL, border);
    SetSizer(column);
    Fit();
}

zvkEntropyCheckPanel::zvkEntropyCheckPanel(wxWindow* parent, const std::string& label, bool checked,
                                           std::int32_t intervalCount, bool useGivenIntervals)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    // Controls are created in the order they appear, which is also the order the Tab key follows.
    m_checkBox = makeCheckBox(this, label, checked);
    m_maxEntropyButton = makeRadioButton(this, zvkIds.EntropyMaxEntropy.GetId(), "ComputeMaxEntropy");
    m_intervalsButton = makeRadioButton(this, zvkIds.EntropyGivenIntervals.GetId(), "UseSpecifyIntervals");

    m_intervalCountField = new zvkLongTextCtrl(this, wxID_ANY, 0);
    m_intervalCountField->SetRange(minimumIntervals, maximumIntervals);
    m_intervalCountField->SetValue(intervalCount);
    // At least wide enough for the largest count: GTK's entry frames its text
    // with more room than a native edit box.
    const int countTextWidth = zvkGetTextWidth("100000", m_intervalCountField->GetFont());
    // The text width alone would be too small, so the control is asked for the full size around a
    // text that wide; 30 pixels is the lower limit.
    m_intervalCountField->SetCtrlWidth(
        std::max(intervalFieldWidth, m_intervalCountField->GetSizeFromTextSize(countTextWidth).x));
    m_intervalCountField->GetSpinButton(wxID_ANY);

    // Both buttons start unchecked, so exactly one is checked from here on.
    zvkSetRadioButtonValue(useGivenIntervals ? m_intervalsButton : m_maxEntropyButton, true);

    auto* intervalsRow = new wxBoxSizer(wxHORIZONTAL);
    intervalsRow->Add(m_intervalsButton, 0, wxALIGN_CENTER_VERTICAL);
    // The field goes in through its own sizer, so the row places whatever that sizer holds, not
    // the bare text control.
    intervalsRow->Add(m_intervalCountField->GetSizer(), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, border);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_checkBox, 0, wxALL, border);
    column->Add(m_maxEntropyButton, 0, wxLEFT | wxRIGHT, indent);
    column->Add(intervalsRow, 0, wxLEFT, indent);
    SetSizer(column);
    Fit();

    // Radio events are command events and travel up from the buttons to the panel, so one handler
    // serves both.
    Bind(wxEVT_RADIOBUTTON, &zvkEntropyCheckPanel::OnRadioButton, this);
    // An event from neither button settles the pair from the max-entropy
    // button and enables the count accordingly.
    wxCommandEvent settle(wxEVT_RADIOBUTTON, 0);
    // With given intervals chosen, the max-entropy button is unchecked, so the intervals button
    // stays checked and the count is enabled; otherwise it is disabled.
    OnRadioButton(settle);
}

void zvkEntropyCheckPanel::OnRadioButton(wxCommandEvent& event)
{
    // The sender's state is kept and the other button gets its opposite: a click that checks the
    // intervals button clears the max-entropy button.
    if (event.GetId() == m_intervalsButton->GetId())
        zvkSetRadioButtonValue(m_maxEntropyButton, !m_intervalsButton->GetValue());
    else
        zvkSetRadioButtonValue(m_intervalsButton, !m_maxEntropyButton->GetValue());
    // Read after the pair is settled, since the branch above may just have changed this button.
    m_intervalCountField->Enable(m_intervalsButton->GetValue());
}
