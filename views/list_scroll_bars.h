#pragma once
// Report lists whose scroll bars always show, so that a table wider or longer
// than its place shows there is more of it. GTK's overlay scroll bars appear
// only while the pointer moves over the table, and until then its last
// columns and rows look cut off.
class wxListCtrl;

void zvkKeepListScrollBarsShown(wxListCtrl& list);
