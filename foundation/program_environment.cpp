/*
 * Keeps one process-wide record of the program's names, data directory and named mutex, filled by
 * zvkInitProgram and emptied by zvkShutdownProgram. The getters return copies, which are empty or
 * false outside that span. The record has no lock, so neither call may overlap with readers on
 * other threads.
 */
#include "foundation/program_environment.h"

#include "foundation/language.h"
#include "foundation/program_information.h"
#include "foundation/reg_file.h"
#include "platform/named_mutex.h"

#include <memory>

namespace {

struct ProgramEnvironment {
    bool initialised = false;
    bool anotherInstance = false;
    std::string programName;
    std::string shortCompanyName;
    std::string dataDirectory;
    std::unique_ptr<NamedMutex> mutex;
} environment;

std::string readDataDirectory()
{
    zvkRegFile settings("HKEY_LOCAL_MACHINE", "", 1, "Common");
    // Declared before Load, with the empty text as its default.
    settings.AddString("home_directory", "");
    settings.Load();
    return settings.GetString("home_directory");
}

} // namespace

void zvkInitProgram(int languageIndex)
{
    // Drops the mutex of the earlier call first; otherwise it would still exist when the new one
    // of the same name is made.
    if (environment.initialised)
        zvkShutdownProgram();
    zvkSetLanguage(languageIndex);
    environment.anotherInstance = false;
    const zvkProgramInformation& program = zvkGetProgramInformation();
    environment.programName = program.GetName();
    environment.shortCompanyName = program.GetShortCompanyName();
    environment.dataDirectory = readDataDirectory();
    bool existed = false;
    // The mutex is named after programName, which must be set by now.
    environment.mutex = std::make_unique<NamedMutex>(environment.programName, existed);
    // A mutex that is not held is dropped, but existed still decides the answer below.
    if (!environment.mutex->IsHeld())
        environment.mutex.reset();
    environment.anotherInstance = existed;
    environment.initialised = true;
}

void zvkShutdownProgram()
{
    environment.initialised = false;
    environment.anotherInstance = false;
    environment.programName.clear();
    environment.shortCompanyName.clear();
    environment.dataDirectory.clear();
    zvkResetLanguage();
    environment.mutex.reset();
}

std::string zvkGetProgramName()
{
    return environment.programName;
}

std::string zvkGetShortCompanyName()
{
    return environment.shortCompanyName;
}

std::string zvkGetDataDirectory()
{
    return environment.dataDirectory;
}

bool zvkIsAnotherInstanceRunning()
{
    return environment.anotherInstance;
}

// Looks at the moment of the call, while zvkIsAnotherInstanceRunning repeats what was found at the
// start.
bool zvkIsInstanceRunning(const std::string& name)
{
    return namedMutexExists(name);
}
