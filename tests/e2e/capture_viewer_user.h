#pragma once
// The captures of the installed samples as a user works them: the load
// page's captures tab, the viewer its Edit opens, an item's menu there, the
// print preview and the toolkit's print dialog over it.
#include "tests/e2e/installed_program.h"

#include <optional>
#include <string>

class CaptureViewerUserTest : public InstalledProgramTest {
protected:
    // The pointer leaves the place where a test before left it, which a
    // tooltip of the new main window could lie under.
    void SetUp() override;

    // The title of the viewer of Anna Berg's first capture.
    static constexpr const char* viewerTitle = "Anna Berg - Before training";

    // Selects the first sample subject, Anna Berg, on the load page, shows
    // its captures and presses Edit; the viewer, once it shows.
    std::optional<Window> openViewer() const;
    // Chooses "Print images..." in the menu of the viewer's first item; the
    // print preview, once it shows.
    std::optional<Window> printFirstItem(Window viewer) const;
    // Return on the preview's page, as a keyboard user prints; the
    // toolkit's print dialog, once it shows.
    std::optional<Window> openPrintDialog(Window preview) const;
    // Chooses the file printer in the print dialog and the PDF file it
    // writes, through its own file chooser; false when a step fails.
    bool chooseFilePrinter(Window printDialog, const std::string& path) const;
    // Clicks the name box of the program's file dialog, which stands left
    // of its OK button labelled okLabel, and enters the folder and then the
    // name there; false when the box is not found.
    bool enterInFileDialog(Window fileDialog, const std::string& okLabel, const std::string& folder,
                           const std::string& name) const;
    // A shown window of the program besides the known ones that shows the
    // text, once one does.
    std::optional<Window> waitForWindowShowing(const std::string& text, const std::vector<Window>& known) const;
};
