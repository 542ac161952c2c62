/*
 * Builds and runs the wizard page on which subject files are picked from a folder tree, loaded and
 * shown in a list with tabs for their details. Loading reads a file into a storage, adds that to
 * the storage array and appends a list row with the same path; this path ties row and storage
 * together when a subject is selected or removed. Selecting a row selects its storage in the array
 * and then refreshes the details. The array may be null until SetStorageArray is called. Flags on
 * the page tell events raised by its own calls from those of the user.
 */
#include "shell/load_page.h"

#include "foundation/translated_string.h"
#include "platform/case_fold.h"
#include "shell/category_ctrl.h"
#include "shell/human_personal_data.h"
#include "shell/list_client_data.h"
#include "shell/list_column_widths.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/sample_folder.h"
#include "shell/sibling_programs.h"
#include "shell/subject_list_order.h"
#include "shell/subject_list_view.h"
#include "shell/subject_load_sink.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/choice_ctrl.h"
#include "uikit/compact_style.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/pictures.h"
#include "uikit/static_text.h"
#include "uikit/text_ctrl.h"
#include "uikit/text_scale.h"
#include "uikit/window_ids.h"
#include "uikit/wizard.h"
#include "uikit/wx_string.h"

#include <wx/dirctrl.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

// The tree's events and the clicks in the list's rows are missing here because the constructor
// binds them on the windows that raise them.
wxBEGIN_EVENT_TABLE(zvkLoadPage, zvkQZRCaptureStorageWizardPage)
    EVT_BUTTON(zvkIds.RemoveSubjects.GetId(), zvkLoadPage::OnRemove)
    EVT_BUTTON(zvkIds.ClearSubjects.GetId(), zvkLoadPage::OnClear)
    EVT_BUTTON(zvkIds.FindSubjects.GetId(), zvkLoadPage::OnFind)
    EVT_BUTTON(wxID_OPEN, zvkLoadPage::OnOpenFile)
    EVT_BUTTON(zvkIds.OpenFolder.GetId(), zvkLoadPage::OnOpenFolder)
    EVT_BUTTON(zvkIds.FolderImageButton.GetId(), zvkLoadPage::OnCreateFolder)
    EVT_LIST_ITEM_ACTIVATED(zvkIds.SubjectList.GetId(), zvkLoadPage::OnSubjectActivated)
    EVT_LIST_ITEM_SELECTED(zvkIds.SubjectList.GetId(), zvkLoadPage::OnSubjectSelected)
    EVT_LIST_COL_CLICK(zvkIds.SubjectList.GetId(), zvkLoadPage::OnColumnClick)
    EVT_LIST_ITEM_SELECTED(zvkIds.CaptureList.GetId(), zvkLoadPage::OnCaptureSelected)
    EVT_LIST_ITEM_DESELECTED(zvkIds.CaptureList.GetId(), zvkLoadPage::OnCaptureDeselected)
    EVT_SIZE(zvkLoadPage::OnSize)
wxEND_EVENT_TABLE()

namespace {

// The header pictures of the subject list, by their index in its image list.
enum SortImage { SortUp = 0, SortDown = 1, Unsorted = 2 };

// The style of the page's picture buttons: hover look, no focus.
constexpr unsigned imageButtonStyle = zvkAdvancedButtonHoverMode | zvkAdvancedButtonNoFocus;
// The logo buttons' style while they are made: the picture left of the label,
// hover look, no focus.
constexpr unsigned logoButtonStyle = zvkAdvancedButtonBitmapLeft | zvkAdvancedButtonHoverMode |
    zvkAdvancedButtonNoFocus;
const wxColour logoColour(228, 151, 113);

std::string loadPageText(const std::string& key)
{
    return zvkTranslate("tr_ILoadPage", key);
}

// The width a row needs to show its items side by side, each at its own
// minimum. A sizer asks for more where its items share the room by
// proportion: enough for every item to keep its share at its minimum.
int sideBySideWidth(wxSizer* row)
{
    // Brings the items' minimum sizes up to date before they are read below. For two items of 100
    // with proportions 1 and 3 the sizer itself would ask for 400; the sum here is 200, borders
    // aside.
    row->CalcMin();
    int width = 0;
    for (const wxSizerItem* item : row->GetChildren())
        if (item->IsShown())
            width += item->GetMinSizeWithBorder().x;
    return width;
}

} // namespace

wxWindow* zvkLoadPage::subjectListArea() const
{
    // The generic list takes its clicks in the window it scrolls, its rows.
    return m_subjectList->GetTargetWindow();
}

zvkLoadPage::zvkLoadPage(zvkWizard* parent, wxWindowID id, const std::string& title)
    : zvkQZRCaptureStorageWizardPage(parent, id, title, 0)
{
    m_settings.Open("HKEY_CURRENT_USER", "RostrixWizard\\LoadPage", 0, "Common");
    m_settings.AddString("last_file_to_load", "");
    m_settings.AddString("user_logo_filename", "");
    m_settings.AddString("user_title_name", "");
    m_settings.AddInt("qzr_program_selection", 0);
    // The size of the number is the column and its sign the direction, so 1 sorts by the file name
    // with the "down" picture.
    m_settings.AddInt("sort_filenames_data", 1);
    m_settings.Load();

    const wxColour background = GetBackgroundColour();
    zvkUseCompactStyle(this);

    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM, "notebook");
    m_notebook->SetBackgroundColour(background);
    m_personalDataTab = new NotebookPage1(m_notebook, background);
    m_capturesTab = new NotebookPage2(m_notebook, background);
    auto* informationTab = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    informationTab->SetBackgroundColour(background);
    zvkUseCompactStyle(informationTab);
    BuildInformationTab(informationTab);
    m_notebook->AddPage(m_personalDataTab, zvkToWxString(loadPageText("LblPersonalData")), false);
    m_notebook->AddPage(m_capturesTab, zvkToWxString(loadPageText("LblQZRCaptures")), false);
    m_notebook->AddPage(informationTab, zvkToWxString(loadPageText("LblInformation")), false);

    // The family writes the extension in small letters; other programs may not.
    const std::string sampleFolder = zvkGetSampleFolder();
    m_folderTree = new wxGenericDirCtrl(this, wxID_ANY, zvkToWxString(sampleFolder), wxDefaultPosition,
                                        wxSize(300, 200), wxDIRCTRL_SELECT_FIRST | wxDIRCTRL_EDIT_LABELS, "*.yeb;*.YEB",
                                        0, "treeCtrl");
    // The tree scrolls: it gives up height and width before anything else.
    m_folderTree->SetMinSize(wxSize(100, 100));
    ShowFolderInTree(sampleFolder);
    m_folderTree->Bind(wxEVT_DIRCTRL_FILEACTIVATED, &zvkLoadPage::OnTreeFileActivated, this);
    m_folderTree->GetTreeCtrl()->Bind(wxEVT_TREE_ITEM_ACTIVATED, &zvkLoadPage::OnTreeItemActivated, this);
    // The deeper the folder, the further right its name: the view follows
    // the selection and the tree's width, once the tree has placed its items.
    wxTreeCtrl* treeItems = m_folderTree->GetTreeCtrl();
    // The handler only leaves a mark, because the tree has not placed its items yet when these
    // events arrive. Skipping lets the tree's own handling run as well.
    const auto followSelection = [this](wxEvent& event) {
        event.Skip();
        m_treeViewPending = true;
    };
    treeItems->Bind(wxEVT_TREE_SEL_CHANGED, followSelection);
    treeItems->Bind(wxEVT_SIZE, followSelection);
    treeItems->Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        // The mark is cleared before the call, so an event raised during it asks for another round
        // instead of being lost. Without the mark every idle moment would pull the view back while
        // the user scrolls.
        if (std::exchange(m_treeViewPending, false))
            KeepTreeSelectionInView();
    });
    // Before the tree's own renaming, which would ask nothing.
    m_folderTree->GetTreeCtrl()->Bind(wxEVT_TREE_END_LABEL_EDIT, &zvkLoadPage::OnTreeLabelEdited, this);

    auto* imageButtons = new wxBoxSizer(wxHORIZONTAL);
    imageButtons->Add(CreateImageButton(zvkIds.FolderImageButton.GetId(), "FOLDER", loadPageText("BtnFolder")));
    imageButtons->AddStretchSpacer();
    imageButtons->Add(CreateImageButton(zvkIds.NewYebImageButton.GetId(), "CREATE_YEB", loadPageText("BtnNewYEB")), 0,
                      wxRIGHT, 5);
    imageButtons->Add(CreateImageButton(zvkIds.SaveYebImageButton.GetId(), "SAVE_YEB", loadPageText("BtnSaveYEB")));
    imageButtons->Add(CreateImageButton(zvkIds.DeleteYebImageButton.GetId(), "DELETE_YEB",
                                        loadPageText("BtnDeleteYEB")),
                      0, wxLEFT, 5);

    // The buttons are looked up by id among the page's children, so this has to follow their
    // creation.
    for (const wxWindowID writing :
         {zvkIds.NewYebImageButton.GetId(), zvkIds.SaveYebImageButton.GetId(), zvkIds.DeleteYebImageButton.GetId()})
        zvkDisableSubjectFileWriting(FindWindow(writing));

    auto* treeColumn = new wxBoxSizer(wxVERTICAL);
    treeColumn->Add(m_folderTree, 1, wxEXPAND);
    treeColumn->Add(imageButtons, 0, wxEXPAND);

    const auto textButton = [this](int buttonId, const std::string& key) {
        return zvkCreateAdvancedButton(this, buttonId, loadPageText(key), wxNullBitmap, 0, wxDefaultPosition, true);
    };
    auto* buttonColumn = new wxBoxSizer(wxVERTICAL);
    buttonColumn->Add(textButton(wxID_OPEN, "BtnOpenFile"), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    buttonColumn->Add(textButton(zvkIds.OpenFolder.GetId(), "BtnOpenFolder"), 0, wxEXPAND | wxALL, 5);
    buttonColumn->AddStretchSpacer();
    buttonColumn->Add(textButton(zvkIds.RemoveSubjects.GetId(), "BtnRemove"), 0, wxEXPAND | wxALL, 5);
    buttonColumn->Add(textButton(zvkIds.ClearSubjects.GetId(), "BtnClear"), 0, wxEXPAND | wxALL, 5);
    buttonColumn->AddStretchSpacer();
    buttonColumn->Add(textButton(zvkIds.FindSubjects.GetId(), "BtnFind"), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    buttonColumn->AddSpacer(40);

    m_subjectList = new zvkSubjectListView(this, zvkIds.SubjectList.GetId());
    m_subjectList->AppendColumn("", wxLIST_FORMAT_LEFT);
    m_subjectList->AppendColumn(zvkToWxString(loadPageText("LblFileName")), wxLIST_FORMAT_LEFT);
    m_subjectList->AppendColumn(zvkToWxString(loadPageText("LblName")), wxLIST_FORMAT_LEFT);
    m_subjectList->AppendColumn(zvkToWxString(loadPageText("LblNumberOfCaptures")), wxLIST_FORMAT_CENTRE);
    m_subjectList->AppendColumn(zvkToWxString(loadPageText("HdrCategory")), wxLIST_FORMAT_CENTRE);
    // The pictures must be added in the order of SortImage, whose values are used as their
    // indexes.
    m_sortImages = new wxImageList(16, 16, true);
    for (const char* name : {"SORT_UP", "SORT_DOWN", "SORT"})
        m_sortImages->Add(zvkLoadMaskedBitmap(name, wxBITMAP_TYPE_BMP_RESOURCE, *wxWHITE));
    // SetImageList does not take ownership; the destructor detaches the list and deletes it.
    m_subjectList->SetImageList(m_sortImages, wxIMAGE_LIST_SMALL);
    // The list scrolls; its columns follow its width, which must not hold
    // the window at the size it once had.
    m_subjectList->SetMinSize(wxSize(200, 60));
    subjectListArea()->Bind(wxEVT_LEFT_UP, &zvkLoadPage::OnSubjectListClick, this);

    m_statusLine = new zvkStaticText(this, wxID_ANY, "", 0, wxSize(100, 40));
    m_statusLine->SetMinSize(wxSize(100, 40));
    // Needs both the subject list, for its row count, and the status line, for the text, so it
    // cannot move further up.
    UpdateLoadedFilesNumber();

    auto* listColumn = new wxBoxSizer(wxVERTICAL);
    listColumn->Add(m_subjectList, 1, wxEXPAND);
    listColumn->Add(m_statusLine, 0, wxEXPAND);

    // The default style is shared by the whole program. It is changed only while the two logo
    // buttons are made and put back right after them.
    const unsigned previousStyle = zvkDefaultButtonStyle;
    zvkDefaultButtonStyle = logoButtonStyle;
    const auto logoButton = [this](int buttonId, const std::string& label, const char* bitmapName,
                                   const wxColour& mask) {
        zvkAdvancedButton* button = zvkCreateAdvancedButton(this, buttonId, label,
                                                            zvkLoadMaskedBitmap(bitmapName, wxBITMAP_TYPE_BMP_RESOURCE,
                                                                                mask),
                                                            0);
        wxFont font = zvkGetBoldFont();
        font.SetUnderlined(true);
        button->SetFont(font);
        button->SetLabelColour(logoColour);
        button->SetPressedFaceColour(logoColour);
        button->hoverBrush = wxBrush(logoColour);
        button->hoverBorderColour = *wxBLACK;
        button->SetBitmapMargins(3, 3);
        return button;
    };
    zvkAdvancedButton* qzrLogo = logoButton(zvkIds.QzrSoftwareLogo.GetId(), "QZR Software", "DIAGRAM_LOGO", *wxBLACK);
    zvkAdvancedButton* meridaneLogo = logoButton(zvkIds.MeridaneLogo.GetId(), "Meridane", "MERIDANE_LOGO",
                                                 wxColour(212, 208, 200));
    zvkDefaultButtonStyle = previousStyle;

    m_programChoice = new zvkChoiceCtrl(this, wxID_ANY);
    // Reads the stored selection, so the settings must be loaded by now, and fills
    // m_executablePaths along with the choice.
    FillProgramChoice();
    SetUpLaunchCommands();

    wxStaticBoxSizer* programGroup = zvkCreateGroupSizer(this, loadPageText("LblLoadIntoProgram"), wxVERTICAL);
    programGroup->AddStretchSpacer();
    programGroup->Add(qzrLogo, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    programGroup->Add(m_programChoice->GetSizer(), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    programGroup->AddStretchSpacer();
    programGroup->Add(meridaneLogo, 0, wxEXPAND | wxALL, 10);
    programGroup->AddStretchSpacer();

    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    // What the button column leaves of the width is shared 1 to 3 between the tree and the list.
    topRow->Add(treeColumn, 1, wxEXPAND);
    topRow->Add(buttonColumn, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    topRow->Add(listColumn, 3, wxEXPAND);

    // The tabs would otherwise claim the whole width and squeeze the group;
    // they need at least what their widest tab needs.
    int widestTab = 300;
    // Each tab must already have its sizer, whose items are measured here. The width never drops
    // below the 300 it starts from.
    for (size_t tab = 0; tab < m_notebook->GetPageCount(); ++tab)
        widestTab = std::max(widestTab, sideBySideWidth(m_notebook->GetPage(tab)->GetSizer()));
    m_notebook->SetMinSize(wxSize(widestTab, -1));
    auto* bottomRow = new wxBoxSizer(wxHORIZONTAL);
    bottomRow->Add(m_notebook, 4, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    bottomRow->Add(programGroup, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(topRow, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    page->Add(bottomRow, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(page);
}

zvkLoadPage::~zvkLoadPage()
{
    // The child windows still exist while this body runs; the base class destroys them afterwards.
    // With nothing chosen -1 is stored, which FillProgramChoice turns into no selection again.
    m_settings.SetInt("qzr_program_selection", m_programChoice->GetSelection());
    m_settings.Save();
    m_capturesTab->DeleteCaptureRows();
    // The list must let go of the pictures before they are deleted, since it outlives this line.
    m_subjectList->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    delete m_sortImages;
}

zvkAdvancedButton* zvkLoadPage::CreateImageButton(wxWindowID id, const std::string& bitmapBaseName,
                                                  const std::string& toolTip)
{
    // The base name "FOLDER" leads to the resources FOLDER_FLAT_BMP and FOLDER_SELECTED_BMP, so a
    // new button needs both.
    const wxBitmap normal = zvkLoadMaskedBitmap(bitmapBaseName + "_FLAT_BMP", wxBITMAP_TYPE_BMP_RESOURCE, *wxWHITE);
    const wxBitmap selected = zvkLoadMaskedBitmap(bitmapBaseName + "_SELECTED_BMP", wxBITMAP_TYPE_BMP_RESOURCE,
                                                  *wxWHITE);
    auto* button = new zvkAdvancedButton(this, id, "", normal, imageButtonStyle);
    button->SetBitmapPressed(selected);
    button->SetBorderFromBackground(1);
    button->SetBitmapMargins(0, 0);
    button->SetToolTip(zvkToWxString(toolTip));
    return button;
}

void zvkLoadPage::BuildInformationTab(wxWindow* tab)
{
    // Six rows share the height of the other tabs: the tab asks for them
    // with gaps, as the others ask for theirs, but in the smallest window
    // they close up and stand one under the other without gaps.
    wxStaticBoxSizer* group = zvkCreateGroupSizer(tab, loadPageText("LblAdditionalInfo"), wxVERTICAL);
    group->AddStretchSpacer();
    constexpr const char* rowLabels[] = {"LblAddress", "LblTelHome", "LblTelMobile",
                                         "LblTelWork", "LblEmail",   "LblProfession"};
    for (const char* key : rowLabels) {
        auto* field = new zvkTextCtrl(tab, wxID_ANY, zvkTextCtrl::ReadOnly);
        field->SetLabel(loadPageText(key), zvkScaleWidthForText(100), wxRIGHT);
        zvkSayWrittenByCaptureProgram(field);
        group->Add(field->GetSizer(), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
        group->AddStretchSpacer();
        // The vector keeps the order of creation: indexes 0 to 5 are the single lines from address
        // to profession, 6 to 8 the disease fields below. Code that goes by position depends on
        // this order.
        m_informationFields.push_back(field);
    }

    auto* diseases = new wxBoxSizer(wxVERTICAL);
    for (const char* key : {"LblAllergy", "LblRelativesDisease", "LblCarriedDisease"}) {
        diseases->Add(new zvkStaticText(tab, wxID_ANY, loadPageText(key)), 0, wxEXPAND | wxALL, 5);
        auto* field = new zvkTextCtrl(tab, wxID_ANY, zvkTextCtrl::MultiLine | zvkTextCtrl::ReadOnly);
        zvkSayWrittenByCaptureProgram(field);
        diseases->Add(field->GetSizer(), 1, wxEXPAND | wxALL, 5);
        m_informationFields.push_back(field);
    }

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(group, 1, wxEXPAND | wxALL, 5);
    row->Add(diseases, 1, wxEXPAND);
    // The room the tab asks for, gaps included; the rows do without them.
    const int rowGap = 10;
    // A spacer without width counts in a horizontal sizer only by its height: six rows of 10 add
    // 60 pixels to what the contents need.
    row->Add(0, row->CalcMin().y + rowGap * static_cast<int>(std::size(rowLabels)));
    tab->SetSizer(row);
}

void zvkLoadPage::FillProgramChoice()
{
    // The loop takes each program by non-const reference so that its path can be moved out. Name
    // and path are appended together, so an index in the choice is also the index of its
    // executable.
    for (zvkSiblingProgram& program : zvkFindSiblingPrograms()) {
        m_programChoice->Append(zvkToWxString(program.name));
        m_executablePaths.push_back(std::move(program.executablePath));
    }
    const int selection = m_settings.GetInt("qzr_program_selection");
    // The stored index may date from a start that found more programs: 3 with only two listed
    // selects nothing.
    const bool listed = selection >= 0 && selection < static_cast<int>(m_programChoice->GetCount());
    m_programChoice->SetSelection(listed ? selection : wxNOT_FOUND);
}

void zvkLoadPage::SetStorageArray(zvkQZRCaptureStorageArray* array)
{
    // The base class must have the new array before the page asks for the selected subject.
    zvkQZRCaptureStorageWizardPage::SetStorageArray(array);
    ShowSelectedSubject();
}

int zvkLoadPage::GetSortValue() const
{
    return m_settings.GetInt("sort_filenames_data");
}

bool zvkLoadPage::LoadSubjectFile(const std::string& path)
{
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    // Paths are compared as text, so two spellings of one file count as two files. The test comes
    // before any reading and works without an array.
    if (ListedPaths().count(path) != 0) {
        zvkMessageBox(this, zvkFileAlreadyLoadedText(path), zvkICON_WARNING);
        return false;
    }

    if (!array)
        return false;
    auto storage = std::make_shared<zvkQZRCaptureStorage>(path, -1);
    // The file is read before the storage joins the array, so a failed load leaves both array and
    // list as they were.
    if (!storage->Load("")) {
        zvkMessageBox(this, zvkFileReadErrorText(path), zvkICON_ERROR);
        return false;
    }
    AppendSubject(storage);
    // The count follows every load, so it is right after the sample subjects
    // are loaded at start-up, before any subject is shown.
    UpdateLoadedFilesNumber();
    return true;
}

// Loads many files without a message box of its own: failures, duplicates and progress go to the
// sink. The result counts the rows added, which can be fewer than the files read.
std::size_t zvkLoadPage::LoadSubjectFiles(const std::vector<std::string>& paths, zvkSubjectLoadSink& sink,
                                          const SubjectFilter& accept)
{
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    if (!array)
        return 0;
    // Collected once and kept current by the insert below; walking the list again for every file
    // would make the cost grow with the square of their number.
    std::unordered_set<std::string> listed = ListedPaths();
    std::size_t tried = 0;
    std::size_t read = 0;
    std::size_t added = 0;
    {
        // The inner block ends the freeze and then the batch, in reverse order of their creation,
        // before the count is written.
        const zvkStorageArrayBatch batch(array);
        const wxWindowUpdateLocker frozen(m_subjectList);
        for (const std::string& path : paths) {
            // Cancelling takes effect between two files, and the subjects added so far stay.
            if (sink.IsCancelled())
                break;
            auto storage = std::make_shared<zvkQZRCaptureStorage>(path, -1);
            ++tried;
            const bool loaded = storage->Load("");
            read += loaded ? 1 : 0;
            if (!loaded)
                sink.ReadFailed(path);
            // Reported for failures too: five paths of which one is unreadable end with 5 tried
            // and 4 read.
            sink.Progress(tried, read);
            // The filter comes before the duplicate test, so a listed file that does not match is
            // not reported as already loaded. Without a filter every file that was read is
            // accepted.
            if (!loaded || (accept && !accept(storage)))
                continue;
            // Tests and records in one step, so a path that occurs twice in the request is caught
            // as well.
            if (!listed.insert(path).second) {
                sink.AlreadyLoaded(path);
                continue;
            }
            AppendSubject(storage);
            ++added;
        }
    }
    UpdateLoadedFilesNumber();
    return added;
}

std::unordered_set<std::string> zvkLoadPage::ListedPaths() const
{
    std::unordered_set<std::string> paths;
    for (long row = 0; row < m_subjectList->GetItemCount(); ++row)
        if (const zvkYEBFileListClientData* data = m_subjectList->GetRow(row))
            paths.insert(data->filePath);
    return paths;
}

void zvkLoadPage::AppendSubject(const std::shared_ptr<zvkQZRCaptureStorage>& storage)
{
    // The array is not checked here: callers must have made sure that there is one.
    GetStorageArray()->Add(storage);

    const std::string& path = storage->GetSubjectFilePath();
    const std::string name = zvkHumanPersonalData(storage).GetName();
    const std::string category = storage->GetDocument().GetString("AdditionalData>Category", "");
    std::string captureCount = std::to_string(static_cast<unsigned>(storage->CountCapturesWithImages()));
    captureCount += '/';
    captureCount += std::to_string(storage->GetCaptureCount());

    // Three captures of which two have images show as "2/3". The row's path is the text by which
    // selection and removal find the storage.
    m_subjectList->AppendRow(zvkYEBFileListClientData(path, name, category, std::move(captureCount)));
    m_personalDataTab->AddCategory(category);
}

void zvkLoadPage::SortSubjectList()
{
    const int sortValue = GetSortValue();
    const int columns = m_subjectList->GetColumnCount();
    for (int column = 1; column < columns; ++column)
        m_subjectList->SetColumnImage(column, Unsorted);
    // Widened before the sign is dropped, since the smallest int has no positive counterpart and
    // the value comes from stored settings.
    const long long sorted = std::llabs(static_cast<long long>(sortValue));
    // A value of 2 marks column 2 with the "down" picture, -2 with "up". A number past the last
    // column leaves every header unsorted.
    if (sorted < columns)
        m_subjectList->SetColumnImage(static_cast<int>(sorted), sortValue > 0 ? SortDown : SortUp);
    // The header does not repaint itself for new pictures.
    m_subjectList->Refresh();

    const long selected = m_subjectList->GetFirstSelected();
    const zvkYEBFileListClientData* selectedRow = m_subjectList->GetRow(selected);
    // Copied as text because row numbers change their meaning in the sort.
    const std::string selectedPath = selectedRow ? selectedRow->filePath : std::string();
    m_subjectList->SortRows(sortValue);

    // The selection stays with its subject, which stays shown.
    if (!selectedPath.empty()) {
        const long row = m_subjectList->FindRow(selectedPath);
        if (row >= 0 && row != selected) {
            // Select raises the selection event, which OnSubjectSelected then ignores: the subject
            // is the same one as before, so its details need no second loading.
            m_quietSelection = true;
            m_subjectList->Select(row);
            m_subjectList->Focus(row);
            m_quietSelection = false;
        }
    }
}

void zvkLoadPage::UpdateLoadedFilesNumber()
{
    const std::string text = zvkTranslatedString("tr_ILoadPage", "LoadedFilesNumber")
                                 .SetArg("number", static_cast<int>(m_subjectList->GetItemCount()))
                                 .GetText();
    // Showing a subject asks for the count again; an unchanged line is not
    // laid out and painted anew.
    if (m_statusLine->GetText() != text)
        m_statusLine->SetText(text, false);
}

void zvkLoadPage::SelectSubjectRow(long row)
{
    // Also turns away the -1 that m_rememberedRow holds while no row has been remembered.
    if (row < 0 || row >= m_subjectList->GetItemCount())
        return;
    // Selecting a row that is already selected may raise no event. The mark shows whether
    // OnSubjectSelected ran; if not, its work is done here, so it happens once in either case.
    m_subjectSelectionHandled = false;
    m_subjectList->Select(row);
    m_subjectList->Focus(row);
    if (!m_subjectSelectionHandled)
        subjectRowSelected(row);
}

void zvkLoadPage::OnSubjectSelected(wxListEvent& event)
{
    if (m_quietSelection)
        return;
    m_subjectSelectionHandled = true;
    subjectRowSelected(event.GetIndex());
}

void zvkLoadPage::subjectRowSelected(long row)
{
    const zvkYEBFileListClientData* data = m_subjectList->GetRow(row);
    if (!data)
        return;
    // Only the first selection is remembered here; later the row changes through clicks in
    // HandleSubjectListClick.
    if (m_rememberedRow == -1)
        m_rememberedRow = static_cast<int>(row);
    // The array's selection moves first, so that the refresh below finds the new subject.
    if (zvkQZRCaptureStorageArray* array = GetStorageArray())
        array->Select(data->filePath);
    ShowSelectedSubject();
}

void zvkLoadPage::OnSubjectListClick(wxMouseEvent& event)
{
    // The list still has to handle the click itself, for its own selection and focus.
    event.Skip();
    HandleSubjectListClick(event.GetPosition());
}

void zvkLoadPage::HandleSubjectListClick(const wxPoint& position)
{
    if (m_clickGuard)
        return;
    // Selecting a row below can raise further events; while the guard is set, a nested call
    // returns at once.
    m_clickGuard = true;
    int hitFlags = 0;
    const long row = m_subjectList->HitTest(position, hitFlags);
    if (row != wxNOT_FOUND && hitFlags == wxLIST_HITTEST_ONITEMICON) {
        // A click on the icon keeps what was remembered.
    } else if (row == wxNOT_FOUND) {
        // The toolkit would take -1 for every row.
        SelectSubjectRow(m_rememberedRow);
    } else {
        // A later click on empty space selects this row again: after a click on row 4, one below
        // the last row leads back to row 4.
        m_rememberedRow = static_cast<int>(row);
    }
    m_clickGuard = false;
}

void zvkLoadPage::OnColumnClick(wxListEvent& event)
{
    HandleColumnClick(event.GetColumn());
}

void zvkLoadPage::HandleColumnClick(int column)
{
    // GTK reports -1 for the space right of the last column.
    if (column <= 0)
        return;
    // SortSubjectList reads the value back from the settings, so it has to be stored first. The
    // destructor saves it for the next start.
    m_settings.SetInt("sort_filenames_data", zvkNextSortValue(GetSortValue(), column));
    SortSubjectList();
}

void zvkLoadPage::RemoveSelectedSubject(bool ask)
{
    const long row = m_subjectList->GetFirstSelected();
    if (row < 0)
        return;
    const zvkYEBFileListClientData* data = m_subjectList->GetRow(row);
    if (!data)
        return;
    if (ask) {
        // The question is shown as markup, so a character such as "<" in the name must be escaped
        // to appear as itself.
        const std::string question = zvkTranslatedString("tr_SubjectPanel", "MsgDeleteDataForSelectedSubject")
                                         .SetArg("name", zvkMarkupEscape(data->subjectName))
                                         .GetText();
        if (zvkMessageBoxYesNo(wxGetTopLevelParent(this), question, zvkICON_QUESTION | zvkDEFAULT_YES) != zvkID_YES)
            return;
    }
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    // When the array does not remove the storage, the row stays too, so the two keep matching. The
    // path belongs to the row, which is why the row goes last.
    if (!array || !array->Remove(data->filePath))
        return;
    m_subjectList->RemoveRow(row);
    ClearSubjectDetails();
    const long count = m_subjectList->GetItemCount();
    // The next subject has moved up into the same row number. After the last of five rows, number
    // 4, is removed, the smaller of 4 and 3 selects the new last row; an emptied list selects
    // nothing.
    if (count > 0)
        SelectSubjectRow(std::min(row, count - 1));
}

void zvkLoadPage::OnRemove(wxCommandEvent&)
{
    // The user is asked first; passing false removes the subject without a question.
    RemoveSelectedSubject(true);
}

void zvkLoadPage::OnClear(wxCommandEvent&)
{
    if (m_subjectList->GetItemCount() == 0)
        return;
    if (zvkMessageBoxYesNo(wxGetTopLevelParent(this), zvkTranslate("tr_SubjectPanel", "MsgClearLoadedData"),
                           zvkICON_QUESTION | zvkDEFAULT_YES) != zvkID_YES)
        return;
    m_subjectList->RemoveAllRows();
    // The old number no longer belongs to a subject, and -1 lets the next selection be remembered
    // as the first.
    m_rememberedRow = -1;
    if (zvkQZRCaptureStorageArray* array = GetStorageArray())
        array->Clear();
    ClearSubjectDetails();
}

void zvkLoadPage::OnSize(wxSizeEvent&)
{
    // The layout must come first, because the column widths follow from the list's new client
    // width: 800 gives 50, 280, 200, 120 and 150.
    Layout();
    const std::array<int, 5> widths = zvkSubjectListColumnWidths(m_subjectList->GetClientSize().x);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        m_subjectList->SetColumnWidth(column, widths[column]);
}
