#pragma once
// The modal dialog around a centering-method panel, without group box and
// with the Set center button hidden.
#include "imaging/gui/qzr_settings_dialog.h"
#include "imaging/qzr_centering_method_parameters.h"

// What the dialog shows the modal hook as.
inline constexpr const char* zvkCenteringMethodDialogKind = "centering method dialog";

class zvkQZRCenteringMethodPanel;

class zvkQZRCenteringMethodDialog : public zvkQZRSettingsDialog {
public:
    explicit zvkQZRCenteringMethodDialog(wxWindow* parent);

    void SetParameters(const zvkQZRCenteringMethodParameters& parameters);
    zvkQZRCenteringMethodParameters GetParameters();
    zvkQZRCenteringMethodPanel* GetPanel() const { return m_panel; }

private:
    zvkQZRCenteringMethodPanel* m_panel;
};
