/*
 * Works out where the manual and the installed data lie and builds the command that opens the
 * manual in its viewer. The search joins the home folder and the installed data folder with a file
 * name made from program and language, and takes the first regular file it meets. Each call asks
 * the environment and the disk anew; nothing is cached.
 */
#include "shell/help_file.h"

#include "foundation/language.h"
#include "foundation/program_environment.h"
#include "foundation/program_information.h"
#include "platform/case_fold.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

std::string zvkGetHomeDirectory()
{
    const std::string machineHome = zvkGetDataDirectory();
    if (!machineHome.empty())
        return machineHome;
    // A variable that is set but empty counts as unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return (std::filesystem::path(dataHome) / "tamzo").string();
    const char* home = std::getenv("HOME");
    // A path must not be built from a null pointer, so without HOME the result is the relative
    // .local/share/tamzo.
    return (std::filesystem::path(home ? home : "") / ".local" / "share" / "tamzo").string();
}

std::string zvkGetProgramFolder()
{
    std::error_code error;
    // With the error code form a failed read throws nothing and gives an empty path, hence an
    // empty folder.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().string();
}

std::string zvkGetInstalledDataDirectory(const std::string& programFolder)
{
    // The ".." is folded by text alone, without the disk: /opt/x/bin gives /opt/x/share/tamzo.
    return (std::filesystem::path(programFolder) / ".." / "share" / "tamzo").lexically_normal().string();
}

std::string zvkHelpFileName(const std::string& programFileName, const std::string& languageLabel)
{
    std::string stem = programFileName;
    const std::string extension = ".exe";
    // The size test comes first because the subtraction would wrap round for a name shorter than
    // four characters.
    if (stem.size() >= extension.size() &&
        equalsFolded(std::string_view(stem).substr(stem.size() - extension.size()), extension))
        stem.resize(stem.size() - extension.size());
    std::string name;
    // "My Prog.exe" with the label "English" gives "MyProgHelpEnglish.htb".
    for (char character : stem + "Help" + languageLabel)
        if (character != ' ')
            name += character;
    return name + ".htb";
}

std::string zvkFindHelpBook(const std::string& homeDirectory, const std::string& programFolder,
                            const std::string& programFileName, const std::string& languageLabel)
{
    const std::string english = zvkGetLanguageLabel(0);
    // The folder is the outer loop, so an English manual under home wins over an installed one in
    // the wanted language.
    for (const std::filesystem::path& folder :
         {std::filesystem::path(homeDirectory) / "Help",
          std::filesystem::path(zvkGetInstalledDataDirectory(programFolder)) / "Help"}) {
        for (const std::string& label : {languageLabel, english}) {
            const std::filesystem::path book = folder / zvkHelpFileName(programFileName, label);
            std::error_code error;
            if (std::filesystem::is_regular_file(book, error))
                return book.string();
        }
    }
    return {};
}

std::string zvkHelpViewerPath()
{
    return (std::filesystem::path(zvkGetProgramFolder()) / "rostrix-help").string();
}

std::string zvkHelpViewerInstanceName()
{
    return zvkGetProgramInformation().GetName() + " help";
}

std::vector<std::string> zvkHelpViewerArguments(const std::string& viewerPath, const std::string& bookPath)
{
    return {viewerPath, bookPath};
}
