#pragma once

#include <QLabel>

// A label with text and background colours of its own; an invalid colour restores the
// desktop's (button text on button face).
class CColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CColorLabel(const QString &text = QString(), QWidget *parent = nullptr);

    void setTextColor(const QColor &colour);
    void setBackgroundColor(const QColor &colour);

private:
    void applyColours();

    QColor m_text;
    QColor m_background;
};
