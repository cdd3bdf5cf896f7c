/*
 * Checks a window as screen reader and keyboard users meet it, and returns what it finds as text,
 * an empty list of problems meaning that none were found. The two name queries share one
 * depth-first walk over Qt's accessibility interfaces, each passing a callback that picks its
 * nodes. The Tab check works on the widgets instead: it presses Tab from the current focus and
 * compares the widgets reached with those that accept Tab. It therefore needs a shown window that
 * already holds the focus.
 */
#include "accessibletree.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <functional>

namespace
{

// Roles of what a person operates or reads: each needs a name a screen reader can say.
bool needsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::TreeItem:
    case QAccessible::Cell:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem:
    case QAccessible::ProgressBar:
    case QAccessible::Graphic:
    case QAccessible::Chart:
        return true;
    // Containers, plain text and other roles not listed may go without a name.
    default:
        return false;
    }
}

QString describe(QAccessibleInterface *node)
{
    QString where = QStringLiteral("item");
    // List items and table cells often have no QObject of their own and are then called "item". A
    // nameless button reads like: QPushButton 'ok' (role 0x2b) in "Options".
    if (QObject *object = node->object()) {
        where = QString::fromLatin1(object->metaObject()->className());
        if (!object->objectName().isEmpty())
            where += QStringLiteral(" '%1'").arg(object->objectName());
    }
    QString parent;
    // Goes up past ancestors without a name to the nearest one that has one; the text stays empty
    // if there is none.
    for (QAccessibleInterface *up = node->parent(); up && parent.isEmpty(); up = up->parent())
        parent = up->text(QAccessible::Name);
    return QStringLiteral("%1 (role 0x%2) in \"%3\"")
        .arg(where)
        .arg(int(node->role()), 0, 16)
        .arg(parent);
}

void walk(QAccessibleInterface *node, int depth,
          const std::function<void(QAccessibleInterface *)> &visit)
{
    // An invisible node hides everything below it as well. The null check also covers a root
    // without an interface, and the depth limit ends the recursion if the tree loops back on
    // itself.
    if (!node || !node->isValid() || depth > 64 || node->state().invisible)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), depth + 1, visit);
}

} // namespace

void AccessibleTree::activate()
{
    // No bridge is loaded offscreen; a handler that drops the updates keeps Qt from looking
    // for one while the interfaces answer.
    QAccessible::installUpdateHandler([](QAccessibleEvent *) {});
    QAccessible::setActive(true);
}

QStringList AccessibleTree::namelessControls(QWidget *root)
{
    QStringList found;
    walk(QAccessible::queryAccessibleInterface(root), 0, [&found](QAccessibleInterface *node) {
        // A name of nothing but spaces counts as missing.
        if (needsName(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
            found.append(describe(node));
    });
    return found;
}

QStringList AccessibleTree::names(QWidget *root, int role)
{
    QStringList found;
    walk(QAccessible::queryAccessibleInterface(root), 0,
         [&found, role](QAccessibleInterface *node) {
             if (node->role() == role)
                 found.append(node->text(QAccessible::Name));
         });
    return found;
}

QStringList AccessibleTree::tabProblems(QWidget *window)
{
    const auto describeWidget = [](const QWidget *w) {
        return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()),
                                             w->accessibleName().isEmpty() ? w->objectName()
                                                                           : w->accessibleName());
    };
    QStringList problems;
    QWidget *start = QApplication::focusWidget();
    // isAncestorOf() is false for the window itself, so focus on the bare window counts as none
    // inside.
    if (!start || !window->isAncestorOf(start))
        return {QStringLiteral("no focus inside when it opens")};
    QSet<QWidget *> reached{start};
    // Views move among their cells with Tab first; a few hundred presses cover them.
    for (int i = 0; i < 400; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || !window->isAncestorOf(now))
            return {QStringLiteral("Tab left the window")};
        // The first press may leave the focus where it began, which is not yet a full round.
        if (now == start && i > 0)
            break;
        reached.insert(now);
        // Only reached when 400 presses did not bring the focus back to the start.
        if (i == 399)
            problems.append(QStringLiteral("trapped in ") + describeWidget(now));
    }
    // A widget with a focus proxy is left out, because its focus goes to the proxy.
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) &&
            !child->focusProxy() && !reached.contains(child))
            problems.append(QStringLiteral("missed: ") + describeWidget(child));
    return problems;
}
