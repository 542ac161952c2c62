#include "shell/sample_folder.h"

#include "foundation/file_system.h"
#include "foundation/language.h"
#include "shell/help_file.h"


std::string zvkGetSampleFolder()
{
    std::string base = zvkGetHomeDirectory();
    if (!base.empty() && base.back() != '/')
        base += '/';
    base += "DemoData/";

    std::string folder = base;
    folder += zvkGetLanguageLabel(zvkGetCurrentLanguageIndex());
    if (zvkIsDirectory(folder))
        return folder;
    std::string fallback = base;
    fallback += zvkGetLanguageLabel(0);
    return fallback;
}
