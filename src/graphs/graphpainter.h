#pragma once

#include "graphdata.h"

#include <QColor>
#include <QStringList>

class QPainter;
class QRect;

// Everything a graph drawing needs: the values, the names of the items (columns) and of the
// students (rows), the type (0 line, 1/2 bars up/right, 3/4 3-D bars, 5/6 stacked bars) and
// whether a legend names the colours.
struct GraphInput {
    GraphMatrix matrix;
    QStringList itemNames;
    QStringList studentNames;
    int type = 3;
    bool legend = true;
};

// The colour of series k: the eleven of the palette, then further distinct ones.
QColor graphColour(int series);

// Draws the graph into `area` with the painter's font, pen and device units; "No Selection"
// at (10, 10) of the area when there is nothing to draw (false then).
bool paintGraph(QPainter &painter, const QRect &area, const GraphInput &input);
