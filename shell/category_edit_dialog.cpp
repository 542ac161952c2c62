/*
 * Edits a list of categories in a modal dialog. The list box is the working copy: the three
 * handlers change nothing else, and the destructor hands the result to the owner. Leaving the
 * dialog therefore keeps the changes whichever way it is closed.
 */
#include "shell/category_edit_dialog.h"

#include "foundation/translated_string.h"
#include "shell/category_ctrl.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/dialog_placement.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/static_text.h"
#include "uikit/text_entry.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

namespace {

// The same dictionary as the category control's, so both show one text for the category label.
const char* const dictionary = "tr_ILoadPage";

} // namespace

wxBEGIN_EVENT_TABLE(zvkCetegoryEditDialog, wxDialog)
    EVT_BUTTON(zvkIds.CategoryAdd.GetId(), zvkCetegoryEditDialog::OnAdd)
    EVT_BUTTON(zvkIds.CategoryChange.GetId(), zvkCetegoryEditDialog::OnChange)
    EVT_BUTTON(zvkIds.CategoryDelete.GetId(), zvkCetegoryEditDialog::OnDelete)
wxEND_EVENT_TABLE()

zvkCetegoryEditDialog::zvkCetegoryEditDialog(wxWindow* parent, zvkCetegoryCtrl* owner)
    : wxDialog(parent, wxID_ANY, zvkToWxString(zvkTranslate(dictionary, "TitleCetegoryEditDialog")), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog"),
      m_owner(owner)
{
    const int border = 5;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new zvkStaticText(this, wxID_ANY, zvkTranslate(dictionary, "LblCategory")), 0, wxALL, border);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The items are copied in, so the control goes on showing the old list while the dialog is
    // open.
    m_listBox = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 300), m_owner->GetStrings(), wxLB_SINGLE,
                              wxDefaultValidator, "listBox");
    row->Add(m_listBox, 1, wxEXPAND | wxALL, border);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // Returns the button so that the last one can be made the default.
    const auto addButton = [&](int id, const char* key) {
        zvkAdvancedButton* button = zvkCreateAdvancedButton(this, id, zvkTranslate(dictionary, key), wxNullBitmap, 0);
        buttons->Add(button, 0, wxEXPAND | wxALL, border);
        return button;
    };
    addButton(zvkIds.CategoryAdd.GetId(), "BtnAdd");
    addButton(zvkIds.CategoryChange.GetId(), "BtnChange");
    addButton(zvkIds.CategoryDelete.GetId(), "BtnDelete");
    buttons->AddStretchSpacer();
    // Close has no entry in the event table: wxDialog itself ends the modal loop for wxID_OK.
    SetDefaultItem(addButton(wxID_OK, "BtnClose"));
    row->Add(buttons, 0, wxEXPAND);

    column->Add(row, 1, wxEXPAND);
    // Comes after everything is in the sizers, since the dialog takes its size from their
    // contents.
    SetSizerAndFit(column);
    zvkCentreOnParentWhenShown(*this);
}

zvkCetegoryEditDialog::~zvkCetegoryEditDialog()
{
    // The list box still exists here, because child windows are destroyed only later, by the base
    // class. Clearing also drops the owner's selection, which is why the owner looks its category
    // up again once the dialog is gone.
    m_owner->Clear();
    m_owner->Append(m_listBox->GetStrings());
}

void zvkCetegoryEditDialog::OnAdd(wxCommandEvent&)
{
    const std::optional<std::string> text = zvkGetTextFromUser(this, zvkTranslate(dictionary, "LblCategory"),
                                                               zvkTranslate(dictionary, "EnterCategoryName"), "");
    // The list box is not sorted, so a new category goes to the end.
    if (text)
        m_listBox->Append(zvkToWxString(*text));
}

void zvkCetegoryEditDialog::OnChange(wxCommandEvent&)
{
    const int selection = m_listBox->GetSelection();
    // The order of the tests matters: without a selection there is no valid index to ask the text
    // of.
    if (selection == wxNOT_FOUND || m_listBox->GetString(selection).empty())
        return;
    const std::optional<std::string> text = zvkGetTextFromUser(this, zvkTranslate(dictionary, "LblCategory"),
                                                               zvkTranslate(dictionary, "EnterCategoryName"),
                                                               zvkToStdString(m_listBox->GetString(selection)));
    // The entry starts with the present text, and the new one takes the same position, so the
    // order of the list stays.
    if (text)
        m_listBox->SetString(selection, zvkToWxString(*text));
}

void zvkCetegoryEditDialog::OnDelete(wxCommandEvent&)
{
    const int selection = m_listBox->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    // The name is user text put into a message with markup; unescaped, a category such as "A<b"
    // could be read as the start of a tag.
    const std::string message = zvkTranslatedString(dictionary, "MsgDeleteCategory")
                                    .SetArg("name", zvkMarkupEscape(zvkToStdString(m_listBox->GetString(selection))))
                                    .ToString();
    if (zvkMessageBoxYesNo(zvkGetDialogParent(this), message, zvkICON_QUESTION | zvkDEFAULT_YES) == zvkID_YES)
        m_listBox->Delete(selection);
}
