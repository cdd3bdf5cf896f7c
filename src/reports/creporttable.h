#pragma once

#include <vector>

// The geometry of a printed table, in device units: what cells are placed by.
class CReportTable
{
public:
    int top = 0;
    int left = 0;
    int right = 0;
    int rowHeight = 0;
    std::vector<int> columnWidths;

    int columnLeft(int column) const;
};
