/*
 * Builds a modal-style form of three whole-number fields with an OK and Cancel style button row,
 * and leaves reading the values to the caller through the field getters. The constructor creates
 * the fields, lays them out, sizes the window and binds the handlers. Default button and focus are
 * set later, when the dialog is initialised.
 */
#include "views/equal_fragmentation_dialog.h"

#include "uikit/colour_functions.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/wx_string.h"
#include "views/sector_dialog_parts.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace {

constexpr int fieldWidth = 50;
constexpr int dialogWidth = 350;

zvkULongTextCtrl* makeField(wxWindow* parent, std::uint32_t minimum, std::uint32_t maximum, std::uint32_t byDefault)
{
    auto* field = new zvkULongTextCtrl(parent, wxID_ANY);
    field->SetCtrlWidth(fieldWidth);
    field->SetRange(minimum, maximum);
    field->SetDefault(byDefault);
    field->SetIncrement(1);
    field->SetValue(byDefault);
    field->Revalidate(true);
    field->GetSpinButton(wxID_ANY);
    return field;
}

void addRow(wxFlexGridSizer* grid, wxWindow* parent, const char* key, zvkULongTextCtrl* field)
{
    grid->Add(new zvkStaticText(parent, wxID_ANY, zvkSectorsText(key)), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    grid->Add(field->GetSizer());
}

} // namespace

zvkEqualFragmentationDialog::zvkEqualFragmentationDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, zvkToWxString(zvkSectorsText("TitleEqualFragmentationParameters")), wxDefaultPosition,
               wxSize(300, 300), wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU, "dialog")
{
    const int b = zvkGetBorderSize();
    // A start of 360 would be the same direction as 0, so that field ends at 359; the width needs
    // 360 to cover the full circle.
    m_count = makeField(this, 1, 360, 1);
    m_start = makeField(this, 0, 359, 0);
    m_width = makeField(this, 0, 360, 360);

    auto* grid = new wxFlexGridSizer(3, 2, b, b);
    addRow(grid, this, "LblSectorsNumber", m_count);
    addRow(grid, this, "LblStartAngle", m_start);
    addRow(grid, this, "LblAngularWidth", m_width);
    auto* fields = new wxBoxSizer(wxHORIZONTAL);
    fields->AddStretchSpacer();
    fields->Add(grid);
    fields->AddStretchSpacer();

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, b);
    // The helper fills in m_okButton, which OnInitDialog later uses without a check.
    main->Add(zvkCreateSectorDialogButtonRow(*this, &m_okButton), 0, wxEXPAND | wxALL, b);
    SetSizerAndFit(main);
    // Keeps the height found by the fit and replaces only the width, so it must follow
    // SetSizerAndFit. Centring comes last because it depends on the final size.
    SetSize(dialogWidth, GetSize().y);
    CentreOnParent();

    zvkBindSectorDialogButtons(*this);
    Bind(wxEVT_INIT_DIALOG, &zvkEqualFragmentationDialog::OnInitDialog, this);
}

void zvkEqualFragmentationDialog::OnInitDialog(wxInitDialogEvent&)
{
    // This handler does not skip the event, so the base class's handler does not run and the
    // transfer has to be started here.
    TransferDataToWindow();
    m_okButton->SetDefault();
    m_count->SetFocus();
}
