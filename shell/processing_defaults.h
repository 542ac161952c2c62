#pragma once
// The processing settings every program of the family starts with; the main
// window hands them to its container page. A toolkit module fills them
// before the application starts.
#include "imaging/qzr_centering_method_parameters.h"
#include "imaging/qzr_noise_filter_parameters.h"
#include "imaging/qzr_view_scheme_parameters.h"

#include <wx/module.h>

extern zvkQZRNoiseFilterParameters zvkDefaultNoiseFilter;
extern zvkQZRCenteringMethodParameters zvkDefaultCenteringMethod;
extern zvkQZRViewSchemeParameters zvkDefaultViewScheme;

class zvkQZRWizardModule : public wxModule {
public:
    bool OnInit() override;
    void OnExit() override { }

private:
    wxDECLARE_DYNAMIC_CLASS(zvkQZRWizardModule);
};
