/*
 * Checks that zvkSplitPath cuts at the last slash, then cuts the name at its last dot, and skips
 * outputs passed as null.
 */
#include "foundation/path_split.h"

#include <gtest/gtest.h>

TEST(SplitPath, FolderNameAndExtension)
{
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
        const char* extension;
    };
    // The root keeps its slash as directory, and a leading dot starts no extension: ".profile" is
    // all name, while ".hidden.bmp" splits at the second dot.
    const Case cases[] = {
        {"/data/subject/1R.bmp", "/data/subject", "1R", "bmp"},
        {"/data/subject/", "/data/subject", "", ""},
        {"/1R.bmp", "/", "1R", "bmp"},
        {"/", "/", "", ""},
        {"1R.bmp", "", "1R", "bmp"},
        {"frames/archive.tar.gz", "frames", "archive.tar", "gz"},
        {"home/.profile", "home", ".profile", ""},
        {"home/.hidden.bmp", "home", ".hidden", "bmp"},
        {"name.", "", "name", ""},
        {"a/Subject (frames)/video", "a/Subject (frames)", "video", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // Prefilled so that a part left unassigned differs from one set to empty.
        std::string directory = "x", name = "x", extension = "x";
        zvkSplitPath(c.path, &directory, &name, &extension);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(SplitPath, FillsOnlyThePartsGiven)
{
    std::string extension;
    zvkSplitPath("/data/1R.avi", nullptr, nullptr, &extension);
    EXPECT_EQ(extension, "avi");
}
