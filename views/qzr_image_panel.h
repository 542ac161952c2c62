#pragma once
// The window that shows a QZR image with its overlays, stretched over its
// whole client area, reports the pixel under the pointer and lets the user
// correct the image with the mouse: drag the centre, turn the sector scheme,
// move one edge of a Shift-highlighted sector, resize the ellipse (Ctrl),
// and read a point's values while the right button is held. Finished edits
// are announced to the parent (qzr_image_panel_events.h). Every change of
// the picture is painted at once from a back buffer.
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "uikit/panel.h"
#include "views/image_panel_geometry.h"
#include "views/qzr_image_panel_events.h"

#include <wx/bitmap.h>

class zvkToolTip;

class zvkQZRImagePanel : public zvkPanel {
public:
    explicit zvkQZRImagePanel(wxWindow* parent);
    ~zvkQZRImagePanel() override;

    // The picture with its overlays at the image's size, or at the client
    // size with fit (and always for an empty image); copied to the target at
    // (0, 0) when one is given. The null bitmap when that size is empty.
    wxBitmap Draw(wxDC* target, bool fit);

    // Drops the image and shows the empty picture.
    void Clear();
    // A copy of the image, recoloured by its own view scheme.
    void SetImage(const zvkQZRImage& image, bool redraw);
    // The same, taking over what image holds.
    void SetImage(zvkQZRImage&& image, bool redraw);
    void SetAttributes(const zvkQZRAttributes& attributes);
    void SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter);
    void SetCenteringMethod(const zvkQZRCenteringMethodParameters& centeringMethod);
    void SetOrientation(double angle);
    void SetSectorSet(const zvkQZRSectorSet& sectorSet);
    void SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme);
    void SetEllipseSemiaxes(int a, int b);
    void SetCalibration(const zvkQZRCalibration& calibration);
    // Image pixels; redraws only when the centre changed.
    void SetCenter(int x, int y);
    // Both tell the parent what they changed.
    void Rotate180();
    void ResetGeometry();

    const zvkQZRViewSchemeParameters* GetViewScheme() const;
    const zvkQZRImage& GetImage() const { return m_image; }

    // The refresh happens only when the panel is shown on screen.
    void SetEditable(bool editable, bool refresh);
    void ClearEditable();
    bool IsEditable() const { return m_editable; }
    // Whether a rotation with a highlighted sector moves that sector's edge.
    void SetSectorEdgesEditable(bool editable) { m_sectorEdgesEditable = editable; }

    // The picture at the image's own size with its overlays.
    zvkImage GetScreenImage();
    bool CopyToClipboard();

    // The mapping between client positions and image pixels.
    wxPoint PanelToImage(int x, int y) const;
    wxPoint ImageToPanel(int column, int row) const;
    void SnapToPixel(wxMouseEvent& event) const;
    // The angle of the pixel about the image centre.
    double AngleAt(int column, int row) const;

    int GetHighlightedSector() const { return m_highlightedSector; }
    wxPoint GetCentreOnScreen() const { return m_centreOnScreen; }
    // The floating read-out of a gesture, null when none.
    zvkToolTip* GetToolTip() const { return m_toolTip; }
    // What the client shows now, point-information marks included.
    const wxBitmap& GetBackBuffer();

private:
    class BusyScope;

    // After the image changed: recolour, and place the centre on screen.
    void applyImage(bool redraw);
    void placeCentreOnScreen();
    // Changes the image's geometry by the given member of the image, shows
    // the result and tells the parent what changed.
    void changeGeometry(void (zvkQZRImage::*change)());
    // Draws the back buffer anew and paints it at once.
    void redraw();
    // Paints the back buffer at once, as it is.
    void paintNow();
    bool hasUsableClient() const;
    zvkPanelExtent horizontalExtent() const;
    zvkPanelExtent verticalExtent() const;
    const zvkQZRViewSchemeParameters& viewScheme() const { return m_image.GetAttributes().GetViewScheme(); }
    bool showsEditableOverlays() const;

    // The read-out of the pixel under the pointer.
    void SendMouseMove(const wxMouseEvent& event, bool inGesture);
    // The tooltip with a point's values and marks from the centre to it.
    void ShowPointInfo(wxPoint position);
    // Blue on a light picture, green on a dark one, judged by its (0, 0).
    wxColour PickContrastColour() const;

    void ensureToolTip();
    void destroyToolTip();
    void showToolTipNearCorner(const std::string& text);
    void captureMouse();
    void releaseMouse();
    void notifyParent(wxEventType type);

    void MoveCentre(int x, int y);
    void BeginRotation(int x, int y);
    void RotateTo(int x, int y);
    void ResizeEllipse(int x, int y);
    void UpdateSectorHighlight(const wxMouseEvent& event);

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    zvkQZRImage m_image;
    zvkToolTip* m_toolTip = nullptr;
    bool m_leftGesture = false;
    bool m_pointInfo = false;
    bool m_ellipseResize = false;
    wxPoint m_pressPoint{-1, -1};
    zvkSemiaxes m_semiaxesAtPress{-1, -1};
    bool m_rotating = false;
    bool m_startEdge = false;
    bool m_endEdge = false;
    int m_highlightedSector = -1;
    double m_angleAtPress = 0.0;
    double m_orientationAtPress = 0.0;
    zvkQZRSectorSet m_sectorsAtPress;
    wxPoint m_centreOnScreen{-1, -1};
    bool m_editable = false;
    bool m_sectorEdgesEditable = false;
    bool m_busy = false;
    wxBitmap m_backBuffer;
    // The picture is drawn when it is next painted or asked for: a panel out
    // of sight, or resized again before it paints, draws nothing.
    bool m_backBufferStale = true;

    wxDECLARE_EVENT_TABLE();
};
