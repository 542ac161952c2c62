#include "foundation/language.h"
#include "shell/help_file.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/modal_recorder.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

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
    for (const Case& entry : {Case{"/usr/bin/rostrix", "eng", "rostrixHelpEng.htb"},
                              Case{"/apps/My Prog.exe", "rus", "MyProgHelpRus.htb"},
                              Case{"PROG.EXE", "eng", "PROGHelpEng.htb"}}) {
        auto application = makeTestApplication();
        ASSERT_TRUE(application->Start({entry.program, "lang=" + entry.language}));
        EXPECT_EQ(application->GetHelpFilePath(zvkFindLanguage(entry.language)), (help / entry.expected).string());
        application->OnExit();
    }
}

TEST(Help, EnglishBookStandsInAndAMissingBookIsReported)
{
    PrivateFolders folders;
    const std::filesystem::path help = folders.data() / "tamzo" / "Help";
    auto application = makeTestApplication();
    ASSERT_TRUE(application->Start({"rostrix", "lang=rus"}));

    ModalRecorder boxes(zvkID_OK);
    application->ShowHelp();
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "Файл справки " + (help / "rostrixHelpRus.htb").string() + " не найден!");

    touch(help / "rostrixHelpEng.htb");
    EXPECT_EQ(application->FindHelpBook(), (help / "rostrixHelpEng.htb").string());
    touch(help / "rostrixHelpRus.htb");
    EXPECT_EQ(application->FindHelpBook(), (help / "rostrixHelpRus.htb").string());
    application->OnExit();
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
    const std::vector<std::string> expected = {"/opt/viewer", book.string()};
    EXPECT_EQ(zvkHelpViewerArguments("/opt/viewer", application->FindHelpBook()), expected);
    application->OnExit();
}
