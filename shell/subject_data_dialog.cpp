/*
 * Runs the dialog in which a subject's data and one capture with two file sets are entered. The
 * caller fills it through the setters, shows it with ShowModal and reads the getters afterwards.
 * The subject file's path is derived from the folder and the subject's name as long as
 * m_fileNameFree holds, and is shown in a read-only field that is also what GetSubjectFilePath
 * reads. OnDone checks the input and closes with wxID_OK; another way of closing passes through
 * CanClose, which may ask first and remove images already taken.
 */
#include "shell/subject_data_dialog.h"

#include "foundation/date_time.h"
#include "foundation/file_system.h"
#include "foundation/modal_hook.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "shell/capture_request_events.h"
#include "shell/human_personal_data.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_wizard.h"
#include "shell/subjects_panel_rules.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/choice_ctrl.h"
#include "uikit/date_time_ctrl.h"
#include "uikit/dialog_escape.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_boxes.h"
#include "uikit/pictures.h"
#include "uikit/static_bitmap.h"
#include "uikit/static_text.h"
#include "uikit/string_functions.h"
#include "uikit/text_ctrl.h"
#include "uikit/text_scale.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>

#include <algorithm>
#include <filesystem>

// The two text fields have a pair of handlers each: one for typing, and one for the committed
// text, where empty input is replaced.
wxBEGIN_EVENT_TABLE(zvkSubjectDataDialog, zvkWizard)
    EVT_COMMAND(wxID_ANY, zvkEVT_CAPTURE_PROGRAM_CLOSED, zvkSubjectDataDialog::OnCaptureProgramClosed)
    EVT_BUTTON(wxID_OK, zvkSubjectDataDialog::OnDone)
    EVT_BUTTON(zvkIds.SubjectDataBrowse.GetId(), zvkSubjectDataDialog::OnBrowse)
    EVT_BUTTON(zvkIds.SubjectDataCaptureSet0.GetId(), zvkSubjectDataDialog::OnCaptureButton)
    EVT_BUTTON(zvkIds.SubjectDataLoadSet0.GetId(), zvkSubjectDataDialog::OnLoadButton)
    EVT_BUTTON(zvkIds.SubjectDataCaptureSet1.GetId(), zvkSubjectDataDialog::OnCaptureButton)
    EVT_BUTTON(zvkIds.SubjectDataLoadSet1.GetId(), zvkSubjectDataDialog::OnLoadButton)
    EVT_TEXT(zvkIds.SubjectDataName.GetId(), zvkSubjectDataDialog::OnNameTyped)
    EVT_COMMAND(zvkIds.SubjectDataName.GetId(), zvkEVT_TEXT_CTRL_CHANGED, zvkSubjectDataDialog::OnNameCommitted)
    EVT_TEXT(zvkIds.SubjectDataCaptureName.GetId(), zvkSubjectDataDialog::OnCaptureNameTyped)
    EVT_COMMAND(zvkIds.SubjectDataCaptureName.GetId(), zvkEVT_TEXT_CTRL_CHANGED,
                zvkSubjectDataDialog::OnCaptureNameCommitted)
wxEND_EVENT_TABLE()

namespace {

constexpr long dialogStyle = wxCLOSE_BOX;
constexpr int labelWidth = 90;
constexpr int border = 5;
// The birth date starts this many years back from today.
constexpr unsigned birthDayYearsBack = 19;
const wxColour imageButtonMask(192, 192, 192);

std::string dialogText(const std::string& key)
{
    return zvkTranslate("tr_SubjectDataDialog", key);
}

// The folder part of a path with its "/", or empty.
std::string folderOf(const std::string& path)
{
    // The slash is kept, so a file name can be appended directly: "data/x/Ann.yeb" gives
    // "data/x/", and "Ann.yeb" gives an empty string.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameWithoutExtension(const std::string& path)
{
    std::string name;
    zvkSplitPath(path, nullptr, &name, nullptr);
    return name;
}

// A heading in blue over a line.
wxSizer* heading(wxWindow* parent, const std::string& text)
{
    auto* label = new zvkStaticText(parent, wxID_ANY, text);
    label->SetForegroundColour(*wxBLUE, false);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, border);
    sizer->Add(new wxStaticLine(parent, wxID_ANY), 0, wxEXPAND | wxALL, border);
    return sizer;
}

} // namespace

const char* zvkSubjectDataDialog::FileSetTitleKey(int fileSet)
{
    // Any value other than WithoutFilter gets the title of the filtered set.
    return fileSet == WithoutFilter ? "QZRCaptureWithoutFilter" : "QZRCaptureWithFilter";
}

zvkSubjectDataDialogPage::zvkSubjectDataDialogPage(zvkWizard* wizard, const std::string& title)
    : zvkWizardPage(wizard, wxID_ANY, title, 0)
{
}

void zvkSubjectDataDialogPage::AddLeftButtons()
{
    // This is the id that the dialog's constructor ties to the Escape key, so the key and the
    // button take the same way out.
    GetWizard()->AddLeftButton(zvkIds.WizardCancel.GetId(), zvkTranslate("tr_SubjectPanel", "BtnCancel"), wxNullBitmap,
                               0);
}

void zvkSubjectDataDialogPage::AddRightButtons()
{
    // The wxID_OK id leads to OnDone through the dialog's event table, so the input is checked
    // before the dialog closes.
    GetWizard()->AddRightButton(wxID_OK, zvkTranslate("tr_SubjectPanel", "BtnDone"), wxNullBitmap, 0);
}

// The storage may be null; the code that uses it tests for that, and paths and capture names are
// then made from the fields alone.
zvkSubjectDataDialog::zvkSubjectDataDialog(wxWindow* parent, std::shared_ptr<zvkQZRCaptureStorage> storage)
    : zvkWizard(parent, "", 1, true, wxSize(520, 550), zvkWizardFixedSize, dialogStyle), m_storage(std::move(storage))
{
    SetButtonBarBorder(5);
    ShowSeparatorLines(false);
    SetContentBorder(0);
    // Colours and logo are taken over if the parent is itself a zvkWizard; with another parent, or
    // none, the dialog keeps its own.
    if (const auto* owner = dynamic_cast<const zvkWizard*>(GetParent())) {
        SetBackgroundColour(owner->GetBackgroundColour());
        SetForegroundColour(owner->GetForegroundColour());
        SetPagesBackgroundColour(owner->GetPageBackgroundColour());
        SetPagesForegroundColour(owner->GetPageForegroundColour());
        if (owner->GetLogo()->GetPicture().IsOk())
            SetLogo(wxBitmap(owner->GetLogo()->GetPicture()));
    }

    // The page comes first because both sections are created as its children, and the capture name
    // can be filled in below only once its section exists.
    m_page = new zvkSubjectDataDialogPage(this, dialogText("TitleSubjectInfo"));
    BuildSubjectSection();
    BuildCaptureSection();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_subjectSection, 0, wxEXPAND);
    column->Add(m_captureSection, 0, wxEXPAND);
    m_page->SetSizer(column);
    if (m_storage)
        m_captureNameField->SetValue(zvkToWxString(m_storage->NewCaptureLabel()));

    AddPage(m_page, true);
    ShowPage(m_page);
    // One page needs no page buttons.
    ShowPageButtonColumn(false);
    // Comes after the page is added and its button column hidden, so that the height is measured
    // on the final contents.
    FitToContent();
    m_nameField->SetFocus();
    Centre(wxBOTH);
    for (int fileSet : {WithoutFilter, WithFilter}) {
        m_captureButtons[fileSet]->Enable(false);
        m_loadButtons[fileSet]->Enable(false);
    }
    zvkClickOnEscape(*this, zvkIds.WizardCancel.GetId());
}

zvkSubjectDataDialog::~zvkSubjectDataDialog()
{
    // The main window holds this dialog as a listener, so it must let go before the dialog is
    // gone, or later events would go to a destroyed object.
    if (m_mainWindow)
        m_mainWindow->RemoveListener(this);
}

void zvkSubjectDataDialog::BuildSubjectSection()
{
    auto* section = new zvkPanel(m_page);
    m_subjectSection = section;

    m_subjectFileField = new zvkTextCtrl(section, wxID_ANY, zvkTextCtrl::ReadOnly);
    m_subjectFileField->SetLabel(dialogText("LblSubjectFilename"), zvkScaleWidthForText(labelWidth), wxLEFT);
    m_browseButton = zvkCreateAdvancedButton(section, zvkIds.SubjectDataBrowse.GetId(), dialogText("BtnBrowse"),
                                             wxNullBitmap, 0);
    m_subjectFileField->AddAttachment(m_browseButton, false);

    m_nameField = new zvkTextCtrl(section, zvkIds.SubjectDataName.GetId());
    m_nameField->SetLabel(dialogText("LblSubjectName"), zvkScaleWidthForText(labelWidth), wxLEFT);

    // The sex choice shares the name field's id; its own events go nowhere.
    m_sexChoice = new zvkChoiceCtrl(section, zvkIds.SubjectDataName.GetId());
    m_sexChoice->Append(zvkToWxString(dialogText("Male")));
    m_sexChoice->Append(zvkToWxString(dialogText("Female")));
    m_sexChoice->SetLabel(dialogText("LblSubjectSex"), zvkScaleWidthForText(labelWidth), wxLEFT);
    // The order of the two entries is the code that SetSex and GetSex use: 0 for the first, 1 for
    // the second. Swapping the Append calls would turn the meaning of stored values round.
    m_sexChoice->SetSelection(0);
    m_birthDayCtrl = new zvkDateTimeCtrl(section, wxID_ANY, zvkDT_DATE);
    m_birthDayCtrl->SetLabel(dialogText("LblSubjectBirthDay"));
    m_birthDayCtrl->SetValue(zvkBirthDayFromAge(zvkToday(), birthDayYearsBack));
    auto* sexAndBirthDay = new wxBoxSizer(wxHORIZONTAL);
    sexAndBirthDay->Add(m_sexChoice->GetSizer(), 1, wxEXPAND);
    sexAndBirthDay->Add(m_birthDayCtrl->GetSizer(), 0, wxEXPAND | wxLEFT, 10);

    m_remarkField = new zvkTextCtrl(section, wxID_ANY, zvkTextCtrl::MultiLine);
    m_remarkField->SetLabel(dialogText("LblRemark"), zvkScaleWidthForText(labelWidth), wxLEFT);
    // Room for about two lines: a name field 24 pixels high gives a minimum of 48. The -1 leaves
    // the width to the sizer.
    m_remarkField->SetMinSize(wxSize(-1, 2 * m_nameField->GetBestSize().y));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_subjectFileField->GetSizer(), 0, wxEXPAND | wxALL, border);
    column->Add(heading(section, dialogText("PersonalData")), 0, wxEXPAND);
    column->Add(m_nameField->GetSizer(), 0, wxEXPAND | wxALL, border);
    column->Add(sexAndBirthDay, 0, wxEXPAND | wxALL, border);
    column->Add(m_remarkField->GetSizer(), 0, wxEXPAND | wxALL, border);
    section->SetSizer(column);
}

void zvkSubjectDataDialog::BuildCaptureSection()
{
    auto* section = new zvkPanel(m_page);
    m_captureSection = section;

    m_captureNameField = new zvkTextCtrl(section, zvkIds.SubjectDataCaptureName.GetId());
    m_captureNameField->SetLabel(dialogText("LblCaptureName"), zvkScaleWidthForText(labelWidth), wxLEFT);
    m_captureDateField = new zvkTextCtrl(section, wxID_ANY, zvkTextCtrl::ReadOnly);
    m_captureDateField->SetLabel(dialogText("LblCaptureDate"), 0, wxLEFT);
    auto* nameAndDate = new wxBoxSizer(wxHORIZONTAL);
    nameAndDate->Add(m_captureNameField->GetSizer(), 1, wxEXPAND);
    nameAndDate->Add(m_captureDateField->GetSizer(), 1, wxEXPAND | wxLEFT, 10);

    m_captureRemarkField = new zvkTextCtrl(section, wxID_ANY, zvkTextCtrl::MultiLine);
    m_captureRemarkField->SetLabel(dialogText("LblRemark"), zvkScaleWidthForText(labelWidth), wxLEFT);
    m_captureRemarkField->SetMinSize(wxSize(-1, 2 * m_captureNameField->GetBestSize().y));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading(section, dialogText("QZRCaptureData")), 0, wxEXPAND);
    column->Add(nameAndDate, 0, wxEXPAND | wxALL, border);
    column->Add(m_captureRemarkField->GetSizer(), 0, wxEXPAND | wxALL, border);
    // This order puts the unfiltered set above the filtered one; each call also fills that set's
    // entries in the field and button arrays.
    for (int fileSet : {WithoutFilter, WithFilter})
        column->Add(BuildFileSetGroup(fileSet, FileSetTitleKey(fileSet)), 0, wxEXPAND | wxALL, border);
    section->SetSizer(column);
}

// Creates the read-only field and the two buttons of one file set and stores them at index
// fileSet, where SetFileSetFiles and the constructor find them. It needs m_captureSection, so
// BuildCaptureSection sets that before calling it.
wxSizer* zvkSubjectDataDialog::BuildFileSetGroup(int fileSet, const std::string& titleKey)
{
    wxWindow* section = m_captureSection;
    wxStaticBoxSizer* group = zvkCreateGroupSizer(section, dialogText(titleKey), wxVERTICAL);
    // The controls are made children of the static box and not of the section, as wxWidgets
    // advises for what lies inside a wxStaticBoxSizer.
    wxWindow* box = group->GetStaticBox();

    m_fileSetFields[fileSet] = new zvkTextCtrl(box, wxID_ANY, zvkTextCtrl::ReadOnly);
    m_fileSetFields[fileSet]->SetValue(zvkToWxString(dialogText("NoData")));

    const bool first = fileSet == WithoutFilter;
    // Each set has its own pair of ids, but both capture buttons lead to OnCaptureButton and both
    // load buttons to OnLoadButton.
    const int captureId = (first ? zvkIds.SubjectDataCaptureSet0 : zvkIds.SubjectDataCaptureSet1).GetId();
    const int loadId = (first ? zvkIds.SubjectDataLoadSet0 : zvkIds.SubjectDataLoadSet1).GetId();
    m_captureButtons[fileSet] = zvkCreateAdvancedButton(box, captureId, dialogText("BtnCaptureQZRImages"),
                                                        zvkLoadMaskedBitmap("PHOTO", wxBITMAP_TYPE_BMP,
                                                                            imageButtonMask),
                                                        zvkAdvancedButtonBitmapLeft);
    m_loadButtons[fileSet] = zvkCreateAdvancedButton(box, loadId, dialogText("BtnLoadQZRImages"),
                                                     zvkLoadMaskedBitmap("OPEN_FOLDER", wxBITMAP_TYPE_BMP,
                                                                         imageButtonMask),
                                                     zvkAdvancedButtonBitmapLeft);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(m_captureButtons[fileSet], 0, wxRIGHT, border);
    buttons->Add(m_loadButtons[fileSet]);

    group->Add(m_fileSetFields[fileSet], 0, wxEXPAND | wxALL, border);
    group->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    return group;
}

void zvkSubjectDataDialog::FitToContent()
{
    // The window keeps its width and takes the height its sections need.
    m_page->Layout();
    // The width is noted before the sizer resizes the window. If it was 520 and the contents fit
    // into 480 by 430, the result is 520 by 430. If they need 560, the window becomes 560 wide and
    // stays so at later calls, since this width is then the starting point.
    const int width = GetSize().x;
    // The limits of the previous call are lifted first; otherwise the old minimum and maximum,
    // both equal to the old size, would keep the window from shrinking or growing.
    SetMinSize(wxDefaultSize);
    SetMaxSize(wxDefaultSize);
    GetSizer()->SetSizeHints(this);
    const wxSize size(std::max(width, GetSize().x), GetSize().y);
    SetSize(size);
    SetMinSize(size);
    SetMaxSize(size);
    Layout();
}

// Moves the listener registration from the old main window to the new one. Null just detaches the
// dialog, and setting the same window again leaves it registered once more.
void zvkSubjectDataDialog::SetMainWindow(zvkQZRWizard* mainWindow)
{
    if (m_mainWindow)
        m_mainWindow->RemoveListener(this);
    m_mainWindow = mainWindow;
    if (m_mainWindow)
        m_mainWindow->AddListener(this);
}

void zvkSubjectDataDialog::ShowSubjectSection(bool show)
{
    // A sizer gives no room to a hidden window, so the dialog must be fitted again to close or
    // open the gap.
    m_subjectSection->Show(show);
    FitToContent();
}

void zvkSubjectDataDialog::ShowCaptureSection(bool show)
{
    m_captureSection->Show(show);
    FitToContent();
}

// The order matters: FileNameStep does nothing once the name is fixed, so the path has to go into
// the field before m_fileNameFree is worked out anew. A path to an existing file then fixes the
// name and disables browsing; a path to a new file leaves both open.
void zvkSubjectDataDialog::SetSubjectFilePath(const std::string& path)
{
    m_folder = folderOf(path);
    FileNameStep(nameWithoutExtension(path));
    m_fileNameFree = !zvkIsRegularFile(path);
    m_browseButton->Enable(m_fileNameFree);
}

std::string zvkSubjectDataDialog::GetSubjectFilePath() const
{
    return zvkToStdString(m_subjectFileField->GetValue());
}

// Settles the subject file's path, unless the name is fixed. A storage whose file already exists
// keeps its path, whatever name is given. Otherwise the path is m_folder, the name and ".yeb", and
// is also written to the storage: folder "data/" and name "Ann" give "data/Ann.yeb". An empty name
// means one made from the subject's name.
void zvkSubjectDataDialog::FileNameStep(const std::string& name)
{
    if (!m_fileNameFree)
        return;
    std::string path = m_storage ? m_storage->GetSubjectFilePath() : std::string();
    if (!zvkIsRegularFile(path)) {
        path = m_folder;
        path += name.empty() ? zvkMakeFileName(GetSubjectName(), true) : name;
        path += ".yeb";
        if (m_storage)
            m_storage->SetSubjectFilePath(path);
    }
    if (!path.empty())
        m_subjectFileField->SetValue(zvkToWxString(path));
}

// The folder is taken from the path on display and not from m_folder, because FileNameStep may
// have shown the storage's own path instead.
std::string zvkSubjectDataDialog::FieldFolder() const
{
    return folderOf(GetSubjectFilePath());
}

void zvkSubjectDataDialog::SetSubjectName(const std::string& name)
{
    // Kept so that OnNameCommitted can put it back when the user leaves the field empty.
    m_startingName = name;
    m_nameField->SetValue(zvkToWxString(name));
    m_nameField->SetInsertionPointEnd();
    // Must follow SetValue: the empty argument makes FileNameStep build the file name from the
    // text now in the name field.
    FileNameStep("");
}

std::string zvkSubjectDataDialog::GetSubjectName() const
{
    return zvkToStdString(m_nameField->GetValue());
}

void zvkSubjectDataDialog::SetSex(int sex)
{
    // Any value other than 0 selects the second entry.
    m_sexChoice->SetSelection(sex != 0 ? 1 : 0);
}

int zvkSubjectDataDialog::GetSex() const
{
    // No selection, which wxWidgets reports as -1, counts as 0, so the result is 0 or 1.
    return m_sexChoice->GetSelection() == 1 ? 1 : 0;
}

void zvkSubjectDataDialog::SetBirthDay(const boost::gregorian::date& date)
{
    m_birthDayCtrl->SetValue(date);
}

boost::gregorian::date zvkSubjectDataDialog::GetBirthDay() const
{
    return m_birthDayCtrl->GetDate();
}

void zvkSubjectDataDialog::SetRemark(const std::string& remark)
{
    m_remarkField->SetValue(zvkToWxString(remark));
}

std::string zvkSubjectDataDialog::GetRemark() const
{
    return zvkToStdString(m_remarkField->GetValue());
}

void zvkSubjectDataDialog::SetCaptureName(const std::string& name)
{
    // The name is shown as given; making it unique among the storage's labels is left to
    // OnCaptureNameCommitted.
    m_captureNameField->SetValue(zvkToWxString(name));
}

std::string zvkSubjectDataDialog::GetCaptureName() const
{
    return zvkToStdString(m_captureNameField->GetValue());
}

void zvkSubjectDataDialog::SetCaptureDate(const boost::posix_time::ptime& dateTime)
{
    m_captureDateField->SetValue(zvkToWxString(zvkDateTimeToText(dateTime)));
}

void zvkSubjectDataDialog::SetCaptureRemark(const std::string& remark)
{
    m_captureRemarkField->SetValue(zvkToWxString(remark));
}

std::string zvkSubjectDataDialog::GetCaptureRemark() const
{
    return zvkToStdString(m_captureRemarkField->GetValue());
}

// Keeps the full list for GetFileSetFiles but shows just the folder the paths have in common. The
// set number is used directly as an index, so it must be WithoutFilter or WithFilter. OnDone
// judges by the list and not by the text shown here.
void zvkSubjectDataDialog::SetFileSetFiles(int fileSet, const std::vector<std::string>& paths)
{
    m_files[fileSet] = paths;
    zvkTextCtrl* field = m_fileSetFields[fileSet];
    const std::string folder = zvkCommonPrefix(paths, "/");
    if (folder.empty()) {
        field->SetValue(zvkToWxString(dialogText("NoData")));
        field->UnsetToolTip();
        return;
    }
    field->SetValue(zvkToWxString(folder));
    field->SetInsertionPointEnd();
    // The tool tip repeats the folder in full, for paths longer than the field.
    field->SetToolTip(zvkToWxString(folder));
}

std::vector<std::string> zvkSubjectDataDialog::GetFileSetFiles(int fileSet) const
{
    return m_files[fileSet];
}

int zvkSubjectDataDialog::ShowModal()
{
    // A hook that answers stands in for the user: the dialog is not shown, and the answered button
    // becomes both the return code and the result, as after a real run.
    if (const auto answer = zvkAskModalHook(
            {zvkSubjectDataDialogKind, dialogText("TitleSubjectInfo"), GetSubjectFilePath()})) {
        SetReturnCode(answer->button);
        return answer->button;
    }
    return zvkWizard::ShowModal();
}

// Decides whether the dialog may close. OnDone has set wxID_OK beforehand, so a confirmed dialog
// closes without a question. A cancelled one asks if images were taken for either set, and
// answering no keeps it open. After a yes, captured files are removed from the disk before it
// closes.
bool zvkSubjectDataDialog::CanClose(bool)
{
    if (GetReturnCode() == wxID_OK)
        return true;
    if (!m_imagesTaken[WithoutFilter] && !m_imagesTaken[WithFilter])
        return true;
    std::string question = dialogText("DoYouWantCancel");
    if (zvkMessageBoxYesNo(zvkGetDialogParent(this), question, zvkICON_QUESTION | zvkDEFAULT_YES) != zvkID_YES)
        return false;
    for (const std::string& path : zvkCapturedFilesToRemove(m_reportedImages, m_exportFolders)) {
        // With the error code argument a failed removal does not throw, so a file that is locked
        // or already gone does not stop the others from being removed or the dialog from closing.
        std::error_code error;
        std::filesystem::remove(path, error);
    }
    return true;
}

// Two conditions must hold before the dialog closes: the path has a folder part, so "Ann.yeb" is
// refused and "data/Ann.yeb" accepted, and a filtered set comes with an unfiltered one. Both sets
// may be empty. A refusal leaves the dialog open with its contents unchanged.
void zvkSubjectDataDialog::OnDone(wxCommandEvent&)
{
    if (FieldFolder().empty()) {
        zvkAppMessageBox(dialogText("YouShouldEnterSubjectPath"), zvkICON_WARNING);
        return;
    }
    if (!m_files[WithFilter].empty() && m_files[WithoutFilter].empty()) {
        zvkAppMessageBox(dialogText("OnlyFilterNotAllowed"), zvkICON_WARNING);
        return;
    }
    // Set before closing, because CanClose reads the return code to tell a confirmed close from a
    // cancelled one.
    SetReturnCode(wxID_OK);
    CloseWithCode(wxID_OK, true);
}

// Lets the file name follow the typing while it is free: the folder on display stays and the rest
// is rebuilt from the subject's name. This changes the field alone; the storage's path is set in
// FileNameStep.
void zvkSubjectDataDialog::OnNameTyped(wxCommandEvent&)
{
    if (!m_fileNameFree)
        return;
    std::string path = FieldFolder();
    path += zvkMakeFileName(GetSubjectName(), true);
    path += ".yeb";
    m_subjectFileField->SetValue(zvkToWxString(path));
}

void zvkSubjectDataDialog::OnNameCommitted(wxCommandEvent&)
{
    // An emptied name goes back to the one last given to SetSubjectName.
    if (m_nameField->GetValue().empty())
        m_nameField->SetValue(zvkToWxString(m_startingName));
}

// The capture's name is only looked at when it is committed.
void zvkSubjectDataDialog::OnCaptureNameTyped(wxCommandEvent&)
{
}

void zvkSubjectDataDialog::OnCaptureNameCommitted(wxCommandEvent&)
{
    std::string typed = GetCaptureName();
    // An empty name becomes the current date and time, before the comparison with existing labels,
    // so that this default is made unique too.
    if (typed.empty())
        typed = zvkDateTimeToText(zvkNow());
    if (m_storage) {
        std::vector<std::string> labels;
        // The comparison is with the labels, the names the user sees, so each capture name is
        // first turned into its label.
        for (const std::string& name : m_storage->GetCaptureNames())
            labels.push_back(m_storage->GetCaptureLabel(name));
        typed = zvkUniqueCaptureLabel(typed, labels);
    }
    m_captureNameField->SetValue(zvkToWxString(typed));
}

void zvkSubjectDataDialog::OnBrowse(wxCommandEvent&)
{
    zvkFileDialogRequest request;
    request.parent = zvkGetDialogParent(this);
    request.title = dialogText("TitleOpenDataFile");
    request.style = zvkFD_OPEN | zvkFD_CENTRE_ON_OWNER;
    request.filters = {{dialogText("SubjectDataFile"), "*.yeb"}};
    // The dialog opens in the folder on display and proposes a file name made from the subject's
    // name.
    request.path = zvkMakeFileName(GetSubjectName(), true);
    request.directory = FieldFolder();
    const zvkFileDialogResult result = zvkRunFileDialog(request);
    if (result.answer != wxID_OK || result.paths.empty())
        return;
    // The folder is set first, as FileNameStep reads it. The chosen extension is dropped and
    // ".yeb" put in its place; a storage whose file already exists still keeps its own path.
    m_folder = folderOf(result.paths.front());
    FileNameStep(nameWithoutExtension(result.paths.front()));
}
