#include "gradegrid.h"

#include "editortexts.h"
#include "elidednames.h"
#include "gradegridmodel.h"
#include "markcelldelegate.h"
#include "userinteraction.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

GradeGrid::GradeGrid(QWidget *parent) : QTableView(parent)
{
    auto *header = new GradeHeader(this);
    header->setSectionsClickable(true);
    setHorizontalHeader(header);
    // Several assignment columns can be selected at once, for Copy and Cut.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setItemDelegate(new MarkCellDelegate(this));
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")));
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A record selector selects its whole row (the table's own row selection does nothing in
    // a grid of single cells), so that Delete can take the student.
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) {
        if (!model() || row < 0 || row >= model()->rowCount())
            return;
        setCurrentIndex(model()->index(row, std::max(0, currentIndex().column())));
        selectionModel()->select(model()->index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    // What the teacher makes of the fixed columns outlives the rebuilds of the others.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (!m_applyingWidths && column < 4 && width > 0)
                    m_fixedWidths[column] = width;
            });
}

void GradeGrid::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &GradeGrid::rememberCurrentCell);
    // After QTableView's own handling of the reset, which clears the current cell.
    connect(model, &QAbstractItemModel::modelReset, this, &GradeGrid::restoreCurrentCell);
}

void GradeGrid::rememberCurrentCell()
{
    m_applyingWidths = true; // the header forgets its widths in a reset: not the teacher's doing
    const QModelIndex current = currentIndex();
    m_kept = {};
    if (!current.isValid())
        return;
    m_kept.row = current.row();
    m_kept.column = current.column();
    if (GradeGridModel *grid = gridModel())
        m_kept.student = grid->studentAt(current.row());
}

void GradeGrid::restoreCurrentCell()
{
    m_applyingWidths = false;
    GradeGridModel *grid = gridModel();
    if (!grid || m_kept.row < 0 || grid->rowCount() == 0 || grid->columnCount() == 0)
        return;
    int row = m_kept.student >= 0 ? grid->rowOfStudent(m_kept.student) : -1;
    if (row < 0)
        row = std::min(m_kept.row, grid->rowCount() - 1);
    const int column = std::min(m_kept.column, grid->columnCount() - 1);
    setCurrentIndex(grid->index(row, column));
    m_kept = {};
}

void GradeGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard (the Menu key, Shift+F10) the menu is the current cell's.
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = keyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid())
        return;
    if (!keyboard)
        setCurrentIndex(index);
    const QPoint at =
        keyboard ? viewport()->mapToGlobal(visualRect(index).center()) : event->globalPos();
    emit cellMenuRequested(index, at);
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
    m_applyingWidths = true;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (column < 4 && m_fixedWidths[column] <= 0) {
            m_fixedWidths[column] = fixed[column] * std::max(unit, 6) / 6;
            // Room for the heading in the program's language ("Durchschnitt"), in bold.
            QFont bold = horizontalHeader()->font();
            bold.setBold(true);
            const QString heading = model()->headerData(column, Qt::Horizontal).toString();
            m_fixedWidths[column] =
                std::max(m_fixedWidths[column], QFontMetrics(bold).horizontalAdvance(heading) + 10);
        }
        setColumnWidth(column, column < 4 ? m_fixedWidths[column] : 130 * std::max(unit, 6) / 6);
    }
    m_applyingWidths = false;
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

void GradeGrid::storeTypedRow()
{
    commitOpenEditor();
    if (gridModel() && gridModel()->hasPendingEdit())
        gridModel()->commitRow();
}

void GradeGrid::settleTypedRow()
{
    commitOpenEditor();
    GradeGridModel *model = gridModel();
    if (!model || !model->hasPendingEdit())
        return;
    if (UserInteraction::current().ask(EditorTexts::savePendingEdit()))
        model->commitRow();
    else
        model->discardPendingEdit();
}

void GradeGrid::updateNow()
{
    GradeGridModel *model = gridModel();
    if (!model)
        return;
    commitOpenEditor();
    const QModelIndex current = currentIndex();
    // After a run of Tabs, down to the column where the run began.
    const int runStart = m_tabRunStart;
    int row = current.row();
    if (model->hasPendingEdit())
        row = model->commitRow();
    const int column = runStart >= 0 ? runStart : std::max(0, current.column());
    const int next = std::min(row + 1, model->rowCount() - 1);
    if (next >= 0)
        setCurrentIndex(model->index(next, column));
}

void GradeGrid::selectColumn(int column)
{
    if (!model() || column < 0 || column >= model()->columnCount())
        return;
    const int row = std::max(0, currentIndex().row());
    if (row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, column);
    // A column the teacher selected (from its header, maybe with others) stays selected.
    if (selectionModel()->isSelected(index))
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else
        setCurrentIndex(index);
}

void GradeGrid::keyPressEvent(QKeyEvent *event)
{
    emit gridActivated();
    // Enter, also while typing into a cell: Update Now. The cell editor has already queued
    // handing over its text; Update Now follows it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (state() == QAbstractItemView::EditingState)
            QMetaObject::invokeMethod(this, &GradeGrid::updateNow, Qt::QueuedConnection);
        else
            updateNow();
        emit keyHandled();
        return;
    }
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState &&
        selectionModel() && !selectionModel()->selectedRows().isEmpty()) {
        emit deleteRowRequested();
        emit keyHandled();
        return;
    }
    if (startsTypingIntoIdentity(event) || refusesTypingIntoComputed(event) ||
        opensMenuByShiftF10(event)) {
        emit keyHandled();
        return;
    }
    QTableView::keyPressEvent(event);
    emit keyHandled();
}

bool GradeGrid::startsTypingIntoIdentity(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    GradeGridModel *grid = gridModel();
    const QString text = event->text();
    if (!grid || m_chosenByMouse || !current.isValid() || current.column() > 2 ||
        state() == QAbstractItemView::EditingState || grid->studentAt(current.row()) < 0 ||
        text.isEmpty() || !text.at(0).isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // The editor opens with the cursor after the text, nothing selected, then takes the key.
    if (!edit(current, QAbstractItemView::EditKeyPressed, event))
        return false;
    auto *editor = qobject_cast<QLineEdit *>(indexWidget(current) ? indexWidget(current)
                                                                  : QApplication::focusWidget());
    if (!editor)
        return true;
    editor->deselect();
    editor->end(false);
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), text);
    QCoreApplication::sendEvent(editor, &copy);
    return true;
}

bool GradeGrid::takesTyping(const QModelIndex &index) const
{
    return index.isValid() && (index.flags() & Qt::ItemIsEditable);
}

bool GradeGrid::refusesTypingIntoComputed(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const QString text = event->text();
    if (!current.isValid() || takesTyping(current) || state() == QAbstractItemView::EditingState ||
        text.isEmpty() || !text.at(0).isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Not handed on: the view would search the column for the key and move elsewhere.
    emit computedCellTyped(current);
    return true;
}

bool GradeGrid::opensMenuByShiftF10(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F10 ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return false;
    // While a cell is typed into, the menu is its editor's, as the Menu key gives there.
    QWidget *target = this;
    if (state() == QAbstractItemView::EditingState && QApplication::focusWidget() &&
        isAncestorOf(QApplication::focusWidget()))
        target = QApplication::focusWidget();
    const QPoint at = target == this && currentIndex().isValid()
                          ? visualRect(currentIndex()).center()
                          : target->rect().center();
    const QPoint local = target == this ? viewport()->mapTo(this, at) : at;
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, local, target->mapToGlobal(local),
                           event->modifiers());
    QCoreApplication::sendEvent(target, &menu);
    return true;
}

void GradeGrid::focusInEvent(QFocusEvent *event)
{
    // Reached by Tab or F6 after the columns were rebuilt: a cell is current, so that typing
    // goes somewhere and a screen reader has a cell to read.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    // Reached from the keyboard on the new-student line: at its Student ID, where a new
    // student begins, not in a mark column left current by another row; unless a name is
    // being typed there. A student's row keeps the column last used.
    const bool byKeyboard = event->reason() == Qt::TabFocusReason ||
                            event->reason() == Qt::BacktabFocusReason ||
                            event->reason() == Qt::ShortcutFocusReason;
    GradeGridModel *grid = gridModel();
    const QModelIndex current = currentIndex();
    if (byKeyboard && grid && current.isValid() && grid->isNewStudentRow(current.row()) &&
        current.column() != 0 && !(current.column() < 3 && grid->pendingRow() == current.row()))
        setCurrentIndex(grid->index(current.row(), 0));
    QTableView::focusInEvent(event);
}

void GradeGrid::mousePressEvent(QMouseEvent *event)
{
    emit gridActivated();
    m_pressing = true;
    QTableView::mousePressEvent(event);
    m_pressing = false;
    m_chosenByMouse = true;
}

QModelIndex GradeGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && (action == MoveNext || action == MovePrevious)) {
        // Tab runs along the row and wraps to its first column (Shift+Tab to its last).
        m_tabbing = true;
        if (m_tabRunStart < 0)
            m_tabRunStart = current.column();
        const int count = model()->columnCount();
        const int step = action == MoveNext ? 1 : count - 1;
        // The computed averages take no typing and are no stops.
        int column = current.column();
        for (int i = 0; i < count; ++i) {
            column = (column + step) % count;
            if (takesTyping(model()->index(current.row(), column)))
                break;
        }
        return model()->index(current.row(), column);
    }
    return QTableView::moveCursor(action, modifiers);
}

void GradeGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (!m_tabbing)
        m_tabRunStart = -1; // any other move ends the run
    m_tabbing = false;
    m_chosenByMouse = m_pressing;
    // Leaving a row stores what was typed into it, after the move has finished.
    GradeGridModel *model = gridModel();
    if (model && model->hasPendingEdit() && previous.isValid() && current.row() != previous.row() &&
        previous.row() == model->pendingRow())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (GradeGridModel *typed = gridModel())
                    typed->commitRow();
            },
            Qt::QueuedConnection);
    emit cellChanged(current, previous);
}
