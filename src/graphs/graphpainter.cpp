#include "graphpainter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRect>

#include <algorithm>
#include <array>

namespace
{
// Where texts stand: right-aligned or centred on x, their top at y.
void textAt(QPainter &painter, int x, int y, const QString &text, bool rightAligned)
{
    const int width = painter.fontMetrics().horizontalAdvance(text) + 2;
    const int height = painter.fontMetrics().height();
    const QRect box =
        rightAligned ? QRect(x - width, y, width, height) : QRect(x - width / 2, y, width, height);
    painter.drawText(box, (rightAligned ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop, text);
}

// A filled rectangle from (left, top) up to, not including, (right, bottom), outlined.
void rectangle(QPainter &painter, int left, int top, int right, int bottom, const QColor &fill)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    painter.setBrush(fill);
    painter.drawRect(
        QRect(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0)));
}

// A filled four-cornered face, outlined: convex, so the quicker fill does.
void face(QPainter &painter, const std::array<QPoint, 4> &corners)
{
    painter.drawConvexPolygon(corners.data(), 4);
}

class GraphDrawing
{
public:
    GraphDrawing(QPainter &painter, const GraphInput &input)
        : p(painter), in(input), m(input.matrix), R(m.rows), C(m.columns),
          w(painter.fontMetrics().horizontalAdvance(QStringLiteral("0"))),
          h(painter.fontMetrics().height())
    {
    }

    void draw(int width, int height)
    {
        m_width = width;
        m_height = height;
        switch (in.type) {
        case 0:
            line();
            break;
        case 1:
        case 2:
            bars(in.type == 1);
            break;
        case 3:
        case 4:
            bars3d(in.type == 3);
            break;
        default:
            stacked(in.type == 5);
            break;
        }
    }

private:
    PlotLayout layout(int nx, int ny) const { return LayoutPlot(nx, ny, w, h, m_width, m_height); }

    void axes(const PlotLayout &l, int nx, int ny, int ticks) const
    {
        const int x0 = l.x0, y0 = l.y0, cw = l.cellWidth, ch = l.cellHeight;
        p.drawLine(x0, y0, x0, y0 - ch * ny);
        p.drawLine(x0, y0, x0 + cw * nx, y0);
        if (ticks & 1) {
            const int t = std::max(cw / 30, 2);
            for (int i = 0; i <= ny; ++i)
                p.drawLine(x0 - t, y0 - i * ch, x0 + t + 1, y0 - i * ch);
        }
        if (ticks & 2) {
            const int t = std::max(ch / 30, 2);
            for (int i = 0; i <= nx; ++i)
                p.drawLine(x0 + i * cw, y0 - t, x0 + i * cw, y0 + t + 1);
        }
    }

    // The value labels 0, s, ... 5s along the value axis.
    void valueLabels(const PlotLayout &l, int step, bool alongVertical) const
    {
        const int t = std::max((alongVertical ? l.cellWidth : l.cellHeight) / 30, 2);
        for (int i = 0; i < 6; ++i) {
            const QString text = QString::number(i * step);
            if (alongVertical)
                textAt(p, l.x0 - 2 * t, l.y0 - i * l.cellHeight - h / 2, text, true);
            else
                textAt(p, l.x0 + i * l.cellWidth, l.y0 + h / 2, text, false);
        }
    }

    // Item (or, in stacked graphs, student number) labels along the other axis: under each
    // point, or centred in each cell when `centred`.
    void itemLabels(const PlotLayout &l, bool alongVertical, bool centred, bool numbers) const
    {
        const int t = std::max((alongVertical ? l.cellWidth : l.cellHeight) / 30, 2);
        const int count = numbers ? R : C;
        for (int j = 0; j < count; ++j) {
            QString text = numbers ? QString::number(j) : in.itemNames.value(j);
            if (alongVertical) {
                text =
                    p.fontMetrics().elidedText(text, Qt::ElideRight, std::max(l.x0 - 2 * t - 2, w));
                const int y = l.y0 - (centred ? l.cellHeight / 2 : 0) - j * l.cellHeight - h / 2;
                textAt(p, l.x0 - 2 * t, y, text, true);
            } else {
                text =
                    p.fontMetrics().elidedText(text, Qt::ElideRight, std::max(l.cellWidth - 4, w));
                const int x = l.x0 + (centred ? l.cellWidth / 2 : 0) + j * l.cellWidth;
                textAt(p, x, l.y0 + h / 2, text, false);
            }
        }
    }

    void line() const
    {
        const int s = NiceStep(m.largest(), 5);
        const PlotLayout l = layout(C - 1, 5);
        axes(l, C - 1, 5, 3);
        valueLabels(l, s, true);
        itemLabels(l, false, false, false);
        for (int r = 0; r < R; ++r) {
            p.save();
            // Three pixels of a screen, as thick on paper as on the window.
            const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
            p.setPen(QPen(graphColour(r), 3 * std::max(1, dpi / 96)));
            QPolygon points;
            for (int c = 0; c < C; ++c)
                points << QPoint(l.x0 + c * l.cellWidth,
                                 l.y0 - ScaleValue(m.at(r, c), l.cellHeight, s));
            p.drawPolyline(points);
            p.restore();
        }
    }

    void bars(bool upward) const
    {
        const int s = NiceStep(m.largest(), 5);
        const PlotLayout l = upward ? layout(C, 5) : layout(5, C);
        axes(l, upward ? C : 5, upward ? 5 : C, upward ? 1 : 2);
        valueLabels(l, s, upward);
        itemLabels(l, !upward, true, false);
        const int L = upward ? l.cellWidth : l.cellHeight;
        const int b = L / (R + 1);
        const int o = (L - R * b) / 2;
        for (int c = 0; c < C; ++c)
            for (int r = 0; r < R; ++r) {
                const int pos = o + c * L + r * b;
                if (upward) {
                    const int length = ScaleValue(m.at(r, c), l.cellHeight, s);
                    rectangle(p, l.x0 + pos, l.y0 - length, l.x0 + pos + b, l.y0, graphColour(r));
                } else {
                    const int length = ScaleValue(m.at(r, c), l.cellWidth, s);
                    rectangle(p, l.x0, l.y0 - pos - b, l.x0 + length, l.y0 - pos, graphColour(r));
                }
            }
    }

    void bars3d(bool upward) const
    {
        const int s = NiceStep(m.largest(), 5);
        const int nx = upward ? C : 5;
        const int ny = upward ? 5 : C;
        const PlotLayout l = layout(nx + 1, ny + 1);
        const int x0 = l.x0, y0 = l.y0, cw = l.cellWidth, ch = l.cellHeight;
        const int dx = cw / R, dy = ch / R;
        const int bx = x0 + R * dx, by = y0 - R * dy;
        axes(l, nx, ny, 0);
        PlotLayout back = l;
        back.x0 = bx;
        back.y0 = by;
        axes(back, nx, ny, 0);
        p.drawPolyline(QPolygon({QPoint(x0, y0 - ny * ch), QPoint(bx, by - ny * ch),
                                 QPoint(bx + nx * cw, by - ny * ch), QPoint(bx + nx * cw, by),
                                 QPoint(x0 + nx * cw, y0)}));
        if (upward)
            for (int i = 0; i < ny; ++i)
                p.drawPolyline(QPolygon({QPoint(x0, y0 - i * ch), QPoint(bx, by - i * ch),
                                         QPoint(bx + nx * cw, by - i * ch)}));
        else
            for (int i = 0; i < nx; ++i)
                p.drawPolyline(QPolygon({QPoint(x0 + i * cw, y0), QPoint(bx + i * cw, by),
                                         QPoint(bx + i * cw, by - ny * ch)}));
        valueLabels(l, s, upward);
        itemLabels(l, !upward, true, false);
        const int L = upward ? cw : ch;
        const int b = 2 * L / 3;
        const int o = L / 6;
        for (int r = R - 1; r >= 0; --r) {
            const QColor colour = graphColour(r);
            for (int c = 0; c < C; ++c) {
                const int a = o + c * L;
                int left, right, top, bottom;
                if (upward) {
                    const int length = ScaleValue(m.at(r, c), ch, s);
                    left = x0 + a + r * dx;
                    bottom = y0 - r * dy;
                    top = bottom - length;
                    right = left + b + 1;
                } else {
                    const int length = ScaleValue(m.at(r, c), cw, s);
                    left = x0 + r * dx;
                    right = left + length + 1;
                    bottom = y0 - a - r * dy;
                    top = bottom - b;
                }
                rectangle(p, left, top, right, bottom, colour);
                const int edge = right - 1;
                face(p, {QPoint(left, top), QPoint(left + dx, top - dy),
                         QPoint(edge + dx, top - dy), QPoint(edge, top)});
                face(p, {QPoint(edge, bottom), QPoint(edge + dx, bottom - dy),
                         QPoint(edge + dx, top - dy), QPoint(edge, top)});
            }
        }
    }

    void stacked(bool upward) const
    {
        const int s = NiceStep(m.largestRowSum(), 5);
        const PlotLayout l = upward ? layout(R, 5) : layout(5, R);
        axes(l, upward ? R : 5, upward ? 5 : R, upward ? 1 : 2);
        valueLabels(l, s, upward);
        itemLabels(l, !upward, true, true);
        const int L = upward ? l.cellWidth : l.cellHeight;
        const int b = 2 * L / 3;
        for (int r = 0; r < R; ++r) {
            const int pos = L / 6 + r * L;
            int a = 0;
            for (int c = 0; c < C; ++c) {
                if (upward) {
                    const int length = ScaleValue(m.at(r, c), l.cellHeight, s);
                    rectangle(p, l.x0 + pos, l.y0 - length - a, l.x0 + pos + b, l.y0 - a + 1,
                              graphColour(c));
                    a += length;
                } else {
                    const int length = ScaleValue(m.at(r, c), l.cellWidth, s);
                    rectangle(p, l.x0 + a, l.y0 - pos - b, l.x0 + length + a + 1, l.y0 - pos,
                              graphColour(c));
                    a += length;
                }
            }
        }
    }

    QPainter &p;
    const GraphInput &in;
    const GraphMatrix &m;
    const int R, C, w, h;
    int m_width = 0;
    int m_height = 0;
};

// The legend's names and colours, at the right of the area; gives its width.
int legendWidth(QPainter &painter, const QStringList &names, int areaWidth)
{
    int widest = 0;
    for (const QString &name : names)
        widest = std::max(widest, painter.fontMetrics().horizontalAdvance(name));
    const int h = painter.fontMetrics().height();
    return std::min(widest + 3 * h, areaWidth / 3);
}

void drawLegend(QPainter &painter, const QRect &box, const QStringList &names)
{
    const int h = painter.fontMetrics().height();
    int y = box.top() + h;
    for (int k = 0; k < names.size() && y + h <= box.bottom(); ++k, y += h + h / 3) {
        painter.setBrush(graphColour(k));
        painter.drawRect(QRect(box.left() + h / 2, y + h / 6, h * 2 / 3, h * 2 / 3));
        const QString name =
            painter.fontMetrics().elidedText(names[k], Qt::ElideRight, box.width() - 2 * h);
        painter.drawText(QRect(box.left() + 3 * h / 2, y, box.width() - 2 * h, h),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
    }
}
} // namespace

QColor graphColour(int series)
{
    static const QColor palette[] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},  {255, 255, 0},
                                     {255, 0, 255}, {0, 255, 255}, {0, 0, 0},    {128, 128, 128},
                                     {128, 128, 0}, {128, 0, 128}, {0, 128, 128}};
    if (series >= 0 && series < 11)
        return palette[series];
    // Beyond the palette: hues a golden angle apart, so neighbours never look alike.
    return QColor::fromHsv((series - 11) * 137 % 360, 200, 180 + (series % 3) * 25);
}

bool paintGraph(QPainter &painter, const QRect &area, const GraphInput &input)
{
    painter.save();
    painter.translate(area.topLeft());
    painter.setPen(QPen(Qt::black, 0));
    const bool drawable = !input.matrix.empty() && (input.type != 0 || input.matrix.columns >= 2);
    if (!drawable) {
        painter.drawText(QPoint(10, 10 + painter.fontMetrics().ascent()),
                         QStringLiteral("No Selection"));
        painter.restore();
        return false;
    }
    int plotWidth = area.width();
    if (input.legend) {
        const QStringList &names = input.type >= 5 ? input.itemNames : input.studentNames;
        const int width = legendWidth(painter, names, area.width());
        plotWidth -= width;
        drawLegend(painter, QRect(plotWidth, 0, width, area.height()), names);
    }
    GraphDrawing(painter, input).draw(plotWidth, area.height());
    painter.restore();
    return true;
}
