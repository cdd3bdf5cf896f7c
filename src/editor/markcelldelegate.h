#pragma once

#include <QStyledItemDelegate>

// Draws a mark cell as usual, then what the cell says beyond its text: a small triangle in the
// top right corner when the mark has a comment, and a small "L" in the top left when it was
// handed in late. Shapes and letters, not colours alone, so that they read in any palette.
// A cell editor closed with the text it opened with hands nothing over: an editor that was
// only passed through (the next cell after a refused mark, say) leaves the row unchanged.
class MarkCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The editor is named after its cell, "Mark of Anna Müller for Test 1", so that a screen
    // reader says what is being typed into.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
