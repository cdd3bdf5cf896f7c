#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPainterPath>

// A push button of any shape: it takes the shape of its outline, reacts only inside it, and
// shows its own colour for each state (normal, pressed, under the pointer, disabled) with a
// raised border along the outline. An invalid colour means the desktop's button colour.
class CRegionButton : public QAbstractButton
{
    Q_OBJECT
public:
    struct Colours {
        QColor normal;
        QColor pressed;
        QColor hover;
        QColor disabled;
    };

    // `shape` is in the button's own coordinates; the button is as large as its bounds.
    CRegionButton(const QString &text, const QPainterPath &shape, QWidget *parent = nullptr,
                  int border = 2, const Colours &colours = Colours());

    bool isHovered() const { return m_hovered; }
    // The colour the button shows now.
    QColor currentColour() const;

    static QPainterPath ellipse(int width, int height);
    static QPainterPath roundedRect(int width, int height);
    static QPainterPath polygon(const QList<QPoint> &points);

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setHovered(bool hovered);

    QPainterPath m_shape;
    int m_border;
    Colours m_colours;
    bool m_hovered = false;
};
