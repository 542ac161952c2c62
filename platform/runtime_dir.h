#pragma once
// The per-user folder that holds lock files and messaging sockets:
// $XDG_RUNTIME_DIR/tamzo, else ~/.cache/tamzo/run.
#include <filesystem>
#include <optional>

// The folder, created with mode 0700 when missing and asked to. Nothing when
// it is missing or cannot be made, or when it is not a real folder owned by
// the user that only the user can open (it is then left as it is).
std::optional<std::filesystem::path> runtimeDirectory(bool create = true);
