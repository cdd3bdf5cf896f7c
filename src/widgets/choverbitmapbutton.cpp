#include "choverbitmapbutton.h"

#include "contrast.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace
{

// A screen reader hears a radio button, checked while chosen, named by its caption without
// the spaces that keep the caption clear of the picture.
class AccessibleChoice : public QAccessibleWidget
{
public:
    explicit AccessibleChoice(CHoverBitmapButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString caption = button()->text().trimmed();
            caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            caption.remove(QLatin1Char('&'));
            caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
            return caption;
        }
        if (t == QAccessible::Accelerator) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button()->text());
            return mnemonic.toString(QKeySequence::NativeText);
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CHoverBitmapButton *button() const { return static_cast<CHoverBitmapButton *>(widget()); }
};

QAccessibleInterface *choiceInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("CHoverBitmapButton") && object)
        return new AccessibleChoice(static_cast<CHoverBitmapButton *>(object));
    return nullptr;
}

} // namespace

CHoverBitmapButton::CHoverBitmapButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
    static const bool choicesKnown = (QAccessible::installFactory(choiceInterface), true);
    Q_UNUSED(choicesKnown);
    setCheckable(true);
    // A choice, as a radio button is: Space chooses it, and Enter goes to the dialog's OK
    // rather than choosing again.
    setAutoDefault(false);
    setIconSize(QSize(32, 32));
    setMinimumHeight(44);
    setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
}

void CHoverBitmapButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void CHoverBitmapButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void CHoverBitmapButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The frame and picture as the style draws them; the caption in our own colours.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect textRect = rect().adjusted(iconSize().width() + 24, 0, -8, 0);
    QColor colour = palette().color(QPalette::WindowText);
    if (!isEnabled())
        colour = palette().color(QPalette::Disabled, QPalette::WindowText);
    else if (m_hovered)
        colour = QColor(0xc6, 0x9c, 0x00); // a yellow still readable on a light face
    if (m_hovered && isEnabled())          // on any face, a high-contrast one too
        colour = readableColour(colour, palette().color(QPalette::Button));
    painter.setPen(colour);
    QFont bold = font();
    bold.setBold(isChecked());
    painter.setFont(bold);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, caption);
}
