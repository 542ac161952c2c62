#pragma once
// The subject's category: a choice of the categories met so far, labelled,
// with an Edit button behind it that opens the category editor. The list is
// kept nowhere else and starts empty at every start of the program.
#include "uikit/choice_ctrl.h"

#include <wx/event.h>

#include <memory>

class zvkAdvancedButton;

class zvkCetegoryCtrl : public zvkChoiceCtrl {
public:
    // The label stands in front in the given width.
    zvkCetegoryCtrl(wxWindow* parent, int labelWidth);
    // Destroys the Edit button with the control.
    ~zvkCetegoryCtrl() override;

    zvkAdvancedButton* GetEditButton() const { return m_editButton; }

private:
    // Runs the editor modally; its end replaces the items, and the category
    // shown before stays selected when it is still there (in any case).
    void OnEdit(wxCommandEvent& event);
    void OnEditButtonDestroyed(wxWindowDestroyEvent& event);
    // A window must not die with another's handler pushed on it.
    void releaseEditButton();

    zvkAdvancedButton* m_editButton = nullptr;
    // Pushed on the Edit button in the control's place (a window cannot be
    // part of another's handler chain): its clicks reach the control's table.
    std::unique_ptr<wxEvtHandler> m_editForwarder;

    wxDECLARE_EVENT_TABLE();
};
