// The program's start-up installs what every window expects of the process,
// and the GUI tests run with the same: taken away, the start-up puts it back.
#include "tests/shell_gui/test_application.h"
#include "tests/support/file_dialog_driver.h"
#include "uikit/file_dialog_seam.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <utility>

namespace {

void openDataFile()
{
    zvkFileDialogRequest request;
    request.title = "Open data file";
    zvkRunFileDialog(request);
}

} // namespace

TEST(ProgramStartupServices, TheStartUpInstallsTheFileDialogAndImageHandlers)
{
    PrivateFolders folders;
    zvkFileDialogProvider installed = zvkSetFileDialogProvider({});
    wxImage::CleanUpHandlers();
    wxImage::InitStandardHandlers();
    ASSERT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    EXPECT_FALSE(RunWithFileDialog(openDataFile).shown);

    auto application = makeTestApplication();
    ASSERT_TRUE(application->Start({"/opt/tamzo/rostrix"}));
    for (const wxBitmapType type : {wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_ICO})
        EXPECT_NE(wxImage::FindHandler(type), nullptr) << type;
    const ShownFileDialog shown = RunWithFileDialog(openDataFile);
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.title, "Open data file");
    application->OnExit();

    zvkSetFileDialogProvider(std::move(installed));
}
