/*
 * Extends the standard item delegate in two ways: it paints flags over a cell, and it stores an
 * edit only when the editor's value has changed. Painting asks the model for a status and a
 * comment flag by role. In editing, setEditorData fills the editor and notes its value as a
 * property on it, and setModelData compares with that note. The delegate keeps no state of its
 * own, so open editors do not affect one another.
 */
#include "markcelldelegate.h"

#include "gradegridmodel.h"
#include "marknote.h"

#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>

namespace
{
// The text an editor showed when it opened, kept on the editor.
constexpr const char *openedWith = "quillaneOpenedWith";

// Reads the property that the editor's class declares as its user property, such as the text of a
// QLineEdit, so the code need not know which editor the base class made.
QVariant editorValue(const QWidget *editor)
{
    return editor->metaObject()->userProperty().read(editor);
}
} // namespace

QWidget *MarkCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (!editor)
        return editor;
    const QAbstractItemModel *model = index.model();
    const QString student =
        model->headerData(index.row(), Qt::Vertical, Qt::AccessibleTextRole).toString();
    // Only the first line of the heading goes into the name: "Quiz 3\n100" gives "Quiz 3".
    const QString column = model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole)
                               .toString()
                               .section(QLatin1Char('\n'), 0, 0);
    editor->setAccessibleName(
        index.column() >= 4 ? tr("Mark of %1 for %2").arg(student, column)
                            : tr("%1 of %2", "a name or ID of a student").arg(column, student));
    return editor;
}

void MarkCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    // Read back from the editor and not from the model, so that both sides of the later comparison
    // come from the same place.
    editor->setProperty(openedWith, editorValue(editor));
}

void MarkCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    // Nothing typed: nothing to store, and no row waiting to be stored.
    const QVariant opened = editor->property(openedWith);
    // Without a noted value there is nothing to compare with, and the edit is stored.
    if (opened.isValid() && editorValue(editor) == opened)
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

void MarkCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant status = index.data(GradeGridModel::MarkStatusRole);
    if (!status.isValid())
        return;
    const bool late = status.toInt() == int(MarkStatus::Late);
    const bool comment = index.data(GradeGridModel::HasCommentRole).toBool();
    if (!late && !comment)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (comment) {
        // Two fifths of the cell's height, but at least 6: a height of 20 gives 8, a height of 10
        // would give 4 and gets 6.
        const qreal side = std::max(6, cell.height() * 2 / 5);
        QPainterPath corner;
        corner.moveTo(cell.right() - side, cell.top());
        corner.lineTo(cell.right(), cell.top());
        corner.lineTo(cell.right(), cell.top() + side);
        corner.closeSubpath();
        painter->fillPath(corner, ink);
    }
    if (late) {
        QFont small = option.font;
        // A 10 point font gives 8, an 8 point font 6.4 and so 7. A font sized in pixels reports -1
        // and gets 7 too.
        small.setPointSizeF(std::max(7.0, option.font.pointSizeF() * 0.8));
        small.setBold(true);
        painter->setFont(small);
        painter->setPen(ink);
        painter->drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          tr("L", "the flag of a mark handed in late"));
    }
    // The view paints its other cells with the same painter, so the pen, font and render hint must
    // not stay changed.
    painter->restore();
}
