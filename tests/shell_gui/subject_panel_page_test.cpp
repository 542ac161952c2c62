/*
 * Drives the subject panel inside a live wizard window and checks its two lists, the edit buttons,
 * Next, the action menu and the edit dialog against what the storage array and its storages hold.
 * A test fills the array with add, acts through the panel's handlers or through events sent to the
 * window, and then reads the cells, images and dialog counts back. window, page and panel are
 * shared by the whole fixture, while fillDialog and answer play the user in the edit dialog and in
 * the question box, so they have to be set before the action that opens one. The subject added
 * last is current, which is why several tests edit or read captures without selecting a row first.
 */
#include "foundation/date_time.h"
#include "foundation/translated_string.h"
#include "shell/capture_request_events.h"
#include "shell/human_personal_data.h"
#include "shell/qzr_container_page.h"
#include "tests/shell_gui/action_menu.h"
#include "tests/shell_gui/subject_panel_fixture.h"
#include "uikit/message_dialog.h"
#include "uikit/static_text.h"
#include "uikit/text_ctrl.h"

#include <gtest/gtest.h>

#include <wx/splitter.h>

using Labels = std::vector<std::string>;

namespace {

// Taken from the translation table rather than written out, so the expected menus follow the text
// that is loaded.
std::string exitItem()
{
    return zvkTranslate("tr_Wizard", "MenuActionExitProgram");
}

} // namespace

// With nothing in the array, the menu also lacks the edit, remove, save and clear entries that
// appear once a subject is allowed.
TEST_F(SubjectPanelTest, AnEmptyListShowsThePlaceholdersAndOffersOnlyTheDisabledCommands)
{
    EXPECT_EQ(window->GetCurrentPage(), page);
    EXPECT_EQ(page->GetTitle(), "Subject list");
    EXPECT_FALSE(subjects().IsShown());
    EXPECT_FALSE(captures().IsShown());
    EXPECT_TRUE(panel->GetSubjectPlaceholder()->IsShown());
    EXPECT_TRUE(panel->GetCapturePlaceholder()->IsShown());
    EXPECT_EQ(panel->GetSubjectPlaceholder()->GetText(), "Add new subject entry or\nload data from disk");
    EXPECT_FALSE(editButtonEnabled(zvkIds.SubjectsPanelEditSubject.GetId()));
    EXPECT_FALSE(editButtonEnabled(zvkIds.SubjectsPanelEditCapture.GetId()));
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(openActionMenu(window),
              (Labels{"-New subject", "|", "-Load subject data", "-Load per list", "|", "-Calibration...", "|",
                      exitItem()}));
    SaveShot(window, "subject_page_empty");
}

TEST_F(SubjectPanelTest, SubjectsAreListedByNameNumberedAndTinted)
{
    // Added out of order and in mixed case: the expected alpha, Beta, Gamma shows that sorting
    // ignores case, since a plain byte order would put Beta and Gamma before alpha.
    add(TestSubject{"Beta", 2, "first\nsecond", {capture(), capture()}});
    add("alpha");
    add("Gamma", 0);
    // The last added is current; select the first so that the second row
    // shows its tint.
    panel->SelectRow(&subjects(), 0);

    EXPECT_TRUE(subjects().IsShown());
    EXPECT_FALSE(panel->GetSubjectPlaceholder()->IsShown());
    EXPECT_EQ(column(subjects(), 0), (Labels{"1.", "2.", "3."}));
    EXPECT_EQ(column(subjects(), 1), (Labels{"alpha", "Beta", "Gamma"}));
    EXPECT_EQ(column(subjects(), 2), (Labels{"Male", "Female", "Male"}));
    EXPECT_EQ(column(subjects(), 4), (Labels{"1", "2", "0"}));
    // The line break of the remark becomes a space when the row is built from an added subject.
    EXPECT_EQ(subjects().GetItemText(1, 5), "first second");
    const wxColour background = panel->GetBackgroundColour();
    // The lift is what the brightest channel lacks to reach 255, and all three channels get the
    // same amount. A background of 240, 235, 230 gives a lift of 15 and a tint of 255, 250, 245,
    // so no channel can overflow.
    const int lift = 255 - std::max({background.Red(), background.Green(), background.Blue()});
    EXPECT_EQ(subjects().GetItemBackgroundColour(1),
              wxColour(background.Red() + lift, background.Green() + lift, background.Blue() + lift));
    EXPECT_EQ(subjects().GetItemBackgroundColour(2), *wxWHITE);
    EXPECT_TRUE(subjects().GetItemFont(0).GetWeight() == wxFONTWEIGHT_BOLD);

    // Gamma has no capture: its list shows the placeholder.
    panel->SelectRow(&subjects(), 2);
    EXPECT_FALSE(captures().IsShown());
    // The subject can still be edited although it has no capture; the two buttons are enabled
    // independently.
    EXPECT_TRUE(editButtonEnabled(zvkIds.SubjectsPanelEditSubject.GetId()));
    EXPECT_FALSE(editButtonEnabled(zvkIds.SubjectsPanelEditCapture.GetId()));
    SaveShot(window, "subject_page_eng");
}

TEST_F(SubjectPanelTest, CaptureRowsShowTheStatesOfTheFirstTwoFileSets)
{
    zvkFrame one = capture();
    // Without this set the capture has just its first one, so its cell in column 4 stays blank
    // instead of reading "isn't loaded".
    one.Remove("FileSets>WithFilter");
    zvkFrame three = capture({"1R.bmp", "2R.bmp"});
    // A third set must not push the columns along: 3 and 4 show the first two sets and 5 is still
    // the remark. The second set of this capture exists but holds no images, hence "isn't loaded".
    three.SetFrame("FileSets>Third", zvkFrame("Third"));
    three.SetString("Remark", "two\nlines");
    add(TestSubject{"Anna", 0, "", {one, three}});

    ASSERT_EQ(captures().GetItemCount(), 2);
    EXPECT_EQ(column(captures(), 0), (Labels{"1.", "2."}));
    EXPECT_EQ(column(captures(), 3), (Labels{"is loaded", "is loaded"}));
    EXPECT_EQ(column(captures(), 4), (Labels{"", "isn't loaded"}));
    EXPECT_EQ(captures().GetItemText(1, 5), "two lines");
    EXPECT_EQ(captures().GetItemText(0, 1), "Capture1");
    EXPECT_TRUE(editButtonEnabled(zvkIds.SubjectsPanelEditCapture.GetId()));
}

// Permission is kept in the array for subjects and in the storage for captures, and the lists show
// it as images. Each click is checked in both places, because either could be updated without the
// other.
TEST_F(SubjectPanelTest, MarksSelectSubjectsAndCapturesForWork)
{
    const auto storage = add("Anna", 2);
    ASSERT_EQ(captures().GetItemCount(), 2);
    EXPECT_TRUE(nextEnabled());

    // Crossing a subject crosses all its captures; Next follows.
    wxPoint mark = markOf(subjects(), 0);
    int flags = 0;
    // OnListClick is called directly with a point, so the point is first proven to lie on the icon
    // of row 0; elsewhere in the row the click would not toggle the mark.
    ASSERT_EQ(subjects().HitTest(mark, flags), 0);
    ASSERT_TRUE(flags & wxLIST_HITTEST_ONITEMICON);
    panel->OnListClick(&subjects(), mark);
    EXPECT_FALSE(window->GetStorageArray().IsSubjectAllowed(storage->GetSubjectFilePath()));
    EXPECT_EQ(image(subjects(), 0), zvkSubjectsPanel::NotAllowedImage);
    EXPECT_FALSE(storage->IsCaptureAllowed("Capture1"));
    EXPECT_FALSE(storage->IsCaptureAllowed("Capture2"));
    EXPECT_FALSE(allowedMark(captures(), 0));
    EXPECT_EQ(image(captures(), 1), zvkSubjectsPanel::NotAllowedImage);
    EXPECT_FALSE(nextEnabled());

    // Ticking one capture ticks its subject; crossing it again crosses both.
    panel->OnListClick(&captures(), markOf(captures(), 1));
    EXPECT_TRUE(storage->IsCaptureAllowed("Capture2"));
    EXPECT_FALSE(storage->IsCaptureAllowed("Capture1"));
    EXPECT_TRUE(allowedMark(subjects(), 0));
    EXPECT_TRUE(window->GetStorageArray().IsSubjectAllowed(storage->GetSubjectFilePath()));
    EXPECT_TRUE(nextEnabled());
    // Capture1 is still crossed, so this crosses the last allowed capture and the subject cannot
    // stay allowed.
    panel->OnListClick(&captures(), markOf(captures(), 1));
    EXPECT_FALSE(allowedMark(subjects(), 0));
    EXPECT_FALSE(window->GetStorageArray().IsSubjectAllowed(storage->GetSubjectFilePath()));
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(dialogsOpened(), 0);
}

TEST_F(SubjectPanelTest, AClickInEmptySpaceSelectsTheStoredRowOnlyWhileTheListHasIt)
{
    add("Anna");
    add("Bert");
    // The click stores row 1. SelectRow below moves the selection to row 0 without touching the
    // stored row, so the click under the rows brings row 1 back.
    panel->OnListClick(&subjects(), textOf(subjects(), 1));
    EXPECT_EQ(panel->GetStoredRow(&subjects()), 1);
    panel->SelectRow(&subjects(), 0);
    panel->OnListClick(&subjects(), belowRows(subjects()));
    EXPECT_EQ(subjects().GetFirstSelected(), 1);

    // A stored row past the rows selects nothing.
    window->GetStorageArray().Remove(window->GetStorageArray().GetStorageNames().back());
    // Removing a storage from the array leaves its row in the list, so the row is taken out by
    // hand. A list control does not own its item data, so the object is deleted here, before
    // DeleteItem drops the only pointer to it in the list.
    delete reinterpret_cast<zvkCaptureStorageClientData*>(subjects().GetItemData(1));
    subjects().DeleteItem(1);
    // The stored row is still 1, but the list now has row 0 only.
    panel->OnListClick(&subjects(), belowRows(subjects()));
    EXPECT_EQ(subjects().GetSelectedItemCount(), 0);
}

// A double click arrives as a click, a double click and an activation, and the handlers are called
// in that order. The activation carries no point, so the panel has to remember from the double
// click whether it hit a mark.
TEST_F(SubjectPanelTest, ADoubleClickOnAMarkTogglesItOnceAndOnTextOpensTheDialog)
{
    const auto storage = add("Anna");
    const wxPoint mark = markOf(subjects(), 0);
    panel->OnListClick(&subjects(), mark);
    panel->OnListDoubleClick(&subjects(), mark);
    // The first click crossed the subject. Had the double click toggled it again the mark would be
    // back to allowed, and had the activation ignored the mark a dialog would have opened.
    panel->HandleItemActivated(&subjects());
    EXPECT_FALSE(allowedMark(subjects(), 0));
    EXPECT_EQ(dialogsOpened(), 0);

    panel->OnListDoubleClick(&captures(), textOf(captures(), 0));
    panel->HandleItemActivated(&captures());
    EXPECT_EQ(dialogsOpened(), 1);
    panel->OnListDoubleClick(&subjects(), textOf(subjects(), 0));
    panel->HandleItemActivated(&subjects());
    EXPECT_EQ(dialogsOpened(), 2);
}

TEST_F(SubjectPanelTest, CancellingTheDialogChangesAndSendsNothing)
{
    const auto storage = add(TestSubject{"Anna", 0, "remark", {capture()}});
    int edited = 0;
    window->Bind(zvkEVT_SUBJECT_DATA_EDITED, [&](wxCommandEvent& event) {
        ++edited;
        // Skip passes the event on to the window's other handlers; without it this counter would
        // swallow the event.
        event.Skip();
    });
    // Stands in for the user: it changes fields and returns the dialog's result. The changes are
    // made before cancelling, so that there is something to discard.
    fillDialog = [](zvkSubjectDataDialog& dialog) {
        dialog.GetNameField()->SetValue("Other");
        dialog.SetCaptureName("Other");
        return wxID_CANCEL;
    };
    panel->EditSubjectData();
    panel->EditCaptureData();
    EXPECT_EQ(dialogsOpened(), 2);
    EXPECT_EQ(zvkHumanPersonalData(storage).GetName(), "Anna");
    EXPECT_EQ(storage->GetCaptureLabel("Capture1"), "Capture1");
    EXPECT_EQ(edited, 0);
}

TEST_F(SubjectPanelTest, EditingASubjectWritesItsDataAndUpdatesTheRow)
{
    const auto storage = add(TestSubject{"Anna", 0, "old", {capture()}});
    std::vector<std::string> edited;
    window->Bind(zvkEVT_SUBJECT_DATA_EDITED, [&](wxCommandEvent& event) {
        edited.push_back(event.GetString().utf8_string());
        event.Skip();
    });
    const boost::gregorian::date birthDay(1990, 5, 4);
    fillDialog = [&](zvkSubjectDataDialog& dialog) {
        EXPECT_FALSE(dialog.GetCaptureSection()->IsShown());
        // For a subject already stored the dialog gets the existing file path, and its file name
        // is not free.
        EXPECT_EQ(dialog.GetSubjectFilePath(), storage->GetSubjectFilePath());
        EXPECT_FALSE(dialog.IsFileNameFree());
        EXPECT_EQ(dialog.GetSubjectName(), "Anna");
        EXPECT_EQ(dialog.GetRemark(), "old");
        dialog.GetNameField()->SetValue("Anna Berg");
        // The dialog counts from one higher than the stored value: 2 here is stored as 1, which
        // the row shows as Female.
        dialog.SetSex(2);
        dialog.SetBirthDay(birthDay);
        dialog.SetRemark("line one\nline two");
        return wxID_OK;
    };
    // The menu item reaches the panel's editing.
    openActionMenu(window);
    // The event carries the action menu as its object and goes through the window's handler, so
    // the route from the window to the panel is tested along with the editing.
    wxCommandEvent item(wxEVT_MENU, zvkIds.SubjectsPanelEditSubject.GetId());
    item.SetEventObject(window->GetPanelMenuBar()->FindMenu(zvkIds.WizardMenuAction.GetId()));
    window->GetEventHandler()->ProcessEvent(item);

    ASSERT_EQ(dialogsOpened(), 1);
    const zvkHumanPersonalData personal(storage);
    EXPECT_EQ(personal.GetName(), "Anna Berg");
    EXPECT_EQ(personal.GetSex(), 1);
    EXPECT_EQ(personal.GetBirthDay(), birthDay);
    EXPECT_EQ(personal.GetComment(), "line one\nline two");
    EXPECT_EQ(subjects().GetItemText(0, 1), "Anna Berg");
    EXPECT_EQ(subjects().GetItemText(0, 2), "Female");
    // The age depends on the day the test runs, so the cell is compared with the computed age and
    // not with a fixed number.
    EXPECT_EQ(subjects().GetItemText(0, 3), std::to_string(personal.GetAge()));
    // After an edit the cell holds the remark with its line break, unlike a row built when a
    // subject is added.
    EXPECT_EQ(subjects().GetItemText(0, 5), "line one\nline two");
    // Comparing the whole list also proves that the event was sent just once, with the file path
    // as its string.
    EXPECT_EQ(edited, (Labels{storage->GetSubjectFilePath()}));
}

TEST_F(SubjectPanelTest, EditingACaptureWritesLabelRemarkAndImagesButNotTheDate)
{
    zvkFrame first = capture();
    // The capture starts with a remark so that emptying it in the dialog can be told from never
    // having had one.
    first.SetString("Remark", "to clear");
    const auto storage = add(TestSubject{"Anna", 0, "", {first}});
    const boost::posix_time::ptime date = storage->GetCaptureDateTime("Capture1");
    const std::vector<std::string> images = {(m_files / "set" / "1R.bmp").string(),
                                             (m_files / "set" / "2R.bmp").string()};
    fillDialog = [&](zvkSubjectDataDialog& dialog) {
        EXPECT_FALSE(dialog.GetSubjectSection()->IsShown());
        EXPECT_EQ(dialog.GetCaptureName(), "Capture1");
        EXPECT_EQ(dialog.GetCaptureSlotName(), "Capture1");
        EXPECT_EQ(dialog.GetCaptureRemark(), "to clear");
        EXPECT_EQ(dialog.GetCaptureDateField()->GetValue().utf8_string(), zvkDateTimeToText(date));
        // One image: no common folder; the empty set says so too.
        EXPECT_EQ(dialog.GetFileSetField(0)->GetValue(), "No data");
        EXPECT_EQ(dialog.GetFileSetField(1)->GetValue(), "No data");
        dialog.SetCaptureName("Visit");
        dialog.SetCaptureRemark("");
        // A date changed in the dialog must not reach the storage; the check further down looks
        // for this very value.
        dialog.SetCaptureDate(boost::posix_time::ptime(boost::gregorian::date(2001, 1, 1)));
        dialog.SetFileSetFiles(0, images);
        return wxID_OK;
    };
    panel->EditCaptureData();
    // The name is a label only: the capture is still found under its slot name Capture1, which the
    // calls below keep using.
    EXPECT_EQ(storage->GetCaptureLabel("Capture1"), "Visit");
    EXPECT_EQ(storage->GetCapture("Capture1").GetRemark(), "");
    EXPECT_EQ(storage->GetFileNames("Capture1", zvkSlotPath(0)), images);
    EXPECT_NE(storage->GetCaptureDateTime("Capture1"), boost::posix_time::ptime(boost::gregorian::date(2001, 1, 1)));
    EXPECT_EQ(captures().GetItemText(0, 1), "Visit");
    EXPECT_EQ(captures().GetItemText(0, 5), "");
}

TEST_F(SubjectPanelTest, ASubjectHeldElsewhereRefusesCaptureEditingAndAsksBeforeSubjectEditing)
{
    const auto storage = add("Anna");
    // Tildes delimit markup in the message box, so this name would be taken for a tag if it were
    // inserted unchanged.
    storage->AddHolderProgram("~b~x");
    storage->AddHolderProgram("Sindro");
    fillDialog = [](zvkSubjectDataDialog&) { return wxID_CANCEL; };

    panel->EditCaptureData();
    // Capture editing is refused outright with one box and no question. The count is asserted
    // because the text is read by index next.
    ASSERT_EQ(boxTexts().size(), 1u);
    // The peer's name is shown as it is, not read as markup.
    EXPECT_NE(boxTexts()[0].find("~t(8)~\u223Cb\u223Cx\n~t(8)~Sindro\n"), std::string::npos) << boxTexts()[0];
    EXPECT_EQ(boxTexts()[0].rfind("This operation is not allowed since", 0), 0u);
    EXPECT_EQ(dialogsOpened(), 0);

    // For the subject the holders only lead to a question: No ends the editing before the dialog
    // opens, Yes goes on to it.
    answer = zvkID_NO;
    panel->EditSubjectData();
    EXPECT_EQ(boxTexts().size(), 2u);
    EXPECT_EQ(boxTexts()[1].rfind("The data of Anna", 0), 0u);
    EXPECT_EQ(dialogsOpened(), 0);
    answer = zvkID_YES;
    panel->EditSubjectData();
    EXPECT_EQ(dialogsOpened(), 1);
}

TEST_F(SubjectPanelTest, TheActionMenuFollowsTheAllowedSubjectsAndCaptures)
{
    const auto storage = add("Anna", 2);
    // The menu groups are kept apart because both expected menus below contain them, in the same
    // order.
    const Labels loads = {"|", "-Load subject data", "-Load per list"};
    const Labels list = {"|", "-Save changes...", "-Clear list"};
    const Labels captureItems = {"|", "-Add capture", "Edit capture data", "-Remove capture"};
    Labels expected = {"-New subject", "Edit subject data", "-Remove subject from list"};
    for (const Labels* part : {&loads, &list, &captureItems})
        expected.insert(expected.end(), part->begin(), part->end());
    expected.insert(expected.end(), {"|", "-Calibration...", "|", exitItem()});
    EXPECT_EQ(openActionMenu(window), expected);

    // An allowed subject without an allowed capture.
    storage->SetCaptureAllowed("Capture1", false);
    storage->SetCaptureAllowed("Capture2", false);
    EXPECT_FALSE(nextEnabled());
    // The edit and remove entries of the subject are gone, while the list and capture groups stay.
    expected = {"-New subject"};
    for (const Labels* part : {&loads, &list, &captureItems})
        expected.insert(expected.end(), part->begin(), part->end());
    expected.insert(expected.end(), {"|", "-Calibration...", "|", exitItem()});
    EXPECT_EQ(openActionMenu(window), expected);

    // Another menu gets nothing of the page.
    const int pageMenu = zvkIds.WizardMenuPage.GetId();
    zvkMenu* menu = window->GetPanelMenuBar()->FindMenu(pageMenu);
    menu->Reset();
    wxCommandEvent opening(zvkEVT_MENU_OPENING, window->GetPanelMenuBar()->GetId());
    // The event names the opening menu by its id, and the page must fill in its items for the
    // action menu only.
    opening.SetInt(pageMenu);
    window->GetEventHandler()->ProcessEvent(opening);
    EXPECT_EQ(menu->FindItem(zvkIds.SubjectsPanelAddSubject.GetId()), nullptr);
}

TEST_F(SubjectPanelTest, NextFollowsAddingRemovingAndClearing)
{
    EXPECT_FALSE(nextEnabled());
    const auto anna = add("Anna");
    EXPECT_TRUE(nextEnabled());
    const auto bert = add("Bert");
    // Anna is still allowed, so Next stays enabled; it needs one allowed subject, not all of them.
    window->GetStorageArray().SetSubjectAllowed(bert->GetSubjectFilePath(), false);
    EXPECT_TRUE(nextEnabled());
    // Removing updates Next but leaves the rows until the next change.
    window->GetStorageArray().Remove(anna->GetSubjectFilePath());
    // Only Bert is left, and he is not allowed.
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(subjects().GetItemCount(), 2);
    add("Cleo");
    EXPECT_TRUE(nextEnabled());
    // The list is rebuilt now: Anna's row goes and Cleo's comes, so there are two rows and not
    // three.
    EXPECT_EQ(subjects().GetItemCount(), 2);
    window->GetStorageArray().Clear();
    EXPECT_FALSE(nextEnabled());
}

TEST_F(SubjectPanelTest, LeavingThePageMakesAnAllowedSubjectCurrent)
{
    const auto anna = add("Anna");
    const auto bert = add("Bert");
    window->GetStorageArray().SetSubjectAllowed(anna->GetSubjectFilePath(), false);
    // Anna is current without being allowed, so going on has to move the current key to Bert, the
    // one allowed subject.
    window->GetStorageArray().Select(anna->GetSubjectFilePath());
    // The counting page follows the subject page directly.
    window->RemovePage(window->GetContainerPage());
    auto* next = new CountingPage(window);
    window->AddPage(next, true);
    window->UpdateButtons();
    ASSERT_TRUE(window->GoNext());
    EXPECT_EQ(window->GetCurrentPage(), next);
    EXPECT_EQ(window->GetStorageArray().GetCurrentKey(), bert->GetSubjectFilePath());
    EXPECT_EQ(bert->GetCurrentCaptureName(), "Capture1");
}

TEST_F(SubjectPanelTest, ThePageInRussian)
{
    RecordingWizardTest::open({"lang=rus"});
    window->Show();
    // The call above opens another window, so page and panel have to be taken from it before any
    // helper uses them.
    page = window->subjectPage;
    panel = page->GetSubjectsPanel();
    // The panel gets its size from the layout after showing, so the test waits for a usable height
    // before filling the lists.
    ASSERT_TRUE(WaitFor([this] { return panel->GetSize().y > 300; }));
    add(TestSubject{"Вера", 1, "", {capture(), capture({})}});
    add("Борис");
    EXPECT_EQ(page->GetTitle(), "Список испытуемых");
    EXPECT_EQ(column(subjects(), 2), (Labels{"Мужской", "Женский"}));
    // Борис was added last and is current, but Вера sorts after him, so row 1 has to be selected
    // to see her two captures, one with images and one without.
    panel->SelectRow(&subjects(), 1);
    EXPECT_EQ(column(captures(), 3), (Labels{"загружено", "не загружено"}));
    SaveShot(window, "subject_page_rus");
}
