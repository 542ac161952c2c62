// The file list in a shown frame: rows, tints, keys, tools and the folder
// scan, with every modal request answered by a script.
#include "container/gui/file_list_panel.h"
#include "foundation/modal_hook.h"
#include "tests/container_gui/preview_files.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"
#include "uikit/choice_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Answers each kind of modal request as told, and records them all.
class ScriptedHook {
public:
    // Kinds without a scripted answer get wxID_OK with no text, so a test scripts only what
    // matters to it. The map is looked up at each request, which lets answers be filled in after
    // the hook is installed.
    ScriptedHook()
    {
        zvkSetModalHook([this](const zvkModalRequest& request) {
            requests.push_back(request);
            const auto answer = answers.find(request.kind);
            return answer != answers.end() ? answer->second : zvkModalAnswer{wxID_OK, {}};
        });
    }
    ~ScriptedHook() { zvkSetModalHook({}); }

    // Returns the texts of one kind in the order they were asked, so back() is the latest.
    std::vector<std::string> texts(const std::string& kind) const
    {
        std::vector<std::string> found;
        for (const zvkModalRequest& request : requests)
            if (request.kind == kind)
                found.push_back(request.text);
        return found;
    }

    std::map<std::string, zvkModalAnswer> answers;
    std::vector<zvkModalRequest> requests;
};

// The frame has to be shown and the panel on screen before a test starts, since focus and pictures
// need real windows. The constructor registers *.avi as type 0; types a test adds follow from 1.
class FileList : public testing::Test {
protected:
    FileList() : frame(new wxFrame(nullptr, wxID_ANY, "File list", wxPoint(0, 0), wxSize(760, 520)))
    {
        panel = new zvkFileListPanel(frame.get());
        panel->AddFileType("QZR videos", "*.avi");
        frame->Show();
        WaitFor([this] { return panel->IsShownOnScreen(); });
    }

    wxListCtrl* list() const { return panel->GetList(); }
    bool selected(long row) const { return list()->GetItemState(row, wxLIST_STATE_SELECTED) != 0; }
    // Starting from -1 includes row 0 in the search. The result is -1 when no row has the focus.
    long focused() const { return list()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED); }
    bool hasShowFile() const { return panel->GetToolBar()->FindById(zvkIds.FileListShowFile.GetId()) != nullptr; }
    // Calls the panel's handler directly, without a native key event. The focus is not moved by
    // this, so a test that depends on it must set it first.
    void press(int key)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        panel->OnKey(event);
    }

    TempDir folder;
    ScopedWindow<wxFrame> frame;
    // A child of the frame, which destroys it; it must not be deleted here.
    zvkFileListPanel* panel = nullptr;
};

} // namespace

TEST_F(FileList, EachPathOnceComparedExactly)
{
    EXPECT_TRUE(panel->AddFile("/v/a.avi"));
    // The same path again is refused and the count stays at 1. The next path differs only in the
    // case of one letter and is a file of its own.
    EXPECT_FALSE(panel->AddFile("/v/a.avi"));
    EXPECT_EQ(panel->GetCountLabel()->GetText(), "Number of files in the list: 1");
    EXPECT_TRUE(panel->AddFile("/v/A.avi"));
    EXPECT_EQ(panel->GetFiles(), (std::vector<std::string>{"/v/a.avi", "/v/A.avi"}));
    EXPECT_EQ(panel->GetCountLabel()->GetText(), "Number of files in the list: 2");
}

TEST_F(FileList, RowsAreNumberedAndEveryOtherTinted)
{
    for (const char* path : {"/v/one.avi", "/v/two.avi", "/v/three.avi"})
        panel->AddFile(path);
    // Rows 0 and 2 get the tint, row 1 keeps the list's own background.
    const wxColour background = list()->GetBackgroundColour();
    EXPECT_EQ(list()->GetItemBackgroundColour(0), wxColour(230, 250, 230));
    EXPECT_EQ(list()->GetItemTextColour(0), *wxBLACK);
    EXPECT_EQ(list()->GetItemBackgroundColour(1), background);
    EXPECT_EQ(list()->GetItemBackgroundColour(2), wxColour(230, 250, 230));
    SaveShot(frame.get(), "file_list_striped");

    // Removing the first row moves two.avi from the plain row 1 to the tinted row 0. Numbers and
    // tints therefore have to be worked out again for the rows that stay, not carried along with
    // them.
    list()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    panel->RemoveSelectedFiles();
    ASSERT_EQ(list()->GetItemCount(), 2);
    EXPECT_EQ(list()->GetItemText(0, 0), "1");
    EXPECT_EQ(list()->GetItemText(0, 1), "/v/two.avi");
    EXPECT_EQ(list()->GetItemText(1, 0), "2");
    EXPECT_EQ(list()->GetItemBackgroundColour(0), wxColour(230, 250, 230));
    EXPECT_EQ(list()->GetItemBackgroundColour(1), background);
    EXPECT_EQ(panel->GetCountLabel()->GetText(), "Number of files in the list: 2");
}

TEST_F(FileList, KeysToggleInvertAndDelete)
{
    for (const char* path : {"/v/one.avi", "/v/two.avi", "/v/three.avi"})
        panel->AddFile(path);
    list()->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == list(); }));
    list()->SetItemState(2, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    // Insert selects the focused row and moves the focus down. Row 2 is the last, so the focus
    // stays there; from row 0 it goes on to row 1.
    press(WXK_INSERT);
    EXPECT_TRUE(selected(2));
    EXPECT_EQ(focused(), 2);

    list()->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    press(WXK_INSERT);
    EXPECT_TRUE(selected(0));
    EXPECT_EQ(focused(), 1);

    // Rows 0 and 2 were selected, so inverting leaves just row 1. Delete below then removes
    // two.avi and keeps its neighbours.
    press(WXK_NUMPAD_MULTIPLY);
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(2));

    press(WXK_DELETE);
    EXPECT_EQ(panel->GetFiles(), (std::vector<std::string>{"/v/one.avi", "/v/three.avi"}));
}

TEST_F(FileList, EnterInAPatternFieldGoesToTheList)
{
    panel->GetNamePatternField()->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == panel->GetNamePatternField(); }));
    press(WXK_RETURN);
    // The focus may change only after pending events are handled, so it is waited for and not read
    // at once.
    EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == list(); }));
}

TEST_F(FileList, ShowFileOnlyForVideosAndImagesAndATypeChangeEmpties)
{
    EXPECT_TRUE(hasShowFile());
    panel->AddFileType("Texts", "*.txt");
    panel->AddFileType("QZR images", "*.BMP");
    panel->AddFile("/v/one.avi");
    panel->SelectFileType(1);
    EXPECT_FALSE(hasShowFile());
    // Only types 0 to 2 exist. Index 7 is ignored and Texts stays chosen, so the tool stays away.
    panel->SelectFileType(7);
    EXPECT_FALSE(hasShowFile());
    // The type's pattern is written in capitals and still counts as images.
    panel->SelectFileType(2);
    EXPECT_TRUE(hasShowFile());

    // The user's choice is played by an event that carries the new index, since setting a choice
    // from code sends none.
    wxCommandEvent chosen(wxEVT_CHOICE, panel->GetFileTypeChoice()->GetId());
    chosen.SetEventObject(panel->GetFileTypeChoice());
    chosen.SetInt(0);
    panel->GetFileTypeChoice()->ProcessWindowEvent(chosen);
    EXPECT_TRUE(hasShowFile());
    // The file added under the first type must be gone after the change of type.
    EXPECT_TRUE(panel->GetFiles().empty());
}

TEST_F(FileList, AddFilesThroughTheDialogRemembersTheFolder)
{
    ScriptedHook hook;
    const std::string first = (folder / "b.avi").string();
    const std::string second = (folder / "c.avi").string();
    // Two paths, one per line. Neither file is written to the disk: the panel lists what the
    // dialog returns.
    hook.answers["file dialog"] = {wxID_OK, first + "\n" + second};
    panel->AddFiles();
    EXPECT_EQ(panel->GetFiles(), (std::vector<std::string>{first, second}));
    // The remembered folder ends in a slash here, while the one from the folder dialog further
    // down is kept without one.
    EXPECT_EQ(panel->GetAddFilesFolder(), folder.path().string() + "/");
    ASSERT_EQ(hook.requests.size(), 1u);
    EXPECT_EQ(hook.requests[0].caption, "Select files");
}

class FileListScan : public FileList {
protected:
    void SetUp() override
    {
        // Each file tests one rule of the scan: capitals in the extension still match *.avi, a
        // hidden folder is entered, RECYCLER is passed over, and note.txt fails the type although
        // it holds a video.
        std::filesystem::create_directories(folder / "clips/.hidden");
        std::filesystem::create_directories(folder / "RECYCLER");
        for (const char* name : {"clips/one.AVI", "clips/.hidden/two.avi", "RECYCLER/gone.avi", "clips/note.txt"})
            writeGreyVideo(folder / name, 2);
    }
};

TEST_F(FileListScan, FolderChosenThroughTheHookIsScannedAndRemembered)
{
    ScriptedHook hook;
    hook.answers["folder dialog"] = {wxID_OK, folder.path().string()};
    panel->AddFilesFromFolder();
    std::vector<std::string> files = panel->GetFiles();
    // The scan's order is left open; after sorting, .hidden comes before one.AVI.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
              (std::vector<std::string>{(folder / "clips/.hidden/two.avi").string(),
                                        (folder / "clips/one.AVI").string()}));
    EXPECT_EQ(panel->GetAddFromFolderFolder(), folder.path().string());
    EXPECT_TRUE(hook.texts("message box").empty());
    // The scan asks for its progress dialog once, however many folders it goes through.
    EXPECT_EQ(hook.texts("progress dialog").size(), 1u);
}

TEST_F(FileListScan, OnlyListedFilesFoundIsReported)
{
    ScriptedHook hook;
    panel->AddFile((folder / "clips/one.AVI").string());
    // The blank folder pattern is accepted. The video that fits the name pattern is already
    // listed, so nothing is added and the user gets the same message as when no file fits.
    panel->BuildFilesList(folder.path().string(), " ", "one");
    EXPECT_EQ(panel->GetFiles().size(), 1u);
    EXPECT_EQ(hook.texts("message box"), std::vector<std::string>{"Files matching specified pattern not found"});
}

TEST_F(FileListScan, RefusedPatternIsReportedAndTheListKept)
{
    ScriptedHook hook;
    panel->AddFile("/v/kept.avi");
    // A lone + is refused as a pattern, with a message of its own for folders and for names. In
    // a|+ the second alternative is enough to refuse the whole. Both refusals come before the list
    // is touched.
    panel->BuildFilesList(folder.path().string(), "+", "*");
    EXPECT_EQ(panel->GetFiles(), std::vector<std::string>{"/v/kept.avi"});
    EXPECT_EQ(hook.texts("message box"), std::vector<std::string>{"Invalid folder pattern"});
    panel->BuildFilesList(folder.path().string(), "*", "a|+");
    EXPECT_EQ(hook.texts("message box").back(), "Invalid file name pattern");
    EXPECT_EQ(panel->GetFiles(), std::vector<std::string>{"/v/kept.avi"});
}

TEST_F(FileListScan, CancelStopsTheScan)
{
    ScriptedHook hook;
    // With the hook's default of wxID_OK the scan would run to its end and add videos; this answer
    // stops it before a file is listed.
    hook.answers["progress dialog"] = {5101, {}};
    panel->BuildFilesList(folder.path().string(), "*", "*");
    EXPECT_TRUE(panel->GetFiles().empty());
}

TEST_F(FileListScan, MissingFolderDoesNothing)
{
    ScriptedHook hook;
    panel->BuildFilesList((folder / "none").string(), "*", "*");
    // Not even the progress dialog is asked for, so the folder is checked before the scan begins.
    EXPECT_TRUE(hook.requests.empty());
}

TEST_F(FileList, AnActivatedRowOpensTheImageDialog)
{
    ScriptedHook hook;
    panel->AddFileType("QZR images", "*.bmp");
    // The type has to be chosen before the files are added, because a change of type empties the
    // list.
    panel->SelectFileType(1);
    const std::string still = (folder / "still.bmp").string();
    const std::string plain = (folder / "plain.bmp").string();
    writeStill(still, 320, 240);
    writePlainBmp(plain);
    panel->AddFile(still);
    panel->AddFile(plain);
    for (long row : {0, 1}) {
        // Activation is played by an event whose m_itemIndex names the row, so no double click is
        // needed.
        wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list()->GetId());
        activated.SetEventObject(list());
        activated.m_itemIndex = row;
        list()->ProcessWindowEvent(activated);
    }
    // The still without trailer is passed over.
    ASSERT_EQ(hook.requests.size(), 1u);
    EXPECT_EQ(hook.requests[0].kind, "image dialog");
    EXPECT_EQ(hook.requests[0].caption, still);
}

TEST_F(FileList, VideosOpenTheVideoDialog)
{
    ScriptedHook hook;
    const std::string video = (folder / "clip.avi").string();
    writeGreyVideo(video, 3);
    // The path is handed over directly; the video does not have to be in the list.
    panel->ShowFile(video);
    ASSERT_EQ(hook.requests.size(), 1u);
    EXPECT_EQ(hook.requests[0].kind, "video dialog");
}
