#pragma once
// A list of files of one chosen type for a batch job: files come from the
// file dialog or from a scan of a folder tree by a folder pattern and a name
// pattern, go one by one, in a selection or all at once, and can be shown in
// the image or video dialog. Each path is listed once; rows are numbered and
// every other one is tinted, and the count is shown below.
#include "container/files_searcher.h"
#include "uikit/panel.h"

#include <wx/colour.h>

#include <cstddef>
#include <string>
#include <vector>

class wxListCtrl;
class wxListEvent;
class wxTextCtrl;
class wxToolBar;
class zvkChoiceCtrl;
class zvkProgressDialog;
class zvkStaticText;

struct zvkFileListType {
    std::string description;
    // The pattern's text after its first ".", or the whole pattern.
    std::string extension;
};

class zvkFileListPanel : public zvkPanel, private zvkFilesSearchClient {
public:
    explicit zvkFileListPanel(wxWindow* parent);

    void AddFileType(const std::string& description, const std::string& pattern);
    // Ignored for an index past the types. The Show file tool is there only
    // for the types "AVI" and "BMP".
    void SelectFileType(std::size_t index);
    // False when the path is listed already (compared exactly).
    bool AddFile(const std::string& path);
    std::vector<std::string> GetFiles() const;
    void RemoveSelectedFiles();
    void RemoveAllFiles();
    // A video in the video dialog, a QZR image in the image dialog, by the
    // current type.
    void ShowFile(const std::string& path);
    // Adds the files of the current type below the folder whose folder and
    // name match the patterns ("*" when blank), under a progress window.
    void BuildFilesList(const std::string& folder, const std::string& folderPattern, const std::string& namePattern);
    // The count below the list, the row numbers and the rows' tints.
    void UpdateNumbers();
    // Keys the owning dialog passes on.
    void OnKey(wxKeyEvent& event);
    // The panel's minimal size becomes the list's width by h.
    void SetListHeight(int height);
    // Given to the list within the panel's layout; the panel fits itself again.
    void SetMinSize(const wxSize& size) override;

    // The tools' actions.
    void AddFiles();
    void AddFilesFromFolder();

    wxListCtrl* GetList() const { return m_list; }
    wxToolBar* GetToolBar() const { return m_toolBar; }
    wxTextCtrl* GetFolderPatternField() const { return m_folderPattern; }
    wxTextCtrl* GetNamePatternField() const { return m_namePattern; }
    zvkChoiceCtrl* GetFileTypeChoice() const { return m_types; }
    zvkStaticText* GetCountLabel() const { return m_count; }
    const std::string& GetAddFilesFolder() const { return m_addFilesFolder; }
    const std::string& GetAddFromFolderFolder() const { return m_addFromFolderFolder; }

    // The tint of the first, third, ... row.
    static const wxColour oddRowColour;

private:
    std::string currentExtension() const;
    void setShowFileTool(bool present);
    void fitColumns();

    bool IsSearchCancelled() override;
    void ShowSearchedFolder(const std::string& folder) override;
    bool AddFoundFile(const std::string& path) override;

    void onTool(wxCommandEvent& event);
    void onTypeChosen(wxCommandEvent& event);
    void onItemActivated(wxListEvent& event);
    void onSize(wxSizeEvent& event);

    wxListCtrl* m_list = nullptr;
    wxTextCtrl* m_namePattern = nullptr;
    wxTextCtrl* m_folderPattern = nullptr;
    zvkChoiceCtrl* m_types = nullptr;
    wxToolBar* m_toolBar = nullptr;
    zvkStaticText* m_count = nullptr;
    std::vector<zvkFileListType> m_fileTypes;
    std::size_t m_currentType = 0;
    std::string m_addFilesFolder;
    std::string m_addFromFolderFolder;
    // The scan's progress window while a scan runs.
    zvkProgressDialog* m_progress = nullptr;
};
