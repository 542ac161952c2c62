#pragma once
// The loaded subjects in an upper list and the selected subject's captures in
// a lower one, each row with a tick or a cross that selects it for work, and
// the subject data dialog for a row's data. The panel changes only the
// documents in memory and tells the main window what it edited.
#include "foundation/reg_file.h"
#include "uikit/panel.h"

#include <wx/event.h>

#include <memory>
#include <string>
#include <vector>

class wxListEvent;
class wxListView;
class wxSplitterWindow;
class zvkAdvancedButton;
class zvkCaptureStorageClientData;
class zvkQZRCaptureStorage;
class zvkQZRCaptureStorageArray;
class zvkStaticText;

class zvkSubjectsPanel : public zvkPanel {
public:
    // The row images: a tick for an allowed row, a cross for the others.
    enum RowImage { AllowedImage = 0, NotAllowedImage = 1 };

    explicit zvkSubjectsPanel(wxWindow* parent);
    // Saves its settings and the database folder.
    ~zvkSubjectsPanel() override;

    // The splitter, both panes and every button follow, then the panel.
    bool SetBackgroundColour(const wxColour& colour) override;
    // Also the buttons' faces and labels, the lists and the placeholders.
    bool SetForegroundColour(const wxColour& colour) override;

    // The parent of the dialogs the panel opens.
    void SetOwnerWindow(wxWindow* owner) { m_ownerWindow = owner; }
    // Rebuilds both lists from the array, unless a command of the panel is
    // running (its own changes raise the array's events).
    void SetStorageArray(zvkQZRCaptureStorageArray* array);
    virtual void RefreshSubjects();
    // The edit buttons, which of list and placeholder shows, the rows'
    // numbers and colours and the column widths.
    virtual void UpdateControls();
    // Whether the subject may be edited although other programs of the
    // family hold it: refused with refuse, else asked.
    bool CheckNotOpenElsewhere(const std::shared_ptr<zvkQZRCaptureStorage>& storage, bool refuse);

    // Selects the row and runs the selection handling once, whether or not
    // the list reports it; nothing for a row that does not exist.
    void SelectRow(wxListView* list, long row);
    // A plain left click and a double click at a point of a list's row area
    // (the coordinates of the list's inner window).
    void OnListClick(wxListView* list, const wxPoint& position);
    void OnListDoubleClick(wxListView* list, const wxPoint& position);
    void HandleItemActivated(wxListView* list);
    void EditSubjectData();
    void EditCaptureData();

    wxListView* GetSubjectList() const { return m_subjectList; }
    wxListView* GetCaptureList() const { return m_captureList; }
    zvkStaticText* GetSubjectPlaceholder() const { return m_subjectPlaceholder; }
    zvkStaticText* GetCapturePlaceholder() const { return m_capturePlaceholder; }
    wxSplitterWindow* GetSplitter() const { return m_splitter; }
    // The row a click in empty space selects again; -1 for none.
    long GetStoredRow(const wxListView* list) const;
    const zvkRegFile& GetSettings() const { return m_settings; }
    // The window of a list that takes the clicks on its rows.
    static wxWindow* RowArea(wxListView* list);

private:
    void BuildUpperPane();
    void BuildLowerPane();
    wxListView* CreateList(wxWindow* parent, wxWindowID id, const char* const headers[], const int alignments[]);
    zvkAdvancedButton* CreateButton(wxWindow* parent, wxWindowID id, const char* key, bool enabled);
    void LayoutColumns();
    void DecorateRows(wxListView* list);
    void ClearList(wxListView* list);
    long AddSubjectRow(const std::string& key);
    void AddCaptureRow(const std::string& key, const std::string& captureName);
    void FillCaptureRow(long row);
    void SetRowAllowed(wxListView* list, long row, bool allowed);
    void ShowListsOrPlaceholders();
    void ToggleMark(wxListView* list, long row);
    void FillCaptureList(const std::string& key);
    void RowSelected(wxListView* list, long row);
    long& StoredRow(const wxListView* list);
    wxListView* ListOf(const wxEvent& event) const;
    void SendSubjectDataEdited(const std::string& key);

    void OnEditSubjectData(wxCommandEvent& event);
    void OnEditCaptureData(wxCommandEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnSize(wxSizeEvent& event);

    zvkRegFile m_settings;
    zvkQZRCaptureStorageArray* m_storageArray = nullptr;
    wxWindow* m_ownerWindow = nullptr;
    bool m_busy = false;
    long m_storedSubjectRow = -1;
    long m_storedCaptureRow = -1;
    bool m_markDoubleClicked = false;
    // Set by the row-selected handler, so that a selection made in code runs
    // it exactly once.
    bool m_selectionHandled = false;

    wxSplitterWindow* m_splitter = nullptr;
    zvkPanel* m_upperPane = nullptr;
    zvkPanel* m_lowerPane = nullptr;
    wxListView* m_subjectList = nullptr;
    wxListView* m_captureList = nullptr;
    zvkStaticText* m_subjectPlaceholder = nullptr;
    zvkStaticText* m_capturePlaceholder = nullptr;
    std::vector<zvkAdvancedButton*> m_buttons;
    zvkAdvancedButton* m_editSubjectButton = nullptr;
    zvkAdvancedButton* m_editCaptureButton = nullptr;

    wxDECLARE_EVENT_TABLE();
};
