// Writes the program's sample subjects into <home>/DemoData, where the
// program loads them at start, unless the English samples are already there.
// <home> is found as the program finds it; no program lock is taken, so it
// may run beside the program.
//   make_demo_data
#include "shell/help_file.h"
#include "tools/demo_subjects.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <filesystem>

int main()
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);

    const std::filesystem::path demoFolder = std::filesystem::path(zvkGetHomeDirectory()) / "DemoData";
    std::error_code error;
    if (std::filesystem::exists(demoFolder / "Eng", error)) {
        std::printf("Sample subjects already in %s\n", demoFolder.c_str());
        return 0;
    }
    const int failures = WriteDemoData(demoFolder);
    if (failures > 0) {
        std::fprintf(stderr, "make_demo_data: %d files could not be written\n", failures);
        return 1;
    }
    std::printf("Sample subjects written to %s\n", demoFolder.c_str());
    return 0;
}
