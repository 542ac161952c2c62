/*
 * Finds the sample folder by testing directories on disk in two steps: the home directory's base
 * before the installed one, then the current language's folder before that of language 0.
 */
#include "shell/sample_folder.h"

#include "foundation/file_system.h"
#include "foundation/language.h"
#include "shell/help_file.h"

std::string zvkGetSampleFolder()
{
    return zvkGetSampleFolder(zvkGetHomeDirectory(), zvkGetProgramFolder());
}

std::string zvkGetSampleFolder(const std::string& homeDirectory, const std::string& programFolder)
{
    std::string base = homeDirectory;
    if (!base.empty() && base.back() != '/')
        base += '/';
    base += "DemoData/";
    if (!zvkIsDirectory(base)) {
        std::string installed = zvkGetInstalledDataDirectory(programFolder);
        installed += "/DemoData/";
        // If neither base exists, the home one stays, so the returned path need not exist.
        if (zvkIsDirectory(installed))
            base = installed;
    }

    std::string folder = base;
    folder += zvkGetLanguageLabel(zvkGetCurrentLanguageIndex());
    if (zvkIsDirectory(folder))
        return folder;
    std::string fallback = base;
    fallback += zvkGetLanguageLabel(0);
    return fallback;
}
