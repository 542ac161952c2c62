/*
 * Measures the texts of the first column, hands their widths and the client width to
 * zvkFitListColumnWidths and applies the two widths it returns.
 */
#include "views/report_list_columns.h"

#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "uikit/wx_string.h"
#include "views/list_column_fit.h"

#include <wx/listctrl.h>

#include <vector>

void zvkFitListColumns(wxListCtrl* list)
{
    if (!list || list->GetColumnCount() < 2)
        return;
    // Stays empty for a list without items; the columns are still set.
    std::vector<int> textWidths;
    for (long item = 0; item < list->GetItemCount(); ++item)
        textWidths.push_back(zvkGetTextWidth(zvkToStdString(list->GetItemText(item, 0)), zvkGetDefaultFont()));
    const zvkListColumnWidths widths = zvkFitListColumnWidths(list->GetClientSize().x, textWidths);
    list->SetColumnWidth(0, widths.first);
    list->SetColumnWidth(1, widths.second);
}
