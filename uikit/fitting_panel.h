#pragma once
// A panel that keeps one child window, or content of its own, at a fixed
// aspect ratio inside its client area (uikit/fitting_geometry.h). Mouse
// events go on to the parent in the parent's coordinates.
#include "uikit/fitting_geometry.h"
#include "uikit/panel.h"

class zvkFittingPanel : public zvkPanel {
public:
    zvkFittingPanel(wxWindow* parent, int flags, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                    const wxString& name = wxPanelNameStr);

    // Sets or clears the fitted child; no layout by itself. The panel never
    // deletes it.
    void SetChild(wxWindow* child) { m_child = child; }
    wxWindow* GetChild() const { return m_child; }

    // Each runs the fitting layout. A side of 0 or below is ignored.
    void SetAspectRatio(int width, int height);
    void SetOuterMargins(int left, int top, int right, int bottom);
    void SetInnerMargins(int left, int top, int right, int bottom);
    int GetAspectWidth() const { return m_geometry.aspectWidth; }
    int GetAspectHeight() const { return m_geometry.aspectHeight; }

    // The fitting layout, then, with a child, an immediate redraw.
    void Relayout();
    // Places the child (or the panel's own content) in the rectangle for the
    // client area.
    void Fit() override;

    // These hide the window's own minimum-size queries on purpose: they are
    // the content's rules, with margins.
    int GetMinWidth() const;
    int GetMinHeight() const;
    int GetWidthForHeight(int height) const;
    int GetHeightForWidth(int width) const;
    wxRect ComputeChildRect(int clientWidth, int clientHeight) const;
    wxRect GetChildRect(const wxSize& size) const;

    // Lower bounds of the content, and further ones of the minimum size only;
    // owners write them directly.
    int minWidth = 0;
    int minHeight = 0;
    int secondMinWidth = 0;
    int secondMinHeight = 0;

protected:
    // Where the panel's own content goes when no child is set.
    virtual void PlaceContent(int x, int y, int width, int height);
    wxSize DoGetBestSize() const override;

    void OnMouseEvent(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

private:
    zvkFittingGeometry geometry() const;

    zvkFittingGeometry m_geometry; // its minimums are the public fields above
    wxWindow* m_child = nullptr;

    wxDECLARE_EVENT_TABLE();
};
