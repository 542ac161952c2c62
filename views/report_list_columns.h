#pragma once
// Fits the two columns of a report list to its client width: the first as
// wide as its widest text in the default font, the second the rest.
class wxListCtrl;

void zvkFitListColumns(wxListCtrl* list);
