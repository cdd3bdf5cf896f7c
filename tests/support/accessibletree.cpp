#include "accessibletree.h"

#include <QAccessible>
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
    default:
        return false;
    }
}

QString describe(QAccessibleInterface *node)
{
    QString where = QStringLiteral("item");
    if (QObject *object = node->object()) {
        where = QString::fromLatin1(object->metaObject()->className());
        if (!object->objectName().isEmpty())
            where += QStringLiteral(" '%1'").arg(object->objectName());
    }
    QString parent;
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
