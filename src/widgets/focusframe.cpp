/*
 * Shows keyboard focus by a transparent child widget that covers its parent and paints a frame.
 * The overlay filters the parent's events and, on those that can change focus, size, stacking or
 * colours, brings its own geometry, order and visibility up to date. The drawing itself is a free
 * function that other painters can call too.
 */
#include "focusframe.h"

#include "contrast.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace
{

// A child laid over the whole of its parent, raised above the parent's other children, shown
// only while the parent has the focus.
class FocusFrameOverlay : public QWidget
{
public:
    explicit FocusFrameOverlay(QWidget *target) : QWidget(target), m_target(target)
    {
        setObjectName(QStringLiteral("quillane_focusframe"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        target->installEventFilter(this);
        // The target may have the focus already, before the filter has seen an event.
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_target)
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Resize:
            case QEvent::Show:
            // A new child would lie above the frame, so the overlay is raised again.
            case QEvent::ChildAdded:
            case QEvent::PaletteChange:
                follow();
                break;
            default:
                break;
            }
        // The overlay only watches; the target still handles the event.
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintFocusFrame(painter, m_target, rect());
    }

private:
    void follow()
    {
        setGeometry(m_target->rect());
        raise();
        setVisible(m_target->hasFocus());
        update();
    }

    QWidget *m_target;
};

} // namespace

void paintFocusFrame(QPainter &painter, const QWidget *widget, const QRect &rect)
{
    const QPalette &palette = widget->palette();
    const QColor background = palette.color(widget->backgroundRole());
    QColor colour = palette.color(QPalette::Highlight);
    // 3:1, what a frame (not a text) needs to be seen.
    if (contrastRatio(colour, background) < 3.0)
        colour = palette.color(widget->foregroundRole());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen of 2 is centred on its path. In a 100 by 20 area the path runs 1 pixel inside, so the
    // stroke covers columns 0, 1, 98 and 99 and nothing is cut off.
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

void showFocusFrame(QWidget *widget)
{
    // The parent owns the overlay and deletes it, so no pointer is kept.
    new FocusFrameOverlay(widget);
}
