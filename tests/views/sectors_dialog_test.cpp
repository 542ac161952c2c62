/*
 * Drives the sector list dialog and the small dialogs behind its commands, then compares the
 * sector set, the list rows, written files and recorded modal requests. In most tests a scripted
 * answer stands in for the command dialogs' modal loop and a hook for file dialogs and message
 * boxes, so a simulated click returns after the whole command has run and its outcome can be
 * checked on the next line. Tests that run a real modal loop queue the closing event with
 * CallAfter first, because ShowModal blocks until something ends it. Angles are radians in the
 * sector set but degrees in files, entry fields and list cells.
 */
#include "foundation/language.h"
#include "foundation/modal_hook.h"
#include "foundation/reg_file.h"
#include "imaging/qzr_sector_set.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_dialog.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/window_ids.h"
#include "views/equal_fragmentation_dialog.h"
#include "views/predefined_fragmentations_dialog.h"
#include "views/sector_editor.h"
#include "views/sectors_dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// Factor from degrees to radians: 90 * degree is a quarter circle, pi / 2.
constexpr double degree = std::numbers::pi / 180;

// The sector editor whose command dialogs are answered by the test instead
// of a modal loop.
class ScriptedSectorsDialog : public zvkSectorsDialog {
public:
    using zvkSectorsDialog::zvkSectorsDialog;

    // Left alone, it accepts the dialog untouched, so the command works with the values the dialog
    // opened with. A replacement gets the dialog by its base type and has to cast it to the type
    // the clicked command opens; static_cast checks nothing at run time.
    std::function<int(wxDialog&)> answer = [](wxDialog&) { return wxID_OK; };
    // Tells a command that opened no dialog from one whose dialog was answered with Cancel, which
    // both leave the set unchanged.
    int dialogsRun = 0;

protected:
    // The dialog is never shown here. The answer fills in its fields while it is alive, and the
    // returned id takes the place of ShowModal's result.
    int RunDialog(wxDialog& dialog) override
    {
        ++dialogsRun;
        return answer(dialog);
    }
};

// Answers file dialogs with a path (Cancel with none) and every other modal
// request with OK, recording each.
struct ScriptedModals {
    // The hook keeps a pointer to this object, so the object must stay where it is until its
    // destructor has taken the hook out. The tests declare it before the dialog, which is
    // therefore destroyed while the hook is still in place.
    ScriptedModals()
    {
        zvkSetModalHook([this](const zvkModalRequest& request) {
            // Recorded before the answer is chosen, so a cancelled file dialog is in the list as
            // well.
            requests.push_back(request);
            // The path is looked up at the time of each request, which lets a test change it
            // between two clicks.
            if (request.kind == zvkFileDialogKind)
                return zvkModalAnswer{path.empty() ? wxID_CANCEL : wxID_OK, path};
            return zvkModalAnswer{wxID_OK, {}};
        });
    }
    // An empty hook removes this one. Otherwise the next modal request would call into a destroyed
    // object, and the test that needs the program's own file dialog would not get it.
    ~ScriptedModals() { zvkSetModalHook({}); }
    // Picks out the message box texts. A load that fails leaves two requests, the file dialog and
    // the error, but a single text here.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const zvkModalRequest& request : requests) {
            if (request.kind == zvkMessageBoxKind)
                texts.push_back(request.text);
        }
        return texts;
    }

    std::string path;
    std::vector<zvkModalRequest> requests;
};

// Reads the cells of a zero-based row in column order. The first cell holds the one-based number,
// so row 0 starts with "1". The texts are UTF-8 to match literals such as "45°".
std::vector<std::string> row(wxListCtrl* list, long index)
{
    std::vector<std::string> texts;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        texts.push_back(list->GetItemText(index, column).utf8_string());
    return texts;
}

// Clears the state of every row before selecting, so the selection ends up as exactly the given
// rows and not those added to an earlier selection.
void selectRows(wxListCtrl* list, const std::vector<long>& rows)
{
    for (long i = 0; i < list->GetItemCount(); ++i)
        list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    for (const long r : rows)
        list->SetItemState(r, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Hands the dialog a key through wxEVT_CHAR_HOOK, the event a window gets before the focused
// control sees the key. ProcessEvent runs the handlers before it returns, and neither focus nor a
// visible window is needed.
void press(wxWindow* window, int keyCode)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(key);
}

// Sends the button's command event straight to the dialog's handler. The button itself takes no
// part, so this works for a disabled one too, and whether a button is enabled has to be checked
// separately.
void click(wxWindow* window, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Splits the full circle into as many equal sectors as there are descriptions, starting at 0. Two
// descriptions give 0° to 180° and 180° to 360°.
zvkQZRSectorSet described(const std::vector<std::string>& descriptions)
{
    zvkQZRSectorSet sectors;
    sectors.Divide(static_cast<std::uint32_t>(descriptions.size()), 0, 2 * std::numbers::pi);
    for (std::uint32_t i = 0; i < descriptions.size(); ++i)
        sectors[i].description = descriptions[i];
    return sectors;
}

// Keeps the order of the set, so one comparison covers the number of sectors, their order and
// their descriptions, but not their angles.
std::vector<std::string> descriptionsOf(const zvkQZRSectorSet& sectors)
{
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < sectors.GetCount(); ++i)
        texts.push_back(sectors.GetSector(i).description);
    return texts;
}

// Save is enabled only while there is a sector to save. The first click accepts the editor as it
// opens, which yields the full circle from 0 to 2 pi.
TEST(SectorsDialog, AppendingToAnEmptySetShowsTheDefaultSector)
{
    // Scripts nothing here: it is present to show at the end that appending raised neither a file
    // dialog nor a message box.
    ScriptedModals modals;
    ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
    dialog->SetSectorSet(zvkQZRSectorSet());
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 0);
    EXPECT_FALSE(dialog->GetSaveButton()->IsEnabled());

    click(dialog.get(), zvkIds.SectorsAppend.GetId());
    ASSERT_EQ(dialog->GetSectorSet().GetCount(), 1u);
    EXPECT_DOUBLE_EQ(dialog->GetSectorSet().GetSector(0).start, 0);
    EXPECT_DOUBLE_EQ(dialog->GetSectorSet().GetSector(0).end, 2 * std::numbers::pi);
    EXPECT_EQ(row(dialog->GetList(), 0), (std::vector<std::string>{"1", "0°", "360°", ""}));
    EXPECT_TRUE(dialog->GetSaveButton()->IsEnabled());
    EXPECT_EQ(dialog->GetList()->GetItemBackgroundColour(0), wxColour(230, 250, 230));

    // A cancelled editor adds nothing.
    dialog->answer = [](wxDialog&) { return wxID_CANCEL; };
    click(dialog.get(), zvkIds.SectorsAppend.GetId());
    EXPECT_EQ(dialog->GetSectorSet().GetCount(), 1u);
    EXPECT_TRUE(modals.requests.empty());
}

// The Insert command uses the selected row and falls back to appending without one. The Insert key
// ignores the selection and appends.
TEST(SectorsDialog, InsertGoesBeforeTheSelectedRowAndTheInsertKeyAppends)
{
    ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
    dialog->answer = [](wxDialog& d) {
        // The surrounding spaces are expected to be gone in the stored description, which is
        // compared with plain "new" below.
        static_cast<zvkSectorEditor&>(d).GetDescriptionField()->SetValue("  new  ");
        return wxID_OK;
    };
    dialog->SetSectorSet(described({"a", "b", "c", "d", "e"}));

    click(dialog.get(), zvkIds.SectorsInsert.GetId());
    EXPECT_EQ(descriptionsOf(dialog->GetSectorSet()), (std::vector<std::string>{"a", "b", "c", "d", "e", "new"}))
        << "nothing selected: appended";

    // Row 2 holds "c". The new sector takes index 2 and pushes "c" to index 3, whose number cell
    // must then read "4".
    selectRows(dialog->GetList(), {2});
    click(dialog.get(), zvkIds.SectorsInsert.GetId());
    EXPECT_EQ(descriptionsOf(dialog->GetSectorSet()),
              (std::vector<std::string>{"a", "b", "new", "c", "d", "e", "new"}));
    EXPECT_EQ(row(dialog->GetList(), 3)[0], "4") << "renumbered";
    EXPECT_EQ(row(dialog->GetList(), 3)[3], "c");

    // With row 0 selected, an insertion before the selection would put "new" in front. "a" still
    // at 0 and "new" at 7 show that the key appended.
    selectRows(dialog->GetList(), {0});
    press(dialog.get(), WXK_INSERT);
    EXPECT_EQ(dialog->GetSectorSet().GetCount(), 8u);
    EXPECT_EQ(dialog->GetSectorSet().GetSector(0).description, "a");
    EXPECT_EQ(dialog->GetSectorSet().GetSector(7).description, "new");
}

TEST(SectorsDialog, RemovingTakesExactlyTheSelectedSectors)
{
    ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
    dialog->SetSectorSet(described({"a", "b", "c", "d", "e"}));
    // Two rows with a gap catch a removal that ignores shifting indices: once "a" is gone, "c"
    // sits at index 1, and deleting index 2 next would take "d" instead.
    selectRows(dialog->GetList(), {0, 2});
    click(dialog.get(), zvkIds.SectorsRemoveSelection.GetId());
    EXPECT_EQ(descriptionsOf(dialog->GetSectorSet()), (std::vector<std::string>{"b", "d", "e"}));
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 3);
    EXPECT_EQ(row(dialog->GetList(), 2)[0], "3");

    // The list now holds "b", "d", "e", so row 1 is "d".
    selectRows(dialog->GetList(), {1});
    press(dialog.get(), WXK_DELETE);
    EXPECT_EQ(descriptionsOf(dialog->GetSectorSet()), (std::vector<std::string>{"b", "e"}));

    click(dialog.get(), zvkIds.SectorsRemoveAll.GetId());
    EXPECT_EQ(dialog->GetSectorSet().GetCount(), 0u);
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 0);
    EXPECT_FALSE(dialog->GetSaveButton()->IsEnabled());
}

// Edits the second of two sectors with a text that is no number, a value above the range and a
// padded description, and expects the corrected values in both the set and the list.
TEST(SectorsDialog, EditingWritesTheLimitedValuesBack)
{
    ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
    dialog->SetSectorSet(described({"a", "b"}));
    std::vector<double> shown;
    dialog->answer = [&shown](wxDialog& d) {
        auto& editor = static_cast<zvkSectorEditor&>(d);
        // Copies the values the editor opened with before they are overwritten, so they can be
        // compared after the click.
        shown = {editor.GetStartField()->GetValue(), editor.GetEndField()->GetValue()};
        // Goes in as a string and not as a number, since only a string can bring text like "abc"
        // into the field.
        editor.GetStartField()->SetValue(wxString("abc"));
        editor.GetEndField()->SetValue(wxString("400"));
        editor.GetDescriptionField()->SetValue(" Liver ");
        return wxID_OK;
    };
    // SetSectorSet leaves no row selected, so Edit has to return before it opens the editor.
    click(dialog.get(), zvkIds.SectorsEdit.GetId());
    EXPECT_EQ(dialog->dialogsRun, 0) << "no row selected";

    selectRows(dialog->GetList(), {1});
    click(dialog.get(), zvkIds.SectorsEdit.GetId());
    // "b" is the second half of the circle, and the editor shows it in degrees although the set
    // holds pi and 2 pi.
    EXPECT_EQ(shown, (std::vector<double>{180, 360}));
    const zvkQZRSector& sector = dialog->GetSectorSet().GetSector(1);
    EXPECT_DOUBLE_EQ(sector.start, 0) << "text that is no number reads as the default";
    EXPECT_DOUBLE_EQ(sector.end, 360 * degree) << "limited to the range";
    EXPECT_EQ(sector.description, "Liver");
    EXPECT_EQ(row(dialog->GetList(), 1), (std::vector<std::string>{"2", "0°", "360°", "Liver"}));
}

// The first click accepts the dialog's presets: eight sectors of 45° from 0°, the last one
// starting at 315°.
TEST(SectorsDialog, EqualFragmentationStartsFromThePresets)
{
    ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
    click(dialog.get(), zvkIds.SectorsEqualFragmentation.GetId());
    ASSERT_EQ(dialog->GetSectorSet().GetCount(), 8u);
    for (std::uint32_t i = 0; i < 8; ++i) {
        // Compared with a tolerance because the angles go through a degree to radian conversion
        // and a multiplication, which may round differently from the expression here.
        EXPECT_NEAR(dialog->GetSectorSet().GetSector(i).start, i * 45 * degree, 1e-12) << i;
        EXPECT_NEAR(dialog->GetSectorSet().GetSector(i).GetWidth(), 45 * degree, 1e-12) << i;
    }
    EXPECT_EQ(row(dialog->GetList(), 1), (std::vector<std::string>{"2", "45°", "90°", ""}));

    // A count of 0 is taken as 1 and a start of 360 as 359.
    dialog->answer = [](wxDialog& d) {
        auto& equal = static_cast<zvkEqualFragmentationDialog&>(d);
        equal.GetCountField()->SetValue(wxString("0"));
        equal.GetStartField()->SetValue(wxString("360"));
        equal.GetWidthField()->SetValue(wxString("0"));
        return wxID_OK;
    };
    click(dialog.get(), zvkIds.SectorsEqualFragmentation.GetId());
    // The eight sectors of the first run are replaced and not extended: the count is 1, not 9.
    ASSERT_EQ(dialog->GetSectorSet().GetCount(), 1u);
    EXPECT_NEAR(dialog->GetSectorSet().GetSector(0).start, 359 * degree, 1e-12);
    // The end equals the start, so a width of 0 is neither raised to a minimum nor turned into a
    // full circle.
    EXPECT_NEAR(dialog->GetSectorSet().GetSector(0).end, 359 * degree, 1e-12) << "a width of 0 is taken";
}

TEST(SectorsDialog, PredefinedRowThirteenIsDovrinsMiddleFingerOfTheRightHand)
{
    // Comes first because the dialog offers the built-in schemes and GetBuiltinScheme reads one of
    // them below.
    zvkQZRSectorSet::InitBuiltinSchemes();
    ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
    std::string text;
    dialog->answer = [&text](wxDialog& d) {
        auto& predefined = static_cast<zvkPredefinedFragmentationsDialog&>(d);
        EXPECT_EQ(predefined.GetList()->GetItemCount(), 20);
        // Searching from -1 includes the first row, so a result of 0 means the dialog opens with
        // its first scheme selected.
        EXPECT_EQ(predefined.GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
        // Rows count from 0, so index 12 is the thirteenth. The text is copied while the dialog is
        // being answered, because the comparison comes after the click has ended.
        predefined.GetList()->SetItemState(12, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        text = predefined.GetList()->GetItemText(12).utf8_string();
        return wxID_OK;
    };
    click(dialog.get(), zvkIds.SectorsPredefinedFragmentation.GetId());
    EXPECT_EQ(text, "by Dovrin: 3R - middle finger of the right hand");
    const zvkQZRSectorSet expected = zvkQZRSectorSet::GetBuiltinScheme(2, 1);
    // Without this guard two empty sets would compare as equal and the test would pass although
    // nothing had been taken over.
    ASSERT_GT(expected.GetCount(), 0u);
    EXPECT_EQ(descriptionsOf(dialog->GetSectorSet()), descriptionsOf(expected));

    // Cancel keeps the set.
    dialog->answer = [](wxDialog&) { return wxID_CANCEL; };
    click(dialog.get(), zvkIds.SectorsPredefinedFragmentation.GetId());
    EXPECT_EQ(descriptionsOf(dialog->GetSectorSet()), descriptionsOf(expected));
}

// Writes two sectors through the Save command, then checks the file's exact bytes and the folder
// kept in the settings.
TEST(SectorsDialog, SavesTheSetAndRemembersTheFolder)
{
    TempDir folder;
    ScriptedModals modals;
    modals.path = (folder / "scheme.sec").string();
    {
        // The inner scope destroys the dialog before the settings are read, so the folder only has
        // to be stored by the time the dialog is gone.
        ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
        zvkQZRSectorSet sectors;
        sectors.Append(zvkQZRSector(0, 90 * degree, "Heart"));
        sectors.Append(zvkQZRSector(90 * degree, 2 * std::numbers::pi, ""));
        dialog->SetSectorSet(sectors);
        click(dialog.get(), zvkIds.SectorsSave.GetId());
    }
    // Angles are written in degrees, so pi / 2 becomes 90. A sector without a description ends
    // after its second angle, with no trailing separator, and each line ends in CR LF.
    EXPECT_EQ(readFileBytes(folder / "scheme.sec"), "0; 90; Heart\r\n90; 360\r\n");
    // One request means that a successful save asks for the file and reports nothing further.
    ASSERT_EQ(modals.requests.size(), 1u);
    EXPECT_EQ(modals.requests[0].kind, zvkFileDialogKind);
    EXPECT_EQ(modals.requests[0].caption, "Save sector fragmentation");

    zvkRegFile settings("HKEY_CURRENT_USER", "sectors_dialog", 0, "Common");
    // The entry has to be added before Load and is read after it. What is stored is the folder
    // with a closing slash and without "scheme.sec".
    settings.AddString("last_path", "");
    settings.Load();
    EXPECT_EQ(settings.GetString("last_path"), folder.path().string() + "/");
}

TEST(SectorsDialog, LoadsAFileAndReportsOneThatCannotBeRead)
{
    TempDir folder;
    // The second line has no description field and must still load, as a sector with an empty
    // description.
    writeFileBytes(folder / "two.sec", "10; 20; First\r\n20; 30\r\n");
    ScriptedModals modals;
    ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
    modals.path = (folder / "two.sec").string();
    click(dialog.get(), zvkIds.SectorsLoad.GetId());
    EXPECT_EQ(row(dialog->GetList(), 0), (std::vector<std::string>{"1", "10°", "20°", "First"}));
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 2);
    // at() throws if no request was recorded, where an index in brackets would read past the end.
    EXPECT_EQ(modals.requests.at(0).caption, "Load sector fragmentation");

    // A folder is no file to read.
    modals.path = (folder / "folder.sec").string();
    std::filesystem::create_directory(modals.path);
    // The failed load must keep the two sectors from the first file, which the descriptions below
    // confirm.
    click(dialog.get(), zvkIds.SectorsLoad.GetId());
    EXPECT_EQ(modals.messages(), (std::vector<std::string>{"Error reading from file " + modals.path + "."}));
    EXPECT_EQ(descriptionsOf(dialog->GetSectorSet()), (std::vector<std::string>{"First", ""}));

    // Drops the earlier read error, which would otherwise still be among the messages. The folder
    // "missing" is never created, so the file in it cannot be opened for writing.
    modals.requests.clear();
    modals.path = (folder / "missing" / "out.sec").string();
    click(dialog.get(), zvkIds.SectorsSave.GetId());
    EXPECT_EQ(modals.messages(), (std::vector<std::string>{"Error writing to file " + modals.path + "."}));

    // A cancelled file dialog does nothing.
    modals.requests.clear();
    // An empty path makes the hook answer the file dialog with Cancel.
    modals.path.clear();
    click(dialog.get(), zvkIds.SectorsLoad.GetId());
    EXPECT_TRUE(modals.messages().empty());
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 2);
}

// Without a modal hook Load and Save open the program's own file dialog;
// cancelled, it changes nothing.
TEST(SectorsDialog, LoadAndSaveOpenTheProgramsFileDialog)
{
    // The plain dialog class and no ScriptedModals, so nothing intercepts the file dialog on its
    // way to the screen.
    ScopedWindow<zvkSectorsDialog> dialog(new zvkSectorsDialog(nullptr));
    dialog->SetSectorSet(described({"a", "b"}));
    // Each command is paired with the title its file dialog must carry, which also shows that the
    // two commands are not swapped.
    const std::pair<int, std::string> commands[] = {{zvkIds.SectorsLoad.GetId(), "Load sector fragmentation"},
                                                    {zvkIds.SectorsSave.GetId(), "Save sector fragmentation"}};
    for (const auto& command : commands) {
        const ShownFileDialog shown = RunWithFileDialog([&] { click(dialog.get(), command.first); });
        EXPECT_TRUE(shown.shown) << command.second;
        EXPECT_EQ(shown.title, command.second);
        EXPECT_EQ(descriptionsOf(dialog->GetSectorSet()), (std::vector<std::string>{"a", "b"}));
    }
}

TEST(SectorsDialog, CancelLeavesTheCallersSetAndStillStoresTheFolder)
{
    TempDir folder;
    writeFileBytes(folder / "one.sec", "0; 10\r\n");
    ScriptedModals modals;
    const zvkQZRSectorSet callers = described({"a", "b"});
    // Declared outside the block because the result is checked after the dialog has been
    // destroyed.
    int answer = 0;
    {
        ScopedWindow<ScriptedSectorsDialog> dialog(new ScriptedSectorsDialog(nullptr));
        dialog->SetSectorSet(callers);
        modals.path = (folder / "one.sec").string();
        // Loading and appending both change the dialog's own set, so the caller's set can only
        // stay the same if the dialog works on a copy.
        click(dialog.get(), zvkIds.SectorsLoad.GetId());
        click(dialog.get(), zvkIds.SectorsAppend.GetId());
        // Queued before ShowModal and run by the modal loop once that has started.
        dialog->CallAfter([&] { click(dialog.get(), wxID_CANCEL); });
        answer = dialog->ShowModal();
    }
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_EQ(descriptionsOf(callers), (std::vector<std::string>{"a", "b"}));
    zvkRegFile settings("HKEY_CURRENT_USER", "sectors_dialog", 0, "Common");
    settings.AddString("last_path", "");
    settings.Load();
    // The folder comes from the Load command and is kept although the dialog was cancelled: Cancel
    // discards the sectors, not the last folder.
    EXPECT_EQ(settings.GetString("last_path"), folder.path().string() + "/");
}

TEST(SectorsDialog, EscapeAndTheCloseBoxCancelARealModalLoop)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        ScopedWindow<zvkSectorsDialog> dialog(new zvkSectorsDialog(nullptr));
        dialog->CallAfter([&] {
            ASSERT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen(); }));
            // Close() sends the same close event as the title bar's box.
            if (!escape) {
                dialog->Close();
                return;
            }
            // A simulated key goes to whatever has the keyboard focus, so a button of the dialog
            // takes the focus first and the wait leaves the platform time to report it.
            dialog->FindWindow(wxID_OK)->SetFocus();
            WaitFor([&] { return wxWindow::FindFocus() != nullptr; }, 500);
            wxUIActionSimulator keys;
            keys.Char(WXK_ESCAPE);
        });
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    }
}

// Shows each small dialog three times as the same object: OK must return wxID_OK, while Escape and
// closing must return wxID_CANCEL.
TEST(SectorsDialog, SmallDialogsEndWithTheirButtonsAndEscape)
{
    // Declared first so that it outlives the dialogs it is the parent of.
    ScopedWindow<wxDialog> owner(new wxDialog(nullptr, wxID_ANY, "Owner"));
    // Functions rather than finished dialogs, so that each dialog is built in its own turn of the
    // loop and destroyed at the end of it.
    const std::vector<std::function<wxDialog*()>> makers = {
        [&] { return new zvkSectorEditor(owner.get()); },
        [&] { return new zvkEqualFragmentationDialog(owner.get()); },
        [&] { return new zvkPredefinedFragmentationsDialog(owner.get()); },
    };
    for (const auto& make : makers) {
        ScopedWindow<wxDialog> dialog(make());
        SCOPED_TRACE(dialog->GetTitle().utf8_string());
        dialog->CallAfter([&] { click(dialog.get(), wxID_OK); });
        EXPECT_EQ(dialog->ShowModal(), wxID_OK);
        dialog->CallAfter([&] { press(dialog.get(), WXK_ESCAPE); });
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
        dialog->CallAfter([&] { dialog->Close(); });
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    }
}

// Takes a picture of every dialog in both languages. A test passes once the shot could be taken;
// the pictures are not compared with anything here.
TEST(SectorsDialog, Screenshots)
{
    zvkQZRSectorSet::InitBuiltinSchemes();
    for (const int language : {0, 1}) {
        // Switched before the dialogs are built, so the texts they take up in their constructors
        // are in the language of the suffix.
        ASSERT_TRUE(zvkSetLanguage(language));
        const std::string suffix = language == 0 ? "_en" : "_ru";
        ScopedWindow<zvkSectorsDialog> dialog(new zvkSectorsDialog(nullptr));
        dialog->SetSectorSet(zvkQZRSectorSet::GetBuiltinScheme(2, 1));
        dialog->Show();
        ASSERT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen(); }));
        EXPECT_TRUE(SaveShot(dialog.get(), "sectors_dialog" + suffix).IsOk());

        // Each name becomes the start of a picture's name, for example "sector_editor_ru". The
        // makers use the main dialog as parent, which stays alive through the inner loop.
        const std::vector<std::pair<std::string, std::function<wxDialog*()>>> small = {
            {"sector_editor",
             [&] {
                 auto* editor = new zvkSectorEditor(dialog.get());
                 editor->GetStartField()->SetValue(45.0);
                 editor->GetEndField()->SetValue(90.0);
                 editor->GetDescriptionField()->SetValue(language == 0 ? "Heart" : "Сердце");
                 return editor;
             }},
            {"equal_fragmentation_dialog", [&] { return new zvkEqualFragmentationDialog(dialog.get()); }},
            {"predefined_fragmentations_dialog", [&] { return new zvkPredefinedFragmentationsDialog(dialog.get()); }},
        };
        for (const auto& [name, make] : small) {
            ScopedWindow<wxDialog> child(make());
            child->Show();
            ASSERT_TRUE(WaitFor([&] { return child->IsShownOnScreen(); }));
            EXPECT_TRUE(SaveShot(child.get(), name + suffix).IsOk()) << name;
        }
    }
    // The language is shared by the whole process and other tests compare English texts, so it
    // goes back to 0.
    zvkSetLanguage(0);
}

} // namespace
