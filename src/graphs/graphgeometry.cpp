#include "graphgeometry.h"

#include "graphfont.h"
#include "graphpainter.h"

#include <QFontMetrics>

#include <algorithm>

namespace
{
ValueAxis axisOf(const GraphInput &in)
{
    if (in.type >= 5)
        return StackedAxis(std::max(in.matrix.largestRowSum(), in.scaleMaximum));
    return {NiceStep(std::max(in.matrix.largest(), in.scaleMaximum), 5), 5};
}

// The smallest cell along the axis of items or students in which every bar stays visible: two
// pixels a bar side by side, one pixel of depth a student in 3-D (the depth across the item
// cells; the value cells may give none), a line of text a name.
int smallestCell(const GraphInput &in, int w, int h)
{
    const int R = in.matrix.rows;
    switch (in.type) {
    case 0:
        return 3 * w;
    case 1:
    case 2:
        return 2 * (R + 1);
    case 3:
    case 4:
        return std::max(R, 3 * w);
    default:
        return h + 2;
    }
}

// The widest of the names along the axis: the items', or the students' in stacked graphs.
int labelWidth(const QFont &font, const QPaintDevice *device, const GraphInput &in)
{
    const QFontMetrics metrics(font, device);
    int widest = 0;
    for (const QString &name : in.type >= 5 ? in.studentNames : in.itemNames)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    return widest;
}

// The students' names of a stacked graph take one line each along the axis: where `cell` is
// less than a line, a smaller font, down to the smallest.
QFont crowdedFont(const QFont &font, const QPaintDevice *device, int cell)
{
    QFont smaller = font;
    while (QFontMetrics(smaller, device).height() + 1 > cell &&
           GraphFont::shrink(smaller, device)) {
    }
    return smaller;
}

// The cells along the axis of items or students: the area shared out, but no smaller than
// `smallest`.
int shareOut(int length, int cells, int smallest)
{
    return std::max(std::max(length, 1) / std::max(cells, 1), smallest);
}
} // namespace

GraphGeometry graphGeometry(const QFont &font, const QPaintDevice *device, const GraphInput &in,
                            QSize area)
{
    GraphGeometry g;
    const QFontMetrics metrics(font, device);
    const int w = std::max(metrics.horizontalAdvance(QStringLiteral("0")), 1);
    const int h = metrics.height();
    const bool depth = in.type == 3 || in.type == 4;
    g.upward = in.type == 0 || in.type == 1 || in.type == 3 || in.type == 5;
    g.axis = axisOf(in);
    g.tick = std::max(2, w / 2);
    g.note = in.matrix.anyMissing();
    const int R = in.matrix.rows;
    const int C = in.matrix.columns;
    const int categories = in.type >= 5 ? R : in.type == 0 ? C - 1 : C;
    const int extra = depth ? 1 : 0; // one spare cell each way for the depth
    const int valueWidth = metrics.horizontalAdvance(QString::number(g.axis.top())) + w;
    const bool stacked = in.type >= 5;
    // Along a stacked graph's axis, a line of the smallest type is the least a student needs.
    QFont smallest = font;
    while (stacked && GraphFont::shrink(smallest, device)) {
    }
    const int smallestLine = QFontMetrics(smallest, device).height() + 2;
    const int noteHeight = g.note ? h + h / 4 : 0;
    const int least = stacked ? smallestLine : smallestCell(in, w, h);

    int left, right, top, bottom;
    if (g.upward) {
        // A line's first and last item names stand centred under the ends of the axis.
        const int halfName = std::min(labelWidth(font, device, in) / 2, area.width() / 6) + w;
        left = std::max(valueWidth + 2 * g.tick, in.type == 0 ? halfName : 0);
        right = in.type == 0 ? halfName : 2 * w;
        top = h + noteHeight;
        const int cell = shareOut(area.width() - left - right, categories + extra, least);
        g.labelFont = stacked ? crowdedFont(font, device, cell) : font;
        const int longest = labelWidth(g.labelFont, device, in) + w;
        g.upright = in.type == 5 && longest + w > cell;
        g.labelRoom = g.upright ? std::min(longest, std::max(area.height() / 4, 3 * w)) : h;
        bottom = g.labelRoom + g.tick + h;
        const int up = std::max(area.height() - top - bottom, 1);
        g.nx = categories + extra;
        g.ny = g.axis.divisions + extra;
        g.plot.cellWidth = cell;
        g.plot.cellHeight = std::max(up / g.ny, h);
    } else {
        top = h / 2 + noteHeight + (depth ? 0 : h / 2);
        bottom = 2 * h;
        const int cell = shareOut(area.height() - top - bottom, categories + extra, least);
        g.labelFont = stacked ? crowdedFont(font, device, cell) : font;
        const int longest = labelWidth(g.labelFont, device, in) + w;
        g.labelRoom = std::clamp(longest, 3 * w, std::max(area.width() / 3, 3 * w));
        left = g.labelRoom + 2 * g.tick;
        right = valueWidth / 2 + w;
        const int across = std::max(area.width() - left - right, 1);
        g.nx = g.axis.divisions + extra;
        g.ny = categories + extra;
        g.plot.cellHeight = cell;
        g.plot.cellWidth = std::max(across / g.nx, h);
    }
    g.plot.x0 = left;
    g.plot.y0 = top + g.plot.cellHeight * g.ny;
    g.plot.textHeight = h;
    g.size = QSize(std::max(area.width(), left + g.plot.cellWidth * g.nx + right),
                   std::max(area.height(), g.plot.y0 + bottom));
    return g;
}
