/*
 * Runs the removal of files by pattern on a temporary folder of four small files. A replacement
 * entry remover lets a test look at the owner window, or press Cancel, at the moment a file goes,
 * and still deletes through zvkRemoveEntry. It captures locals of the test, so it is cleared with
 * an empty function before they go out of scope.
 */
#include "uikit/folder_removal.h"

#include "tests/support/file_bytes.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"
#include "uikit/progress_dialog.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// One name ends in upper-case BMP, so three files going for *.bmp shows that the pattern ignores
// case.
struct Images {
    TempDir folder;
    Images()
    {
        for (const char* name : {"1R.bmp", "2R.BMP", "3R.bmp", "notes.txt"})
            writeFileBytes(folder / name, "x");
    }
    int count() const { return static_cast<int>(std::distance(fs::directory_iterator(folder.path()), {})); }
};

} // namespace

TEST(RemoveDirectoryTree, RemovesTheMatchingFilesUnderAProgressDialog)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Owner"));
    frame->Show();
    Images images;
    ModalRecorder recorder(wxID_OK);
    // Turns false at the first removal that finds the owner disabled and then stays so; it would
    // remain true if the remover never ran.
    bool ownerEnabledMeanwhile = true;
    zvkSetEntryRemover([&](const std::string& path) {
        ownerEnabledMeanwhile = ownerEnabledMeanwhile && frame->IsEnabled();
        return zvkRemoveEntry(path);
    });
    EXPECT_TRUE(zvkRemoveDirectoryTree(images.folder.path().string(), "*.bmp", frame.get()));
    zvkSetEntryRemover({});
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_EQ(images.count(), 1);
    EXPECT_TRUE(fs::exists(images.folder / "notes.txt"));
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, "progress dialog");
    EXPECT_EQ(recorder.requests[0].text, "Removing files...\nPlease wait...");
    EXPECT_TRUE(frame->IsEnabled());
}

TEST(RemoveDirectoryTree, CancelledThroughTheHookRemovesNothing)
{
    Images images;
    ModalRecorder recorder(wxID_CANCEL);
    ASSERT_EQ(wxID_CANCEL, 5101);
    EXPECT_FALSE(zvkRemoveDirectoryTree(images.folder.path().string(), "*.bmp", nullptr));
    EXPECT_EQ(images.count(), 4);
}

// The yield before each removal lets a click on Cancel through between files.
TEST(RemoveFiles, StopsWhenCancelledBetweenFiles)
{
    Images images;
    zvkProgressDialog progress(nullptr, 0, 0);
    progress.AddCancelButton("");
    progress.Show(false);
    wxWindow* cancel = progress.GetWindow()->FindWindow(zvkIds.ProgressCancel.GetId());
    int removed = 0;
    zvkSetEntryRemover([&](const std::string& path) {
        ++removed;
        auto* click = new wxCommandEvent(wxEVT_BUTTON, zvkIds.ProgressCancel.GetId());
        click->SetEventObject(cancel);
        // Queued, not handled on the spot, so the current file still goes and the cancel takes
        // effect before the next one: of four files three remain. The queue takes ownership of the
        // event.
        cancel->GetEventHandler()->QueueEvent(click);
        return zvkRemoveEntry(path);
    });
    const bool result = zvkRemoveFiles(images.folder.path().string(), "*", &progress);
    zvkSetEntryRemover({});
    EXPECT_FALSE(result);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(images.count(), 3);
    EXPECT_TRUE(progress.IsCancelled());
}
