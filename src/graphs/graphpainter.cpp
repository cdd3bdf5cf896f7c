#include "graphpainter.h"

#include "graphpalette.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace
{
// A filled rectangle from (left, top) up to, not including, (right, bottom), outlined.
void rectangle(QPainter &painter, int left, int top, int right, int bottom, int series)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const QRect box(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0));
    const QBrush brush = GraphPalette::brush(series);
    if (brush.style() != Qt::SolidPattern) {
        painter.setBrush(Qt::white); // a hatch over the plot's white, not over what is behind
        painter.drawRect(box);
    }
    painter.setBrush(brush);
    painter.drawRect(box);
}

// A filled four-cornered face, outlined: convex, so the quicker fill does.
void face(QPainter &painter, const std::array<QPoint, 4> &corners)
{
    painter.drawConvexPolygon(corners.data(), 4);
}

// Bars (or 3-D slices) a few pixels thin would show only their black outlines, not their
// colours: they are drawn without them.
class OutlineUnlessThin
{
public:
    OutlineUnlessThin(QPainter &painter, int thickness) : m_painter(painter), m_pen(painter.pen())
    {
        if (thickness < 4)
            painter.setPen(Qt::NoPen);
    }
    ~OutlineUnlessThin() { m_painter.setPen(m_pen); }
    OutlineUnlessThin(const OutlineUnlessThin &) = delete;
    OutlineUnlessThin &operator=(const OutlineUnlessThin &) = delete;

private:
    QPainter &m_painter;
    QPen m_pen;
};

class GraphDrawing
{
public:
    GraphDrawing(QPainter &painter, const GraphInput &input, const GraphGeometry &geometry,
                 std::vector<GraphText> *texts)
        : p(painter), in(input), g(geometry), l(geometry.plot), m(input.matrix), R(m.rows),
          C(m.columns), h(painter.fontMetrics().height()), m_texts(texts),
          m_visible(painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect()
                                          : QRect(-(1 << 29), -(1 << 29), 1 << 30, 1 << 30))
    {
    }

    void draw()
    {
        if (g.note)
            text(QRect(l.x0, 0, p.fontMetrics().horizontalAdvance(noteText()) + 4, h),
                 Qt::AlignLeft | Qt::AlignVCenter, noteText(), noteText());
        switch (in.type) {
        case 0:
            line();
            break;
        case 1:
        case 2:
            bars();
            break;
        case 3:
        case 4:
            bars3d();
            break;
        default:
            stacked();
            break;
        }
    }

private:
    static QString noteText()
    {
        return QCoreApplication::translate("GraphPainter", "Gaps are missing marks (*).");
    }

    // Draws `shown` in `box` and notes it with its whole wording.
    void text(const QRect &box, int flags, const QString &shown, const QString &full) const
    {
        p.drawText(box, flags, shown);
        if (m_texts)
            m_texts->push_back({p.worldTransform().mapRect(box), shown, full});
    }

    // A bar from (left, top) to (right, bottom) where it can be seen.
    void bar(int left, int top, int right, int bottom, int series) const
    {
        if (m_visible.intersects(QRect(QPoint(left, top), QPoint(right, bottom)).normalized()))
            rectangle(p, left, top, right, bottom, series);
    }

    int scaled(int value, int cell) const { return ScaleValue(value, cell, g.axis.step); }
    int seriesOfRow(int r) const { return in.firstSeries + r; }

    void axes(int x0, int y0, bool ticks) const
    {
        const int cw = l.cellWidth, ch = l.cellHeight, t = g.tick;
        p.drawLine(x0, y0, x0, y0 - ch * g.ny);
        p.drawLine(x0, y0, x0 + cw * g.nx, y0);
        if (!ticks)
            return;
        if (g.upward)
            for (int i = 0; i <= g.axis.divisions; ++i)
                p.drawLine(x0 - t, y0 - i * ch, x0 + t + 1, y0 - i * ch);
        else
            for (int i = 0; i <= g.axis.divisions; ++i)
                p.drawLine(x0 + i * cw, y0 - t, x0 + i * cw, y0 + t + 1);
    }

    // The value labels 0, s, ... along the value axis, at the front axes.
    void valueLabels() const
    {
        for (int i = 0; i <= g.axis.divisions; ++i) {
            const QString label = QString::number(i * g.axis.step);
            const int width = p.fontMetrics().horizontalAdvance(label) + 2;
            if (g.upward)
                text(QRect(l.x0 - 2 * g.tick - width, l.y0 - i * l.cellHeight - h / 2, width, h),
                     Qt::AlignRight | Qt::AlignVCenter, label, label);
            else
                text(QRect(l.x0 + i * l.cellWidth - width / 2, l.y0 + g.tick + 2, width, h),
                     Qt::AlignHCenter | Qt::AlignTop, label, label);
        }
    }

    // The names along the axis of items (or of students in stacked graphs): under each point
    // of a line, centred in each cell otherwise; shortened to their room.
    void categoryLabels() const
    {
        const QStringList &names = in.type >= 5 ? in.studentNames : in.itemNames;
        const int count = in.type >= 5 ? R : C;
        p.save();
        p.setFont(g.labelFont);
        const QFontMetrics metrics = p.fontMetrics();
        const int line = metrics.height();
        for (int j = 0; j < count; ++j) {
            const QString full = names.value(j);
            if (!g.upward) {
                const int room = g.labelRoom - metrics.horizontalAdvance(QStringLiteral("0")) / 2;
                const QString shown = metrics.elidedText(full, Qt::ElideRight, room);
                const int y = l.y0 - l.cellHeight / 2 - j * l.cellHeight - line / 2;
                text(QRect(l.x0 - 2 * g.tick - room, y, room, line),
                     Qt::AlignRight | Qt::AlignVCenter, shown, full);
            } else if (g.upright) {
                const QString shown = metrics.elidedText(full, Qt::ElideRight, g.labelRoom);
                p.save();
                p.translate(l.x0 + l.cellWidth / 2 + j * l.cellWidth, l.y0 + g.tick + 2);
                p.rotate(-90); // reads upward, ending at the axis
                text(QRect(-g.labelRoom, -line / 2, g.labelRoom, line),
                     Qt::AlignRight | Qt::AlignVCenter, shown, full);
                p.restore();
            } else {
                const int x = l.x0 + (in.type == 0 ? 0 : l.cellWidth / 2) + j * l.cellWidth;
                // Centred under its point or cell, and never past the plot's edges.
                const int edge = std::min(x, g.size.width() - x);
                const int room = std::max(std::min(l.cellWidth - 4, 2 * edge - 2), 1);
                const QString shown = metrics.elidedText(full, Qt::ElideRight, room);
                text(QRect(x - room / 2, l.y0 + g.tick + 2, room, line),
                     Qt::AlignHCenter | Qt::AlignTop, shown, full);
            }
        }
        p.restore();
    }

    // One student's line; a missing mark breaks it, and a mark alone between gaps is a dot.
    void line() const
    {
        axes(l.x0, l.y0, true);
        valueLabels();
        categoryLabels();
        // Three pixels of a screen, as thick on paper as on the window.
        const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
        const int width = 3 * std::max(1, dpi / 96);
        for (int r = 0; r < R; ++r) {
            p.save();
            p.setPen(QPen(GraphPalette::colour(seriesOfRow(r)), width,
                          GraphPalette::lineStyle(seriesOfRow(r)), Qt::RoundCap));
            QPolygon points;
            for (int c = 0; c <= C; ++c) {
                if (c < C && !m.isMissing(r, c)) {
                    points << QPoint(l.x0 + c * l.cellWidth,
                                     l.y0 - scaled(m.at(r, c), l.cellHeight));
                    continue;
                }
                if (points.size() == 1)
                    p.drawPoint(points.first());
                else if (points.size() > 1)
                    p.drawPolyline(points);
                points.clear();
            }
            p.restore();
        }
    }

    void bars() const
    {
        axes(l.x0, l.y0, true);
        valueLabels();
        categoryLabels();
        const int L = g.upward ? l.cellWidth : l.cellHeight;
        const int b = L / (R + 1);
        const int o = (L - R * b) / 2;
        const OutlineUnlessThin outline(p, b);
        for (int c = 0; c < C; ++c)
            for (int r = 0; r < R; ++r) {
                if (m.isMissing(r, c))
                    continue;
                const int pos = o + c * L + r * b;
                if (g.upward) {
                    const int length = scaled(m.at(r, c), l.cellHeight);
                    bar(l.x0 + pos, l.y0 - length, l.x0 + pos + b, l.y0, seriesOfRow(r));
                } else {
                    const int length = scaled(m.at(r, c), l.cellWidth);
                    bar(l.x0, l.y0 - pos - b, l.x0 + length, l.y0 - pos, seriesOfRow(r));
                }
            }
    }

    void box3d(int dx, int dy) const
    {
        const int x0 = l.x0, y0 = l.y0, cw = l.cellWidth, ch = l.cellHeight;
        const int nx = g.nx - 1, ny = g.ny - 1;
        const int bx = x0 + R * dx, by = y0 - R * dy;
        p.drawLine(x0, y0, x0, y0 - ch * ny);
        p.drawLine(x0, y0, x0 + cw * nx, y0);
        p.drawLine(bx, by, bx, by - ch * ny);
        p.drawLine(bx, by, bx + cw * nx, by);
        p.drawPolyline(QPolygon({QPoint(x0, y0 - ny * ch), QPoint(bx, by - ny * ch),
                                 QPoint(bx + nx * cw, by - ny * ch), QPoint(bx + nx * cw, by),
                                 QPoint(x0 + nx * cw, y0)}));
        if (g.upward)
            for (int i = 0; i < ny; ++i)
                p.drawPolyline(QPolygon({QPoint(x0, y0 - i * ch), QPoint(bx, by - i * ch),
                                         QPoint(bx + nx * cw, by - i * ch)}));
        else
            for (int i = 0; i < nx; ++i)
                p.drawPolyline(QPolygon({QPoint(x0 + i * cw, y0), QPoint(bx + i * cw, by),
                                         QPoint(bx + i * cw, by - ny * ch)}));
    }

    void bars3d() const
    {
        const int x0 = l.x0, y0 = l.y0, cw = l.cellWidth, ch = l.cellHeight;
        const int dx = cw / R, dy = ch / R;
        box3d(dx, dy);
        valueLabels();
        categoryLabels();
        const int L = g.upward ? cw : ch;
        const int b = 2 * L / 3;
        const int o = L / 6;
        const OutlineUnlessThin outline(p, std::max(dx, dy));
        for (int r = R - 1; r >= 0; --r) {
            for (int c = 0; c < C; ++c) {
                if (m.isMissing(r, c))
                    continue;
                const int a = o + c * L;
                int left, right, top, bottom;
                if (g.upward) {
                    left = x0 + a + r * dx;
                    bottom = y0 - r * dy;
                    top = bottom - scaled(m.at(r, c), ch);
                    right = left + b + 1;
                } else {
                    left = x0 + r * dx;
                    right = left + scaled(m.at(r, c), cw) + 1;
                    bottom = y0 - a - r * dy;
                    top = bottom - b;
                }
                const QRect whole(QPoint(left, top - dy), QPoint(right + dx, bottom));
                if (!m_visible.intersects(whole.normalized()))
                    continue;
                rectangle(p, left, top, right, bottom, seriesOfRow(r));
                const int edge = right - 1;
                face(p, {QPoint(left, top), QPoint(left + dx, top - dy),
                         QPoint(edge + dx, top - dy), QPoint(edge, top)});
                face(p, {QPoint(edge, bottom), QPoint(edge + dx, bottom - dy),
                         QPoint(edge + dx, top - dy), QPoint(edge, top)});
            }
        }
    }

    void stacked() const
    {
        axes(l.x0, l.y0, true);
        valueLabels();
        categoryLabels();
        const int L = g.upward ? l.cellWidth : l.cellHeight;
        const int b = std::max(2 * L / 3, 1);
        for (int r = 0; r < R; ++r) {
            const int pos = L / 6 + r * L;
            int a = 0;
            for (int c = 0; c < C; ++c) {
                if (m.isMissing(r, c))
                    continue;
                if (g.upward) {
                    const int length = scaled(m.at(r, c), l.cellHeight);
                    bar(l.x0 + pos, l.y0 - length - a, l.x0 + pos + b, l.y0 - a + 1, c);
                    a += length;
                } else {
                    const int length = scaled(m.at(r, c), l.cellWidth);
                    bar(l.x0 + a, l.y0 - pos - b, l.x0 + length + a + 1, l.y0 - pos, c);
                    a += length;
                }
            }
        }
    }

    QPainter &p;
    const GraphInput &in;
    const GraphGeometry &g;
    const PlotLayout &l;
    const GraphMatrix &m;
    const int R, C, h;
    std::vector<GraphText> *m_texts;
    // The part of the plot a scrolled window shows: what lies outside it is not drawn at all.
    const QRect m_visible;
};

void noSelection(QPainter &painter, std::vector<GraphText> *texts)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QString lines[] = {
        QCoreApplication::translate("GraphPainter", "No Selection"),
        QCoreApplication::translate("GraphPainter",
                                    "Choose Graph > Setup Graph to pick students and items")};
    int y = 10;
    for (const QString &line : lines) {
        const QRect box(10, y, metrics.horizontalAdvance(line) + 2, metrics.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, line);
        if (texts)
            texts->push_back({painter.worldTransform().mapRect(box), line, line});
        y += metrics.height() + metrics.height() / 2;
    }
}
} // namespace

GraphInput GraphInput::rows(int first, int count) const
{
    // Field by field: a page of a large class copies its own rows only.
    GraphInput part;
    part.itemNames = itemNames;
    part.type = type;
    part.legend = legend;
    part.matrix.columns = matrix.columns;
    first = std::clamp(first, 0, matrix.rows);
    count = std::clamp(count, 0, matrix.rows - first);
    part.matrix.rows = count;
    const auto begin = matrix.values.begin() + static_cast<std::ptrdiff_t>(first) * matrix.columns;
    part.matrix.values.assign(begin, begin + static_cast<std::ptrdiff_t>(count) * matrix.columns);
    part.studentNames = studentNames.mid(first, count);
    part.firstSeries = firstSeries + first;
    part.scaleMaximum =
        std::max(scaleMaximum, type >= 5 ? matrix.largestRowSum() : matrix.largest());
    return part;
}

QColor graphColour(int series)
{
    return GraphPalette::colour(series);
}

bool graphDrawable(const GraphInput &input)
{
    return !input.matrix.empty() && (input.type != 0 || input.matrix.columns >= 2);
}

GraphFrame frameGraph(const QFont &font, const QPaintDevice *device, const QRect &area,
                      const GraphInput &input, bool wholeLegend)
{
    GraphFrame frame;
    int plotWidth = area.width();
    if (input.legend) {
        const QStringList &names = input.type >= 5 ? input.itemNames : input.studentNames;
        // The colours of stacked graphs follow the items, which every page shows whole.
        const int first = input.type >= 5 ? 0 : input.firstSeries;
        frame.legend =
            GraphLegend(font, device, names, first, area.width() / 3, area.height(), wholeLegend);
        plotWidth -= frame.legend.width();
        frame.legendBox =
            QRect(area.left() + plotWidth, area.top(), frame.legend.width(), area.height());
    }
    frame.plotBox = QRect(area.topLeft(), QSize(std::max(plotWidth, 1), area.height()));
    frame.geometry = graphGeometry(font, device, input, frame.plotBox.size());
    return frame;
}

QSize wholeGraphSize(const QFont &font, const QPaintDevice *device, QSize area,
                     const GraphInput &input)
{
    if (!graphDrawable(input))
        return area;
    QSize size = area;
    // Twice: a taller area lets the legend take fewer columns.
    for (int round = 0; round < 2; ++round) {
        const GraphFrame frame = frameGraph(font, device, QRect(QPoint(0, 0), size), input, true);
        size = size.expandedTo(QSize(frame.legend.width() + frame.geometry.size.width(),
                                     frame.geometry.size.height()));
    }
    return size;
}

bool paintGraph(QPainter &painter, const QRect &area, const GraphInput &input,
                const GraphOptions &options)
{
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 0));
    if (!graphDrawable(input)) {
        painter.translate(area.topLeft());
        noSelection(painter, options.texts);
        painter.restore();
        return false;
    }
    const GraphFrame frame =
        frameGraph(painter.font(), painter.device(), area, input, options.wholeLegend);
    if (input.legend)
        frame.legend.paint(painter, frame.legendBox.topLeft(), options.texts);
    painter.setClipRect(frame.plotBox, Qt::IntersectClip);
    painter.translate(frame.plotBox.topLeft() - options.scroll);
    const size_t legendTexts = options.texts ? options.texts->size() : 0;
    GraphDrawing(painter, input, frame.geometry, options.texts).draw();
    painter.restore();
    // What the scrolled plot leaves outside the area was not drawn; no tool tip is there.
    if (options.texts)
        options.texts->erase(
            std::remove_if(options.texts->begin() + static_cast<std::ptrdiff_t>(legendTexts),
                           options.texts->end(),
                           [&](const GraphText &t) { return !t.box.intersects(frame.plotBox); }),
            options.texts->end());
    return true;
}
