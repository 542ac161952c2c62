#pragma once
// The numbers and tints of the subject lists' rows. Every change of an item
// costs the toolkit's list a measuring of its text on a new device context,
// so only what differs from what the row shows is set: rebuilding thousands
// of rows then costs what it must.
#include <wx/colour.h>
#include <wx/font.h>

#include <string>

class wxListCtrl;

// The tint of every second row: the background brightened until its strongest
// channel is 255.
wxColour zvkBrightenedRowColour(const wxColour& background);
// The background of the row n counted from 0 on a list of that background:
// white, every second row tinted.
wxColour zvkStripedRowColour(long row, const wxColour& background);
// "n." for the row n counted from 0.
std::string zvkRowNumberText(long row);

void zvkSetRowText(wxListCtrl* list, long row, const std::string& text);
void zvkSetRowBackground(wxListCtrl* list, long row, const wxColour& colour);
void zvkSetRowFont(wxListCtrl* list, long row, const wxFont& font);
void zvkSetRowImage(wxListCtrl* list, long row, int image);
