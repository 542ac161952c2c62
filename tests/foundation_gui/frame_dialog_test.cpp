/*
 * Drives the frame editor dialog through its commands and compares the edited frame with a sample
 * frame changed directly. A typical case opens an editor on a fresh sample, selects a row, presses
 * a command while prepared answers fill in the dialogs it opens, and then checks frame, list rows
 * and selection. Toolkit dialogs are answered through wxTEST_DIALOG; message boxes and text
 * entries go through the program's own modal hook instead. The sample has six slots, rows 0 to 5:
 * Age, Weight, Name, Scores, Card (a sub-frame) and Spare.
 */
#include "foundation/gui/frame_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/program_environment.h"
#include "platform/work_area.h"
#include "tests/foundation_gui/frame_editor_answers.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/message_dialog.h"
#include "uikit/text_entry.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const int addSlot = zvkIds.FrameEditorAddSlot.GetId();
const int changeSlot = zvkIds.FrameEditorChangeSlot.GetId();
const int renameSlot = zvkIds.FrameEditorRenameSlot.GetId();
const int slotUp = zvkIds.FrameEditorSlotUp.GetId();
const int slotDown = zvkIds.FrameEditorSlotDown.GetId();
const int addFrame = zvkIds.FrameEditorAddFrame.GetId();
const int cloneFrame = zvkIds.FrameEditorCloneFrame.GetId();
const int deleteSlot = zvkIds.FrameEditorDeleteSlot.GetId();
const int renameFrame = zvkIds.FrameEditorRenameFrame.GetId();

using FrameChange = std::function<void(zvkFrame&)>;
// For cases where the command must leave the frame equal to the sample.
const FrameChange noChange = [](zvkFrame&) {};

// Open has to run before ExpectFrame or any use of m_dialog. Calling it again in a loop gives
// every case its own frame and editor.
class FrameDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Language 0 is English, which the expected titles and messages rely on. The fixed work
        // area makes the cascade positions independent of the real screen.
        zvkInitProgram(0);
        setWorkAreaSizeForTesting(1024, 738);
    }

    // An editor on a fresh sample frame.
    void Open()
    {
        m_frame = std::make_unique<zvkFrame>(SampleFrame());
        m_dialog.reset(new zvkFrameDialog(nullptr, m_frame.get()));
    }

    // The edited frame is the sample changed as given, and the list shows it.
    void ExpectFrame(const FrameChange& change, const std::string& context)
    {
        // The expected frame is a second sample changed through the frame's own methods. The rows
        // are compared with the edited frame itself, so a list that was not refreshed fails even
        // when the frame is right.
        zvkFrame expected = SampleFrame();
        change(expected);
        EXPECT_EQ(Describe(*m_frame), Describe(expected)) << context;
        EXPECT_EQ(RowsOf(*m_dialog), RowsFor(*m_frame)) << context;
    }

    // The dialog works on this frame through a raw pointer. Members are destroyed in reverse
    // order, so declaring the frame first lets it outlive the dialog.
    std::unique_ptr<zvkFrame> m_frame;
    ScopedWindow<zvkFrameDialog> m_dialog;
};

zvkVariant Long(std::int32_t value)
{
    return zvkVariant(value);
}

} // namespace

TEST_F(FrameDialogTest, ShowsEverySlotKindUnderATitleNamingTheFrame)
{
    Open();
    EXPECT_EQ(zvkToStdString(m_dialog->GetTitle()), "Frame editor: Subject");
    // The third column shows an array as element type and count, "Long 3", and stays blank for a
    // frame or an empty slot.
    const ListRows expected = {
        {"Age", "Long", "42", "years"},    {"Weight", "Double", "71.5", ""}, {"Name", "String", "Ann", "first name"},
        {"Scores", "Array", "Long 3", ""}, {"Card", "Frame", "", "id card"}, {"Spare", "Empty", "", ""},
    };
    EXPECT_EQ(RowsOf(*m_dialog), expected);
    // Checks the helper against literal rows too, because ExpectFrame relies on it everywhere
    // else.
    EXPECT_EQ(RowsFor(*m_frame), expected);
    EXPECT_EQ(m_dialog->GetListCtrl()->GetName(), "listCtrl");
    wxListItem header;
    // GetColumn fills in just the fields named in the mask; without it the text would stay empty.
    header.SetMask(wxLIST_MASK_TEXT);
    m_dialog->GetListCtrl()->GetColumn(2, header);
    EXPECT_EQ(header.GetText(), "Data");
    wxWindow* close = m_dialog->FindWindow(wxID_OK);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetLabel(), "Close");
    EXPECT_EQ(close->GetName(), "button");
    EXPECT_EQ(m_dialog->FindWindow(cloneFrame)->GetLabel(), "Clone frame");
    EXPECT_EQ(m_dialog->GetPosition(), wxPoint(30, 30));

    // A second editor, open beside the first, cascades from it.
    zvkFrame unnamed("");
    ScopedWindow<zvkFrameDialog> second(new zvkFrameDialog(nullptr, &unnamed));
    // A frame without a name leaves the colon out of the title.
    EXPECT_EQ(zvkToStdString(second->GetTitle()), "Frame editor");
    EXPECT_EQ(second->GetPosition(), wxPoint(50, 50));
    EXPECT_TRUE(RowsOf(*second).empty());
}

TEST_F(FrameDialogTest, AddSlotCreatesOnlyNewSlotsAndShowsWhereTheyWent)
{
    const struct {
        SlotDialogAnswer answer;
        FrameChange change;
        // Row selected afterwards, -1 for none. New slots go to the end, row 6. "Card>Extra" lands
        // inside Card, so Card's row 4 is selected, and "a>b" selects the new sub-frame "a".
        long selected;
    } cases[] = {
        {{"Height", "Long", "cm", "180"}, [](zvkFrame& f) { f.SetValue("Height", Long(180), "cm"); }, 6},
        // The name exists: nothing is added.
        {{"Age", "String", "x", "1"}, noChange, -1},
        {{"", "String", "x", "1"}, noChange, -1},
        {{"Height", "Long", "cm", "180", wxID_CANCEL}, noChange, -1},
        // A name typed as a path is followed into a sub-frame, made when missing.
        {{"Card>Extra", "String", "", "hi"}, [](zvkFrame& f) { f.SetValue("Card>Extra", zvkVariant("hi"), ""); }, 4},
        {{"a>b", "Long", "l", "2"}, [](zvkFrame& f) { f.SetValue("a>b", Long(2), "l"); }, 6},
    };
    for (const auto& c : cases) {
        Open();
        // wxTEST_DIALOG runs the command and gives the listed answers to the modal dialogs in the
        // order they open; an expected dialog that does not appear fails the test.
        wxTEST_DIALOG(Press(*m_dialog, addSlot), c.answer);
        ExpectFrame(c.change, "case selecting " + std::to_string(c.selected));
        EXPECT_EQ(SelectedRow(*m_dialog), c.selected);
    }

    Open();
    Shown shown;
    // Cancels at once, just to record what the dialog offers for a new slot: blank fields and the
    // type "Variant".
    wxTEST_DIALOG(Press(*m_dialog, addSlot), SlotDialogAnswer("", "Variant", "", "", wxID_CANCEL, &shown));
    EXPECT_EQ(shown.title, "Slot editor");
    EXPECT_EQ(shown.name, "");
    EXPECT_EQ(shown.type, "Variant");
    EXPECT_EQ(shown.value, "");
}

TEST_F(FrameDialogTest, ChangeSlotRenamesRelabelsAndConvertsTheValue)
{
    // The answer fields are name, type, label and value text. The change beside them is what must
    // have happened to the sample, so a refused rename must not let the new label or value through
    // either.
    const struct {
        long row;
        bool activate; // a double click on the row instead of the command
        SlotDialogAnswer answer;
        FrameChange change;
    } cases[] = {
        {2, false, {"Name", "Long", "first name", "12"}, [](zvkFrame& f) { f.SetValue("Name", Long(12)); }},
        // "abc" is no Long: the value stays a String.
        {0, false, {"Age", "Long", "years", "abc"}, [](zvkFrame& f) { f.SetString("Age", "abc"); }},
        {0,
         true,
         {"Years", "Long", "y", "43"},
         [](zvkFrame& f) {
             // The rename comes first because the next two calls address the slot by its new name.
             f.RenameSlot("Age", "Years");
             f.SetLabel("Years", "y");
             f.SetLong("Years", 43);
         }},
        // Renaming onto another slot changes nothing at all.
        {0, false, {"Weight", "Long", "y", "43"}, noChange},
        {3,
         false,
         {"Scores", "Array", "", "Short 1|2|"},
         [](zvkFrame& f) {
             zvkVariant shorts;
             // A failed ASSERT leaves only this lambda, not the test; it guards against comparing
             // with a wrongly built array.
             ASSERT_EQ(shorts.FromText("Short 1|2|"), 2u);
             f.SetValue("Scores", shorts);
         }},
        {1, true, {"Weight", "Long", "", "1", wxID_CANCEL}, noChange},
    };
    for (const auto& c : cases) {
        Open();
        if (c.activate) {
            // Stands in for a real double click: the list's handler gets the event directly, so
            // row and sender have to be set by hand.
            wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, m_dialog->GetListCtrl()->GetId());
            event.SetIndex(c.row);
            event.SetEventObject(m_dialog->GetListCtrl());
            wxTEST_DIALOG(m_dialog->GetListCtrl()->GetEventHandler()->ProcessEvent(event), c.answer);
        } else {
            Select(*m_dialog, c.row);
            wxTEST_DIALOG(Press(*m_dialog, changeSlot), c.answer);
        }
        ExpectFrame(c.change, "row " + std::to_string(c.row));
    }

    Open();
    Shown shown;
    // The slot editor offers an array as its full text, "Long 7|7|7|", where the list shows "Long
    // 3". The checks after the loop see the last pass, the Scores row.
    for (const auto& [row, value] : {std::pair{2L, "Ann"}, std::pair{3L, "Long 7|7|7|"}}) {
        Select(*m_dialog, row);
        wxTEST_DIALOG(Press(*m_dialog, changeSlot), SlotDialogAnswer("", "", "", "", wxID_CANCEL, &shown));
        EXPECT_EQ(shown.value, value);
    }
    EXPECT_EQ(shown.name, "Scores");
    EXPECT_EQ(shown.type, "Array");

    // Without a selected row the command does nothing.
    Open();
    // Pressed without any prepared answer, since no dialog is expected to open.
    Press(*m_dialog, changeSlot);
    ExpectFrame(noChange, "no row");
}

TEST_F(FrameDialogTest, ChangeOnAFrameSlotOpensANestedEditorOnTheSubFrame)
{
    Open();
    Select(*m_dialog, 4);
    ListRows nestedRows;
    wxString nestedTitle;
    wxPoint nestedPosition;
    // The first answer goes to the nested editor, whose callback presses Add slot while that
    // editor is still open; the slot dialog this opens takes the second answer. Swapping the two
    // would match neither dialog.
    wxTEST_DIALOG(Press(*m_dialog, changeSlot), FrameDialogAnswer([&](zvkFrameDialog& nested) {
                      nestedTitle = nested.GetTitle();
                      nestedRows = RowsOf(nested);
                      nestedPosition = nested.GetPosition();
                      Press(nested, addSlot);
                  }),
                  SlotDialogAnswer("Extra", "Long", "", "3"));
    EXPECT_EQ(nestedTitle, "Frame editor: Card");
    EXPECT_EQ(nestedRows, (ListRows{{"Number", "Long", "5", ""}}));
    // The nested editor counts as a second open one, so it sits 20 pixels right of and below the
    // first.
    EXPECT_EQ(nestedPosition, wxPoint(50, 50));
    // The nested editor writes into the outer frame: the new slot is reachable there as
    // "Card>Extra".
    ExpectFrame([](zvkFrame& f) { f.SetLong("Card>Extra", 3); }, "nested add");
    EXPECT_EQ(SelectedRow(*m_dialog), 4);
}

TEST_F(FrameDialogTest, RenameSlotTrimsTheNameAndRefusesAnotherSlotsName)
{
    // "  Years \t" is trimmed to "Years", and a name of blanks only trims to nothing and is
    // refused. A refusal must also keep the old label, which is why those cases carry "y".
    const struct {
        NameAndLabelAnswer answer;
        FrameChange change;
    } cases[] = {
        {{"  Years \t", "y"},
         [](zvkFrame& f) {
             f.RenameSlot("Age", "Years");
             f.SetLabel("Years", "y");
         }},
        {{"Weight", "y"}, noChange},
        {{"   ", "y"}, noChange},
        {{"Years", "y", wxID_CANCEL}, noChange},
    };
    for (const auto& c : cases) {
        Open();
        Select(*m_dialog, 0);
        wxTEST_DIALOG(Press(*m_dialog, renameSlot), c.answer);
        ExpectFrame(c.change, "");
    }

    Open();
    Select(*m_dialog, 0);
    Shown shown;
    // Records what the dialog starts with, the slot's present name and label, before cancelling.
    wxTEST_DIALOG(Press(*m_dialog, renameSlot), NameAndLabelAnswer("", "", wxID_CANCEL, &shown));
    EXPECT_EQ(shown.title, "Rename slot: Age");
    EXPECT_EQ(shown.name, "Age");
    EXPECT_EQ(shown.label, "years");
}

TEST_F(FrameDialogTest, MoveSlotStaysWithinTheList)
{
    // Row 0 can't go up and row 5 can't go down. A move that works takes the selection along: Name
    // goes from row 2 to 1, Age from 0 to 1. Row -1 means that no row is selected before the
    // command.
    const struct {
        int command;
        long row;
        long selected;
        FrameChange change;
    } cases[] = {
        {slotUp, 0, 0, noChange},
        {slotDown, 5, 5, noChange},
        {slotUp, 2, 1, [](zvkFrame& f) { f.MoveSlot("Name", 1); }},
        {slotDown, 0, 1, [](zvkFrame& f) { f.MoveSlot("Age", 1); }},
        {slotDown, -1, -1, noChange},
    };
    for (const auto& c : cases) {
        Open();
        if (c.row >= 0)
            Select(*m_dialog, c.row);
        Press(*m_dialog, c.command);
        ExpectFrame(c.change, "row " + std::to_string(c.row));
        EXPECT_EQ(SelectedRow(*m_dialog), c.selected);
    }
}

TEST_F(FrameDialogTest, AddFrameCreatesAnEmptyFrameNamedLikeTheSlot)
{
    const struct {
        NameAndLabelAnswer answer;
        FrameChange change;
        // Row 6 is the new last slot. A taken or empty name adds nothing and selects nothing.
        long selected;
    } cases[] = {
        {{"Extra", "more"}, [](zvkFrame& f) { f.SetFrame("Extra", zvkFrame("Extra"), "more"); }, 6},
        {{"Card", "more"}, noChange, -1},
        {{"", "more"}, noChange, -1},
    };
    for (const auto& c : cases) {
        Open();
        wxTEST_DIALOG(Press(*m_dialog, addFrame), c.answer);
        ExpectFrame(c.change, "");
        EXPECT_EQ(SelectedRow(*m_dialog), c.selected);
    }
}

TEST_F(FrameDialogTest, CloneSharesTheSubFrameUntilEitherIsWritten)
{
    Open();
    Select(*m_dialog, 4);
    Shown shown;
    wxTEST_DIALOG(Press(*m_dialog, cloneFrame), NameAndLabelAnswer("Copy", "copied", wxID_OK, &shown));
    EXPECT_EQ(shown.title, "Clone frame: Card");
    // The expected clone is the same sub-frame stored under a second slot name. Reading it through
    // as_const uses the const GetFrame. Only the slot is called "Copy"; the frame inside keeps its
    // name "Card", as checked below.
    ExpectFrame([](zvkFrame& f) { f.SetFrame("Copy", std::as_const(f).GetFrame("Card"), "copied"); }, "clone");
    EXPECT_EQ(SelectedRow(*m_dialog), 6);
    EXPECT_EQ(m_frame->GetFrame("Copy").GetName(), "Card");

    const zvkFrame& frame = *m_frame;
    // Compares addresses, not values: before any write both paths must lead to the very same
    // stored variant.
    EXPECT_EQ(&frame.GetValue("Card>Number"), &frame.GetValue("Copy>Number"));
    // Writing 6 through Copy must leave Card at 5, and then writing 9 through Card must leave Copy
    // at 6, so the separation holds from both sides.
    m_frame->SetLong("Copy>Number", 6);
    EXPECT_EQ(frame.GetLong("Card>Number", 0), 5);
    m_frame->SetLong("Card>Number", 9);
    EXPECT_EQ(frame.GetLong("Copy>Number", 0), 6);
}

TEST_F(FrameDialogTest, CloneOfAValueSlotShowsAnErrorAndChangesNothing)
{
    Open();
    Select(*m_dialog, 0);
    // Answers the program's own message box with OK and keeps the request for the checks below.
    ModalRecorder recorder(zvkID_OK);
    {
        // With no expectations set, this hook reports any toolkit dialog as a failure, so the
        // command can't open the clone dialog besides showing the message.
        wxTestingModalHook noOtherDialog;
        Press(*m_dialog, cloneFrame);
        noOtherDialog.CheckUnmetExpectations();
    }
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkMessageBoxKind);
    EXPECT_EQ(recorder.requests[0].text, "Can not clone simple value.\n");
    ExpectFrame(noChange, "");
}

TEST_F(FrameDialogTest, DeleteRemovesTheSelectedSlot)
{
    Open();
    Select(*m_dialog, 1);
    Press(*m_dialog, deleteSlot);
    ExpectFrame([](zvkFrame& f) { f.Remove("Weight"); }, "");
    // Deleting leaves no row selected, so a second press must do nothing rather than remove the
    // slot that moved up into row 1.
    Press(*m_dialog, deleteSlot);
    ExpectFrame([](zvkFrame& f) { f.Remove("Weight"); }, "nothing selected");
}

// Commands reach a slot by its place in the list, so a slot named like a
// position or a path is never taken for another.
TEST(FrameDialogSlotNames, NamesLikePathsReachOnlyTheirOwnSlot)
{
    zvkInitProgram(0);
    // The order matters: "a" becomes "#1" before "b" is added, and "c" is renamed while "b" is a
    // plain value. The slots end up as "#1", "b" and "b>x".
    const auto makeFrame = [] {
        zvkFrame frame("Odd");
        frame.SetLong("a", 1);
        frame.RenameSlot("a", "#1"); // allowed while there is no second slot
        frame.SetLong("b", 2);
        frame.SetLong("c", 3);
        frame.RenameSlot("c", "b>x"); // allowed: "b" holds no frame
        return frame;
    };
    // Paths built from a number address a slot by its place, counted from 0, so the expected
    // changes do not depend on how the odd names would be read as text.
    const zvkSlotPath first(0);
    const zvkSlotPath last(2);
    const struct {
        int command;
        long row;
        SlotDialogAnswer answer;
        FrameChange change;
    } cases[] = {
        {changeSlot,
         0,
         {"#1", "Long", "l", "7"},
         [&](zvkFrame& f) {
             f.SetLabel(first, "l");
             f.SetValue(first, Long(7));
         }},
        {changeSlot, 2, {"b>x", "Long", "", "8"}, [&](zvkFrame& f) { f.SetValue(last, Long(8)); }},
        {deleteSlot, 0, {"", "", "", ""}, [&](zvkFrame& f) { f.Remove(first); }},
        {deleteSlot, 2, {"", "", "", ""}, [&](zvkFrame& f) { f.Remove(last); }},
    };
    for (const auto& c : cases) {
        zvkFrame frame = makeFrame();
        ScopedWindow<zvkFrameDialog> dialog(new zvkFrameDialog(nullptr, &frame));
        Select(*dialog, c.row);
        // Changing a slot opens the slot dialog and needs an answer; deleting asks nothing, so the
        // answers of those cases are blank and unused.
        if (c.command == changeSlot) {
            wxTEST_DIALOG(Press(*dialog, c.command), c.answer);
        } else {
            Press(*dialog, c.command);
        }
        zvkFrame expected = makeFrame();
        c.change(expected);
        EXPECT_EQ(Describe(frame), Describe(expected)) << "row " << c.row;
        EXPECT_EQ(RowsOf(*dialog), RowsFor(frame)) << "row " << c.row;
    }
}

TEST_F(FrameDialogTest, RenameFrameAsksTheTextEntryAndRetitlesTheDialog)
{
    // An empty name and a cancelled entry both keep "Subject" and the title. After an accepted
    // rename the title is the bare new name, without the prefix it had on opening.
    const struct {
        int button;
        const char* answer;
        const char* frameName;
        const char* title;
    } cases[] = {
        {wxID_OK, "Client", "Client", "Client"},
        {wxID_OK, "", "Subject", "Frame editor: Subject"},
        {wxID_CANCEL, "Client", "Subject", "Frame editor: Subject"},
    };
    for (const auto& c : cases) {
        Open();
        std::vector<zvkModalRequest> requests;
        // The hook refers to locals of this loop pass, so it is removed right after the command
        // and before the ASSERT, which could leave the test early.
        zvkSetModalHook([&](const zvkModalRequest& request) {
            requests.push_back(request);
            return zvkModalAnswer{c.button, c.answer};
        });
        Press(*m_dialog, renameFrame);
        zvkSetModalHook({});
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, zvkTextEntryKind);
        EXPECT_EQ(requests[0].caption, "Input new name of slot");
        // The entry starts out with the frame's present name.
        EXPECT_EQ(requests[0].text, "Subject");
        EXPECT_EQ(m_frame->GetName(), c.frameName);
        EXPECT_EQ(zvkToStdString(m_dialog->GetTitle()), c.title);
    }
}

TEST_F(FrameDialogTest, ColumnsShareTheListsWidthOnEverySizeChange)
{
    Open();
    m_dialog->Show();
    for (const int width : {750, 900, 500}) {
        m_dialog->SetSize(width, 450);
        wxListCtrl* list = m_dialog->GetListCtrl();
        // True once the four columns add up to the inner width exactly and the first has its 5/18
        // share, rounded down: 200 of 720, or 203 of 731. An inner width of 0 does not count, as
        // all-zero columns would fit it.
        const auto columnsFill = [&] {
            const int inner = list->GetClientSize().GetWidth();
            int sum = 0;
            for (int i = 0; i < 4; ++i)
                sum += list->GetColumnWidth(i);
            return inner > 0 && sum == inner && list->GetColumnWidth(0) == 5 * inner / 18;
        };
        // Polled because the new size may reach the list and its columns some time after SetSize
        // returns.
        EXPECT_TRUE(WaitFor(columnsFill)) << width;
    }
}

TEST(NameAndLabelDialog, NameAndLabelAccessorsReachTheFields)
{
    zvkInitProgram(0);
    ScopedWindow<zvkGetNameAndLabelDialog> dialog(new zvkGetNameAndLabelDialog(nullptr, "Title"));
    EXPECT_EQ(dialog->GetName(), "");
    EXPECT_EQ(dialog->GetLabel(), "");
    dialog->SetName("slot");
    dialog->SetLabel("label");
    EXPECT_EQ(dialog->GetName(), "slot");
    EXPECT_EQ(dialog->GetLabel(), "label");
    EXPECT_EQ(dialog->GetTitle(), "Title");
    // Reads the text controls themselves, in child order, to show that name and label went into
    // the first and second field and were not just remembered by the dialog.
    std::vector<wxString> texts;
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* field = dynamic_cast<wxTextCtrl*>(child))
            texts.push_back(field->GetValue());
    }
    EXPECT_EQ(texts, (std::vector<wxString>{"slot", "label"}));
}
