#pragma once
// The area in which the container places its item windows. Items never take
// the focus themselves, so the toolkit's bookkeeping of focusable children is
// brought up to date only when the area is given the focus: kept current on
// every added or removed item, it would look through all items and their
// windows each time, and loading hundreds of items would take the square of
// their number.
#include "uikit/mouse_forwarding_panel.h"

class zvkGalleryItemArea : public zvkMouseForwardingPanel {
public:
    explicit zvkGalleryItemArea(wxWindow* parent);

    void AddChild(wxWindowBase* child) override;
    void RemoveChild(wxWindowBase* child) override;
    void SetFocus() override;
};
