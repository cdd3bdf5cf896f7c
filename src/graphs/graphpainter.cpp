/*
 * Lays out a graph with its legend and paints it as lines, bars, 3-D bars or stacked bars,
 * depending on the input's type. frameGraph divides the area between legend and plot; paintGraph
 * paints the legend, clips and moves the painter to the plot, and lets a short-lived drawing
 * object do the rest in plot coordinates. Every text drawn can be noted with its box and full
 * wording for tool tips. The same layout step also serves to measure a whole graph, and parts of
 * the input can be cut out for separate pages.
 */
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
    // Swapped corners are put in order first, because the width and height below are cut off at 0
    // and a reversed box would lose its extent.
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // A one-pixel outline reaches one pixel beyond the QRect's size, hence the 1 taken off: from
    // left 10 to right 20 the width is 9 and the outline covers pixels 10 to 19.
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
    // The pen is copied before it may be replaced. The object has to be a named local that
    // outlives the drawing, since its destructor puts the pen back.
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

// Draws the plot without its legend, with the origin at the top left of the unscrolled plot. It
// keeps references to the painter, input and geometry, so it must not outlive them.
class GraphDrawing
{
public:
    // Line height and visible part are read from the painter here, so font, clip and translation
    // have to be set before construction. Without a clip, a square of 2^30 pixels a side around
    // the origin stands for "everything visible" and still fits an int.
    GraphDrawing(QPainter &painter, const GraphInput &input, const GraphGeometry &geometry,
                 std::vector<GraphText> *texts)
        : m_painter(painter), m_input(input), m_geometry(geometry), m_plot(geometry.plot),
          m_matrix(input.matrix), m_rows(m_matrix.rows), m_columns(m_matrix.columns),
          m_lineHeight(painter.fontMetrics().height()), m_texts(texts),
          m_visible(painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect()
                                          : QRect(-(1 << 29), -(1 << 29), 1 << 30, 1 << 30))
    {
    }

    void draw()
    {
        // The note takes the line at the very top, for which the geometry added height above the
        // plot when `note` was set.
        if (m_geometry.note)
            text(QRect(m_plot.x0, 0, m_painter.fontMetrics().horizontalAdvance(noteText()) + 4,
                       m_lineHeight),
                 Qt::AlignLeft | Qt::AlignVCenter, noteText(), noteText());
        switch (m_input.type) {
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
        m_painter.drawText(box, flags, shown);
        // The box is recorded after the painter's transform, so scrolling and the rotation of
        // upright names are already in it. For a rotated name this is the rectangle around the
        // turned text.
        if (m_texts)
            m_texts->push_back({m_painter.worldTransform().mapRect(box), shown, full});
    }

    // A bar from (left, top) to (right, bottom) where it can be seen.
    void bar(int left, int top, int right, int bottom, int series) const
    {
        // The clip's bounds were taken in logical coordinates, the same as the bar's, so the two
        // compare directly. Normalizing lets bars with swapped corners take part too.
        if (m_visible.intersects(QRect(QPoint(left, top), QPoint(right, bottom)).normalized()))
            rectangle(m_painter, left, top, right, bottom, series);
    }

    // `cell` is the cell's size along the value axis: its height when the axis is upward, its
    // width otherwise. One cell stands for one step of the axis.
    int scaled(int value, int cell) const { return ScaleValue(value, cell, m_geometry.axis.step); }
    // A page's rows count from 0 again, so the offset keeps the colours: on a page that starts at
    // student 10 of a graph whose first series is 0, row 2 has series 12.
    int seriesOfRow(int r) const { return m_input.firstSeries + r; }

    void axes(int x0, int y0, bool ticks) const
    {
        const int cw = m_plot.cellWidth, ch = m_plot.cellHeight, t = m_geometry.tick;
        // (x0, y0) is the bottom-left corner of the plot, and y grows downward, so going up the
        // axis means subtracting.
        m_painter.drawLine(x0, y0, x0, y0 - ch * m_geometry.ny);
        m_painter.drawLine(x0, y0, x0 + cw * m_geometry.nx, y0);
        if (!ticks)
            return;
        // Both ends get a tick, so 5 divisions give 6 ticks.
        if (m_geometry.upward)
            for (int i = 0; i <= m_geometry.axis.divisions; ++i)
                m_painter.drawLine(x0 - t, y0 - i * ch, x0 + t + 1, y0 - i * ch);
        else
            for (int i = 0; i <= m_geometry.axis.divisions; ++i)
                m_painter.drawLine(x0 + i * cw, y0 - t, x0 + i * cw, y0 + t + 1);
    }

    // The value labels 0, s, ... along the value axis, at the front axes.
    void valueLabels() const
    {
        for (int i = 0; i <= m_geometry.axis.divisions; ++i) {
            // With a step of 20 and 5 divisions the labels run 0, 20, 40, 60, 80, 100.
            const QString label = QString::number(i * m_geometry.axis.step);
            const int width = m_painter.fontMetrics().horizontalAdvance(label) + 2;
            if (m_geometry.upward)
                text(QRect(m_plot.x0 - 2 * m_geometry.tick - width,
                           m_plot.y0 - i * m_plot.cellHeight - m_lineHeight / 2, width,
                           m_lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, label, label);
            else
                text(QRect(m_plot.x0 + i * m_plot.cellWidth - width / 2,
                           m_plot.y0 + m_geometry.tick + 2, width, m_lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, label, label);
        }
    }

    // The names along the axis of items (or of students in stacked graphs): under each point
    // of a line, centred in each cell otherwise; shortened to their room.
    void categoryLabels() const
    {
        const QStringList &names = m_input.type >= 5 ? m_input.studentNames : m_input.itemNames;
        const int count = m_input.type >= 5 ? m_rows : m_columns;
        // The names may have a smaller font than the rest of the plot. The metrics have to be read
        // after setFont, or names would be shortened to the wrong width, and the restore at the
        // end gives the plot its own font back.
        m_painter.save();
        m_painter.setFont(m_geometry.labelFont);
        const QFontMetrics metrics = m_painter.fontMetrics();
        const int line = metrics.height();
        for (int j = 0; j < count; ++j) {
            // QStringList::value gives an empty string past the end, so a list of names shorter
            // than the matrix is no error here.
            const QString full = names.value(j);
            if (!m_geometry.upward) {
                const int room =
                    m_geometry.labelRoom - metrics.horizontalAdvance(QStringLiteral("0")) / 2;
                const QString shown = metrics.elidedText(full, Qt::ElideRight, room);
                // Cells count from the bottom up. With a cell of 20 and a line of 12, the first
                // name starts 16 above the axis and ends 4 above it, centred on the cell's middle
                // at 10.
                const int y = m_plot.y0 - m_plot.cellHeight / 2 - j * m_plot.cellHeight - line / 2;
                text(QRect(m_plot.x0 - 2 * m_geometry.tick - room, y, room, line),
                     Qt::AlignRight | Qt::AlignVCenter, shown, full);
            } else if (m_geometry.upright) {
                const QString shown =
                    metrics.elidedText(full, Qt::ElideRight, m_geometry.labelRoom);
                // Each name gets its own translation and rotation, undone before the next;
                // otherwise they would add up from name to name.
                m_painter.save();
                m_painter.translate(m_plot.x0 + m_plot.cellWidth / 2 + j * m_plot.cellWidth,
                                    m_plot.y0 + m_geometry.tick + 2);
                m_painter.rotate(-90); // reads upward, ending at the axis
                // After the turn, x runs up the page, so a box from -labelRoom to 0 hangs below
                // the axis and right alignment puts the end of the name next to it.
                text(QRect(-m_geometry.labelRoom, -line / 2, m_geometry.labelRoom, line),
                     Qt::AlignRight | Qt::AlignVCenter, shown, full);
                m_painter.restore();
            } else {
                const int x = m_plot.x0 + (m_input.type == 0 ? 0 : m_plot.cellWidth / 2) +
                              j * m_plot.cellWidth;
                // Centred under its point or cell, and never past the plot's edges.
                const int edge = std::min(x, m_geometry.size.width() - x);
                // Twice the distance to the nearer edge is the widest box that can stay centred on
                // x. With x at 30, a plot 400 wide and cells of 100, the room is min(96, 58) = 58
                // and the box starts at 1.
                const int room = std::max(std::min(m_plot.cellWidth - 4, 2 * edge - 2), 1);
                const QString shown = metrics.elidedText(full, Qt::ElideRight, room);
                text(QRect(x - room / 2, m_plot.y0 + m_geometry.tick + 2, room, line),
                     Qt::AlignHCenter | Qt::AlignTop, shown, full);
            }
        }
        m_painter.restore();
    }

    // One student's line; a missing mark breaks it, and a mark alone between gaps is a dot.
    void line() const
    {
        axes(m_plot.x0, m_plot.y0, true);
        valueLabels();
        categoryLabels();
        // Three pixels of a screen, as thick on paper as on the window.
        const int dpi = m_painter.device() ? m_painter.device()->logicalDpiY() : 96;
        // At 96 dpi the line is 3 pixels wide and at 600 dpi 3 * 6 = 18; below 96 dpi the factor
        // stays at 1.
        const int width = 3 * std::max(1, dpi / 96);
        for (int r = 0; r < m_rows; ++r) {
            m_painter.save();
            // The round cap makes a single point show as a round dot. The pen is set inside save
            // and restore so that it does not carry over to what is drawn later.
            m_painter.setPen(QPen(GraphPalette::colour(seriesOfRow(r)), width,
                                  GraphPalette::lineStyle(seriesOfRow(r)), Qt::RoundCap));
            QPolygon points;
            // The loop runs one step past the last item: that step counts as a gap and draws the
            // run still collected. With marks at items 0, 2 and 3 and none at 1, item 0 becomes a
            // dot at step 1, and items 2 and 3 a line at step 4.
            for (int c = 0; c <= m_columns; ++c) {
                // The column test has to come first, since the extra step has no cell in the
                // matrix to ask about.
                if (c < m_columns && !m_matrix.isMissing(r, c)) {
                    points << QPoint(m_plot.x0 + c * m_plot.cellWidth,
                                     m_plot.y0 - scaled(m_matrix.at(r, c), m_plot.cellHeight));
                    continue;
                }
                if (points.size() == 1)
                    m_painter.drawPoint(points.first());
                else if (points.size() > 1)
                    m_painter.drawPolyline(points);
                points.clear();
            }
            m_painter.restore();
        }
    }

    void bars() const
    {
        axes(m_plot.x0, m_plot.y0, true);
        valueLabels();
        categoryLabels();
        // `L` is the cell's size along the axis of items. It is divided into one share more than
        // there are students, and the remainder is split on both sides. With L = 50 and 4
        // students, b is 10 and o is 5, so the bars fill 5 to 45 and neighbouring groups stand 10
        // apart.
        const int L = m_geometry.upward ? m_plot.cellWidth : m_plot.cellHeight;
        const int b = L / (m_rows + 1);
        const int o = (L - m_rows * b) / 2;
        // Declared after the axes and labels, which need the pen even where the bars go without
        // it.
        const OutlineUnlessThin outline(m_painter, b);
        for (int c = 0; c < m_columns; ++c)
            for (int r = 0; r < m_rows; ++r) {
                // The slot of a missing mark stays empty; the other students' bars keep their
                // places in the group.
                if (m_matrix.isMissing(r, c))
                    continue;
                const int pos = o + c * L + r * b;
                if (m_geometry.upward) {
                    const int length = scaled(m_matrix.at(r, c), m_plot.cellHeight);
                    bar(m_plot.x0 + pos, m_plot.y0 - length, m_plot.x0 + pos + b, m_plot.y0,
                        seriesOfRow(r));
                } else {
                    // Sideways, the groups and the bars in them go upward from the bottom-left
                    // corner, so the first student of the first item is the lowest bar.
                    const int length = scaled(m_matrix.at(r, c), m_plot.cellWidth);
                    bar(m_plot.x0, m_plot.y0 - pos - b, m_plot.x0 + length, m_plot.y0 - pos,
                        seriesOfRow(r));
                }
            }
    }

    // Draws the frame behind the 3-D bars: front axes, back axes, the edges that join them, and
    // guide lines at the steps of the value axis. `dx` and `dy` are the shift to the right and
    // upward for each student of depth.
    void box3d(int dx, int dy) const
    {
        const int x0 = m_plot.x0, y0 = m_plot.y0, cw = m_plot.cellWidth, ch = m_plot.cellHeight;
        // The geometry added one cell each way for the depth; taking it off leaves the cells of
        // the front face.
        const int nx = m_geometry.nx - 1, ny = m_geometry.ny - 1;
        // The back corner lies one shift per student away. With a cell of 50 and 4 students dx is
        // 12, so the depth is 48 and stays within the spare cell.
        const int bx = x0 + m_rows * dx, by = y0 - m_rows * dy;
        m_painter.drawLine(x0, y0, x0, y0 - ch * ny);
        m_painter.drawLine(x0, y0, x0 + cw * nx, y0);
        m_painter.drawLine(bx, by, bx, by - ch * ny);
        m_painter.drawLine(bx, by, bx + cw * nx, by);
        m_painter.drawPolyline(QPolygon({QPoint(x0, y0 - ny * ch), QPoint(bx, by - ny * ch),
                                         QPoint(bx + nx * cw, by - ny * ch),
                                         QPoint(bx + nx * cw, by), QPoint(x0 + nx * cw, y0)}));
        // Each guide line runs along the side (or the floor, for sideways bars) and then across
        // the back wall. The last division needs none, as the outline above already ends there.
        if (m_geometry.upward)
            for (int i = 0; i < ny; ++i)
                m_painter.drawPolyline(QPolygon({QPoint(x0, y0 - i * ch), QPoint(bx, by - i * ch),
                                                 QPoint(bx + nx * cw, by - i * ch)}));
        else
            for (int i = 0; i < nx; ++i)
                m_painter.drawPolyline(QPolygon({QPoint(x0 + i * cw, y0), QPoint(bx + i * cw, by),
                                                 QPoint(bx + i * cw, by - ny * ch)}));
    }

    void bars3d() const
    {
        const int x0 = m_plot.x0, y0 = m_plot.y0, cw = m_plot.cellWidth, ch = m_plot.cellHeight;
        // The depth of one student. The geometry makes the cell along the items at least as many
        // pixels as there are students, so that direction gives at least 1; the other may round
        // down to 0. There is at least one row, since graphDrawable was checked before drawing.
        const int dx = cw / m_rows, dy = ch / m_rows;
        box3d(dx, dy);
        valueLabels();
        categoryLabels();
        const int L = m_geometry.upward ? cw : ch;
        // The bar takes two thirds of the cell with a sixth free on either side: for L = 60, 40
        // pixels with 10 before and after.
        const int b = 2 * L / 3;
        const int o = L / 6;
        const OutlineUnlessThin outline(m_painter, std::max(dx, dy));
        // From the back to the front, so that nearer students cover those behind them. The first
        // student stands in front; the other way round, the far bars would be painted over the
        // near ones.
        for (int r = m_rows - 1; r >= 0; --r) {
            for (int c = 0; c < m_columns; ++c) {
                if (m_matrix.isMissing(r, c))
                    continue;
                const int a = o + c * L;
                int left, right, top, bottom;
                if (m_geometry.upward) {
                    left = x0 + a + r * dx;
                    bottom = y0 - r * dy;
                    top = bottom - scaled(m_matrix.at(r, c), ch);
                    // rectangle() leaves out its right end, so the 1 added here puts the outline
                    // at left + b, where the top and side faces join it at `edge`.
                    right = left + b + 1;
                } else {
                    left = x0 + r * dx;
                    right = left + scaled(m_matrix.at(r, c), cw) + 1;
                    bottom = y0 - a - r * dy;
                    top = bottom - b;
                }
                // The test covers the top and side faces as well, which reach dx to the right and
                // dy above the front; testing the front alone would drop bars whose side is still
                // in view.
                const QRect whole(QPoint(left, top - dy), QPoint(right + dx, bottom));
                if (!m_visible.intersects(whole.normalized()))
                    continue;
                // Drawn before the two faces, which set no brush themselves and take the one that
                // rectangle() leaves in the painter.
                rectangle(m_painter, left, top, right, bottom, seriesOfRow(r));
                const int edge = right - 1;
                face(m_painter, {QPoint(left, top), QPoint(left + dx, top - dy),
                                 QPoint(edge + dx, top - dy), QPoint(edge, top)});
                face(m_painter, {QPoint(edge, bottom), QPoint(edge + dx, bottom - dy),
                                 QPoint(edge + dx, top - dy), QPoint(edge, top)});
            }
        }
    }

    void stacked() const
    {
        axes(m_plot.x0, m_plot.y0, true);
        valueLabels();
        categoryLabels();
        const int L = m_geometry.upward ? m_plot.cellWidth : m_plot.cellHeight;
        // At least one pixel, so that a very thin cell still shows its bar.
        const int b = std::max(2 * L / 3, 1);
        for (int r = 0; r < m_rows; ++r) {
            const int pos = L / 6 + r * L;
            // The length of the parts already drawn for this student. A missing mark adds nothing,
            // so the next part moves down into its place.
            int a = 0;
            for (int c = 0; c < m_columns; ++c) {
                if (m_matrix.isMissing(r, c))
                    continue;
                if (m_geometry.upward) {
                    const int length = scaled(m_matrix.at(r, c), m_plot.cellHeight);
                    // The extra pixel makes neighbouring parts share an outline instead of
                    // doubling it. With lengths of 30 and 20, the first part is outlined from 0 to
                    // 30 above the axis and the second from 30 to 50. The colour goes by item
                    // here, not by student.
                    bar(m_plot.x0 + pos, m_plot.y0 - length - a, m_plot.x0 + pos + b,
                        m_plot.y0 - a + 1, c);
                    a += length;
                } else {
                    const int length = scaled(m_matrix.at(r, c), m_plot.cellWidth);
                    bar(m_plot.x0 + a, m_plot.y0 - pos - b, m_plot.x0 + length + a + 1,
                        m_plot.y0 - pos, c);
                    a += length;
                }
            }
        }
    }

    // The order of the members matters: they are initialised as declared, and the row and column
    // counts are read through m_matrix, which therefore has to stand before them.
    QPainter &m_painter;
    const GraphInput &m_input;
    const GraphGeometry &m_geometry;
    const PlotLayout &m_plot;
    const GraphMatrix &m_matrix;
    const int m_rows, m_columns, m_lineHeight;
    std::vector<GraphText> *m_texts;
    // The part of the plot a scrolled window shows: what lies outside it is not drawn at all.
    const QRect m_visible;
};

// Draws the hint shown in place of a graph, from the painter's origin, so the caller moves the
// painter to the area first.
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
        // Half a line is left between the two: with a height of 16 they start at 10 and 34.
        y += metrics.height() + metrics.height() / 2;
    }
}
} // namespace

GraphInput GraphInput::rows(int first, int count) const
{
    // Field by field: a page of a large class copies its own rows only.
    GraphInput part;
    // The new input starts out with default values, so a field added to GraphInput has to be
    // copied here as well or every page but a lone one would lose it.
    part.itemNames = itemNames;
    part.type = type;
    part.legend = legend;
    part.matrix.columns = matrix.columns;
    // `first` is clamped before `count`, whose limit depends on it. Of 30 students, 10 from 25 on
    // give 5, and a start past the end gives none.
    first = std::clamp(first, 0, matrix.rows);
    count = std::clamp(count, 0, matrix.rows - first);
    part.matrix.rows = count;
    // The values are stored row after row, so row `first` starts at first * columns. The product
    // is computed as ptrdiff_t, which is wider than int on 64-bit systems.
    const auto begin = matrix.values.begin() + static_cast<std::ptrdiff_t>(first) * matrix.columns;
    part.matrix.values.assign(begin, begin + static_cast<std::ptrdiff_t>(count) * matrix.columns);
    part.studentNames = studentNames.mid(first, count);
    // Added to the offset already there, so that a part cut from a part keeps its colours too.
    part.firstSeries = firstSeries + first;
    // The maximum is taken over the whole matrix, not the part, so every page has the same scale.
    // An earlier maximum is kept if larger, which carries the scale through repeated cuts.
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
    // A line graph has one cell fewer than it has items, so a single item would leave its axis
    // without a cell.
    return !input.matrix.empty() && (input.type != 0 || input.matrix.columns >= 2);
}

// Places the legend first and gives the plot what is left. In an area 900 wide the legend is
// offered 300; if it takes 240, the plot gets 660. The geometry may come out larger than plotBox,
// which is how callers learn that the graph does not fit.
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
    // A whole legend may be wider than the area, so the plot's width is kept at 1 or more.
    frame.plotBox = QRect(area.topLeft(), QSize(std::max(plotWidth, 1), area.height()));
    frame.geometry = graphGeometry(font, device, input, frame.plotBox.size());
    return frame;
}

// Finds the size at which the graph shows whole, with every name in the legend. The result is at
// least `area`, and a graph that cannot be drawn gets `area` back unchanged.
QSize wholeGraphSize(const QFont &font, const QPaintDevice *device, QSize area,
                     const GraphInput &input)
{
    if (!graphDrawable(input))
        return area;
    QSize size = area;
    // Twice: a taller area lets the legend take fewer columns.
    for (int round = 0; round < 2; ++round) {
        const GraphFrame frame = frameGraph(font, device, QRect(QPoint(0, 0), size), input, true);
        // expandedTo takes the larger of each dimension, so the second round can widen or heighten
        // the result but not shrink it.
        size = size.expandedTo(QSize(frame.legend.width() + frame.geometry.size.width(),
                                     frame.geometry.size.height()));
    }
    return size;
}

// Returns false when the hint was painted in place of a graph. On both ways out the painter is
// left as it was found.
bool paintGraph(QPainter &painter, const QRect &area, const GraphInput &input,
                const GraphOptions &options)
{
    painter.save();
    // A pen of width 0 is cosmetic in Qt: one device pixel wide whatever the transform.
    painter.setPen(QPen(painter.pen().color(), 0));
    if (!graphDrawable(input)) {
        painter.translate(area.topLeft());
        noSelection(painter, options.texts);
        painter.restore();
        return false;
    }
    // Measured with the painter's own font and device, so that the layout matches the text as it
    // will be drawn.
    const GraphFrame frame =
        frameGraph(painter.font(), painter.device(), area, input, options.wholeLegend);
    if (input.legend)
        frame.legend.paint(painter, frame.legendBox.topLeft(), options.texts);
    // Set after the legend, which lies outside the plot's box and would be cut off. Intersecting
    // keeps a clip set by the caller, such as the window's exposed part or a printed page.
    painter.setClipRect(frame.plotBox, Qt::IntersectClip);
    // The clip is given in the area's coordinates, so it comes before this move. Subtracting the
    // scroll position moves the plot up and left beneath the fixed clip.
    painter.translate(frame.plotBox.topLeft() - options.scroll);
    // Marks where the plot's own texts begin. The legend's lie outside plotBox and would otherwise
    // be removed by the clean-up below.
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
