/*
 * Draws one curve's sample beside its name on a small panel, and stacks such panels in a host that
 * sizes itself to them. Adding or clearing panels changes the sizer, lays it out and then fits the
 * host, so the host's size follows its content. The host also keeps a map from curve to panel for
 * lookups; both sides hold plain curve pointers, so the panels must go before the curves do.
 */
#include "charts/plot_legend.h"

#include "charts/plot.h"
#include "charts/plot_layout.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "uikit/wx_string.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

wxBEGIN_EVENT_TABLE(zvkPlotLegend, zvkPanel)
    EVT_PAINT(zvkPlotLegend::OnPaint)
    EVT_ERASE_BACKGROUND(zvkPlotLegend::OnEraseBackground)
wxEND_EVENT_TABLE()

namespace {

wxFont legendFont()
{
    wxFont font = zvkGetStandardFont();
    font.SetPointSize(8);
    return font;
}

} // namespace

zvkPlotLegend::zvkPlotLegend(wxWindow* parent, const zvkPlot* curve)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel"),
      m_curve(curve),
      m_font(legendFont()),
      m_nameHeight(zvkGetTextHeight("Gg", m_font))
{
    // wxAutoBufferedPaintDC in OnPaint requires this style, and OnPaint then has to fill the whole
    // client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetSize(GetBestSize());
}

wxSize zvkPlotLegend::DoGetBestSize() const
{
    if (!m_curve)
        return wxSize(zvkGetBorderSize(), zvkGetBorderSize());
    // The same sum places the text in OnPaint, so a change to one needs the other or the name is
    // cut off.
    return wxSize(zvkGetBorderSize() + zvkGetTextWidth(m_curve->GetName(), m_font) + zvkPlotSampleWidth, m_nameHeight);
}

void zvkPlotLegend::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour background = GetBackgroundColour();
    dc.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    const wxSize size = GetClientSize();
    dc.DrawRectangle(0, 0, size.x, size.y);
    if (!m_curve)
        return;
    m_curve->DrawSample(&dc, 0, 0, zvkPlotSampleWidth, m_nameHeight, true);
    dc.SetTextForeground(GetForegroundColour());
    dc.SetTextBackground(background);
    dc.SetFont(m_font);
    dc.DrawText(zvkToWxString(m_curve->GetName()), zvkGetBorderSize() + zvkPlotSampleWidth, 0);
}

void zvkPlotLegend::OnEraseBackground(wxEraseEvent&)
{
}

zvkPlotLegendHost::zvkPlotLegendHost(wxWindow* parent, wxWindowID id)
    : zvkPanel(parent, id), m_sizer(new wxBoxSizer(wxVERTICAL))
{
    SetSizer(m_sizer);
}

void zvkPlotLegendHost::Clear()
{
    // The map only borrows the panels; Clear(true) on the sizer destroys them, so the entries go
    // first.
    m_legends.clear();
    m_sizer->Clear(true);
    m_sizer->Layout();
    Fit();
}

void zvkPlotLegendHost::AddCurve(const zvkPlot* curve)
{
    if (!curve || !curve->inLegend)
        return;
    auto* legend = new zvkPlotLegend(this, curve);
    m_sizer->Add(legend, 0, wxALIGN_CENTER, 0);
    m_legends[curve] = legend;
    m_sizer->Layout();
    Fit();
}

zvkPlotLegend* zvkPlotLegendHost::FindLegend(const zvkPlot* curve) const
{
    const auto found = m_legends.find(curve);
    return found == m_legends.end() ? nullptr : found->second;
}
