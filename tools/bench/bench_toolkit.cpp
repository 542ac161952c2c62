#include "tools/bench/bench_toolkit.h"

#include <wx/app.h>
#include <wx/init.h>

#include <memory>

wxIMPLEMENT_APP_NO_MAIN(wxApp);

bool BenchToolkitStarted()
{
    // GTK starts only with a program name to give it.
    static char name[] = "imaging_bench";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    static const auto toolkit = std::make_unique<wxInitializer>(count, arguments);
    return toolkit->IsOk();
}
