#pragma once
// Every question and notice of the program: an icon chosen by flag bits, the
// message as a markup label, optional radio choices below it and a row of
// buttons with fixed ids and translated captions. Creating one closes the
// splash window, so that no message opens behind it.
#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxBoxSizer;
class wxRadioButton;

// One flag word holds the icon and the default button. Of the icon bits the
// custom one wins, then the lowest set.
inline constexpr unsigned zvkICON_ERROR = 0x1;
inline constexpr unsigned zvkICON_INFORMATION = 0x2;
inline constexpr unsigned zvkICON_TIP = 0x4;
inline constexpr unsigned zvkICON_QUESTION = 0x8;
inline constexpr unsigned zvkICON_WARNING = 0x10;
inline constexpr unsigned zvkDEFAULT_YES = 0x20;
inline constexpr unsigned zvkDEFAULT_NO = 0x40;
inline constexpr unsigned zvkDEFAULT_CANCEL = 0x100;
inline constexpr unsigned zvkDEFAULT_YES_TO_ALL = 0x200;
inline constexpr unsigned zvkICON_CUSTOM = 0x10000;

// Button ids, which are also the results.
inline constexpr int zvkID_OK = 50;
inline constexpr int zvkID_CANCEL = 51;
inline constexpr int zvkID_YES = 52;
inline constexpr int zvkID_NO = 53;
inline constexpr int zvkID_YES_TO_ALL = 54;
inline constexpr int zvkID_ABORT = 56;
inline constexpr int zvkID_RETRY = 57;
inline constexpr int zvkID_SKIP = 58;
inline constexpr int zvkID_SKIP_TO_ALL = 59;
// The result when Escape or the close box ends the dialog.
inline constexpr int zvkID_ESCAPE = 61;
inline constexpr int zvkID_DO_NOT_SHOW_AGAIN = 62;

// What the modal hook is told the dialog is.
inline constexpr const char* zvkMessageBoxKind = "message box";

// The name of the icon picture for the flags; empty for none or the
// caller's own bitmap.
std::string zvkMessageIconName(unsigned flags);

class zvkMessageDialog : public wxDialog {
public:
    // The parent's top-level window (else the application's top window)
    // becomes the parent. An empty caption shows the program's name. The
    // bitmap is the icon when flags hold zvkICON_CUSTOM.
    zvkMessageDialog(wxWindow* parent, const std::string& message, unsigned flags, const std::string& caption,
                     const wxBitmap& bitmap = wxNullBitmap);

    // Each adds its button with its translated caption. With isDefault the
    // button becomes the default and takes the focus; the last one wins.
    void AddOKButton(bool isDefault);
    void AddCancelButton(bool isDefault);
    void AddYesButton(bool isDefault);
    void AddYesToAllButton(bool isDefault);
    void AddNoButton(bool isDefault);
    void AddAbortButton(bool isDefault);
    void AddRetryButton(bool isDefault);
    void AddSkipButton(bool isDefault);
    void AddSkipToAllButton(bool isDefault);
    // Appended at the right of the row; an id already used in the dialog is
    // ignored.
    void AddButton(int id, const std::string& caption, bool isDefault);

    // A radio button below the message; every earlier choice is unchecked.
    // An id already used in the dialog is ignored.
    void AddChoice(int id, const std::string& label, bool checked);
    // The id of the first checked choice; -1 when none is.
    int GetChoice() const;

    // Adds the "do not show this message again" check box. Ending the dialog
    // then stores whether the message is still to be shown as "is_turned_on"
    // under "message_dialog\<key>" of the current user, in the registry scope
    // given; nothing is stored for a blank key.
    void SetDoNotShowAgain(const std::string& key, int scope);

    // Asks the modal hook first: its answer is the result and nothing is
    // shown. Otherwise the id of the button that ended the dialog, or
    // zvkID_ESCAPE.
    int ShowModal() override;

private:
    void fitToContent();
    void saveDoNotShowAgain();
    // Stores the do-not-show state, then ends the modal run with the result.
    void finish(int result);

    void OnButton(wxCommandEvent& event);
    void OnRadioButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    std::string m_message;
    wxBoxSizer* m_textColumn;
    wxBoxSizer* m_buttonRow;
    wxBoxSizer* m_mainColumn;
    std::vector<wxRadioButton*> m_choices;
    std::string m_doNotShowKey;
    int m_registryScope = 0;

    wxDECLARE_EVENT_TABLE();
};
