/*
 * Builds the OK and Cancel row for derived dialogs and runs them modally, or takes a hook's answer
 * in place of the user's. A derived class lays out its content first, then passes the rectangle to
 * AddButtons().
 */
#include "uikit/picker_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "uikit/buttons.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/button.h>

#include <algorithm>

// Only the modalKind pointer is kept, so the text must outlive the dialog; a string literal does.
zvkPickerDialog::zvkPickerDialog(wxWindow* parent, const std::string& titleKey, const char* modalKind)
    : wxDialog(zvkGetDialogParent(parent), wxID_ANY, zvkToWxString(zvkTranslate(zvkDateTimeCtrlDictionary, titleKey)),
               wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog"),
      m_modalKind(modalKind)
{
}

void zvkPickerDialog::AddButtons(const wxRect& content)
{
    const std::string okLabel = zvkTranslate(zvkDateTimeCtrlDictionary, "Ok");
    const std::string cancelLabel = zvkTranslate(zvkDateTimeCtrlDictionary, "Cancel");
    const wxSize okSize = zvkGetButtonSize(okLabel, zvkGetDefaultFont());
    const wxSize size(std::max(okSize.x, zvkGetButtonSize(cancelLabel, zvkGetDefaultFont()).x), okSize.y);
    const int border = zvkGetBorderSize();

    // GetRight() is the last pixel inside, hence the + 1. For content from x = 5 to 204, a width
    // of 75 and a border of 5, Cancel covers 130 to 204 and OK 51 to 125.
    const wxRect cancelRect(content.GetRight() - size.x + 1, content.GetBottom() + border, size.x, size.y);
    const wxRect okRect(cancelRect.x - border - size.x + 1, cancelRect.y, size.x, size.y);
    // Made with other ids: GTK would show its own translation of a stock
    // label on a stock id, whatever the program's language.
    auto* ok = new wxButton(this, wxID_ANY, zvkToWxString(okLabel), okRect.GetPosition(), size, 0, wxDefaultValidator,
                            "button");
    auto* cancel = new wxButton(this, wxID_ANY, zvkToWxString(cancelLabel), cancelRect.GetPosition(), size, 0,
                                wxDefaultValidator, "button");
    // With the standard ids, wxDialog's own button handling ends the modal run.
    ok->SetId(wxID_OK);
    cancel->SetId(wxID_CANCEL);
    for (wxButton* button : {ok, cancel}) {
        button->SetFont(zvkGetDefaultFont());
        button->SetSize(button == ok ? okRect : cancelRect);
    }
    ok->SetFocus();

    SetClientSize(content.GetRight() + border, cancelRect.GetBottom() + border);
    SetAutoLayout(true);
    CentreOnScreen(wxBOTH);
}

int zvkPickerDialog::ShowModal()
{
    const auto answer = zvkAskModalHook({m_modalKind, zvkToStdString(GetTitle()), GetValueText()});
    if (!answer)
        return wxDialog::ShowModal();
    // TakeAnswer()'s result is not used: the hook's button is returned even when the text is
    // refused.
    if (answer->button == wxID_OK && !answer->text.empty())
        TakeAnswer(answer->text);
    // Keeps GetReturnCode() in step with the returned value, as after a real run.
    SetReturnCode(answer->button);
    return answer->button;
}
