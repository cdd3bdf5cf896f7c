#pragma once

#include "graphdata.h"
#include "graphgeometry.h"
#include "graphlegend.h"
#include "graphtext.h"

#include <QColor>
#include <QRect>
#include <QStringList>

#include <vector>

class QFont;
class QPaintDevice;
class QPainter;

// Everything a graph drawing needs: the values, the names of the items (columns) and of the
// students (rows), the type (0 line, 1/2 bars up/right, 3/4 3-D bars, 5/6 stacked bars) and
// whether a legend names the colours.
struct GraphInput {
    GraphMatrix matrix;
    QStringList itemNames;
    QStringList studentNames;
    int type = 3;
    bool legend = true;
    // The colour of the first row: a page of a longer list keeps each student's colour.
    int firstSeries = 0;
    // The value axis reaches at least this: the pages of one graph share their scale.
    int scaleMaximum = 0;

    // Rows first to first + count - 1 only, with their colours and the whole graph's scale.
    GraphInput rows(int first, int count) const;
};

// How a graph is drawn into its area.
struct GraphOptions {
    QPoint scroll;            // how far the plot is scrolled (the legend stays in place)
    bool wholeLegend = false; // paper and files: every name, however wide the legend grows
    std::vector<GraphText> *texts = nullptr; // gets every text drawn
};

// Where the legend and the plot stand in an area.
struct GraphFrame {
    GraphLegend legend;
    QRect legendBox;
    QRect plotBox;          // the part of the area the plot shows in
    GraphGeometry geometry; // within plotBox; larger than it when the plot scrolls
};
GraphFrame frameGraph(const QFont &font, const QPaintDevice *device, const QRect &area,
                      const GraphInput &input, bool wholeLegend);

// The colour of series k (GraphPalette::colour).
QColor graphColour(int series);

// Draws the graph into `area` with the painter's font, pen and device units; "No Selection"
// and how to choose at (10, 10) of the area when there is nothing to draw (false then).
bool paintGraph(QPainter &painter, const QRect &area, const GraphInput &input,
                const GraphOptions &options = {});

// The size that shows the whole graph, legend and plot, at least `area`.
QSize wholeGraphSize(const QFont &font, const QPaintDevice *device, QSize area,
                     const GraphInput &input);

// Whether the input has something to draw: a line needs two items.
bool graphDrawable(const GraphInput &input);
