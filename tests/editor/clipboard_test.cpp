// Copy, cut and paste of assignments and students, Clear Fields and the drops, through the
// editor as a teacher uses them.

#include "bulkcommands.h"
#include "bytewriter.h"
#include "clipboardstream.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "scopedchanges.h"

#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>

namespace
{
class Clipboard : public EditorFixture
{
protected:
    // Homework gets a third assignment, and marks tagged by student and assignment.
    Gradebook homeworkOfThree()
    {
        Gradebook g = editorClass();
        g.cls.m_nCurrentTerm = 1;
        g.cls.AddAssignment("0", "Project", 1).m_nWeight = 40;
        g.cls.m_nCurrentTerm = 0;
        for (int s = 0; s < g.cls.GetStudentCount(); ++s)
            for (int a = 0; a < 3; ++a)
                g.cls.GetStudent(s).GetAssignment(a, 1, 1)->SetText(std::to_string(s * 3 + a + 1));
        return g;
    }
    // Clicks column headers as a teacher would: the first, then the last with Shift.
    void selectColumns(int first, int last)
    {
        QHeaderView *header = grid()->horizontalHeader();
        auto click = [&](int column, Qt::KeyboardModifiers modifiers) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, modifiers,
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2));
            settle();
        };
        click(first, {});
        if (last != first)
            click(last, Qt::ShiftModifier);
    }
    std::vector<std::string> assignmentNames(int term, int group)
    {
        std::vector<std::string> names;
        for (const CAssignDefinition &a :
             cls().m_arrTerms[size_t(term)].m_arrGroups[size_t(group)].m_arrAssignments)
            names.push_back(a.m_strName);
        return names;
    }
};
} // namespace

TEST_F(Clipboard, CopiedAssignmentsPasteIntoAnotherCategoryWithTheirMarks)
{
    open(homeworkOfThree());
    selectTerm(1);
    selectCategory(1);
    selectColumns(4, 6);
    ASSERT_TRUE(view->bulk().canCopyAssignments());
    view->bulk().copy();
    // Beside the private block, a text that a spreadsheet takes.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(BulkCommands::clipboardFormat));
    EXPECT_TRUE(data->text().startsWith("Student ID\tFirst Name\tLast Name\tQuiz\tEssay\tProject\n"
                                        "S1\tAnn\tNg\t1.0\t2.0\t3.0\n"))
        << data->text().toStdString();

    selectCategory(2); // Tests: Midterm
    ScriptedInteraction ui;
    view->bulk().paste();
    settle();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(assignmentNames(1, 2),
              (std::vector<std::string>{"Midterm", "Quiz", "Essay", "Project"}));
    EXPECT_EQ(cls().m_arrTerms[1].m_arrGroups[2].m_arrAssignments[3].m_nWeight, 40);
    for (int s = 0; s < 3; ++s)
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(cls().GetStudent(s).GetAssignment(a + 1, 2, 1)->m_fMark,
                      float(s * 3 + a + 1));
    EXPECT_EQ(cell(1, 5), "4.0"); // Bob's pasted Quiz in the grid
    EXPECT_EQ(doc->undoName(), "Paste");
}

TEST_F(Clipboard, CutRemovesTheColumnsAndPasteBringsThemBack)
{
    open(homeworkOfThree());
    selectTerm(1);
    selectCategory(1);
    selectColumns(5, 6); // Essay and Project
    view->bulk().cut();
    settle();
    EXPECT_EQ(assignmentNames(1, 1), std::vector<std::string>{"Quiz"});
    EXPECT_EQ(model()->columnCount(), 5);
    view->bulk().paste();
    settle();
    EXPECT_EQ(assignmentNames(1, 1), (std::vector<std::string>{"Quiz", "Essay", "Project"}));
    EXPECT_EQ(cls().GetStudent(2).GetAssignment(2, 1, 1)->m_fMark, 9.0f);
}

TEST_F(Clipboard, AClassOfAnotherSizeIsRefusedAndNothingChanges)
{
    Gradebook source = homeworkOfThree();
    for (int i = 3; i < 24; ++i)
        source.cls.AddStudent("X" + std::to_string(i), "X");
    open(source);
    selectTerm(1);
    selectCategory(1);
    selectColumns(4, 4);
    view->bulk().copy();

    Gradebook target = source;
    target.cls.AddStudent("S25", "Zoe");
    open(target);
    selectTerm(1);
    selectCategory(2);
    const std::string before = doc->encodeRecords();
    ScriptedInteraction ui;
    view->bulk().paste();
    EXPECT_EQ(ui.messages, QStringList{"You must paste into the same database it was copied "
                                       "from. Paste has failed 24,25"});
    EXPECT_EQ(doc->encodeRecords(), before);
}

// Marks pasted into a class of the same size but other students would go by place to whoever
// stands there: the teacher is told how many differ and asked first.
TEST_F(Clipboard, PastingIntoOtherStudentsAsksFirst)
{
    Gradebook source = homeworkOfThree();
    open(source);
    selectTerm(1);
    selectCategory(1);
    selectColumns(4, 4);
    view->bulk().copy();

    Gradebook target = source;
    target.cls.GetStudent(0).m_strID = "T1";
    target.cls.GetStudent(2).m_strID.clear(); // without an ID, the names decide
    target.cls.GetStudent(2).m_strLastName = "Other";
    for (const bool paste : {false, true}) {
        open(target);
        selectTerm(1);
        selectCategory(2);
        const std::string before = doc->encodeRecords();
        ScriptedInteraction ui;
        ui.answers = {paste};
        view->bulk().paste();
        EXPECT_EQ(ui.messages,
                  QStringList{"2 of the 3 students in this class are not those the marks were "
                              "copied for (their IDs or names differ). Marks are pasted by each "
                              "student's place in the class list, so they would go to other "
                              "students.\n\nPaste anyway?"});
        EXPECT_EQ(doc->encodeRecords() != before, paste);
    }
}

TEST_F(Clipboard, StudentInformationPastesASecondCopyOfEveryStudentWithoutMarks)
{
    open(homeworkOfThree());
    view->bulk().copyStudents();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->text().contains("S2\tBob\tLi\n"));
    ScriptedInteraction ui;
    view->bulk().paste();
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 6);
    EXPECT_EQ(cls().GetStudent(4).m_strID, "S2");
    EXPECT_EQ(cls().GetStudent(4).m_strFirstName, "Bob");
    EXPECT_EQ(cls().GetStudent(4).m_strLastName, "Li");
    EXPECT_EQ(cls().GetStudent(4).GetAssignment(0, 1, 1)->m_bEntered, 0);
    EXPECT_EQ(model()->rowCount(), 7);
}

TEST_F(Clipboard, RefusalsAndDamagedBlocksChangeNothing)
{
    open(homeworkOfThree());
    selectTerm(1);
    selectCategory(1);
    selectColumns(4, 5);
    view->bulk().copy();
    const QByteArray block =
        QApplication::clipboard()->mimeData()->data(BulkCommands::clipboardFormat);
    const std::string before = doc->encodeRecords();
    ScriptedInteraction ui;

    selectCategory(0); // the Overview
    view->bulk().paste();
    EXPECT_EQ(ui.messages.takeLast(), "You must select a category before pasting an assignment.");

    selectCategory(2);
    for (qsizetype cut : {qsizetype(1), qsizetype(6), block.size() / 2, block.size() - 1}) {
        auto *data = new QMimeData;
        data->setData(BulkCommands::clipboardFormat, block.left(cut));
        QApplication::clipboard()->setMimeData(data);
        view->bulk().paste();
        EXPECT_EQ(ui.messages.takeLast(), "Failed to get Clipboard data!") << cut;
    }
    QApplication::clipboard()->setText("plain text only");
    view->bulk().paste();
    EXPECT_EQ(ui.messages.takeLast(), "Failed to get Clipboard data!");
    EXPECT_EQ(doc->encodeRecords(), before);
    EXPECT_FALSE(doc->canUndo());
}

TEST_F(Clipboard, ClearFieldsAndDrops)
{
    open(homeworkOfThree());
    selectTerm(1);
    selectCategory(1);
    ScriptedInteraction ui;
    // Drops need a category; the message speaks of the lowest grade for both.
    selectCategory(0);
    view->bulk().dropHighest();
    EXPECT_EQ(ui.messages.takeLast(),
              "Please select a category before attempting to drop the lowest grade");

    selectCategory(1);
    selectCell(0, 3); // the Average column: nothing happens
    const std::string before = doc->encodeRecords();
    view->bulk().clearFields();
    EXPECT_EQ(doc->encodeRecords(), before);

    selectCell(0, 5); // Essay
    view->bulk().clearFields();
    settle();
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(cell(s, 5), "*");
    EXPECT_EQ(doc->undoName(), "Clear Fields");

    view->bulk().dropLowest(); // each student's lowest remaining mark goes
    settle();
    EXPECT_EQ(doc->undoName(), "Drop Student Lowest");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Clipboard, TheCalculatorIsTheDesktopsOrAClearMessage)
{
    open(homeworkOfThree());
    // A desktop with no calculator at all.
    ScopedEnvironmentVariable path("PATH", folder.path("empty").toStdString());
    ScriptedInteraction ui;
    view->bulk().calculator();
    EXPECT_EQ(ui.messages, QStringList{"No calculator program was found on this desktop. Install "
                                       "one, for example galculator or gnome-calculator."});
    // One that is there is started, not waited for.
    QDir().mkpath(folder.path("bin"));
    const QString marker = folder.path("ran");
    QFile calculator(folder.path("bin/galculator"));
    ASSERT_TRUE(calculator.open(QIODevice::WriteOnly));
    calculator.write(("#!/bin/sh\n/usr/bin/touch '" + marker + "'\n").toUtf8());
    calculator.close();
    calculator.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    path.set(folder.path("bin").toStdString()); // the script names /bin/sh itself
    view->bulk().calculator();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
    EXPECT_EQ(ui.messages.size(), 1);
}

// Drop Student Lowest compares each mark as a part of its maximum, not as raw points, and the
// Details show the averages as they are after the drop.
TEST_F(Clipboard, DropLowestTakesTheWeakestResultAndTheDetailsFollow)
{
    Gradebook g = editorClass(); // Homework: Quiz of 50 points, Essay of 10
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("20"); // 40 %
    g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("10"); // 100 %
    open(g);
    selectTerm(1);
    selectCategory(1);
    selectCell(0, 3); // the category's Average column
    EXPECT_EQ(view->detailsText(), "70.0% 70.0% 70.0%");
    ScriptedInteraction ui;
    view->bulk().dropLowest();
    settle();
    EXPECT_EQ(cell(0, 4), "*");    // the Quiz, her weakest result, went
    EXPECT_EQ(cell(0, 5), "10.0"); // not the Essay with fewer points
    EXPECT_EQ(view->detailsText(), "100.0% 100.0% 100.0%");
}

// What a gradebook file or a class list refuses, a paste refuses too, as damage: a mark's note
// twice, bytes after the copied marks, a student without a name.
TEST_F(Clipboard, APasteRefusesWhatTheFileRefuses)
{
    Gradebook g = homeworkOfThree();
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetComment("a");
    g.cls.GetStudent(1).GetAssignment(0, 1, 1)->SetComment("b");
    open(std::move(g));
    selectTerm(1);
    selectCategory(1);
    selectColumns(4, 5);
    view->bulk().copy();
    const QByteArray copied =
        QApplication::clipboard()->mimeData()->data(BulkCommands::clipboardFormat);
    const std::string marks(copied.constData(), size_t(copied.size()));
    const size_t notes = marks.find("QLAN");
    ASSERT_NE(notes, std::string::npos);
    const size_t noteBytes = 4 + 4 + 1 + 2; // student, column, status, the comment "a" or "b"
    std::string twice = marks;
    twice.replace(notes + 8 + noteBytes, noteBytes, marks.substr(notes + 8, noteBytes));
    ByteWriter students;
    students.writeInt(ClipboardBlock::Students);
    students.writeInt(1);
    for (const char *text : {"S9", "", ""})
        students.writeText(text);
    const std::string before = doc->encodeRecords();
    ScriptedInteraction ui;
    selectCategory(2);
    for (const std::string &bytes :
         {twice, marks.substr(0, notes) + "junk", marks + "junk", students.takeBytes()}) {
        auto *data = new QMimeData;
        data->setData(BulkCommands::clipboardFormat,
                      QByteArray(bytes.data(), qsizetype(bytes.size())));
        QApplication::clipboard()->setMimeData(data);
        view->bulk().paste();
        ASSERT_FALSE(ui.messages.isEmpty());
        EXPECT_EQ(ui.messages.takeLast(), "Failed to get Clipboard data!");
    }
    EXPECT_EQ(doc->encodeRecords(), before);
    EXPECT_FALSE(doc->canUndo());
}
