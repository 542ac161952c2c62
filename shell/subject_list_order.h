#pragma once
// The order of the load page's subject list. The sort value names the column
// by its magnitude (1 path, 2 name, 3 capture count, 4 category) and the
// direction by its sign (positive ascending).
class zvkYEBFileListClientData;

// Positive when a goes after b, negative when before, 0 when the order stays.
// The texts compare as unsigned bytes, case-sensitive: "10/12" comes before
// "9/9". Any other column keeps the order.
int zvkCompareSubjectRows(const zvkYEBFileListClientData& a, const zvkYEBFileListClientData& b, int sortValue);

// The sort value after a click on the column's header: the sorted column
// turns the direction, another column keeps it, column 0 changes nothing.
int zvkNextSortValue(int sortValue, int column);
