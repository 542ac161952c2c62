#pragma once
// The modal dialog around a noise-filter panel. The panel's change events
// go on to the dialog's parent, as the dialog's own.
#include "imaging/gui/qzr_settings_dialog.h"
#include "imaging/qzr_noise_filter_parameters.h"

// What the dialog shows the modal hook as.
inline constexpr const char* zvkNoiseFilterDialogKind = "noise filter dialog";

class zvkQZRNoiseFilterPanel;

class zvkQZRNoiseFilterDialog : public zvkQZRSettingsDialog {
public:
    explicit zvkQZRNoiseFilterDialog(wxWindow* parent);

    void SetParameters(const zvkQZRNoiseFilterParameters& parameters);
    zvkQZRNoiseFilterParameters GetParameters();
    zvkQZRNoiseFilterPanel* GetPanel() const { return m_panel; }

private:
    // The event takes the dialog's id and the dialog as its object.
    void OnNoiseFilterChanged(wxCommandEvent& event);

    zvkQZRNoiseFilterPanel* m_panel;
};
