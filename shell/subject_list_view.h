#pragma once
// The load page's list of subjects. The rows live here and the list only
// draws those in sight: the toolkit's list measures the text of every item
// it is given, which with thousands of subjects costs more than reading
// their files. Each row shows its number ("n.") first and every second row
// is tinted from the parent's background, whatever the order.
#include "shell/list_client_data.h"

#include <wx/listctrl.h>

#include <cstddef>
#include <string>
#include <vector>

class zvkSubjectListView : public wxListView {
public:
    zvkSubjectListView(wxWindow* parent, wxWindowID id);

    void AppendRow(zvkYEBFileListClientData row);
    // Nothing for a row that does not exist.
    void RemoveRow(long row);
    void RemoveAllRows();
    // Null for a row that does not exist.
    const zvkYEBFileListClientData* GetRow(long row) const;
    // The row of the subject file; -1 when it is not listed.
    long FindRow(const std::string& path) const;
    // The row shows the subject file under its new path.
    void SetRowPath(long row, const std::string& path);
    // Puts the rows in the order of the sort value (subject_list_order.h),
    // equal rows keeping theirs. The selection is left to the caller.
    void SortRows(int sortValue);

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    std::vector<zvkYEBFileListClientData> m_rows;
    // The looks of the rows, which the list keeps pointing at: the white of
    // the even rows and the tint of the odd ones.
    mutable wxItemAttr m_plainRow;
    mutable wxItemAttr m_tintedRow;
};
