/*
 * Compares two subject rows by the column a signed sort value names, and works out the next sort
 * value after a header click.
 */
#include "shell/subject_list_order.h"

#include "shell/list_client_data.h"

#include <cstdlib>
#include <string>

namespace {

// The magnitude without overflow for the smallest int a stored value may hold.
long long magnitude(int sortValue)
{
    // Widened before the sign is dropped, since the smallest int has no positive int counterpart.
    return std::llabs(static_cast<long long>(sortValue));
}

const std::string* sortedText(const zvkYEBFileListClientData& row, long long column)
{
    switch (column) {
    case 1:
        return &row.filePath;
    case 2:
        return &row.subjectName;
    case 3:
        return &row.captureCount;
    case 4:
        return &row.category;
    default:
        return nullptr;
    }
}

} // namespace

int zvkCompareSubjectRows(const zvkYEBFileListClientData& a, const zvkYEBFileListClientData& b, int sortValue)
{
    const long long column = magnitude(sortValue);
    const std::string* textA = sortedText(a, column);
    const std::string* textB = sortedText(b, column);
    if (!textA || !textB)
        return 0;
    // std::string compares as unsigned bytes.
    const int order = textA->compare(*textB);
    const int sign = (order > 0) - (order < 0);
    // Reduced to -1, 0 or 1 first, so that negating it cannot overflow.
    return sortValue > 0 ? sign : -sign;
}

int zvkNextSortValue(int sortValue, int column)
{
    if (column == 0)
        return sortValue;
    // From 2, a click on column 2 gives -2; a click on column 3 then gives -3.
    if (column == magnitude(sortValue))
        return -sortValue;
    return sortValue < 0 ? -column : column;
}
