/*
 * Maps a registry root to the path of its database file, or to none for roots that have no store.
 * The environment is read afresh on every call and nothing is created on disk; a non-empty
 * ROSTRIX_REGISTRY_DIR takes precedence over both standard places.
 */
#include "platform/registry_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path homeFolder()
{
    std::string home = environment("HOME");
    if (home.empty()) {
        // HOME unset and HOME empty look the same here; both fall back to the password entry of
        // the real user id.
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    }
    return home;
}

std::filesystem::path userConfigFolder()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    const std::filesystem::path configured = environment("XDG_CONFIG_HOME");
    if (configured.is_absolute())
        return configured;
    return homeFolder() / ".config";
}

} // namespace

std::optional<std::filesystem::path> registryDatabasePath(RegistryRoot root)
{
    const bool user = root == RegistryRoot::CurrentUser;
    if (!user && root != RegistryRoot::LocalMachine)
        return std::nullopt;
    const std::string redirected = environment("ROSTRIX_REGISTRY_DIR");
    if (!redirected.empty())
        return std::filesystem::path(redirected) / (user ? "user.sqlite" : "machine.sqlite");
    if (user)
        return userConfigFolder() / "tamzo" / "registry.sqlite";
    return std::filesystem::path("/var/lib/tamzo/registry.sqlite");
}
