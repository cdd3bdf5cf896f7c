// The editor's commands: adding, deleting, editing and moving terms, categories and
// assignments, the grid's Delete and Update Now, and the property dialogs.

#include "coptionsdlg.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cscaledlg.h"
#include "editortexts.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "propertydialogs.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QDate>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

namespace
{

UserInteraction &ui()
{
    return UserInteraction::current();
}

StatisticTexts statisticsOf(const CClass &cls)
{
    return {QString::fromStdString(cls.GetStatAverageText()),
            QString::fromStdString(cls.GetStatMinText()),
            QString::fromStdString(cls.GetStatMaxText())};
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Name, weight and notes of a term or category from its Group Setup dialog.
template <typename Definition> void storeSetup(const CGroupSetupDlg &dialog, Definition &definition)
{
    definition.m_strName = dialog.name().toStdString();
    definition.m_nWeight = dialog.weight();
    definition.m_strNotes = dialog.notes().toStdString();
}

// Whether the entry `sel` of a list may move by `step`: entries before `firstMovable` (the
// overviews) stay where they are, and nothing moves past either end. Tells the teacher why not.
bool moveAllowed(int sel, int step, int firstMovable, int last)
{
    if (step < 0 && sel <= firstMovable) {
        ui().tell(EditorTexts::cannotMoveUp());
        return false;
    }
    if (step > 0 && (sel < firstMovable || sel >= last)) {
        ui().tell(EditorTexts::cannotMoveDown());
        return false;
    }
    return true;
}

} // namespace

// Routing by the list that had the focus -------------------------------------------------------

void CQuillaneView::onAppend()
{
    switch (m_focusList) {
    case TermsList:
        addTerm();
        break;
    case CategoryList:
        addCategory();
        break;
    case AssignmentsList:
        addAssignment();
        break;
    default:
        break; // nothing to append in the grid
    }
}

void CQuillaneView::onDelete()
{
    switch (m_focusList) {
    case TermsList:
        deleteTerm();
        break;
    case CategoryList:
        deleteCategory();
        break;
    case AssignmentsList:
        deleteAssignment();
        break;
    default:
        deleteStudentRow();
    }
}

void CQuillaneView::onMoveUp()
{
    if (m_focusList == TermsList)
        moveTerm(-1);
    else if (m_focusList == CategoryList)
        moveCategory(-1);
    else if (m_focusList == AssignmentsList)
        moveAssignment(-1);
}

void CQuillaneView::onMoveDown()
{
    if (m_focusList == TermsList)
        moveTerm(1);
    else if (m_focusList == CategoryList)
        moveCategory(1);
    else if (m_focusList == AssignmentsList)
        moveAssignment(1);
}

// Terms ----------------------------------------------------------------------------------------

void CQuillaneView::addTerm()
{
    CGroupSetupDlg dialog(EditorTexts::newTerm(), 100, QString(), StatisticTexts(), this);
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    m_doc->change(tr("Add Term"), m_doc->here(), [&](CClass &records) {
        records.InsertTerm(records.GetTermCount());
        storeSetup(dialog, records.m_arrTerms.back());
    });
    fillTermsList(0);
    termSelectionSteps(0);
}

void CQuillaneView::deleteTerm()
{
    const int sel = selectedRow(m_lists[0]);
    if (sel < 1) {
        ui().tell(EditorTexts::cannotDeleteYearOverview());
        return;
    }
    if (!ui().ask(EditorTexts::confirmDelete()))
        return;
    CommitPendingEdit(); // typed marks belong to the columns shown now
    m_doc->change(tr("Delete Term"), {sel, 0}, [&](CClass &records) { records.RemoveTerm(sel); });
    m_doc->selectLevel(0, 0);
    PostViewMessage(VM_TERMS);
    selectListRow(m_lists[0], 0);
    termSelectionSteps(0);
}

void CQuillaneView::editTerm()
{
    const int sel = selectedRow(m_lists[0]);
    if (sel < 0)
        return;
    if (sel == 0) {
        ui().tell(EditorTexts::yearOverviewNothingToEdit());
        return;
    }
    CommitPendingEdit();
    const CClass &cls = *m_doc->classRecord();
    // The term's statistics are those of its column in the year overview. The current term
    // goes back at once: the grid paints from it while the dialog is open.
    const int savedTerm = cls.m_nCurrentTerm;
    cls.m_nCurrentTerm = 0;
    cls.ComputeStatistics(0, sel - 1, 0);
    cls.m_nCurrentTerm = savedTerm;
    const CTermDefinition &term = cls.m_arrTerms[static_cast<size_t>(sel)];
    CGroupSetupDlg dialog(qs(term.m_strName), term.m_nWeight, qs(term.m_strNotes),
                          statisticsOf(cls), this);
    if (ui().runDialog(dialog) == QDialog::Accepted) {
        m_doc->change(tr("Edit Term"), {sel, 0}, [&](CClass &records) {
            storeSetup(dialog, records.m_arrTerms[static_cast<size_t>(sel)]);
        });
        PostViewMessage(VM_TERMS);
    }
}

void CQuillaneView::moveTerm(int step)
{
    const CClass &cls = *m_doc->classRecord();
    const int sel = selectedRow(m_lists[0]);
    if (sel < 0 || !moveAllowed(sel, step, 1, cls.GetTermCount() - 1))
        return;
    CommitPendingEdit();
    m_doc->change(step < 0 ? tr("Move Term Up") : tr("Move Term Down"), {sel + step, 0},
                  [&](CClass &records) { records.MoveTerm(sel, sel + step); });
    m_doc->selectLevel(sel + step, 0);
    fillTermsList(sel + step);
    termSelectionSteps(sel + step);
}

// Categories -----------------------------------------------------------------------------------

void CQuillaneView::addCategory()
{
    if (selectedRow(m_lists[0]) < 1) {
        ui().tell(EditorTexts::selectTermFirst());
        return;
    }
    CGroupSetupDlg dialog(EditorTexts::newItem(), 100, QString(), StatisticTexts(), this);
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    CommitPendingEdit();
    selectListRow(m_lists[1], 0);
    categorySelectionSteps(0);
    m_doc->change(tr("Add Category"), m_doc->here(), [&](CClass &records) {
        records.AddGroup();
        storeSetup(dialog, *records.GetGroupDefinition(records.GetGroupCount() - 1));
    });
    fillCategoryList(0);
}

void CQuillaneView::deleteCategory()
{
    const int sel = selectedRow(m_lists[1]);
    if (sel < 1) {
        ui().tell(EditorTexts::cannotDeleteOverview());
        return;
    }
    if (!ui().ask(EditorTexts::confirmDelete()))
        return;
    CommitPendingEdit(); // typed marks belong to the category shown now
    const CClass &cls = *m_doc->classRecord();
    m_doc->change(tr("Delete Category"), {m_doc->currentTerm(), sel},
                  [&](CClass &records) { records.RemoveGroup(sel); });
    // The category that followed takes its place; after the last, the new last one (or
    // the overview when none is left).
    const int next = std::min(sel, cls.GetGroupCount() - 1);
    m_doc->selectLevel(m_doc->currentTerm(), next);
    fillCategoryList(next);
    categorySelectionSteps(next);
}

void CQuillaneView::editCategory()
{
    const int sel = selectedRow(m_lists[1]);
    if (sel < 0)
        return;
    if (sel == 0) {
        ui().tell(EditorTexts::categoryOverviewNothingToEdit());
        return;
    }
    CommitPendingEdit();
    const CClass &cls = *m_doc->classRecord();
    cls.ComputeStatistics(1, sel - 1, 0);
    const CGroupDefinition &group = *cls.GetGroupDefinition(sel);
    CGroupSetupDlg dialog(qs(group.m_strName), group.m_nWeight, qs(group.m_strNotes),
                          statisticsOf(cls), this);
    if (ui().runDialog(dialog) == QDialog::Accepted) {
        m_doc->change(tr("Edit Category"), {m_doc->currentTerm(), sel}, [&](CClass &records) {
            storeSetup(dialog, *records.GetGroupDefinition(sel));
        });
    }
    fillCategoryList(m_doc->currentGroup());
    categorySelectionSteps(m_doc->currentGroup());
}

void CQuillaneView::moveCategory(int step)
{
    const CClass &cls = *m_doc->classRecord();
    const int sel = selectedRow(m_lists[1]);
    if (sel < 0 || !moveAllowed(sel, step, 1, cls.GetGroupCount() - 1))
        return;
    CommitPendingEdit();
    m_doc->change(step < 0 ? tr("Move Category Up") : tr("Move Category Down"),
                  {m_doc->currentTerm(), sel + step},
                  [&](CClass &records) { records.MoveGroup(sel, sel + step); });
    m_doc->selectLevel(m_doc->currentTerm(), sel + step);
    fillCategoryList(sel + step);
}

// Assignments ----------------------------------------------------------------------------------

void CQuillaneView::addAssignment()
{
    if (selectedRow(m_lists[1]) < 1 || m_doc->currentGroup() < 1) {
        ui().tell(EditorTexts::selectCategoryFirst());
        return;
    }
    CAssignmentPropertiesDlg::Values values;
    values.name = EditorTexts::newItem();
    values.date = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    CAssignmentPropertiesDlg dialog(values, StatisticTexts(), this);
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    CommitPendingEdit();
    values = dialog.values();
    m_doc->change(tr("Add Assignment"), m_doc->here(), [&](CClass &records) {
        CAssignDefinition &a =
            records.AddAssignment("0", values.name.toStdString(), m_doc->currentGroup());
        a.m_nWeight = values.weight;
        a.m_strDate = values.date.toStdString();
        a.m_fMaxPoints = values.maxPoints;
        a.m_fCapGrade = values.cap;
        a.m_fMinGrade = values.minimum;
        a.m_strNotes = values.notes.toStdString();
    });
    fillAssignmentsList(selectedRow(m_lists[2]));
    RebuildColumns();
}

void CQuillaneView::deleteAssignment()
{
    const CGroupDefinition *group =
        m_doc->currentGroup() >= 1 ? m_doc->classRecord()->GetGroupDefinition(m_doc->currentGroup())
                                   : nullptr;
    if (selectedRow(m_lists[1]) < 1 || !group || group->m_arrAssignments.empty()) {
        fillAssignmentsList(-1);
        return;
    }
    const int sel = selectedRow(m_lists[2]);
    if (sel < 0 || sel >= group->GetAssignmentCount())
        return;
    if (!ui().ask(EditorTexts::confirmDelete()))
        return;
    CommitPendingEdit();
    m_doc->change(tr("Delete Assignment"), m_doc->here(),
                  [&](CClass &records) { records.RemoveAssignment(sel, m_doc->currentGroup()); });
    fillAssignmentsList(-1);
    PostViewMessage(VM_COLUMNS);
}

void CQuillaneView::editAssignment()
{
    const CClass &cls = *m_doc->classRecord();
    const CGroupDefinition *group =
        m_doc->currentGroup() >= 1 ? cls.GetGroupDefinition(m_doc->currentGroup()) : nullptr;
    const int sel = selectedRow(m_lists[2]);
    if (!group || group->m_arrAssignments.empty() || sel < 0 ||
        sel >= group->GetAssignmentCount()) {
        ui().tell(EditorTexts::selectAssignmentFirst());
        return;
    }
    CommitPendingEdit();
    cls.ComputeStatistics(2, m_doc->currentGroup(), sel);
    const CAssignDefinition &a = *group->GetAssignment(sel);
    CAssignmentPropertiesDlg dialog({qs(a.m_strName), qs(a.m_strDate), qs(a.m_strNotes),
                                     a.m_nWeight, a.m_fMaxPoints, a.m_fCapGrade, a.m_fMinGrade},
                                    statisticsOf(cls), this);
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    const auto values = dialog.values();
    m_doc->change(tr("Edit Assignment"), m_doc->here(-1, sel + 4), [&](CClass &records) {
        CAssignDefinition &edited =
            *records.GetGroupDefinition(m_doc->currentGroup())->GetAssignment(sel);
        edited.m_strName = values.name.toStdString();
        edited.m_strDate = values.date.toStdString();
        edited.m_nWeight = values.weight;
        edited.m_fMaxPoints = values.maxPoints;
        edited.m_fCapGrade = values.cap;
        edited.m_fMinGrade = values.minimum;
        edited.m_strNotes = values.notes.toStdString();
    });
    PostViewMessage(VM_COLUMNS);
    fillAssignmentsList(sel);
    assignmentSelectionSteps(sel);
}

void CQuillaneView::moveAssignment(int step)
{
    const CClass &cls = *m_doc->classRecord();
    const int sel = selectedRow(m_lists[2]);
    if (sel < 0 || !moveAllowed(sel, step, 0, m_lists[2]->count() - 1))
        return;
    const CGroupDefinition *group =
        m_doc->currentGroup() >= 1 ? cls.GetGroupDefinition(m_doc->currentGroup()) : nullptr;
    if (!group || sel + step >= group->GetAssignmentCount())
        return; // "No Selection" stands alone
    CommitPendingEdit();
    m_doc->change(
        step < 0 ? tr("Move Assignment Up") : tr("Move Assignment Down"), m_doc->here(),
        [&](CClass &records) { records.MoveAssignment(m_doc->currentGroup(), sel, sel + step); });
    fillAssignmentsList(sel + step);
    PostViewMessage(VM_COLUMNS);
}

// The grid -------------------------------------------------------------------------------------

void CQuillaneView::onUpdateNow()
{
    m_grid->commitOpenEditor();
    const QModelIndex current = m_grid->currentIndex();
    // After a run of Tabs, down to the column where the run began.
    const int runStart = m_grid->tabRunStart();
    int row = current.row();
    if (m_model->hasPendingEdit())
        row = m_model->commitRow();
    const int column = runStart >= 0 ? runStart : std::max(0, current.column());
    const int next = std::min(row + 1, m_model->rowCount() - 1);
    if (next >= 0)
        m_grid->setCurrentIndex(m_model->index(next, column));
}

void CQuillaneView::deleteStudentRow()
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    m_grid->commitOpenEditor();
    if (m_model->hasPendingEdit())
        m_model->commitRow();
    const QModelIndex current = m_grid->currentIndex();
    const int row = current.row();
    if (row < 0 || row >= m_model->studentCount())
        return;
    if (!ui().ask(EditorTexts::confirmDelete()))
        return;
    m_doc->change(tr("Delete Student"), m_doc->here(m_model->studentAt(row), current.column()),
                  [&](CClass &records) { m_model->removeStudentRow(records, row); });
    m_doc->viewState().setGraphSetUp(false);
    // A class may have no students at all; the new-student line stays.
    m_model->setAllowAddNew(cls->GetStudentCount() <= maxStudents);
    const int rows = m_model->rowCount();
    if (rows > 0)
        m_grid->setCurrentIndex(
            m_model->index(std::min(row, rows - 1), std::max(0, current.column())));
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
    m_doc->change(tr("Edit Class Properties"), m_doc->here(), [&](CClass &records) {
        records.m_strClassName = values.name.toStdString();
        records.m_strTeacher = values.teacher.toStdString();
        records.m_nCredits = values.credits;
        records.m_strCourseID = values.courseId.toStdString();
        records.m_strNotes = values.notes.toStdString();
    });
    refreshGridCaption();
}

void CQuillaneView::onProperties()
{
    CommitPendingEdit();
    const CClass &cls = *m_doc->classRecord();
    const int c = m_grid->currentIndex().column();
    const int level = m_model->level();
    if (c < 4) {
        if (level < 2)
            onClassInformation();
        return;
    }
    if (level == 0) {
        cls.ComputeStatistics(0, c - 4, 0);
        const CTermDefinition *term = cls.GetTermDefinition(c - 3);
        if (!term)
            return;
        CGroupSetupDlg dialog(qs(term->m_strName), term->m_nWeight, qs(term->m_strNotes),
                              statisticsOf(cls), this);
        if (ui().runDialog(dialog) != QDialog::Accepted)
            return;
        m_doc->change(tr("Edit Term"), {c - 3, 0}, [&](CClass &records) {
            storeSetup(dialog, *records.GetTermDefinition(c - 3));
        });
        m_model->headerDataChanged(Qt::Horizontal, c, c);
        PostViewMessage(VM_REBIND);
        PostViewMessage(VM_TERMS);
    } else if (level == 1) {
        cls.ComputeStatistics(1, c - 4, 0);
        const CGroupDefinition *group = cls.GetGroupDefinition(c - 3);
        if (!group)
            return;
        CGroupSetupDlg dialog(qs(group->m_strName), group->m_nWeight, qs(group->m_strNotes),
                              statisticsOf(cls), this);
        if (ui().runDialog(dialog) == QDialog::Accepted) {
            m_doc->change(tr("Edit Category"), {m_doc->currentTerm(), c - 3}, [&](CClass &records) {
                storeSetup(dialog, *records.GetGroupDefinition(c - 3));
            });
        }
        fillCategoryList(m_doc->currentGroup());
        categorySelectionSteps(m_doc->currentGroup());
    } else {
        selectListRow(m_lists[2], c - 4);
        editAssignment();
    }
}

void CQuillaneView::onPercent()
{
    CommitPendingEdit();
    m_doc->viewState().setPercent(!m_doc->viewState().percent());
    m_model->reread();
    emit commandStateChanged();
}

void CQuillaneView::onScale()
{
    CScaleDlg dialog(m_settings.letterScale(), this);
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    m_settings.setLetterScale(dialog.scale());
    m_settings.sync();
    m_model->reread();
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
    COptionsDlg dialog(m_settings.autoSaveMinutes().value_or(0), this);
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return;
    m_settings.setAutoSaveMinutes(dialog.minutes());
    m_settings.sync();
    startAutoSave(false);
}
