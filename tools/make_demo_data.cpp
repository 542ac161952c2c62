// Writes the program's sample subjects into <home>/DemoData, where the
// program loads them at start, unless the English samples are already there.
// <home> is found as the program finds it, or given with --home (the build
// writes the samples that are installed with the program so); no program
// lock is taken, so it may run beside the program. Needs no display.
//   make_demo_data [--home FOLDER]
#include "shell/help_file.h"
#include "tools/demo_subjects.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv)
{
    std::filesystem::path home;
    if (argc == 3 && std::strcmp(argv[1], "--home") == 0 && *argv[2]) {
        home = argv[2];
    } else if (argc != 1) {
        std::fputs("usage: make_demo_data [--home FOLDER]\n"
                   "Writes the sample subjects into FOLDER/DemoData (default: the program's data folder).\n",
                   stderr);
        return 2;
    }

    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);

    if (home.empty())
        home = zvkGetHomeDirectory();
    const std::filesystem::path demoFolder = home / "DemoData";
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
