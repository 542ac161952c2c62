// The captures tab's viewer of the installed program, its items printed
// through the toolkit's print dialog to a PDF file and saved from the print
// preview to a file, as a user does it.
#include "tests/e2e/capture_viewer_user.h"
#include "tests/support/gui_test.h"
#include "tests/support/print_to_pdf.h"

#include <wx/defs.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using CaptureViewer = CaptureViewerUserTest;

// Millimetres a printed edge may lie from the margin the page is laid out
// with (10 mm at 25.1 mm to the inch).
constexpr double margin = 10;
constexpr double tolerance = 4;

} // namespace

TEST_F(CaptureViewer, EditShowsTheViewerWhoseItemPrintsAFullPageAndSavesToTheChosenFile)
{
    ASSERT_NO_FATAL_FAILURE(startAndWait());
    const std::optional<Window> viewer = openViewer();
    ASSERT_TRUE(viewer) << "no capture viewer";

    const std::optional<Window> preview = printFirstItem(*viewer);
    ASSERT_TRUE(preview) << "no print preview";
    SaveScreenshot(desktop->grabSettled(*preview), "e2e_capture_print_preview");
    const std::optional<Window> printDialog = openPrintDialog(*preview);
    ASSERT_TRUE(printDialog) << "no print dialog";
    const fs::path printed = files / "printed.pdf";
    ASSERT_TRUE(chooseFilePrinter(*printDialog, printed.string()));
    SaveScreenshot(desktop->grabSettled(*printDialog), "e2e_capture_print_dialog");
    desktop->press('p', wxMOD_ALT);

    // The file is whole once the page reads.
    std::optional<PrintedPage> page;
    ASSERT_TRUE(WaitFor([&] { return (page = MeasurePrintedPage(printed.string())).has_value(); }, userPatience));
    std::printf("page %.0f x %.0f mm, content from (%.1f, %.1f) to (%.1f, %.1f) mm\n", page->widthMm, page->heightMm,
                page->leftMm, page->topMm, page->rightMm, page->bottomMm);
    EXPECT_NEAR(page->leftMm, margin, tolerance);
    EXPECT_NEAR(page->topMm, margin, tolerance);
    EXPECT_NEAR(page->rightMm, page->widthMm - margin, tolerance);
    EXPECT_NEAR(page->bottomMm, page->heightMm - margin, tolerance);

    // Save to file: the program's file dialog, the folder and name typed.
    ASSERT_TRUE(desktop->waitUntilGone(*printDialog));
    ASSERT_TRUE(clickText(*preview, "Save to file"));
    const std::optional<Window> fileDialog = waitForProgramWindow("Save printed document into file");
    ASSERT_TRUE(fileDialog) << "no file dialog";
    ASSERT_TRUE(enterInFileDialog(*fileDialog, "Save", files.path().string(), "saved.pdf"));
    const fs::path saved = files / "saved.pdf";
    EXPECT_TRUE(WaitFor([&] { return fs::exists(saved) && fs::file_size(saved) > 0; }, userPatience));
    EXPECT_TRUE(desktop->waitUntilGone(*fileDialog));
}

TEST_F(CaptureViewer, APrintToAFileThatCannotBeWrittenGivesThePrintingError)
{
    ASSERT_NO_FATAL_FAILURE(startAndWait());
    const std::optional<Window> viewer = openViewer();
    ASSERT_TRUE(viewer) << "no capture viewer";
    const std::optional<Window> preview = printFirstItem(*viewer);
    ASSERT_TRUE(preview) << "no print preview";
    const std::optional<Window> printDialog = openPrintDialog(*preview);
    ASSERT_TRUE(printDialog) << "no print dialog";
    // The folder chosen becomes a plain file before the print: no file can
    // be made in it.
    const fs::path folder = files / "gone";
    fs::create_directory(folder);
    ASSERT_TRUE(chooseFilePrinter(*printDialog, (folder / "printed.pdf").string()));
    fs::remove(folder);
    std::ofstream(folder) << "a file";
    desktop->press('p', wxMOD_ALT);

    const std::optional<Window> box = waitForWindowShowing("Printing error", {mainWindow, *viewer, *preview});
    ASSERT_TRUE(box) << "no printing error";
    SaveScreenshot(desktop->grabSettled(*box), "e2e_capture_printing_error");
    EXPECT_FALSE(fs::exists(folder / "printed.pdf"));
}
