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

zvkAliasedDrawing::zvkAliasedDrawing(wxDC& dc)
    : m_context(dc.GetGraphicsContext())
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
