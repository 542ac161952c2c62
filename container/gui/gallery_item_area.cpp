/*
 * Calls wxWindow's own AddChild and RemoveChild directly, so the panel layers in between never
 * hear of the children, and keeps the focus on itself.
 */
#include "container/gui/gallery_item_area.h"

zvkGalleryItemArea::zvkGalleryItemArea(wxWindow* parent)
    : zvkMouseForwardingPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN)
{
}

void zvkGalleryItemArea::AddChild(wxWindowBase* child)
{
    wxWindow::AddChild(child);
}

void zvkGalleryItemArea::RemoveChild(wxWindowBase* child)
{
    wxWindow::RemoveChild(child);
}

void zvkGalleryItemArea::SetFocus()
{
    SetFocusIgnoringChildren();
}
