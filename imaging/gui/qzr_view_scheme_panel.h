#pragma once
// A one-row tool strip that edits a view scheme: the colouring choice and
// five toggle buttons (capture mode, noise, ellipse, sectors, list view).
// Every change is reported with zvkEVT_VIEW_SCHEME_CHANGED; the owner then
// reads the whole record.
#include "imaging/qzr_view_scheme_parameters.h"
#include "uikit/panel.h"

#include <wx/event.h>

class wxBoxSizer;
class wxStaticBox;
class zvkAdvancedButton;
class zvkChoiceCtrl;

// A command event with the strip's id and the strip as its object, on its
// way up through the parents.
wxDECLARE_EVENT(zvkEVT_VIEW_SCHEME_CHANGED, wxCommandEvent);

// Options of the strip: the group box, and the controls it hides.
enum : unsigned {
    zvkViewSchemeGroupBox = 0x01,
    zvkViewSchemeHideSectors = 0x02,
    zvkViewSchemeHideEllipse = 0x04,
    zvkViewSchemeHideNoise = 0x08,
    zvkViewSchemeHideCaptureMode = 0x10,
    zvkViewSchemeHideColoring = 0x20,
    zvkViewSchemeHideListView = 0x40,
};

class zvkQZRViewSchemePanel : public zvkPanel {
public:
    zvkQZRViewSchemePanel(wxWindow* parent, wxWindowID id, unsigned options);

    // A hidden button reads as released. The spline curves follow the
    // ellipse while the program's spline mode is on.
    zvkQZRViewSchemeParameters GetViewScheme() const;
    // Hidden buttons take their states too.
    void SetViewScheme(const zvkQZRViewSchemeParameters& scheme);

    // The strip's minimal size follows when the button's visibility changes.
    void ShowSectorsButton(bool show);
    void ShowListViewButton(bool show);

    // The group box, the choice and every button but the list view's; the
    // strip window itself keeps its state. Whether the choice changed state.
    bool Enable(bool enable = true) override;
    // The strip's own colour and that of every button but the list view's.
    bool SetBackgroundColour(const wxColour& colour) override;

    unsigned GetHiddenControls() const { return m_hidden; }
    wxStaticBox* GetGroupBox() const { return m_groupBox; }
    zvkChoiceCtrl* GetColoringChoice() const { return m_coloringChoice; }
    zvkAdvancedButton* GetSectorsButton() const { return m_sectorsButton; }
    zvkAdvancedButton* GetEllipseButton() const { return m_ellipseButton; }
    zvkAdvancedButton* GetNoiseButton() const { return m_noiseButton; }
    zvkAdvancedButton* GetCaptureModeButton() const { return m_captureModeButton; }
    zvkAdvancedButton* GetListViewButton() const { return m_listViewButton; }

private:
    zvkAdvancedButton* makeButton(int idOffset, const char* bitmap, const wxColour& mask, const char* toolTip,
                                  bool pressed, int side);
    void layOut();
    void showButton(zvkAdvancedButton* button, unsigned bit, bool show);
    // Pressed and shown.
    bool isOn(const zvkAdvancedButton* button, unsigned bit) const;
    void sendChanged();

    wxStaticBox* m_groupBox = nullptr;
    zvkChoiceCtrl* m_coloringChoice = nullptr;
    zvkAdvancedButton* m_sectorsButton = nullptr;
    zvkAdvancedButton* m_ellipseButton = nullptr;
    zvkAdvancedButton* m_noiseButton = nullptr;
    zvkAdvancedButton* m_captureModeButton = nullptr;
    zvkAdvancedButton* m_listViewButton = nullptr;
    wxBoxSizer* m_row = nullptr;
    unsigned m_hidden;
};
