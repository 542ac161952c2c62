/*
 * Exercises the removal of folder contents, whole folders and files matching a pattern, on real
 * temporary trees with symbolic links leading out of them. Each tree has an outside part that must
 * survive, which shows that links are removed as entries and not followed. Failures are produced
 * by a replaceable removal hook that also records the order of requests.
 */
#include "uikit/folder_removal.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every name below the folder, relative to it, links not followed.
std::set<std::string> contents(const fs::path& folder)
{
    // A sorted set makes the comparison independent of the order in which the file system lists
    // entries.
    std::set<std::string> names;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
        names.insert(it->path().lexically_relative(folder).string());
    return names;
}

// Lets every removal but those of one name through to the system, and
// records each path it is asked for.
class FailingRemover {
public:
    explicit FailingRemover(std::string failingName) : m_failingName(std::move(failingName))
    {
        // The hook is shared by the process and keeps a pointer to this object, so the object
        // can't be copied and must take the hook out when it goes.
        zvkSetEntryRemover([this](const std::string& path) {
            asked.push_back(path);
            // The name is compared first, so the failing entry never reaches zvkRemoveEntry and
            // stays on disk.
            return fs::path(path).filename() != m_failingName && zvkRemoveEntry(path);
        });
    }
    ~FailingRemover() { zvkSetEntryRemover({}); }
    FailingRemover(const FailingRemover&) = delete;
    FailingRemover& operator=(const FailingRemover&) = delete;

    std::vector<std::string> asked;

private:
    std::string m_failingName;
};

// A folder with hidden files, nested folders and links to an outside file and
// an outside folder.
struct Tree {
    TempDir folder;
    TempDir outside;

    Tree()
    {
        writeFileBytes(outside / "target.bmp", "keep");
        fs::create_directory(outside / "folder");
        writeFileBytes(outside / "folder" / "inner.bmp", "keep");

        writeFileBytes(folder / "a.bmp", "a");
        writeFileBytes(folder / ".hidden", "h");
        fs::create_directories(folder / "sub" / ".deeper");
        writeFileBytes(folder / "sub" / "b.bmp", "b");
        writeFileBytes(folder / "sub" / ".deeper" / "c.bmp", "c");
        fs::create_symlink(outside / "target.bmp", folder / "file-link.bmp");
        fs::create_symlink(outside / "folder", folder / "sub" / "folder-link");
    }

    // Expects exactly these three names, so a test that adds something to the outside folder has
    // to remove it before calling this.
    void expectOutsideIntact() const
    {
        EXPECT_EQ(contents(outside.path()), (std::set<std::string>{"target.bmp", "folder", "folder/inner.bmp"}));
    }
};

} // namespace

TEST(EmptyDirectory, RemovesEverythingInsideButFollowsNoLink)
{
    Tree tree;
    EXPECT_TRUE(zvkEmptyDirectory(tree.folder.path().string()));
    EXPECT_TRUE(fs::is_directory(tree.folder.path()));
    EXPECT_TRUE(fs::is_empty(tree.folder.path()));
    tree.expectOutsideIntact();

    // The folder is empty by now, which still counts as success; a missing path or a file does
    // not.
    EXPECT_TRUE(zvkEmptyDirectory(tree.folder.path().string() + "/"));
    EXPECT_FALSE(zvkEmptyDirectory((tree.folder / "missing").string()));
    writeFileBytes(tree.folder / "file", "x");
    EXPECT_FALSE(zvkEmptyDirectory((tree.folder / "file").string()));
}

TEST(RemoveDirectory, RemovesTheFolderWithItsContents)
{
    Tree tree;
    const fs::path link = tree.outside / "link-to-folder";
    fs::create_symlink(tree.folder.path(), link);
    // A link is no folder: neither it nor what it points to is touched.
    EXPECT_FALSE(zvkRemoveDirectory(link.string()));
    // With a trailing slash the system resolves the link to the folder behind it, so this form
    // needs a check of its own.
    EXPECT_FALSE(zvkRemoveDirectory(link.string() + "/"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::exists(tree.folder / "a.bmp"));

    EXPECT_TRUE(zvkRemoveDirectory(tree.folder.path().string()));
    EXPECT_FALSE(fs::exists(tree.folder.path()));
    // A folder that is already gone is a failure here, unlike for zvkRemoveDirectoryTree.
    EXPECT_FALSE(zvkRemoveDirectory(tree.folder.path().string()));
    // The link lies in the outside folder and would be an extra name in the comparison below.
    fs::remove(link);
    tree.expectOutsideIntact();
}

TEST(EmptyDirectory, StopsAtTheFirstRemovalThatFails)
{
    struct Case {
        const char* failing;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        bool (*remove)(const std::string& folder);
    };
    // The failing entries lie at different depths: directly in the folder, two levels down, and a
    // subfolder that can only go after its contents. The last pattern is in capitals and must
    // still find "a.bmp".
    const Case cases[] = {
        {"a.bmp", [](const std::string& folder) { return zvkEmptyDirectory(folder); }},
        {"c.bmp", [](const std::string& folder) { return zvkEmptyDirectory(folder); }},
        {".deeper", [](const std::string& folder) { return zvkRemoveDirectory(folder); }},
        {"a.bmp", [](const std::string& folder) { return zvkRemoveFiles(folder, "*.BMP", nullptr); }},
    };
    for (const Case& c : cases) {
        Tree tree;
        // Declared after the tree and so destroyed before it: the hook is out again when the
        // temporary folders are cleaned up.
        FailingRemover remover(c.failing);
        EXPECT_FALSE(c.remove(tree.folder.path().string())) << c.failing;
        ASSERT_FALSE(remover.asked.empty());
        EXPECT_EQ(fs::path(remover.asked.back()).filename(), c.failing) << "nothing is removed after the failure";
        // The path was asked for once, so a failed removal is not tried again.
        EXPECT_EQ(std::count(remover.asked.begin(), remover.asked.end(), remover.asked.back()), 1);
        tree.expectOutsideIntact();
    }
}

TEST(RemoveFiles, RemovesTheMatchingFilesOfTheFolderOnly)
{
    Tree tree;
    writeFileBytes(tree.folder / "B.BMP", "B");
    writeFileBytes(tree.folder / ".hidden.bmp", "h");
    writeFileBytes(tree.folder / "c.bmpx", "c");
    fs::create_directory(tree.folder / "folder.bmp");

    // Case is ignored and the star also matches a leading dot, so "B.BMP" and ".hidden.bmp" go.
    // The link "file-link.bmp" goes too, while its target stays. A folder with a matching name and
    // the files in subfolders are left alone.
    EXPECT_TRUE(zvkRemoveFiles(tree.folder.path().string(), "*.bmp", nullptr));
    EXPECT_EQ(contents(tree.folder.path()),
              (std::set<std::string>{".hidden", "c.bmpx", "folder.bmp", "sub", "sub/b.bmp", "sub/.deeper",
                                     "sub/.deeper/c.bmp", "sub/folder-link"}));
    tree.expectOutsideIntact();

    // The question mark stands for one character, here the "c".
    EXPECT_TRUE(zvkRemoveFiles(tree.folder.path().string(), "?.BMPX", nullptr));
    EXPECT_FALSE(fs::exists(tree.folder / "c.bmpx"));
}

TEST(RemoveFiles, AMissingFolderIsNothingToDo)
{
    TempDir temp;
    EXPECT_TRUE(zvkRemoveFiles((temp / "missing").string(), "*.bmp", nullptr));
    EXPECT_TRUE(zvkRemoveDirectoryTree((temp / "missing").string(), "*.bmp", nullptr));
}
