/*
 * Runs a modal OK/Cancel frame around one settings panel. LayOut has to be called before the
 * dialog is shown, because OnInitDialog uses the OK button that LayOut creates. OK, Cancel, Escape
 * and the close box all finish in EndDialog, which hides the dialog but leaves the object alive,
 * so its owner can still read the panel after ShowModal returns.
 */
#include "imaging/gui/qzr_settings_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "uikit/fonts.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace {

constexpr int border = 5;
constexpr int dialogSide = 300;

wxButton* makeButton(wxWindow* parent, int id, const std::string& label)
{
    auto* button = new wxButton(parent, id, zvkToWxString(label), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    button->SetFont(zvkGetDefaultFont());
    return button;
}

} // namespace

// Only the pointer modalKind is kept, so its text must live as long as the dialog.
zvkQZRSettingsDialog::zvkQZRSettingsDialog(wxWindow* parent, const std::string& dictionary, const std::string& titleKey,
                                           const char* modalKind)
    : wxDialog(parent, wxID_ANY, zvkToWxString(zvkTranslate(dictionary, titleKey)), wxDefaultPosition,
               wxSize(dialogSide, dialogSide), wxDEFAULT_DIALOG_STYLE, "dialog"),
      m_dictionary(dictionary),
      m_modalKind(modalKind)
{
    Bind(wxEVT_BUTTON, &zvkQZRSettingsDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &zvkQZRSettingsDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &zvkQZRSettingsDialog::OnClose, this);
    Bind(wxEVT_INIT_DIALOG, &zvkQZRSettingsDialog::OnInitDialog, this);
    Bind(wxEVT_CHAR_HOOK, &zvkQZRSettingsDialog::OnCharHook, this);
}

void zvkQZRSettingsDialog::LayOut(wxWindow* panel)
{
    m_okButton = makeButton(this, wxID_OK, zvkTranslate(m_dictionary, "BtnOk"));
    m_cancelButton = makeButton(this, wxID_CANCEL, zvkTranslate(m_dictionary, "BtnCancel"));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // This spacer has the row's only proportion, so it takes the spare width and pushes both
    // buttons to the right.
    buttons->Add(10, 10, 1);
    buttons->Add(m_okButton, 0, wxRIGHT, border);
    buttons->Add(m_cancelButton);

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(panel, 0, wxALL, border);
    main->Add(buttons, 1, wxEXPAND | wxALL, border);
    SetSizer(main);
    Fit();
    Centre(wxBOTH);
}

int zvkQZRSettingsDialog::ShowModal()
{
    // When the hook answers, the window never opens and no EndDialog runs, so the return code is
    // set by hand to keep GetReturnCode in step with the result.
    if (const auto answer = zvkAskModalHook({m_modalKind, zvkToStdString(GetTitle()), ""})) {
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

bool zvkQZRSettingsDialog::Show(bool show)
{
    const bool changed = wxDialog::Show(show);
    // GTK measures its entries for real only once their window is realised,
    // at its first showing.
    if (show) {
        Fit();
        Centre(wxBOTH);
    }
    return changed;
}

void zvkQZRSettingsDialog::OnOk(wxCommandEvent& /*event*/)
{
    EndDialog(wxID_OK);
}

void zvkQZRSettingsDialog::OnCancel(wxCommandEvent& /*event*/)
{
    EndDialog(wxID_CANCEL);
}

void zvkQZRSettingsDialog::OnClose(wxCloseEvent& /*event*/)
{
    EndDialog(wxID_CANCEL);
}

void zvkQZRSettingsDialog::OnInitDialog(wxInitDialogEvent& event)
{
    // The bound handler runs in place of the toolkit's own one, so the base is called here to
    // transfer data to the controls.
    wxDialog::OnInitDialog(event);
    m_okButton->SetDefault();
}

void zvkQZRSettingsDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_ESCAPE) {
        // Without Skip the key would stop here and never reach the focused control.
        event.Skip();
        return;
    }
    // Escape becomes a click on Cancel, so it takes the same path through OnCancel as the button.
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    cancel.SetEventObject(m_cancelButton);
    GetEventHandler()->ProcessEvent(cancel);
}
