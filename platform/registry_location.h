#pragma once
// Where the registry databases live.
#include <filesystem>
#include <optional>

enum class RegistryRoot { ClassesRoot, CurrentConfig, CurrentUser, LocalMachine, Users };

// The database file of a root: the user's under $XDG_CONFIG_HOME/tamzo (or
// ~/.config/tamzo), the machine's under /var/lib/tamzo; both in the folder
// named by ROSTRIX_REGISTRY_DIR when that is set. The other roots have no
// store here and give none.
std::optional<std::filesystem::path> registryDatabasePath(RegistryRoot root);
