/*
 * Computes the numbers and stripe colours of list rows and sets a row's text, colour, font and
 * picture. Each setter reads what the row holds and writes only when that differs, so callers may
 * repeat a call freely.
 */
#include "shell/list_row_looks.h"

#include "uikit/wx_string.h"

#include <wx/listctrl.h>

#include <algorithm>

wxColour zvkBrightenedRowColour(const wxColour& background)
{
    // All channels rise by the same amount, so none passes 255: 212, 208, 200 is lifted by 43 to
    // 255, 251, 243.
    const int lift = 255 - std::max({background.Red(), background.Green(), background.Blue()});
    return wxColour(background.Red() + lift, background.Green() + lift, background.Blue() + lift);
}

wxColour zvkStripedRowColour(long row, const wxColour& background)
{
    return row % 2 == 0 ? *wxWHITE : zvkBrightenedRowColour(background);
}

std::string zvkRowNumberText(long row)
{
    std::string number = std::to_string(row + 1);
    number += '.';
    return number;
}

void zvkSetRowText(wxListCtrl* list, long row, const std::string& text)
{
    const wxString shown = zvkToWxString(text);
    if (list->GetItemText(row) != shown)
        list->SetItemText(row, shown);
}

void zvkSetRowBackground(wxListCtrl* list, long row, const wxColour& colour)
{
    if (list->GetItemBackgroundColour(row) != colour)
        list->SetItemBackgroundColour(row, colour);
}

void zvkSetRowFont(wxListCtrl* list, long row, const wxFont& font)
{
    if (list->GetItemFont(row) != font)
        list->SetItemFont(row, font);
}

void zvkSetRowImage(wxListCtrl* list, long row, int image)
{
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    // The mask asks for the picture alone. A row that cannot be read counts as different.
    if (!list->GetItem(item) || item.GetImage() != image)
        list->SetItemImage(row, image);
}
