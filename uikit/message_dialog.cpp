/*
 * Builds a message window from nested sizers: icon and text column on top, button row at the
 * bottom, with radio choices joining the text and the check box going between the two. Each later
 * addition refits the window. Buttons, Escape and the close box all lead to finish, which stores
 * the check box's state and then hands over the result. Window ids serve both as results and as
 * the test for duplicates, so one id names one control.
 */
#include "uikit/message_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/program_environment.h"
#include "foundation/reg_file.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "uikit/buttons.h"
#include "uikit/colour_functions.h"
#include "uikit/dialog_placement.h"
#include "uikit/fitting_geometry.h"
#include "uikit/fonts.h"
#include "uikit/headband.h"
#include "uikit/pictures.h"
#include "uikit/radio_button_value.h"
#include "uikit/static_bitmap.h"
#include "uikit/static_text.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

namespace {

constexpr const char* dictionary = "tr_MessageDialog";

std::string captionOrProgramName(const std::string& caption)
{
    return caption.empty() ? zvkGetProgramName() : caption;
}

// Missing pictures show no icon.
wxBitmap iconFor(unsigned flags, const wxBitmap& bitmap)
{
    // Tested first, so the caller's bitmap wins over other icon bits; left at wxNullBitmap, it
    // fails IsOk in the constructor and no icon is shown.
    if (flags & zvkICON_CUSTOM)
        return bitmap;
    const std::string name = zvkMessageIconName(flags);
    return name.empty() ? wxBitmap() : zvkLoadBitmap(name, wxBITMAP_TYPE_PNG);
}

// A hidden or minimised parent is no useful place to centre on. A parent that is no top-level
// window is judged by IsShown alone.
bool canCentreOn(wxWindow* parent)
{
    if (!parent || !parent->IsShown())
        return false;
    const auto* topLevel = dynamic_cast<wxTopLevelWindow*>(parent);
    return !topLevel || !topLevel->IsIconized();
}

} // namespace

// wxID_ANY lets a button with any id end the dialog, so one added through AddButton needs no
// handler of its own.
wxBEGIN_EVENT_TABLE(zvkMessageDialog, wxDialog)
    EVT_BUTTON(wxID_ANY, zvkMessageDialog::OnButton)
    EVT_RADIOBUTTON(wxID_ANY, zvkMessageDialog::OnRadioButton)
    EVT_CHAR_HOOK(zvkMessageDialog::OnCharHook)
    EVT_CLOSE(zvkMessageDialog::OnClose)
wxEND_EVENT_TABLE()

std::string zvkMessageIconName(unsigned flags)
{
    if (flags & zvkICON_CUSTOM)
        return {};
    if (flags & zvkICON_ERROR)
        return "PNG_ERROR";
    if (flags & zvkICON_INFORMATION)
        return "PNG_INFO";
    if (flags & zvkICON_TIP)
        return "PNG_TIP";
    if (flags & zvkICON_QUESTION)
        return "PNG_QUESTION";
    if (flags & zvkICON_WARNING)
        return "PNG_WARNING";
    return {};
}

zvkMessageDialog::zvkMessageDialog(wxWindow* parent, const std::string& message, unsigned flags,
                                   const std::string& caption, const wxBitmap& bitmap)
    : wxDialog(zvkGetDialogParent(parent), wxID_ANY, zvkToWxString(captionOrProgramName(caption)), wxDefaultPosition,
               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog"),
      m_message(message),
      m_textColumn(new wxBoxSizer(wxVERTICAL)),
      m_buttonRow(new wxBoxSizer(wxHORIZONTAL)),
      m_mainColumn(new wxBoxSizer(wxVERTICAL))
{
    const int border = 2 * zvkGetBorderSize();
    auto* iconAndText = new wxBoxSizer(wxHORIZONTAL);
    const wxBitmap icon = iconFor(flags, bitmap);
    if (icon.IsOk()) {
        auto* picture = new zvkStaticBitmap(this, zvkFitNaturalSize);
        picture->SetBitmap(icon);
        iconAndText->Add(picture, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    }
    m_textColumn->Add(new zvkStaticText(this, wxID_ANY, message));
    iconAndText->Add(m_textColumn, 0, wxALIGN_CENTER_VERTICAL);

    // Items 0 and 1 of the column; SetDoNotShowAgain inserts its check box at index 1 and relies
    // on this order.
    m_mainColumn->Add(iconAndText, 0, wxALL, border);
    m_mainColumn->Add(m_buttonRow, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, border);
    SetSizer(m_mainColumn);
    fitToContent();
    // Handed over as a callback rather than run here: buttons and choices added later still change
    // the size, and centring depends on it.
    zvkPlaceWhenShown(*this, [](wxDialog& dialog) {
        if (canCentreOn(dialog.GetParent()))
            dialog.CentreOnParent(wxBOTH);
        else
            dialog.CentreOnScreen(wxBOTH);
    });

    zvkHeadband::CloseCurrent();
}

void zvkMessageDialog::fitToContent()
{
    // Fits the window to the column and makes that its smallest size. It has to follow each change
    // to the sizers, or new items could be cut off.
    m_mainColumn->SetSizeHints(this);
}

void zvkMessageDialog::AddOKButton(bool isDefault)
{
    AddButton(zvkID_OK, zvkTranslate(dictionary, "OK"), isDefault);
}

void zvkMessageDialog::AddCancelButton(bool isDefault)
{
    AddButton(zvkID_CANCEL, zvkTranslate(dictionary, "Cancel"), isDefault);
}

void zvkMessageDialog::AddYesButton(bool isDefault)
{
    AddButton(zvkID_YES, zvkTranslate(dictionary, "Yes"), isDefault);
}

void zvkMessageDialog::AddYesToAllButton(bool isDefault)
{
    AddButton(zvkID_YES_TO_ALL, zvkTranslate(dictionary, "YesToAll"), isDefault);
}

void zvkMessageDialog::AddNoButton(bool isDefault)
{
    AddButton(zvkID_NO, zvkTranslate(dictionary, "No"), isDefault);
}

void zvkMessageDialog::AddAbortButton(bool isDefault)
{
    AddButton(zvkID_ABORT, zvkTranslate(dictionary, "Abort"), isDefault);
}

void zvkMessageDialog::AddRetryButton(bool isDefault)
{
    AddButton(zvkID_RETRY, zvkTranslate(dictionary, "Retry"), isDefault);
}

void zvkMessageDialog::AddSkipButton(bool isDefault)
{
    AddButton(zvkID_SKIP, zvkTranslate(dictionary, "Skip"), isDefault);
}

void zvkMessageDialog::AddSkipToAllButton(bool isDefault)
{
    AddButton(zvkID_SKIP_TO_ALL, zvkTranslate(dictionary, "SkipToAll"), isDefault);
}

void zvkMessageDialog::AddButton(int id, const std::string& caption, bool isDefault)
{
    // The search covers choices and the check box too: once SetDoNotShowAgain has run, a button
    // with id 62 is not added.
    if (FindWindow(id))
        return;
    wxButton* button = zvkCreateButton(this, id, caption);
    if (isDefault) {
        button->SetDefault();
        button->SetFocus();
    }
    // The gap goes before each button but the first, so three buttons have two gaps and the row
    // ends flush right.
    if (!m_buttonRow->IsEmpty())
        m_buttonRow->Add(5, 5);
    m_buttonRow->Add(button);
    fitToContent();
}

void zvkMessageDialog::AddChoice(int id, const std::string& label, bool checked)
{
    if (FindWindow(id))
        return;
    // Done even when the new choice is unchecked: after A is added checked and B unchecked,
    // GetChoice gives -1.
    for (wxRadioButton* choice : m_choices)
        zvkSetRadioButtonValue(choice, false);
    // Each choice stands alone; the dialog keeps them exclusive.
    auto* choice = new wxRadioButton(this, id, zvkToWxString(label), wxDefaultPosition, wxDefaultSize, wxRB_SINGLE,
                                     wxDefaultValidator, "radioButton");
    choice->SetFont(zvkGetDefaultFont());
    zvkSetRadioButtonValue(choice, checked);
    if (m_choices.empty())
        m_textColumn->Add(5, 5);
    m_choices.push_back(choice);
    m_textColumn->Add(choice, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    fitToContent();
}

int zvkMessageDialog::GetChoice() const
{
    for (const wxRadioButton* choice : m_choices) {
        if (choice->GetValue())
            return choice->GetId();
    }
    return -1;
}

void zvkMessageDialog::SetDoNotShowAgain(const std::string& key, int scope)
{
    // Stored before the duplicate test, so a second call switches to the new key and scope while
    // the one box stays.
    m_doNotShowKey = key;
    m_registryScope = scope;
    if (FindWindow(zvkID_DO_NOT_SHOW_AGAIN))
        return;
    auto* box = new wxCheckBox(this, zvkID_DO_NOT_SHOW_AGAIN,
                               zvkToWxString(zvkTranslate(dictionary, "LblDoNotShowThisMessageAgain")),
                               wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "checkBox");
    box->SetFont(zvkGetDefaultFont());
    // Between the message and the buttons.
    m_mainColumn->Insert(1, box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 2 * zvkGetBorderSize());
    fitToContent();
}

int zvkMessageDialog::ShowModal()
{
    if (const auto answer = zvkAskModalHook({zvkMessageBoxKind, zvkToStdString(GetTitle()), m_message})) {
        // Keeps GetReturnCode in step with the returned value. This path does not reach finish, so
        // the do-not-show state is not written.
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

void zvkMessageDialog::saveDoNotShowAgain()
{
    const auto* box = dynamic_cast<wxCheckBox*>(FindWindow(zvkID_DO_NOT_SHOW_AGAIN));
    if (!box || zvkTrim(m_doNotShowKey).empty())
        return;
    zvkRegFile record("HKEY_CURRENT_USER", "message_dialog\\" + m_doNotShowKey, m_registryScope, "Common");
    record.AddBool("is_turned_on", true);
    record.Load();
    // Set after Load, so that the box's state and not the stored one is saved. The sense is
    // inverted: a ticked box stores false.
    record.SetBool("is_turned_on", !box->GetValue());
    record.Save();
}

void zvkMessageDialog::finish(int result)
{
    // Runs for Escape and the close box as well, so a ticked box counts even when no button was
    // pressed.
    saveDoNotShowAgain();
    // EndModal is valid only during a modal run; otherwise the result is just kept as the return
    // code.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void zvkMessageDialog::OnButton(wxCommandEvent& event)
{
    finish(event.GetId());
}

void zvkMessageDialog::OnRadioButton(wxCommandEvent& event)
{
    // With wxRB_SINGLE the toolkit does not clear the other choices, so each click sets the whole
    // list anew; the unique ids leave exactly one checked.
    for (wxRadioButton* choice : m_choices)
        zvkSetRadioButtonValue(choice, choice->GetId() == event.GetId());
}

void zvkMessageDialog::OnCharHook(wxKeyEvent& event)
{
    // Other keys are skipped so that Tab and Enter keep their usual effect. Escape needs this
    // handler because wxDialog looks for a wxID_CANCEL button, while the Cancel button here has id
    // 51.
    if (!GetHandle() || event.GetKeyCode() != WXK_ESCAPE) {
        event.Skip();
        return;
    }
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, GetId());
    close.SetEventObject(this);
    OnClose(close);
    // The modal loop may be waiting for an event.
    wxWakeUpIdle();
}

void zvkMessageDialog::OnClose(wxCloseEvent&)
{
    // The event is not skipped, so wxDialog's own close handling does not run as well; the result
    // is 61 even when a Cancel button is present.
    finish(zvkID_ESCAPE);
}
