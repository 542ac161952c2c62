/*
 * Shows the subjects of a storage array in an upper list and the captures of one subject in a
 * lower list, and writes choices and allowed marks back. SetStorageArray rebuilds the upper list
 * and selects a row; that chooses the subject and fills the lower list, which selects a capture
 * row in turn. Clicks come from the lists' inner windows and toggle a mark, remember a row or
 * return to the remembered one. Rows own their data objects, so the lists must be emptied through
 * ClearList. While m_busy is set, single clicks and new arrays are ignored.
 */
#include "shell/subjects_panel.h"

#include "container/db_path_setting.h"
#include "foundation/date_time.h"
#include "foundation/translated_string.h"
#include "shell/capture_request_events.h"
#include "shell/human_personal_data.h"
#include "shell/list_client_data.h"
#include "shell/list_row_looks.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/subjects_panel_rules.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/fonts.h"
#include "uikit/markup_layout.h"
#include "uikit/pictures.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>

#include <algorithm>
#include <array>

// The list events are taken from any window id, and ListOf then tells the two lists apart. The
// edit buttons' ids also serve the menu commands that the page forwards.
wxBEGIN_EVENT_TABLE(zvkSubjectsPanel, zvkPanel)
    EVT_BUTTON(zvkIds.SubjectsPanelEditSubject.GetId(), zvkSubjectsPanel::OnEditSubjectData)
    EVT_BUTTON(zvkIds.SubjectsPanelEditCapture.GetId(), zvkSubjectsPanel::OnEditCaptureData)
    EVT_LIST_ITEM_SELECTED(wxID_ANY, zvkSubjectsPanel::OnItemSelected)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, zvkSubjectsPanel::OnItemActivated)
    EVT_LIST_COL_CLICK(wxID_ANY, zvkSubjectsPanel::OnColumnClick)
    EVT_SIZE(zvkSubjectsPanel::OnSize)
wxEND_EVENT_TABLE()

namespace {

constexpr int minimumPaneSize = 150;
constexpr int placeholderPointSize = 10;

std::string panelText(const std::string& key)
{
    return zvkTranslate("tr_SubjectPanel", key);
}

// The object still belongs to the row: it stays valid until ClearList deletes it.
zvkCaptureStorageClientData* rowData(const wxListCtrl* list, long row)
{
    return zvkListRowData<zvkCaptureStorageClientData>(list, row);
}

// The column of the list under x (inner-window coordinates); -1 past the
// last one.
int columnAt(const wxListView* list, int x)
{
    const int unscrolled = list->CalcUnscrolledPosition(wxPoint(x, 0)).x;
    int right = 0;
    for (int column = 0; column < list->GetColumnCount(); ++column) {
        // The right edge is exclusive. With widths 30, 100 and 50, an x of 29 is in column 0, 30
        // is in column 1, and 180 is past the end and gives -1.
        right += list->GetColumnWidth(column);
        if (unscrolled < right)
            return column;
    }
    return -1;
}

// The position of the capture row a filled capture list selects: the current
// capture's, else the first.
std::size_t captureToSelect(const std::vector<std::string>& names, const std::string& current)
{
    // An empty list of names also gives 0, so a caller that indexes with the result must test for
    // emptiness first; SelectRow ignores a row that does not exist.
    const auto found = std::find(names.begin(), names.end(), current);
    return found == names.end() ? 0 : static_cast<std::size_t>(found - names.begin());
}

// Clears the flag when the guarded command ends, also when it ends early.
class BusyScope {
public:
    // The destructor sets false rather than the earlier value, so scopes on one flag must not be
    // nested. The methods that use it therefore return first when the flag is set already.
    explicit BusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
    ~BusyScope() { m_busy = false; }
    // A copy would clear the flag at its own end, while the first scope is still running.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_busy;
};

} // namespace

zvkSubjectsPanel::zvkSubjectsPanel(wxWindow* parent)
    : zvkPanel(parent, wxID_ANY), m_settings("HKEY_CURRENT_USER", "CaptureStoragePanel", 1, "Common")
{
    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3DSASH | wxSP_LIVE_UPDATE,
                                      "splitter");
    m_splitter->SetMinimumPaneSize(minimumPaneSize);
    m_upperPane = new zvkPanel(m_splitter);
    m_lowerPane = new zvkPanel(m_splitter);
    // The upper pane comes first, because BuildLowerPane also sets up the upper placeholder and
    // reads the subject list's colour.
    BuildUpperPane();
    BuildLowerPane();
    m_splitter->SplitHorizontally(m_upperPane, m_lowerPane);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_splitter, 1, wxEXPAND);
    SetSizer(sizer);

    m_settings.AddString("last_file_path", "");
    m_settings.Load();
    // Both lists are still empty here, so the panel starts with its two placeholders.
    ShowListsOrPlaceholders();
    LayoutColumns();

    // The generic list takes the clicks in its inner window; the list's own
    // handling (selection, activation) follows ours.
    for (wxListView* list : {m_subjectList, m_captureList}) {
        RowArea(list)->Bind(wxEVT_LEFT_DOWN, [this, list](wxMouseEvent& event) {
            event.Skip();
            // Copied now, because the event object is gone by the time the deferred call runs.
            const wxPoint position = event.GetPosition();
            // Like the system's click notification: after the list selected
            // the row.
            CallAfter([this, list, position] { OnListClick(list, position); });
        });
        RowArea(list)->Bind(wxEVT_LEFT_DCLICK, [this, list](wxMouseEvent& event) {
            event.Skip();
            // Handled at once, not deferred, so that a double click on a mark is noted before the
            // list reports the row as activated.
            OnListDoubleClick(list, event.GetPosition());
        });
    }
}

zvkSubjectsPanel::~zvkSubjectsPanel()
{
    m_settings.Save();
    zvkSaveDBPathSetting();
    // The lists store only pointers to the rows' data and do not delete them, so this must happen
    // while the child windows still exist; the base class destroys those later.
    ClearList(m_subjectList);
    ClearList(m_captureList);
}

wxWindow* zvkSubjectsPanel::RowArea(wxListView* list)
{
    // The generic list does not publish its inner window's type; compare
    // addresses only.
    for (wxWindow* child : list->GetChildren()) {
        if (static_cast<const void*>(child) == static_cast<const void*>(list->m_mainWin))
            return child;
    }
    // With no such child, the list itself gets the mouse handlers.
    return list;
}

wxListView* zvkSubjectsPanel::CreateList(wxWindow* parent, wxWindowID id, const char* const headers[],
                                         const int alignments[])
{
    auto* list = new wxListView(parent, id, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    // Both arrays must hold six entries, one for each column. An empty key gives an empty header
    // without asking for a translation.
    for (int column = 0; column < 6; ++column) {
        const std::string header = headers[column][0] != '\0' ? panelText(headers[column]) : std::string();
        list->InsertColumn(column, zvkToWxString(header), alignments[column]);
    }
    auto* images = new wxImageList(16, 16, true, 2);
    // The order counts, as rows name their picture by index: the check is 0 and the cross is 1,
    // and AllowedImage and NotAllowedImage have to agree with that.
    images->Add(zvkLoadMaskedBitmap("CHECK_ITEM", wxBITMAP_TYPE_BMP, *wxWHITE));
    images->Add(zvkLoadMaskedBitmap("CROSS_ITEM", wxBITMAP_TYPE_BMP, *wxWHITE));
    // AssignImageList hands the images over to the list, which deletes them; SetImageList would
    // leave that to the panel.
    list->AssignImageList(images, wxIMAGE_LIST_SMALL);
    return list;
}

zvkAdvancedButton* zvkSubjectsPanel::CreateButton(wxWindow* parent, wxWindowID id, const char* key, bool enabled)
{
    zvkAdvancedButton* button = zvkCreateAdvancedButton(parent, id, panelText(key), wxNullBitmap, 0);
    button->Enable(enabled);
    // Kept so that the colour setters reach each button; the parent window owns it.
    m_buttons.push_back(button);
    return button;
}

void zvkSubjectsPanel::BuildUpperPane()
{
    // The order must match the column numbers AddSubjectRow writes to. Column 0 has no header and
    // holds the row number and the mark.
    static const char* const headers[] = {"", "HdrSubjectName", "HdrSex", "HdrAge", "HdrCaptureCount", "HdrRemark"};
    static const int alignments[] = {wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_LEFT,   wxLIST_FORMAT_CENTRE,
                                     wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_LEFT};
    m_subjectList = CreateList(m_upperPane, zvkIds.SubjectsPanelSubjectList.GetId(), headers, alignments);
    m_subjectPlaceholder = new zvkStaticText(m_upperPane, wxID_ANY, panelText("LblAddOrLoadSubject"),
                                             zvkMarkupAlignCentre | zvkMarkupAlignMiddle);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(CreateButton(m_upperPane, zvkIds.SubjectsPanelAddSubject.GetId(), "BtnAddSubject", false), 0, wxRIGHT,
                 5);
    buttons->Add(CreateButton(m_upperPane, zvkIds.SubjectsPanelLoadSubject.GetId(), "BtnLoadSubject", false), 0,
                 wxRIGHT, 5);
    buttons->Add(CreateButton(m_upperPane, zvkIds.SubjectsPanelLoadPerList.GetId(), "BtnLoadSubjectPerList", false), 0,
                 wxRIGHT, 5);
    // Kept in a member, because UpdateControls enables it once a row is selected.
    m_editSubjectButton = CreateButton(m_upperPane, zvkIds.SubjectsPanelEditSubject.GetId(), "BtnEditData", false);
    buttons->Add(m_editSubjectButton, 0, wxRIGHT, 5);
    buttons->Add(CreateButton(m_upperPane, zvkIds.SubjectsPanelDeleteSubject.GetId(), "BtnDeleteData", false), 0,
                 wxRIGHT, 5);
    buttons->Add(CreateButton(m_upperPane, zvkIds.SubjectsPanelClearList.GetId(), "BtnClearList", false));

    auto* column = new wxBoxSizer(wxVERTICAL);
    // List and placeholder have the same proportion and only one of them is shown at a time. A
    // sizer gives a hidden window no room, so the shown one fills the space.
    column->Add(m_subjectList, 1, wxEXPAND);
    column->Add(m_subjectPlaceholder, 1, wxEXPAND);
    column->Add(buttons, 0, wxTOP | wxBOTTOM, 5);
    column->Add(new wxStaticLine(m_upperPane, wxID_ANY), 0, wxEXPAND);
    m_upperPane->SetSizer(column);
}

void zvkSubjectsPanel::BuildLowerPane()
{
    // FillCaptureRow writes to these columns by number; the two filter columns, 3 and 4, take the
    // states of file sets 0 and 1.
    static const char* const headers[] =
        {"", "HdrQZRCapture", "HdrQZRCaptureDate", "HdrWithoutFilter", "HdrWithFilter", "HdrRemark"};
    static const int alignments[] = {wxLIST_FORMAT_LEFT,   wxLIST_FORMAT_LEFT,   wxLIST_FORMAT_CENTRE,
                                     wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_LEFT};
    m_captureList = CreateList(m_lowerPane, zvkIds.SubjectsPanelCaptureList.GetId(), headers, alignments);
    m_capturePlaceholder = new zvkStaticText(m_lowerPane, wxID_ANY, panelText("LblCaptureNotAdded"),
                                             zvkMarkupAlignCentre | zvkMarkupAlignMiddle);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(CreateButton(m_lowerPane, zvkIds.SubjectsPanelAddCapture.GetId(), "BtnAddCapture", false), 0, wxRIGHT,
                 5);
    m_editCaptureButton = CreateButton(m_lowerPane, zvkIds.SubjectsPanelEditCapture.GetId(), "BtnEditData", false);
    buttons->Add(m_editCaptureButton, 0, wxRIGHT, 5);
    buttons->Add(CreateButton(m_lowerPane, zvkIds.SubjectsPanelDeleteCapture.GetId(), "BtnDeleteCapture", false));
    // Takes up the spare width and so pushes the save button to the right edge.
    buttons->AddStretchSpacer();
    buttons->Add(CreateButton(m_lowerPane, zvkIds.SubjectsPanelSaveSubjects.GetId(), "BtnSaveSubjects", false));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticLine(m_lowerPane, wxID_ANY), 0, wxEXPAND | wxBOTTOM, 5);
    column->Add(m_captureList, 1, wxEXPAND);
    column->Add(m_capturePlaceholder, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxTOP, 5);
    m_lowerPane->SetSizer(column);

    // The placeholders take the list's background, so that swapping one for the other does not
    // change the colour of the area.
    for (zvkStaticText* placeholder : {m_subjectPlaceholder, m_capturePlaceholder}) {
        placeholder->SetFontSize(placeholderPointSize, false, false);
        placeholder->SetBackgroundColour(m_subjectList->GetBackgroundColour(), false);
    }
}

bool zvkSubjectsPanel::SetBackgroundColour(const wxColour& colour)
{
    // Before the splitter exists there are no panes or buttons to colour, and the call reaches the
    // panel alone. The lists and placeholders are left out here, unlike in SetForegroundColour.
    if (m_splitter) {
        m_splitter->SetBackgroundColour(colour);
        m_upperPane->SetBackgroundColour(colour);
        m_lowerPane->SetBackgroundColour(colour);
        for (zvkAdvancedButton* button : m_buttons)
            button->SetBackgroundColour(colour);
    }
    return zvkPanel::SetBackgroundColour(colour);
}

bool zvkSubjectsPanel::SetForegroundColour(const wxColour& colour)
{
    if (m_splitter) {
        m_splitter->SetForegroundColour(colour);
        m_upperPane->SetForegroundColour(colour);
        m_lowerPane->SetForegroundColour(colour);
        for (zvkAdvancedButton* button : m_buttons) {
            button->SetForegroundColour(colour);
            button->SetLabelColour(colour);
        }
        m_subjectList->SetForegroundColour(colour);
        m_captureList->SetForegroundColour(colour);
        m_subjectPlaceholder->SetForegroundColour(colour, true);
        m_capturePlaceholder->SetForegroundColour(colour, true);
    }
    return zvkPanel::SetForegroundColour(colour);
}

void zvkSubjectsPanel::SetStorageArray(zvkQZRCaptureStorageArray* array)
{
    // Choosing a subject or changing a mark can raise an event that leads back here through the
    // page. Rebuilding at that point would delete rows the running command still uses, so the
    // inner call is dropped.
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    m_storageArray = array;
    RefreshSubjects();
    UpdateControls();
}

void zvkSubjectsPanel::FollowArray(zvkQZRCaptureStorageArray* array)
{
    if (m_busy)
        return;
    // No list is touched here, but the choices below can raise events that come back through the
    // page; the flag ends such an inner call at once.
    const BusyScope busy(m_busy);
    m_storageArray = array;
    if (!m_storageArray)
        return;
    const std::string key = SubjectToSelect();
    const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray->GetStorage(key);
    if (!storage)
        return;
    ChooseSubject(key);
    const std::vector<std::string> names = storage->GetCaptureNames();
    for (const std::string& name : names)
        FileSetStates(key, name);
    // Tested first, since captureToSelect answers 0 for an empty list and there would be no name
    // at that position.
    if (!names.empty())
        ChooseCapture(key, names[captureToSelect(names, storage->GetCurrentCaptureName())]);
}

std::string zvkSubjectsPanel::SubjectToSelect() const
{
    // Needs an array, which both callers test for. The array's own selection wins, then the first
    // storage; an empty array gives an empty key.
    if (m_storageArray->GetSelected())
        return m_storageArray->GetCurrentKey();
    const std::vector<zvkQZRCaptureStorageRef> all = m_storageArray->GetAllStorages();
    return all.empty() ? std::string() : all.front().key;
}

void zvkSubjectsPanel::RefreshSubjects()
{
    if (!m_storageArray)
        return;
    // Muted for the whole rebuild, because selecting a row below also makes choices in the array.
    // A return added after this line must unmute it first.
    m_storageArray->SetMute(true);
    ClearList(m_subjectList);
    ClearList(m_captureList);
    const std::string selected = SubjectToSelect();
    // Stays 0 if no key matches, so the first row is selected; in an empty list SelectRow does
    // nothing with it.
    long current = 0;
    for (const zvkQZRCaptureStorageRef& entry : m_storageArray->GetAllStorages()) {
        const long row = AddSubjectRow(entry.key);
        if (entry.key == selected)
            current = row;
    }
    DecorateRows(m_subjectList);
    // This also fills the capture list, through RowSelected, so it has to come after the subject
    // rows are in place.
    SelectRow(m_subjectList, current);
    m_storageArray->SetMute(false);
}

void zvkSubjectsPanel::ShowListsOrPlaceholders()
{
    const bool subjects = m_subjectList->GetItemCount() > 0;
    m_subjectList->Show(subjects);
    m_subjectPlaceholder->Show(!subjects);
    const bool captures = m_captureList->GetItemCount() > 0;
    m_captureList->Show(captures);
    m_capturePlaceholder->Show(!captures);
    // Showing or hiding a window does not move its neighbours; the sizers share out the room again
    // only on Layout.
    m_upperPane->Layout();
    m_lowerPane->Layout();
}

void zvkSubjectsPanel::UpdateControls()
{
    // GetFirstSelected gives -1 when nothing is selected.
    m_editSubjectButton->Enable(m_subjectList->GetFirstSelected() >= 0);
    m_editCaptureButton->Enable(m_captureList->GetFirstSelected() >= 0);
    // Comes before LayoutColumns, which takes the column widths from client sizes that this step
    // may change.
    ShowListsOrPlaceholders();
    DecorateRows(m_subjectList);
    DecorateRows(m_captureList);
    LayoutColumns();
}

void zvkSubjectsPanel::LayoutColumns()
{
    // Half the client height, rounded down: 601 pixels put the sash at 300.
    m_splitter->SetSashPosition(GetClientSize().y / 2);
    const std::array<int, 6> subjectWidths = zvkSubjectsPanelSubjectColumns(m_subjectList->GetClientSize().x);
    for (int column = 0; column < 6; ++column)
        m_subjectList->SetColumnWidth(column, subjectWidths[column]);
    const std::array<int, 6> captureWidths = zvkSubjectsPanelCaptureColumns(m_captureList->GetClientSize().x);
    for (int column = 0; column < 6; ++column)
        m_captureList->SetColumnWidth(column, captureWidths[column]);
}

void zvkSubjectsPanel::DecorateRows(wxListView* list)
{
    const wxFont bold = zvkGetBoldFont();
    for (long row = 0; row < list->GetItemCount(); ++row) {
        zvkSetRowText(list, row, zvkRowNumberText(row));
        // A selected row turns bold and keeps its background. An unselected row's font is not
        // reset here: RowSelected does that, and InsertRow gives new rows the plain one.
        if (list->IsSelected(row))
            zvkSetRowFont(list, row, bold);
        else
            zvkSetRowBackground(list, row, zvkStripedRowColour(row, GetBackgroundColour()));
    }
}

void zvkSubjectsPanel::ClearList(wxListView* list)
{
    // Must come before DeleteAllItems, after which the pointers could no longer be reached.
    for (long row = 0; row < list->GetItemCount(); ++row)
        delete rowData(list, row);
    list->DeleteAllItems();
    // -1 stands for no remembered row; the next row selected in this list then becomes the
    // remembered one.
    StoredRow(list) = -1;
}

long zvkSubjectsPanel::AddSubjectRow(const std::string& key)
{
    const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray->GetStorage(key);
    const zvkHumanPersonalData personal(storage);
    // The row takes over the new object. The empty capture name is what sets a subject's data
    // apart from a capture's.
    const long row = InsertRow(m_subjectList, new zvkCaptureStorageClientData(key, ""));
    m_subjectList->SetItem(row, 1, zvkToWxString(personal.GetName()));
    // Only 0 reads as male; any other value is shown as female, while the search takes only 1 as
    // female.
    m_subjectList->SetItem(row, 2, zvkToWxString(panelText(personal.GetSex() == 0 ? "Male" : "Female")));
    m_subjectList->SetItem(row, 3, zvkToWxString(std::to_string(personal.GetAge())));
    m_subjectList->SetItem(row, 4, zvkToWxString(std::to_string(storage->GetCaptureCount())));
    m_subjectList->SetItem(row, 5, zvkToWxString(zvkLineBreaksToBlanks(personal.GetComment())));
    SetRowAllowed(m_subjectList, row, m_storageArray->IsSubjectAllowed(key));
    return row;
}

void zvkSubjectsPanel::AddCaptureRow(const std::string& key, const std::string& captureName)
{
    // The row is inserted before it is filled, because FillCaptureRow reads the key and the
    // capture name back from the row's data.
    FillCaptureRow(InsertRow(m_captureList, new zvkCaptureStorageClientData(key, captureName)));
}

long zvkSubjectsPanel::InsertRow(wxListView* list, zvkCaptureStorageClientData* data)
{
    // Appended with its data, an allowed mark and the looks the rows'
    // decoration gives an unselected row, in one change of the list: every
    // change costs the list a measuring of text, and decorating a rebuilt list
    // then changes nothing.
    wxListItem item;
    // The current count as index puts the row last: in a list of three rows the new one gets index
    // 3, which is also the value returned.
    item.SetId(list->GetItemCount());
    item.SetText(zvkToWxString(zvkRowNumberText(item.GetId())));
    item.SetImage(AllowedImage);
    item.SetBackgroundColour(zvkStripedRowColour(item.GetId(), GetBackgroundColour()));
    item.SetFont(list->GetFont());
    item.SetData(data);
    return list->InsertItem(item);
}

void zvkSubjectsPanel::FillCaptureRow(long row)
{
    const zvkCaptureStorageClientData* data = rowData(m_captureList, row);
    const std::shared_ptr<zvkQZRCaptureStorage> storage = data && m_storageArray
        ? m_storageArray->GetStorage(data->storageName)
        : nullptr;
    if (!storage)
        return;
    // Refers into the row's data, which lives on because nothing below deletes the row.
    const std::string& name = data->captureName;
    m_captureList->SetItem(row, 1, zvkToWxString(storage->GetCaptureLabel(name)));
    m_captureList->SetItem(row, 2, zvkToWxString(zvkDateTimeToText(storage->GetCaptureDateTime(name))));
    const std::array<std::string, 2> states = FileSetStates(data->storageName, name);
    // File set 0 goes to column 3 and file set 1 to column 4.
    for (int position = 0; position < 2; ++position)
        m_captureList->SetItem(row, 3 + position, zvkToWxString(states[static_cast<std::size_t>(position)]));
    m_captureList->SetItem(row, 5, zvkToWxString(zvkLineBreaksToBlanks(storage->GetCapture(name).GetRemark())));
    SetRowAllowed(m_captureList, row, storage->IsCaptureAllowed(name));
}

std::array<std::string, 2> zvkSubjectsPanel::FileSetStates(const std::string& key, const std::string& captureName)
{
    std::array<std::string, 2> states;
    const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray->GetStorage(key);
    if (!storage)
        return states;
    const zvkQZRCapture capture = storage->GetCapture(captureName);
    // Stops at two or at the number of file sets, whichever is less. A capture with one filled,
    // unprocessed set gives the loaded text and an empty one.
    for (int position = 0; position < 2 && position < capture.GetFileSetCount(); ++position) {
        std::string& state = states[static_cast<std::size_t>(position)];
        // Being processed takes precedence, so whether the set is filled is asked only for one
        // that is not.
        if (m_storageArray->IsProcessed(key, captureName, zvkSlotPath(position)))
            state = panelText("IsProcessed");
        else
            state = panelText(capture.IsFileSetFilled(position) ? "IsLoaded" : "IsntLoaded");
    }
    return states;
}

void zvkSubjectsPanel::SetRowAllowed(wxListView* list, long row, bool allowed)
{
    // The flag and the picture are changed together, since ToggleMark reads the flag and the user
    // sees the picture. The array is not told here; that is up to the caller.
    if (zvkCaptureStorageClientData* data = rowData(list, row))
        data->allowed = allowed;
    zvkSetRowImage(list, row, allowed ? AllowedImage : NotAllowedImage);
}

long& zvkSubjectsPanel::StoredRow(const wxListView* list)
{
    // Returned by reference so that callers can assign to it. Any list other than the subject list
    // is taken for the capture list.
    return list == m_subjectList ? m_storedSubjectRow : m_storedCaptureRow;
}

long zvkSubjectsPanel::GetStoredRow(const wxListView* list) const
{
    return list == m_subjectList ? m_storedSubjectRow : m_storedCaptureRow;
}

wxListView* zvkSubjectsPanel::ListOf(const wxEvent& event) const
{
    // Compared by window id; an event from any other window gives null, and the callers then do
    // nothing.
    if (event.GetId() == m_subjectList->GetId())
        return m_subjectList;
    if (event.GetId() == m_captureList->GetId())
        return m_captureList;
    return nullptr;
}

void zvkSubjectsPanel::SelectRow(wxListView* list, long row)
{
    // Lets callers pass a remembered row of -1, or row 0 of an empty list, without a test of their
    // own.
    if (row < 0 || row >= list->GetItemCount())
        return;
    // Select raises the list's selection event if the row's state changes, and OnItemSelected then
    // sets this flag and does the work. A row that was selected already raises none, so
    // RowSelected is called directly and the captures and buttons still get updated.
    m_selectionHandled = false;
    list->Select(row);
    list->Focus(row);
    if (!m_selectionHandled)
        RowSelected(list, row);
}

void zvkSubjectsPanel::OnItemSelected(wxListEvent& event)
{
    if (wxListView* list = ListOf(event)) {
        // Set before RowSelected runs, because filling the capture list calls SelectRow again and
        // that reuses the flag.
        m_selectionHandled = true;
        RowSelected(list, event.GetIndex());
    }
}

void zvkSubjectsPanel::RowSelected(wxListView* list, long row)
{
    const zvkCaptureStorageClientData* data = rowData(list, row);
    if (!data)
        return;
    list->EnsureVisible(row);
    const wxFont bold = zvkGetBoldFont();
    // Goes through all rows, since the one that was bold before is not remembered.
    for (long other = 0; other < list->GetItemCount(); ++other)
        zvkSetRowFont(list, other, other == row ? bold : list->GetFont());

    if (!m_storageArray)
        return;
    if (list == m_subjectList) {
        // Only fills in a missing remembered row. Later selections leave it alone; a click beside
        // the mark changes it in OnListClick.
        if (m_storedSubjectRow == -1)
            m_storedSubjectRow = row;
        // A copy: filling the capture list deletes no subject row, but the
        // key must not depend on the row's life.
        const std::string key = data->storageName;
        if (!m_storageArray->GetStorage(key))
            return;
        // A subject that is not allowed does not become the array's choice, yet its captures are
        // still listed below.
        ChooseSubject(key);
        // Selects a capture row, so RowSelected runs once more for the other list inside this
        // call.
        FillCaptureList(key);
    } else {
        if (m_storedCaptureRow == -1)
            m_storedCaptureRow = row;
        ChooseCapture(data->storageName, data->captureName);
    }
    // Comes last, when the capture list and its selection are in place, because the edit buttons
    // and the placeholders depend on them.
    UpdateControls();
}

void zvkSubjectsPanel::ChooseSubject(const std::string& key)
{
    // For a subject that is not allowed the array keeps its earlier choice.
    if (m_storageArray->IsSubjectAllowed(key))
        m_storageArray->Select(key);
}

void zvkSubjectsPanel::ChooseCapture(const std::string& key, const std::string& captureName)
{
    const std::shared_ptr<zvkQZRCaptureStorage> current = m_storageArray->GetSelected();
    // The capture is selected in the array's current storage, so ChooseSubject has to come first.
    // If key's subject is not allowed, another one may still be current; without the test on key,
    // a capture of the same name there would be selected.
    if (m_storageArray->IsSubjectAllowed(key) && current && current->IsCaptureAllowed(captureName))
        current->SelectCapture(captureName);
}

void zvkSubjectsPanel::FillCaptureList(const std::string& key)
{
    const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray->GetStorage(key);
    ClearList(m_captureList);
    const std::vector<std::string> names = storage->GetCaptureNames();
    for (const std::string& name : names)
        AddCaptureRow(key, name);
    // Rows are added in the order of names, so a position in names is also a row. With captures A,
    // B and C and B current, row 1 is selected; if the current name is not among them, row 0 is.
    SelectRow(m_captureList, static_cast<long>(captureToSelect(names, storage->GetCurrentCaptureName())));
}

void zvkSubjectsPanel::OnListClick(wxListView* list, const wxPoint& position)
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    int flags = 0;
    const long row = list->HitTest(position, flags);
    // A click below the rows brings the selection back to the remembered row.
    if (row == wxNOT_FOUND) {
        // A stored row that is gone would select nothing sensible.
        const long stored = StoredRow(list);
        // A remembered row of -1 passes this test, but SelectRow ignores it.
        if (stored < list->GetItemCount())
            SelectRow(list, stored);
    } else if (flags & wxLIST_HITTEST_ONITEMICON) {
        // Toggling a mark leaves the remembered row as it was.
        ToggleMark(list, row);
    } else {
        StoredRow(list) = row;
    }
}

void zvkSubjectsPanel::ToggleMark(wxListView* list, long row)
{
    const zvkCaptureStorageClientData* data = rowData(list, row);
    if (!data || !m_storageArray)
        return;
    // The new state is the opposite of the flag in the row's data, which SetRowAllowed then
    // overwrites.
    const bool allowed = !data->allowed;
    const std::string key = data->storageName;
    const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray->GetStorage(key);
    SetRowAllowed(list, row, allowed);

    if (list == m_captureList) {
        if (storage)
            storage->SetCaptureAllowed(data->captureName, allowed);
        // The lower list shows the captures of the selected subject, so that row's mark has to
        // follow them.
        const long subjectRow = m_subjectList->GetFirstSelected();
        const zvkCaptureStorageClientData* subject = subjectRow >= 0 ? rowData(m_subjectList, subjectRow) : nullptr;
        if (!subject)
            return;
        // A subject is allowed while at least one of its captures is. If only the second of three
        // captures is allowed, unmarking it takes the subject's mark away too, and marking any one
        // of them brings it back.
        bool anyAllowed = false;
        for (long capture = 0; capture < m_captureList->GetItemCount(); ++capture) {
            const zvkCaptureStorageClientData* captureData = rowData(m_captureList, capture);
            if (!captureData)
                return;
            anyAllowed = anyAllowed || captureData->allowed;
        }
        const std::string subjectKey = subject->storageName;
        SetRowAllowed(m_subjectList, subjectRow, anyAllowed);
        m_storageArray->SetSubjectAllowed(subjectKey, anyAllowed);
        return;
    }

    m_storageArray->SetSubjectAllowed(key, allowed);
    if (!storage)
        return;
    // A subject's mark is passed down to its captures, including ones marked differently before.
    for (const std::string& name : storage->GetCaptureNames())
        storage->SetCaptureAllowed(name, allowed);
    for (long capture = 0; capture < m_captureList->GetItemCount(); ++capture) {
        const zvkCaptureStorageClientData* captureData = rowData(m_captureList, capture);
        // The lower list may be showing another subject, so only rows with this key get the new
        // mark.
        if (captureData && captureData->storageName == key)
            SetRowAllowed(m_captureList, capture, allowed);
    }
}

void zvkSubjectsPanel::OnListDoubleClick(wxListView* list, const wxPoint& position)
{
    int flags = 0;
    const long row = list->HitTest(position, flags);
    // Noted for the activation event that follows, which must not open the editor when the user
    // only hit the mark twice.
    if (row != wxNOT_FOUND && (flags & wxLIST_HITTEST_ONITEMICON))
        m_markDoubleClicked = true;
    // HitTest gives the row but not the column. A double click in columns 1 to 5 leaves the
    // selection alone; one in column 0 or outside the rows returns to the remembered row.
    if (row != wxNOT_FOUND && columnAt(list, position.x) > 0)
        return;
    const long stored = StoredRow(list);
    if (stored < list->GetItemCount())
        SelectRow(list, stored);
}

void zvkSubjectsPanel::OnItemActivated(wxListEvent& event)
{
    if (wxListView* list = ListOf(event))
        HandleItemActivated(list);
}

void zvkSubjectsPanel::HandleItemActivated(wxListView* list)
{
    if (m_markDoubleClicked) {
        // Serves for one activation only; otherwise the next double click on a row's text would be
        // swallowed too.
        m_markDoubleClicked = false;
        return;
    }
    if (list == m_subjectList)
        EditSubjectData();
    else
        EditCaptureData();
}

// The lists keep their order.
void zvkSubjectsPanel::OnColumnClick(wxListEvent&)
{
}

void zvkSubjectsPanel::OnSize(wxSizeEvent& event)
{
    zvkPanel::OnSize(event);
    // Runs after the base class has handled the new size, because the sash and the columns are
    // computed from client sizes.
    LayoutColumns();
}

void zvkSubjectsPanel::OnEditSubjectData(wxCommandEvent&)
{
    // Reached from the edit button, from the page's menu command, which arrives as a button event,
    // and through the same method from a double click on a row.
    EditSubjectData();
}

void zvkSubjectsPanel::OnEditCaptureData(wxCommandEvent&)
{
    EditCaptureData();
}

void zvkSubjectsPanel::SendSubjectDataEdited(const std::string& key)
{
    // The event carries the panel as its source and the subject's key as its string, so a receiver
    // can look up the storage. ProcessEvent returns only after the handlers have run, and an
    // unhandled command event passes up to the parent windows.
    wxCommandEvent edited(zvkEVT_SUBJECT_DATA_EDITED, GetId());
    edited.SetEventObject(this);
    edited.SetString(zvkToWxString(key));
    GetEventHandler()->ProcessEvent(edited);
}
