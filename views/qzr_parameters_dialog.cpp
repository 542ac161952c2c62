/*
 * Builds a dialog with one check row per image parameter and turns the rows back into options when
 * OK is pressed. The constructor makes the rows in index order, and OnOK relies on that order to
 * match a row with its parameter. Cancel and the close box leave m_options as they were passed in.
 * ShowModal asks the modal hook first and shows the dialog when the hook gives no answer.
 */
#include "views/qzr_parameters_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "imaging/qzr_parameter_names.h"
#include "uikit/dialog_escape.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/wx_string.h"
#include "views/parameter_check_panels.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>

namespace {

constexpr int border = 5;
// Compared with the untranslated parameter name, so the choice of row does not depend on the
// interface language.
const char* const entropyKey = "Entropy";

wxButton* makeButton(wxWindow* parent, int id, const char* key)
{
    return new wxButton(parent, id, zvkToWxString(zvkTranslate("tr_QZRParametersDialog", key)), wxDefaultPosition,
                        wxDefaultSize, 0, wxDefaultValidator, "button");
}

} // namespace

zvkQZRParametersDialog::zvkQZRParametersDialog(wxWindow* parent, const std::string& title,
                                               const zvkQZRParameterOptions& options)
    : wxDialog(parent, wxID_ANY, zvkToWxString(title), wxDefaultPosition, wxSize(400, 400),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog"),
      m_options(options)
{
    // The buttons are created before the rows, so they come first in the tab order although the
    // sizer puts them last.
    m_okButton = makeButton(this, wxID_OK, "BtnOk");
    m_cancelButton = makeButton(this, wxID_CANCEL, "BtnCancel");
    auto* line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticText");

    auto* column = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < zvkQZRParameters::GetCount(); ++i) {
        const std::string label = zvkQZRParameters::GetTranslatedName(i);
        zvkPanel* panel = nullptr;
        if (zvkQZRParameters::GetName(i) != entropyKey) {
            panel = new zvkCheckPanel(this, label, m_options.IsUsed(i));
        } else {
            panel = new zvkEntropyCheckPanel(this, label, m_options.IsUsed(i), m_options.GetIntervalCount(),
                                             m_options.UsesSpecifiedIntervals());
        }
        // The position in m_panels is the parameter index that OnOK passes to SetUsed.
        m_panels.push_back(panel);
        column->Add(panel, 0, wxEXPAND);
    }
    column->Add(line, 0, wxEXPAND);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(m_okButton);
    buttonRow->Add(m_cancelButton, 0, wxLEFT, border);
    column->Add(buttonRow, 0, wxALIGN_RIGHT | wxALL, border);
    SetSizer(column);
    Layout();
    Fit();
    Centre(wxBOTH);

    Bind(wxEVT_BUTTON, &zvkQZRParametersDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &zvkQZRParametersDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &zvkQZRParametersDialog::OnClose, this);
    Bind(wxEVT_INIT_DIALOG, &zvkQZRParametersDialog::OnInitDialog, this);
    zvkClickOnEscape(*this, wxID_CANCEL);
}

int zvkQZRParametersDialog::ShowModal()
{
    // The return code is set as well, so GetReturnCode agrees with the value returned here.
    if (const auto answer = zvkAskModalHook({zvkParametersDialogKind, zvkToStdString(GetTitle()), ""})) {
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

// Writes each row into m_options before the dialog ends, so the caller finds the choices in
// GetOptions as soon as ShowModal returns.
void zvkQZRParametersDialog::OnOK(wxCommandEvent& /*event*/)
{
    for (int i = 0; i < static_cast<int>(m_panels.size()); ++i) {
        if (auto* entropy = dynamic_cast<zvkEntropyCheckPanel*>(m_panels[i])) {
            m_options.SetUsed(i, entropy->GetCheckBox()->GetValue());
            // The interval count and the entropy type are stored even when the entropy row is
            // unchecked.
            m_options.SetIntervalCount(entropy->GetIntervalCountField()->GetValue());
            m_options.SetEntropyType(entropy->GetIntervalsButton()->GetValue()
                                         ? zvkQZRParameterOptions::SpecifiedIntervals
                                         : zvkQZRParameterOptions::MaximumEntropySearch);
        } else {
            // The cast is unchecked: it holds because the constructor makes just two kinds of row.
            // A third kind needs its own branch here.
            m_options.SetUsed(i, static_cast<zvkCheckPanel*>(m_panels[i])->GetCheckBox()->GetValue());
        }
    }
    EndDialog(wxID_OK);
}

void zvkQZRParametersDialog::OnCancel(wxCommandEvent& /*event*/)
{
    EndDialog(wxID_CANCEL);
}

void zvkQZRParametersDialog::OnClose(wxCloseEvent& /*event*/)
{
    EndDialog(wxID_CANCEL);
}

void zvkQZRParametersDialog::OnInitDialog(wxInitDialogEvent& event)
{
    wxDialog::OnInitDialog(event);
    m_okButton->SetDefault();
    m_okButton->SetFocus();
}
