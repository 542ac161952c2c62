/*
 * Builds the two tabs of the selected subject and keeps their contents fitted to the window. Each
 * constructor creates its controls as children of the panel, arranges them in sizers and binds its
 * size handler last. The public pointers let the load page fill the controls, while the wxWidgets
 * parents own them, so nobody deletes them by hand. Controls that would change a subject file are
 * disabled through the shared helpers, which also extend their tooltips. On a resize the sizers
 * run first, because the photo scaling and the column widths are computed from the sizes they
 * produce.
 */
#include "shell/load_page_tabs.h"

#include "foundation/date_time.h"
#include "foundation/translated_string.h"
#include "platform/case_fold.h"
#include "shell/category_ctrl.h"
#include "shell/human_personal_data.h"
#include "shell/list_client_data.h"
#include "shell/list_column_widths.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/choice_ctrl.h"
#include "uikit/compact_style.h"
#include "uikit/date_time_ctrl.h"
#include "uikit/fitting_panel.h"
#include "uikit/fonts.h"
#include "uikit/markup_layout.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/text_ctrl.h"
#include "uikit/text_scale.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/wrapsizer.h>

namespace {

// Unscaled width for the labels on the left of the personal data. Each use goes through
// zvkScaleWidthForText, so the fields beside them start at the same place.
constexpr int labelWidth = 70;
// The wider counterpart for the two file-set fields below the captures, whose labels need to line
// up with each other only.
constexpr int fileSetLabelWidth = 150;
// The birth-date control starts this many years back from today.
constexpr unsigned birthDateYearsBack = 19;

std::string loadPageText(const std::string& key)
{
    return zvkTranslate("tr_ILoadPage", key);
}

// Looks in another translation group than loadPageText. Both tabs draw on both groups, so a key
// has to go through the helper of the group that holds it.
std::string subjectDataText(const std::string& key)
{
    return zvkTranslate("tr_SubjectDataDialog", key);
}

} // namespace

// Walks the window and all its descendants, because the parts of a composite control are windows
// with tooltips of their own. A window with the tip "Name" ends up with "Name", a line break and
// the reason; one without a tip gets the reason alone. Nothing checks for an earlier call, so a
// second one on the same window would add the reason again.
void zvkSayWrittenByCaptureProgram(wxWindow* window)
{
    const wxString reason = zvkToWxString(loadPageText("ToolTipWrittenByCaptureProgram"));
    const wxString ownText = window->GetToolTipText();
    window->SetToolTip(ownText.empty() ? reason : ownText + "\n" + reason);
    for (wxWindow* part : window->GetChildren())
        zvkSayWrittenByCaptureProgram(part);
}

void zvkDisableSubjectFileWriting(wxWindow* button)
{
    zvkSayWrittenByCaptureProgram(button);
    button->Enable(false);
}

// The box becomes a child of parent, and the returned sizer must be added to another sizer or set
// on a window, which then owns it.
wxStaticBoxSizer* zvkCreateGroupSizer(wxWindow* parent, const std::string& label, int orientation)
{
    auto* sizer = new wxStaticBoxSizer(orientation, parent, zvkToWxString(label));
    sizer->GetStaticBox()->SetForegroundColour(*wxBLACK);
    sizer->GetStaticBox()->SetFont(zvkGetBoldFont());
    return sizer;
}

// The creation order of the controls is also their default order for the Tab key, so moving a
// block changes keyboard navigation as well as the code.
NotebookPage1::NotebookPage1(wxWindow* parent, const wxColour& background)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel")
{
    SetBackgroundColour(background);
    zvkUseCompactStyle(this);

    nameField = new zvkTextCtrl(this, wxID_ANY, zvkTextCtrl::ReadOnly);
    nameField->SetLabel(subjectDataText("LblSubjectName"), zvkScaleWidthForText(labelWidth), wxLEFT);
    zvkSayWrittenByCaptureProgram(nameField);

    categoryCtrl = new zvkCetegoryCtrl(this, zvkScaleWidthForText(labelWidth));

    sexChoice = new zvkChoiceCtrl(this, wxID_ANY);
    sexChoice->Append(zvkToWxString(subjectDataText("Male")));
    sexChoice->Append(zvkToWxString(subjectDataText("Female")));
    sexChoice->SetLabel(subjectDataText("LblSubjectSex"), zvkScaleWidthForText(labelWidth), wxLEFT);
    sexChoice->SetSelection(0);
    // The choice is disabled as a whole, whereas the name and remark fields are text controls
    // created read-only and stay enabled.
    zvkDisableSubjectFileWriting(sexChoice);

    birthDateCtrl = new zvkDateTimeCtrl(this, wxID_ANY, zvkDT_DATE);
    birthDateCtrl->SetLabel(subjectDataText("LblSubjectBirthDay"));
    birthDateCtrl->SetValue(zvkBirthDayFromAge(zvkToday(), birthDateYearsBack));
    zvkDisableSubjectFileWriting(birthDateCtrl);

    // The two share a row while it is wide enough; in a narrow window the
    // birth date goes below the sex rather than squeezing the choice away,
    // without the gap that parts them on one row.
    sexChoice->SetMinSize(sexChoice->GetBestSize());
    auto* sexAndBirthDate = new wxWrapSizer(wxHORIZONTAL, wxEXTEND_LAST_ON_EACH_LINE | wxREMOVE_LEADING_SPACES);
    sexAndBirthDate->Add(sexChoice->GetSizer(), 1, wxEXPAND);
    sexAndBirthDate->AddSpacer(10);
    sexAndBirthDate->Add(birthDateCtrl->GetSizer(), 0, wxEXPAND);

    remarkField = new zvkTextCtrl(this, wxID_ANY, zvkTextCtrl::MultiLine | zvkTextCtrl::ReadOnly);
    remarkField->SetLabel(loadPageText("LblRemark"), zvkScaleWidthForText(labelWidth), wxLEFT);
    // At least two name fields high: with a best height of 24 pixels the minimum is 48. The width
    // of -1 sets no minimum of its own.
    remarkField->SetMinSize(wxSize(-1, 2 * nameField->GetBestSize().y));
    zvkSayWrittenByCaptureProgram(remarkField);

    wxStaticBoxSizer* personalGroup = zvkCreateGroupSizer(this, loadPageText("LblPersonalData"), wxVERTICAL);
    personalGroup->Add(nameField->GetSizer(), 0, wxEXPAND | wxALL, 5);
    personalGroup->Add(categoryCtrl->GetSizer(), 0, wxEXPAND | wxALL, 5);
    personalGroup->Add(sexAndBirthDate, 0, wxEXPAND | wxALL, 5);
    personalGroup->Add(remarkField->GetSizer(), 1, wxEXPAND | wxALL, 5);

    photoPanel = new zvkFittingPanel(this, zvkFitCentreVertical | zvkFitCentreHorizontal, wxID_ANY, wxDefaultPosition,
                                     wxDefaultSize, wxTAB_TRAVERSAL, "zvkFittingPanel");
    photoBitmap = new wxStaticBitmap(photoPanel, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxDefaultSize, 0,
                                     "staticBitmap");
    photoPanel->SetChild(photoBitmap);
    noPhotoText = new zvkStaticText(this, wxID_ANY, loadPageText("LblNoPhoto"),
                                    zvkMarkupAlignCentre | zvkMarkupAlignMiddle);
    noPhotoText->SetBorder(true, *wxBLACK_PEN);
    loadPhotoButton = zvkCreateAdvancedButton(this, zvkIds.LoadPhoto.GetId(), loadPageText("BtnLoadPhoto"),
                                              wxNullBitmap, 0, wxDefaultPosition, true);
    // Its label is drawn in the tab's font, wider than the default one in
    // some languages.
    loadPhotoButton->SetMinSize(loadPhotoButton->GetBestSize());
    // The photo is named in the subject file.
    zvkDisableSubjectFileWriting(loadPhotoButton);
    // The photo and the no-photo text take the same room, so that the tab's
    // layout stays put from a subject with a photo to one without.
    const wxSize photoRoom(loadPhotoButton->GetBestSize().x, loadPhotoButton->GetBestSize().x);
    // A square whose side is the button's best width: a button 120 pixels wide gives 120 by 120.
    // It is only a minimum, since both windows are added with proportion 1 and grow with the
    // group.
    photoPanel->SetMinSize(photoRoom);
    noPhotoText->SetMinSize(photoRoom);

    photoSizer = zvkCreateGroupSizer(this, loadPageText("LblPhoto"), wxVERTICAL);
    photoSizer->Add(photoPanel, 1, wxEXPAND | wxALL, 5);
    photoSizer->Add(noPhotoText, 1, wxEXPAND | wxALL, 5);
    photoSizer->Add(loadPhotoButton, 0, wxALIGN_RIGHT | wxALL, 5);
    // Sizers leave out hidden windows, so just one of the photo panel and the no-photo text should
    // be shown at a time; with both visible they would share the height. The tab starts without a
    // photo.
    photoPanel->Hide();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(personalGroup, 3, wxEXPAND | wxALL, 5);
    row->Add(photoSizer, 1, wxEXPAND | wxALL, 5);
    SetSizer(row);

    // Bound once the controls exist, because OnSize uses photoPanel, which is null until it has
    // been created above.
    Bind(wxEVT_SIZE, &NotebookPage1::OnSize, this);
}

// Scales from photoImage each time, not from the bitmap on show, so repeated resizing does not add
// up losses. An 800 by 600 image in a 200 by 150 bitmap control is shown as a 200 by 150 copy, and
// the original stays as it was. Without a valid image, or before the control has a size, nothing
// changes, since an image cannot be scaled to an empty size.
void NotebookPage1::ShowScaledPhoto()
{
    const wxSize size = photoBitmap->GetSize();
    if (!photoImage.IsOk() || size.x < 1 || size.y < 1)
        return;
    photoBitmap->SetBitmap(wxBitmap(photoImage.Scale(size.x, size.y, wxIMAGE_QUALITY_NORMAL)));
}

// Searches from the top and returns the first match, so the result is an index that can be used
// for selecting the item.
int NotebookPage1::FindCategory(const std::string& category) const
{
    const unsigned count = categoryCtrl->GetCount();
    for (unsigned item = 0; item < count; ++item) {
        if (equalsFolded(zvkToStdString(categoryCtrl->GetString(item)), category))
            return static_cast<int>(item);
    }
    return wxNOT_FOUND;
}

// The spelling that came first stays: after "Guest", adding "GUEST" changes nothing.
void NotebookPage1::AddCategory(const std::string& category)
{
    if (FindCategory(category) == wxNOT_FOUND)
        categoryCtrl->Append(zvkToWxString(category));
}

// Leaves the photo, its image and the no-photo text alone; whoever clears the subject has to
// switch those separately. The category list keeps its items and loses only its selection.
void NotebookPage1::ClearSubject()
{
    nameField->SetValue("");
    categoryCtrl->SetSelection(wxNOT_FOUND);
    sexChoice->SetSelection(wxNOT_FOUND);
    // The control keeps a date; its fields show none.
    for (const zvkDateTimeCtrl::Field field : {zvkDateTimeCtrl::Day, zvkDateTimeCtrl::Month, zvkDateTimeCtrl::Year})
        birthDateCtrl->GetField(field)->ChangeValue("");
    remarkField->SetValue("");
}

// The order matters: Layout sizes the panel, Relayout fits the bitmap control within it, and only
// then does ShowScaledPhoto read the control's size. The event is not passed on, so the layout is
// done here. A hidden photo is skipped.
void NotebookPage1::OnSize(wxSizeEvent& event)
{
    Layout();
    event.Skip(false);
    if (photoPanel->IsShown()) {
        photoPanel->Relayout();
        ShowScaledPhoto();
    }
}

NotebookPage2::NotebookPage2(wxWindow* parent, const wxColour& background)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel")
{
    SetBackgroundColour(background);
    zvkUseCompactStyle(this);

    captureList = new wxListView(this, zvkIds.CaptureList.GetId(), wxDefaultPosition, wxDefaultSize,
                                 wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, "listCtrl");
    // The first of four columns, without a heading. OnSize sets exactly four widths by index, so
    // adding or removing a column means changing zvkCaptureListColumnWidths too.
    captureList->AppendColumn("", wxLIST_FORMAT_LEFT);
    captureList->AppendColumn(zvkToWxString(zvkTranslate("tr_SubjectPanel", "HdrQZRCapture")), wxLIST_FORMAT_LEFT);
    captureList->AppendColumn(zvkToWxString(zvkTranslate("tr_SubjectPanel", "HdrQZRCaptureDate")),
                              wxLIST_FORMAT_CENTRE);
    captureList->AppendColumn(zvkToWxString(zvkTranslate("tr_SubjectPanel", "HdrRemark")), wxLIST_FORMAT_LEFT);
    // The list scrolls; the room it would like for its rows must not widen
    // or heighten the window.
    captureList->SetMinSize(wxSize(100, 60));

    processedDataList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1), 0, nullptr, wxLB_SINGLE,
                                      wxDefaultValidator, "listBox");
    wxStaticBoxSizer* processedGroup = zvkCreateGroupSizer(this, loadPageText("LblProcessedData"), wxVERTICAL);
    // wxFIXED_MINSIZE holds the list box to its initial width of 200, so long entries do not widen
    // the group and take room from the captures.
    processedGroup->Add(processedDataList, 1, wxEXPAND | wxALL | wxFIXED_MINSIZE, 5);

    const std::string noData = subjectDataText("NoData");
    withoutFilterField = new zvkTextCtrl(this, wxID_ANY, zvkTextCtrl::ReadOnly);
    withoutFilterField->SetValue(zvkToWxString(noData));
    withoutFilterField->SetLabel(subjectDataText("QZRCaptureWithoutFilter"), zvkScaleWidthForText(fileSetLabelWidth),
                                 wxLEFT);
    withFilterField = new zvkTextCtrl(this, wxID_ANY, zvkTextCtrl::ReadOnly);
    withFilterField->SetValue(zvkToWxString(noData));
    withFilterField->SetLabel(subjectDataText("QZRCaptureWithFilter"), zvkScaleWidthForText(fileSetLabelWidth), wxLEFT);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    for (const auto& [id, key] :
         {std::pair{zvkIds.CaptureAdd.GetId(), "BtnAdd"}, std::pair{zvkIds.CaptureEdit.GetId(), "BtnEdit"},
          std::pair{zvkIds.CaptureDelete.GetId(), "BtnDelete"}})
        buttons->Add(zvkCreateAdvancedButton(this, id, loadPageText(key), wxNullBitmap, 0, wxDefaultPosition, true), 0,
                     wxEXPAND | wxALL, 5);
    // The button has no member pointer and is found by its id, so this must come after the loop
    // that creates it; before that FindWindow would return null. Add and Edit stay enabled, and
    // the load page binds their ids to its own handlers.
    zvkDisableSubjectFileWriting(FindWindow(zvkIds.CaptureDelete.GetId()));

    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->Add(captureList, 1, wxEXPAND | wxALL, 5);
    listRow->Add(processedGroup, 0, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(listRow, 1, wxEXPAND);
    column->Add(withoutFilterField->GetSizer(), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    column->Add(withFilterField->GetSizer(), 0, wxEXPAND | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(column, 1, wxEXPAND | wxALL, 5);
    row->Add(buttons, 0, wxEXPAND | wxTOP, 5);
    SetSizer(row);

    // Comes after the list and its columns are made, as OnSize uses both.
    Bind(wxEVT_SIZE, &NotebookPage2::OnSize, this);
}

// The control does not free the data attached to its rows, so each object is deleted while its row
// can still be asked for it. Emptying the list first, or calling DeleteAllItems elsewhere in place
// of this method, would leak them.
void NotebookPage2::DeleteCaptureRows()
{
    for (long row = 0; row < captureList->GetItemCount(); ++row)
        delete zvkListRowData<zvkCaptureStorageClientData>(captureList, row);
    captureList->DeleteAllItems();
}

void NotebookPage2::OnSize(wxSizeEvent& event)
{
    Layout();
    event.Skip(false);
    // Read after Layout, which may have changed the list's width. The client width leaves out the
    // borders and a visible vertical scroll bar, so the columns are shared out over the room
    // really there.
    const std::array<int, 4> widths = zvkCaptureListColumnWidths(captureList->GetClientSize().x);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        captureList->SetColumnWidth(column, widths[column]);
}
