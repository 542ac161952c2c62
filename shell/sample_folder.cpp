#include "shell/sample_folder.h"

#include "foundation/language.h"
#include "shell/help_file.h"

#include <filesystem>
#include <system_error>

std::string zvkGetSampleFolder()
{
    std::string base = zvkGetHomeDirectory();
    if (!base.empty() && base.back() != '/')
        base += '/';
    base += "DemoData/";

    std::string folder = base;
    folder += zvkGetLanguageLabel(zvkGetCurrentLanguageIndex());
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return folder;
    std::string fallback = base;
    fallback += zvkGetLanguageLabel(0);
    return fallback;
}
