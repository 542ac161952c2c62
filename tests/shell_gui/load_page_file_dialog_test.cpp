// File > on the load page opens the program's own file dialog, not an answer
// of the modal hook: cancelled it loads nothing, and a chosen file that is no
// subject file is not read.
#include "tests/shell_gui/load_page_fixture.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/modal_recorder.h"
#include "uikit/advanced_button.h"
#include "uikit/message_dialog.h"
#include "uikit/wx_string.h"

#include <wx/dirctrl.h>

#include <fstream>
#include <optional>

namespace fs = std::filesystem;

TEST_F(LoadPageTest, FileOpensTheProgramsDialogWhereCancelLoadsNothingAndAForeignFileIsNotRead)
{
    // One subject is listed beforehand, so an unchanged list is told apart from one that was
    // emptied.
    const std::string listed = load("listed.yeb");
    const fs::path chosen = folder / "chosen";
    fs::create_directories(chosen);
    const std::string foreign = (chosen / "foreign.yeb").string();
    std::ofstream(foreign) << "not a subject";
    // The folder selected in the tree is the one in which the dialog is expected to open.
    page->GetFolderTree()->ExpandPath(zvkToWxString(chosen.string()));
    page->GetFolderTree()->SelectPath(zvkToWxString(chosen.string()));
    // The fixture alone has no ModalScript, so this click really opens the dialog, and
    // RunWithFileDialog has to drive it.
    const auto openFile = [this] {
        auto* button = dynamic_cast<zvkAdvancedButton*>(page->FindWindow(wxID_OPEN));
        ASSERT_NE(button, nullptr);
        button->Click();
    };

    const ShownFileDialog cancelled = RunWithFileDialog(openFile);
    EXPECT_TRUE(cancelled.shown);
    EXPECT_EQ(cancelled.title, "Open data file");
    EXPECT_EQ(fs::path(cancelled.folder), chosen);
    EXPECT_EQ(column(1), std::vector<std::string>{listed});

    // The recorder is created only once the dialog is up, so it sees just the box that follows the
    // choice.
    std::optional<ModalRecorder> boxes;
    const ShownFileDialog chosenForeign = RunWithFileDialog(openFile, [&](zvkFileDialogWindow& window) {
        boxes.emplace(zvkID_OK);
        ChooseInFileDialog(window, foreign);
    });
    EXPECT_TRUE(chosenForeign.shown);
    // Empty if the callback never ran; the accesses below would then be undefined.
    ASSERT_TRUE(boxes);
    ASSERT_EQ(boxes->requests.size(), 1u);
    EXPECT_EQ(boxes->requests[0].kind, zvkMessageBoxKind);
    EXPECT_EQ(boxes->requests[0].text, "File read error: " + foreign + "!");
    EXPECT_EQ(column(1), std::vector<std::string>{listed});
}
