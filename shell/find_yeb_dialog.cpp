/*
 * Asks for the folder and the criteria of a subject search; the searching itself is left to the
 * caller. Find and Close only end the modal loop with different ids, after which the caller reads
 * the getters while the dialog object still exists. ShowModal first offers the question to a modal
 * hook, whose answer stands in for showing the window.
 */
#include "shell/find_yeb_dialog.h"

#include "container/gui/folder_dialog.h"
#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/choice_ctrl.h"
#include "uikit/dialog_escape.h"
#include "uikit/dialog_placement.h"
#include "uikit/dialog_return.h"
#include "uikit/text_ctrl.h"
#include "uikit/text_scale.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/sizer.h>

wxBEGIN_EVENT_TABLE(zvkFindYEBDialog, wxDialog)
    EVT_BUTTON(zvkIds.FindSubjectsBrowse.GetId(), zvkFindYEBDialog::OnBrowse)
    EVT_BUTTON(wxID_FIND, zvkFindYEBDialog::OnFind)
    EVT_BUTTON(wxID_CANCEL, zvkFindYEBDialog::OnClose)
wxEND_EVENT_TABLE()

namespace {

// Shared by the name, category and remark labels, so that their fields start at the same place. It
// is scaled for the text size where it is used.
constexpr int labelWidth = 70;

std::string loadPageText(const std::string& key)
{
    return zvkTranslate("tr_ILoadPage", key);
}

std::string subjectDataText(const std::string& key)
{
    return zvkTranslate("tr_SubjectDataDialog", key);
}

} // namespace

zvkFindYEBDialog::zvkFindYEBDialog(wxWindow* parent, const std::string& folder,
                                   const std::vector<std::string>& categories)
    : wxDialog(parent, wxID_ANY, zvkToWxString(loadPageText("TitleFindYEBDialog")), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog")
{
    // Read-only, so the folder is either the one passed in or one picked with Browse, never typed
    // text.
    m_folderField = new zvkTextCtrl(this, wxID_ANY, zvkTextCtrl::ReadOnly);
    m_folderField->SetValue(zvkToWxString(folder));
    m_folderField->SetCtrlWidth(500);
    m_folderField->SetLabel(loadPageText("LblFolder"), 0, wxLEFT);
    m_folderField->AddAttachment(zvkCreateAdvancedButton(this, zvkIds.FindSubjectsBrowse.GetId(),
                                                         subjectDataText("BtnBrowse"), wxNullBitmap, 0,
                                                         wxDefaultPosition, true),
                                 false);

    m_nameField = new zvkTextCtrl(this, wxID_ANY);
    m_nameField->SetLabel(subjectDataText("LblSubjectName"), zvkScaleWidthForText(labelWidth), wxLEFT);

    m_categoryChoice = new zvkChoiceCtrl(this, wxID_ANY);
    // The caller's order is kept, and no entry is selected here.
    for (const std::string& category : categories)
        m_categoryChoice->Append(zvkToWxString(category));
    m_categoryChoice->SetLabel(loadPageText("LblCategory"), zvkScaleWidthForText(labelWidth), wxLEFT);

    m_sexChoice = new zvkChoiceCtrl(this, wxID_ANY);
    // The order is the meaning of GetSex: Male is 0, Female is 1.
    m_sexChoice->Append(zvkToWxString(subjectDataText("Male")));
    m_sexChoice->Append(zvkToWxString(subjectDataText("Female")));
    m_sexChoice->SetLabel(subjectDataText("LblSubjectSex"), 0, wxLEFT);

    auto* categoryRow = new wxBoxSizer(wxHORIZONTAL);
    // The category takes the spare width of the row, while the sex choice keeps its own.
    categoryRow->Add(m_categoryChoice->GetSizer(), 1, wxEXPAND);
    categoryRow->Add(m_sexChoice->GetSizer(), 0, wxEXPAND | wxLEFT, 50);

    m_remarkField = new zvkTextCtrl(this, wxID_ANY);
    m_remarkField->SetLabel(loadPageText("LblRemark"), zvkScaleWidthForText(labelWidth), wxLEFT);

    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(m_folderField->GetSizer(), 0, wxEXPAND | wxALL | wxFIXED_MINSIZE, 5);
    fields->Add(m_nameField->GetSizer(), 0, wxEXPAND | wxALL, 5);
    fields->Add(categoryRow, 0, wxEXPAND | wxALL, 5);
    fields->Add(m_remarkField->GetSizer(), 0, wxEXPAND | wxALL, 5);

    // Made in the order of the tab key: the fields, then Find, then Close.
    zvkAdvancedButton* findButton = zvkCreateAdvancedButton(this, wxID_FIND, loadPageText("BtnFind"), wxNullBitmap, 0,
                                                            wxDefaultPosition, true);
    zvkAdvancedButton* closeButton = zvkCreateAdvancedButton(this, wxID_CANCEL, loadPageText("BtnClose"), wxNullBitmap,
                                                             0, wxDefaultPosition, true);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(findButton, 0, wxEXPAND | wxALL, 5);
    buttons->Add(closeButton, 0, wxEXPAND | wxALL, 5);
    // With Close as the default, Return ends the dialog just as Escape does; a search needs the
    // Find button itself.
    SetDefaultItem(closeButton);
    zvkClickDefaultOnReturn(*this);
    zvkClickOnEscape(*this, wxID_CANCEL);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(fields, 1, wxEXPAND);
    row->Add(buttons, 0, wxEXPAND);
    // All the rows have to be in place by now, as the fit computes the window's size from them.
    SetSizerAndFit(row);
    zvkCentreOnParentWhenShown(*this);
}

// The hook receives the dialog's kind, title and folder. If it answers, its button is returned and
// the window is never shown; the fields keep what they held, so the getters work as usual. Without
// an answer the base class runs the modal loop, called by its qualified name because a plain call
// would come back here.
int zvkFindYEBDialog::ShowModal()
{
    if (const auto answer = zvkAskModalHook({zvkFindYEBDialogKind, zvkToStdString(GetTitle()), GetFolder()}))
        return answer->button;
    return wxDialog::ShowModal();
}

std::string zvkFindYEBDialog::GetFolder() const
{
    return zvkToStdString(m_folderField->GetValue());
}

std::string zvkFindYEBDialog::GetSubjectName() const
{
    return zvkToStdString(m_nameField->GetValue());
}

std::string zvkFindYEBDialog::GetCategory() const
{
    return zvkToStdString(m_categoryChoice->GetStringSelection());
}

int zvkFindYEBDialog::GetSex() const
{
    // The position in the list, or wxNOT_FOUND when no sex is chosen, which is distinct from 0 for
    // Male.
    return m_sexChoice->GetSelection();
}

std::string zvkFindYEBDialog::GetRemark() const
{
    return zvkToStdString(m_remarkField->GetValue());
}

zvkSubjectSearchCriteria zvkFindYEBDialog::GetCriteria() const
{
    // Filled by position, so the order must follow the members of the criteria type. The folder is
    // not among them and has to be asked for with GetFolder.
    return {GetSubjectName(), GetCategory(), GetSex(), GetRemark()};
}

void zvkFindYEBDialog::OnBrowse(wxCommandEvent&)
{
    // The chooser is given the present folder; a cancelled choice leaves the field as it was.
    if (const std::optional<std::string> folder = zvkChooseFolder(this, loadPageText("TitleSelectFolder"), GetFolder()))
        m_folderField->SetValue(zvkToWxString(*folder));
}

void zvkFindYEBDialog::OnFind(wxCommandEvent&)
{
    // Nothing is checked here: empty fields are passed on as they are, and the caller has to cope
    // with them.
    EndModal(wxID_OK);
}

void zvkFindYEBDialog::OnClose(wxCommandEvent&)
{
    // The fields are not reset, so the result of ShowModal is what tells whether their contents
    // are wanted.
    EndModal(wxID_CANCEL);
}
