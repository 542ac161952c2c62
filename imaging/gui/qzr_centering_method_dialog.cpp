/*
 * Keeps no parameter values of its own: the constructor builds the panel and passes it to the base
 * class to lay out, and both parameter methods go straight through to the panel's controls.
 */
#include "imaging/gui/qzr_centering_method_dialog.h"

#include "imaging/gui/qzr_centering_method_panel.h"

zvkQZRCenteringMethodDialog::zvkQZRCenteringMethodDialog(wxWindow* parent)
    : zvkQZRSettingsDialog(parent, "tr_QZRCenteringMethod", "LblCenteringMethod", zvkCenteringMethodDialogKind)
{
    m_panel = new zvkQZRCenteringMethodPanel(this, wxID_ANY, false, false);
    LayOut(m_panel);
}

void zvkQZRCenteringMethodDialog::SetParameters(const zvkQZRCenteringMethodParameters& parameters)
{
    m_panel->SetParameters(parameters);
}

zvkQZRCenteringMethodParameters zvkQZRCenteringMethodDialog::GetParameters()
{
    return m_panel->GetParameters();
}
