#pragma once
// The legend outside a plot window: a host panel that a window fills with
// one small panel per curve, each showing the curve's sample and name.
#include "uikit/panel.h"

#include <map>

class zvkPlot;
class wxBoxSizer;

class zvkPlotLegend : public zvkPanel {
public:
    // The curve stays the plot window's; the legend only draws it.
    zvkPlotLegend(wxWindow* parent, const zvkPlot* curve);

    const zvkPlot* GetCurve() const { return m_curve; }

protected:
    // The sample, a border's width and the name; a border square without a curve.
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    const zvkPlot* m_curve;
    wxFont m_font;
    int m_nameHeight;

    wxDECLARE_EVENT_TABLE();
};

// Owners make one and assign it to a plot window's legendHost; the window
// clears and refills it with every redraw.
class zvkPlotLegendHost : public zvkPanel {
public:
    explicit zvkPlotLegendHost(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Deletes every legend panel and fits the host to what is left.
    void Clear();
    // A panel for a curve listed in the legend; nothing for any other.
    void AddCurve(const zvkPlot* curve);

    // The legend panel of a curve, or null.
    zvkPlotLegend* FindLegend(const zvkPlot* curve) const;
    std::size_t GetLegendCount() const { return m_legends.size(); }

private:
    wxBoxSizer* m_sizer;
    std::map<const zvkPlot*, zvkPlotLegend*> m_legends;
};
