/*
 * Draws and operates a button whose outline is a painter path. The same path decides the widget's
 * size, its window mask, which points count as hits and what is filled and stroked, so they stay
 * in step. Mouse tracking feeds the hover state, and the fill colour is worked out anew from the
 * enabled, pressed and hover states at each paint. The caption colour follows from that fill, so
 * it stays legible when the state changes.
 */
#include "cregionbutton.h"

#include "contrast.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

namespace
{
// Black or white, whichever reads better on `background`.
QColor textOn(const QColor &background)
{
    // A tie goes to black.
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}
} // namespace

CRegionButton::CRegionButton(const QString &text, const QPainterPath &shape, QWidget *parent,
                             int border, const Colours &colours)
    : QAbstractButton(parent), m_shape(shape), m_border(border), m_colours(colours)
{
    setText(text);
    setMouseTracking(true);
    // Measured from the origin, not from the shape's left edge: a shape from x = 10 to x = 50
    // makes the button 50 wide and keeps its offset. The 1 is added because an integer rectangle's
    // bottom right is its last pixel inside.
    setFixedSize(shape.boundingRect().toAlignedRect().bottomRight().x() + 1,
                 shape.boundingRect().toAlignedRect().bottomRight().y() + 1);
}

QPainterPath CRegionButton::ellipse(int width, int height)
{
    QPainterPath path;
    path.addEllipse(QRectF(0, 0, width - 1, height - 1));
    return path;
}

QPainterPath CRegionButton::roundedRect(int width, int height)
{
    QPainterPath path;
    // The corner radius is a third of the height, so a height of 30 gives corners of 10.
    path.addRoundedRect(QRectF(0, 0, width - 1, height - 1), height / 3.0, height / 3.0);
    return path;
}

QPainterPath CRegionButton::polygon(const QList<QPoint> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QPolygon(points)));
    path.closeSubpath();
    return path;
}

bool CRegionButton::hitButton(const QPoint &pos) const
{
    return m_shape.contains(QPointF(pos));
}

QColor CRegionButton::currentColour() const
{
    // The order of the tests is the precedence: disabled wins over pressed, pressed over hover.
    // Without a colour of their own, pressed and hover shade the desktop's face a little, so that
    // the state still shows.
    const QColor face = palette().color(QPalette::Button);
    const auto pick = [&](const QColor &colour) { return colour.isValid() ? colour : face; };
    if (!isEnabled())
        return pick(m_colours.disabled);
    if (isDown())
        return m_colours.pressed.isValid() ? m_colours.pressed : face.darker(115);
    if (m_hovered)
        return m_colours.hover.isValid() ? m_colours.hover : face.lighter(110);
    return pick(m_colours.normal);
}

void CRegionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = currentColour();
    painter.fillPath(m_shape, fill);
    // A raised border: light along the outline, dark shifted down and right (reversed while
    // pressed).
    const bool down = isDown();
    QPen light(palette().color(QPalette::Light), m_border);
    QPen dark(palette().color(QPalette::Dark), m_border);
    // A high-contrast scheme may make the shadow as dark as the window: the outline then takes
    // the text colour, so that the button's shape still shows.
    if (contrastRatio(dark.color(), palette().color(QPalette::Window)) < 3.0)
        dark.setColor(palette().color(QPalette::WindowText));
    // The shifted outline goes first, so that the one on the true edge lies over it. With a border
    // of 2 the shift is one pixel.
    painter.setPen(down ? light : dark);
    painter.drawPath(m_shape.translated(m_border / 2.0, m_border / 2.0));
    painter.setPen(down ? dark : light);
    painter.drawPath(m_shape);
    QColor ink = textOn(fill);
    if (!isEnabled())
        ink.setAlphaF(0.55);
    painter.setPen(ink);
    painter.setFont(font());
    // The caption moves by one pixel while pressed, along with the reversed border.
    painter.drawText(m_shape.boundingRect().translated(down ? 1 : 0, down ? 1 : 0),
                     Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(m_shape.translated(0, 0));
    }
}

void CRegionButton::setHovered(bool hovered)
{
    // Tracking reports each movement of the mouse; repainting only on a change spares the rest.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    update();
}

void CRegionButton::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(hitButton(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void CRegionButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click is a click of its own.
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint())) {
        // This clicks at the second press; the release that follows finds the button no longer
        // down and adds no further click.
        event->accept();
        click();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

void CRegionButton::leaveEvent(QEvent *event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void CRegionButton::resizeEvent(QResizeEvent *event)
{
    // The window takes the shape, so clicks and paint stay inside it.
    setMask(QRegion(m_shape.toFillPolygon().toPolygon()));
    QAbstractButton::resizeEvent(event);
}
