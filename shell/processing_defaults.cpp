/*
 * Holds the shared settings as globals, default-constructed at load and overwritten with the
 * program defaults when the toolkit initialises its modules.
 */
#include "shell/processing_defaults.h"

zvkQZRNoiseFilterParameters zvkDefaultNoiseFilter;
zvkQZRCenteringMethodParameters zvkDefaultCenteringMethod;
zvkQZRViewSchemeParameters zvkDefaultViewScheme;

// Registers the class so the toolkit can find and create the module.
wxIMPLEMENT_DYNAMIC_CLASS(zvkQZRWizardModule, wxModule);

bool zvkQZRWizardModule::OnInit()
{
    zvkDefaultNoiseFilter = zvkQZRNoiseFilterParameters::GetProgramDefault();
    zvkDefaultCenteringMethod = zvkQZRCenteringMethodParameters::GetProgramDefault();
    zvkDefaultViewScheme = zvkQZRViewSchemeParameters::GetProgramDefault();
    return true;
}
