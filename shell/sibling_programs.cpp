/*
 * Reads the family's registry keys to find the sibling programs. Both lookups join the home
 * directory from the "Common" key with a file name from a component's sub-key, through
 * zvkSiblingExecutablePath. The list keeps components that process subjects and whose file exists,
 * while the single lookup returns the path unchecked.
 */
#include "shell/sibling_programs.h"

#include "foundation/file_system.h"
#include "foundation/reg_file.h"

#include <algorithm>

namespace {

// The maker's family keys, absolute under "Software".
constexpr const char* commonKey = "Pelorak\\QZR Software\\Common";
constexpr const char* componentsKey = "Pelorak\\QZR Software\\Components";
constexpr int absoluteScope = 3;

std::string familyHomeDirectory()
{
    zvkRegFile common("HKEY_LOCAL_MACHINE", commonKey, absoluteScope, "");
    common.AddString("home_directory", "");
    common.Load();
    return common.GetString("home_directory");
}

} // namespace

std::string zvkSiblingExecutablePath(const std::string& homeDirectory, const std::string& executableFileName)
{
    std::string path = homeDirectory;
    // The slash is added just when it is missing: "D:/Fam" with "Sub\Tool.exe" gives
    // "D:/Fam/Bin/Sub/Tool.exe", and an empty home gives "Bin/Sub/Tool.exe".
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += "Bin/";
    // The family's installers write the name with Windows separators.
    std::string name = executableFileName;
    std::replace(name.begin(), name.end(), '\\', '/');
    path += name;
    return path;
}

std::vector<zvkSiblingProgram> zvkFindSiblingPrograms()
{
    const std::string home = familyHomeDirectory();
    zvkRegFile components("HKEY_LOCAL_MACHINE", componentsKey, absoluteScope, "");
    const std::vector<std::string> names = components.GetSubKeyNames();
    // Both values are declared under each sub-key first, so that the one Load after the loop
    // covers all the components.
    for (const std::string& name : names) {
        components.AddBool("ProcessSubjects", false, name);
        components.AddString("ExecutableFilename", "", name);
    }
    components.Load();

    std::vector<zvkSiblingProgram> programs;
    for (const std::string& name : names) {
        if (!components.GetBool("ProcessSubjects", name))
            continue;
        std::string path = zvkSiblingExecutablePath(home, components.GetString("ExecutableFilename", name));
        if (zvkIsRegularFile(path))
            programs.push_back({name, std::move(path)});
    }
    return programs;
}

std::string zvkSiblingProgramFile(const std::string& name)
{
    // The key is read anew at each call, so a change in the registry since the list was made is
    // seen.
    zvkRegFile components("HKEY_LOCAL_MACHINE", componentsKey, absoluteScope, "");
    components.AddString("ExecutableFilename", "", name);
    components.Load();
    return zvkSiblingExecutablePath(familyHomeDirectory(), components.GetString("ExecutableFilename", name));
}
