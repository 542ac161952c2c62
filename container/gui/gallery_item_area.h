#pragma once
// The area in which the container places its item windows. The area itself
// takes the keyboard for the gallery's keys: handed on, as the toolkit does
// for a panel, the focus would go to an item's picture, which GTK does not
// let take it while the toolkit counts it as focused, and keys went nowhere.
// Since the focus is never handed on, the toolkit's bookkeeping of focusable
// children is not kept either: on every added or removed item it would look
// through all items and their windows, and loading hundreds of items would
// take the square of their number.
#include "uikit/mouse_forwarding_panel.h"

class zvkGalleryItemArea : public zvkMouseForwardingPanel {
public:
    explicit zvkGalleryItemArea(wxWindow* parent);

    void AddChild(wxWindowBase* child) override;
    void RemoveChild(wxWindowBase* child) override;
    void SetFocus() override;
};
