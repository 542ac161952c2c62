#include "uikit/clipping_region.h"

#include <wx/dc.h>

zvkClippingRegion::zvkClippingRegion(wxDC* dc, const zvkRect& rect)
{
    if (!dc || !dc->IsOk())
        return;
    m_dc = dc;
    // wx intersects a new region with the one in force.
    m_dc->DestroyClippingRegion();
    m_dc->SetClippingRegion(rect.position.x, rect.position.y, rect.size.x, rect.size.y);
}

zvkClippingRegion::~zvkClippingRegion()
{
    if (m_dc)
        m_dc->DestroyClippingRegion();
}
