/*
 * Finds a column's left edge by summing the widths before it.
 */
#include "creporttable.h"

#include <cstddef>

int CReportTable::columnLeft(int column) const
{
    int x = left;
    for (int i = 0; i < column && i < static_cast<int>(columnWidths.size()); ++i)
        x += columnWidths[static_cast<std::size_t>(i)];
    return x;
}
