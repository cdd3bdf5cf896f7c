#pragma once

#include <QMdiArea>

// The area behind the gradebook windows: teal, with "Quillane by Velmora" embossed at its
// bottom right.
class CMDIBackground : public QMdiArea
{
    Q_OBJECT
public:
    explicit CMDIBackground(QWidget *parent = nullptr);

    static QString caption() { return QStringLiteral("Quillane by Velmora"); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
