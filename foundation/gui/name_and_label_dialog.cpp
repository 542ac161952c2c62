/*
 * Builds two caption-and-field rows above OK and Cancel, then redirects the window's own name and
 * label accessors to those fields. A caller sets the initial texts after construction, shows the
 * dialog and reads the texts back through the same accessors. The two field pointers start as null
 * and decide in each accessor whether the field or the window is meant.
 */
#include "foundation/gui/name_and_label_dialog.h"

#include "foundation/gui/frame_dictionary.h"
#include "uikit/buttons.h"
#include "uikit/static_text.h"
#include "uikit/text_ctrl.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace {

constexpr int border = 5;
constexpr int captionWidth = 80;
constexpr int fieldWidth = 200;

} // namespace

zvkGetNameAndLabelDialog::zvkGetNameAndLabelDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(500, 400), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Creates the field before its caption, adds both to a new row of the column and returns the
    // field. Rows appear in the order of the calls, and so does the keyboard order of the fields.
    const auto addRow = [&](const char* captionKey) {
        auto* field = new zvkTextCtrl(this, wxID_ANY);
        field->SetMinSize(wxSize(fieldWidth, -1));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new zvkStaticText(this, wxID_ANY, zvkFrameText(captionKey), 0, wxSize(captionWidth, -1)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, border);
        row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        column->Add(row);
        return field;
    };
    m_nameField = addRow("FrameName");
    m_labelField = addRow("FrameLabel");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(zvkCreateButton(this, wxID_OK, zvkFrameText("BtnOk")), 0, wxALL, border);
    buttons->Add(zvkCreateButton(this, wxID_CANCEL, zvkFrameText("BtnCancel")), 0, wxALL, border);
    column->Add(buttons, 0, wxALIGN_RIGHT);

    SetSizer(column);
    Fit();
    Centre();
    // GTK tells the fields' real height only once they are realized.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        // Skipping lets the toolkit's own dialog initialisation run as well; without it this
        // handler would replace it.
        event.Skip();
        Fit();
        Centre();
    });
}

void zvkGetNameAndLabelDialog::SetLabel(const wxString& label)
{
    // Once the field exists the title bar is no longer reached this way, so the title given to the
    // constructor stays.
    if (m_labelField)
        m_labelField->SetValue(label);
    else
        wxDialog::SetLabel(label);
}

wxString zvkGetNameAndLabelDialog::GetLabel() const
{
    return m_labelField ? m_labelField->GetValue() : wxDialog::GetLabel();
}

void zvkGetNameAndLabelDialog::SetName(const wxString& name)
{
    if (m_nameField)
        m_nameField->SetValue(name);
    else
        wxDialog::SetName(name);
}

wxString zvkGetNameAndLabelDialog::GetName() const
{
    return m_nameField ? m_nameField->GetValue() : wxDialog::GetName();
}
