#include "chyperlink.h"

#include "contrast.h"

#include "userinteraction.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>

CHyperLink::CHyperLink(const QString &text, const QString &target, QWidget *parent)
    : QLabel(text.isEmpty() ? target : text, parent), m_target(target.isEmpty() ? text : target)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_target);
    updateLook();
    // Reached with Tab and opened with Enter, as a link on a web page.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(tr("Link to %1; Enter opens it").arg(m_target));
}

void CHyperLink::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CHyperLink::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void CHyperLink::updateLook()
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette p = palette();
    p.setColor(QPalette::WindowText,
               readableColour(m_visited ? QColor(85, 26, 139) : QColor(0, 0, 238),
                              p.color(QPalette::Window)));
    setPalette(p);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    activate();
}

void CHyperLink::activate()
{
    if (UserInteraction::current().openWithDesktop(QUrl(m_target))) {
        m_visited = true;
        updateLook();
    } else {
        UserInteraction &ui = UserInteraction::current();
        ui.beep();
        ui.tell(tr("Unable to open hyperlink:\n\n") +
                tr("No program on this desktop opens %1.").arg(m_target));
    }
}
