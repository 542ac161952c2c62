/*
 * Combines style bits before construction and adjusts frame and size afterwards. The shared
 * default style is read at each call for flat buttons, so changing it leaves existing buttons as
 * they are.
 */
#include "uikit/advanced_button_factory.h"

#include "uikit/advanced_button.h"
#include "uikit/buttons.h"
#include "uikit/fonts.h"

unsigned zvkDefaultButtonStyle = zvkAdvancedButtonHoverMode;

zvkAdvancedButton* zvkCreateAdvancedButton(wxWindow* parent, int id, const std::string& label, const wxBitmap& bitmap,
                                           unsigned style, const wxPoint& position, bool fitWidth)
{
    auto* button = new zvkAdvancedButton(parent, id, label, bitmap, style | zvkDefaultButtonStyle, position);
    button->SetBorderFromBackground(3);
    // The accent colour.
    button->hoverBorderColour = wxColour(255, 163, 0);
    if (fitWidth && !label.empty()) {
        const int needed = zvkGetButtonSize(label, zvkGetDefaultFont()).x;
        const wxSize size = button->GetSize();
        // A button 60 wide that needs 90 becomes 90 and keeps its height. The minimum size stops a
        // sizer from shrinking it back.
        if (size.x > 0 && size.x < needed) {
            button->SetSize(needed, size.y);
            button->SetMinSize(wxSize(needed, size.y));
        }
    }
    return button;
}

zvkAdvancedButton* zvkCreateBitmapButton(wxWindow* parent, int id, const wxBitmap& bitmap, bool toggle)
{
    unsigned style = zvkAdvancedButtonHoverMode | zvkAdvancedButton3DFrame;
    if (toggle)
        style |= zvkAdvancedButtonToggle;
    return new zvkAdvancedButton(parent, id, "", bitmap, style);
}
