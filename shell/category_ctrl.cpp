/*
 * Shows the category choice with its Edit button and runs the editor when the button is clicked.
 * The button is a sibling window, not a child, so a handler pushed on it passes the click to this
 * control's event table, which calls OnEdit. Control and button may die in either order; both ways
 * lead through releaseEditButton, which takes the handler off first.
 */
#include "shell/category_ctrl.h"

#include "foundation/translated_string.h"
#include "shell/category_edit_dialog.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"

#include <algorithm>

wxBEGIN_EVENT_TABLE(zvkCetegoryCtrl, zvkChoiceCtrl)
    EVT_BUTTON(zvkIds.CategoryEdit.GetId(), zvkCetegoryCtrl::OnEdit)
wxEND_EVENT_TABLE()

zvkCetegoryCtrl::zvkCetegoryCtrl(wxWindow* parent, int labelWidth) : zvkChoiceCtrl(parent, wxID_ANY)
{
    SetLabel(zvkTranslate("tr_ILoadPage", "LblCategory"), labelWidth, wxLEFT);

    const std::string text = zvkTranslate("tr_ILoadPage", "BtnEdit");
    m_editButton = zvkCreateAdvancedButton(GetParent(), zvkIds.CategoryEdit.GetId(), text, wxNullBitmap, 0);
    // Never smaller than its label in the font it is drawn in.
    const wxSize best = m_editButton->GetBestSize();
    const wxSize size(std::max(zvkGetTextWidth(text, zvkGetDefaultFont()) + 20, best.x), std::max(GetSize().y, best.y));
    m_editButton->SetSize(size);
    m_editButton->SetMinSize(size);
    AddAttachment(m_editButton, false);

    m_editForwarder = std::make_unique<wxEvtHandler>();
    // Only this control's own handlers are tried, not its parents'. An event they leave alone is
    // skipped, so that it goes on along the button's usual way.
    m_editForwarder->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        if (!ProcessWindowEventLocally(event))
            event.Skip();
    });
    m_editButton->PushEventHandler(m_editForwarder.get());
    m_editButton->Bind(wxEVT_DESTROY, &zvkCetegoryCtrl::OnEditButtonDestroyed, this);
}

zvkCetegoryCtrl::~zvkCetegoryCtrl()
{
    // Releasing clears the member, so the pointer is kept for Destroy. It is null when the button
    // went first.
    zvkAdvancedButton* button = m_editButton;
    releaseEditButton();
    if (button)
        button->Destroy();
}

void zvkCetegoryCtrl::OnEdit(wxCommandEvent&)
{
    const bool shown = GetSelection() != wxNOT_FOUND;
    const wxString category = GetStringSelection();
    {
        zvkCetegoryEditDialog dialog(zvkGetDialogParent(this), this);
        dialog.ShowModal();
        dialog.Hide();
    }
    // The editor's end refills the list; the subject's category stays shown
    // while the list still has it.
    if (shown)
        SetSelection(FindString(category, false));
}

void zvkCetegoryCtrl::OnEditButtonDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events travel up from child windows, so one arriving here need not be the button's
    // own.
    if (event.GetEventObject() == m_editButton)
        releaseEditButton();
}

void zvkCetegoryCtrl::releaseEditButton()
{
    if (m_editButton == nullptr)
        return;
    m_editButton->Unbind(wxEVT_DESTROY, &zvkCetegoryCtrl::OnEditButtonDestroyed, this);
    m_editButton->RemoveEventHandler(m_editForwarder.get());
    m_editButton = nullptr;
}
