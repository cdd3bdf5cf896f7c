/*
 * Turns a label into a link that the mouse, the keyboard and a screen reader can open. All three
 * ways end in activate, which hands the target to the desktop; a success sets m_visited and
 * recolours the text through updateLook, a failure is told to the user. AccessibleLink describes
 * the label to assistive programs, and linkInterface, which creates it, is installed with Qt by
 * the first link constructed.
 */
#include "chyperlink.h"

#include "contrast.h"
#include "focusframe.h"

#include "userinteraction.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace
{

// A screen reader hears a link, named by its words, that its press action opens; a label's
// interface would say "label" and offer nothing to do.
class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(CHyperLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the link wins; without one, the text shown is the name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<CHyperLink *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        // The press action offered here is the one that doAction answers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<CHyperLink *>(widget())->activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *linkInterface(const QString &className, QObject *object)
{
    // Qt passes the class name as a string, so this literal must change together with the class.
    // nullptr lets Qt go on to other factories.
    if (className == QLatin1String("CHyperLink") && object)
        return new AccessibleLink(static_cast<CHyperLink *>(object));
    return nullptr;
}

} // namespace

// An empty text shows the target and an empty target opens the text, so one of the two is enough.
CHyperLink::CHyperLink(const QString &text, const QString &target, QWidget *parent)
    : QLabel(text.isEmpty() ? target : text, parent), m_target(target.isEmpty() ? text : target)
{
    // A static is initialised once, so the factory is installed a single time however many links
    // are made.
    static const bool linksKnown = (QAccessible::installFactory(linkInterface), true);
    Q_UNUSED(linksKnown);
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
        // The key ends here; passed on, Enter would reach the dialog and press its default button.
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
    QPainter painter(this);
    paintFocusFrame(painter, this, rect());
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
    // Moving off the link before letting go of the button drops the click.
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
