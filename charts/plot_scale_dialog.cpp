/*
 * Builds a fixed-layout dialog with two number fields over an OK and a Cancel button, and ends it
 * with wxID_OK or wxID_CANCEL. The constructor creates the controls, nests them in sizers, sizes
 * the window and binds the events. The OK handler only reports the result and does not read the
 * fields, so whoever shows the dialog takes the values from them afterwards.
 */
#include "charts/plot_scale_dialog.h"

#include "foundation/translated_string.h"
#include "uikit/buttons.h"
#include "uikit/colour_functions.h"
#include "uikit/dialog_escape.h"
#include "uikit/fonts.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/text_extent.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>
#include <string>

namespace {

constexpr const char* dictionary = "tr_PlotScaleDialog";
constexpr int dialogWidth = 300;
constexpr int fieldWidth = 80;

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

zvkDoubleTextCtrl* makeField(wxWindow* parent, const std::string& label, int labelWidth)
{
    auto* field = new zvkDoubleTextCtrl(parent, wxID_ANY);
    field->SetLabel(label, labelWidth, wxRIGHT);
    field->SetCtrlWidth(fieldWidth);
    field->SetValue(0.0);
    field->Revalidate(true);
    field->GetSpinButton(wxID_ANY);
    return field;
}

} // namespace

zvkPlotScaleDialog::zvkPlotScaleDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, zvkToWxString(text("Title")), wxDefaultPosition, wxSize(dialogWidth, dialogWidth),
               wxDEFAULT_DIALOG_STYLE, "dialog")
{
    const std::string minLabel = text("LblMinValue");
    const std::string maxLabel = text("LblMaxValue");
    const wxFont font = zvkGetDefaultFont();
    // Both fields get the wider label's width so that their boxes line up: labels of 52 and 61
    // pixels both take 61.
    const int labelWidth = std::max(zvkGetTextWidth(minLabel, font), zvkGetTextWidth(maxLabel, font));
    m_minField = makeField(this, minLabel, labelWidth);
    m_maxField = makeField(this, maxLabel, labelWidth);

    m_okButton = zvkCreateButton(this, wxID_OK, text("BtnOk"));
    wxButton* cancelButton = zvkCreateButton(this, wxID_CANCEL, text("BtnCancel"));

    const int b = zvkGetBorderSize();
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // This stretching spacer takes up the spare width and pushes the buttons to the right, which
    // works only because the row is added with wxEXPAND below.
    buttonRow->Add(0, 0, 1);
    buttonRow->Add(m_okButton);
    buttonRow->Add(b, b);
    buttonRow->Add(cancelButton);

    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(m_minField->GetSizer());
    fields->Add(b, b);
    fields->Add(m_maxField->GetSizer());

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(fields, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    main->Add(buttonRow, 0, wxEXPAND | wxALL, b);
    SetSizer(main);
    // Fit comes first because the width is then raised from its result: a fitted 240 becomes 300,
    // while 340 stays.
    Fit();
    // Never narrower than its fields with their labels and spin buttons.
    SetSize(std::max(dialogWidth, GetSize().x), GetSize().y);
    Centre(wxBOTH);

    Bind(wxEVT_BUTTON, &zvkPlotScaleDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &zvkPlotScaleDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &zvkPlotScaleDialog::OnClose, this);
    Bind(wxEVT_INIT_DIALOG, &zvkPlotScaleDialog::OnInitDialog, this);
    zvkClickOnEscape(*this, wxID_CANCEL);
}

void zvkPlotScaleDialog::OnOk(wxCommandEvent&)
{
    EndDialog(wxID_OK);
}

void zvkPlotScaleDialog::OnCancel(wxCommandEvent&)
{
    EndDialog(wxID_CANCEL);
}

void zvkPlotScaleDialog::OnClose(wxCloseEvent&)
{
    EndDialog(wxID_CANCEL);
}

void zvkPlotScaleDialog::OnInitDialog(wxInitDialogEvent&)
{
    // This handler does not skip the event, so wxDialog's own handling does not run and the
    // transfer has to be made here.
    TransferDataToWindow();
    m_okButton->SetDefault();
    m_minField->SetFocus();
}
