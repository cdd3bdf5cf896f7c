#pragma once

#include "printoutdata.h"

#include <string>
#include <vector>

// The values a graph shows: one row per chosen student, one column per chosen item, as whole
// numbers (the leading digits of the cell text), never below 0. A missing mark ("*") is
// `missing`, so that the graph leaves a gap rather than showing a 0 the student never got.
struct GraphMatrix {
    static constexpr int missing = -1;

    int rows = 0;
    int columns = 0;
    std::vector<int> values; // row by row
    // The cell text behind each value ("17.5"), row by row, for those who read the values
    // rather than the bars; empty for a matrix made of values alone.
    std::vector<std::string> texts;

    bool empty() const { return rows <= 0 || columns <= 0; }
    bool isMissing(int row, int column) const { return at(row, column) == missing; }
    bool anyMissing() const;
    int at(int row, int column) const
    {
        return values[static_cast<size_t>(row) * static_cast<size_t>(columns) +
                      static_cast<size_t>(column)];
    }
    int largest() const;       // 0 when every value is missing
    int largestRowSum() const; // missing values add nothing
    // The cell text of a value, or the whole number where the matrix has no texts.
    std::string text(int row, int column) const;
};

// Marks in points, averages as numbers: the grid's column of each item at the data's level.
GraphMatrix BuildGraphMatrix(const PrintoutData &data);
// A cell text as a graph value: its leading whole number, 0 for none or a negative one.
int GraphValue(const std::string &text);

// A value axis from 0 to step × divisions.
struct ValueAxis {
    int step = 1;
    int divisions = 5;
    int top() const { return step * divisions; }
};
// The axis of a stacked graph: the smallest scale step that covers `maximum` in at most eight
// divisions, and just as many divisions as it needs (255 gives 0 to 300 in steps of 50), so
// that the bars use the plot's height.
ValueAxis StackedAxis(int maximum);

// The first scale step (1, 2, 5, 10, 20, 50, ... 5000) that `divisions` times covers `maximum`;
// 5000 when none does.
int NiceStep(int maximum, int divisions);

// The cells of a plot of nx cells across and ny up in an area, for a font whose "0" is
// textWidth by textHeight: room for labels around it, never smaller than the labels need.
struct PlotLayout {
    int cellWidth = 0;
    int cellHeight = 0;
    int x0 = 0; // the plot's bottom-left corner
    int y0 = 0;
    int textHeight = 0;
};
PlotLayout LayoutPlot(int nx, int ny, int textWidth, int textHeight, int areaWidth, int areaHeight);

// A value as a length: value × cell / step, to the nearest whole number.
int ScaleValue(int value, int cellLength, int step);
