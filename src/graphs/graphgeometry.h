#pragma once

#include "graphdata.h"

#include <QFont>
#include <QSize>

class QPaintDevice;
struct GraphInput;

// Where a graph's plot stands in its area: the cells, the value axis and the room for labels.
// The plot fits the area (thinner bars, narrower cells) down to the smallest cell in which a
// bar or a name can still be told apart; below that it grows past the area, which then
// scrolls on screen or continues on another page.
struct GraphGeometry {
    PlotLayout plot; // cells and the plot's bottom-left corner, from the area's top-left
    int nx = 0;      // cells across
    int ny = 0;      // cells up
    ValueAxis axis;
    bool upward = true;   // the value axis is the vertical one
    int labelRoom = 0;    // width (left) or height (below) for the item or student names
    bool upright = false; // the students' names of a vertical stacked graph stand upright
    int tick = 2;         // half a tick's length
    bool note = false;    // a line above the plot says what gaps mean
    QFont labelFont;      // of the names along the axis: smaller where many students crowd
    QSize size;           // the whole plot, at least the area
};

GraphGeometry graphGeometry(const QFont &font, const QPaintDevice *device, const GraphInput &input,
                            QSize area);
