#pragma once
// The subject register of the main window: the folder tree of the sample
// subjects, the list of loaded subjects, the tabs that show the selected
// subject, the number of subjects loaded and the sibling programs installed.
// Every change of the register goes through the storage array, whose events
// tell the other pages.
#include "foundation/reg_file.h"
#include "shell/qzr_capture_storage_wizard_page.h"
#include "shell/subject_list_view.h"

#include <wx/event.h>
#include <wx/listbase.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class NotebookPage1;
class NotebookPage2;
class wxGenericDirCtrl;
class wxTreeEvent;
class wxImageList;
class wxNotebook;
class zvkAdvancedButton;
class zvkChoiceCtrl;
class zvkQZRCaptureStorage;
class zvkStaticText;
class zvkSubjectLoadSink;
class zvkTextCtrl;
class zvkWizard;

class zvkLoadPage : public zvkQZRCaptureStorageWizardPage {
public:
    zvkLoadPage(zvkWizard* parent, wxWindowID id, const std::string& title);
    ~zvkLoadPage() override;

    // Keeps the array and shows its current subject.
    void SetStorageArray(zvkQZRCaptureStorageArray* array) override;

    // Loads one subject file into the register and appends its row, neither
    // sorted nor selected: callers sort once after a batch. False, after a
    // message box, when the path is listed already or cannot be read.
    bool LoadSubjectFile(const std::string& path);
    // Loads the files as one batch (the sample subjects, a search, a folder):
    // each file is read once and, when accept (if given) takes it and it is
    // not listed yet, added to the register with its row appended. The list
    // is filled frozen, the storage array's listeners catch up once at the
    // end, and the count is shown then; the list is neither sorted nor
    // selected. The sink hears of progress and failures and may cancel. The
    // number of subjects added.
    using SubjectFilter = std::function<bool(const std::shared_ptr<zvkQZRCaptureStorage>&)>;
    std::size_t LoadSubjectFiles(const std::vector<std::string>& paths, zvkSubjectLoadSink& sink,
                                 const SubjectFilter& accept = {});
    // Sorts the rows by the stored sort value.
    void SortSubjectList();
    void UpdateLoadedFilesNumber();
    // With ask, only after the user agreed.
    void RemoveSelectedSubject(bool ask);
    // Fills the tabs from the array's current subject.
    void ShowSelectedSubject();
    // Empties the tabs.
    void ClearSubjectDetails();
    // The photo, or the no-photo text when it cannot be loaded.
    void ShowPhoto(const std::string& path);

    // The controls, for the main window and tests.
    zvkSubjectListView* GetSubjectList() const { return m_subjectList; }
    NotebookPage1* GetPersonalDataTab() const { return m_personalDataTab; }
    NotebookPage2* GetCapturesTab() const { return m_capturesTab; }
    wxNotebook* GetNotebook() const { return m_notebook; }
    zvkStaticText* GetStatusLine() const { return m_statusLine; }
    zvkChoiceCtrl* GetProgramChoice() const { return m_programChoice; }
    const std::vector<std::string>& GetExecutablePaths() const { return m_executablePaths; }
    int GetRememberedRow() const { return m_rememberedRow; }
    int GetSortValue() const;
    // The information tab's nine fields: address, home, mobile and work
    // telephone, e-mail, profession, allergy, hereditary and past diseases.
    const std::vector<zvkTextCtrl*>& GetInformationFields() const { return m_informationFields; }
    wxGenericDirCtrl* GetFolderTree() const { return m_folderTree; }
    // The folder selected in the tree; for a selected file, its folder.
    std::string GetSelectedTreeFolder() const;

    // Selects the row and shows its subject, once, whether or not the list
    // reports the selection; nothing for a row that does not exist.
    void SelectSubjectRow(long row);
    // The handling of a plain left click at a point of the list's row area
    // (below the header).
    void HandleSubjectListClick(const wxPoint& position);
    // The handling of a click on a column header.
    void HandleColumnClick(int column);

private:
    zvkAdvancedButton* CreateImageButton(wxWindowID id, const std::string& bitmapBaseName, const std::string& toolTip);
    void BuildInformationTab(wxWindow* tab);
    void FillProgramChoice();
    // Shows the processed-data list of the selected capture row.
    void ShowCaptureResults();
    // Selects the capture row and fills the processed-data list, once.
    void SelectCaptureRow(long row);
    // The file paths of the rows.
    std::unordered_set<std::string> ListedPaths() const;
    // Adds the loaded storage to the array and appends its row, with its
    // category offered on the personal-data tab.
    void AppendSubject(const std::shared_ptr<zvkQZRCaptureStorage>& storage);

    // Loads the chosen subject files as one batch, with a progress dialog and
    // Cancel when there are many; then sorts once, shows the last subject
    // added and tells the failures in one message.
    void LoadChosenFiles(const std::vector<std::string>& paths, std::size_t unreadableFolders);
    // Selects the folder in the tree, showing hidden folders when the way to
    // it passes one.
    void ShowFolderInTree(const std::string& folder);
    // Selects the folder or file in the tree, its folder read afresh first:
    // the tree reads a folder once and would not find what was made since.
    void SelectInTree(const std::string& path);
    // Scrolls the tree sideways so that the selected item's label shows
    // from its first letter, however deep it lies (with the items placed).
    void KeepTreeSelectionInView();
    // The rows and storages of a renamed subject file take its new path.
    void FollowRenamedFile(const std::string& from, const std::string& to);

    void OnOpenFile(wxCommandEvent& event);
    void OnOpenFolder(wxCommandEvent& event);
    // Asks for a name and makes a new folder inside the tree's folder.
    void OnCreateFolder(wxCommandEvent& event);
    void OnTreeFileActivated(wxTreeEvent& event);
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnTreeLabelEdited(wxTreeEvent& event);
    void OnSubjectActivated(wxListEvent& event);

    // The commands that hand the selected subject to the family's programs
    // and show a capture's images (load_page_launch.cpp).
    void SetUpLaunchCommands();
    // The file path of the selected row; empty when none is selected.
    std::string SelectedSubjectPath() const;
    void OnLoadIntoProgram(wxCommandEvent& event);
    void OnCaptureForSubject(wxCommandEvent& event);
    void OnShowCaptureImages(wxCommandEvent& event);

    void OnRemove(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);
    void OnFind(wxCommandEvent& event);
    void OnSubjectListClick(wxMouseEvent& event);
    void OnSubjectSelected(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnCaptureSelected(wxListEvent& event);
    void OnCaptureDeselected(wxListEvent& event);
    void OnSize(wxSizeEvent& event);

    void subjectRowSelected(long row);
    // The window of the subject list that gets the clicks on its rows; the
    // hit test takes its coordinates.
    wxWindow* subjectListArea() const;

    zvkRegFile m_settings;
    wxGenericDirCtrl* m_folderTree = nullptr;
    zvkSubjectListView* m_subjectList = nullptr;
    int m_rememberedRow = -1;
    zvkStaticText* m_statusLine = nullptr;
    wxNotebook* m_notebook = nullptr;
    NotebookPage1* m_personalDataTab = nullptr;
    NotebookPage2* m_capturesTab = nullptr;
    std::vector<zvkTextCtrl*> m_informationFields;
    zvkChoiceCtrl* m_programChoice = nullptr;
    std::vector<std::string> m_executablePaths;
    wxImageList* m_sortImages = nullptr;
    bool m_clickGuard = false;
    // Set when the tree's selection or width changed: its view follows
    // once the tree has placed its items.
    bool m_treeViewPending = false;
    // Set while the sort puts the selection back on its subject.
    bool m_quietSelection = false;
    // Set by the row-selected handler, so that a selection made in code runs
    // it exactly once.
    bool m_subjectSelectionHandled = false;
    bool m_captureSelectionHandled = false;

    wxDECLARE_EVENT_TABLE();
};
