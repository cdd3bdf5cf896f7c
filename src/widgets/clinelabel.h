#pragma once

#include <QLabel>

// A section caption on a sunken line: the line runs through the middle of the label and the
// caption sits on it, left, centred or right as the label is aligned. A label taller than wide
// is a vertical sunken line only.
class CLineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CLineLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
