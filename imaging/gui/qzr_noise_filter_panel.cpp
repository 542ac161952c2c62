/*
 * Edits the noise-filter parameters, with the controls as the only store: SetParameters fills them
 * and GetParameters collects them. The two level check boxes act as a pair of which one is on, and
 * applyLevelRule opens the number field that belongs to it. A click on a check box or a new base
 * level goes through sendChanged at once, while the number fields have no handler here and are
 * read when GetParameters is called.
 */
#include "imaging/gui/qzr_noise_filter_panel.h"

#include "foundation/translated_string.h"
#include "imaging/gui/qzr_settings_controls.h"
#include "imaging/qzr_image.h"
#include "uikit/choice_ctrl.h"
#include "uikit/fonts.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <initializer_list>
#include <string>

wxDEFINE_EVENT(zvkEVT_NOISE_FILTER_CHANGED, wxCommandEvent);

namespace {

constexpr const char* dictionary = "tr_QZRNoiseFilter";
constexpr int border = 5;

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

// The new box belongs to its parent window, which destroys it; callers keep the pointer only for
// access.
wxCheckBox* makeCheckBox(wxWindow* parent, int id, const std::string& label, bool checked)
{
    auto* box = new wxCheckBox(parent, id, zvkToWxString(label), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "check");
    box->SetFont(zvkGetDefaultFont());
    box->SetValue(checked);
    return box;
}

} // namespace

zvkQZRNoiseFilterPanel::zvkQZRNoiseFilterPanel(wxWindow* parent, wxWindowID id, bool withGroupBox)
    : zvkPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    // Made first, so that GTK draws it beneath the controls it surrounds.
    if (withGroupBox)
        m_groupBox = zvkCreateSettingsGroupBox(this, text("LblNoiseFilter"));

    const std::string absoluteLabel = text("LblAbsoluteNoiseLevel");
    const std::string relativeLabel = text("LblRelativeNoiseLevel");
    const std::string baseLevelLabel = text("LblBaseLevelType");
    const std::string areaLabel = text("LblMinimalFragmentArea");
    const std::string radiusLabel = text("LblWorkRadius");
    const wxFont font = zvkGetDefaultFont();
    // The widest of the five labels sets the width for all of them, so the controls beside them
    // line up. With labels 90, 120 and 70 pixels wide, each would get 120. The correction box
    // carries its own text and is left out.
    int labelWidth = 0;
    for (const std::string* label : {&absoluteLabel, &relativeLabel, &baseLevelLabel, &areaLabel, &radiusLabel})
        labelWidth = std::max(labelWidth, zvkGetTextWidth(*label, font));

    // The pair must start with exactly one box on, as OnLevelCheck only ever mirrors one into the
    // other. Their labels are empty because the number field in the same row carries the text.
    m_absoluteCheck = makeCheckBox(this, zvkIds.NoiseFilterAbsolute.GetId(), "", true);
    m_relativeCheck = makeCheckBox(this, zvkIds.NoiseFilterRelative.GetId(), "", false);
    m_absoluteField = zvkCreateSettingsNumberField(this, {absoluteLabel, labelWidth, 0, 255, 10});
    m_relativeField = zvkCreateSettingsNumberField(this, {relativeLabel, labelWidth, 0, 255, 10});

    m_baseLevelChoice = new zvkChoiceCtrl(this, wxID_ANY);
    m_baseLevelChoice->SetLabel(baseLevelLabel, labelWidth, wxLEFT);
    // Appended in ascending order, so the position in the list is the baseLevelType value that
    // SetParameters and GetParameters exchange with it.
    for (int method = 0; method < zvkQZRBaseLevelMethodCount; ++method)
        m_baseLevelChoice->Append(zvkToWxString(zvkQZRImage::GetBaseLevelMethodName(method)));
    m_baseLevelChoice->SetSelection(0);
    m_baseLevelChoice->FitToMinSize();

    m_minimalAreaField = zvkCreateSettingsNumberField(this, {areaLabel, labelWidth, 0, 30000, 0});
    m_workRadiusField = zvkCreateSettingsNumberField(this, {radiusLabel, labelWidth, 0, 1000, 0});
    m_correctionCheck = makeCheckBox(this, zvkIds.NoiseFilterCorrection.GetId(), text("LblMakeIntensityCorrection"),
                                     false);

    layOut();
    // With the relative box off at the start, this leaves the absolute field open and closes the
    // relative one.
    applyLevelRule();

    Bind(wxEVT_CHECKBOX, &zvkQZRNoiseFilterPanel::OnLevelCheck, this, zvkIds.NoiseFilterAbsolute.GetId());
    Bind(wxEVT_CHECKBOX, &zvkQZRNoiseFilterPanel::OnLevelCheck, this, zvkIds.NoiseFilterRelative.GetId());
    Bind(wxEVT_CHECKBOX, &zvkQZRNoiseFilterPanel::OnCorrectionCheck, this, zvkIds.NoiseFilterCorrection.GetId());
    Bind(wxEVT_CHOICE, &zvkQZRNoiseFilterPanel::OnChoice, this);
}

void zvkQZRNoiseFilterPanel::layOut()
{
    const auto levelRow = [](zvkULongTextCtrl* field, wxCheckBox* check) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(field->GetSizer());
        row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
        return row;
    };
    // Equal stretch spacers on both sides centre the box: in a row 200 pixels wide, a box of 120
    // gets 40 on each side. This needs the wxEXPAND given below, without which the row would have
    // no spare width to share.
    auto* correctionRow = new wxBoxSizer(wxHORIZONTAL);
    correctionRow->AddStretchSpacer();
    correctionRow->Add(m_correctionCheck);
    correctionRow->AddStretchSpacer();

    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(levelRow(m_absoluteField, m_absoluteCheck), 0, wxBOTTOM, border);
    rows->Add(levelRow(m_relativeField, m_relativeCheck), 0, wxBOTTOM, border);
    rows->Add(m_baseLevelChoice->GetSizer(), 0, wxBOTTOM, border);
    rows->Add(m_minimalAreaField->GetSizer(), 0, wxBOTTOM, border);
    rows->Add(m_workRadiusField->GetSizer());
    rows->Add(correctionRow, 1, wxEXPAND | wxTOP, border);

    zvkSetSettingsPanelSizer(this, m_groupBox, rows, wxALL, border);
}

void zvkQZRNoiseFilterPanel::applyLevelRule()
{
    // On a disabled panel the rule would reopen one of the fields, for instance when SetParameters
    // is called. Nothing is lost by leaving, since Enable applies the rule when the panel is
    // switched on again.
    if (!IsThisEnabled())
        return;
    // Only the relative box is read, because the absolute one is kept as its opposite.
    const bool relative = m_relativeCheck->GetValue();
    m_absoluteField->Enable(!relative);
    m_relativeField->Enable(relative);
}

void zvkQZRNoiseFilterPanel::SetParameters(const zvkQZRNoiseFilterParameters& parameters)
{
    m_absoluteField->SetValue(parameters.absoluteNoiseLevel);
    m_relativeField->SetValue(parameters.relativeNoiseLevel);
    // Setting a wxCheckBox from code sends no event, so OnLevelCheck does not run: both boxes have
    // to be set here, and the rule applied at the end, by hand. For the same reason loading
    // parameters does not report a change through these boxes.
    m_relativeCheck->SetValue(parameters.useRelativeNoiseLevel);
    m_absoluteCheck->SetValue(!parameters.useRelativeNoiseLevel);
    m_baseLevelChoice->SetSelection(static_cast<int>(parameters.baseLevelType));
    m_minimalAreaField->SetValue(parameters.minimalFragmentArea);
    m_workRadiusField->SetValue(parameters.workRadius);
    m_correctionCheck->SetValue(parameters.makeIntensityCorrection);
    applyLevelRule();
}

zvkQZRNoiseFilterParameters zvkQZRNoiseFilterPanel::GetParameters()
{
    // Both levels are returned whichever is in use, so the closed field's number survives a round
    // trip: with absolute 10, relative 25 and the relative box on, the result holds 10 and 25.
    zvkQZRNoiseFilterParameters parameters;
    parameters.absoluteNoiseLevel = m_absoluteField->GetValue();
    parameters.relativeNoiseLevel = m_relativeField->GetValue();
    parameters.minimalFragmentArea = m_minimalAreaField->GetValue();
    parameters.workRadius = m_workRadiusField->GetValue();
    parameters.useRelativeNoiseLevel = m_relativeCheck->GetValue();
    parameters.baseLevelType = static_cast<std::uint32_t>(m_baseLevelChoice->GetSelection());
    parameters.makeIntensityCorrection = m_correctionCheck->GetValue();
    return parameters;
}

bool zvkQZRNoiseFilterPanel::Enable(bool enable)
{
    // The panel itself goes first, because applyLevelRule below asks for its enabled state and
    // would return early if it were still off.
    const bool changed = zvkPanel::Enable(enable);
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_absoluteField, m_relativeField, m_absoluteCheck, m_relativeCheck,
                                          m_baseLevelChoice, m_minimalAreaField, m_workRadiusField, m_correctionCheck})
        control->Enable(enable);
    if (m_groupBox)
        m_groupBox->Enable(enable);
    // The loop has just opened both level fields, so the rule must close the unused one again.
    // When disabling, everything is already closed and the rule has nothing to do.
    if (enable)
        applyLevelRule();
    return changed;
}

void zvkQZRNoiseFilterPanel::sendChanged()
{
    zvkSendSettingsChanged(this, zvkEVT_NOISE_FILTER_CHANGED);
}

void zvkQZRNoiseFilterPanel::OnLevelCheck(wxCommandEvent& event)
{
    // The other box takes the opposite state, so clearing a box works like ticking its partner. If
    // absolute is on and the user clears it, IsChecked is false, relative becomes true, and the
    // rule moves the open field to relative.
    wxCheckBox* other = event.GetId() == zvkIds.NoiseFilterAbsolute.GetId() ? m_relativeCheck : m_absoluteCheck;
    other->SetValue(!event.IsChecked());
    applyLevelRule();
    // Sent last, so that a listener calling GetParameters from its handler finds the boxes already
    // in agreement.
    sendChanged();
}

void zvkQZRNoiseFilterPanel::OnCorrectionCheck(wxCommandEvent& /*event*/)
{
    // The correction setting opens or closes no other control, so reporting it is enough.
    sendChanged();
}

void zvkQZRNoiseFilterPanel::OnChoice(wxCommandEvent& /*event*/)
{
    // The raw choice event stops here, as it is not skipped; parents get the panel's own change
    // event instead.
    sendChanged();
}
