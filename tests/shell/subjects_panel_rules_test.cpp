/*
 * Checks the rules behind the subjects panel that need no window: column widths, one-line texts,
 * unique capture labels, and the choice of captured files to remove. The first three work on plain
 * values; the last runs on a real folder tree, because links and folders matter to it.
 */
#include "shell/subjects_panel_rules.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(SubjectsPanelRules, ColumnsShareTheWidthAndNeverGoNegative)
{
    using Widths = std::array<int, 6>;
    // The second column gets a third, 300, and the last what remains: 900 - 300 - 320 = 280, where
    // 320 is 50 + 3 * 90.
    EXPECT_EQ(zvkSubjectsPanelSubjectColumns(900), (Widths{50, 300, 90, 90, 90, 280}));
    // Here the second column gets a fifth, 200, and the last 1000 - 200 - 455 = 345.
    EXPECT_EQ(zvkSubjectsPanelCaptureColumns(1000), (Widths{50, 200, 135, 135, 135, 345}));
    // w - w/3 - 320 is -1 at 478 and -2 at 477, which the toolkit reads as
    // "size to fit": the last column gets nothing instead.
    EXPECT_EQ(zvkSubjectsPanelSubjectColumns(479)[5], 0);
    EXPECT_EQ(zvkSubjectsPanelSubjectColumns(478)[5], 0);
    EXPECT_EQ(zvkSubjectsPanelSubjectColumns(477)[5], 0);
    EXPECT_EQ(zvkSubjectsPanelCaptureColumns(0), (Widths{50, 0, 135, 135, 135, 0}));
    // 570 / 5 is 114, and 570 - 114 - 455 leaves 1, which is kept as it is.
    EXPECT_EQ(zvkSubjectsPanelCaptureColumns(570)[5], 1);
}

TEST(SubjectsPanelRules, LineBreaksBecomeOneBlankEach)
{
    // "\r\n" counts as one break, while two "\n" in a row give two blanks.
    EXPECT_EQ(zvkLineBreaksToBlanks("one\ntwo\r\nthree\rfour"), "one two three four");
    EXPECT_EQ(zvkLineBreaksToBlanks("\n\n"), "  ");
    EXPECT_EQ(zvkLineBreaksToBlanks(""), "");
}

TEST(SubjectsPanelRules, ACaptureLabelCountsUpPastTakenOnes)
{
    const std::vector<std::string> labels = {"Visit", "Other", "Visit(1)"};
    // "Visit(1)" is taken too, so the count goes on to 2. The comparison minds case: "visit" is
    // free beside "Visit".
    EXPECT_EQ(zvkUniqueCaptureLabel("Visit", labels), "Visit(2)");
    EXPECT_EQ(zvkUniqueCaptureLabel("Other", labels), "Other(1)");
    EXPECT_EQ(zvkUniqueCaptureLabel("visit", labels), "visit");
    EXPECT_EQ(zvkUniqueCaptureLabel("New", {}), "New");
}

TEST(SubjectsPanelRules, OnlyReportedFilesDirectlyInTheFoldersAreTakenBack)
{
    TempDir root;
    const fs::path folder = root / "Anna (QZRImages)" / "Visit" / "Set";
    const fs::path deeper = folder / "sub";
    const fs::path other = root / "Anna (QZRImages)" / "Other" / "Set";
    for (const fs::path& path : {deeper, other})
        fs::create_directories(path);
    const std::string inside = (folder / "1R.bmp").string();
    const std::string nested = (deeper / "2R.bmp").string();
    const std::string elsewhere = (other / "3R.bmp").string();
    const std::string unreported = (folder / "4R.bmp").string();
    for (const std::string& path : {inside, nested, elsewhere, unreported})
        writeFileBytes(path, "x");
    // The link lies directly in the folder but is no file of its own, so it must be left alone.
    const std::string link = (folder / "5R.bmp").string();
    fs::create_symlink(elsewhere, link);
    const std::string missing = (folder / "6R.bmp").string();

    const std::vector<std::string> reported = {inside, nested, elsewhere, link, missing, inside, deeper.string()};
    // The folder matches despite its closing slash, and the empty entry matches nothing. Of the
    // reported paths only "1R.bmp" qualifies, and it comes back once although it was reported
    // twice.
    EXPECT_EQ(zvkCapturedFilesToRemove(reported, {folder.string() + "/", ""}), (std::vector<std::string>{inside}));
    EXPECT_TRUE(zvkCapturedFilesToRemove(reported, {}).empty());
}
