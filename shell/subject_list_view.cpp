/*
 * Keeps the subject rows in a vector and answers the virtual list's questions about text and looks
 * from it. Changes go to the vector, and the list is then told the new count or asked to redraw.
 * Row numbers and tints come from the position, so they are not stored and stay right after
 * sorting or removal.
 */
#include "shell/subject_list_view.h"

#include "shell/list_row_looks.h"
#include "shell/subject_list_order.h"
#include "uikit/wx_string.h"

#include <algorithm>

zvkSubjectListView::zvkSubjectListView(wxWindow* parent, wxWindowID id)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL,
                 wxDefaultValidator, "listCtrl")
{
}

void zvkSubjectListView::AppendRow(zvkYEBFileListClientData row)
{
    // The row is stored before the count grows, so the list never asks for one that is missing.
    m_rows.push_back(std::move(row));
    SetItemCount(static_cast<long>(m_rows.size()));
}

void zvkSubjectListView::RemoveRow(long row)
{
    if (!GetRow(row))
        return;
    // The list moves its selection and focus past the row while it still
    // counts it.
    DeleteItem(row);
    m_rows.erase(m_rows.begin() + row);
    // The rows below have moved up, which changes their numbers and tints.
    Refresh();
}

void zvkSubjectListView::RemoveAllRows()
{
    m_rows.clear();
    DeleteAllItems();
    SetItemCount(0);
    Refresh();
}

// The pointer goes into the vector, so adding, removing or sorting rows may leave it invalid or on
// another subject.
const zvkYEBFileListClientData* zvkSubjectListView::GetRow(long row) const
{
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

long zvkSubjectListView::FindRow(const std::string& path) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&path](const zvkYEBFileListClientData& row) { return row.filePath == path; });
    return found == m_rows.end() ? -1 : static_cast<long>(found - m_rows.begin());
}

void zvkSubjectListView::SetRowPath(long row, const std::string& path)
{
    if (!GetRow(row))
        return;
    m_rows[static_cast<std::size_t>(row)].filePath = path;
    RefreshItem(row);
}

void zvkSubjectListView::SortRows(int sortValue)
{
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [sortValue](const zvkYEBFileListClientData& a, const zvkYEBFileListClientData& b) {
                         // Must be strictly below 0: the sort needs equal rows to count as not
                         // before each other.
                         return zvkCompareSubjectRows(a, b, sortValue) < 0;
                     });
    Refresh();
}

wxString zvkSubjectListView::OnGetItemText(long item, long column) const
{
    const zvkYEBFileListClientData* row = GetRow(item);
    if (!row)
        return wxString();
    switch (column) {
    case 0:
        return zvkToWxString(zvkRowNumberText(item));
    case 1:
        return zvkToWxString(row->filePath);
    case 2:
        return zvkToWxString(row->subjectName);
    case 3:
        return zvkToWxString(row->captureCount);
    case 4:
        return zvkToWxString(row->category);
    default:
        return wxString();
    }
}

int zvkSubjectListView::OnGetItemImage(long) const
{
    return -1;
}

wxItemAttr* zvkSubjectListView::OnGetItemAttr(long item) const
{
    // The list gets a pointer, so the looks are members rather than locals. The colour is set at
    // each call and so follows the parent's background.
    wxItemAttr& looks = item % 2 == 0 ? m_plainRow : m_tintedRow;
    looks.SetBackgroundColour(zvkStripedRowColour(item, GetParent()->GetBackgroundColour()));
    return &looks;
}
