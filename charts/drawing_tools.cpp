/*
 * Supplies shared pens and brushes and draws in whole pixels. The guard saves the context's
 * antialiasing mode when built and restores it when destroyed, so guards may be nested.
 */
#include "charts/drawing_tools.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>

wxPen zvkSharedPen(const wxColour& colour, int width, wxPenStyle style)
{
    if (!colour.IsOk())
        return wxNullPen;
    return *wxThePenList->FindOrCreatePen(colour, width, style);
}

wxBrush zvkSharedBrush(const wxColour& colour, wxBrushStyle style)
{
    if (!colour.IsOk())
        return wxNullBrush;
    return *wxTheBrushList->FindOrCreateBrush(colour, style);
}

void zvkFillVerticalGradient(wxDC& dc, int x, int y, int width, int height, const wxColour& top, const wxColour& bottom)
{
    zvkAliasedDrawing aliased(dc);
    dc.SetPen(*wxTRANSPARENT_PEN);
    // From 0 to 255 over 100 rows, row 50 gives 127 and the last row 252, just short of the bottom
    // colour. With a height of 0 the loop never runs, so nothing is divided by zero.
    const auto channel = [height](int from, int to, int row) { return from + ((to - from) * row) / height; };
    for (int i = 0; i < height; ++i) {
        const wxColour colour(channel(top.Red(), bottom.Red(), i), channel(top.Green(), bottom.Green(), i),
                              channel(top.Blue(), bottom.Blue(), i));
        // Built directly, so the shared brush list doesn't gain an entry for each row.
        dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(x, y + i, width, 1);
    }
}

zvkAliasedDrawing::zvkAliasedDrawing(wxDC& dc) : m_context(dc.GetGraphicsContext())
{
    if (!m_context)
        return;
    m_previousMode = m_context->GetAntialiasMode();
    m_context->SetAntialiasMode(wxANTIALIAS_NONE);
}

zvkAliasedDrawing::~zvkAliasedDrawing()
{
    if (m_context)
        m_context->SetAntialiasMode(static_cast<wxAntialiasMode>(m_previousMode));
}
