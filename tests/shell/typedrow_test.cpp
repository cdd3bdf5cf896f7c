// A mark typed into the grid belongs to the student it was typed for, whatever command comes
// between typing it and leaving the row: each command is reached through the main window's
// menu actions, as a teacher reaches it, and the saved file is read back.

#include "cattendancedlg.h"
#include "cchildframe.h"
#include "cimportcolumnsdlg.h"
#include "cmainframe.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cstudentpropertiesdlg.h"
#include "editorclass.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "guitestfolder.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

class TypedRow : public ::testing::Test
{
public:
    TypedRow() : settings(folder.settingsFile()) {}

    // Ann Ng, Bob Li and Cy Oz with marks in Term 1's Homework, sorted by last name (Li, Ng,
    // Oz), Homework shown.
    void open()
    {
        file = folder.path("algebra.QL2");
        Gradebook g = editorClass();
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40"); // Ann's Quiz
        g.cls.GetStudent(1).GetAssignment(0, 1, 1)->SetText("30"); // Bob's Quiz
        g.cls.GetStudent(2).GetAssignment(0, 1, 1)->SetText("20"); // Cy's Quiz
        g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("8");  // Ann's Essay
        g.sortMode = 3;                                            // last name, ascending
        std::string error;
        ASSERT_TRUE(saveFileSafely(file.toStdString(), writeGradebook(g), false, error));
        frame = std::make_unique<CMainFrame>(settings);
        frame->resize(1200, 800);
        frame->show();
        ASSERT_NE(frame->openGradebook(file), nullptr);
        settle();
        doc = frame->activeChild()->document();
        view = frame->activeEditor();
        view->termsList()->setCurrentRow(1);
        settle();
        view->categoryList()->setCurrentRow(1);
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void click(int row, int column)
    {
        GradeGrid *grid = view->grid();
        const QModelIndex index = grid->model()->index(row, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        settle();
    }
    // Types into a cell and ends with `key`: Tab stays in the row, so the row is still pending.
    void typeInto(int row, int column, const QString &text, Qt::Key key)
    {
        click(row, column);
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), key);
        settle();
    }
    void trigger(const char *action)
    {
        frame->action(action)->trigger();
        settle();
    }
    int rowOf(const char *firstName) const
    {
        const CClass &cls = *doc->classRecord();
        for (int row = 0; row < view->gridModel()->studentCount(); ++row)
            if (cls.GetStudent(view->gridModel()->studentAt(row)).m_strFirstName == firstName)
                return row;
        return -1;
    }
    // The gradebook as the file on disk holds it.
    Gradebook saved() const
    {
        std::string bytes, error;
        Gradebook g;
        EXPECT_TRUE(readWholeFile(file.toStdString(), bytes, error));
        EXPECT_TRUE(readGradebook(bytes, FileFormat::Current, g, error)) << error;
        return g;
    }
    static std::string quizOf(const Gradebook &g, const char *firstName)
    {
        for (const CStudent &s : g.cls.m_arrStudents)
            if (s.m_strFirstName == firstName)
                return s.GetAssignment(0, 1, 1)->GetText(
                    *g.cls.m_arrTerms[1].m_arrGroups[1].GetAssignment(0));
        return "no such student";
    }

    GuiTestFolder folder;
    QuillaneSettings settings;
    QString file;
    std::unique_ptr<CMainFrame> frame;
    CQuillaneDoc *doc = nullptr;
    CQuillaneView *view = nullptr;
};

// A file of students to import.
QString rosterFile(const GuiTestFolder &folder)
{
    const QString path = folder.path("roster.csv");
    QFile csv(path);
    csv.open(QIODevice::WriteOnly);
    csv.write("ID,First,Last\nS8,Al,Aaron\nS9,Di,Zane\n");
    return path;
}

// The Student Properties dialog, run by `script` when it opens.
ScriptedInteraction::DialogHandler roster(std::function<void(CStudentPropertiesDlg &)> script)
{
    return [script](QDialog &dialog) {
        script(dynamic_cast<CStudentPropertiesDlg &>(dialog));
        dialog.accept();
        return dialog.result();
    };
}

} // namespace

// Each command runs while 33 waits, typed into Cy's Quiz: the row is then left and the
// gradebook saved. Cy has 33 and nobody else's mark moved; no student appears who was not
// added on purpose.
TEST_F(TypedRow, EveryCommandKeepsTheTypedMarkWithItsStudent)
{
    struct Case {
        const char *name;
        std::function<void(TypedRow &, ScriptedInteraction &)> command;
        int students;
        const char *cyQuiz;
    };
    const Case cases[] = {
        {"Import adds students that sort above the typed row",
         [](TypedRow &t, ScriptedInteraction &ui) {
             const QString csv = rosterFile(t.folder);
             ui.answers = {true}; // keep the typed row
             ui.dialogs = {roster([&ui, csv](CStudentPropertiesDlg &d) {
                 ui.dialogs.push_back([&ui, csv](QDialog &columns) {
                     auto &c = dynamic_cast<CImportColumnsDlg &>(columns);
                     ui.fileNames.push_back(csv);
                     c.onOpenFile();
                     c.accept();
                     return c.result();
                 });
                 d.button("&Import")->click();
                 d.button("Add all remaining")->click();
             })};
             t.trigger("actionImport");
         },
         5, "33.0"},
        {"Import deletes the first student",
         [](TypedRow &t, ScriptedInteraction &ui) {
             ui.answers = {true, true}; // keep the typed row; yes, delete
             ui.dialogs = {roster([](CStudentPropertiesDlg &d) {
                 d.studentList()->setCurrentIndex(0);
                 d.button("D&elete")->click();
             })};
             t.trigger("actionImport");
         },
         2, "33.0"},
        {"Student Properties adds a student",
         [](TypedRow &t, ScriptedInteraction &ui) {
             ui.answers = {true};
             ui.dialogs = {roster([](CStudentPropertiesDlg &d) {
                 d.button("&Clear Text")->click();
                 d.field(CStudentPropertiesDlg::FirstName)->setText("Ab");
                 d.field(CStudentPropertiesDlg::LastName)->setText("Aa");
                 d.button("&Add")->click();
             })};
             t.trigger("actionStudentProperties");
         },
         4, "33.0"},
        {"Attendance",
         [](TypedRow &t, ScriptedInteraction &ui) {
             ui.answers = {true};
             ui.dialogs = {[](QDialog &d) {
                 d.accept();
                 return d.result();
             }};
             t.trigger("actionAttendance");
         },
         3, "33.0"},
        {"Sort the other way",
         [](TypedRow &t, ScriptedInteraction &ui) {
             ui.answers = {true};
             t.trigger("actionSortLastDescending");
         },
         3, "33.0"},
        {"Copy and paste the students",
         [](TypedRow &t, ScriptedInteraction &ui) {
             ui.answers = {true};
             t.trigger("actionCopyStudent");
             t.trigger("actionPaste");
         },
         6, "33.0"},
        {"Another category, then back",
         [](TypedRow &t, ScriptedInteraction &ui) {
             ui.answers = {true};
             t.view->categoryList()->setCurrentRow(2);
             settle();
             t.view->categoryList()->setCurrentRow(1);
             settle();
         },
         3, "33.0"},
        {"Undo drops the typing",
         [](TypedRow &t, ScriptedInteraction &) { t.trigger("actionUndo"); }, 3, "20.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        typeInto(rowOf("Cy"), 4, "33", Qt::Key_Tab);
        ASSERT_TRUE(view->gridModel()->hasPendingEdit());
        {
            ScriptedInteraction ui;
            c.command(*this, ui);
            EXPECT_TRUE(ui.answers.empty()) << "questions not asked";
            EXPECT_TRUE(ui.dialogs.empty()) << "dialogs not shown";
            // Leave the row for another student's, then save.
            click(rowOf("Cy") == 0 ? 1 : 0, 5);
            trigger("actionSave");
        }
        const Gradebook g = saved();
        EXPECT_EQ(g.cls.GetStudentCount(), c.students);
        EXPECT_EQ(quizOf(g, "Cy"), c.cyQuiz);
        EXPECT_EQ(quizOf(g, "Ann"), "40.0");
        // The first student of the roster's list, sorted by last name, is Bob Li.
        EXPECT_EQ(quizOf(g, "Bob"), c.students == 2 ? "no such student" : "30.0");
        for (const CStudent &s : g.cls.m_arrStudents)
            EXPECT_FALSE(s.m_strFirstName.empty() && s.m_strLastName.empty())
                << "a nameless student";
        frame.reset();
    }
}

// Redo while a row is typed: the teacher is asked, as before any other command. Keeping the
// typing is a new step, so nothing is left to redo; dropping it lets the redo go ahead.
TEST_F(TypedRow, RedoAsksAboutTheTypedRowFirst)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "dropped");
        open();
        typeInto(rowOf("Bob"), 5, "7", Qt::Key_Return); // Bob's Essay, stored
        trigger("actionUndo");
        typeInto(rowOf("Cy"), 4, "33", Qt::Key_Tab);
        {
            ScriptedInteraction ui;
            ui.answers = {keep};
            trigger("actionRedo");
            EXPECT_EQ(ui.messages, QStringList{"Would you like to save changes to the selected "
                                               "student first?"});
        }
        const CClass &cls = *doc->classRecord();
        EXPECT_EQ(cls.GetStudent(2).GetAssignment(0, 1, 1)->GetText(
                      *cls.m_arrTerms[1].m_arrGroups[1].GetAssignment(0)),
                  keep ? "33.0" : "20.0");
        EXPECT_EQ(cls.GetStudent(1).GetAssignment(1, 1, 1)->GetText(
                      *cls.m_arrTerms[1].m_arrGroups[1].GetAssignment(1)),
                  keep ? "*" : "7.0");
        EXPECT_FALSE(view->gridModel()->hasPendingEdit());
        frame.reset();
    }
}

// Deleting a student in Student Properties: the grid's current cell stays with the student it
// was on, and the Details box no longer counts the deleted student.
TEST_F(TypedRow, ARosterDeleteKeepsTheCurrentCellAndRefreshesTheDetails)
{
    open();
    click(rowOf("Cy"), 4); // Quiz of 50: Ann 40, Bob 30, Cy 20
    EXPECT_EQ(view->detailsText(), "40.0% 80.0% 60.0%");
    {
        ScriptedInteraction ui;
        ui.answers = {true}; // yes, delete
        ui.dialogs = {roster([](CStudentPropertiesDlg &d) {
            for (int i = 0; i < d.studentList()->count(); ++i)
                if (d.studentList()->itemText(i).startsWith("Ann"))
                    d.studentList()->setCurrentIndex(i);
            d.button("D&elete")->click();
        })};
        trigger("actionStudentProperties");
        settle();
    }
    ASSERT_EQ(doc->classRecord()->GetStudentCount(), 2);
    EXPECT_EQ(view->grid()->currentIndex().row(), rowOf("Cy"));
    EXPECT_EQ(view->grid()->currentIndex().column(), 4);
    EXPECT_EQ(view->detailsText(), "40.0% 60.0% 50.0%");
}
