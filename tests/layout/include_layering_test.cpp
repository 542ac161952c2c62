// Includes against the layering of the source tree (tests/layout/layers.h).
#include "tests/layout/layers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The header that an include line names, if it is one of the source tree's
// own: quoted, or between angle brackets with a layer's folder in front
// ("#include <views/name.h>").
std::optional<std::string> projectInclude(std::string_view line)
{
    // With nothing but blanks left, find_first_not_of returns npos, and the min turns that into
    // the view's whole length. Passing npos on to remove_prefix would be undefined behaviour.
    const auto skipSpaces = [&line] { line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size())); };
    skipSpaces();
    // An include that has been commented out begins with a slash here and is dropped. Block
    // comments are not tracked, since each line is judged alone.
    if (!line.starts_with("#"))
        return std::nullopt;
    line.remove_prefix(1);
    skipSpaces();
    if (!line.starts_with("include"))
        return std::nullopt;
    // Seven is the length of "include". What follows may touch it, so #include"a.h" is read too,
    // while a longer word such as include_next leaves "_next" behind and fails the delimiter check
    // below.
    line.remove_prefix(7);
    skipSpaces();
    const bool quoted = line.starts_with("\"");
    if (!quoted && !line.starts_with("<"))
        return std::nullopt;
    line.remove_prefix(1);
    // The closing mark has to match the opening one. A line without it names no header, even if
    // the text before the line's end looks like one.
    const std::size_t end = line.find(quoted ? '"' : '>');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view header = line.substr(0, end);
    // Angle brackets also name system and library headers, so those count only when their folder
    // is a layer: wx/wx.h gives nothing, views/a.h is kept. A quoted name is returned whether or
    // not it has a layer, and the caller decides what to do with it.
    if (!quoted && !layerOf(header))
        return std::nullopt;
    return std::string(header);
}

TEST(IncludeLayering, ReadsTheSourceTreesIncludeLines)
{
    EXPECT_EQ(projectInclude("#include \"views/a.h\""), "views/a.h");
    EXPECT_EQ(projectInclude("  #  include  \"views/a.h\" // why"), "views/a.h");
    EXPECT_EQ(projectInclude("#include <views/a.h>"), "views/a.h");
    EXPECT_EQ(projectInclude("#include <container/gui/a.h>"), "container/gui/a.h");
    EXPECT_EQ(projectInclude("#include <wx/wx.h>"), std::nullopt);
    EXPECT_EQ(projectInclude("#include <string>"), std::nullopt);
    EXPECT_EQ(projectInclude("// #include \"views/a.h\""), std::nullopt);
    EXPECT_EQ(projectInclude("#include \"views/a.h"), std::nullopt);
    EXPECT_EQ(projectInclude("#include <views/a.h"), std::nullopt);
    EXPECT_EQ(projectInclude("#define X \"views/a.h\""), std::nullopt);
}

TEST(IncludeLayering, FollowsTheLayerOrder)
{
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    // The pairs cover each way mayUse can answer. container/gui (rank 9) may use container (8) but
    // not the reverse, which works only because layerOf picks the longest matching folder.
    // imaging/gui and foundation/gui share rank 5, so neither may use the other, and
    // unknown/header.h has no layer and is refused.
    const Case cases[] = {
        {"views/sector_rows.cpp", "media/finger_code.h", true},
        {"views/sector_rows.cpp", "container/finger_code.h", false},
        {"views/qzr_video_window.h", "container/gui/qzr_container.h", false},
        {"container/gui/qzr_container.cpp", "views/qzr_data_window.h", true},
        {"container/gui/qzr_container.cpp", "container/files_searcher.h", true},
        {"container/files_searcher.cpp", "container/gui/qzr_container.h", false},
        {"imaging/qzr_image.cpp", "uikit/fonts.h", false},
        {"media/avi_file.cpp", "uikit/fonts.h", false},
        {"uikit/message_dialog.cpp", "foundation/translate.h", true},
        {"foundation/frame.cpp", "foundation/gui/logbook.h", false},
        {"foundation/gui/logbook.cpp", "uikit/panel.h", true},
        {"imaging/gui/overlays.cpp", "foundation/gui/logbook.h", false},
        {"charts/plot.cpp", "views/image_panel.h", false},
        {"shell/application.cpp", "container/gui/qzr_container.h", true},
        {"shell/program/main.cpp", "shell/application.h", true},
        {"shell/application.cpp", "shell/program/help_book.h", false},
        {"shell/load_page.cpp", "tests/support/temp_dir.h", false},
        {"shell/load_page.cpp", "tools/frame_writer/frame_writer.h", false},
        {"tools/make_demo_data.cpp", "shell/application.h", true},
        {"tools/make_demo_data.cpp", "tools/synthetic_stills/still_file.h", true},
        {"tools/make_demo_data.cpp", "tests/shell/subject_files.h", false},
        {"tests/views/image_panel_test.cpp", "shell/application.h", true},
        {"tests/views/image_panel_test.cpp", "tools/synthetic_stills/still_file.h", true},
        {"platform/registry_store.cpp", "foundation/reg_file.h", false},
        {"shell/load_page.cpp", "unknown/header.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mayUse(c.file, c.header), c.allowed) << c.file << " -> " << c.header;
}

TEST(IncludeLayering, NoSourceIncludesAgainstTheLayerOrder)
{
    namespace fs = std::filesystem;
    const fs::path root = ROSTRIX_SOURCE_DIR;
    int checked = 0;
    forEachSourceTreeFile(root, [&checked](const fs::path& path, const std::string& relative) {
        const std::string extension = path.extension().string();
        if (extension != ".cpp" && extension != ".h")
            return;
        // This is an expectation, not an assertion, so one run lists every misplaced file instead
        // of stopping at the first.
        EXPECT_TRUE(layerOf(relative)) << relative << " lies in no layer";
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            const std::optional<std::string> header = projectInclude(line);
            // A header beside the source is named without a folder.
            if (header && header->find('/') != std::string::npos) {
                // A quoted header whose folder is no layer fails here as well, because mayUse
                // answers false when either side has none.
                EXPECT_TRUE(mayUse(relative, *header)) << relative << " includes " << *header;
            }
        }
        ++checked;
    });
    // Guards against a pass that proves nothing: with a wrong root folder or a walk that ends
    // early, hardly any file would be read and no include could fail.
    EXPECT_GT(checked, 100);
}

} // namespace
