#pragma once
// The sector editor: a list of the sectors of a set, with their angles in
// degrees and descriptions, and commands to append, insert, edit and remove
// sectors, divide the circle equally, take a built-in scheme, and load and
// save ".sec" files. The set handed in stays unchanged until the caller
// reads the edited one after OK.
#include "foundation/reg_file.h"
#include "imaging/qzr_sector_set.h"

#include <wx/dialog.h>

#include <optional>
#include <string>
#include <vector>

class wxButton;
class wxListCtrl;
class wxListEvent;

class zvkSectorsDialog : public wxDialog {
public:
    explicit zvkSectorsDialog(wxWindow* parent);
    // Stores the folder last used for sector files.
    ~zvkSectorsDialog() override;

    void SetSectorSet(const zvkQZRSectorSet& sectors);
    const zvkQZRSectorSet& GetSectorSet() const { return m_sectors; }

    wxListCtrl* GetList() const { return m_list; }
    wxButton* GetSaveButton() const { return m_saveButton; }

    // The commands of the buttons and keys.
    void AppendSector();
    void InsertSector();
    void EditSector(long row);
    void RemoveSelectedSectors();
    void RemoveAllSectors();
    void DivideEqually();
    void SelectPredefinedScheme();
    void LoadSectors();
    void SaveSectors();
    // The sector file chosen in the file dialog (its folder remembered for
    // the next time); none when the dialog was cancelled.
    std::optional<std::string> ChooseSectorFile(const char* titleKey, unsigned style);

protected:
    // Runs one of the command dialogs until it ends; its answer.
    virtual int RunDialog(wxDialog& dialog);

private:
    void RebuildList();
    void UpdateColumnWidths();
    long FirstSelectedRow() const;
    std::vector<long> SelectedRows() const;
    // A new sector from the editor, or none when it was cancelled.
    bool AskNewSector(zvkQZRSector& sector);

    void OnButton(wxCommandEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);

    wxListCtrl* m_list = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_saveButton = nullptr;
    zvkQZRSectorSet m_sectors;
    zvkRegFile m_settings;
};
