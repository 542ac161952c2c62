#pragma once
// What the date, time and date-and-time dialogs share: a caption from the
// control's dictionary, OK and Cancel under the panel with Cancel's right
// edge on the panel's, a client area 5 pixels round the content, and a modal
// run that asks the modal hook first.
#include <wx/dialog.h>

#include <string>

inline constexpr const char* zvkDateTimeCtrlDictionary = "tr_DateTimeCtrl";

class zvkPickerDialog : public wxDialog {
public:
    // 5100 (OK) or 5101 (Cancel, Escape, the close box). A hook answer of
    // 5100 with a text hands the text to TakeAnswer, as if the user had
    // picked that value.
    int ShowModal() override;

protected:
    // The dialog's parent is the window's top-level ancestor.
    zvkPickerDialog(wxWindow* parent, const std::string& titleKey, const char* modalKind);

    // The buttons go under the rectangle, which lies at (5, 5); then the
    // dialog takes its size and moves to the centre of the screen.
    void AddButtons(const wxRect& content);

    // The start value in basic ISO form, shown to the modal hook.
    virtual std::string GetValueText() const = 0;
    // The value a hook's answer gives; false leaves the dialog unchanged.
    virtual bool TakeAnswer(const std::string& text) = 0;

private:
    const char* m_modalKind;
};
