/*
 * Paints a sunken line from a dark and a light stripe side by side and, on a horizontal one, lays
 * the caption over it after clearing a box in the window colour. The base label's painting is
 * replaced: only its text, alignment and palette are used.
 */
#include "clinelabel.h"

#include <QPainter>

CLineLabel::CLineLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setMinimumHeight(fontMetrics().height() + 2);
}

void CLineLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    if (height() > width()) {
        // The two stripes straddle the middle: a width of 4 puts the shadow at x = 1 and the light
        // at x = 2.
        const int x = width() / 2 - 1;
        painter.fillRect(x, 0, 1, height(), shadow);
        painter.fillRect(x + 1, 0, 1, height(), highlight);
        return;
    }
    const int y = height() / 2 - 1;
    painter.fillRect(0, y, width(), 1, shadow);
    painter.fillRect(0, y + 1, width(), 1, highlight);
    if (text().isEmpty())
        return;
    // The caption, padded by two spaces on each open side, on the dialog's own colour.
    const Qt::Alignment align = alignment() & Qt::AlignHorizontal_Mask;
    const QString padded = (align & Qt::AlignLeft ? QString() : QStringLiteral("  ")) + text() +
                           (align & Qt::AlignRight ? QString() : QStringLiteral("  "));
    // The padding is measured too, so the box also clears the gap beside the caption.
    const int textWidth = fontMetrics().horizontalAdvance(padded);
    int x = 0;
    if (align & Qt::AlignRight)
        x = width() - textWidth;
    else if (align & Qt::AlignHCenter)
        x = (width() - textWidth) / 2;
    const QRect box(x, 0, textWidth, height());
    painter.fillRect(box, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignCenter | Qt::TextShowMnemonic, padded);
}
