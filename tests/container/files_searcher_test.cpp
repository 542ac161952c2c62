/*
 * Checks the search for video files, from the pattern language up to a walk over a real folder
 * tree. A pattern becomes an anchored regular expression in lower case, and each path is split
 * into a lower-case folder and name that are matched against it. The searcher reports folders and
 * files to a client, which may refuse a file or cancel. The recording client here keeps what it is
 * told, so results can be compared after the search.
 */
#include "container/files_searcher.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <wx/regex.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Sends the name through the same splitting as a real search, so case and extension are gone
// before the match: "xABC1.AVI" is matched as "xabc1".
bool takes(const std::string& pattern, const std::string& name)
{
    wxRegEx expression(wxString::FromUTF8(zvkWildcardToRegex(pattern)), wxRE_EXTENDED);
    std::string path = "/f/";
    path += name;
    // Validity is asked first, because an expression that failed to compile cannot be matched.
    return expression.IsValid() && expression.Matches(wxString::FromUTF8(zvkGetSearchedFileParts(path).name));
}

// Keeps found files in the order of arrival and plays the part of the list that the search fills.
class RecordingClient : public zvkFilesSearchClient {
public:
    // A negative limit means no cancelling. Otherwise the answer turns true as soon as that many
    // files are held.
    bool IsSearchCancelled() override { return cancelAfter >= 0 && static_cast<int>(files.size()) >= cancelAfter; }
    void ShowSearchedFolder(const std::string& folder) override { folders.push_back(folder); }
    bool AddFoundFile(const std::string& path) override
    {
        // Refusing a path already in the list is how the searcher learns not to count it.
        if (std::find(files.begin(), files.end(), path) != files.end())
            return false;
        files.push_back(path);
        return true;
    }

    std::vector<std::string> sortedFiles() const
    {
        // Directory order is unspecified, so comparisons need a sorted copy. The recorded order
        // stays untouched.
        std::vector<std::string> sorted = files;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    std::vector<std::string> folders;
    std::vector<std::string> files;
    int cancelAfter = -1;
};

// Each test gets its own fixture object and so its own tree, with wanted files, files in folders
// to skip, another extension and two links.
class FilesSearcher : public testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        for (const char* folder : {"clips", "RECYCLER", "System Volume Information", ".hidden", "clips/deep"})
            fs::create_directories(tree / folder);
        for (const char* file :
             {"clips/one.AVI", "clips/two.avi", "clips/deep/three.Avi", "clips/note.txt", "RECYCLER/gone.avi",
              "System Volume Information/gone.avi", ".hidden/kept.avi", "top.avi"})
            writeFileBytes(tree / file, "x");
        // A link back up the tree, and one named like a video.
        fs::create_directory_symlink(tree.path(), tree / "clips/loop");
        // Following the first link would walk the tree again and again. The second would be taken
        // for a video if the name alone decided.
        fs::create_directory_symlink(tree / "clips", tree / "clips/folder.avi");
    }

    std::string path(const std::string& relative) const { return (tree / relative).string(); }

    TempDir tree;
};

} // namespace

TEST(WildcardToRegex, PatternsTakeWhatTheySay)
{
    // Only * and ? are translated and brackets of all kinds, $ and ^ are literal, while the dot,
    // the bar and the plus keep their regular expression meaning. So "*ABC?" needs one character
    // after abc, and "A.B" takes any character in the middle.
    const struct {
        const char* pattern;
        const char* name;
        bool taken;
    } cases[] = {
        {"*ABC?", "abcd.avi", true}, {"*ABC?", "xABC1.AVI", true}, {"*ABC?", "abc.avi", false},
        {"A.B", "AXB.avi", true},    {"A.B", "a.b.avi", true},     {"A|B", "a.avi", true},
        {"A|B", "B.avi", true},      {"A|B", "ab.avi", false},     {"A|B", "xb.avi", false},
        {"(x)", "(x).avi", true},    {"(x)", "x.avi", false},      {"a+", "aaa.avi", true},
        {"[a]", "[a].avi", true},    {"$^{1}", "$^{1}.avi", true}, {"Жук*", "жУКИ.avi", true},
        {"*", "anything.avi", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(takes(c.pattern, c.name), c.taken) << c.pattern << " on " << c.name;
    // The group makes both anchors hold for each alternative. Without it, ^a|b$ would also take
    // "ab" and "xb".
    EXPECT_EQ(zvkWildcardToRegex("A|B"), "^(a|b)$");
    // The pattern's single backslash is doubled to stay literal, then * becomes .* and ? becomes a
    // single dot.
    EXPECT_EQ(zvkWildcardToRegex("a\\*?"), "^(a\\\\.*.)$");
}

TEST(WildcardToRegex, PatternsTheCompilerRefuse)
{
    // The plus is passed on unescaped, so one with nothing before it to repeat cannot be compiled.
    for (const char* pattern : {"+", "a|+"}) {
        wxRegEx expression;
        EXPECT_FALSE(expression.Compile(wxString::FromUTF8(zvkWildcardToRegex(pattern)), wxRE_EXTENDED)) << pattern;
    }
}

TEST(SearchedFileParts, FolderWithSlashAndNameWithoutExtension)
{
    // Only the last extension is cut, so "Run.1.AVI" keeps "run.1". The folder keeps its final
    // slash, which folder patterns have to match, and lower case covers Cyrillic too.
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/Data/Clips/Run.1.AVI", "/data/clips/", "run.1"},
        {"/top.avi", "/", "top"},
        {"/Данные/Кадр.avi", "/данные/", "кадр"},
        {"/a/noext", "/a/", "noext"},
    };
    for (const auto& c : cases) {
        const zvkSearchedFileParts parts = zvkGetSearchedFileParts(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
    }
}

TEST_F(FilesSearcher, WalksHiddenFoldersAndSkipsSystemOnesAndLinks)
{
    RecordingClient client;
    zvkQZRFilesSearcher searcher("*", "*", "avi", client);
    ASSERT_TRUE(searcher.IsFolderPatternValid());
    searcher.Search(tree.path().string());
    // Listed in sorted order to match sortedFiles. The extension is compared without case, so
    // one.AVI and three.Avi belong here.
    const std::vector<std::string> expected{path(".hidden/kept.avi"), path("clips/deep/three.Avi"),
                                            path("clips/one.AVI"), path("clips/two.avi"), path("top.avi")};
    EXPECT_EQ(client.sortedFiles(), expected);
    EXPECT_EQ(searcher.GetFilesAdded(), 5);
    // The file list alone would not show that a skipped folder was entered, so the announced
    // folders are checked as well.
    for (const std::string& folder : client.folders) {
        EXPECT_EQ(folder.find("RECYCLER"), std::string::npos);
        EXPECT_EQ(folder.find("loop"), std::string::npos);
    }
}

TEST_F(FilesSearcher, FolderAndNamePatternsMatchTheWholeParts)
{
    RecordingClient byFolder;
    // The pattern must cover the whole folder part, hence the leading * and the final slash.
    zvkQZRFilesSearcher deep("*/DEEP/", "*", "avi", byFolder);
    deep.Search(tree.path().string());
    EXPECT_EQ(byFolder.sortedFiles(), std::vector<std::string>{path("clips/deep/three.Avi")});

    RecordingClient byName;
    // three, two and top begin with t once in lower case. one does not.
    zvkQZRFilesSearcher named("*", "t*", "avi", byName);
    named.Search(tree.path().string());
    EXPECT_EQ(byName.sortedFiles(),
              (std::vector<std::string>{path("clips/deep/three.Avi"), path("clips/two.avi"), path("top.avi")}));
}

TEST_F(FilesSearcher, ListedFilesDoNotCountAndCancelStops)
{
    RecordingClient client;
    // The path is in the list before the search starts, so the client refuses it and the count
    // stays 0 although the file matched.
    client.files.push_back(path("top.avi"));
    zvkQZRFilesSearcher searcher("*", "top", "avi", client);
    searcher.Search(tree.path().string());
    EXPECT_EQ(searcher.GetFilesAdded(), 0);

    RecordingClient cancelling;
    // After the first accepted file the client reports cancellation, and the search must stop
    // before adding a second.
    cancelling.cancelAfter = 1;
    zvkQZRFilesSearcher stopped("*", "*", "avi", cancelling);
    stopped.Search(tree.path().string());
    EXPECT_EQ(cancelling.files.size(), 1u);
}

TEST_F(FilesSearcher, RefusedPatternIsKnownBeforeAnyWalk)
{
    RecordingClient client;
    // The patterns are compiled on construction. A caller can therefore reject a bad one without
    // calling Search, and each pattern is judged separately.
    zvkQZRFilesSearcher searcher("+", "*", "avi", client);
    EXPECT_FALSE(searcher.IsFolderPatternValid());
    EXPECT_TRUE(searcher.IsNamePatternValid());
    EXPECT_TRUE(client.folders.empty());
}
