/*
 * Builds a form of two angle fields and a description, which the caller fills and reads through
 * the field getters. The constructor creates the controls, lays them out and lets the shared
 * sector dialog helpers add and bind the buttons. Default button and focus are set later, when the
 * dialog is initialised for showing.
 */
#include "views/sector_editor.h"

#include "foundation/trim.h"
#include "uikit/colour_functions.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/wx_string.h"
#include "views/sector_dialog_parts.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace {

constexpr int angleWidth = 70;
constexpr int descriptionWidth = 350;

zvkDoubleTextCtrl* makeAngleField(wxWindow* parent)
{
    auto* field = new zvkDoubleTextCtrl(parent, wxID_ANY);
    field->SetCtrlWidth(angleWidth);
    field->SetRange(0, 360);
    field->SetDefault(0);
    field->SetIncrement(1);
    field->Revalidate(true);
    field->GetSpinButton(wxID_ANY);
    return field;
}

} // namespace

zvkSectorEditor::zvkSectorEditor(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, zvkToWxString(zvkSectorsText("TitleSectorEditor")), wxDefaultPosition,
               wxSize(400, 300), wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU, "dialog")
{
    const int b = zvkGetBorderSize();
    m_start = makeAngleField(this);
    m_end = makeAngleField(this);
    m_description = new zvkTextCtrl(this, wxID_ANY);
    m_description->SetCtrlWidth(descriptionWidth);
    m_description->SetLabel(zvkSectorsText("LblDescription"), 0, wxLEFT);

    auto* grid = new wxFlexGridSizer(2, 2, b, b);
    grid->Add(new zvkStaticText(this, wxID_ANY, zvkSectorsText("LblStartAngle")), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    grid->Add(m_start->GetSizer());
    grid->Add(new zvkStaticText(this, wxID_ANY, zvkSectorsText("LblEndAngle")), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    grid->Add(m_end->GetSizer());
    // Equal stretching space on both sides keeps the angle grid in the middle when the description
    // field makes the dialog wider.
    auto* angles = new wxBoxSizer(wxHORIZONTAL);
    angles->AddStretchSpacer();
    angles->Add(grid);
    angles->AddStretchSpacer();

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(angles, 0, wxEXPAND | wxTOP, b);
    main->Add(m_description->GetSizer(), 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxLEFT | wxRIGHT, b);
    // Also fills m_okButton, which OnInitDialog needs.
    main->Add(zvkCreateSectorDialogButtonRow(*this, &m_okButton), 0, wxEXPAND | wxALL, b);
    // Fitting replaces the 400 by 300 given above; centring comes after it, because it depends on
    // the final size.
    SetSizerAndFit(main);
    CentreOnParent();

    zvkBindSectorDialogButtons(*this);
    Bind(wxEVT_INIT_DIALOG, &zvkSectorEditor::OnInitDialog, this);
}

std::string zvkSectorEditor::GetDescription() const
{
    return zvkTrim(zvkToStdString(m_description->GetValue()));
}

void zvkSectorEditor::OnInitDialog(wxInitDialogEvent&)
{
    // This handler does not skip the event, so the default one does not run and its data transfer
    // is made here.
    TransferDataToWindow();
    m_okButton->SetDefault();
    m_start->SetFocus();
}
