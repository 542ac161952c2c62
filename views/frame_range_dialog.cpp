/*
 * Wraps the frame range panel in a modal dialog whose result is the id of the button that ended
 * it. The range is never copied into the dialog: the caller works on the panel before and after
 * ShowModal. Button clicks and closing the window both finish through EndDialog. A modal hook can
 * answer in place of the user, and then no window is shown.
 */
#include "views/frame_range_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "uikit/buttons.h"
#include "uikit/colour_functions.h"
#include "uikit/dialog_escape.h"
#include "uikit/wx_string.h"
#include "views/frame_range_panel.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr const char* dictionary = "tr_QZRFrameRange";
constexpr int dialogWidth = 300;

} // namespace

zvkQZRFrameRangeDialog::zvkQZRFrameRangeDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, zvkToWxString(zvkTranslate(dictionary, "LblFrameRange")), wxDefaultPosition,
               wxSize(dialogWidth, dialogWidth), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog")
{
    m_panel = new zvkQZRFrameRangePanel(this, wxID_ANY, 0);
    m_okButton = zvkCreateButton(this, wxID_OK, zvkTranslate(dictionary, "BtnOk"));
    wxButton* cancelButton = zvkCreateButton(this, wxID_CANCEL, zvkTranslate(dictionary, "BtnCancel"));

    const int b = zvkGetBorderSize();
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // An empty stretching item takes up the spare width and pushes both buttons to the right.
    buttonRow->Add(b, b, 1);
    buttonRow->Add(m_okButton, 0, wxRIGHT, b);
    buttonRow->Add(cancelButton);
    // The panel centres its fields in the width it gets.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_panel, 0, wxEXPAND | wxALL, b);
    column->Add(buttonRow, 0, wxEXPAND | wxALL, b);
    SetSizer(column);
    // Wider only when GTK's fields and spin buttons need more room.
    const wxSize content = column->GetMinSize();
    // The height comes from the content alone, while the width has a floor: content 260 wide gives
    // 300, content 340 wide gives 340.
    SetClientSize(std::max(dialogWidth, content.x), content.y);
    CentreOnParent();

    Bind(wxEVT_BUTTON, &zvkQZRFrameRangeDialog::OnButton, this, wxID_OK);
    Bind(wxEVT_BUTTON, &zvkQZRFrameRangeDialog::OnButton, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &zvkQZRFrameRangeDialog::OnClose, this);
    Bind(wxEVT_INIT_DIALOG, &zvkQZRFrameRangeDialog::OnInitDialog, this);
    zvkClickOnEscape(*this, wxID_CANCEL);
}

int zvkQZRFrameRangeDialog::ShowModal()
{
    if (const auto answer = zvkAskModalHook({zvkFrameRangeDialogKind, zvkToStdString(GetTitle()), ""})) {
        // EndDialog does not run on this path, so the return code is stored by hand to make
        // GetReturnCode agree with the value returned.
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

void zvkQZRFrameRangeDialog::OnButton(wxCommandEvent& event)
{
    // The button's id serves as the dialog's result, which lets one handler do for both buttons.
    EndDialog(event.GetId());
}

void zvkQZRFrameRangeDialog::OnClose(wxCloseEvent& /*event*/)
{
    EndDialog(wxID_CANCEL);
}

void zvkQZRFrameRangeDialog::OnInitDialog(wxInitDialogEvent& event)
{
    // Binding this handler keeps the base one from being called by itself, so it is called
    // explicitly. Focus is set after it and lands in the panel's "from" field.
    wxDialog::OnInitDialog(event);
    m_okButton->SetDefault();
    m_panel->SetFocus();
}
