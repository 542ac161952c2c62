// The load page's commands on real folders of generated subject files: File >,
// Folder >>, the double-clicks, making a folder, the search's Browse, the
// disabled writing buttons and the renaming in the folder tree.
#include "container/gui/folder_dialog.h"
#include "shell/find_yeb_dialog.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/sample_folder.h"
#include "tests/shell_gui/load_page_fixture.h"
#include "uikit/advanced_button.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_dialog.h"
#include "uikit/progress_dialog.h"
#include "uikit/static_text.h"
#include "uikit/text_ctrl.h"
#include "uikit/text_entry.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/dirctrl.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The helpers return only after the command has run, because the script answers every modal
// request inside the call. A test can therefore check the list, the tree and the recorded requests
// on the next line.
class LoadPageCommandsTest : public LoadPageTest {
protected:
    void click(int id)
    {
        // FindWindow gives a plain wxWindow, so the cast also proves that the id belongs to a
        // zvkAdvancedButton. A failed ASSERT leaves only this helper; the calling test runs on.
        auto* button = dynamic_cast<zvkAdvancedButton*>(page->FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        button->Click();
    }

    // Comparing the whole sequence also proves that no further dialog or box appeared.
    std::vector<std::string> kinds() const
    {
        std::vector<std::string> result;
        for (const zvkModalRequest& request : script.requests)
            result.push_back(request.kind);
        return result;
    }

    // The subject files of a folder: "name" is a readable subject, "!name" a
    // file that is no subject file.
    std::vector<std::string> writeFolder(const fs::path& root, const std::vector<std::string>& names)
    {
        // The paths come back in the order of the names, readable or not, so tests can refer to a
        // file by its position.
        std::vector<std::string> paths;
        for (const std::string& name : names) {
            // The mark stands before the whole relative path: "!sub/broken.yeb" is written as
            // sub/broken.yeb. The parent folder is made first because an ofstream does not create
            // folders.
            if (name[0] == '!') {
                fs::create_directories((root / name.substr(1)).parent_path());
                // The temporary stream closes at the end of the statement, so the text is on disk
                // before the page can read it.
                std::ofstream(root / name.substr(1)) << "not a subject";
                paths.push_back((root / name.substr(1)).string());
            } else {
                // The subject is named after the stem, so "sub/c.Yeb" holds a subject called "c".
                // Tests use this to tell from the name field which subject is shown.
                paths.push_back(writeSubject(root / name, {fs::path(name).stem().string(), 0, "", "", {}}));
            }
        }
        return paths;
    }

    // Answers the file dialog with the paths, one a line.
    void chooseFiles(const std::vector<std::string>& paths)
    {
        std::string lines;
        for (const std::string& path : paths)
            lines += path + "\n";
        // The lines are captured by value because the script keeps this function after chooseFiles
        // has returned. Requests other than the file dialog get OK, so a failure message does not
        // stop the run.
        script.answer = [lines](const zvkModalRequest& request) {
            if (request.kind == zvkFileDialogKind)
                return zvkModalAnswer{wxID_OK, lines};
            return zvkModalAnswer{zvkID_OK, {}};
        };
    }

    void selectInTree(const fs::path& path)
    {
        // The tree reads a folder only when it is expanded, so the path is expanded first to
        // create the item that is then selected.
        page->GetFolderTree()->ExpandPath(zvkToWxString(path.string()));
        page->GetFolderTree()->SelectPath(zvkToWxString(path.string()));
    }

    // The labels the tree shows under the item, in their order.
    std::vector<std::string> labelsUnder(const wxTreeItemId& item) const
    {
        wxTreeCtrl* tree = page->GetFolderTree()->GetTreeCtrl();
        std::vector<std::string> labels;
        // The cookie carries the position between the two calls, so both must get the same one.
        // Only direct children are visited.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            labels.push_back(zvkToStdString(tree->GetItemText(child)));
        return labels;
    }

    // Built with the test object, the script is in place before SetUp makes the page and goes away
    // only after TearDown has destroyed it.
    ModalScript script;
};

TEST_F(LoadPageCommandsTest, FileOpenLoadsTheChosenFilesSortedAndShowsTheLastAdded)
{
    const std::string listed = load("listed.yeb");
    const std::vector<std::string> chosen = writeFolder(folder / "own", {"zeta.yeb", "alpha.yeb", "!broken.yeb"});
    // One choice mixes new, listed and unreadable files. Zeta comes before alpha so that the order
    // of loading differs from the sorted order: the rows end up as listed, alpha, zeta, and the
    // selected one is the middle row, not the last.
    chooseFiles({chosen[0], listed, chosen[1], chosen[2]});
    // Forgets whatever the preparation recorded, so that request 0 is the file dialog and request
    // 1 the message.
    script.requests.clear();
    page->GetNotebook()->SetSelection(1);

    click(wxID_OPEN);

    ASSERT_EQ(kinds(), (std::vector<std::string>{zvkFileDialogKind, "message box"}));
    EXPECT_EQ(script.requests[0].caption, "Open data file");
    // Each failure in one message, in the order of the choice.
    EXPECT_EQ(script.requests[1].text, "File " + listed + " already loaded!\nFile read error: " + chosen[2] + "!");
    std::vector<std::string> expected{listed, chosen[0], chosen[1]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(column(1), expected);
    // The last file added was alpha, shown as a click shows it.
    EXPECT_EQ(selectedPath(), chosen[1]);
    EXPECT_EQ(array.GetCurrentKey(), chosen[1]);
    EXPECT_EQ(page->GetPersonalDataTab()->nameField->GetValue(), "alpha");
    EXPECT_EQ(page->GetStatusLine()->GetText(), "Loaded YEB-files number: 3");
}

TEST_F(LoadPageCommandsTest, FileOpenCancelledLoadsNothing)
{
    // Every request would be cancelled, but only the file dialog may come: cancelling it must not
    // lead to a message either.
    script.answer = [](const zvkModalRequest&) { return zvkModalAnswer{wxID_CANCEL, {}}; };
    click(wxID_OPEN);
    EXPECT_EQ(kinds(), std::vector<std::string>{zvkFileDialogKind});
    EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(LoadPageCommandsTest, TheTreesFolderIsTheSelectedFolderOrTheSelectedFilesFolder)
{
    const std::vector<std::string> files = writeFolder(folder / "tree", {"a.yeb", "sub/b.yeb"});
    selectInTree(folder / "tree" / "sub");
    EXPECT_EQ(page->GetSelectedTreeFolder(), (folder / "tree" / "sub").string());
    // The first file is tree/a.yeb, so its parent folder is expected.
    selectInTree(files[0]);
    EXPECT_EQ(page->GetSelectedTreeFolder(), (folder / "tree").string());
}

TEST_F(LoadPageCommandsTest, FolderOpenLoadsEverySubjectFileBelowTheSelectedFolder)
{
    const fs::path root = folder / "clinic";
    // The names cover extensions in other cases, a hidden file, a hidden folder and a subfolder.
    // The unreadable file stands last, so the first five entries are exactly those that must load,
    // and entry 5 is the one reported.
    const std::vector<std::string> files = writeFolder(root,
                                                       {"b.yeb", "A.YEB", ".hidden.yeb", "sub/c.Yeb",
                                                        "sub/.inner/d.yeb", "!sub/broken.yeb"});
    writeFolder(folder / "elsewhere", {"e.yeb"});
    // The linked folder holds a readable subject that is missing from the expected rows: the walk
    // must not follow links to folders.
    fs::create_directory_symlink(folder / "elsewhere", root / "link");
    // A file is selected, not the folder, so the command has to start from the file's parent.
    selectInTree(files[0]);
    script.requests.clear();

    click(zvkIds.OpenFolder.GetId());

    ASSERT_EQ(kinds(), std::vector<std::string>{"message box"});
    EXPECT_EQ(script.requests[0].text, "File read error: " + files[5] + "!");
    std::vector<std::string> expected(files.begin(), files.begin() + 5);
    // Byte order gives .hidden.yeb, A.YEB, b.yeb, sub/.inner/d.yeb, sub/c.Yeb, since '.' sorts
    // before letters and capitals before small letters.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(column(1), expected);
    // The listing is sorted by path: the last added is the last in path order.
    EXPECT_EQ(selectedPath(), (root / "sub/c.Yeb").string());

    // Again: every file is listed already.
    script.requests.clear();
    click(zvkIds.OpenFolder.GetId());
    EXPECT_EQ(list().GetItemCount(), 5);
    ASSERT_EQ(kinds(), std::vector<std::string>{"message box"});
    // Only a part of the text is compared, as the same message also has to report the other files.
    EXPECT_NE(script.requests[0].text.find("File " + expected[0] + " already loaded!"), std::string::npos);
}

TEST_F(LoadPageCommandsTest, FolderOpenOnAFolderWithoutSubjectFilesSaysSo)
{
    fs::create_directories(folder / "empty");
    // The folder is not empty on disk. A file with another extension must be passed over quietly,
    // not reported as a read error.
    std::ofstream(folder / "empty" / "notes.txt") << "x";
    selectInTree(folder / "empty");
    click(zvkIds.OpenFolder.GetId());
    ASSERT_EQ(kinds(), std::vector<std::string>{"message box"});
    EXPECT_EQ(script.requests[0].text, "The folder " + (folder / "empty").string() + " holds no YEB-files.");
    EXPECT_EQ(list().GetItemCount(), 0);
}

// A gauge drawn at every step lets the event loop run at every file, so that
// a click on Cancel arrives at a known point.
class SteppingClock {
public:
    // Each reading of the clock first runs onTick and then moves the time on by one second, so the
    // dialog sees a full second pass between any two readings however fast the files load. The
    // callback holds this, which is why the object cannot be copied.
    explicit SteppingClock(std::function<void()> onTick)
    {
        zvkProgressDialog::SetClockForTesting([this, tick = std::move(onTick)] {
            tick();
            m_now += std::chrono::seconds(1);
            return m_now;
        });
    }
    // An empty function replaces the callback, which would otherwise point to a destroyed object.
    ~SteppingClock() { zvkProgressDialog::SetClockForTesting({}); }
    SteppingClock(const SteppingClock&) = delete;
    SteppingClock& operator=(const SteppingClock&) = delete;

private:
    std::chrono::steady_clock::time_point m_now;
};

// The progress dialog's Cancel button, clicked as the user would: the click
// waits in the queue for the job's next yield.
void queueCancelClick()
{
    // The page creates the dialog itself and the test has no pointer to it, so it is found by its
    // Cancel button among the top-level windows.
    for (wxWindow* window : wxTopLevelWindows) {
        if (wxWindow* cancel = window->FindWindow(zvkIds.ProgressCancel.GetId())) {
            // QueueEvent takes ownership of the event, so it is allocated with new and not deleted
            // here.
            auto* click = new wxCommandEvent(wxEVT_BUTTON, cancel->GetId());
            click->SetEventObject(cancel);
            cancel->GetEventHandler()->QueueEvent(click);
        }
    }
}

TEST_F(LoadPageCommandsTest, CancelHalfWayThroughTwoThousandFilesKeepsWhatWasLoaded)
{
    constexpr int count = 2000;
    const fs::path root = folder / "many";
    for (int index = 0; index < count; ++index) {
        char name[32];
        // The zero padding makes path order equal to number order, so the last file loaded can be
        // told from its name.
        std::snprintf(name, sizeof name, "s%04d.yeb", index);
        writeSubject(root / name, {name, 0, "", "", {}});
    }
    selectInTree(root);
    bool cancelled = false;
    bool othersDisabled = false;
    // The callback refers to the two flags above, so the clock is declared after them and
    // destroyed before them.
    const SteppingClock clock([&] {
        // Once true, the flag stays true: one tick that finds the wizard disabled is enough, even
        // though it is enabled again at the end.
        othersDisabled = othersDisabled || !wizard->IsEnabled();
        // The list is read from inside the running job. The flag lets only one click be queued, at
        // the first tick that sees 1000 rows.
        if (!cancelled && list().GetItemCount() >= count / 2) {
            cancelled = true;
            queueCancelClick();
        }
    });

    click(zvkIds.OpenFolder.GetId());

    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(othersDisabled);
    EXPECT_EQ(kinds(), std::vector<std::string>{"progress dialog"});
    EXPECT_EQ(script.requests[0].text, "Loading subjects data...\nPlease wait...");
    // The file that was being loaded when Cancel came is the last one.
    const int loaded = list().GetItemCount();
    // With 1000 rows, s0000 to s0999, the click is queued; s1000 is still finished before the job
    // stops, which makes 1001.
    EXPECT_EQ(loaded, count / 2 + 1);
    EXPECT_EQ(array.GetCount(), loaded);
    std::vector<std::string> paths = column(1);
    EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
    EXPECT_EQ(paths.back(), (root / "s1000.yeb").string());
    EXPECT_EQ(selectedPath(), paths.back());
    EXPECT_EQ(page->GetStatusLine()->GetText(), "Loaded YEB-files number: " + std::to_string(loaded));
    EXPECT_TRUE(wizard->IsEnabled());
    // wxWidgets deletes a closed top-level window later, from the event loop, so the dialog's end
    // has to be waited for.
    EXPECT_TRUE(WaitFor([] {
        for (wxWindow* window : wxTopLevelWindows)
            if (window->FindWindow(zvkIds.ProgressCancel.GetId()))
                return false;
        return true;
    }));
}

TEST_F(LoadPageCommandsTest, DoubleClicks)
{
    const std::vector<std::string> files = writeFolder(folder / "tree", {"a.yeb", "b.yeb", "!c.yeb"});
    wxTreeCtrl* tree = page->GetFolderTree()->GetTreeCtrl();
    // The event is sent straight to the tree's handler, which stands in for a real double-click
    // and finishes before the next line.
    const auto activate = [&](const std::string& path) {
        selectInTree(path);
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, tree->GetSelection());
        tree->GetEventHandler()->ProcessEvent(event);
    };

    // On a subject file in the tree: loaded as File > loads it.
    activate(files[1]);
    activate(files[0]);
    EXPECT_EQ(column(1), (std::vector<std::string>{files[0], files[1]}));
    EXPECT_EQ(selectedPath(), files[0]);
    activate(files[0]);
    activate(files[2]);
    // Each double-click is a load of its own, so the two failures come in two boxes, unlike a
    // choice of several files in the file dialog.
    EXPECT_EQ(script.texts(),
              (std::vector<std::string>{"File " + files[0] + " already loaded!",
                                        "File read error: " + files[2] + "!"}));
    EXPECT_EQ(list().GetItemCount(), 2);

    // On a folder: the tree opens or closes it, and opens it with what it
    // holds now, not with what it held when it was read.
    selectInTree(folder / "tree");
    // The tree has already read this folder, so the new subfolder can appear only if the folder is
    // read once more.
    fs::create_directory(folder / "tree" / "later");
    const auto doubleClickFolder = [&] {
        const wxTreeItemId item = tree->GetSelection();
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
        // As the tree itself does on a double-click.
        if (!tree->GetEventHandler()->ProcessEvent(event))
            tree->Toggle(item);
    };
    // Selecting the folder also expanded it, so the first double-click closes it and the second
    // opens it again.
    doubleClickFolder();
    EXPECT_FALSE(tree->IsExpanded(tree->GetSelection()));
    doubleClickFolder();
    EXPECT_TRUE(tree->IsExpanded(tree->GetSelection()));
    // Folders come before files, which puts "later" ahead of "a.yeb". The unreadable c.yeb is
    // shown too, as the tree does not look into files.
    EXPECT_EQ(labelsUnder(tree->GetSelection()), (std::vector<std::string>{"later", "a.yeb", "b.yeb", "c.yeb"}));
    EXPECT_EQ(list().GetItemCount(), 2);

    // On a row of the list: its subject is shown on the personal-data tab.
    page->GetNotebook()->SetSelection(2);
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list().GetId());
    event.SetEventObject(&list());
    // Row 1 is b.yeb, while the selection is still on a.yeb from the double-clicks in the tree.
    event.SetIndex(1);
    list().GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(selectedPath(), files[1]);
    EXPECT_EQ(array.GetCurrentKey(), files[1]);
    EXPECT_EQ(page->GetPersonalDataTab()->nameField->GetValue(), "b");
    EXPECT_EQ(page->GetNotebook()->GetSelection(), 0);
}

TEST_F(LoadPageCommandsTest, TheFolderButtonMakesANewFolderInTheTreesFolderAndSelectsIt)
{
    const fs::path root = folder / "clinic";
    writeFolder(root, {"a.yeb", "old/b.yeb"});
    selectInTree(root / "a.yeb");
    // Made after the tree read its folder.
    fs::create_directory(root / "later");

    // Each answer of the name entry in turn; a refused name is offered again.
    const struct {
        int button;
        std::string name;
        std::string refusal;
    } answers[] = {
        {wxID_OK, "", "Illegal directory name."},        {wxID_OK, "x/y", "Illegal directory name."},
        {wxID_OK, "..", "Illegal directory name."},      {wxID_OK, "a.yeb", "File name exists already."},
        {wxID_OK, "later", "File name exists already."}, {wxID_OK, "Visits 2024", ""},
    };
    std::size_t next = 0;
    script.answer = [&](const zvkModalRequest& request) {
        if (request.kind != zvkTextEntryKind)
            return zvkModalAnswer{zvkID_OK, {}};
        // If the page asked more often than planned, the last answer would be repeated instead of
        // reading past the table.
        const auto& answer = answers[std::min(next++, std::size(answers) - 1)];
        return zvkModalAnswer{answer.button, answer.name};
    };
    click(zvkIds.FolderImageButton.GetId());

    // Six prompts and five refusals make eleven requests. Each prompt offers the name typed before
    // it, the first an empty one: after "x/y" is refused, the next prompt starts with "x/y".
    std::vector<zvkModalRequest> expected;
    std::string offered;
    for (const auto& answer : answers) {
        expected.push_back({zvkTextEntryKind, "Create folder", offered});
        if (!answer.refusal.empty())
            expected.push_back({"message box", "", answer.refusal});
        offered = answer.name;
    }
    // The loop below indexes both lists, so unequal lengths must end the test here.
    ASSERT_EQ(script.requests.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(script.requests[i].kind, expected[i].kind);
        EXPECT_EQ(script.requests[i].text, expected[i].text);
        // The caption is compared for prompts only; the expected message boxes carry just an empty
        // filler there.
        if (expected[i].kind == zvkTextEntryKind) {
            EXPECT_EQ(script.requests[i].caption, expected[i].caption);
        }
    }
    const fs::path made = root / "Visits 2024";
    EXPECT_TRUE(fs::is_directory(made));
    // The refused "x/y" must not leave a folder x behind.
    EXPECT_FALSE(fs::exists(root / "x"));
    // The new folder itself is selected, and the folder made elsewhere is
    // found too: the tree read their folder again.
    EXPECT_EQ(zvkToStdString(page->GetFolderTree()->GetPath()), made.string());
    EXPECT_EQ(page->GetSelectedTreeFolder(), made.string());
    // This selects without expanding first, so it works only if the tree already has the item.
    page->GetFolderTree()->SelectPath(zvkToWxString((root / "later").string()));
    EXPECT_EQ(zvkToStdString(page->GetFolderTree()->GetPath()), (root / "later").string());

    // The next one goes inside the selected folder; Cancel makes nothing.
    script.requests.clear();
    // The answer carries a name along with Cancel, to show that the button decides and not the
    // text.
    script.answer = [](const zvkModalRequest&) { return zvkModalAnswer{wxID_CANCEL, "unused"}; };
    click(zvkIds.FolderImageButton.GetId());
    EXPECT_EQ(kinds(), std::vector<std::string>{zvkTextEntryKind});
    EXPECT_FALSE(fs::exists(root / "later" / "unused"));
    EXPECT_EQ(zvkToStdString(page->GetFolderTree()->GetPath()), (root / "later").string());
}

TEST_F(LoadPageCommandsTest, BrowseInTheSearchChoosesTheFolderSearched)
{
    const fs::path sample = zvkGetSampleFolder();
    // This subject is missing from the expected rows, which shows that the search ran in the
    // browsed folder and not in the sample folder.
    writeFolder(sample, {"sample.yeb"});
    const std::vector<std::string> own = writeFolder(folder / "own", {"mine.yeb", "sub/theirs.yeb"});
    std::string shownFolder;
    // The script is entered again while it is still answering: the find dialog's request presses
    // Browse, and that raises the folder dialog's request. Only afterwards does the outer call
    // answer OK and start the search.
    script.answer = [&](const zvkModalRequest& request) {
        if (request.kind == zvkFolderDialogKind)
            return zvkModalAnswer{wxID_OK, (folder / "own").string()};
        if (request.kind == zvkFindYEBDialogKind) {
            for (wxWindow* window : wxTopLevelWindows) {
                if (auto* dialog = dynamic_cast<zvkFindYEBDialog*>(window)) {
                    wxCommandEvent browse(wxEVT_BUTTON, zvkIds.FindSubjectsBrowse.GetId());
                    dialog->GetEventHandler()->ProcessEvent(browse);
                    // Read after the click has been handled, so it holds the folder that Browse
                    // put into the dialog.
                    shownFolder = dialog->GetFolder();
                }
            }
            return zvkModalAnswer{wxID_OK, {}};
        }
        return zvkModalAnswer{0, {}};
    };
    click(zvkIds.FindSubjects.GetId());
    EXPECT_EQ(shownFolder, (folder / "own").string());
    // "own/mine.yeb" sorts before "own/sub/theirs.yeb", so the paths as written are already in row
    // order.
    EXPECT_EQ(column(1), own);
}

TEST_F(LoadPageCommandsTest, TheButtonsThatWouldWriteSubjectFilesAreDisabledAndSayWhy)
{
    load("anna.yeb");
    // With a subject loaded and selected, the buttons cannot be disabled merely because there is
    // nothing to save or delete.
    page->SelectSubjectRow(0);
    const std::string reason = "YEB-files are written by the capture program.";
    const struct {
        wxWindowID id;
        std::string toolTip;
    } cases[] = {
        {zvkIds.NewYebImageButton.GetId(), "Create YEB-file\n" + reason},
        {zvkIds.SaveYebImageButton.GetId(), "Save YEB-file\n" + reason},
        {zvkIds.DeleteYebImageButton.GetId(), "Delete YEB-file\n" + reason},
        {zvkIds.CaptureDelete.GetId(), reason},
        {zvkIds.LoadPhoto.GetId(), reason},
    };
    for (const auto& c : cases) {
        wxWindow* button = page->FindWindow(c.id);
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_FALSE(button->IsEnabled()) << c.id;
        EXPECT_EQ(button->GetToolTipText().utf8_string(), c.toolTip);
    }
}

// Renaming in the tree, as the tree's label editor ends it.
class TreeRenameTest : public LoadPageCommandsTest {
protected:
    // Whether the tree keeps the new label.
    bool rename(const fs::path& path, const std::string& newName, int answer = zvkID_YES)
    {
        selectInTree(path);
        wxTreeCtrl* tree = page->GetFolderTree()->GetTreeCtrl();
        // Cleared after the selection, so that only requests raised by the rename itself are
        // counted.
        script.requests.clear();
        // The given button goes to message boxes only, which include the question whether to
        // rename. It is captured by value because the script outlives this call.
        script.answer = [answer](const zvkModalRequest& request) {
            return zvkModalAnswer{request.kind == "message box" ? answer : zvkID_OK, {}};
        };
        // No label editor is opened; the event that would end it is sent directly with the new
        // text. The page refuses the label by vetoing the event, and the result reports that.
        wxTreeEvent event(wxEVT_TREE_END_LABEL_EDIT, tree, tree->GetSelection());
        event.SetLabel(zvkToWxString(newName));
        tree->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    }
};

TEST_F(TreeRenameTest, ALoadedFileIsRenamedOnlyAfterYesAndItsRowFollows)
{
    const fs::path root = folder / "clinic";
    const std::vector<std::string> files = writeFolder(root, {"a.yeb", "b.yeb"});
    ASSERT_TRUE(page->LoadSubjectFile(files[0]));
    ASSERT_TRUE(page->LoadSubjectFile(files[1]));
    page->SelectSubjectRow(0);

    // After No the label is vetoed and nothing on disk may have changed, so the same rename can be
    // tried again with Yes.
    EXPECT_FALSE(rename(files[0], "z.yeb", zvkID_NO));
    ASSERT_EQ(script.requests.size(), 1u);
    EXPECT_EQ(script.requests[0].text,
              "Do you want to rename\n" + files[0] + "\nto\n" + (root / "z.yeb").string() + "?");
    EXPECT_TRUE(fs::exists(files[0]));
    EXPECT_FALSE(fs::exists(root / "z.yeb"));

    EXPECT_TRUE(rename(files[0], "z.yeb"));
    const std::string renamed = (root / "z.yeb").string();
    EXPECT_FALSE(fs::exists(files[0]));
    EXPECT_TRUE(fs::exists(renamed));
    // The folder read again, the file takes its place in the tree, selected.
    wxTreeCtrl* tree = page->GetFolderTree()->GetTreeCtrl();
    // The file is renamed by the time the event returns, but the tree may catch up later, so it is
    // polled. Selection and labels are tested together, as one alone could hold halfway through.
    EXPECT_TRUE(WaitFor([&] {
        return zvkToStdString(page->GetFolderTree()->GetPath()) == renamed &&
            labelsUnder(tree->GetItemParent(tree->GetSelection())) == std::vector<std::string>{"b.yeb", "z.yeb"};
    }));
    // Sorted by path again, the subject still selected and current.
    EXPECT_EQ(column(1), (std::vector<std::string>{files[1], renamed}));
    EXPECT_EQ(selectedPath(), renamed);
    EXPECT_EQ(array.GetCurrentKey(), renamed);
    // The storage array is keyed by path, so the key and the path kept inside the storage must
    // both change.
    EXPECT_EQ(array.GetStorageNames(), (std::vector<std::string>{files[1], renamed}));
    EXPECT_EQ(array.GetStorage(renamed)->GetSubjectFilePath(), renamed);
    // Leaving the row and coming back makes the page fetch the subject under its new key. The name
    // is still "a", because renaming the file does not touch the data in it.
    page->SelectSubjectRow(0);
    page->SelectSubjectRow(1);
    EXPECT_EQ(page->GetPersonalDataTab()->nameField->GetValue(), "a");
}

TEST_F(TreeRenameTest, FoldersAndNamesThatAreRefused)
{
    const fs::path root = folder / "clinic";
    const std::vector<std::string> files = writeFolder(root, {"held/a.yeb", "free/b.yeb", "c.yeb"});
    ASSERT_TRUE(page->LoadSubjectFile(files[0]));

    // The last case gives a file the name of an existing folder: a name counts as taken whatever
    // kind of entry holds it.
    const struct {
        const char* what;
        fs::path path;
        std::string newName;
        std::string message;
    } refused[] = {
        {"a folder holding a loaded subject", root / "held", "other",
         "The folder " + (root / "held").string() +
             " is not renamed: it holds subjects loaded in the list.\nRemove them from the list first."},
        {"a name with a slash", root / "c.yeb", "x/c.yeb", "Illegal directory name."},
        {"a name taken", root / "c.yeb", "free", "File name exists already."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // The script would answer Yes, so a refusal must come from the page's own checks. The
        // single expected text also shows that no question was asked first.
        EXPECT_FALSE(rename(c.path, c.newName));
        EXPECT_EQ(script.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(fs::exists(c.path));
    }

    // A folder without loaded subjects is renamed after Yes and stays
    // selected in its new place; its files are then found under the new name.
    EXPECT_TRUE(rename(root / "free", "open"));
    EXPECT_TRUE(fs::exists(root / "open" / "b.yeb"));
    wxTreeCtrl* tree = page->GetFolderTree()->GetTreeCtrl();
    // Folders stay ahead of files after the new reading, hence held, open, c.yeb.
    EXPECT_TRUE(WaitFor([&] {
        return zvkToStdString(page->GetFolderTree()->GetPath()) == (root / "open").string() &&
            labelsUnder(tree->GetItemParent(tree->GetSelection())) == std::vector<std::string>{"held", "open", "c.yeb"};
    }));
    selectInTree(root / "open" / "b.yeb");
    EXPECT_EQ(zvkToStdString(page->GetFolderTree()->GetPath()), (root / "open" / "b.yeb").string());
    // The list is unchanged, as the renamed folder held no loaded subject.
    EXPECT_EQ(column(1), std::vector<std::string>{files[0]});
}

} // namespace
