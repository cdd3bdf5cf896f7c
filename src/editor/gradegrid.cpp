#include "gradegrid.h"

#include "gradegridmodel.h"

#include <QHeaderView>
#include <QKeyEvent>

GradeGrid::GradeGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setAlternatingRowColors(true);
    setWordWrap(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")));
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

GradeGridModel *GradeGrid::gridModel() const
{
    return qobject_cast<GradeGridModel *>(model());
}

void GradeGrid::applyColumnWidths()
{
    // Three header lines, whatever the font.
    horizontalHeader()->setMinimumHeight(fontMetrics().lineSpacing() * 3 + 10);
    const int unit = fontMetrics().averageCharWidth();
    const int fixed[] = {93, 80, 84, 64};
    // The widths were made for an 8-pixel-wide font; scale them with the font in use.
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnWidth(column, (column < 4 ? fixed[column] : 130) * std::max(unit, 6) / 6);
}

void GradeGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The cell editor is a child of the viewport.
    const auto editors = viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
        if (!editor->isVisible())
            continue;
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GradeGrid::selectColumn(int column)
{
    if (!model() || column < 0 || column >= model()->columnCount())
        return;
    const int row = std::max(0, currentIndex().row());
    if (row >= model()->rowCount())
        return;
    setCurrentIndex(model()->index(row, column));
}

void GradeGrid::keyPressEvent(QKeyEvent *event)
{
    emit gridActivated();
    // Enter, also while typing into a cell: Update Now. The cell editor has already queued
    // handing over its text; Update Now follows it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (state() == QAbstractItemView::EditingState)
            QMetaObject::invokeMethod(this, &GradeGrid::updateNowRequested, Qt::QueuedConnection);
        else
            emit updateNowRequested();
        emit keyHandled();
        return;
    }
    QTableView::keyPressEvent(event);
    emit keyHandled();
}

void GradeGrid::mousePressEvent(QMouseEvent *event)
{
    emit gridActivated();
    QTableView::mousePressEvent(event);
}

QModelIndex GradeGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && (action == MoveNext || action == MovePrevious)) {
        // Tab runs along the row and wraps to its first column (Shift+Tab to its last).
        const int last = model()->columnCount() - 1;
        int column = current.column() + (action == MoveNext ? 1 : -1);
        if (column > last)
            column = 0;
        if (column < 0)
            column = last;
        return model()->index(current.row(), column);
    }
    return QTableView::moveCursor(action, modifiers);
}

void GradeGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit cellChanged(current, previous);
}
