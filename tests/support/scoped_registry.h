#pragma once
// The settings of the test kept in a fresh folder for as long as the object
// lives, on a file system held in memory where there is one: for tests of
// many processes saving settings, whose syncs to disk would only make them
// slow. Processes forked meanwhile use it too.
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <string>

class ScopedRegistry {
public:
    ScopedRegistry() : m_folder(memoryFolderParent())
    {
        if (const char* old = std::getenv(variable))
            m_old = old;
        setenv(variable, m_folder.path().c_str(), 1);
    }
    ~ScopedRegistry() { setenv(variable, m_old.c_str(), 1); }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

private:
    static constexpr const char* variable = "ROSTRIX_REGISTRY_DIR";
    TempDir m_folder;
    std::string m_old;
};
