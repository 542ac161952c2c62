#pragma once
// The layering of the source tree (README, Layout): a folder includes and
// links only its own code and that of the folders below it. tests/ may use
// anything; tools/ anything but tests/, so that nothing made from tools/
// (the sample subjects) depends on test code.
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct Layer {
    std::string_view folder;
    int rank;
};

// Lower ranks lie below; folders of one rank do not use each other.
//
// One class spans two layers: zvkQZRImage (imaging/) declares DrawOverlays,
// which draws through the toolkit, and imaging/gui defines it, so that the
// headless analysis links no window code. Only code that links imaging/gui
// may call it.
inline constexpr std::array<Layer, 16> layers{{
    {"platform", 0},
    {"resources", 0}, // the compiled-in dictionaries and pictures
    {"foundation", 1},
    {"imaging", 2},
    {"media", 3},
    {"uikit", 4},
    {"foundation/gui", 5},
    {"imaging/gui", 5},
    {"charts", 6},
    {"views", 7},
    {"container", 8},
    {"container/gui", 9},
    {"shell", 10},
    {"shell/program", 11},
    {"tools", 12},
    {"tests", 13},
}};

// The layer of a path relative to the source folder: the longest folder
// that holds it.
inline std::optional<Layer> layerOf(std::string_view path)
{
    std::optional<Layer> found;
    for (const Layer& layer : layers) {
        const bool inside = path.starts_with(layer.folder) && path.size() > layer.folder.size() &&
            path[layer.folder.size()] == '/';
        if (inside && (!found || layer.folder.size() > found->folder.size()))
            found = layer;
    }
    return found;
}

// Whether code at one path may use (include, link) what lies at another.
inline bool mayUse(std::string_view user, std::string_view used)
{
    const std::optional<Layer> from = layerOf(user);
    const std::optional<Layer> to = layerOf(used);
    if (!from || !to)
        return false;
    if (from->folder == "tests" || from->folder == to->folder)
        return true;
    return to->folder != "tests" && to->rank < from->rank;
}

// Calls visit with every file of the source tree and its path relative to
// the root; build folders and the repository's own files hold nothing of ours.
inline void forEachSourceTreeFile(const std::filesystem::path& root,
                                  const std::function<void(const std::filesystem::path&, const std::string&)>& visit)
{
    namespace fs = std::filesystem;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (!it->is_directory())
            visit(it->path(), relative);
        else if (relative.starts_with("build") || relative.starts_with("."))
            it.disable_recursion_pending();
    }
}
