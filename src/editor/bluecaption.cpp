/*
 * Builds one caption as a color label and hands it out as a plain QLabel.
 */
#include "bluecaption.h"

#include "ccolorlabel.h"

QLabel *blueCaption(const QString &text, QWidget *parent)
{
    auto *label = new CColorLabel(text, parent);
    label->setBackgroundColor(QColor(0x1f, 0x4e, 0x8c));
    label->setTextColor(Qt::white);
    label->setMargin(2);
    return label;
}
