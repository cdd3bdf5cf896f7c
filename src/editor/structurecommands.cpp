/*
 * Runs the Add, Delete, Edit and move commands for terms, categories and assignments, with the
 * list index choosing the level. A command reads the selected row, lets allowed() or its own
 * checks refuse it, and hands m_doc.change() a step name, a place and a lambda that alters the
 * records. The lambdas call insert, erase, store or reorder, and a showAfter function then brings
 * the lists and columns up to date. Edits of an assignment find their category through
 * m_doc.currentGroup(), so the document's current level must agree with what the lists show.
 */
#include "structurecommands.h"

#include "cquillanedoc.h"
#include "editorhelpers.h"
#include "editorpane.h"
#include "editortexts.h"
#include "levellists.h"
#include "newgradebook.h"
#include "termlevel.h"
#include "termwords.h"
#include "userinteraction.h"

#include <QCoreApplication>
#include <QDate>
#include <QListWidget>
#include <QLocale>

namespace
{

// What the three lists call their steps, and which entries are overviews that no command takes.
struct Level {
    // Untranslated keys: stepName() looks them up when a command runs. The row for the terms holds
    // null pointers, which is why stepName() must branch off for terms before it reads this table.
    const char *add, *remove, *edit, *moveUp, *moveDown;
    // Only move() reads this. With 1, row 0 is pinned and row 1 is the topmost that can be
    // reordered; with 0, the first row already counts as an entry.
    int firstEntry; // rows before it are the overview
};

// The terms' steps are named with the word of the gradebook's terms (stepName).
constexpr Level levels[3] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, 1},
    {QT_TRANSLATE_NOOP("CQuillaneView", "Add Category"),
     QT_TRANSLATE_NOOP("CQuillaneView", "Delete Category"),
     QT_TRANSLATE_NOOP("CQuillaneView", "Edit Category"),
     QT_TRANSLATE_NOOP("CQuillaneView", "Move Category Up"),
     QT_TRANSLATE_NOOP("CQuillaneView", "Move Category Down"), 1},
    {QT_TRANSLATE_NOOP("CQuillaneView", "Add Assignment"),
     QT_TRANSLATE_NOOP("CQuillaneView", "Delete Assignment"),
     QT_TRANSLATE_NOOP("CQuillaneView", "Edit Assignment"),
     QT_TRANSLATE_NOOP("CQuillaneView", "Move Assignment Up"),
     QT_TRANSLATE_NOOP("CQuillaneView", "Move Assignment Down"), 0},
};

// The macro only marks the text for the translation tools and leaves a plain string, so it can be
// a constant. The lookup happens in stepName().
constexpr const char *copyCategoriesStep =
    QT_TRANSLATE_NOOP("CQuillaneView", "Copy Categories to Other Terms");

// The context has to be the one given in QT_TRANSLATE_NOOP above, or the lookup finds nothing and
// the English text appears.
QString stepName(const char *name)
{
    return QCoreApplication::translate("CQuillaneView", name);
}

// The values serve as indexes into the arrays of stepName() below, so a new step needs a matching
// entry at the same position in both arrays.
enum class Step { Add, Delete, Edit, MoveUp, MoveDown };

// What the Undo menu calls a step of `list`; a term's says the word of the gradebook's terms.
QString stepName(int list, Step step, const CClass *cls)
{
    if (list == LevelLists::Terms) {
        // Same order as Step: Step::Edit is 2 and picks EditStep.
        const TermWords::Text texts[] = {TermWords::Text::AddStep, TermWords::Text::DeleteStep,
                                         TermWords::Text::EditStep, TermWords::Text::MoveUpStep,
                                         TermWords::Text::MoveDownStep};
        return TermWords::text(texts[static_cast<int>(step)], cls);
    }
    // The list index is used directly, so the rows of the table must stay in the order of the
    // LevelLists constants.
    const Level &level = levels[list];
    const char *names[] = {level.add, level.remove, level.edit, level.moveUp, level.moveDown};
    return stepName(names[static_cast<int>(step)]);
}

// Reads the texts that the last statistics computation left in the class, so it is only meaningful
// directly after one, as in statisticsOf().
StatisticTexts computedStatistics(const CClass &cls)
{
    // Filled by position: average comes first in StatisticTexts, before minimum and maximum.
    return {qs(cls.GetStatAverageText()), qs(cls.GetStatMinText()), qs(cls.GetStatMaxText())};
}

// A template because terms and categories have different definition types with the same three
// member names. Date, points, cap and minimum are ignored, as only assignments have them.
template <typename Definition>
void storeSetup(const CAssignmentPropertiesDlg::Values &fields, Definition &definition)
{
    definition.m_strName = fields.name.toStdString();
    definition.m_nWeight = fields.weight;
    definition.m_strNotes = fields.notes.toStdString();
}

} // namespace

// Document and lists are references obtained from the pane, so this object must not be used after
// the pane is gone.
StructureCommands::StructureCommands(EditorPane &pane)
    : m_pane(pane), m_doc(pane.document()), m_lists(pane.lists())
{
}

// The commands -----------------------------------------------------------------------------------

void StructureCommands::add(int list)
{
    // Below 1 covers both the overview in row 0 and a negative row for no selection.
    if (list == LevelLists::Category && m_lists.selectedRow(LevelLists::Terms) < 1) {
        ui().tell(TermWords::text(TermWords::Text::SelectTermFirst, m_doc.classRecord()));
        return;
    }
    // The list's row and the document's group are both checked, because insert() files the
    // assignment under m_doc.currentGroup() and not under the selected row.
    if (list == LevelLists::Assignments &&
        (m_lists.selectedRow(LevelLists::Category) < 1 || m_doc.currentGroup() < 1)) {
        ui().tell(EditorTexts::selectCategoryFirst());
        return;
    }
    // The other fields keep the defaults of Values, so the dialog opens with weight 100 and 100
    // points, and with "*" for the statistics.
    Fields fresh;
    fresh.name = list == LevelLists::Terms
                     ? TermWords::text(TermWords::Text::NewTerm, m_doc.classRecord())
                     : EditorTexts::newItem();
    // Today, as the teacher's locale writes a short date ("16.12.26" in German); the date is
    // kept as the text typed, so the proposal is only a starting point.
    if (list == LevelLists::Assignments)
        fresh.date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const std::optional<Fields> fields = askFields(list, fresh, StatisticTexts());
    if (!fields)
        return;
    // Done only after the dialog was accepted, so Cancel leaves the selection where it was.
    if (list == LevelLists::Category) {
        // A new category is added from the term's overview.
        m_lists.selectRow(LevelLists::Category, 0);
        m_pane.showRow(LevelLists::Category, 0);
    }
    // here() is evaluated after the switch to the overview above, so a new category's step is
    // recorded with that place. The lambda borrows local variables by reference and must have run
    // by the time this function returns.
    m_doc.change(stepName(list, Step::Add, m_doc.classRecord()), m_doc.here(),
                 [&](CClass &records) { insert(records, list, *fields); });
    showAfterAdd(list);
}

void StructureCommands::remove(int list)
{
    // The row is read once and used for the check, the removal and the display. The question comes
    // second in the condition, so the teacher is not asked about a row that cannot be deleted.
    const int row = m_lists.selectedRow(list);
    if (!allowed(list, row, Command::Delete) || !ui().ask(EditorTexts::confirmDelete()))
        return;
    m_doc.change(stepName(list, Step::Delete, m_doc.classRecord()),
                 place(list, row, Command::Delete),
                 [&](CClass &records) { erase(records, list, row); });
    showAfterDelete(list, row);
}

void StructureCommands::editSelected(int list)
{
    edit(list, m_lists.selectedRow(list));
}

bool StructureCommands::edit(int list, int row)
{
    // This check also protects fieldsOf() and store(), which use the row as an index without
    // testing it again.
    if (!allowed(list, row, Command::Edit))
        return false;
    // Settled before the dialog: its statistics count the typed row.
    m_doc.settle();
    const std::optional<Fields> fields =
        askFields(list, fieldsOf(list, row), statisticsOf(list, row));
    if (fields)
        m_doc.change(stepName(list, Step::Edit, m_doc.classRecord()),
                     place(list, row, Command::Edit),
                     [&](CClass &records) { store(records, list, row, *fields); });
    // Called after Cancel too, since a category's list is refilled either way; the flag lets the
    // other two levels skip the work.
    showAfterEdit(list, row, fields.has_value());
    return fields.has_value();
}

void StructureCommands::move(int list, int step)
{
    // `step` is added to the row: negative moves up, positive moves down.
    const int row = m_lists.selectedRow(list);
    if (row < 0)
        return;
    // Overviews stay where they are, and nothing moves past either end.
    if (step < 0 && row <= levels[list].firstEntry) {
        ui().tell(EditorTexts::cannotMoveUp());
        return;
    }
    // With an overview and three terms last() is 3, so row 3 cannot go down. Row 0 is refused here
    // as well, being below firstEntry.
    if (step > 0 && (row < levels[list].firstEntry || row >= last(list))) {
        ui().tell(EditorTexts::cannotMoveDown());
        return;
    }
    // The target row is what gets checked. Terms and categories pass at once, their limits having
    // been tested above. The assignment list can show one row more than there are assignments:
    // with three of them and four rows, moving row 2 down passes the test above, but target 3 is
    // refused here.
    if (!allowed(list, row + step, Command::Move))
        return;
    // The place is the target row, where the entry stands once the step is done.
    m_doc.change(stepName(list, step < 0 ? Step::MoveUp : Step::MoveDown, m_doc.classRecord()),
                 place(list, row + step, Command::Move),
                 [&](CClass &records) { reorder(records, list, row, row + step); });
    showAfterMove(list, row + step);
}

void StructureCommands::copyCategoriesToOtherTerms()
{
    const CClass &cls = *m_doc.classRecord();
    const int term = m_doc.currentTerm();
    // Term 0 is the year overview, so it yields no source and leads to the request to select a
    // term.
    const CTermDefinition *source = term >= 1 ? cls.GetTermDefinition(term) : nullptr;
    if (!source) {
        ui().tell(QCoreApplication::translate(
            "CQuillaneView", "Please select the term whose categories the other terms get."));
        return;
    }
    const QString name = qs(source->m_strName);
    // The first group is the overview, so a size of 1 means there is no real category.
    if (source->m_arrGroups.size() < 2) {
        ui().tell(QCoreApplication::translate("CQuillaneView", "\"%1\" has no categories to copy.")
                      .arg(name));
        return;
    }
    // The count includes the year overview: 3 stands for the overview, this term and one other.
    if (cls.GetTermCount() < 3) {
        ui().tell(QCoreApplication::translate("CQuillaneView",
                                              "There is no other term to copy the categories to."));
        return;
    }
    // The question is put only when other terms have categories; otherwise the copy goes ahead
    // without asking.
    if (otherTermsHaveCategories(cls, term) &&
        !ui().ask(QCoreApplication::translate(
                      "CQuillaneView",
                      "Other terms already have categories. A category of the same name takes "
                      "the weight it has in \"%1\", a missing one is added, and nothing is "
                      "deleted: their categories, assignments and marks stay.\n\nCopy the "
                      "categories of \"%1\" to the other terms?")
                      .arg(name)))
        return;
    // The leading :: selects the free function of the model; without it the name would find this
    // member function, which takes no arguments.
    m_doc.change(stepName(copyCategoriesStep), m_doc.here(),
                 [term](CClass &records) { ::copyCategoriesToOtherTerms(records, term); });
    // The term shown is the one copied from: its list stays as it is.
}

// What the levels do differently ----------------------------------------------------------------

std::optional<StructureCommands::Fields>
StructureCommands::askFields(int list, const Fields &shown, const StatisticTexts &statistics)
{
    // Fields is the Values type of this dialog, so it goes in and comes out without conversion.
    if (list == LevelLists::Assignments) {
        CAssignmentPropertiesDlg dialog(shown, statistics, m_pane.dialogParent());
        if (ui().runDialog(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.values();
    }
    CGroupSetupDlg dialog(shown.name, shown.weight, shown.notes, statistics, m_pane.dialogParent());
    // The title says what the dialog edits: "Quarter Setup", or the categories' "Category Setup".
    if (list == LevelLists::Terms)
        dialog.setWindowTitle(TermWords::text(TermWords::Text::Setup, m_doc.classRecord()));
    if (ui().runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    // Date, points, cap and minimum stay at their defaults here, which does no harm because
    // storeSetup() does not read them.
    Fields fields;
    fields.name = dialog.name();
    fields.weight = dialog.weight();
    fields.notes = dialog.notes();
    return fields;
}

// Expects a row that allowed() has accepted; for an assignment the current group must exist too.
StructureCommands::Fields StructureCommands::fieldsOf(int list, int row) const
{
    const CClass &cls = *m_doc.classRecord();
    if (list == LevelLists::Terms) {
        const CTermDefinition &term = cls.m_arrTerms[static_cast<size_t>(row)];
        // Positional: the empty braces stand for the date, and the members after the weight keep
        // their defaults.
        return {qs(term.m_strName), {}, qs(term.m_strNotes), term.m_nWeight};
    }
    if (list == LevelLists::Category) {
        const CGroupDefinition &group = *cls.GetGroupDefinition(row);
        return {qs(group.m_strName), {}, qs(group.m_strNotes), group.m_nWeight};
    }
    const CAssignDefinition &a = *cls.GetGroupDefinition(m_doc.currentGroup())->GetAssignment(row);
    return {qs(a.m_strName), qs(a.m_strDate), qs(a.m_strNotes), a.m_nWeight,
            a.m_fMaxPoints,  a.m_fCapGrade,   a.m_fMinGrade};
}

// Two steps in fixed order: compute for the wanted column, then read the texts from the class.
// Term and category rows count the overview, so row 2 is column 1; assignment rows have none in
// front and are passed unchanged.
StatisticTexts StructureCommands::statisticsOf(int list, int row) const
{
    const CClass &cls = *m_doc.classRecord();
    if (list == LevelLists::Terms) {
        // A term's statistics are those of its column in the year overview.
        TermLevel::computeStatistics(cls, 0, 0, row - 1, 0);
    } else if (list == LevelLists::Category) {
        cls.ComputeStatistics(1, row - 1, 0);
    } else {
        cls.ComputeStatistics(2, m_doc.currentGroup(), row);
    }
    return computedStatistics(cls);
}

// Although const, this talks to the teacher and may refill the assignment list, so call it once
// per command and not as a plain query.
bool StructureCommands::allowed(int list, int row, Command command) const
{
    if (list == LevelLists::Assignments) {
        const CGroupDefinition *group =
            m_doc.currentGroup() >= 1
                ? m_doc.classRecord()->GetGroupDefinition(m_doc.currentGroup())
                : nullptr;
        // Measured against the records and not the list widget, which can hold an extra row.
        const bool exists = group && row >= 0 && row < group->GetAssignmentCount();
        // With no category chosen or nothing in it, the list is refilled without a selection and
        // the command ends without a message.
        if (command == Command::Delete && (m_lists.selectedRow(LevelLists::Category) < 1 ||
                                           !group || group->m_arrAssignments.empty())) {
            m_pane.fillList(LevelLists::Assignments, -1);
            return false;
        }
        if (command == Command::Edit && !exists)
            ui().tell(EditorTexts::selectAssignmentFirst());
        return exists; // a move onto "No Selection" stays where it is
    }
    if (command == Command::Move)
        return true;
    if (command == Command::Delete && row < 1) {
        ui().tell(list == LevelLists::Terms ? EditorTexts::cannotDeleteYearOverview()
                                            : EditorTexts::cannotDeleteOverview());
        return false;
    }
    // Only the overview gets an explanation; a negative row, meaning no selection, is refused
    // silently.
    if (command == Command::Edit && row == 0)
        ui().tell(list == LevelLists::Terms ? EditorTexts::yearOverviewNothingToEdit()
                                            : EditorTexts::categoryOverviewNothingToEdit());
    return row > 0 && row <= last(list);
}

// For terms and categories this is also the index of the last row: a count of 5 with the overview
// gives 4. For assignments it is the last row of the widget, which need not be an assignment.
int StructureCommands::last(int list) const
{
    const CClass &cls = *m_doc.classRecord();
    if (list == LevelLists::Terms)
        return cls.GetTermCount() - 1;
    if (list == LevelLists::Category)
        return cls.GetGroupCount() - 1;
    return m_lists.list(LevelLists::Assignments)->count() - 1;
}

// `row` is the deleted or edited row, but the target row for a move. Assignments use the
// document's present place; only an edit adds the row, shifted by 4, so row 2 is passed as 6.
StepPlace StructureCommands::place(int list, int row, Command command) const
{
    if (list == LevelLists::Terms)
        return {row, 0};
    if (list == LevelLists::Category)
        return {m_doc.currentTerm(), row};
    return command == Command::Edit ? m_doc.here(-1, row + 4) : m_doc.here();
}

void StructureCommands::insert(CClass &records, int list, const Fields &fields) const
{
    if (list == LevelLists::Terms) {
        // Inserting at the count appends the term, which is why back() is the one to fill in.
        records.InsertTerm(records.GetTermCount());
        storeSetup(fields, records.m_arrTerms.back());
    } else if (list == LevelLists::Category) {
        records.AddGroup();
        storeSetup(fields, *records.GetGroupDefinition(records.GetGroupCount() - 1));
    } else {
        // The name is given on creation; the remaining fields are written through the returned
        // reference.
        CAssignDefinition &a =
            records.AddAssignment("0", fields.name.toStdString(), m_doc.currentGroup());
        a.m_nWeight = fields.weight;
        a.m_strDate = fields.date.toStdString();
        a.m_fMaxPoints = fields.maxPoints;
        a.m_fCapGrade = fields.cap;
        a.m_fMinGrade = fields.minimum;
        a.m_strNotes = fields.notes.toStdString();
    }
}

// RemoveAssignment takes the row before the group, while MoveAssignment in reorder() takes the
// group first. Both are integers, so the compiler would not notice a swap.
void StructureCommands::erase(CClass &records, int list, int row) const
{
    if (list == LevelLists::Terms)
        records.RemoveTerm(row);
    else if (list == LevelLists::Category)
        records.RemoveGroup(row);
    else
        records.RemoveAssignment(row, m_doc.currentGroup());
}

void StructureCommands::store(CClass &records, int list, int row, const Fields &fields) const
{
    if (list == LevelLists::Terms) {
        storeSetup(fields, records.m_arrTerms[static_cast<size_t>(row)]);
    } else if (list == LevelLists::Category) {
        storeSetup(fields, *records.GetGroupDefinition(row));
    } else {
        CAssignDefinition &a =
            *records.GetGroupDefinition(m_doc.currentGroup())->GetAssignment(row);
        a.m_strName = fields.name.toStdString();
        a.m_strDate = fields.date.toStdString();
        a.m_nWeight = fields.weight;
        a.m_fMaxPoints = fields.maxPoints;
        a.m_fCapGrade = fields.cap;
        a.m_fMinGrade = fields.minimum;
        a.m_strNotes = fields.notes.toStdString();
    }
}

// For terms and categories both positions count the overview as 0, matching the list rows.
void StructureCommands::reorder(CClass &records, int list, int from, int to) const
{
    if (list == LevelLists::Terms)
        records.MoveTerm(from, to);
    else if (list == LevelLists::Category)
        records.MoveGroup(from, to);
    else
        records.MoveAssignment(m_doc.currentGroup(), from, to);
}

// What is shown afterwards ----------------------------------------------------------------------

void StructureCommands::showAfterAdd(int list)
{
    if (list == LevelLists::Terms) {
        m_pane.fillList(LevelLists::Terms, 0);
        m_pane.showRow(LevelLists::Terms, 0);
    } else if (list == LevelLists::Category) {
        // No showRow() is needed, because add() has already shown the overview row.
        m_pane.fillList(LevelLists::Category, 0);
    } else {
        // The selection stays as it was; the new assignment is not selected.
        m_pane.fillList(LevelLists::Assignments, m_lists.selectedRow(LevelLists::Assignments));
        m_pane.rebuildColumns();
    }
}

void StructureCommands::showAfterDelete(int list, int row)
{
    if (list == LevelLists::Terms) {
        // The document leaves the deleted term before the lists are touched, so that it no longer
        // points at a term that is gone.
        m_doc.selectLevel(0, 0);
        m_pane.postViewMessage(EditorPane::VM_TERMS);
        m_lists.selectRow(LevelLists::Terms, 0);
        m_pane.showRow(LevelLists::Terms, 0);
    } else if (list == LevelLists::Category) {
        // The category that followed takes its place; after the last, the new last one (or
        // the overview when none is left).
        const int next = std::min(row, m_doc.classRecord()->GetGroupCount() - 1);
        // With an overview and three categories, deleting row 3 leaves a count of 3 and gives
        // min(3, 2) = 2. Deleting the only category gives min(1, 0) = 0, the overview.
        m_doc.selectLevel(m_doc.currentTerm(), next);
        m_pane.fillList(LevelLists::Category, next);
        m_pane.showRow(LevelLists::Category, next);
    } else {
        m_pane.fillList(LevelLists::Assignments, -1);
        m_pane.postViewMessage(EditorPane::VM_COLUMNS);
    }
}

void StructureCommands::showAfterEdit(int list, int row, bool changed)
{
    if (list == LevelLists::Terms) {
        if (changed)
            m_pane.postViewMessage(EditorPane::VM_TERMS);
    } else if (list == LevelLists::Category) {
        // Uses the document's current group and not `row`, and runs after Cancel as well.
        m_pane.fillList(LevelLists::Category, m_doc.currentGroup());
        m_pane.showRow(LevelLists::Category, m_doc.currentGroup());
    } else if (changed) {
        m_pane.postViewMessage(EditorPane::VM_COLUMNS);
        m_pane.fillList(LevelLists::Assignments, row);
        m_pane.showRow(LevelLists::Assignments, row);
    }
}

// `row` is the new position, so the selection follows the moved entry. For terms and categories
// the document's level is set before the list is refilled.
void StructureCommands::showAfterMove(int list, int row)
{
    if (list == LevelLists::Terms) {
        m_doc.selectLevel(row, 0);
        m_pane.fillList(LevelLists::Terms, row);
        m_pane.showRow(LevelLists::Terms, row);
    } else if (list == LevelLists::Category) {
        m_doc.selectLevel(m_doc.currentTerm(), row);
        m_pane.fillList(LevelLists::Category, row);
    } else {
        m_pane.fillList(LevelLists::Assignments, row);
        m_pane.postViewMessage(EditorPane::VM_COLUMNS);
    }
}
