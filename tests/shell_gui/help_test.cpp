/*
 * Checks which help book is looked up for a program name and language, where it is searched for,
 * and how its path reaches the viewer. Tests that go through an application set up private folders
 * first, start it with a program path and a "lang=" argument, query it and end it with OnExit. The
 * search order is checked without an application, by handing the home and program folders straight
 * to zvkFindHelpBook.
 */
#include "foundation/language.h"
#include "shell/help_file.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/modal_recorder.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

// The parent folders come first because ofstream creates none. The unnamed stream closes at the
// end of its statement, so the file is complete on return.
void touch(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "book";
}

} // namespace

TEST(Help, BookPathsFollowTheProgramFileAndTheLanguage)
{
    PrivateFolders folders;
    const std::filesystem::path help = folders.data() / "tamzo" / "Help";
    struct Case {
        std::string program;
        std::string language;
        std::string expected;
    };
    // "/apps/My Prog.exe" with "rus" loses its folder, its extension and the blank, giving MyProg
    // + Help + Rus.htb. "PROG.EXE" shows that an upper-case extension goes too, while the name
    // keeps its case.
    for (const Case& entry :
         {Case{"/usr/bin/rostrix", "eng", "rostrixHelpEng.htb"}, Case{"/apps/My Prog.exe", "rus", "MyProgHelpRus.htb"},
          Case{"PROG.EXE", "eng", "PROGHelpEng.htb"}}) {
        auto application = makeTestApplication();
        ASSERT_TRUE(application->Start({entry.program, "lang=" + entry.language}));
        // No book is written in this test, so the path must come back whether or not the file
        // exists.
        EXPECT_EQ(application->GetHelpFilePath(zvkFindLanguage(entry.language)), (help / entry.expected).string());
        application->OnExit();
    }
}

TEST(Help, EnglishBookStandsInAndAMissingBookIsReported)
{
    PrivateFolders folders;
    const std::filesystem::path help = folders.data() / "tamzo" / "Help";
    auto application = makeTestApplication();
    // A program name whose books the build has not installed beside the tests.
    ASSERT_TRUE(application->Start({"prog", "lang=rus"}));

    ModalRecorder boxes(zvkID_OK);
    application->ShowHelp();
    // Asserted, since the next line indexes the first request. The box names the Russian book,
    // although the English one is missing too.
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "Файл справки " + (help / "progHelpRus.htb").string() + " не найден!");

    // English alone is found first, then Russian wins once it appears. The same running
    // application answers both times, so an earlier result must not stick.
    touch(help / "progHelpEng.htb");
    EXPECT_EQ(application->FindHelpBook(), (help / "progHelpEng.htb").string());
    touch(help / "progHelpRus.htb");
    EXPECT_EQ(application->FindHelpBook(), (help / "progHelpRus.htb").string());
    application->OnExit();
}

TEST(Help, HomeBooksComeFirstThenTheInstalledOnesEachInTheLanguageThenInEnglish)
{
    TempDir root;
    const std::filesystem::path home = root / "home";
    const std::filesystem::path program = root / "prefix" / "bin";
    const std::filesystem::path installed = root / "prefix" / "share" / "tamzo" / "Help";
    struct Case {
        std::vector<std::filesystem::path> books;
        std::string language;
        std::filesystem::path expected;
    };
    const std::filesystem::path homeEng = home / "Help" / "rostrixHelpEng.htb";
    const std::filesystem::path homeRus = home / "Help" / "rostrixHelpRus.htb";
    const std::filesystem::path installedEng = installed / "rostrixHelpEng.htb";
    const std::filesystem::path installedRus = installed / "rostrixHelpRus.htb";
    for (const Case& entry : {
             Case{{homeRus, homeEng, installedRus, installedEng}, "Rus", homeRus},
             Case{{homeEng, installedRus, installedEng}, "Rus", homeEng},
             Case{{installedRus, installedEng}, "Rus", installedRus},
             Case{{installedRus, installedEng}, "Eng", installedEng},
             Case{{installedEng}, "Rus", installedEng},
             Case{{}, "Rus", {}},
         }) {
        // Leftover books would decide the next case: homeRus from the first would beat the homeEng
        // expected in the second.
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(root / "prefix");
        std::filesystem::create_directories(program);
        for (const std::filesystem::path& book : entry.books)
            touch(book);
        EXPECT_EQ(zvkFindHelpBook(home.string(), program.string(), "rostrix", entry.language), entry.expected.string())
            << entry.books.size() << " books, " << entry.language;
    }
    // A folder where a book belongs is no book.
    std::filesystem::create_directories(homeEng);
    // The last case left no books, so this folder is the only thing bearing a book's name.
    EXPECT_EQ(zvkFindHelpBook(home.string(), program.string(), "rostrix", "Eng"), "");
}

TEST(Help, ViewerGetsThePathAsOneArgumentWhateverItHolds)
{
    PrivateFolders folders;
    const std::filesystem::path home = folders.data() / "my \"odd\" home";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const std::filesystem::path book = home / "tamzo" / "Help" / "rostrixHelpEng.htb";
    touch(book);
    auto application = makeTestApplication();
    ASSERT_TRUE(application->Start({"rostrix", "lang=eng"}));
    // Quotes and blanks stay as they are inside the second element, with no escaping added.
    const std::vector<std::string> expected = {"/opt/viewer", book.string()};
    EXPECT_EQ(zvkHelpViewerArguments("/opt/viewer", application->FindHelpBook()), expected);
    application->OnExit();
}
