#pragma once
#include <filesystem>

// A fresh folder under the system's temporary folder, removed with all its
// contents when the object dies.
class TempDir {
public:
    TempDir();
    // In the given folder.
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Where to make a TempDir on a file system held in memory: /dev/shm when the
// machine has one, else the temporary folder. For tests of many processes
// whose many small syncs to disk would only make them slow.
std::filesystem::path memoryFolderParent();
