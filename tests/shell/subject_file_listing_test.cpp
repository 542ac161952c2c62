#include "shell/subject_file_listing.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(SubjectFileListing, EverySubjectFileBelowTheFolderSortedByPath)
{
    TempDir root;
    const fs::path samples = root / "Eng";
    for (const char* name : {"b.yeb", "A.YEB", ".hidden.yeb", "sub/c.Yeb", "sub/.inner/d.yeb", "x.txt", "yeb",
                             "sub/e.yeb.bak", "z.yebx"}) {
        fs::create_directories((samples / name).parent_path());
        writeFileBytes(samples / name, "x");
    }
    // A folder that links back to its parent, and one that leads elsewhere:
    // neither is entered.
    fs::create_directory_symlink(samples, samples / "sub" / "loop");
    fs::create_directories(root / "elsewhere");
    writeFileBytes(root / "elsewhere" / "f.yeb", "x");
    fs::create_directory_symlink(root / "elsewhere", samples / "link");

    const std::vector<std::string> expected = {
        (samples / ".hidden.yeb").string(), (samples / "A.YEB").string(),      (samples / "b.yeb").string(),
        (samples / "sub/.inner/d.yeb").string(), (samples / "sub/c.Yeb").string(),
    };
    EXPECT_EQ(zvkListSubjectFiles(samples.string()), expected);
    EXPECT_TRUE(zvkListSubjectFiles((root / "missing").string()).empty());
    EXPECT_TRUE(zvkListSubjectFiles((samples / "b.yeb").string()).empty());
}
