#pragma once
// The data window of one still image: a BMP file with its attributes
// trailer, or an image handed in from memory. Every setting goes straight to
// the image panel; an optional view-scheme strip under the image follows the
// image and edits its view scheme; the popup offers to print the image on one
// landscape page, which opens in a print preview, and to view it in a viewer
// of its own.
#include "views/qzr_data_window.h"

class wxFrame;
class wxPrintDialogData;
class zvkDocument;
class zvkQZRViewSchemePanel;

class zvkQZRImageWindow : public zvkQZRDataWindow {
public:
    // Without zvkDW_NO_VIEW_SCHEME_PANEL the window has the strip.
    zvkQZRImageWindow(wxWindow* parent, int style, const std::string& title, wxWindowID id = wxID_ANY,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    void SetAttributes(const zvkQZRAttributes& attributes) override;
    void SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter) override;
    void SetCentering(const zvkQZRCenteringMethodParameters& centering) override;
    void SetCalibration(const zvkQZRCalibration& calibration) override;
    void SetCenter(int x, int y) override;
    void ResetEllipse() override;
    void Rotate180() override;
    void SetEllipseSemiaxes(int a, int b) override;
    void SetEllipseAngle(double angle) override;
    void SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme) override;
    void SetSectorSet(const zvkQZRSectorSet& sectorSet) override;
    // The settings in force carry over; the file's own trailer is read over
    // them.
    bool Load() override;
    void Unload() override { }

    // An image from memory; a non-empty one is no longer the window's file.
    void SetImage(const zvkQZRImage& image);

    // Mouse editing and the strip; the window itself stays enabled, so its
    // caption and popup keep working. Always true.
    bool Enable(bool enable = true) override;

    // Printing, step by step: the landscape document titled with the file
    // path (null after the printing layer reported why), the page of the
    // image with its path below it, and the preview that takes the document
    // over (null after "PrintingError" was shown).
    zvkDocument* CreateDocument(wxPrintDialogData& data);
    void PrintPage(zvkDocument& document);
    wxFrame* ShowPreview(const wxPrintDialogData& data, zvkDocument* document);

    // Null with zvkDW_NO_VIEW_SCHEME_PANEL.
    zvkQZRViewSchemePanel* GetViewSchemePanel() const { return m_viewSchemePanel; }

private:
    // The strip shows the scheme, and its sectors button while the image has
    // sectors.
    void syncViewSchemePanel(const zvkQZRViewSchemeParameters& viewScheme, const zvkQZRSectorSet& sectorSet);
    void syncSectorsButton(const zvkQZRSectorSet& sectorSet);

    void OnViewSchemeChanged(wxCommandEvent& event);
    void OnPopupOpening(wxCommandEvent& event);
    void OnPrintImage(wxCommandEvent& event);
    void OnView(wxCommandEvent& event);

    zvkQZRViewSchemePanel* m_viewSchemePanel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
