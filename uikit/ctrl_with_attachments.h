#pragma once
// An entry control with its label in front and its attached windows (a spin
// button, picker buttons) behind it, in one row sizer: a form places the
// row, not the control, into its own layout. The label and the attachments
// are children of the control's parent and are enabled and disabled with
// the control.
#include "uikit/panel.h"
#include "uikit/static_text.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

template <class T>
class zvkCtrlWithAttachments : public T {
public:
    // Two-step creation, for the text control, which makes its native window
    // with a style and a validator of its own.
    zvkCtrlWithAttachments() = default;
    // A choice without items and style, or a panel with tab traversal.
    zvkCtrlWithAttachments(wxWindow* parent, wxWindowID id);
    ~zvkCtrlWithAttachments() override;

    // The row of label, control and attachments, made at the first call.
    // Whatever layout it is put into owns it. (This hides the window's own
    // sizer, which wxWindow::GetSizer still gives.)
    wxBoxSizer* GetSizer();

    // The window's own label (a text control's text) stays reachable.
    using T::SetLabel;
    // The label in front of the control, made at the first call; a later call
    // only replaces its text. A positive width wraps the text there and fixes
    // the label's width; alignment wxRIGHT or wxCENTRE places the text in it.
    zvkStaticText* SetLabel(const std::string& text, int width, int alignment);

    // Behind the control, with 3 pixels before it; early puts it right after
    // the control, before the attachments already there. Null is ignored.
    void AddAttachment(wxWindow* window, bool early);

    // The control keeps this width in the row from now on; below 1 means its
    // current width.
    void SetCtrlWidth(int width);

    // The label and the attachments follow; then OnEnable. The base's result.
    bool Enable(bool enable = true) override;

    // The spin button behind the control, made at the first call. Its arrow
    // events (line up, line down) reach the control's own event table first.
    wxSpinButton* GetSpinButton(wxWindowID id);

    // The minimum size when both of its sides are set, else the best size.
    void FitToMinSize();

    // The control fills the row's height instead of being centred in it.
    bool expandVertically = false;

protected:
    // A fixed control is as wide as it is.
    wxSize DoGetBestSize() const override;

    // Runs at the end of every Enable.
    virtual void OnEnable(bool /*enable*/) { }

private:
    // Within the room the form gave the row.
    void layOutRow();
    void OnSpinButtonDestroyed(wxWindowDestroyEvent& event);
    // Takes the forwarder off the spin button's handler chain: a window must
    // not die with another's handler pushed on it.
    void releaseSpinButton();

    wxBoxSizer* m_rowSizer = nullptr;
    std::vector<wxWeakRef<wxWindow>> m_attachments;
    wxSpinButton* m_spinButton = nullptr;
    // Pushed on the spin button in the control's place (a window cannot be
    // part of another's handler chain); hands the arrows to the control.
    std::unique_ptr<wxEvtHandler> m_spinForwarder;
    wxWeakRef<zvkStaticText> m_label;
    bool m_fixedWidth = false;
};

template <>
zvkCtrlWithAttachments<wxChoice>::zvkCtrlWithAttachments(wxWindow* parent, wxWindowID id);
template <>
zvkCtrlWithAttachments<zvkPanel>::zvkCtrlWithAttachments(wxWindow* parent, wxWindowID id);

extern template class zvkCtrlWithAttachments<wxTextCtrl>;
extern template class zvkCtrlWithAttachments<wxChoice>;
extern template class zvkCtrlWithAttachments<zvkPanel>;
