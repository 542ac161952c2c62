#pragma once
// The toolkit's entry field: the native text control with a character filter
// and a validity check run by its validator, colours that show its state
// (read-only, invalid, disabled, normal), and notifications when an edit is
// finished and when the text really changed. Both notifications are command
// events with the control's id that travel up to its parents.
#include "uikit/ctrl_with_attachments.h"
#include "uikit/text_ctrl_validator.h"

#include <wx/event.h>

// The control lost the focus.
wxDECLARE_EVENT(zvkEVT_TEXT_CTRL_COMMITTED, wxCommandEvent);
// After COMMITTED when the text differs from the committed text, and after
// every spin step.
wxDECLARE_EVENT(zvkEVT_TEXT_CTRL_CHANGED, wxCommandEvent);

class zvkTextCtrl : public zvkCtrlWithAttachments<wxTextCtrl> {
public:
    // Style flags.
    enum : unsigned {
        ReadOnly = 0x01,
        MultiLine = 0x02, // the control fills its row's height
        Password = 0x04,
        HorizontalScrollBar = 0x08, // multi-line only, as the next two
        NoVerticalScrollBar = 0x10,
        HorizontalScrolling = 0x20,
        SimpleBorder = 0x40,
        NoBorder = 0x80,
        RichEdit = 0x100,     // also keeps the toolkit's colours
        Hexadecimal = 0x1000, // unsigned number fields only
    };

    zvkTextCtrl(wxWindow* parent, wxWindowID id, unsigned styleFlags = 0);

    // The text set becomes the committed text; the text-updated event follows.
    void SetValue(const wxString& text) override;

    // Whether the invalid colours show; runs the validity check when there
    // is one.
    void Revalidate(bool showInvalidState);
    // Null means always valid. Run on every change of the text.
    void SetValidityCheck(zvkValidityCheck check);
    // The windows that Left or Up at the start of the text and Right or Down
    // at its end move the focus to; null for none.
    void SetNeighbours(wxWindow* previous, wxWindow* next);
    // Shows the character filter every key, editing keys too.
    void SetFilterAllKeys(bool on);

    unsigned GetStyleFlags() const { return m_styleFlags; }
    // The result of the latest validity check was false.
    bool IsInvalid() const { return m_invalid; }

protected:
    // Sends zvkEVT_TEXT_CTRL_CHANGED.
    virtual void OnValueChanged();
    void SetCharacterFilter(zvkCharacterFilter filter);
    void SendNotification(wxEventType type);
    void OnEnable(bool enable) override;

private:
    friend class zvkTextCtrlValidator;

    struct ColourPair {
        wxColour background;
        wxColour text;
    };

    zvkTextCtrlValidator* textValidator();
    // Stores the result of a validity check, recolouring when it changed.
    void SetInvalid(bool invalid);
    void applyStateColours();
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    bool m_invalid = false;
    unsigned m_styleFlags;
    bool m_showInvalidState = false;
    ColourPair m_readOnlyColours;
    ColourPair m_invalidColours;
    ColourPair m_disabledColours;
    ColourPair m_normalColours;
    // The text when the control last got the focus or was last set.
    wxString m_committedText;

    wxDECLARE_EVENT_TABLE();
};
