/*
 * Has the list control measure each column by its heading and by its items, reads back both pixel
 * widths and sets the larger one.
 */
#include "views/list_column_autosize.h"

#include <wx/listctrl.h>

#include <algorithm>

void zvkAutoSizeListColumns(wxListCtrl& list)
{
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        list.SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        const int headingWidth = list.GetColumnWidth(column);
        list.SetColumnWidth(column, wxLIST_AUTOSIZE);
        const int contentWidth = list.GetColumnWidth(column);
        list.SetColumnWidth(column, std::max(headingWidth, contentWidth));
    }
}
