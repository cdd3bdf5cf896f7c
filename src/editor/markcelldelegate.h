#pragma once

#include <QStyledItemDelegate>

// Draws a mark cell as usual, then what the cell says beyond its text: a small triangle in the
// top right corner when the mark has a comment, and a small "L" in the top left when it was
// handed in late. Shapes and letters, not colours alone, so that they read in any palette.
class MarkCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
