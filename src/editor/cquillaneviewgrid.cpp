// The grid's side of the editor: the view messages, the grid, the Details and the guide
// following the current cell, the typed row, undo and redo, and finding a student's cell again.

#include "cquillaneview.h"

#include "cquillanedoc.h"
#include "detailspanel.h"
#include "editortexts.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "guidepanel.h"
#include "levellists.h"
#include "userinteraction.h"

#include <QListWidget>

#include <algorithm>

void CQuillaneView::SelectGridColumn(int column)
{
    m_grid->selectColumn(column);
}

// Queued even within the same thread, so the message runs from the event loop after the current
// command has returned. With `this` as the context object, a message still waiting when the view
// is destroyed is dropped. Equal messages are not merged: two posts run twice.
void CQuillaneView::PostViewMessage(int message)
{
    QMetaObject::invokeMethod(
        this, [this, message] { runViewMessage(message); }, Qt::QueuedConnection);
}

void CQuillaneView::runViewMessage(int message)
{
    // Looked up when the message runs, not when it was posted, as the class may have gone in
    // between.
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    switch (message) {
    case VM_REBIND:
        m_model->reread();
        break;
    case VM_RESORT:
        RebuildDisplayOrder(true);
        RebuildColumns();
        break;
    case VM_COLUMNS:
        RebuildColumns();
        break;
    case VM_TERMS:
        m_doc->selectLevel(m_doc->currentTerm(), m_doc->currentGroup());
        fillTermsList(m_doc->currentTerm());
        break;
    default:
        break;
    }
    // Reached by a message without a case too, which then only repaints the cells.
    m_grid->viewport()->update();
}

// Puts the rows in their new order at once. With `post` the columns follow later through
// VM_COLUMNS, whose RebuildColumns() also sets the current cell again.
void CQuillaneView::RebuildDisplayOrder(bool post)
{
    m_model->rebuildDisplayOrder();
    if (post)
        PostViewMessage(VM_COLUMNS);
    m_model->reread();
}

// Builds the columns of the level shown and puts the cursor back as near as possible to where it
// was.
void CQuillaneView::RebuildColumns()
{
    // Taken before the columns are rebuilt. Afterwards only its row and column numbers are used,
    // and a new index is made from them.
    const QModelIndex current = m_grid->currentIndex();
    m_model->rebuildColumns();
    m_grid->applyColumnWidths();
    // Held within the new columns: column 9 becomes 6 when 6 is now the last one. Without a
    // current cell the cursor goes to column 0.
    int column = current.isValid() ? std::min(current.column(), m_model->lastColumn()) : 0;
    if (m_model->level() == 2) {
        // Within a category the Assignments list decides the column, not the old cursor: selected
        // assignment 2 gives column 6.
        const int assignment = m_lists->selectedRow(LevelLists::Assignments);
        const CGroupDefinition *group =
            m_doc->classRecord()->GetGroupDefinition(m_doc->currentGroup());
        // The selection may not fit this category, so it counts only if the category has an
        // assignment of that number.
        if (assignment >= 0 && group && assignment < group->GetAssignmentCount())
            column = assignment + 4;
    }
    const int row = current.isValid() ? std::min(current.row(), m_model->rowCount() - 1) : 0;
    // In a grid without rows, a row kept from before becomes min(row, -1) = -1 and no cell is set.
    if (row >= 0 && column >= 0)
        m_grid->setCurrentIndex(m_model->index(row, column));
}

// Brings the editing line, the Details, the Assignments list and the guide in line with the
// current cell. Code that moves the cursor calls it itself where the grid might not report a move.
void CQuillaneView::onCellChanged()
{
    const QModelIndex current = m_grid->currentIndex();
    const CClass *cls = m_doc->classRecord();
    if (!cls || !current.isValid())
        return;
    const int row = current.row(), column = current.column();
    const int student = m_model->studentAt(row);
    // A row that gives no valid student index is the new-student line.
    if (student >= 0 && student < cls->GetStudentCount()) {
        const CStudent &s = cls->m_arrStudents[static_cast<size_t>(student)];
        m_details->setEditing(QStringLiteral("%1 %2 (%3)")
                                  .arg(QString::fromStdString(s.m_strFirstName),
                                       QString::fromStdString(s.m_strLastName),
                                       QString::fromStdString(s.m_strID)));
    } else {
        m_details->setEditing(EditorTexts::newStudent());
    }
    const bool category = m_model->level() == 2;
    // Column 3 holds the overall average of the level and is asked for with index -1; from column
    // 4 on the index counts from 0, so column 6 passes 2. Columns 0 to 2 match no case and leave
    // the Details as they are.
    if (column == 3 && !category) {
        UpdateDetails(0, -1, 0);
    } else if (column == 3) {
        // Categories count from 1, as 0 is the overview, but this index counts from 0: category 3
        // passes 2. The assignment case below passes the category's own number.
        UpdateDetails(1, m_doc->currentGroup() - 1, 0);
        // Clearing the list would otherwise send its change signals, which could be handled as if
        // the teacher had chosen another row.
        const QSignalBlocker blocker(assignmentsList());
        assignmentsList()->clearSelection();
        assignmentsList()->setCurrentRow(-1);
    } else if (column >= 4 && !category) {
        UpdateDetails(0, column - 4, 0);
    } else if (column >= 4) {
        // Keeps the list on the cursor's assignment. RebuildColumns() reads this selection back to
        // place the cursor, so the two must agree.
        m_lists->selectRow(LevelLists::Assignments, column - 4);
        UpdateDetails(2, m_doc->currentGroup(), column - 4);
    }
    showColumnGuide(column);
}

// Chooses the statistics as onCellChanged() does but leaves the editing line, the lists and the
// guide alone, for when values changed and the cell did not. Here columns 0 to 2, or no current
// cell, show the average of column 3.
void CQuillaneView::refreshDetails()
{
    const QModelIndex current = m_grid->currentIndex();
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    const int column = current.isValid() ? current.column() : 3;
    const bool category = m_model->level() == 2;
    if (column >= 4 && category)
        UpdateDetails(2, m_doc->currentGroup(), column - 4);
    else if (column >= 4)
        UpdateDetails(0, column - 4, 0);
    else if (category)
        UpdateDetails(1, m_doc->currentGroup() - 1, 0);
    else
        UpdateDetails(0, -1, 0);
}

void CQuillaneView::showColumnGuide(int column)
{
    if (const CClass *cls = m_doc->classRecord())
        m_guide->offerColumn(*cls, m_model->level(), m_doc->currentGroup(), column);
}

void CQuillaneView::onHeaderClicked(int column)
{
    if (column >= 4 && m_model->level() == 2) {
        m_lists->selectRow(LevelLists::Assignments, column - 4);
        // Called after the selection so that a click on the header has the effect of choosing the
        // assignment in the list.
        onRowChosen(LevelLists::Assignments, column - 4);
    }
    showColumnGuide(column);
}

// Settling may keep the typing or drop it, so callers must not count on it having been stored.
// What matters to them is that no typing is left waiting when they go on.
void CQuillaneView::CommitPendingEdit()
{
    m_grid->settleTypedRow();
}

// Undo and redo --------------------------------------------------------------------------------

void CQuillaneView::onUndo()
{
    // The text of an open cell editor has to reach the typed row first. Otherwise the test below
    // would miss it, and the undo would take back an older, stored step instead.
    m_grid->commitOpenEditor();
    if (m_model->hasPendingEdit()) {
        m_model->discardPendingEdit(); // the typing was never stored: undoing it drops it
        return;
    }
    m_doc->undo();
}

void CQuillaneView::onRedo()
{
    // Typing not yet stored is settled as before any other command: kept, it is a new step
    // and there is nothing left to redo; dropped, the redo goes ahead.
    CommitPendingEdit();
    m_doc->redo();
}

// Brings lists, caption, rows, columns and cursor in line with the records after they were put
// back. `place` names the student and column of the change; a negative number means there is none.
void CQuillaneView::showRestored(const StepPlace &place)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    m_model->discardPendingEdit();
    fillTermsList(m_doc->currentTerm());
    fillCategoryList(m_doc->currentGroup());
    m_lists->setAssignmentsTitle(
        m_doc->currentGroup() >= 1
            ? QString::fromStdString(cls->GetGroupDefinition(m_doc->currentGroup())->m_strName)
            : tr("Assignments"));
    // An assignment is selected only when the change was in one of a category's assignment
    // columns: column 6 selects assignment 2, anything else selects none (-1).
    fillAssignmentsList(place.column >= 4 && m_model->level() == 2 ? place.column - 4 : -1);
    refreshGridCaption();
    // The display order first: until it names the restored students, any reset of the grid
    // would show rows of students that are no longer there.
    m_model->rebuildDisplayOrder();
    m_doc->viewState().keepOrderComplete(cls->m_arrStudents.size());
    m_model->setAllowAddNew(cls->GetStudentCount() <= GradeGridModel::maxStudents);
    m_model->rebuildColumns();
    m_grid->applyColumnWidths();
    // Back to where the change happened: its student and column where they still exist.
    int row = place.student >= 0 ? m_model->rowOfStudent(place.student) : -1;
    // The student is gone or none was named, so the cursor keeps its row, held within the grid:
    // row 7 of what are now 5 rows becomes 4.
    if (row < 0)
        row = std::max(0, std::min(m_grid->currentIndex().row(), m_model->rowCount() - 1));
    // Without a column the cursor goes to the average in column 3.
    const int column = place.column >= 0 ? std::min(place.column, m_model->lastColumn()) : 3;
    if (m_model->rowCount() > 0 && column >= 0)
        m_grid->setCurrentIndex(m_model->index(row, column));
    onCellChanged();
    emit commandStateChanged();
}

int CQuillaneView::currentStudent() const
{
    return m_model->studentAt(m_grid->currentIndex().row());
}

// Names the cell by the student's key instead of a row or index, which sorting and deleting
// change, so that showCell() can find it again. The key is 0 when the row shows no student.
CQuillaneView::StudentCell CQuillaneView::currentCell() const
{
    const QModelIndex current = m_grid->currentIndex();
    const int student = m_model->studentAt(current.row());
    const CClass *cls = m_doc->classRecord();
    return {cls && student >= 0 ? cls->GetStudent(student).key() : 0, current.column()};
}

void CQuillaneView::showCell(const StudentCell &cell)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls || m_model->rowCount() == 0)
        return;
    int row = -1;
    // Goes through the rows in display order and stops at the first match, as `row` is then no
    // longer negative.
    for (int r = 0; r < m_model->studentCount() && row < 0; ++r)
        if (cls->GetStudent(m_model->studentAt(r)).key() == cell.student)
            row = r;
    // No row has that student any more: the cursor stays near its present row. The clamp needs at
    // least one row, which the test at the top ensures.
    if (row < 0)
        row = std::clamp(m_grid->currentIndex().row(), 0, m_model->rowCount() - 1);
    const int column = std::clamp(cell.column, 0, m_model->lastColumn());
    m_grid->setCurrentIndex(m_model->index(row, column));
    onCellChanged();
}
