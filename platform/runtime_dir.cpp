/*
 * Finds the per-user runtime folder, makes its missing levels when asked, and returns it only if
 * it passes a final ownership and permission check. That check also runs with create false, where
 * it is what turns a missing folder into none.
 */
#include "platform/runtime_dir.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path homeDirectory()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

bool makeFolderIfMissing(const std::filesystem::path& path)
{
    // EEXIST counts as success even for a file or a link; isPrivateFolder sorts those out for the
    // final folder.
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// A folder of our own that nobody else can enter, reached without a link.
bool isPrivateFolder(const std::filesystem::path& path)
{
    struct stat status { };
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
        (status.st_mode & 0077) == 0;
}

} // namespace

std::optional<std::filesystem::path> runtimeDirectory(bool create)
{
    const auto makeFolder = [create](const std::filesystem::path& path) {
        return !create || makeFolderIfMissing(path);
    };
    std::filesystem::path folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        folder = std::filesystem::path(runtime) / "tamzo";
        if (!makeFolder(folder))
            return std::nullopt;
    } else {
        const std::filesystem::path home = homeDirectory();
        if (home.empty())
            return std::nullopt;
        folder = home / ".cache";
        for (const char* part : {"tamzo", "run"}) {
            // mkdir creates one level only, so each is made before the next is added: .cache, then
            // .cache/tamzo, and run after the loop.
            if (!makeFolder(folder))
                return std::nullopt;
            folder /= part;
        }
        if (!makeFolder(folder))
            return std::nullopt;
    }
    if (!isPrivateFolder(folder))
        return std::nullopt;
    return folder;
}
