/*
 * Masks a copy of the bitmap and adds it as a normal or a check tool.
 */
#include "uikit/toolbar_tool.h"

#include "uikit/wx_string.h"

#include <wx/bitmap.h>
#include <wx/toolbar.h>

void zvkAddTool(wxToolBar* toolbar, int id, const wxBitmap& bitmap, const std::string& shortHelp,
                const wxColour& maskColour, bool toggle)
{
    if (!toolbar)
        return;
    wxBitmap masked = bitmap;
    // The bitmap takes ownership of the mask; an invalid bitmap gets none.
    if (masked.IsOk())
        masked.SetMask(new wxMask(masked, maskColour));
    toolbar->AddTool(id, wxString(), masked, wxNullBitmap, toggle ? wxITEM_CHECK : wxITEM_NORMAL,
                     zvkToWxString(shortHelp), wxString(), nullptr);
}
