#pragma once
// Edits a centering method: a choice of the six methods and the point that
// the specified-point method uses, shown 1-based and editable only while
// that method is chosen. Its Set center button reports
// zvkEVT_CENTERING_METHOD_CHANGED.
#include "imaging/qzr_centering_method_parameters.h"
#include "uikit/panel.h"

#include <wx/event.h>

class wxButton;
class wxStaticBox;
class zvkChoiceCtrl;
class zvkULongTextCtrl;

// A command event with the panel's id and the panel as its object, on its
// way up through the parents.
wxDECLARE_EVENT(zvkEVT_CENTERING_METHOD_CHANGED, wxCommandEvent);

class zvkQZRCenteringMethodPanel : public zvkPanel {
public:
    // Without withSetCenterButton the button is made but stays hidden.
    zvkQZRCenteringMethodPanel(wxWindow* parent, wxWindowID id, bool withGroupBox, bool withSetCenterButton);

    void SetParameters(const zvkQZRCenteringMethodParameters& parameters);
    // The point from the fields less one; a field whose text is no number
    // gives its default (160, 120), and each is limited to 1..1024.
    zvkQZRCenteringMethodParameters GetParameters();

    // The choice, the button and the group box; the point's fields can only
    // be enabled while the specified-point method is chosen. The panel window
    // itself keeps its state. Always true.
    bool Enable(bool enable = true) override;
    // The panel's own colour and the button's.
    bool SetBackgroundColour(const wxColour& colour) override;

    zvkChoiceCtrl* GetMethodChoice() const { return m_methodChoice; }
    wxButton* GetSetCenterButton() const { return m_setCenterButton; }
    wxStaticBox* GetGroupBox() const { return m_groupBox; }
    zvkULongTextCtrl* GetXField() const { return m_xField; }
    zvkULongTextCtrl* GetYField() const { return m_yField; }

private:
    void layOut(bool withSetCenterButton);
    void enablePointFields(bool enable);

    void OnSetCenter(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);

    wxStaticBox* m_groupBox = nullptr;
    zvkChoiceCtrl* m_methodChoice = nullptr;
    wxButton* m_setCenterButton = nullptr;
    zvkULongTextCtrl* m_xField = nullptr;
    zvkULongTextCtrl* m_yField = nullptr;
};
