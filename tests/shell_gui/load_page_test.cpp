/*
 * Checks the load page by itself: the subject list with its numbering, tints, sorting, selection
 * and removal, and the three tabs that show the selected subject. Most tests write subject files
 * into a temporary folder, load them through the page and compare list columns, tab fields and the
 * storage array, which have to agree after each step. Questions and error boxes are answered and
 * recorded by a ModalScript that lives as long as the test needs it. Settings that outlast a page
 * are checked by destroying it and making another. Some tests read pixels from the X server or
 * move the real pointer, so they wait for the screen to catch up.
 */
#include "foundation/reg_file.h"
#include "shell/category_ctrl.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/sample_folder.h"
#include "tests/shell_gui/load_page_fixture.h"
#include "uikit/advanced_button.h"
#include "uikit/choice_ctrl.h"
#include "uikit/date_time_ctrl.h"
#include "uikit/fitting_panel.h"
#include "uikit/message_dialog.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/text_ctrl.h"
#include "uikit/window_ids.h"

#include <wx/listbox.h>
#include <wx/notebook.h>

#include <wx/uiaction.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <set>

namespace {

// Takes every button command of the process before any handler: it is only
// counted.
class ButtonCommands : public wxEventFilter {
public:
    // The filter is in force for the whole process from here until the object is destroyed.
    ButtonCommands() { wxEvtHandler::AddFilter(this); }
    ~ButtonCommands() override { wxEvtHandler::RemoveFilter(this); }
    // The filter chain holds this object's address, so a copy would not be registered and yet
    // would remove a filter when destroyed.
    ButtonCommands(const ButtonCommands&) = delete;
    ButtonCommands& operator=(const ButtonCommands&) = delete;

    // Event_Skip lets other events take their normal way. Event_Processed ends a button command
    // here, so clicking Clear or Open neither changes the list nor opens a dialog.
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_BUTTON)
            return Event_Skip;
        ids.push_back(event.GetId());
        return Event_Processed;
    }

    // Ids in the order the commands came; the test empties it before each click.
    std::vector<int> ids;
};

// What the X server shows of the screen's rectangle: the pixels as last
// painted, not drawn afresh.
std::vector<unsigned long> shownPixels(const wxRect& rect)
{
    // Stays empty when the display or the image cannot be had, so callers must not take two empty
    // results for an unchanged picture.
    std::vector<unsigned long> pixels;
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return pixels;
    // The rectangle is in screen coordinates and has to lie within the root window, or the X
    // server refuses the request.
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), rect.x, rect.y,
                              static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height), AllPlanes,
                              ZPixmap);
    if (!image)
        return pixels;
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

// The buttons of the window and the windows in it that a user can click now.
void collectClickableButtons(wxWindow* window, std::vector<zvkAdvancedButton*>& buttons)
{
    // Walks the whole tree below the window, parents before their children. Buttons on a notebook
    // page that is not in front are not shown on screen and are passed over, so the caller
    // collects again for each tab.
    for (wxWindow* child : window->GetChildren()) {
        if (auto* button = dynamic_cast<zvkAdvancedButton*>(child);
            button && button->IsShownOnScreen() && button->IsEnabled())
            buttons.push_back(button);
        collectClickableButtons(child, buttons);
    }
}

// The tabs show nothing of any subject: no name, category, sex, birth date,
// remark, information or capture.
void expectNoSubjectShown(const zvkLoadPage& page)
{
    const NotebookPage1& tab = *page.GetPersonalDataTab();
    EXPECT_TRUE(tab.nameField->GetValue().empty());
    EXPECT_EQ(tab.categoryCtrl->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(tab.sexChoice->GetSelection(), wxNOT_FOUND);
    // The qualified call reads the text control's own content, whatever GetValue the date field's
    // class may offer.
    for (const auto field : {zvkDateTimeCtrl::Day, zvkDateTimeCtrl::Month, zvkDateTimeCtrl::Year})
        EXPECT_TRUE(tab.birthDateCtrl->GetField(field)->wxTextCtrl::GetValue().empty()) << field;
    EXPECT_TRUE(tab.remarkField->GetValue().empty());
    for (const zvkTextCtrl* field : page.GetInformationFields())
        EXPECT_TRUE(field->GetValue().empty());
    EXPECT_EQ(page.GetCapturesTab()->captureList->GetItemCount(), 0);
}

// Clicks through the button object. If the id is missing, the ASSERT leaves this helper and not
// the test.
void clickButton(wxWindow* page, int id)
{
    auto* button = dynamic_cast<zvkAdvancedButton*>(page->FindWindow(id));
    ASSERT_NE(button, nullptr) << id;
    button->Click();
}

// The load order c, a, b differs from the sorted order, so the two halves of the test cannot pass
// by accident. A subject written without data of its own shows its file name in the name column.
TEST_F(LoadPageTest, LoadsNumberRowsInLoadOrderTintEverySecondAndSortByTheStoredColumn)
{
    const std::string c = load("c.yeb", {"Carl", 0, "", "", {1, 0}});
    const std::string a = load("a.yeb", {"Anna", 1, "Staff", "", {}});
    const std::string b = load("b.yeb");
    EXPECT_EQ(column(0), (std::vector<std::string>{"1.", "2.", "3."}));
    EXPECT_EQ(column(1), (std::vector<std::string>{c, a, b}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"Carl", "Anna", "b.yeb"}));
    // Allowed captures over all captures: the flags {1, 0} give "1/2", and no captures give "0/0".
    EXPECT_EQ(column(3), (std::vector<std::string>{"1/2", "0/0", "0/0"}));
    EXPECT_EQ(column(4), (std::vector<std::string>{"", "Staff", ""}));
    EXPECT_EQ(list().GetFirstSelected(), -1);
    EXPECT_EQ(array.GetStorageNames().size(), 3u);

    // The tint brightens the page colour until its brightest channel is 255.
    page->SetBackgroundColour(wxColour(240, 226, 195));
    page->SortSubjectList();
    EXPECT_EQ(column(1), (std::vector<std::string>{a, b, c}));
    // The numbers belong to the places, so they still run from 1 after the rows have moved.
    EXPECT_EQ(column(0), (std::vector<std::string>{"1.", "2.", "3."}));
    EXPECT_EQ(list().GetItemBackgroundColour(0), *wxWHITE);
    EXPECT_EQ(list().GetItemBackgroundColour(2), *wxWHITE);
    EXPECT_EQ(list().GetItemBackgroundColour(1), wxColour(255, 241, 210));
    // Header picture 1 marks the column sorted upwards, 0 one sorted downwards and 2 a column that
    // is not sorted by.
    EXPECT_EQ(headerImage(1), 1);
    EXPECT_EQ(headerImage(2), 2);
    EXPECT_EQ(headerImage(4), 2);
}

// Compares pixels the server already shows, so a header that changed its picture but was not
// repainted would fail here.
TEST_F(LoadPageTest, TheSortPictureMovesAtOnce)
{
    load("a.yeb");
    load("b.yeb");
    page->SortSubjectList();
    wxRect header = list().GetScreenRect();
    header.height = 20;
    std::vector<unsigned long> before;
    // Painted and quiet: the same pixels twice.
    ASSERT_TRUE(WaitFor([&] {
        // Settled means two readings in a row that are equal and not empty. The last one stays in
        // before as the picture to compare with after the click.
        const std::vector<unsigned long> now = shownPixels(header);
        const bool settled = !now.empty() && now == before;
        before = now;
        return settled;
    }));
    page->HandleColumnClick(2);
    EXPECT_EQ(headerImage(1), 2);
    EXPECT_EQ(headerImage(2), 1);
    EXPECT_TRUE(WaitFor([&] { return shownPixels(header) != before; }));
}

// As text "10/12" comes before "9/9", because '1' is less than '9'; sorted by number the rows
// would be the other way round.
TEST_F(LoadPageTest, CaptureCountsSortAsText)
{
    const std::string nine = load("nine.yeb", {"Nine", 0, "", "", std::vector<int>(9, 1)});
    std::vector<int> twelve(12, 1);
    // Twelve captures with the last two not allowed give "10/12".
    twelve[10] = twelve[11] = 0;
    const std::string ten = load("ten.yeb", {"Ten", 0, "", "", twelve});
    page->HandleColumnClick(3);
    EXPECT_EQ(page->GetSortValue(), 3);
    EXPECT_EQ(column(3), (std::vector<std::string>{"10/12", "9/9"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{ten, nine}));
}

// Path order and name order are opposite here: b.yeb holds Anna and a.yeb Boris. The size of the
// sort value is the column and its sign the direction, so from 1 a click on column 1 gives -1, one
// on column 2 then gives -2, and the next gives 2. Column 0 cannot be sorted by and changes
// nothing.
TEST_F(LoadPageTest, HeaderClicksTurnTheSortedColumnAndMoveToAnotherInTheSameDirection)
{
    load("b.yeb", {"Anna", 0, "", "", {}});
    load("a.yeb", {"Boris", 0, "", "", {}});
    page->SortSubjectList();
    struct Step {
        int column;
        int sortValue;
        std::vector<std::string> names;
        std::vector<int> images; // of the headers 1 to 4
    } steps[] = {
        {1, -1, {"Anna", "Boris"}, {0, 2, 2, 2}}, {2, -2, {"Boris", "Anna"}, {2, 0, 2, 2}},
        {2, 2, {"Anna", "Boris"}, {2, 1, 2, 2}},  {0, 2, {"Anna", "Boris"}, {2, 1, 2, 2}},
        {1, 1, {"Boris", "Anna"}, {1, 2, 2, 2}},
    };
    for (const Step& step : steps) {
        page->HandleColumnClick(step.column);
        EXPECT_EQ(page->GetSortValue(), step.sortValue) << step.column;
        EXPECT_EQ(column(2), step.names) << step.column;
        EXPECT_EQ((std::vector<int>{headerImage(1), headerImage(2), headerImage(3), headerImage(4)}), step.images)
            << step.column;
    }
}

// Carl is selected in row 0 and ends in row 2, so the selection has to move with the subject and
// not stay with the row.
TEST_F(LoadPageTest, TheSelectionFollowsItsSubjectThroughASortAndTintsStayWithThePlaces)
{
    const std::string c = load("c.yeb", {"Carl", 0, "", "", {}});
    const std::string b = load("b.yeb", {"Boris", 0, "", "", {}});
    const std::string a = load("a.yeb", {"Anna", 0, "", "", {}});
    page->SelectSubjectRow(0);
    page->SortSubjectList();
    ASSERT_EQ(column(1), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(selectedPath(), c);
    EXPECT_EQ(list().GetSelectedItemCount(), 1);
    EXPECT_EQ(array.GetCurrentKey(), c);

    const wxColour tint = list().GetItemBackgroundColour(1);
    EXPECT_NE(tint, *wxWHITE);
    // Removing Anna moves Boris to row 0 and Carl to row 1. Carl was white in row 2 and takes the
    // tint of his new place.
    page->SelectSubjectRow(0);
    page->RemoveSelectedSubject(false);
    EXPECT_EQ(column(0), (std::vector<std::string>{"1.", "2."}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"Boris", "Carl"}));
    EXPECT_EQ(list().GetItemBackgroundColour(0), *wxWHITE);
    EXPECT_EQ(list().GetItemBackgroundColour(1), tint);
    EXPECT_EQ(selectedPath(), b);
}

TEST_F(LoadPageTest, TheSortValueOutlivesThePage)
{
    // The first click moves the sort from the path to the name column, the second turns it, which
    // gives 2 and then -2.
    page->HandleColumnClick(2);
    page->HandleColumnClick(2);
    EXPECT_EQ(page->GetSortValue(), -2);
    // The new page starts from the stored value, so it has to have been saved by the page before
    // it.
    makePage();
    EXPECT_EQ(page->GetSortValue(), -2);
}

TEST_F(LoadPageTest, RefusesAListedPathAndAnUnreadableFileWithTheirBoxes)
{
    ModalScript boxes;
    const std::string path = load("s.yeb");
    EXPECT_FALSE(page->LoadSubjectFile(path));
    // Differs from the first file in case alone and is accepted as another subject; it is the
    // second of the two rows counted below.
    load("S.yeb");
    const std::string broken = (folder / "broken~.yeb").string();
    // The tilde in this name is there for the box text, where it must not be read as markup.
    std::ofstream(broken) << "not a subject";
    EXPECT_FALSE(page->LoadSubjectFile(broken));
    EXPECT_FALSE(page->LoadSubjectFile((folder / "missing.yeb").string()));

    EXPECT_EQ(list().GetItemCount(), 2);
    // A refused file leaves neither a row nor a storage behind, so list and array still agree.
    EXPECT_EQ(array.GetStorageNames().size(), 2u);
    ASSERT_EQ(boxes.requests.size(), 3u);
    EXPECT_EQ(boxes.requests[0].text, "File " + path + " already loaded!");
    // The path enters the box's markup escaped.
    EXPECT_EQ(boxes.requests[1].text, "File read error: " + (folder / "broken\u223C.yeb").string() + "!");
    EXPECT_EQ(boxes.requests[2].text, "File read error: " + (folder / "missing.yeb").string() + "!");
}

// Row 2 is removed first, which has no row after it, so the selection falls back to the new last
// row. Removing row 0 later leaves b in that place, and removing the final row leaves an empty
// list and empty tabs.
TEST_F(LoadPageTest, RemovingSelectsTheRowAtThatPlaceOrTheNewLast)
{
    ModalScript boxes;
    const std::string a = load("a.yeb");
    const std::string b = load("b.yeb");
    const std::string c = load("c.yeb");
    page->SelectSubjectRow(2);
    EXPECT_EQ(array.GetCurrentKey(), c);

    boxes.answer = [](const zvkModalRequest&) { return zvkModalAnswer{zvkID_NO, {}}; };
    clickButton(page, zvkIds.RemoveSubjects.GetId());
    EXPECT_EQ(list().GetItemCount(), 3);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "Do you really want to remove\ndata of subject c.yeb?");

    // With no answer function the script gives its default answer, which here lets the removal go
    // on.
    boxes.answer = {};
    clickButton(page, zvkIds.RemoveSubjects.GetId());
    EXPECT_EQ(column(1), (std::vector<std::string>{a, b}));
    EXPECT_EQ(selectedPath(), b);
    EXPECT_EQ(array.GetCurrentKey(), b);
    EXPECT_FALSE(array.GetStorage(c));

    page->SelectSubjectRow(0);
    // Called directly, so the button's question is not part of this step.
    page->RemoveSelectedSubject(false);
    EXPECT_EQ(column(0), (std::vector<std::string>{"1."}));
    EXPECT_EQ(selectedPath(), b);

    page->RemoveSelectedSubject(false);
    EXPECT_EQ(list().GetItemCount(), 0);
    EXPECT_TRUE(array.GetStorageNames().empty());
    EXPECT_EQ(page->GetStatusLine()->GetText(), "Loaded YEB-files number: 0");
    expectNoSubjectShown(*page);
}

// An empty list is cleared without a question. Answering No must keep the rows as well as the
// remembered row, while clearing resets that row to -1.
TEST_F(LoadPageTest, ClearAsksOnlyForAFilledListAndNoKeepsEverything)
{
    ModalScript boxes;
    clickButton(page, zvkIds.ClearSubjects.GetId());
    EXPECT_TRUE(boxes.requests.empty());

    load("a.yeb");
    load("b.yeb", {"Boris", 1, "Clinic", "notes", {1}});
    page->SelectSubjectRow(1);
    boxes.answer = [](const zvkModalRequest&) { return zvkModalAnswer{zvkID_NO, {}}; };
    clickButton(page, zvkIds.ClearSubjects.GetId());
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "Do you really want to clear subjects list\nand all loaded in the program data?");
    EXPECT_EQ(list().GetItemCount(), 2);
    EXPECT_EQ(page->GetRememberedRow(), 1);

    boxes.answer = {};
    clickButton(page, zvkIds.ClearSubjects.GetId());
    EXPECT_EQ(list().GetItemCount(), 0);
    EXPECT_TRUE(array.GetStorageNames().empty());
    EXPECT_EQ(page->GetRememberedRow(), -1);
    EXPECT_EQ(page->GetStatusLine()->GetText(), "Loaded YEB-files number: 0");
    expectNoSubjectShown(*page);
}

TEST_F(LoadPageTest, SelectingARowInCodeShowsItsSubjectOnce)
{
    load("a.yeb", {"Anna", 1, "", "", {1}});
    load("b.yeb", {"Boris", 0, "", "", {1}});
    int shown = 0;
    // Each subject has one capture, so showing it inserts one row into the capture list. The
    // number of insertions is therefore the number of times a subject was shown.
    page->GetCapturesTab()->captureList->Bind(wxEVT_LIST_INSERT_ITEM, [&](wxListEvent& event) {
        ++shown;
        event.Skip();
    });
    // Row 1 comes twice: selecting the row that is already selected shows its subject again, and
    // still just once.
    for (long row : {0L, 1L, 1L}) {
        shown = 0;
        page->SelectSubjectRow(row);
        EXPECT_EQ(shown, 1) << row;
    }
    EXPECT_EQ(page->GetPersonalDataTab()->nameField->GetValue(), "Boris");
    EXPECT_EQ(page->GetStatusLine()->GetText(), "Loaded YEB-files number: 2");
    shown = 0;
    // Rows outside the list, past the end or negative, are ignored: nothing is shown and the old
    // selection stays.
    page->SelectSubjectRow(2);
    page->SelectSubjectRow(-1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(list().GetSelectedItemCount(), 1);
}

TEST_F(LoadPageTest, AClickOnEmptySpaceSelectsTheRememberedRowWhenTheListHasIt)
{
    load("a.yeb");
    load("b.yeb");
    wxWindow* area = nullptr;
    // The list is made of child windows, a low header and the area with the rows; the tallest is
    // taken as the row area.
    for (wxWindow* child : list().GetChildren()) {
        if (!area || child->GetSize().y > area->GetSize().y)
            area = child;
    }
    ASSERT_NE(area, nullptr);
    // Three pixels above the bottom edge, well below the two loaded rows.
    const wxPoint empty(20, area->GetClientSize().y - 3);

    // No row has been remembered yet, so there is nothing to fall back on.
    page->HandleSubjectListClick(empty);
    EXPECT_EQ(list().GetSelectedItemCount(), 0);

    wxRect rowRect;
    ASSERT_TRUE(list().GetItemRect(1, rowRect));
    // GetItemRect counts from the list's top while the click is given in the row area, so the
    // area's own offset is taken off.
    const wxPoint onRowText(rowRect.x + 100, rowRect.y + rowRect.height / 2 - area->GetPosition().y);
    // A click on a row is only remembered by this method and does not select; the following click
    // on empty space makes use of it.
    page->HandleSubjectListClick(onRowText);
    EXPECT_EQ(page->GetRememberedRow(), 1);
    EXPECT_EQ(list().GetSelectedItemCount(), 0);

    page->HandleSubjectListClick(empty);
    EXPECT_EQ(list().GetFirstSelected(), 1);
    EXPECT_EQ(page->GetPersonalDataTab()->nameField->GetValue(), "b.yeb");

    // Removing rows leaves the remembered row past the end.
    page->RemoveSelectedSubject(false);
    page->SelectSubjectRow(0);
    page->RemoveSelectedSubject(false);
    // With no rows left the remembered one cannot be selected, and the click must pass without
    // effect.
    page->HandleSubjectListClick(empty);
    EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(LoadPageTest, PersonalDataShowSexCategoryAndTheInformationFields)
{
    load("known.yeb", {"Known", 0, "Group A", "", {}});
    zvkFrame subject("Frame");
    subject.SetString("Name", "Vera");
    subject.SetLong("Sex", 2);
    subject.SetString("Comment", "Some notes");
    // Written in other case than the category of known.yeb. Both count as one, so the list shows
    // "Group A" for Vera and has two entries, not three.
    subject.SetString("AdditionalData>Category", "GROUP a");
    // The slots stand in the order of the page's information fields; the loop below compares them
    // by index.
    const char* slots[] = {"Address",    "HomePhone", "MobilePhone",      "WorkPhone",     "Email",
                           "Profession", "Allergy",   "RelativesDisease", "CarriedDisease"};
    for (const char* slot : slots)
        subject.SetString(std::string("AdditionalData>") + slot, std::string(slot) + " text");
    ASSERT_TRUE(page->LoadSubjectFile(writeSubjectFile(folder / "s.yeb", subject)));
    load("plain.yeb");

    NotebookPage1& tab = *page->GetPersonalDataTab();
    EXPECT_EQ(tab.categoryCtrl->GetCount(), 2u); // "Group A" and the empty category
    page->SelectSubjectRow(1);
    EXPECT_EQ(tab.nameField->GetValue(), "Vera");
    // The stored 2 is item 1 of the choice, which counts from 0.
    EXPECT_EQ(tab.sexChoice->GetSelection(), 1);
    EXPECT_EQ(tab.categoryCtrl->GetStringSelection(), "Group A");
    EXPECT_EQ(tab.remarkField->GetValue(), "Some notes");
    ASSERT_EQ(page->GetInformationFields().size(), 9u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(page->GetInformationFields()[i]->GetValue().utf8_string(), std::string(slots[i]) + " text");

    // This subject has none of the additional data, so the fields must be emptied and not keep
    // Vera's texts.
    page->SelectSubjectRow(2);
    EXPECT_EQ(tab.sexChoice->GetSelection(), 0);
    EXPECT_EQ(tab.nameField->GetValue(), "plain.yeb");
    EXPECT_TRUE(page->GetInformationFields()[0]->GetValue().empty());
}

// The capture program writes subject files: what the tabs show cannot be
// typed over, and each field says why; the category list stays editable.
TEST_F(LoadPageTest, TheSubjectIsShownReadOnlyAndEachFieldSaysWhy)
{
    load("anna.yeb", {"Anna", 1, "Clinic", "notes", {}});
    page->SelectSubjectRow(0);
    NotebookPage1& tab = *page->GetPersonalDataTab();
    const std::string reason = "YEB-files are written by the capture program.";

    // Text fields stay enabled and merely refuse typing, while the sex choice and the date fields
    // below are disabled altogether.
    std::vector<zvkTextCtrl*> texts{tab.nameField, tab.remarkField};
    texts.insert(texts.end(), page->GetInformationFields().begin(), page->GetInformationFields().end());
    for (zvkTextCtrl* field : texts) {
        EXPECT_FALSE(field->IsEditable());
        EXPECT_TRUE(field->IsEnabled());
        EXPECT_EQ(field->GetToolTipText().utf8_string(), reason);
    }
    EXPECT_FALSE(tab.sexChoice->IsEnabled());
    EXPECT_EQ(tab.sexChoice->GetToolTipText().utf8_string(), reason);
    EXPECT_FALSE(tab.birthDateCtrl->IsEnabled());
    for (const auto field : {zvkDateTimeCtrl::Day, zvkDateTimeCtrl::Month, zvkDateTimeCtrl::Year}) {
        EXPECT_FALSE(tab.birthDateCtrl->GetField(field)->IsEnabled());
        const std::string tip = tab.birthDateCtrl->GetField(field)->GetToolTipText().utf8_string();
        // A date field's tip may have text of its own before the reason, so just the end is
        // compared.
        EXPECT_EQ(tip.substr(tip.size() - reason.size()), reason) << tip;
    }
    EXPECT_TRUE(tab.categoryCtrl->IsEnabled());
    EXPECT_TRUE(tab.categoryCtrl->GetEditButton()->IsEnabled());
}

TEST_F(LoadPageTest, CapturesListTheCurrentOneSelectedWithItsProcessingPrograms)
{
    zvkFrame subject("Frame");
    subject.SetString("Name", "Vera");
    for (int i = 1; i <= 3; ++i) {
        // The digit completes the time, giving 20080226T125751 to 20080226T125753, so no two
        // captures share one.
        zvkFrame capture = captureFrame({}, "20080226T12575" + std::to_string(i));
        capture.SetString("Remark", "remark " + std::to_string(i));
        subject.SetFrame("Captures>Capture" + std::to_string(i), capture);
        subject.SetLabel("Captures>Capture" + std::to_string(i), "Visit " + std::to_string(i));
    }
    // The program is listed as "Orvano", without the digit of its key. A result with or without
    // filter is enough: Orvano has one of the first kind, Sindro one of the second.
    subject.SetBool("Captures>Capture2>Orvano3>WithFilter>IsProcessed", true);
    subject.SetLong("Captures>Capture2>Orvano3>Diagram>Sector1", 1);
    subject.SetBool("Captures>Capture2>Sindro>WithoutFilter>IsProcessed", true);
    subject.SetLong("Captures>Capture2>Sindro>Chakras>Sector1", 1);
    const std::string path = writeSubjectFile(folder / "v.yeb", subject);
    ASSERT_TRUE(page->LoadSubjectFile(path));
    // As the subjects panel makes a capture current.
    array.GetStorage(path)->SelectCapture("Capture2");
    page->SelectSubjectRow(0);

    NotebookPage2& tab = *page->GetCapturesTab();
    ASSERT_EQ(tab.captureList->GetItemCount(), 3);
    for (long row = 0; row < 3; ++row) {
        EXPECT_EQ(tab.captureList->GetItemText(row, 0), std::to_string(row + 1));
        EXPECT_EQ(tab.captureList->GetItemText(row, 1), "Visit " + std::to_string(row + 1));
        EXPECT_FALSE(tab.captureList->GetItemText(row, 2).empty());
        EXPECT_EQ(tab.captureList->GetItemText(row, 3), "remark " + std::to_string(row + 1));
        // The item data is a pointer to the record that tells which storage and capture the row
        // stands for, so a row can be traced back whatever its texts are.
        const auto* data = reinterpret_cast<zvkCaptureStorageClientData*>(tab.captureList->GetItemData(row));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->storageName, path);
        EXPECT_EQ(data->captureName, "Capture" + std::to_string(row + 1));
    }
    // Capture2 was made current before the row was selected, and it is in row 1.
    EXPECT_EQ(tab.captureList->GetFirstSelected(), 1);
    EXPECT_EQ(tab.processedDataList->GetStrings(),
              (wxArrayString{2, std::array<wxString, 2>{"Orvano", "Sindro"}.data()}));
    EXPECT_EQ(tab.withoutFilterField->GetValue(), "No data");

    // Another capture has none.
    tab.captureList->Select(0);
    // The list is refilled by the selection's event, so it gets time to arrive. The result of the
    // wait is not used; the EXPECT after it decides.
    WaitFor([&] { return tab.processedDataList->IsEmpty(); }, 500);
    EXPECT_TRUE(tab.processedDataList->IsEmpty());

    // A new subject whose captures are allowed has no current one.
    load("new.yeb", {"New", 0, "", "", {1, 1}});
    page->SelectSubjectRow(1);
    EXPECT_EQ(tab.captureList->GetItemCount(), 2);
    EXPECT_EQ(tab.captureList->GetFirstSelected(), -1);
    EXPECT_TRUE(tab.processedDataList->IsEmpty());
}

// The row stays selected and the file loaded, yet a subject that is not allowed must not be shown.
// The status line counts loaded files, so it still says 2.
TEST_F(LoadPageTest, NoAllowedSubjectLeavesTheTabsEmpty)
{
    const std::string a = load("a.yeb", {"Anna", 1, "", "", {1}});
    const std::string b = load("b.yeb", {"Boris", 0, "", "", {1}});
    page->SelectSubjectRow(0);
    ASSERT_EQ(page->GetPersonalDataTab()->nameField->GetValue(), "Anna");
    array.SetSubjectAllowed(a, false);
    array.SetSubjectAllowed(b, false);
    // The array was changed behind the page's back, so the page is told to show its selection
    // again.
    page->ShowSelectedSubject();
    EXPECT_TRUE(page->GetPersonalDataTab()->nameField->GetValue().empty());
    EXPECT_EQ(page->GetCapturesTab()->captureList->GetItemCount(), 0);
    EXPECT_EQ(page->GetStatusLine()->GetText(), "Loaded YEB-files number: 2");
}

TEST_F(LoadPageTest, ThePhotoComesFromMeridaneDataOnly)
{
    const std::filesystem::path photo = folder / "photo.png";
    wxImage picture(40, 60);
    picture.SetRGB(wxRect(0, 0, 40, 60), 200, 30, 30);
    ASSERT_TRUE(picture.SaveFile(photo.string(), wxBITMAP_TYPE_PNG));

    // The same existing picture is named under AdditionalData here and under MeridaneData in the
    // next subject, so the key alone makes the difference.
    zvkFrame elsewhere("Frame");
    elsewhere.SetString("Name", "Elsewhere");
    elsewhere.SetString("AdditionalData>PhotoFilename", photo.string());
    ASSERT_TRUE(page->LoadSubjectFile(writeSubjectFile(folder / "e.yeb", elsewhere)));
    zvkFrame withPhoto("Frame");
    withPhoto.SetString("Name", "With photo");
    withPhoto.SetString("MeridaneData>PhotoFilename", photo.string());
    ASSERT_TRUE(page->LoadSubjectFile(writeSubjectFile(folder / "p.yeb", withPhoto)));

    NotebookPage1& tab = *page->GetPersonalDataTab();
    page->SelectSubjectRow(0);
    EXPECT_FALSE(tab.photoPanel->IsShown());
    EXPECT_TRUE(tab.noPhotoText->IsShown());

    page->SelectSubjectRow(1);
    EXPECT_TRUE(tab.photoPanel->IsShown());
    EXPECT_FALSE(tab.noPhotoText->IsShown());
    // The panel must have the picture's 40 to 60 shape. Multiplying crosswise avoids division: 2
    // to 3 gives 2 * 60 = 120 and 3 * 40 = 120.
    EXPECT_EQ(tab.photoPanel->GetAspectWidth() * 60, tab.photoPanel->GetAspectHeight() * 40);

    page->ShowPhoto((folder / "missing.png").string());
    EXPECT_FALSE(tab.photoPanel->IsShown());
    EXPECT_EQ(tab.photoImage.GetWidth(), 40); // kept, hidden

    // Names written as the capture program writes image names: relative to
    // the subject file taken as a folder, with Windows separators, whatever
    // the current folder is.
    std::filesystem::create_directories(folder / "pictures");
    std::filesystem::copy_file(photo, folder / "pictures" / "p.png");
    const std::filesystem::path previous = std::filesystem::current_path();
    // Makes "pictures\\p.png" exist relative to the current folder, so the last case fails if
    // names are resolved from there.
    std::filesystem::current_path(folder.path());
    struct Case {
        const char* stored;
        bool shown;
    };
    // For r2.yeb the first name leads through folder/r2.yeb/../pictures to the copied picture. For
    // r4.yeb the last one means folder/r4.yeb/pictures/p.png, which does not exist.
    const Case cases[] = {
        {"..\\pictures\\p.png", true},
        {"../pictures/p.png", true},
        {"pictures\\p.png", false}, // beside the current folder's picture, not the subject's
    };
    // Rows 0 and 1 belong to the two subjects loaded above.
    long row = 2;
    for (const Case& c : cases) {
        zvkFrame relative("Frame");
        relative.SetString("Name", c.stored);
        relative.SetString("MeridaneData>PhotoFilename", c.stored);
        const std::string name = "r" + std::to_string(row) + ".yeb";
        ASSERT_TRUE(page->LoadSubjectFile(writeSubjectFile(folder / name, relative)));
        page->SelectSubjectRow(row++);
        EXPECT_EQ(tab.photoPanel->IsShown(), c.shown) << c.stored;
    }
    // The current folder belongs to the whole process, so the tests that follow need the old one
    // back.
    std::filesystem::current_path(previous);
}

TEST_F(LoadPageTest, ColumnWidthsFollowTheListsWidth)
{
    wxListView& captures = *page->GetCapturesTab()->captureList;
    // A page behind another has no final size, so the captures tab is brought to the front and the
    // widths are read after its list has been laid out.
    page->GetNotebook()->SetSelection(1);
    ASSERT_TRUE(WaitFor([&] { return captures.IsShownOnScreen() && captures.GetClientSize().x > 100; }));
    const int width = captures.GetClientSize().x;
    EXPECT_EQ(captures.GetColumnWidth(0), 50);
    // The products are cut to whole pixels, not rounded: a width of 601 gives 150 for column 1 and
    // 250 for column 3. The 50 taken off there is the fixed width of column 0.
    EXPECT_EQ(captures.GetColumnWidth(1), static_cast<int>(0.25 * width));
    EXPECT_EQ(captures.GetColumnWidth(3), static_cast<int>(0.5 * width - 50));
    const int listWidth = list().GetClientSize().x;
    EXPECT_EQ(list().GetColumnWidth(1), static_cast<int>(0.35 * listWidth));
    EXPECT_EQ(list().GetColumnWidth(4), static_cast<int>(0.25 * listWidth - 50));
}

TEST_F(LoadPageTest, TheProgramChoiceListsInstalledSiblingsAndKeepsItsSelection)
{
    {
        zvkRegFile common("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Common", 3, "");
        common.AddString("home_directory", folder.path().string());
        common.Save();
        zvkRegFile components("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Components", 3, "");
        components.AddBool("ProcessSubjects", true, "Orvano");
        components.AddString("ExecutableFilename", "orvano", "Orvano");
        components.Save();
        std::filesystem::create_directories(folder / "Bin");
        // An empty file is enough for the choice, which asks whether the program file exists and
        // not whether it can run.
        std::ofstream(folder / "Bin" / "orvano") << "";
    }
    zvkRegFile settings("HKEY_CURRENT_USER", "RostrixWizard\\LoadPage", 0, "Common");
    settings.AddInt("qzr_program_selection", 0);
    struct Case {
        int stored;
        int shown;
    } cases[] = {{0, 0}, {5, -1}, {-1, -1}};
    for (const Case& c : cases) {
        wizard.reset(); // a page stores its selection when it goes
        settings.SetInt("qzr_program_selection", c.stored);
        settings.Save();
        makePage();
        ASSERT_EQ(page->GetProgramChoice()->GetCount(), 1u);
        EXPECT_EQ(page->GetProgramChoice()->GetString(0), "Orvano");
        EXPECT_EQ(page->GetExecutablePaths(), (std::vector<std::string>{(folder / "Bin" / "orvano").string()}));
        EXPECT_EQ(page->GetProgramChoice()->GetSelection(), c.shown) << c.stored;
        // Destroying the page makes it write its selection, and Load then fetches what was
        // written. A stored 5 therefore comes back as -1.
        wizard.reset();
        settings.Load();
        EXPECT_EQ(settings.GetInt("qzr_program_selection"), c.shown) << c.stored;
    }
}

TEST_F(LoadPageTest, ScreenshotsOfTheThreeTabs)
{
    zvkFrame subject("Frame");
    subject.SetString("Name", "Вера Петрова");
    subject.SetLong("Sex", 1);
    subject.SetString("Comment", "First visit after the holidays");
    subject.SetString("AdditionalData>Category", "Group A");
    subject.SetString("AdditionalData>Address", "12 Harbour Street");
    subject.SetString("AdditionalData>Email", "vera@example.org");
    subject.SetString("AdditionalData>Allergy", "Pollen");
    for (int i = 1; i <= 2; ++i) {
        zvkFrame capture = captureFrame({"../1R.bmp"}, "20080226T12575" + std::to_string(i));
        capture.SetString("Remark", "remark " + std::to_string(i));
        subject.SetFrame("Captures>Capture" + std::to_string(i), capture);
    }
    subject.SetBool("Captures>Capture2>Orvano>WithFilter>IsProcessed", true);
    subject.SetLong("Captures>Capture2>Orvano>Diagram>Sector1", 1);
    // The tree starts in the sample folder.
    const std::filesystem::path sample = zvkGetSampleFolder();
    std::filesystem::create_directories(sample);
    const std::string path = writeSubjectFile(sample / "vera.yeb", subject);
    const std::string other = writeSubject(sample / "other.yeb", {"Other", 0, "Staff", "", {}});
    // Made again after the files were written, so that the tree finds them in the sample folder
    // when it starts there.
    makePage();
    ASSERT_TRUE(page->LoadSubjectFile(other));
    ASSERT_TRUE(page->LoadSubjectFile(path));
    // Sorted by path, other.yeb comes before vera.yeb, which puts the subject for the pictures in
    // row 1.
    page->SortSubjectList();
    // Done before the row is selected, because the captures tab reads the current capture when the
    // subject is shown.
    array.GetStorage(path)->SelectCapture("Capture2");
    page->SelectSubjectRow(1);

    // In the order of the notebook's tabs; the index selects the tab and the name.
    const char* names[] = {"load_page_personal_data", "load_page_captures", "load_page_information"};
    for (int tab = 0; tab < 3; ++tab) {
        page->GetNotebook()->SetSelection(tab);
        Settle();
        const wxImage shot = SaveShot(wizard.get(), names[tab]);
        EXPECT_TRUE(shot.IsOk()) << names[tab];
    }
}

} // namespace

// The pointer itself, as a user clicks: whatever lies around a button (its
// group box, the tab), the click reaches it.
TEST_F(LoadPageTest, EveryButtonTakesAClickOfThePointer)
{
    load("anna.yeb", {"Anna", 1, "Clinic", "", {1}});
    page->SelectSubjectRow(0);
    // While this exists no button command reaches its handler, so a click on Remove or Clear
    // leaves the page as it is for the buttons that follow.
    ButtonCommands commands;
    wxUIActionSimulator mouse;
    std::set<int> clicked;
    for (size_t tab = 0; tab < 3; ++tab) {
        page->GetNotebook()->SetSelection(tab);
        ASSERT_TRUE(WaitFor([&] { return page->GetNotebook()->GetPage(tab)->IsShownOnScreen(); }));
        std::vector<zvkAdvancedButton*> buttons;
        collectClickableButtons(page, buttons);
        for (zvkAdvancedButton* button : buttons) {
            // Buttons beside the notebook are collected again with each tab, so those already
            // clicked are left out.
            if (clicked.count(button->GetId()))
                continue;
            SCOPED_TRACE(button->GetLabel().utf8_string() + " " + std::to_string(button->GetId()));
            commands.ids.clear();
            mouse.MouseMove(button->ClientToScreen(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2)));
            // The pointer's move arrives as an event; clicking before the button has noticed it
            // could miss the button.
            ASSERT_TRUE(WaitFor([button] { return button->IsHovered(); }));
            mouse.MouseClick();
            EXPECT_TRUE(WaitFor([&] { return !commands.ids.empty(); }));
            // Exactly one command with the button's own id: a second one, or one from a neighbour,
            // would fail.
            EXPECT_EQ(commands.ids, std::vector<int>{button->GetId()});
            clicked.insert(button->GetId());
        }
    }
    // These have to be among the clicked ones. Further buttons may be clicked too without failing
    // the test.
    const std::set<int> pageButtons = {wxID_OPEN,
                                       zvkIds.OpenFolder.GetId(),
                                       zvkIds.RemoveSubjects.GetId(),
                                       zvkIds.ClearSubjects.GetId(),
                                       zvkIds.FindSubjects.GetId(),
                                       zvkIds.FolderImageButton.GetId(),
                                       zvkIds.QzrSoftwareLogo.GetId(),
                                       zvkIds.MeridaneLogo.GetId(),
                                       zvkIds.CategoryEdit.GetId(),
                                       zvkIds.CaptureAdd.GetId(),
                                       zvkIds.CaptureEdit.GetId()};
    for (const int id : pageButtons)
        EXPECT_TRUE(clicked.count(id)) << id;
    // The buttons that would write subject files take no click at all.
    for (const int id : {zvkIds.NewYebImageButton.GetId(), zvkIds.SaveYebImageButton.GetId(),
                         zvkIds.DeleteYebImageButton.GetId(), zvkIds.LoadPhoto.GetId(), zvkIds.CaptureDelete.GetId()}) {
        // The buttons must still exist, so that being disabled and not being missing is why they
        // were not clicked.
        ASSERT_NE(page->FindWindow(id), nullptr) << id;
        EXPECT_FALSE(page->FindWindow(id)->IsEnabled()) << id;
        EXPECT_FALSE(clicked.count(id)) << id;
    }
}
