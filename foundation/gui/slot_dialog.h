#pragma once
// Edits one value slot of a frame: its name, its type, its label and its
// value as text.
#include "foundation/variant.h"

#include <wx/dialog.h>

#include <string>

class zvkChoiceCtrl;
class zvkTextCtrl;
class wxInitDialogEvent;

class zvkSlotDialog : public wxDialog {
public:
    zvkSlotDialog(wxWindow* parent, const std::string& slotName, const zvkVariant& value, const std::string& label);

    std::string GetSlotName() const;
    std::string GetSlotLabel() const;
    // The value field's text read as the chosen type: an array from its text
    // form, any other type converted from the text (a "String" when the text
    // cannot be converted).
    zvkVariant GetSlotValue() const;

private:
    void OnInitDialog(wxInitDialogEvent& event);

    zvkTextCtrl* m_nameField;
    zvkChoiceCtrl* m_typeChoice;
    zvkTextCtrl* m_labelField;
    zvkTextCtrl* m_valueField;
};
