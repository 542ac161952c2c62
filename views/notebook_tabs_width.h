#pragma once
// How wide a notebook must be to show every tab at once. GTK's notebooks
// scroll their tabs when narrower, and the last tabs then hide behind the
// arrows, unseen.
class wxNotebook;

int zvkGetNotebookTabsWidth(wxNotebook& notebook);
