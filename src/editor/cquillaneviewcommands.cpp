// The editor's commands: routing Append, Delete and the moves to the list that had the focus,
// the grid's Delete and Update Now, the property dialogs, and the view settings (percent, letter
// scale, sort, auto-save).

#include "autosaver.h"
#include "cgradingscaledlg.h"
#include "coptionsdlg.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cscaledlg.h"
#include "editorhelpers.h"
#include "editortexts.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "levellists.h"
#include "propertydialogs.h"
#include "quillanesettings.h"
#include "structurecommands.h"
#include "userinteraction.h"

#include <QDate>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

namespace
{

// Only reads the texts that the last ComputeStatistics() left in `cls`, so the caller has to
// compute first. A call without that would show the figures of whatever was computed before, such
// as those of the column in the Details.
StatisticTexts statisticsOf(const CClass &cls)
{
    return {QString::fromStdString(cls.GetStatAverageText()),
            QString::fromStdString(cls.GetStatMinText()),
            QString::fromStdString(cls.GetStatMaxText())};
}

} // namespace

// Routing by the list that had the focus -------------------------------------------------------

void CQuillaneView::onAppend()
{
    if (m_focusList != Grid) // nothing to append in the grid
        m_structure->add(m_focusList);
}

void CQuillaneView::onDelete()
{
    if (m_focusList == Grid)
        deleteStudentRow();
    else
        m_structure->remove(m_focusList);
}

void CQuillaneView::onMoveUp()
{
    // The sign is the direction: -1 is one place up the list and 1, in onMoveDown(), one place
    // down.
    if (m_focusList != Grid)
        m_structure->move(m_focusList, -1);
}

void CQuillaneView::onMoveDown()
{
    if (m_focusList != Grid)
        m_structure->move(m_focusList, 1);
}

void CQuillaneView::onCopyCategories()
{
    m_structure->copyCategoriesToOtherTerms();
}

// The grid -------------------------------------------------------------------------------------

void CQuillaneView::onUpdateNow()
{
    m_grid->updateNow();
}

// Deletes the student shown in the current row: settles the typing, asks, removes the student in
// one step, then places the cursor again. Refusing the question leaves the records without this
// removal.
void CQuillaneView::deleteStudentRow()
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    // Comes before the current index is read, so that the row and its student are looked up after
    // whatever the storing changes.
    m_grid->storeTypedRow();
    const QModelIndex current = m_grid->currentIndex();
    const int row = current.row();
    // Row -1 means no current cell, and a row from studentCount() on shows no student. With 20
    // students, rows 0 to 19 go on and row 20, the new-student line, is left alone.
    if (row < 0 || row >= m_model->studentCount())
        return;
    if (!ui().ask(EditorTexts::confirmDelete()))
        return;
    // A grid row is a place in the display order, not an index into the records. The step's place
    // therefore gets studentAt(row), while removeStudentRow() takes the row itself.
    m_doc->change(tr("Delete Student"), m_doc->here(m_model->studentAt(row), current.column()),
                  [&](CClass &records) { m_model->removeStudentRow(records, row); });
    m_doc->viewState().setGraphSetUp(false);
    // A class may have no students at all; the new-student line stays.
    m_model->setAllowAddNew(cls->GetStudentCount() <= GradeGridModel::maxStudents);
    const int rows = m_model->rowCount();
    // The cursor stays on the same row number, or goes to the last row when that one is gone: with
    // 5 rows left, row 2 stays 2 and row 5 becomes 4.
    if (rows > 0)
        m_grid->setCurrentIndex(
            m_model->index(std::min(row, rows - 1), std::max(0, current.column())));
    // Called directly because setting the current index to the cell it already is on signals
    // nothing, though another student may now stand there.
    onCellChanged();
}

// Properties -----------------------------------------------------------------------------------

void CQuillaneView::onClassInformation()
{
    const CClass &cls = *m_doc->classRecord();
    cls.ComputeStatistics(1, -1, 0);
    CClassPropertiesDlg dialog({qs(cls.m_strClassName), qs(cls.m_strCourseID), qs(cls.m_strTeacher),
                                qs(cls.m_strNotes), cls.m_nCredits},
                               statisticsOf(cls), this);
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    const auto values = dialog.values();
    // All five fields go into one change(), so a single undo takes the whole dialog back.
    m_doc->change(tr("Edit Class Properties"), m_doc->here(), [&](CClass &records) {
        records.m_strClassName = values.name.toStdString();
        records.m_strTeacher = values.teacher.toStdString();
        records.m_nCredits = values.credits;
        records.m_strCourseID = values.courseId.toStdString();
        records.m_strNotes = values.notes.toStdString();
    });
    // The caption names the class, its teacher and the credits, which may have just changed.
    refreshGridCaption();
}

// Opens the properties of what the current column stands for: the class for the columns before 4,
// then a term (level 0), a category (level 1) or an assignment (level 2).
void CQuillaneView::onProperties()
{
    CommitPendingEdit();
    const int c = m_grid->currentIndex().column();
    const int level = m_model->level();
    // Also taken with no current cell, whose column is -1.
    if (c < 4) {
        if (level < 2)
            onClassInformation();
        return;
    }
    if (level == 0) {
        // Entry 0 of the Terms and Category lists is the overview, so column 4 is entry 1. The
        // Assignments list has no such entry, hence c - 4 below: column 4 is assignment 0.
        if (m_structure->edit(LevelLists::Terms, c - 3)) {
            m_model->headerDataChanged(Qt::Horizontal, c, c);
            PostViewMessage(VM_REBIND);
        }
    } else if (level == 1) {
        m_structure->edit(LevelLists::Category, c - 3);
    } else {
        m_lists->selectRow(LevelLists::Assignments, c - 4);
        m_structure->edit(LevelLists::Assignments, c - 4);
    }
}

void CQuillaneView::onPercent()
{
    CommitPendingEdit();
    m_doc->viewState().setPercent(!m_doc->viewState().percent()); // the view follows
}

void CQuillaneView::onScale()
{
    CScaleDlg dialog(m_settings.letterScale(), this);
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    // The letter scale is kept in the settings and not in the class records, so no change() is
    // made and there is no step to undo.
    m_settings.setLetterScale(dialog.scale());
    m_settings.sync();
    m_model->reread();
}

void CQuillaneView::onGradingScale()
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    CGradingScaleDlg dialog(cls->m_scale.withLetters(m_settings.letterScale()), this, &m_settings);
    // The letters can be edited from within this dialog. They are handed back even when onScale()
    // was cancelled, which then sets the same letters again. The lambda may hold `dialog` by
    // reference because the connection ends with the dialog.
    connect(&dialog, &CGradingScaleDlg::lettersRequested, this, [this, &dialog] {
        onScale();
        dialog.setLetters(m_settings.letterScale());
    });
    // Cancelling here drops the grading scale only; letters accepted through onScale() are already
    // stored.
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    const GradingScale chosen = dialog.scale();
    m_doc->change(tr("Grading Scale"), m_doc->here(),
                  [&chosen](CClass &records) { records.m_scale = chosen; });
    m_model->reread();
    refreshDetails();
}

void CQuillaneView::onSort(int mode)
{
    // The typed row belongs to the student it shows now, before the order changes.
    CommitPendingEdit();
    m_doc->viewState().setSortMode(mode);
    RebuildDisplayOrder(true);
    emit commandStateChanged();
}

void CQuillaneView::onOptions()
{
    if (COptionsDlg::edit(m_settings, this))
        m_autoSaver->start();
}
