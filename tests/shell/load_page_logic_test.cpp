// The load page's rules that need no window: the order of the subject list,
// the column widths, the search's matcher, the sibling programs and the
// sample folder.
#include "foundation/language.h"
#include "foundation/reg_file.h"
#include "shell/list_client_data.h"
#include "shell/list_column_widths.h"
#include "shell/qzr_capture_storage.h"
#include "shell/sample_folder.h"
#include "shell/sibling_programs.h"
#include "shell/subject_list_order.h"
#include "shell/subject_search.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The arguments come in the order of the list's columns, but the row's fields take the category
// before the count, so the last two change places here.
zvkYEBFileListClientData row(const std::string& path, const std::string& name, const std::string& count,
                             const std::string& category)
{
    return {path, name, category, count};
}

TEST(SubjectListOrder, ComparesTheChosenColumnAsBytesInTheSignsDirection)
{
    const zvkYEBFileListClientData a = row("/d/a.yeb", "anna", "10/12", "Group B");
    const zvkYEBFileListClientData b = row("/d/B.yeb", "Boris", "9/9", "Group A");
    struct Case {
        // The size of the value picks the column (1 path, 2 name, 3 count, 4 category) and its
        // sign the direction. Zero and numbers beyond 4 either way make all rows equal. INT_MIN is
        // among them because its negation doesn't fit an int.
        int sortValue;
        int expected; // of comparing a with b
    } cases[] = {
        {1, 1},           // "/d/a" after "/d/B": bytes, capitals first
        {-1, -1}, {2, 1}, // "anna" after "Boris"
        {3, -1},          // "10/12" before "9/9"
        {-3, 1},  {4, 1}, // "Group B" after "Group A"
        {0, 0},   {5, 0}, {-7, 0}, {INT_MIN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zvkCompareSubjectRows(a, b, c.sortValue), c.expected) << c.sortValue;
        // Swapping the rows must turn the sign, as a sort needs a consistent order.
        EXPECT_EQ(zvkCompareSubjectRows(b, a, c.sortValue), -c.expected) << c.sortValue;
    }
    EXPECT_EQ(zvkCompareSubjectRows(a, a, 2), 0);
    // Bytes above 127 come after ASCII.
    EXPECT_GT(zvkCompareSubjectRows(row("", "Ж", "", ""), row("", "Z", "", ""), 2), 0);
}

TEST(SubjectListOrder, AHeaderClickTurnsTheSortedColumnAndKeepsTheDirectionForAnother)
{
    // A click on the sorted column turns the sign: 1 becomes -1. Another column takes over the
    // sign: -2 with column 3 gives -3. From 0, which has no direction, the order starts ascending,
    // and column 0 leaves the value as it was.
    struct Case {
        int sortValue;
        int column;
        int expected;
    } cases[] = {
        {1, 1, -1}, {-1, 1, 1}, {2, 3, 3}, {-2, 3, -3}, {-4, 1, -1}, {0, 2, 2}, {3, 0, 3}, {-3, 0, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zvkNextSortValue(c.sortValue, c.column), c.expected) << c.sortValue << " " << c.column;
}

TEST(ListColumnWidths, ShareTheWidthAndNeverGoBelowZero)
{
    // The first column is fixed at 50 and the next two take a quarter each; the last gets half
    // less those 50: 200 - 50 = 150.
    EXPECT_EQ(zvkCaptureListColumnWidths(400), (std::array<int, 4>{50, 100, 100, 150}));
    // The shares are 35, 25 and 15 percent, then a quarter less the fixed 50: 250 - 50 = 200. The
    // last column is not simply what remains: at 203 the others add up to 201, yet it gets 0,
    // because 50.75 - 50 is cut from 0.75.
    EXPECT_EQ(zvkSubjectListColumnWidths(1000), (std::array<int, 5>{50, 350, 250, 150, 200}));
    // Products are cut towards zero.
    EXPECT_EQ(zvkSubjectListColumnWidths(203), (std::array<int, 5>{50, 71, 50, 30, 0}));
    // Half of 60 less 50 is -20, which is raised to 0; the columns may then be wider together than
    // the list.
    EXPECT_EQ(zvkCaptureListColumnWidths(60), (std::array<int, 4>{50, 15, 15, 0}));
    EXPECT_EQ(zvkSubjectListColumnWidths(0), (std::array<int, 5>{50, 0, 0, 0, 0}));
}

// Builds a subject in memory; the path is only a label and nothing is loaded from it. A negative
// sex or an empty category leaves its key out of the document, which is how the cases for missing
// values are made.
std::shared_ptr<zvkQZRCaptureStorage> subject(const std::string& name, int sex, const std::string& comment,
                                              const std::string& category)
{
    auto storage = std::make_shared<zvkQZRCaptureStorage>("/subjects/s.yeb", -1);
    zvkFrame& document = storage->GetDocument();
    document.SetString("Name", name);
    if (sex >= 0)
        document.SetLong("Sex", sex);
    document.SetString("Comment", comment);
    if (!category.empty())
        document.SetString("AdditionalData>Category", category);
    return storage;
}

TEST(SubjectSearch, MatchesEachCriterionAsTheSearchAsks)
{
    struct Case {
        const char* what;
        // The fields are name, category, sex and remark, in that order. Empty text and a sex of -1
        // ask for nothing. Name and category ignore case, Cyrillic included, while the remark is
        // matched by exact case; all three match anywhere inside the text. A subject without a
        // stored sex counts as 0, so a search for 0 finds it.
        zvkSubjectSearchCriteria criteria;
        std::shared_ptr<zvkQZRCaptureStorage> storage;
        bool expected;
    } cases[] = {
        {"no criterion", {}, subject("Anyone", 2, "", ""), true},
        {"name in any case", {"ann", "", -1, ""}, subject("Anna", 0, "", ""), true},
        {"name inside", {"ann", "", -1, ""}, subject("JOHANN", 0, "", ""), true},
        {"name missing", {"ann", "", -1, ""}, subject("Boris", 0, "", ""), false},
        {"Cyrillic name in any case", {"анна", "", -1, ""}, subject("АННА Петрова", 1, "", ""), true},
        {"remark exact", {"", "", -1, "ann"}, subject("X", 0, "hanna", ""), true},
        {"remark case-sensitive", {"", "", -1, "ann"}, subject("X", 0, "HANNA", ""), false},
        {"category inside", {"", "group", -1, ""}, subject("X", 0, "", "Group A"), true},
        {"category equal", {"", "group", -1, ""}, subject("X", 0, "", "group"), true},
        {"category absent", {"", "group", -1, ""}, subject("X", 0, "", ""), false},
        {"Cyrillic category", {"", "группа", -1, ""}, subject("X", 0, "", "ГРУППА 1"), true},
        {"male", {"", "", 0, ""}, subject("X", 0, "", ""), true},
        {"male without Sex", {"", "", 0, ""}, subject("X", -1, "", ""), true},
        {"female misses male", {"", "", 1, ""}, subject("X", 0, "", ""), false},
        {"female", {"", "", 1, ""}, subject("X", 1, "", ""), true},
        {"female misses Sex 2", {"", "", 1, ""}, subject("X", 2, "", ""), false},
        {"every criterion", {"ann", "a", 1, "note"}, subject("Joanne", 1, "a note", "Staff"), true},
        {"one criterion fails", {"ann", "b", 1, "note"}, subject("Joanne", 1, "a note", "Staff"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zvkSubjectMatches(c.storage, c.criteria), c.expected) << c.what;
}

// Makes the missing parent folders too. The file gets no execute permission, so the search below
// has to accept a program by its presence.
void touch(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n";
}

TEST(SiblingPrograms, ListsInstalledComponentsThatProcessSubjectsInEnumerationOrder)
{
    // Has to come before the block below, which saves the components key.
    EXPECT_TRUE(zvkFindSiblingPrograms().empty()); // no components key

    TempDir home;
    {
        zvkRegFile common("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Common", 3, "");
        common.AddString("home_directory", "");
        common.SetString("home_directory", home.path().string());
        common.Save();

        zvkRegFile components("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Components", 3, "");
        // Each entry tests one condition: Snapmere is installed but doesn't process subjects,
        // Velquist does but has no file on disk, and Sindro's name holds a backslash that must
        // become a folder separator. Only Orvano and Sindro meet both conditions.
        struct Component {
            const char* name;
            bool processSubjects;
            const char* executable;
            const char* installedAt; // below Bin, or nothing
        } list[] = {
            {"Orvano", true, "orvano", "orvano"},
            {"Snapmere", false, "snapmere", "snapmere"},
            {"Velquist", true, "velquist", nullptr},
            {"Sindro", true, "Tools\\sindro", "Tools/sindro"},
        };
        for (const Component& component : list) {
            components.AddBool("ProcessSubjects", false, component.name);
            components.AddString("ExecutableFilename", "", component.name);
            components.SetBool("ProcessSubjects", component.processSubjects, component.name);
            components.SetString("ExecutableFilename", component.executable, component.name);
            if (component.installedAt)
                touch(home / "Bin" / component.installedAt);
        }
        components.Save();
    }

    // The order of subkeys belongs to the registry file, so it is read back from there instead of
    // being assumed to be the order of writing.
    std::vector<std::string> expectedOrder;
    for (const std::string& name :
         zvkRegFile("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Components", 3, "").GetSubKeyNames()) {
        if (name == "Orvano" || name == "Sindro")
            expectedOrder.push_back(name);
    }
    const std::vector<zvkSiblingProgram> programs = zvkFindSiblingPrograms();
    // A wrong count stops the test before the loop uses the same index on both lists.
    ASSERT_EQ(programs.size(), 2u);
    for (std::size_t i = 0; i < programs.size(); ++i)
        EXPECT_EQ(programs[i].name, expectedOrder[i]);
    for (const zvkSiblingProgram& program : programs) {
        const std::string expected = (home / "Bin" / (program.name == "Orvano" ? "orvano" : "Tools/sindro")).string();
        EXPECT_EQ(program.executablePath, expected);
    }
}

TEST(SiblingPrograms, TheExecutableLiesInTheHomeDirectorysBinFolder)
{
    EXPECT_EQ(zvkSiblingExecutablePath("/p", "x"), "/p/Bin/x");
    // A slash at the end of the home directory isn't doubled, and an empty home gives a relative
    // path, not one starting at the root.
    EXPECT_EQ(zvkSiblingExecutablePath("/p/", "x"), "/p/Bin/x");
    EXPECT_EQ(zvkSiblingExecutablePath("", "x"), "Bin/x");
    EXPECT_EQ(zvkSiblingExecutablePath("/p", "Sub\\x.exe"), "/p/Bin/Sub/x.exe");
}

TEST(SampleFolder, IsTheLanguagesFolderOfDemoDataElseEnglish)
{
    TempDir data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    const std::filesystem::path demo = data / "tamzo" / "DemoData";
    std::filesystem::create_directories(demo / "Eng");

    // Language 1 asks for "Rus", which doesn't exist yet, so the English folder is the answer.
    ASSERT_TRUE(zvkSetLanguage(1));
    EXPECT_EQ(zvkGetSampleFolder(), (demo / "Eng").string());
    std::filesystem::create_directories(demo / "Rus");
    // The same call now gives another folder, so the disk must be looked at on each call; a
    // remembered answer would fail here.
    EXPECT_EQ(zvkGetSampleFolder(), (demo / "Rus").string());
    ASSERT_TRUE(zvkSetLanguage(0));
    EXPECT_EQ(zvkGetSampleFolder(), (demo / "Eng").string());
    // The language is shared by the whole process, so it is put back for the tests that follow.
    zvkResetLanguage();
}

TEST(SampleFolder, FallsBackToTheInstalledSamplesOnlyWhenTheHomeHasNone)
{
    TempDir root;
    const std::filesystem::path home = root / "home";
    const std::filesystem::path program = root / "prefix" / "bin";
    // The installed samples are found from the program's folder: up from "bin" to the prefix, then
    // down into "share".
    const std::filesystem::path installed = root / "prefix" / "share" / "tamzo" / "DemoData";
    struct Case {
        std::vector<std::filesystem::path> folders;
        int language;
        std::filesystem::path expected;
    };
    // The home comes before the language: in the first case its English folder wins over installed
    // Russian samples. With no folder anywhere, the home's English path is still returned,
    // although it doesn't exist.
    for (const Case& entry : {
             Case{{home / "DemoData" / "Eng", installed / "Rus"}, 1, home / "DemoData" / "Eng"},
             Case{{installed / "Eng", installed / "Rus"}, 1, installed / "Rus"},
             Case{{installed / "Eng"}, 1, installed / "Eng"},
             Case{{installed / "Eng", installed / "Rus"}, 0, installed / "Eng"},
             Case{{}, 1, home / "DemoData" / "Eng"},
         }) {
        // Both trees are cleared on each pass; otherwise the home folder made for the first case
        // would win in the second as well. The program's folder goes with the prefix and is made
        // again.
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(root / "prefix");
        std::filesystem::create_directories(program);
        for (const std::filesystem::path& folder : entry.folders)
            std::filesystem::create_directories(folder);
        ASSERT_TRUE(zvkSetLanguage(entry.language));
        EXPECT_EQ(zvkGetSampleFolder(home.string(), program.string()), entry.expected.string())
            << entry.folders.size() << " folders, language " << entry.language;
    }
    zvkResetLanguage();
}

} // namespace
