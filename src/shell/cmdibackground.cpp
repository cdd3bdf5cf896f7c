/*
 * Paints a teal backdrop with an embossed caption and keeps one optional panel centred over it. A
 * resize repaints the backdrop and centres the panel again; when only the panel's contents change,
 * placeCentrePanel has to be called from outside.
 */
#include "cmdibackground.h"

#include <QPaintEvent>
#include <QPainter>

CMDIBackground::CMDIBackground(QWidget *parent) : QMdiArea(parent) {}

void CMDIBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, QColor(1, 128, 128));
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPointSize(24);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int average = metrics.averageCharWidth();
    const int height = metrics.height();
    const QRect box(area.left(), area.top(), area.width() - average / 2,
                    area.height() - height / 5);
    // With an average character 16 wide, the text ends 8 short of the right edge and the copies
    // sit 3 to either side. The shift is at least 1, or a narrow font would lose the relief.
    const int shift = std::max(1, average / 5);
    const int flags = Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine;
    // Embossed: a dark copy to the right, a light one to the left, the face colour between.
    painter.setPen(Qt::black);
    painter.drawText(box.translated(shift, 0), flags, caption());
    painter.setPen(Qt::white);
    painter.drawText(box.translated(-shift, 0), flags, caption());
    painter.setPen(palette().color(QPalette::Button));
    painter.drawText(box, flags, caption());
}

void CMDIBackground::resizeEvent(QResizeEvent *event)
{
    QMdiArea::resizeEvent(event);
    viewport()->update(); // the caption moves with the corner: the whole area again
    placeCentrePanel();
}

// The panel must not be null; as a child of this area it is deleted with it.
void CMDIBackground::setCentrePanel(QWidget *panel)
{
    m_panel = panel;
    panel->setParent(this); // above the viewport, which the gradebook windows live in
    placeCentrePanel();
}

void CMDIBackground::placeCentrePanel()
{
    if (!m_panel)
        return;
    const QRect area = viewport()->geometry();
    // At least 440 wide, then cut to 16 less than the area, but not below the panel's minimum
    // where that fits. In a 400 by 300 area, a hint of 500 by 350 becomes 384 by 284.
    const QSize size = m_panel->sizeHint()
                           .expandedTo(QSize(440, 0))
                           .boundedTo(area.size() - QSize(16, 16))
                           .expandedTo(m_panel->minimumSizeHint().boundedTo(area.size()));
    QRect place(QPoint(0, 0), size);
    place.moveCenter(area.center());
    m_panel->setGeometry(place);
}
