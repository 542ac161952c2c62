#pragma once
// The validator every text control carries: it filters typed characters,
// moves the focus to a neighbour on an arrow at either end of the text, and
// checks the text's validity on every change. It sees the control's events
// before the control does.
#include <wx/validate.h>
#include <wx/weakref.h>

#include <functional>

class wxKeyEvent;
class zvkTextCtrl;

// A key press as a character filter sees it.
struct zvkTypedKey {
    int code = 0;             // the typed character's code point, else the key code (WXK_...)
    bool isCharacter = false; // the key types a character

    // Printable characters, and keys with codes 32 to 300 other than Delete
    // (127): the keys a filter is shown unless it asks for all of them.
    bool TypesText() const;

    static zvkTypedKey FromEvent(const wxKeyEvent& event);
};

// True accepts the key.
using zvkCharacterFilter = std::function<bool(zvkTextCtrl& control, const zvkTypedKey& key)>;
using zvkValidityCheck = std::function<bool(zvkTextCtrl& control)>;

class zvkTextCtrlValidator : public wxValidator {
public:
    explicit zvkTextCtrlValidator(zvkTextCtrl* control);
    // Every field but filterAllKeys, which starts off in the copy.
    zvkTextCtrlValidator(const zvkTextCtrlValidator& other);
    wxObject* Clone() const override;

    // The validator only filters and colours: it never holds a dialog back
    // and moves no data.
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

    // Previous gets the focus on Left or Up at the start of the text, next on
    // Right or Down at its end; null for none.
    void SetNeighbours(wxWindow* previous, wxWindow* next);
    void SetValidityCheck(zvkValidityCheck check);
    void SetCharacterFilter(zvkCharacterFilter filter);
    // Shows the filter every key, editing keys too.
    void SetFilterAllKeys(bool on);

    bool HasValidityCheck() const { return static_cast<bool>(m_validityCheck); }
    // The check's result; a disabled control and one without a check count
    // as valid.
    bool IsTextValid() const;

private:
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);

    zvkTextCtrl* m_control;
    wxWeakRef<wxWindow> m_nextWindow;
    wxWeakRef<wxWindow> m_previousWindow;
    zvkValidityCheck m_validityCheck;
    zvkCharacterFilter m_characterFilter;
    bool m_filterAllKeys = false;

    wxDECLARE_EVENT_TABLE();
};
