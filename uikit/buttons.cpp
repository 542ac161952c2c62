/*
 * Derives a button size from the measured label and applies it to native buttons, using one font
 * for both measuring and display.
 */
#include "uikit/buttons.h"

#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "uikit/wx_string.h"

#include <wx/button.h>

#include <algorithm>

wxSize zvkGetButtonSize(const std::string& label, const wxFont& font)
{
    const wxSize extent = zvkGetTextExtent(label, font);
    const wxSize standard = wxButton::GetDefaultSize();
    // Each side is decided separately: a 100 by 20 label with an 80 by 30 standard gives 120 by
    // 30.
    return wxSize(std::max(extent.x + 20, standard.x), std::max(extent.y + 5, standard.y));
}

wxButton* zvkCreateButton(wxWindow* parent, int id, const std::string& label, const wxPoint& position)
{
    auto* button = new wxButton(parent, id, zvkToWxString(label), position, wxDefaultSize, 0, wxDefaultValidator,
                                "button");
    const wxFont font = zvkGetDefaultFont();
    button->SetFont(font);
    button->SetSize(zvkGetButtonSize(label, font));
    return button;
}
