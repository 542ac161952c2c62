#pragma once
// The frame editor: lists the slots of a frame and changes the frame in
// place (rename it; add, change, rename, move, clone and delete slots). A
// frame slot is edited in a nested editor of its own. Open editors cascade
// across the screen.
#include <wx/dialog.h>

#include <string>

class zvkFrame;
class wxListCtrl;
class wxListEvent;

class zvkFrameDialog : public wxDialog {
public:
    // The frame stays the caller's and must outlive the dialog.
    zvkFrameDialog(wxWindow* parent, zvkFrame* frame);
    ~zvkFrameDialog() override;

    wxListCtrl* GetListCtrl() const { return m_list; }

private:
    // The rows show the frame as it is now; the row, if any, is selected
    // and scrolled into view.
    void FillList(long selectedRow = -1);
    long GetSelectedRow() const;
    // Edits a value slot in the slot dialog, a frame slot in a nested editor.
    void EditRow(long row);
    void MoveRow(long row, long newRow);
    // Asks for a name and a label; false when cancelled or the name is empty.
    bool AskNameAndLabel(const std::string& title, std::string& name, std::string& label);
    // Selects the top-level slot that a path typed as a new name reached.
    void ShowCreated(const std::string& path);

    void OnItemActivated(wxListEvent& event);
    void OnRenameFrame(wxCommandEvent& event);
    void OnRenameSlot(wxCommandEvent& event);
    void OnSlotUp(wxCommandEvent& event);
    void OnSlotDown(wxCommandEvent& event);
    void OnAddSlot(wxCommandEvent& event);
    void OnChangeSlot(wxCommandEvent& event);
    void OnAddFrame(wxCommandEvent& event);
    void OnCloneFrame(wxCommandEvent& event);
    void OnDeleteSlot(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    zvkFrame* m_frame;
    wxListCtrl* m_list = nullptr;

    wxDECLARE_EVENT_TABLE();
};
