/*
 * Holds one borrowed pointer that the request functions check before forwarding, so the services
 * object must be removed with null before it is destroyed.
 */
#include "uikit/application_services.h"

namespace {

zvkApplicationServices* installed = nullptr;

} // namespace

void zvkSetApplicationServices(zvkApplicationServices* services)
{
    installed = services;
}

zvkApplicationServices* zvkGetApplicationServices()
{
    return installed;
}

void zvkShowApplicationHelp()
{
    if (installed)
        installed->ShowHelp();
}

void zvkSetApplicationExitCode(int code)
{
    if (installed)
        installed->SetExitCode(code);
}

bool zvkIsDebugMode()
{
    return installed && installed->IsDebugMode();
}
