#pragma once

#include "printoutdata.h"

#include <string>
#include <vector>

// The values a graph shows: one row per chosen student, one column per chosen item, as whole
// numbers (the leading digits of the cell text), never below 0; "*" counts as 0.
struct GraphMatrix
{
    int rows = 0;
    int columns = 0;
    std::vector<int> values; // row by row

    bool empty() const { return rows <= 0 || columns <= 0; }
    int at(int row, int column) const
    {
        return values[static_cast<size_t>(row) * static_cast<size_t>(columns) +
                      static_cast<size_t>(column)];
    }
    int largest() const;
    int largestRowSum() const;
};

// Marks in points, averages as numbers: the grid's column of each item at the data's level.
GraphMatrix BuildGraphMatrix(const PrintoutData &data);
// A cell text as a graph value: its leading whole number, 0 for none or a negative one.
int GraphValue(const std::string &text);

// The first scale step (1, 2, 5, 10, 20, 50, ... 5000) that `divisions` times covers `maximum`;
// 5000 when none does.
int NiceStep(int maximum, int divisions);

// The cells of a plot of nx cells across and ny up in an area, for a font whose "0" is
// textWidth by textHeight: room for labels around it, never smaller than the labels need.
struct PlotLayout
{
    int cellWidth = 0;
    int cellHeight = 0;
    int x0 = 0; // the plot's bottom-left corner
    int y0 = 0;
    int textHeight = 0;
};
PlotLayout LayoutPlot(int nx, int ny, int textWidth, int textHeight, int areaWidth,
                      int areaHeight);

// A value as a length: value × cell / step, to the nearest whole number.
int ScaleValue(int value, int cellLength, int step);
