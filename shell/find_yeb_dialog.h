#pragma once
// The question of the subject search: the folder to search (read only, given
// or chosen with Browse), a part of the name, a category, the sex and a part
// of the remark.
#include "shell/subject_search.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class zvkChoiceCtrl;
class zvkTextCtrl;

class zvkFindYEBDialog : public wxDialog {
public:
    // The categories become the category choice's items, in their order.
    zvkFindYEBDialog(wxWindow* parent, const std::string& folder, const std::vector<std::string>& categories);

    // 5100 after Find, else the cancel result; the modal hook answers first.
    int ShowModal() override;

    std::string GetFolder() const;
    // The name criterion (the window keeps GetName for its own name).
    std::string GetSubjectName() const;
    std::string GetCategory() const;
    // -1 when nothing is chosen, else 0 male, 1 female.
    int GetSex() const;
    std::string GetRemark() const;
    zvkSubjectSearchCriteria GetCriteria() const;

    zvkTextCtrl* GetFolderField() const { return m_folderField; }
    zvkTextCtrl* GetNameField() const { return m_nameField; }
    zvkChoiceCtrl* GetCategoryChoice() const { return m_categoryChoice; }
    zvkChoiceCtrl* GetSexChoice() const { return m_sexChoice; }
    zvkTextCtrl* GetRemarkField() const { return m_remarkField; }

private:
    void OnBrowse(wxCommandEvent& event);
    void OnFind(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

    zvkTextCtrl* m_folderField = nullptr;
    zvkTextCtrl* m_nameField = nullptr;
    zvkChoiceCtrl* m_categoryChoice = nullptr;
    zvkChoiceCtrl* m_sexChoice = nullptr;
    zvkTextCtrl* m_remarkField = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// What the modal hook is told the dialog is.
inline constexpr const char* zvkFindYEBDialogKind = "find subjects dialog";
