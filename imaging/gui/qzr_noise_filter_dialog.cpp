/*
 * Puts the noise-filter panel in a settings dialog, leaves the parameters in the panel's controls,
 * and relays the panel's change events outwards.
 */
#include "imaging/gui/qzr_noise_filter_dialog.h"

#include "imaging/gui/qzr_noise_filter_panel.h"

zvkQZRNoiseFilterDialog::zvkQZRNoiseFilterDialog(wxWindow* parent)
    : zvkQZRSettingsDialog(parent, "tr_QZRNoiseFilter", "LblNoiseFilter", zvkNoiseFilterDialogKind)
{
    m_panel = new zvkQZRNoiseFilterPanel(this, wxID_ANY, false);
    LayOut(m_panel);
    Bind(zvkEVT_NOISE_FILTER_CHANGED, &zvkQZRNoiseFilterDialog::OnNoiseFilterChanged, this);
}

void zvkQZRNoiseFilterDialog::SetParameters(const zvkQZRNoiseFilterParameters& parameters)
{
    m_panel->SetParameters(parameters);
}

zvkQZRNoiseFilterParameters zvkQZRNoiseFilterDialog::GetParameters()
{
    return m_panel->GetParameters();
}

void zvkQZRNoiseFilterDialog::OnNoiseFilterChanged(wxCommandEvent& event)
{
    // wxWidgets dialogs keep command events from climbing to their parent, so it is called
    // directly. Relabelling comes first because the parent's handlers run inside ProcessEvent.
    event.SetEventObject(this);
    event.SetId(GetId());
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}
