/*
 * Makes uniquely named folders and deletes them again with their owner.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path())
{
}

TempDir::TempDir(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "rostrix-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern must be a writable buffer and afterwards
    // holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path memoryFolderParent()
{
    const std::filesystem::path shared = "/dev/shm";
    std::error_code ignored;
    if (std::filesystem::is_directory(shared, ignored) && access(shared.c_str(), W_OK | X_OK) == 0)
        return shared;
    return std::filesystem::temp_directory_path();
}
