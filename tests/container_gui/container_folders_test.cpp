// The folder texts of a container's file list.
#include "container/gui/container_folders.h"

#include <gtest/gtest.h>

// The shared start is cut back to just after its last separator: /data/ab/1R.bmp and
// /data/ac/1R.bmp share "/data/a", which gives "/data/". A single path gives no folder, while the
// same path twice does.
TEST(ContainerFolders, CommonFolderEndsAtTheLastSeparatorShared)
{
    struct Case {
        std::vector<std::string> paths;
        std::string folder;
    };
    const Case cases[] = {
        {{}, ""},
        {{"/data/a/1R.bmp"}, ""},
        {{"/data/a/1R.bmp", "/data/a/2R.bmp"}, "/data/a/"},
        // A shared start of a name is not a folder.
        {{"/data/ab/1R.bmp", "/data/ac/1R.bmp"}, "/data/"},
        {{"/data/a/1R.bmp", "/data/a/sub/2R.bmp", "/data/a/3R.bmp"}, "/data/a/"},
        {{"C:\\QZR\\1R.bmp", "C:\\QZR\\2R.bmp"}, "C:\\QZR\\"},
        {{"C:1R.bmp", "C:2R.bmp"}, "C:"},
        {{"a.bmp", "b.bmp"}, ""},
        {{"/x/same.bmp", "/x/same.bmp"}, "/x/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zvkGetCommonFolder(c.paths), c.folder) << (c.paths.empty() ? "none" : c.paths.front());
}

// A trailing separator makes no difference between folders. When they do differ, the parent of the
// first is returned: /data/a/ against /data/b gives /data/. The root stays itself.
TEST(ContainerFolders, ParentFolderOnlyWhenTheFoldersDiffer)
{
    EXPECT_EQ(zvkGetParentFolderIfDifferent("/data/a", "/data/a/"), "/data/a/");
    EXPECT_EQ(zvkGetParentFolderIfDifferent("/data/a/", "/data/b"), "/data/");
    EXPECT_EQ(zvkGetParentFolderIfDifferent("/data", "/other"), "/");
    EXPECT_EQ(zvkGetParentFolderIfDifferent("/", "/other"), "/");
}
