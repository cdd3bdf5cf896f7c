/*
 * Paints a 120 by 300 picture in code: a vertical gradient, a column of faint ellipses and the
 * program's name running upwards. It needs a running QGuiApplication, as QPixmap does.
 */
#include "sidepicture.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap sidePicture()
{
    QPixmap picture(120, 300);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, 300);
    gradient.setColorAt(0, QColor(0x0d, 0x47, 0xa1));
    gradient.setColorAt(1, QColor(0x00, 0x80, 0x80));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 60));
    // The ellipses narrow downwards: the half-width is 39 at y = 20 and 17 at the last one, y =
    // 284.
    for (int y = 20; y < 300; y += 24)
        painter.drawEllipse(QPoint(60, y), 40 - y / 12, 8);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    // Turning about this point makes the text read from bottom to top.
    painter.translate(78, 280);
    painter.rotate(-90);
    painter.drawText(0, 0, QStringLiteral("Renovane"));
    return picture;
}
