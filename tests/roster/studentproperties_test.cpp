// "Student Properties" through the real dialog, on an editor of a gradebook of our own.

#include "cimportcolumnsdlg.h"
#include "cstudentpropertiesdlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "onlylanguage.h"
#include "propertydialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

namespace
{
// The Alt letters of a dialog's texts: each text must have one, and no letter two texts.
struct AltLetters {
    QMap<QChar, QString> taken;
    QSet<QWidget *> labelled;

    // The letter after a single "&"; none when there is none.
    static QChar letter(QString text)
    {
        text.replace("&&", "");
        const qsizetype at = text.indexOf('&');
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    }
    void take(const QString &text, QWidget *buddy = nullptr)
    {
        const QChar key = letter(text);
        EXPECT_FALSE(key.isNull()) << "no Alt letter: " << text.toStdString();
        EXPECT_FALSE(taken.contains(key))
            << "Alt+" << QString(key).toStdString() << " twice: " << taken.value(key).toStdString()
            << " and " << text.toStdString();
        taken.insert(key, text);
        if (buddy)
            labelled.insert(buddy);
    }
};

class StudentProperties : public EditorFixture
{
protected:
    std::unique_ptr<CStudentPropertiesDlg> openDialog()
    {
        auto dialog = std::make_unique<CStudentPropertiesDlg>(
            *doc, settings, [this] { view->RebuildDisplayOrder(false); }, view->currentStudent(),
            view.get());
        dialog->show();
        settle();
        return dialog;
    }
    QString text(CStudentPropertiesDlg &d, CStudentPropertiesDlg::Field f)
    {
        return d.field(f)->text();
    }
    void choose(CStudentPropertiesDlg &d, int position)
    {
        d.studentList()->setCurrentIndex(position);
        settle();
    }
    static QString saveQuestion()
    {
        return "Would you like to save changes to the selected student first?";
    }
};
} // namespace

TEST_F(StudentProperties, OpensOnTheGridsStudentOrOnNone)
{
    open(editorClass()); // Ann, Bob, Cy
    selectCell(1, 1);
    auto dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), "Student Properties");
    ASSERT_EQ(dialog->studentList()->count(), 3);
    EXPECT_EQ(dialog->studentList()->itemText(2), "Cy Oz");
    EXPECT_EQ(dialog->studentList()->currentIndex(), 1);
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "Bob");
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::Id), "S2");

    selectCell(3, 1); // the new-student line
    auto none = openDialog();
    EXPECT_EQ(none->studentList()->currentIndex(), -1);
    EXPECT_EQ(text(*none, CStudentPropertiesDlg::FirstName), "");
}

TEST_F(StudentProperties, AChangedFieldIsAskedAboutAndWrittenToItsOwnStudent)
{
    open(editorClass());
    selectCell(0, 1);
    auto dialog = openDialog();
    dialog->field(CStudentPropertiesDlg::ParentEmail)->setText("ng@example.org");
    ScriptedInteraction ui;
    ui.answers = {true};
    choose(*dialog, 1);
    EXPECT_EQ(ui.messages, QStringList{saveQuestion()});
    EXPECT_EQ(cls().GetStudent(0).m_strParentEmail, "ng@example.org");
    EXPECT_EQ(cls().GetStudent(1).m_strParentEmail, "");
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "Bob");

    // Only the case of one letter: still a change. No drops it.
    dialog->field(CStudentPropertiesDlg::LastName)->setText("LI");
    ui.answers = {false};
    choose(*dialog, 2);
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(cls().GetStudent(1).m_strLastName, "Li");

    // Nothing changed: no question.
    choose(*dialog, 0);
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(StudentProperties, AddUpdateAndTheirRules)
{
    open(editorClass());
    selectCell(0, 1);
    auto dialog = openDialog();
    ScriptedInteraction ui;
    // Add while Ann is shown: a second student with the shown values, Ann unchanged.
    dialog->field(CStudentPropertiesDlg::FirstName)->setText("Anna");
    dialog->button("&Add")->click();
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 4);
    EXPECT_EQ(cls().GetStudent(3).m_strFirstName, "Anna");
    EXPECT_EQ(cls().GetStudent(3).m_strID, "S1");
    EXPECT_EQ(cls().GetStudent(0).m_strFirstName, "Ann");
    EXPECT_EQ(dialog->studentList()->currentIndex(), -1); // cleared after Add
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "");
    EXPECT_EQ(doc->undoName(), "Add Student");

    // Only the names: a student with empty ID and contacts. No last name: refused.
    dialog->field(CStudentPropertiesDlg::FirstName)->setText("Dee");
    dialog->button("&Add")->click();
    EXPECT_EQ(ui.messages, QStringList{"Please fill out all required fields."});
    dialog->field(CStudentPropertiesDlg::LastName)->setText(" ");
    dialog->button("&Add")->click();
    ASSERT_EQ(cls().GetStudentCount(), 5);
    EXPECT_EQ(cls().GetStudent(4).m_strID, "");

    // Update writes the shown student; the list keeps the old name until it is filled again.
    choose(*dialog, 1); // Bob
    dialog->field(CStudentPropertiesDlg::FirstName)->setText("Robert");
    dialog->button("&Update")->click();
    EXPECT_EQ(cls().GetStudent(1).m_strFirstName, "Robert");
    EXPECT_EQ(dialog->studentList()->itemText(1), "Bob Li");
}

TEST_F(StudentProperties, NotesEscapeAndDeletingTheLastStudent)
{
    Gradebook g = editorClass();
    g.cls.m_arrStudents.resize(1);
    open(g);
    selectCell(0, 1);
    auto dialog = openDialog();
    ScriptedInteraction ui;
    // Notes, then Cancel: nothing changed, so the gradebook is not modified and there is
    // nothing to undo.
    ui.dialogs = {[](QDialog &notes) {
        EXPECT_NE(dynamic_cast<CNotesDlg *>(&notes), nullptr);
        notes.reject();
        return notes.result();
    }};
    dialog->button("&Notes")->click();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->canUndo());
    ui.dialogs = {[](QDialog &notes) {
        dynamic_cast<CNotesDlg &>(notes).editor()->setPlainText("Needs glasses");
        notes.accept();
        return notes.result();
    }};
    dialog->button("&Notes")->click();
    EXPECT_EQ(cls().GetStudent(0).m_strNotes, "Needs glasses");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->undoName(), "Student Notes");

    // Escape after editing: closed, nothing written, nothing asked.
    dialog->field(CStudentPropertiesDlg::Id)->setText("CHANGED");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(cls().GetStudent(0).m_strID, "S1");
    EXPECT_TRUE(ui.messages.isEmpty());

    // Deleting the last student leaves an empty list and empty fields; it can be undone.
    auto again = openDialog();
    ui.answers = {true};
    again->button("D&elete")->click();
    EXPECT_EQ(cls().GetStudentCount(), 0);
    EXPECT_EQ(again->studentList()->count(), 0);
    EXPECT_EQ(text(*again, CStudentPropertiesDlg::FirstName), "");
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(doc->classRecord()->GetStudentCount(), 1);
    EXPECT_EQ(doc->classRecord()->GetStudent(0).m_strNotes, "Needs glasses");
}

TEST_F(StudentProperties, ClearTextLeavesNoStudentToSaveInto)
{
    // After Clear Text the fields belong to no student: choosing one later must not offer to
    // write them (empty, or typed for a new student) into the student shown before.
    open(editorClass());
    selectCell(0, 1);
    auto dialog = openDialog();
    dialog->button("&Clear Text")->click();
    dialog->field(CStudentPropertiesDlg::FirstName)->setText("New");
    ScriptedInteraction ui;
    choose(*dialog, 2);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(cls().GetStudent(0).m_strFirstName, "Ann");
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "Cy");
}

namespace
{
// Answers the column dialog: the file, and columns if given (ID, parent, e-mail, home, work,
// first, last), or Cancel.
ScriptedInteraction::DialogHandler importColumns(ScriptedInteraction &ui, const QString &file,
                                                 std::vector<int> columns = {}, bool heading = true)
{
    return [&ui, file, columns, heading](QDialog &dialog) {
        auto &d = dynamic_cast<CImportColumnsDlg &>(dialog);
        EXPECT_FALSE(d.okButton()->isEnabled());
        ui.fileNames.push_back(file);
        d.onOpenFile();
        for (size_t i = 0; i < columns.size(); ++i)
            d.columnEdit(int(i))->setText(QString::number(columns[i]));
        d.headingBox()->setChecked(heading);
        d.accept();
        return d.result();
    };
}
} // namespace

TEST_F(StudentProperties, ImportFillsTheFieldsLineByLineAndStartsOver)
{
    open(editorClass());
    const QString file = folder.path("class.csv");
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("ID,First,Last,Phone\r\nS7,Dee,Ray\n,\"Smith, Jr.\",Will\r\nS9,Ren\xE9,M\xFCller\n");
    csv.close();
    auto dialog = openDialog();
    ScriptedInteraction ui;
    dialog->button("Ne&xt (Import)")->click();
    EXPECT_EQ(ui.messages.takeLast(), "Please click Import before clicking Next.");

    ui.dialogs = {importColumns(ui, file, {1, 0, 0, 4, 0, 2, 3})};
    dialog->button("&Import")->click();
    dialog->button("Ne&xt (Import)")->click();
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::Id), "S7");
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "Dee");
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::PhoneHome), ""); // beyond the line
    dialog->button("Ne&xt (Import)")->click();
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "Smith, Jr."); // one field
    dialog->button("Ne&xt (Import)")->click();
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "René"); // Windows-1252
    dialog->button("Ne&xt (Import)")->click(); // past the last line: the first student again
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::Id), "S7");
    EXPECT_EQ(cls().GetStudentCount(), 3); // the import itself adds nothing
    dialog->button("&Add")->click();
    EXPECT_EQ(cls().GetStudentCount(), 4);
    // The columns are remembered.
    EXPECT_EQ(settings.importColumns().columns[CStudentPropertiesDlg::PhoneHome], 4);

    // Cancelling the column dialog ends the import.
    ui.dialogs = {[](QDialog &d) {
        d.reject();
        return d.result();
    }};
    dialog->button("&Import")->click();
    dialog->button("Ne&xt (Import)")->click();
    EXPECT_EQ(ui.messages.takeLast(), "Please click Import before clicking Next.");
}

TEST_F(StudentProperties, AddAllRemainingAddsEveryGoodLineAsOneStep)
{
    open(editorClass());
    const QString file = folder.path("class.csv");
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("ID,First,Last\nS4,Dee,Ray\nS5,,NoFirst\nS6,Eve,Oh\nS7,NoLast\n");
    csv.close();
    auto dialog = openDialog();
    EXPECT_FALSE(dialog->button("Add all remaining")->isEnabled());
    ScriptedInteraction ui;
    ui.dialogs = {importColumns(ui, file)};
    dialog->button("&Import")->click();
    ASSERT_TRUE(dialog->button("Add all remaining")->isEnabled());
    dialog->button("Add all remaining")->click();
    ASSERT_EQ(cls().GetStudentCount(), 5);
    EXPECT_EQ(cls().GetStudent(3).m_strFirstName, "Dee");
    EXPECT_EQ(cls().GetStudent(4).m_strID, "S6");
    EXPECT_EQ(ui.messages, QStringList{"These lines have no first or last name and were not "
                                       "added: 3, 5."});
    EXPECT_EQ(dialog->studentList()->count(), 5);
    EXPECT_EQ(doc->undoName(), "Import Students");
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(doc->classRecord()->GetStudentCount(), 3);

    // A file that cannot be read is named as the import file's trouble.
    ui.dialogs = {[&](QDialog &dialog) {
        auto &d = dynamic_cast<CImportColumnsDlg &>(dialog);
        ui.fileNames.push_back(folder.path("missing.csv"));
        d.onOpenFile();
        EXPECT_FALSE(d.okButton()->isEnabled());
        d.reject();
        return d.result();
    }};
    dialog->button("&Import")->click();
    EXPECT_EQ(ui.messages.last(), "There was an error using the import file. Please make sure "
                                  "no other applications are using it and try again.");
}

// A class list in UTF-16 without its byte-order mark, in either byte order, is read as what it
// is: the names arrive as written, not one garbled letter per byte.
TEST_F(StudentProperties, AClassListInUtf16WithoutItsMarkKeepsItsNames)
{
    const std::u16string text = u"ID,First,Last\r\nS4,\u0141\u00F3d\u017A,Wi\u015Bniewska\r\n";
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        open(editorClass());
        QByteArray bytes;
        for (const char16_t unit : text) {
            const char high = char(unit >> 8), low = char(unit & 0xFF);
            bytes += bigEndian ? QByteArray{1, high} + low : QByteArray{1, low} + high;
        }
        const QString file = folder.path("utf16.csv");
        QFile csv(file);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write(bytes);
        csv.close();
        auto dialog = openDialog();
        ScriptedInteraction ui;
        ui.dialogs = {importColumns(ui, file)};
        dialog->button("&Import")->click();
        dialog->button("Add all remaining")->click();
        ASSERT_EQ(cls().GetStudentCount(), 4);
        EXPECT_EQ(cls().GetStudent(3).m_strID, "S4");
        EXPECT_EQ(cls().GetStudent(3).m_strFirstName, "Łódź");
        EXPECT_EQ(cls().GetStudent(3).m_strLastName, "Wiśniewska");
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    }
}

// Next shows a line in the fields; "Add all remaining" then adds that line too, and a line
// added with Add is not added again.
TEST_F(StudentProperties, AddAllRemainingStartsWithTheLineNextShowed)
{
    open(editorClass());
    const QString file = folder.path("class.csv");
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("ID,First,Last\nS4,Dee,Ray\nS5,Eve,Oh\nS6,Fay,Ho\n");
    csv.close();
    auto dialog = openDialog();
    ScriptedInteraction ui;
    ui.dialogs = {importColumns(ui, file)};
    dialog->button("&Import")->click();
    dialog->button("Ne&xt (Import)")->click(); // Dee, shown and not added
    dialog->button("Add all remaining")->click();
    ASSERT_EQ(cls().GetStudentCount(), 6);
    EXPECT_EQ(cls().GetStudent(3).m_strFirstName, "Dee");
    EXPECT_EQ(cls().GetStudent(5).m_strFirstName, "Fay");

    ui.dialogs = {importColumns(ui, file)};
    dialog->button("&Import")->click();
    dialog->button("Ne&xt (Import)")->click(); // Dee again
    dialog->button("&Add")->click();
    dialog->button("Ne&xt (Import)")->click(); // Eve, shown
    ui.answers = {false};                      // Eve and Fay are known: add them again
    dialog->button("Add all remaining")->click();
    ASSERT_EQ(cls().GetStudentCount(), 9);
    EXPECT_EQ(cls().GetStudent(6).m_strFirstName, "Dee");
    EXPECT_EQ(cls().GetStudent(7).m_strFirstName, "Eve");
    EXPECT_EQ(cls().GetStudent(8).m_strFirstName, "Fay");
}

// The same class list imported twice adds nobody twice unless the teacher says so; a quote
// that never closes is named and the lines after it are still offered; thousands of bad lines
// give a message of a few numbers.
TEST_F(StudentProperties, ImportingTheSameListTwiceAsksAndSkipsKnownStudents)
{
    open(editorClass()); // S1 Ann Ng, S2 Bob Li, S3 Cy Oz
    const QString file = folder.path("class.csv");
    auto write = [&](const QByteArray &bytes) {
        QFile csv(file);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write(bytes);
    };
    write("ID,First,Last\nS1,Ann,Ng\n,bob , LI \nS4,Dee,Ray\n");
    auto dialog = openDialog();
    ScriptedInteraction ui;
    ui.dialogs = {importColumns(ui, file)};
    ui.answers = {true};
    dialog->button("&Import")->click();
    dialog->button("Add all remaining")->click();
    EXPECT_EQ(ui.messages.takeFirst(),
              "2 students of the file are in the class already (lines 2 and 3). Skip "
              "them?\n\nYes skips them; No adds them again.");
    ui.dialogs = {importColumns(ui, file)};
    ui.answers = {false};
    dialog->button("&Import")->click();
    dialog->button("Add all remaining")->click();
    EXPECT_EQ(ui.messages.takeFirst(),
              "3 students of the file are in the class already (lines 2, 3 and 4). Skip "
              "them?\n\nYes skips them; No adds them again.");
    EXPECT_EQ(cls().GetStudentCount(), 3 + 1 + 3); // Dee, then all three
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();

    write("ID,First,Last\nS7,\"Eve,Oh\nS8,Fay,Ho\n");
    ui.dialogs = {importColumns(ui, file)};
    dialog->button("&Import")->click();
    EXPECT_EQ(ui.messages.takeFirst(),
              "A quotation mark is never closed on line 2: that line was read up to its end, and "
              "the lines after it as lines of their own. Please check those students before "
              "you add them.");
    dialog->button("Add all remaining")->click();
    EXPECT_EQ(ui.messages.takeFirst(),
              "These lines have no first or last name and were not added: 2.");
    EXPECT_EQ(cls().GetStudent(cls().GetStudentCount() - 1).m_strFirstName, "Fay");

    write("ID,First,Last\n" + QByteArray(200'000, '\n') + "S9,Gil,Po\n");
    ui.dialogs = {importColumns(ui, file)};
    dialog->button("&Import")->click();
    dialog->button("Add all remaining")->click();
    EXPECT_EQ(ui.messages, QStringList{"These lines have no first or last name and were not "
                                       "added: 2, 3, 4, 5, 6 and 199995 more."});
    EXPECT_EQ(cls().GetStudent(cls().GetStudentCount() - 1).m_strFirstName, "Gil");
}

// In German the import's messages are German through and through: the lines it names, how
// many more there are, and "and".
TEST_F(StudentProperties, TheImportsMessagesSpeakTheWindowsLanguage)
{
    open(editorClass()); // S1 Ann Ng, S2 Bob Li, S3 Cy Oz
    const QString file = folder.path("class.csv");
    {
        QFile csv(file);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // Lines 2 to 35 without a name, then two students the class has.
        csv.write("ID,First,Last\n" + QByteArray(34, '\n') + "S1,Ann,Ng\nS2,Bob,Li\n");
    }
    auto dialog = openDialog(); // its buttons are found by their English names
    struct English {
        ~English() { useOnlyLanguage("quillane", QString()); }
    } back;
    ASSERT_EQ(useOnlyLanguage("quillane", "de"), "de");
    ScriptedInteraction ui;
    ui.dialogs = {importColumns(ui, file)};
    ui.answers = {true};
    dialog->button("&Import")->click();
    dialog->button("Add all remaining")->click();
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[0].startsWith("2 Schüler aus der Datei sind bereits in der Klasse "
                                          "(Zeilen 36 und 37)."))
        << ui.messages[0].toStdString();
    EXPECT_TRUE(ui.messages[1].endsWith(": 2, 3, 4, 5, 6 und 29 weitere."))
        << ui.messages[1].toStdString();
    for (const QString &message : ui.messages)
        for (const char *english : {" and ", "more", "line"})
            EXPECT_FALSE(message.contains(english)) << message.toStdString();
    EXPECT_EQ(cls().GetStudentCount(), 3);
}

// The column dialog names the chosen file and shows its first lines, each column captioned
// with the fields it goes to as the numbers are typed.
TEST_F(StudentProperties, TheColumnDialogPreviewsTheFileWithItsColumnsNamed)
{
    const QString file = folder.path("roster.csv");
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Last,First,Code\nRay,Dee,S4\nOh,Eve,S5\n");
    csv.close();
    CImportColumnsDlg dialog(settings);
    ScriptedInteraction ui;
    ui.fileNames = {file};
    dialog.onOpenFile();
    EXPECT_EQ(dialog.fileLabel()->text(), "File: roster.csv");
    QTableWidget *preview = dialog.preview();
    ASSERT_EQ(preview->rowCount(), 3);
    ASSERT_EQ(preview->columnCount(), 3);
    EXPECT_EQ(preview->item(1, 1)->text(), "Dee");
    // The headings propose the columns: last name 1, first name 2, the code as the ID.
    EXPECT_EQ(preview->horizontalHeaderItem(0)->text(), "Column 1\nLast Name");
    EXPECT_EQ(preview->horizontalHeaderItem(2)->text(), "Column 3\nStudent ID");
    dialog.columnEdit(CStudentPropertiesDlg::Id)->setText("1");
    EXPECT_EQ(preview->horizontalHeaderItem(0)->text(), "Column 1\nStudent ID, Last Name");
    dialog.columnEdit(CStudentPropertiesDlg::Id)->setText("3");
    dialog.columnEdit(CStudentPropertiesDlg::LastName)->setText("1");
    dialog.columnEdit(CStudentPropertiesDlg::FirstName)->setText("2");
    EXPECT_EQ(preview->horizontalHeaderItem(0)->text(), "Column 1\nLast Name");
    EXPECT_EQ(preview->horizontalHeaderItem(2)->text(), "Column 3\nStudent ID");
    dialog.columnEdit(CStudentPropertiesDlg::Id)->setText("0");
    EXPECT_EQ(preview->horizontalHeaderItem(2)->text(), "Column 3\n(not imported)");
}

namespace
{
// A class list as a German school office hands it over: a spreadsheet saved on a German
// desktop, separated by semicolons, in Windows-1252 with CRLF, some fields quoted; one field
// holds the addresses of both parents.
QByteArray germanClassList()
{
    return "Nachname;Vorname;Sch\xFCler-Nr.;Geburtsdatum;E-Mail Erziehungsberechtigte;Telefon "
           "privat\r\n"
           "M\xFCller;J\xFCrgen;101;01.02.2012;\"a@example.de; b@example.de\";0221 123\r\n"
           "\"Wei\xDF, von\";\xC4nne;102;03.04.2012;\"c@example.de, d@example.de\";\r\n"
           "\xD6zdemir;Zo\xEB;103;;e@example.de;\"0228 9\"\r\n";
}

void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QString fieldsOf(const CStudent &s)
{
    return QString::fromStdString(s.m_strID + "|" + s.m_strFirstName + "|" + s.m_strLastName + "|" +
                                  s.m_strParentName + "|" + s.m_strParentEmail + "|" +
                                  s.m_strPhoneHome + "|" + s.m_strPhoneWork);
}
} // namespace

// The German list's separator is found and its headings say where each entry stands, whatever
// columns were remembered: "Add all remaining" adds every student as written.
TEST_F(StudentProperties, AGermanSemicolonListProposesItsColumnsAndAddsEveryStudent)
{
    open(editorClass()); // S1 Ann Ng, S2 Bob Li, S3 Cy Oz
    QuillaneSettings::ImportColumns remembered;
    remembered.heading = false;
    settings.setImportColumns(remembered);
    const QString file = folder.path("klasse.csv");
    writeFile(file, germanClassList());
    auto dialog = openDialog();
    ScriptedInteraction ui;
    ui.dialogs = {[&](QDialog &columnDialog) {
        auto &d = dynamic_cast<CImportColumnsDlg &>(columnDialog);
        ui.fileNames.push_back(file);
        d.onOpenFile();
        EXPECT_EQ(d.separatorBox()->currentText(), "Semicolon");
        EXPECT_EQ(d.separator(), CsvTable::Separator::Semicolon);
        const std::pair<CStudentPropertiesDlg::Field, QString> proposed[] = {
            {CStudentPropertiesDlg::Id, "3"},          {CStudentPropertiesDlg::FirstName, "2"},
            {CStudentPropertiesDlg::LastName, "1"},    {CStudentPropertiesDlg::ParentName, "0"},
            {CStudentPropertiesDlg::ParentEmail, "5"}, {CStudentPropertiesDlg::PhoneHome, "6"},
            {CStudentPropertiesDlg::PhoneWork, "0"}};
        for (const auto &[field, column] : proposed)
            EXPECT_EQ(d.columnEdit(field)->text(), column) << field;
        EXPECT_TRUE(d.headingBox()->isChecked());
        EXPECT_TRUE(d.reasonLabel()->isHidden()) << d.reasonLabel()->text().toStdString();
        EXPECT_EQ(d.preview()->columnCount(), 6);
        EXPECT_EQ(d.preview()->item(2, 0)->text(), "Weiß, von");
        d.accept();
        return d.result();
    }};
    dialog->button("&Import")->click();
    dialog->button("Add all remaining")->click();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    ASSERT_EQ(cls().GetStudentCount(), 6);
    // Several parents' addresses stay in one field, as the mail reports read them.
    EXPECT_EQ(fieldsOf(cls().GetStudent(3)),
              "101|Jürgen|Müller||a@example.de; b@example.de|0221 123|");
    EXPECT_EQ(fieldsOf(cls().GetStudent(4)), "102|Änne|Weiß, von||c@example.de, d@example.de||");
    EXPECT_EQ(fieldsOf(cls().GetStudent(5)), "103|Zoë|Özdemir||e@example.de|0228 9|");
    // The proposed columns are remembered as the teacher's.
    EXPECT_TRUE(settings.importColumns().heading);
    EXPECT_EQ(settings.importColumns().columns[CStudentPropertiesDlg::LastName], 1);
}

// Read with the wrong separator, every line is one field: the dialog says so at once, the
// teacher changes the separator and the file is read again; imported as it stood, the list adds
// nobody and the message says why.
TEST_F(StudentProperties, TheSeparatorCanBeChangedAndAListThatGivesNoStudentSaysWhy)
{
    open(editorClass());
    const QString file = folder.path("klasse.csv");
    writeFile(file, germanClassList());
    auto dialog = openDialog();
    ScriptedInteraction ui;
    ui.dialogs = {[&](QDialog &columnDialog) {
        auto &d = dynamic_cast<CImportColumnsDlg &>(columnDialog);
        ui.fileNames.push_back(file);
        d.onOpenFile();
        // Up the list: from Semicolon to Comma, as a teacher picks it.
        d.separatorBox()->setFocus();
        QTest::keyClick(d.separatorBox(), Qt::Key_Up);
        EXPECT_EQ(d.separator(), CsvTable::Separator::Comma);
        EXPECT_EQ(d.preview()->item(0, 0)->text(),
                  "Nachname;Vorname;Schüler-Nr.;Geburtsdatum;E-Mail "
                  "Erziehungsberechtigte;Telefon privat");
        EXPECT_FALSE(d.reasonLabel()->isHidden());
        // The heading line read as one field names no column: none is proposed, so that no
        // line is taken apart at the wrong sign.
        for (int field = 0; field < CStudentPropertiesDlg::fieldCount; ++field)
            EXPECT_EQ(d.columnEdit(field)->text(), "0") << field;
        EXPECT_EQ(d.reasonLabel()->text(), "Every line is one field: is the list separated by "
                                           "something other than a comma?");
        QTest::keyClick(d.separatorBox(), Qt::Key_Down);
        EXPECT_EQ(d.separator(), CsvTable::Separator::Semicolon);
        EXPECT_EQ(d.preview()->columnCount(), 6);
        EXPECT_EQ(d.columnEdit(CStudentPropertiesDlg::LastName)->text(), "1");
        EXPECT_TRUE(d.reasonLabel()->isHidden());
        // Columns that the lines do not reach are named too.
        d.columnEdit(CStudentPropertiesDlg::FirstName)->setText("12");
        EXPECT_EQ(d.reasonLabel()->text(),
                  "No line has both a first name in column 12 and a last name in column 1: the "
                  "lines, separated by semicolons, have at most 6 columns.");
        d.columnEdit(CStudentPropertiesDlg::FirstName)->setText("0");
        EXPECT_EQ(d.reasonLabel()->text(), "No column is chosen for the first name.");
        d.columnEdit(CStudentPropertiesDlg::FirstName)->setText("2");
        EXPECT_TRUE(d.reasonLabel()->isHidden());
        QTest::keyClick(d.separatorBox(), Qt::Key_Up);
        d.accept();
        return d.result();
    }};
    dialog->button("&Import")->click();
    dialog->button("Add all remaining")->click();
    EXPECT_EQ(cls().GetStudentCount(), 3);
    EXPECT_EQ(ui.messages, QStringList{"Every line is one field: is the list separated by "
                                       "something other than a comma?"});
}

// Typing starts in the first column field, and every field and button of the column dialog
// has an Alt letter of its own, in every language.
TEST_F(StudentProperties, TheColumnDialogStartsOnItsFirstFieldAndHasAnAltLetterForEachControl)
{
    {
        CImportColumnsDlg dialog(settings);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        settle();
        EXPECT_EQ(dialog.focusWidget(), dialog.columnEdit(CStudentPropertiesDlg::Id));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(dialog.focusWidget(), dialog.columnEdit(CStudentPropertiesDlg::LastName));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.columnEdit(CStudentPropertiesDlg::ParentName));
    }
    struct English {
        ~English() { useOnlyLanguage("quillane", QString()); }
    } back;
    for (const QString language : {"", "de", "fr", "es"}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_EQ(useOnlyLanguage("quillane", language), language);
        CImportColumnsDlg dialog(settings);
        AltLetters letters;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->buddy())
                letters.take(label->text(), label->buddy());
        for (int field = 0; field < CStudentPropertiesDlg::fieldCount; ++field)
            EXPECT_TRUE(letters.labelled.contains(dialog.columnEdit(field))) << field;
        EXPECT_TRUE(letters.labelled.contains(dialog.separatorBox()));
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
            if (!button->text().isEmpty()) // not the preview's corner
                buttons.append(button);
        EXPECT_EQ(buttons.size(), 4); // the heading box, Open File, OK, Cancel
        for (QAbstractButton *button : buttons)
            letters.take(button->text());
        EXPECT_EQ(letters.taken.size(), 12);
    }
}

// Student Properties: every field has a letter of its own in every language, and no letter
// is taken twice with the buttons ("Add all remaining" has none, as before).
TEST_F(StudentProperties, EveryFieldHasAnAltLetterThatNoButtonTakes)
{
    open(editorClass());
    struct English {
        ~English() { useOnlyLanguage("quillane", QString()); }
    } back;
    for (const QString language : {"", "de", "fr", "es"}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_EQ(useOnlyLanguage("quillane", language), language);
        auto dialog = openDialog();
        AltLetters letters;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->buddy())
                letters.take(label->text(), label->buddy());
        for (int field = 0; field < CStudentPropertiesDlg::fieldCount; ++field)
            EXPECT_TRUE(
                letters.labelled.contains(dialog->field(CStudentPropertiesDlg::Field(field))))
                << field;
        EXPECT_TRUE(letters.labelled.contains(dialog->studentList()));
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text().contains('&'))
                letters.take(button->text());
        EXPECT_EQ(letters.taken.size(), CStudentPropertiesDlg::fieldCount + 1 + 8);
    }
}
