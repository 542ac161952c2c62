// The file dialog's window in a real modal run: each test acts on the open
// window from inside the run, then ends it.
#include "container/gui/create_folder_dialog.h"
#include "container/gui/file_dialog_base.h"
#include "container/gui/file_dialog_window.h"
#include "foundation/file_system.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/generic/filectrlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>

namespace {

// Runs the dialog; step gets its window once shown and must end the run.
int runWith(zvkFileDialogBase& dialog, const std::function<void(zvkFileDialogWindow&)>& step)
{
    // The step is queued before ShowModal blocks, and the modal run's event loop then calls it.
    // The dialog may be captured by reference because this function does not return before the run
    // is over.
    wxTheApp->CallAfter([&dialog, step] {
        auto* window = dynamic_cast<zvkFileDialogWindow*>(dialog.GetOpenWindow());
        ASSERT_NE(window, nullptr);
        WaitFor([window] { return window->IsShownOnScreen(); });
        step(*window);
        // Accept may already have ended the run. A step that only looks at the window leaves it
        // modal, and without this ShowModal would not return.
        if (window->IsModal())
            window->EndModal(wxID_CANCEL);
    });
    return dialog.ShowModal();
}

// Reads the rows the file control shows at this moment, the parent entry \"..\" included. They are
// sorted by bytes, so capitals come before small letters: X.BMP stands ahead of b.bmp.
std::vector<std::string> listedNames(zvkFileDialogWindow& window)
{
    wxFileListCtrl* list = window.GetFileCtrl()->GetFileList();
    std::vector<std::string> names;
    for (long item = 0; item < list->GetItemCount(); ++item)
        names.push_back(list->GetItemText(item).utf8_string());
    std::sort(names.begin(), names.end());
    return names;
}

// Searches the direct children only, not their children, and returns the first of the wanted type
// or null. In the file control the first wxTextCtrl is the name box and the first wxChoice the
// type box.
template <class Control>
Control* findIn(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* control = dynamic_cast<Control*>(child))
            return control;
    }
    return nullptr;
}

class FileDialogWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // X.BMP has its extension in capitals to show that filters ignore case, and notes.txt fits
        // none of the filters the tests add. The folder sub has to show up under each filter but
        // not among chosen files.
        for (const char* name : {"X.BMP", "b.bmp", "notes.txt", "clip.avi"})
            writeFileBytes(folder.path() / name, "x");
        std::filesystem::create_directory(folder.path() / "sub");
    }

    TempDir folder;
};

} // namespace

TEST_F(FileDialogWindow, FiltersIgnoreCaseAndFoldersStay)
{
    zvkFileDialogBase dialog(nullptr, "Open", zvkFD_OPEN);
    dialog.AddFilter("Images", "*.bmp");
    dialog.AddFilter("Videos", "*.avi");
    dialog.SetDirectory(folder.path());
    std::vector<std::string> images;
    std::vector<std::string> videos;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        images = listedNames(window);
        window.GetFileCtrl()->SetFilterIndex(1);
        // The control announces no change it was told to make.
        wxFileCtrlEvent event(wxEVT_FILECTRL_FILTERCHANGED, window.GetFileCtrl(), window.GetFileCtrl()->GetId());
        // The handler is given the new index in the event, so it must match the one set on the
        // control.
        event.SetFilterIndex(1);
        // The handler runs within this call, so the list can be read right after it.
        window.GetFileCtrl()->ProcessWindowEvent(event);
        videos = listedNames(window);
    });
    EXPECT_EQ(images, (std::vector<std::string>{"..", "X.BMP", "b.bmp", "sub"}));
    EXPECT_EQ(videos, (std::vector<std::string>{"..", "clip.avi", "sub"}));
    // The step accepted nothing and runWith ended the run with wxID_CANCEL; the filter picked in
    // the window is taken over all the same.
    EXPECT_EQ(dialog.GetFilterIndex(), 1);
}

TEST_F(FileDialogWindow, SelectAllTakesFilesOnly)
{
    zvkFileDialogBase dialog(nullptr, "Add files", 0xA59);
    dialog.AddFilter("Images", "*.bmp");
    dialog.SetDirectory(folder.path());
    const int answer = runWith(dialog, [](zvkFileDialogWindow& window) {
        // The list also holds \"..\" and sub at this point. Both must be left out, or Accept would
        // return more than the two bitmaps.
        window.SelectAll();
        window.Accept();
    });
    EXPECT_EQ(answer, wxID_OK);
    const std::string base = folder.path().string() + "/";
    std::vector<std::string> paths = dialog.GetPaths();
    // The order in which the dialog returns several paths is left open here.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{base + "X.BMP", base + "b.bmp"}));
    EXPECT_EQ(dialog.GetDirectory(), base);
}

TEST_F(FileDialogWindow, SaveAddsTheDefaultExtensionAndNameCanBeFixed)
{
    zvkFileDialogBase dialog(nullptr, "Save image", 0xA42);
    // SetPath splits the name into coloured and bmp, so the path expected below depends on Accept
    // putting the extension back on.
    dialog.SetPath((folder.path() / "coloured.bmp").string());
    // Starts as the opposite of what is expected, so the check fails if the step does not run. The
    // second run relies on the false left by the first in the same way.
    bool editable = true;
    const int answer = runWith(dialog, [&](zvkFileDialogWindow& window) {
        editable = findIn<wxTextCtrl>(window.GetFileCtrl())->IsEditable();
        window.Accept();
    });
    EXPECT_FALSE(editable);
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(dialog.GetPath(0), (folder.path() / "coloured.bmp").string());

    // 0x842 is 0xA42 without 0x200, the bit that keeps the user from editing the name. Nothing is
    // accepted in this run, so runWith cancels it.
    zvkFileDialogBase free(nullptr, "Save image", 0x842);
    runWith(free,
            [&](zvkFileDialogWindow& window) { editable = findIn<wxTextCtrl>(window.GetFileCtrl())->IsEditable(); });
    EXPECT_TRUE(editable);
}

TEST_F(FileDialogWindow, APathTypedWholeIsChosenInItsOwnFolder)
{
    const TempDir elsewhere;
    const std::string typed = (elsewhere.path() / "far.bmp").string();
    // Two of the cases ask for a file that exists, so the typed path must be on the disk before
    // the dialog opens.
    writeFileBytes(typed, "x");
    struct Case {
        const char* name;
        unsigned style;
        // Return in the name box, else the OK button.
        bool byReturn;
    };
    // Both ways of confirming are covered: Return for a single file and for saving, the OK button
    // for several files. The dialog starts in the fixture's folder each time, so a result in the
    // other folder can only come from the typed path.
    for (const Case& each : {Case{"open", zvkFD_OPEN | zvkFD_MUST_EXIST, true},
                             Case{"open several", zvkFD_OPEN | zvkFD_MULTIPLE | zvkFD_MUST_EXIST, false},
                             Case{"save", zvkFD_SAVE, true}}) {
        zvkFileDialogBase dialog(nullptr, "Choose", each.style);
        dialog.SetDirectory(folder.path());
        const int answer = runWith(dialog, [&](zvkFileDialogWindow& window) {
            auto* nameBox = findIn<wxTextCtrl>(window.GetFileCtrl());
            // A failed ASSERT returns from this step only; runWith then ends the modal run.
            ASSERT_NE(nameBox, nullptr);
            nameBox->SetValue(typed);
            if (!each.byReturn) {
                window.Accept();
                return;
            }
            // Return is played by sending the text control's own event, with the sender and the
            // text filled in as for a real key press.
            wxCommandEvent enter(wxEVT_TEXT_ENTER, nameBox->GetId());
            enter.SetEventObject(nameBox);
            enter.SetString(nameBox->GetValue());
            nameBox->ProcessWindowEvent(enter);
        });
        EXPECT_EQ(answer, wxID_OK) << each.name;
        EXPECT_EQ(dialog.GetPaths(), std::vector<std::string>{typed}) << each.name;
        EXPECT_EQ(dialog.GetDirectory(), elsewhere.path().string() + "/") << each.name;
    }
}

TEST_F(FileDialogWindow, WhatTheUserTypesFirstGoesToTheNameBox)
{
    // A braced list in a range-for needs one element type, hence the conversion of the second
    // style.
    for (const unsigned style : {zvkFD_OPEN | zvkFD_MUST_EXIST, unsigned(zvkFD_SAVE)}) {
        zvkFileDialogBase dialog(nullptr, "Choose", style);
        dialog.SetDirectory(folder.path());
        wxString typed;
        runWith(dialog, [&](zvkFileDialogWindow& window) {
            auto* nameBox = findIn<wxTextCtrl>(window.GetFileCtrl());
            ASSERT_NE(nameBox, nullptr);
            // The simulator's keys go to whichever window has the focus, so typing has to wait
            // until the name box has it.
            ASSERT_TRUE(WaitFor([nameBox] { return wxWindow::FindFocus() == nameBox; })) << style;
            wxUIActionSimulator().Text("typed");
            // The simulated keys arrive through the event loop, not within the call to Text, so
            // the value must be waited for.
            WaitFor([nameBox] { return nameBox->GetValue().EndsWith("typed"); });
            // Copied here because the name box belongs to the window, which is only looked at
            // during the run.
            typed = nameBox->GetValue();
        });
        EXPECT_TRUE(typed.EndsWith("typed")) << style;
    }
}

TEST_F(FileDialogWindow, PreviewOffEndsBelowTheTypeBoxAndIsRemembered)
{
    {
        // This dialog is destroyed at the end of the block, so what the later one reports cannot
        // come from a window or object still alive. The first check needs the remembered setting
        // to be on when the test starts.
        zvkFileDialogBase dialog(nullptr, "Add files", 0xA59);
        dialog.AddFilter("Images", "*.bmp");
        dialog.SetDirectory(folder.path());
        EXPECT_TRUE(dialog.IsPreviewOn());
        wxSize full;
        wxSize shortened;
        int typeBottom = 0;
        runWith(dialog, [&](zvkFileDialogWindow& window) {
            full = window.GetClientSize();
            SaveShot(&window, "file_dialog");
            auto* check = dynamic_cast<wxCheckBox*>(window.FindWindow(20008));
            ASSERT_NE(check, nullptr);
            // SetValue sends no check box event, so the change has to be applied by the call that
            // follows.
            check->SetValue(false);
            window.ApplyPreviewCheck();
            shortened = window.GetClientSize();
            wxChoice* typeBox = findIn<wxChoice>(window.GetFileCtrl());
            // The type box's position is relative to the file control, so the control's own offset
            // is added to reach window coordinates. A box at 300 with height 25 in a control at 40
            // ends at 365, and the client height would have to be 375.
            typeBottom = typeBox->GetPosition().y + typeBox->GetSize().y + window.GetFileCtrl()->GetPosition().y;
            SaveShot(&window, "file_dialog_preview_off");
        });
        EXPECT_EQ(shortened.y, typeBottom + 10);
        EXPECT_EQ(shortened.x, full.x);
        EXPECT_GT(full.y, shortened.y);
        EXPECT_FALSE(dialog.IsPreviewOn());
    }
    zvkFileDialogBase later(nullptr, "Add files", 0xA59);
    EXPECT_FALSE(later.IsPreviewOn());
}

TEST_F(FileDialogWindow, FolderButtonsFollowWhetherTheFolderCanBeWritten)
{
    for (const bool writable : {true, false}) {
        // True makes the folder writable and false read-only, so the flag can be passed as it is.
        zvkSetReadOnly(folder.path(), writable);
        zvkFileDialogBase dialog(nullptr, "Add files", 0xA59);
        dialog.SetDirectory(folder.path());
        // Both start as the opposite of the expected value, so they match only if the step has
        // read the buttons.
        bool createEnabled = !writable;
        bool selectEnabled = !writable;
        runWith(dialog, [&](zvkFileDialogWindow& window) {
            createEnabled = window.FindWindow(20002)->IsEnabled();
            selectEnabled = window.FindWindow(20003)->IsEnabled();
        });
        EXPECT_EQ(createEnabled, writable);
        EXPECT_EQ(selectEnabled, writable);
    }
    // Write access is given back before the next dialog and before the folder is cleared away.
    zvkSetReadOnly(folder.path(), true);
    // Select all is there only for several files.
    zvkFileDialogBase single(nullptr, "Open", 0x851);
    bool shown = true;
    // The button is still created for a single file and only hidden, so FindWindow finds it.
    runWith(single, [&](zvkFileDialogWindow& window) { shown = window.FindWindow(20003)->IsShown(); });
    EXPECT_FALSE(shown);
}

TEST_F(FileDialogWindow, CreateFolderRefusesPathsAndMakesPlainNames)
{
    ScopedWindow<zvkCreateFolderDialog> dialog(new zvkCreateFolderDialog(nullptr, folder.path().string() + "/"));
    // Refused are an empty name, the two names that stand for existing folders, a name with a
    // slash and one already taken by the folder from SetUp.
    for (const char* name : {"", "..", ".", "a/b", "sub"}) {
        dialog->GetNameField()->SetValue(name);
        EXPECT_FALSE(dialog->CreateFolder()) << name;
    }
    // Refusing a/b must not leave its first part behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a"));
    dialog->GetNameField()->SetValue("Frames 1");
    EXPECT_TRUE(dialog->CreateFolder());
    EXPECT_TRUE(zvkIsDirectory(folder.path() / "Frames 1"));
    // This name is only filled in for the picture; no folder is made from it.
    dialog->GetNameField()->SetValue("new");
    dialog->Show();
    WaitFor([&] { return dialog->IsShownOnScreen(); });
    SaveShot(dialog.get(), "create_folder_dialog");
}
