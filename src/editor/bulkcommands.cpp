// The editor's bulk commands: copying, cutting and pasting assignments with their marks and the
// student list through the clipboard, Clear Fields, the drops, and the calculator.

#include "bulkcommands.h"

#include "clipboardstream.h"
#include "cquillanedoc.h"
#include "editorhelpers.h"
#include "editorpane.h"
#include "editortexts.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "gradingscale.h"
#include "levellists.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

namespace
{
// Places the private block and, beside it, a text form that other programs can paste.
void placeOnClipboard(const std::string &block, const QString &text)
{
    auto *data = new QMimeData; // the clipboard takes it
    // The size is passed along so that the block is copied whole, even where it contains zero
    // bytes.
    data->setData(QString::fromLatin1(BulkCommands::clipboardFormat),
                  QByteArray(block.data(), static_cast<qsizetype>(block.size())));
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}
} // namespace

BulkCommands::BulkCommands(EditorPane &pane) : m_pane(pane), m_doc(pane.document()) {}

bool BulkCommands::clipboardHasBlock()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromLatin1(clipboardFormat));
}

// Gives one span that covers all selected ranges: with columns 4 to 5 and column 8 selected the
// result is 4 to 8, with 6 and 7 included. Without a selection or a current cell both values are
// -1, which the callers' tests for column 4 and above turn away.
std::pair<int, int> BulkCommands::selectedColumns() const
{
    const QItemSelection selection = m_pane.grid().selectionModel()
                                         ? m_pane.grid().selectionModel()->selection()
                                         : QItemSelection();
    if (selection.isEmpty())
        return {m_pane.grid().currentIndex().column(), m_pane.grid().currentIndex().column()};
    int first = selection.first().left(), last = selection.first().right();
    for (const QItemSelectionRange &range : selection) {
        first = std::min(first, range.left());
        last = std::max(last, range.right());
    }
    return {first, last};
}

int BulkCommands::studentsDifferingFrom(const QString &copiedText) const
{
    // A heading line, then one line a student in class order: ID, first and last name, marks.
    const QStringList lines = copiedText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const CClass &cls = *m_doc.classRecord();
    // The heading accounts for the extra line: a class of 20 needs 21 lines. Any other count, as
    // with the empty text placed beside an empty block, means that the text can't be matched to
    // the class.
    if (lines.size() != cls.GetStudentCount() + 1)
        return 0; // no names to compare with
    int differing = 0;
    for (int s = 0; s < cls.GetStudentCount(); ++s) {
        // value() gives an empty string for a missing field, so a short line can't read past its
        // end.
        const QStringList fields = lines[s + 1].split(QLatin1Char('\t'));
        const CStudent &student = cls.GetStudent(s);
        const QString id = fields.value(0), first = fields.value(1), last = fields.value(2);
        // The ID alone decides when both sides have one, so a corrected spelling of a name is not
        // taken for another student. If either ID is missing, first and last name must both match.
        const bool sameId =
            !id.isEmpty() && !student.m_strID.empty()
                ? id == qs(student.m_strID)
                : first == qs(student.m_strFirstName) && last == qs(student.m_strLastName);
        differing += sameId ? 0 : 1;
    }
    return differing;
}

// Terms and groups count from 1, and the assignments start at grid column 4, so a selection that
// reaches into columns 0 to 3 can't be copied.
bool BulkCommands::canCopyAssignments() const
{
    const auto [first, last] = selectedColumns();
    return m_doc.currentTerm() >= 1 && m_doc.currentGroup() >= 1 && first >= 4 && last >= first;
}

// Puts two forms of the same columns on the clipboard: the private block, which paste() reads
// back, and tab-separated text for other programs. paste() also uses the text to compare the
// students.
bool BulkCommands::copyAssignments()
{
    m_doc.settle(); // what follows reads the records
    const CClass &cls = *m_doc.classRecord();
    const auto [first, last] = selectedColumns();
    if (!canCopyAssignments()) {
        // The empty block replaces what was on the clipboard before, so a later paste can't bring
        // in an older copy by surprise.
        placeOnClipboard(encodeNoAssignments(), QString());
        return false;
    }
    // The text form: assignment names, then each student in class order as the grid shows it.
    const int group = m_doc.currentGroup();
    const CGroupDefinition *definition = cls.GetGroupDefinition(group);
    QStringList lines;
    // studentsDifferingFrom() reads ID, first name and last name from the first three fields and
    // skips one heading line, so this layout must change together with it.
    QStringList header = {tr("Student ID"), tr("First Name"), tr("Last Name")};
    for (int c = first; c <= last; ++c)
        header.append(qs(definition->GetAssignment(c - 4)->m_strName));
    lines.append(header.join(QLatin1Char('\t')));
    // The letter thresholds come from the settings and not from the class, so that the copied text
    // shows the letters of the current settings.
    const GradingScale scale = cls.m_scale.withLetters(m_pane.settings().letterScale());
    for (const CStudent &student : cls.m_arrStudents) {
        QStringList row = {qs(student.m_strID), qs(student.m_strFirstName),
                           qs(student.m_strLastName)};
        for (int c = first; c <= last; ++c)
            row.append(qs(student.GetCellText(c, cls, static_cast<short>(group),
                                              m_doc.viewState().percent(), false, scale)));
        lines.append(row.join(QLatin1Char('\t')));
    }
    // Columns become assignment indexes by subtracting 4: columns 5 to 7 are assignments 1 to 3.
    placeOnClipboard(encodeAssignments(cls, m_doc.currentTerm(), group, first - 4, last - 4),
                     lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return true;
}

void BulkCommands::copy()
{
    copyAssignments();
}

// Copies first and removes only when that worked, so assignments never disappear without being on
// the clipboard.
void BulkCommands::cut()
{
    const auto [first, last] = selectedColumns();
    if (!copyAssignments())
        return;
    m_doc.change(tr("Cut"), m_doc.here(-1, first), [&](CClass &records) {
        // Goes from the last assignment to the first, because removing one moves those behind it
        // down. For columns 5 to 7 the order is 3, 2, 1, and each index still names the intended
        // assignment.
        for (int a = last - 4; a >= first - 4; --a)
            records.RemoveAssignment(a, m_doc.currentGroup());
    });
    // The list is filled again with nothing selected, since the cut entries no longer exist.
    m_pane.fillList(LevelLists::Assignments, -1);
    m_pane.postViewMessage(EditorPane::VM_RESORT);
}

// Takes the whole class whatever is selected in the grid. The text has the same three leading
// columns as that of copied assignments.
void BulkCommands::copyStudents()
{
    m_doc.settle(); // what follows reads the records
    const CClass &cls = *m_doc.classRecord();
    QStringList lines = {
        QStringList{tr("Student ID"), tr("First Name"), tr("Last Name")}.join(QLatin1Char('\t'))};
    for (const CStudent &student : cls.m_arrStudents)
        lines.append(
            QStringList{qs(student.m_strID), qs(student.m_strFirstName), qs(student.m_strLastName)}
                .join(QLatin1Char('\t')));
    placeOnClipboard(encodeStudents(cls), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// Handles both kinds of block. Students are appended to the class; assignments are appended to the
// current group, with their marks going to the current term. Every refusal and question comes
// before m_doc.change(), so a paste that stops leaves the records as they were.
void BulkCommands::paste()
{
    m_doc.settle(); // what follows reads the records
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const QByteArray bytes = data ? data->data(QString::fromLatin1(clipboardFormat)) : QByteArray();
    // The whole block is read and checked before anything changes.
    ClipboardBlock block;
    std::string error;
    // A clipboard without our format gives empty bytes and gets the same message as a block that
    // can't be read.
    if (bytes.isEmpty() ||
        !readClipboardBlock(std::string_view(bytes.constData(), size_t(bytes.size())), block,
                            error)) {
        ui().tell(EditorTexts::clipboardDataFailed());
        return;
    }
    const CClass &cls = *m_doc.classRecord();
    if (block.kind == ClipboardBlock::Students) {
        m_doc.change(tr("Paste Students"), m_doc.here(), [&](CClass &records) {
            // Students are added at the end in the order of the block. They are not compared with
            // those already in the class, so pasting the same list twice adds it twice.
            for (const ClipboardBlock::Student &s : block.students) {
                CStudent &added = records.AddStudent({}, {});
                added.m_strID = s.id;
                added.m_strFirstName = s.firstName;
                added.m_strLastName = s.lastName;
            }
        });
        m_pane.gridModel().setAllowAddNew(cls.GetStudentCount() <= GradeGridModel::maxStudents);
        m_pane.postViewMessage(EditorPane::VM_RESORT);
        return;
    }
    if (m_pane.lists().selectedRow(LevelLists::Category) < 1 || m_doc.currentGroup() < 1) {
        ui().tell(EditorTexts::selectCategoryBeforePasting());
        return;
    }
    // The marks have no student attached, only a place, so both classes must have the same number
    // of students for the rows to line up.
    if (block.sourceStudents != cls.GetStudentCount()) {
        ui().tell(EditorTexts::pasteIntoSameClass().arg(QString::number(block.sourceStudents),
                                                        QString::number(cls.GetStudentCount())));
        return;
    }
    // The marks go by place in the class list. The copy's text names the student of each
    // place: where this class has someone else there, the teacher is asked first.
    if (const int differing = studentsDifferingFrom(data->text());
        differing > 0 &&
        !ui().ask(EditorTexts::pasteIntoOtherStudents(differing, cls.GetStudentCount())))
        return;
    // Must be read before the list is filled again, which replaces the selection.
    const int before = m_pane.lists().selectedRow(LevelLists::Assignments);
    m_doc.change(tr("Paste"), m_doc.here(), [&](CClass &records) {
        const int group = m_doc.currentGroup();
        // The count is taken before anything is added, so it is the index of the first new
        // assignment. With 3 assignments present and 2 pasted, the marks go to indexes 3 and 4.
        const int start = records.GetGroupDefinition(group)->GetAssignmentCount();
        for (const CAssignDefinition &definition : block.definitions)
            records.AddAssignment(definition.m_strAux, definition.m_strName, group) = definition;
        // The definitions have to be added first, because GetAssignment() is asked for the new
        // indexes here. The row index s fits block.marks because the student counts were compared
        // above.
        for (size_t s = 0; s < records.m_arrStudents.size(); ++s)
            for (size_t a = 0; a < block.definitions.size(); ++a)
                *records.m_arrStudents[s].GetAssignment(start + static_cast<int>(a), group,
                                                        m_doc.currentTerm()) = block.marks[s][a];
    });
    // The entry before the one that was selected, none when that was the first.
    m_pane.fillList(LevelLists::Assignments, before >= 1 ? before - 1 : -1);
    m_pane.postViewMessage(EditorPane::VM_RESORT);
}

// Clears the marks of a single assignment, the first selected column, for every student in the
// current group and term. The assignment itself stays.
void BulkCommands::clearFields()
{
    m_doc.settle(); // what follows reads the records
    const int c = selectedColumns().first;
    if (m_doc.currentGroup() < 1 || c < 4)
        return;
    m_doc.change(tr("Clear Fields"), m_doc.here(-1, c), [&](CClass &records) {
        // A student without a mark object for this assignment is skipped.
        for (CStudent &student : records.m_arrStudents)
            if (CAssignment *mark =
                    student.GetAssignment(c - 4, m_doc.currentGroup(), m_doc.currentTerm()))
                mark->ClearMark();
    });
    // Only the contents of cells changed, so the grid reads them again without a new list or a
    // sort.
    m_pane.gridModel().reread();
}

// Shared by both drop commands; `lowest` picks the name of the change and the method called on
// each student. The whole class is handled in one change.
void BulkCommands::dropMarks(bool lowest)
{
    m_doc.settle(); // what follows reads the records
    if (m_pane.lists().selectedRow(LevelLists::Category) < 1 || m_doc.currentGroup() < 1) {
        ui().tell(EditorTexts::selectCategoryBeforeDropping());
        return;
    }
    m_doc.change(lowest ? tr("Drop Student Lowest") : tr("Drop Student Highest"), m_doc.here(),
                 [&](CClass &records) {
                     for (CStudent &student : records.m_arrStudents)
                         lowest ? student.DropLowest(m_doc.currentGroup(), records)
                                : student.DropHighest(m_doc.currentGroup(), records);
                 });
    m_pane.gridModel().reread();
}

void BulkCommands::dropLowest()
{
    dropMarks(true);
}

void BulkCommands::dropHighest()
{
    dropMarks(false);
}

void BulkCommands::calculator()
{
    // The desktop's own calculator, the first one found.
    for (const char *name :
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        // The path is empty when the program is not installed. One that is found but fails to
        // start doesn't end the search either: the next name is tried, and the message appears
        // only after the last.
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return;
    }
    ui().tell(EditorTexts::noCalculator());
}
