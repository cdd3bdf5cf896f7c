/*
 * Shows one student of the class at a time and turns edits, additions, deletions and CSV imports
 * into changes of the document. Choosing a name runs loadStudent, which first lets
 * pendingChangesCheck offer to save the fields of the student shown before, whose list position is
 * in m_selected. List positions become class positions through studentAt, and records are written
 * through m_doc.change. When students are added or deleted, fillList rebuilds the list and empties
 * the fields. An import starts with onImport; onNext and onAddAllRemaining then share m_import,
 * m_next and m_shownLine.
 */
#include "cstudentpropertiesdlg.h"

#include "cimportcolumnsdlg.h"
#include "cquillanedoc.h"
#include "editorhelpers.h"
#include "filestorage.h"
#include "modelerrors.h"
#include "propertydialogs.h"
#include "rostertexts.h"
#include "userinteraction.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// The student's text for one of the dialog's fields (CStudentPropertiesDlg::Field).
template <typename Student> auto &fieldOf(Student &student, int field)
{
    // The order must match enum Field, since `field` is the index. decltype takes constness from
    // Student: a const CStudent gives text to read, a plain one lets writeFieldsTo() assign
    // through the result.
    decltype(&student.m_strID) fields[] = {&student.m_strID,          &student.m_strParentName,
                                           &student.m_strParentEmail, &student.m_strPhoneHome,
                                           &student.m_strPhoneWork,   &student.m_strFirstName,
                                           &student.m_strLastName};
    return *fields[field];
}
} // namespace

CStudentPropertiesDlg::CStudentPropertiesDlg(CQuillaneDoc &doc, QuillaneSettings &settings,
                                             std::function<void()> rebuildOrder, int initialStudent,
                                             QWidget *parent)
    : QDialog(parent), m_doc(doc), m_rebuildOrder(std::move(rebuildOrder)),
      m_list(new QComboBox(this)), m_settings(settings)
{
    setWindowTitle(tr("Student Properties"));
    m_list->setEditable(true);
    // Typed text only finds a student. An entry added by Enter would have no counterpart in the
    // display order, which studentAt() indexes by list position.
    m_list->setInsertPolicy(QComboBox::NoInsert);
    // The field typed into to find a student has a name of its own.
    m_list->lineEdit()->setAccessibleName(tr("Student"));
    // Each field has an Alt letter of its own, none of the buttons' below.
    const char *labels[] = {QT_TR_NOOP("&Student ID"),          QT_TR_NOOP("Pa&rent Name(s)"),
                            QT_TR_NOOP("Parent E-&Mail"),       QT_TR_NOOP("Parent Phone (&Home)"),
                            QT_TR_NOOP("Parent Phone (&Work)"), QT_TR_NOOP("Student &First Name *"),
                            QT_TR_NOOP("Student &Last Name *")};
    auto *form = new QFormLayout;
    form->addRow(tr("&Please choose a student"), m_list);
    // On the form as on paper: ID and names first, then the parents.
    for (int field : {Id, FirstName, LastName, ParentName, ParentEmail, PhoneHome, PhoneWork}) {
        m_fields[field] = new QLineEdit(this);
        form->addRow(tr(labels[field]), m_fields[field]);
    }

    auto *buttons = new QGridLayout;
    struct Button {
        const char *text;
        void (CStudentPropertiesDlg::*run)();
    };
    const Button actions[] = {
        {QT_TR_NOOP("&Add"), &CStudentPropertiesDlg::onAdd},
        {QT_TR_NOOP("D&elete"), &CStudentPropertiesDlg::onDelete},
        {QT_TR_NOOP("&Update"), &CStudentPropertiesDlg::onUpdate},
        {QT_TR_NOOP("&Clear Text"), &CStudentPropertiesDlg::onClearText},
        {QT_TR_NOOP("&Notes"), &CStudentPropertiesDlg::onNotes},
        {QT_TR_NOOP("&Import"), &CStudentPropertiesDlg::onImport},
        {QT_TR_NOOP("Ne&xt (Import)"), &CStudentPropertiesDlg::onNext},
        {QT_TR_NOOP("Add all remaining"), &CStudentPropertiesDlg::onAddAllRemaining}};
    int column = 0;
    for (const Button &b : actions) {
        auto *button = new QPushButton(tr(b.text), this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.run);
        // Five to a row: the sixth button goes to row 1, column 0. `column` ends at 8, which puts
        // Done at row 1, column 3.
        buttons->addWidget(button, column / 5, column % 5);
        ++column;
    }
    // Found by its translated text, so this literal must stay the same as the one in the table
    // above.
    m_addAll = this->button(tr("Add all remaining"));
    m_addAll->setEnabled(false); // while no import file is open
    auto *done = new QPushButton(tr("&Done"), this);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &CStudentPropertiesDlg::accept);
    buttons->addWidget(done, column / 5, column % 5);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Note:  The required fields are marked with a *"), this));
    layout->addWidget(new QLabel(tr("Press Clear Text before adding students."), this));
    layout->addLayout(buttons);

    fillList();
    connect(m_list, &QComboBox::currentIndexChanged, this, &CStudentPropertiesDlg::loadStudent);
    // The grid's current student, when there is one.
    const auto &order = m_doc.viewState().order();
    // Turns a class position into a list position: with the order 2, 0, 1, student 0 is at
    // position 1. Setting that index fills the fields through loadStudent(). For -1 the loop does
    // not start and no student is chosen.
    for (int position = 0; initialStudent >= 0 && position < static_cast<int>(order.size());
         ++position)
        if (static_cast<int>(order[size_t(position)]) == initialStudent) {
            m_list->setCurrentIndex(position);
            break;
        }
}

QPushButton *CStudentPropertiesDlg::button(const QString &name) const
{
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == name)
            return b;
    return nullptr;
}

int CStudentPropertiesDlg::studentAt(int position) const
{
    return static_cast<int>(m_doc.viewState().order()[static_cast<size_t>(position)]);
}

void CStudentPropertiesDlg::fillList()
{
    // The order is settled before any name is read, because list position p has to stand for
    // order()[p] in studentAt().
    if (m_rebuildOrder)
        m_rebuildOrder();
    const CClass &cls = *m_doc.classRecord();
    m_doc.viewState().keepOrderComplete(cls.m_arrStudents.size());
    // Clearing and filling move the current index, and each move would call loadStudent() in
    // mid-rebuild. The blocker inside onClearText() restores the state it found, so the signals
    // stay blocked here.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    m_list->setEditText(QString());
    onClearText(); // the list is empty: no question
    for (size_t p = 0; p < m_doc.viewState().order().size(); ++p) {
        const CStudent &s = cls.m_arrStudents[m_doc.viewState().order()[p]];
        m_list->addItem(qs(s.m_strFirstName + " " + s.m_strLastName));
    }
    // The first item added to an empty combo box becomes current by itself; this takes the choice
    // back.
    m_list->setCurrentIndex(-1);
    m_list->setEditText(QString());
}

void CStudentPropertiesDlg::loadStudent(int position)
{
    if (position < 0)
        return;
    // m_selected still means the student shown before, though the list already stands on the new
    // one. The check must come before m_selected and the fields are replaced, or the edits would
    // be lost.
    if (m_selected != -1)
        pendingChangesCheck();
    m_selected = static_cast<short>(position);
    const CStudent &s = m_doc.classRecord()->m_arrStudents[size_t(studentAt(position))];
    for (int field = 0; field < fieldCount; ++field)
        m_fields[field]->setText(qs(fieldOf(s, field)));
}

void CStudentPropertiesDlg::pendingChangesCheck()
{
    // Without a chosen student there is no question, so fields typed for a new one or filled by
    // Next are not taken for edits of an old one.
    if (m_list->currentIndex() < 0 || m_selected < 0 || m_selected >= m_list->count())
        return;
    const CStudent &s = m_doc.classRecord()->m_arrStudents[size_t(studentAt(m_selected))];
    bool changed = false;
    for (int field = 0; field < fieldCount; ++field)
        changed |= m_fields[field]->text().toStdString() != fieldOf(s, field);
    if (!changed)
        return;
    if (UserInteraction::current().ask(
            tr("Would you like to save changes to the selected student first?")))
        writeFieldsTo(studentAt(m_selected));
    // No: the edits are dropped when the fields are filled again.
}

void CStudentPropertiesDlg::writeFieldsTo(int student)
{
    // `student` is a class position, not a list position. All seven fields are assigned, changed
    // or not, inside one change(), so they are undone together.
    m_doc.change(tr("Update Student"), m_doc.here(student, -1), [&](CClass &records) {
        CStudent &s = records.m_arrStudents[size_t(student)];
        for (int field : {Id, ParentName, ParentEmail, PhoneHome, PhoneWork, FirstName, LastName})
            fieldOf(s, field) = m_fields[field]->text().toStdString();
    });
}

void CStudentPropertiesDlg::onUpdate()
{
    if (m_list->currentIndex() < 0 || m_selected < 0)
        return;
    // The list keeps the old name until it is filled again.
    writeFieldsTo(studentAt(m_selected));
}

void CStudentPropertiesDlg::onAdd()
{
    if (m_fields[FirstName]->text().isEmpty() || m_fields[LastName]->text().isEmpty()) {
        UserInteraction::current().tell(tr("Please fill out all required fields."));
        return;
    }
    // The count before the change is the place given for the new record: with 3 students, at
    // positions 0 to 2, it is 3.
    m_doc.change(tr("Add Student"), m_doc.here(m_doc.classRecord()->GetStudentCount(), -1),
                 [&](CClass &records) {
                     CStudent &s = records.AddStudent({}, {});
                     for (int field :
                          {Id, ParentName, ParentEmail, PhoneHome, PhoneWork, FirstName, LastName})
                         fieldOf(s, field) = m_fields[field]->text().toStdString();
                 });
    m_shownLine.reset(); // the line Next showed is in the class now
    // The list is emptied before onClearText() runs in there, so no question comes up and the
    // fields are blank for the next student.
    fillList();
}

void CStudentPropertiesDlg::onDelete()
{
    if (!UserInteraction::current().ask(tr("Are you sure you wish to delete?")))
        return;
    const int position = m_list->currentIndex();
    if (position < 0)
        return;
    // Resolved before the change, because afterwards the same list position can mean another
    // student.
    const int student = studentAt(position);
    m_doc.change(tr("Delete Student"), m_doc.here(student, -1),
                 [&](CClass &records) { records.RemoveStudent(student); });
    m_selected = -1;
    fillList();
}

void CStudentPropertiesDlg::onClearText()
{
    // Has to run while the list still has its index: with -1 the check returns at once and edits
    // would go without a question.
    pendingChangesCheck();
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentIndex(-1);
        m_list->setEditText(QString());
    }
    for (QLineEdit *field : m_fields)
        field->clear();
    // The fields show no student now: choosing one later must not offer to save these empty
    // (or newly typed) fields into the one shown before.
    m_selected = -1;
}

void CStudentPropertiesDlg::onNotes()
{
    const int position = m_list->currentIndex();
    if (position < 0)
        return;
    pendingChangesCheck();
    const int student = studentAt(position);
    const CStudent &s = m_doc.classRecord()->m_arrStudents[size_t(student)];
    CNotesDlg notes(qs(s.m_strFirstName + " " + s.m_strLastName), qs(s.m_strNotes), this);
    // Cancel changes nothing; OK is a step (none when the notes are as they were).
    if (UserInteraction::current().runDialog(notes) == QDialog::Accepted)
        m_doc.change(tr("Student Notes"), m_doc.here(student, -1), [&](CClass &records) {
            records.m_arrStudents[size_t(student)].m_strNotes = notes.notes().toStdString();
        });
}

void CStudentPropertiesDlg::accept()
{
    pendingChangesCheck();
    QDialog::accept();
}

// The import ---------------------------------------------------------------------------------

void CStudentPropertiesDlg::closeImport()
{
    m_import.reset();
    m_next = 0;
    m_shownLine.reset();
    m_addAll->setEnabled(false);
}

void CStudentPropertiesDlg::onImport()
{
    // The former file is closed first, so after Cancel or a failed read no import is open.
    closeImport();
    CImportColumnsDlg columns(m_settings, this);
    if (UserInteraction::current().runDialog(columns) != QDialog::Accepted)
        return;
    CsvTable table;
    std::string error;
    // The columns dialog hands over a path and a separator, not its table, so the file is read
    // again. An empty path skips the read and gets the general message.
    if (columns.path().isEmpty() ||
        !table.readFile(columns.path().toStdString(), error, columns.separator())) {
        // The cause is told from the reader's own text: no rows and the word "larger" mean a file
        // too large. The search runs before translation, so rewording that message in the reader
        // would change which text appears here.
        UserInteraction::current().tell(
            table.rowCount() == 0 && error.find("larger") != std::string::npos
                ? RosterTexts::importFileTooLarge(ModelErrors::translated(error))
                : RosterTexts::importFileError());
        return;
    }
    // What the reader had to mend is said once, before any line is offered.
    if (!table.unclosedQuoteLines().empty())
        UserInteraction::current().tell(
            RosterTexts::unclosedQuote(RosterTexts::lineList(table.unclosedQuoteLines())));
    if (!table.shortenedLines().empty())
        UserInteraction::current().tell(RosterTexts::entriesShortened(
            RosterTexts::lineList(table.shortenedLines()), int(CsvTable::maxFieldCharacters)));
    // Moved only now, because the messages above still read its line lists. m_import and m_columns
    // must both be set before studentImport() is asked for the first row.
    m_import = std::move(table);
    m_columns = columns.columns();
    m_next = studentImport().firstRow();
    m_addAll->setEnabled(true);
}

StudentImport CStudentPropertiesDlg::studentImport() const
{
    // Needs an open m_import; callers test it or have just set it. The settings and the importer
    // have separate column types, so the flag and the seven numbers are copied across.
    StudentImport::Columns columns;
    columns.heading = m_columns.heading;
    std::copy(std::begin(m_columns.columns), std::end(m_columns.columns), columns.columns);
    return StudentImport(*m_import, columns);
}

std::vector<QString> CStudentPropertiesDlg::importedFields(size_t row) const
{
    const auto entries = studentImport().entries(row);
    std::vector<QString> fields(fieldCount);
    for (int field = 0; field < fieldCount; ++field)
        fields[size_t(field)] = qs(entries[size_t(field)]);
    return fields;
}

void CStudentPropertiesDlg::onNext()
{
    if (!m_import) {
        UserInteraction::current().tell(RosterTexts::importFirst());
        return;
    }
    // This also deselects the student, so Update cannot write the imported text into an existing
    // record.
    onClearText();
    // After the last line the file starts over, past its heading.
    if (m_next >= m_import->rowCount())
        m_next = studentImport().firstRow();
    if (m_next >= m_import->rowCount())
        return; // no student line at all
    // With firstRow() 1 and 4 rows, three presses show rows 1, 2 and 3 and leave m_next at 4; the
    // fourth starts again at 1. The row shown is kept apart because m_next is already one further.
    m_shownLine = m_next;
    const std::vector<QString> fields = importedFields(m_next++);
    for (int field = 0; field < fieldCount; ++field)
        m_fields[field]->setText(fields[size_t(field)]);
}

void CStudentPropertiesDlg::onAddAllRemaining()
{
    if (!m_import)
        return;
    onClearText();
    // The line that Next showed and that was not added is one of the remaining ones.
    if (m_shownLine)
        m_next = *m_shownLine;
    // If Next last showed row 3, m_next was 4 and is now back at 3; rows passed before that one
    // are left out. Had row 3 been added, m_shownLine would be empty and m_next still 4.
    m_shownLine.reset();
    const StudentImport import = studentImport();
    // Students the class has already: skipped unless the teacher wants them twice.
    auto duplicates = StudentImport::Duplicates::Skip;
    // Looked up before anything is added, and kept for the last message: 2 rows here and 3 skipped
    // by addStudents() mean that one more was skipped than the teacher was asked about.
    const std::vector<size_t> known = import.rowsAlreadyIn(*m_doc.classRecord(), m_next);
    if (!known.empty()) {
        std::vector<int> lines;
        for (size_t row : known)
            lines.push_back(m_import->line(row));
        // Yes keeps Skip, No adds the known students a second time. With no known rows nothing is
        // asked and Skip stays in force for repeats within the file.
        if (!UserInteraction::current().ask(
                RosterTexts::skipKnownStudents(int(known.size()), RosterTexts::lineList(lines))))
            duplicates = StudentImport::Duplicates::Add;
    }
    // Declared outside the lambda because the messages below read it. One change() covers all the
    // rows, so one undo takes back the whole import.
    StudentImport::Outcome outcome;
    m_doc.change(
        tr("Import Students"), m_doc.here(m_doc.classRecord()->GetStudentCount(), -1),
        [&](CClass &records) { outcome = import.addStudents(records, m_next, duplicates); });
    // The file counts as used up but stays open, so Next starts it over.
    m_next = m_import->rowCount();
    fillList();
    // A file that gives no student at all says why, once, rather than listing every line.
    if (outcome.added == 0)
        if (const StudentImport::NoStudent why = import.whyNoStudent();
            why.kind != StudentImport::NoStudent::None) {
            UserInteraction::current().tell(RosterTexts::noStudent(why));
            return;
        }
    // whyNoStudent() is not given the class, so it cannot account for rows skipped as known. When
    // it finds no reason, the code gets here even with nothing added.
    if (!outcome.withoutName.empty())
        UserInteraction::current().tell(
            tr("These lines have no first or last name and were not added: %1.")
                .arg(RosterTexts::numberList(outcome.withoutName, 5, false)));
    // Lines that repeat a student of the same file are skipped too: said when there were more
    // than the ones asked about.
    if (duplicates == StudentImport::Duplicates::Skip &&
        outcome.alreadyInClass.size() > known.size())
        UserInteraction::current().tell(
            RosterTexts::knownStudentsSkipped(RosterTexts::lineList(outcome.alreadyInClass)));
}
