#pragma once
// Report lists whose scroll bars always show, so that a table wider or longer
// than its place shows there is more of it. GTK's overlay scroll bars appear
// only while the pointer moves over the table, and until then its last
// columns and rows look cut off.
#include <wx/gdicmn.h>

class wxListCtrl;

void zvkKeepListScrollBarsShown(wxListCtrl& list);

// The least size at which GTK can draw the list with its scroll bars. The
// toolkit places a list at whatever size it is given, and in a smaller place
// the scroll bars would be given a negative length.
wxSize zvkGetListLeastSize(const wxListCtrl& list);
