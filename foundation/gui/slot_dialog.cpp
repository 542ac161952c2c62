/*
 * Fills its controls from a slot's name, value and label in the constructor and turns them back
 * into strings and a variant in the getters. The controls hold the only copy of what is being
 * edited, so the getters must be called while the dialog still exists. The value travels as text
 * in both directions, and the type name picks the text form, which has to be the same on the way
 * in and on the way out.
 */
#include "foundation/gui/slot_dialog.h"

#include "foundation/gui/frame_dictionary.h"
#include "uikit/buttons.h"
#include "uikit/choice_ctrl.h"
#include "uikit/fonts.h"
#include "uikit/text_ctrl.h"
#include "uikit/text_extent.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr int border = 5;
constexpr const char* arrayTypeName = "Array";

} // namespace

zvkSlotDialog::zvkSlotDialog(wxWindow* parent, const std::string& slotName, const zvkVariant& value,
                             const std::string& label)
    : wxDialog(parent, wxID_ANY, zvkToWxString(zvkFrameText("SlotDialogTitle")), wxDefaultPosition, wxSize(400, 300),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    const std::string nameCaption = zvkFrameText("HdrSlotName");
    const std::string typeCaption = zvkFrameText("HdrSlotType");
    const std::string labelCaption = zvkFrameText("HdrSlotLabel");
    // One caption width, so that the three fields line up.
    const wxFont font = zvkGetDefaultFont();
    const int captionWidth = std::max(
        {zvkGetTextWidth(nameCaption, font), zvkGetTextWidth(typeCaption, font), zvkGetTextWidth(labelCaption, font)});

    m_nameField = new zvkTextCtrl(this, wxID_ANY);
    m_nameField->SetLabel(nameCaption, captionWidth, wxLEFT);
    m_nameField->SetValue(zvkToWxString(slotName));

    m_typeChoice = new zvkChoiceCtrl(this, wxID_ANY);
    m_typeChoice->SetLabel(typeCaption, captionWidth, wxLEFT);
    // Types are appended in index order, so an item's position equals its type index: index 2 is
    // the third item. The selection below relies on this, and GetSlotValue later reads the type
    // back by its name.
    for (int i = 0; i < zvkVariant::GetTypeCount(); ++i)
        m_typeChoice->Append(zvkToWxString(zvkVariant::GetTypeNameAt(i)));
    // An empty value has no type to preselect, so the first one in the list is chosen.
    m_typeChoice->SetSelection(value.IsEmpty() ? 0 : value.GetTypeIndex());

    m_labelField = new zvkTextCtrl(this, wxID_ANY);
    m_labelField->SetLabel(labelCaption, captionWidth, wxLEFT);
    m_labelField->SetValue(zvkToWxString(label));

    m_valueField = new zvkTextCtrl(this, wxID_ANY, zvkTextCtrl::MultiLine);
    // Arrays are shown with ToText because GetSlotValue reads them with FromText; every other type
    // is shown with ToString and read back through SetString. Changing one side alone would break
    // an array that is opened and confirmed unedited.
    m_valueField->SetValue(zvkToWxString(value.GetTypeName() == arrayTypeName ? value.ToText() : value.ToString("")));

    wxButton* ok = zvkCreateButton(this, wxID_OK, zvkFrameText("BtnOk"));
    ok->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(ok);
    buttons->AddSpacer(border);
    buttons->Add(zvkCreateButton(this, wxID_CANCEL, zvkFrameText("BtnCancel")));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_nameField->GetSizer(), 0, wxEXPAND | wxALL, border);
    column->Add(m_typeChoice->GetSizer(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    column->Add(m_labelField->GetSizer(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    // Only this row has a proportion, so extra height goes to the value text while the other rows
    // keep theirs.
    column->Add(m_valueField, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    column->Add(buttons, 0, wxEXPAND | wxALL, border);
    SetSizer(column);
    SetMinSize(wxSize(250, 200));
    Layout();
    CentreOnParent();

    Bind(wxEVT_INIT_DIALOG, &zvkSlotDialog::OnInitDialog, this);
}

void zvkSlotDialog::OnInitDialog(wxInitDialogEvent& event)
{
    // Lets the toolkit's default initialisation of the dialog run too.
    event.Skip();
    // Without a name the user has to start there; for a slot that is already named the value is
    // the likelier thing to edit.
    if (m_nameField->GetValue().empty())
        m_nameField->SetFocus();
    else
        m_valueField->SetFocus();
}

std::string zvkSlotDialog::GetSlotName() const
{
    return zvkToStdString(m_nameField->GetValue());
}

std::string zvkSlotDialog::GetSlotLabel() const
{
    return zvkToStdString(m_labelField->GetValue());
}

zvkVariant zvkSlotDialog::GetSlotValue() const
{
    const std::string text = zvkToStdString(m_valueField->GetValue());
    const std::string typeName = zvkToStdString(m_typeChoice->GetStringSelection());
    zvkVariant value;
    if (typeName == arrayTypeName) {
        value.FromText(text);
        return value;
    }
    // The text goes in as a string first and is then converted in place, so ChangeType has a
    // source to convert from: "12" is held as a string before it takes the chosen type.
    value.SetString(text);
    value.ChangeType(typeName);
    return value;
}
