#pragma once
// Report lists whose columns show both their headings and their texts whole.
class wxListCtrl;

// Each column as wide as the wider of its heading and its widest item.
void zvkAutoSizeListColumns(wxListCtrl& list);
