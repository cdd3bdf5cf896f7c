#include "editorclass.h"
#include "editorfixture.h"

#include <QHeaderView>
#include <QTimer>

namespace
{
class Editor : public EditorFixture
{
};
} // namespace

TEST_F(Editor, OpensAtTheYearOverview)
{
    open(editorClass());
    EXPECT_EQ(view->termsList()->count(), 3);
    EXPECT_EQ(view->termsList()->item(0)->text(), "Year Overview");
    EXPECT_EQ(view->categoryList()->item(0)->text(), "Overview");
    EXPECT_EQ(view->assignmentsList()->item(0)->text(), "No Selection");
    EXPECT_EQ(view->gridCaption(), "Algebra which is taught by Mr. Li (3 credits).");
    EXPECT_TRUE(view->guideText().startsWith("Welcome to Quillane!"));
    ASSERT_EQ(model()->columnCount(), 6);
    EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Term 1\n100%");
    EXPECT_EQ(model()->rowCount(), 4); // three students and the new-student line
    EXPECT_EQ(cell(0, 1), "Ann");
}

TEST_F(Editor, TypingAMarkShowsItAndTheAverage)
{
    open(editorClass());
    selectTerm(1);
    selectCategory(1);
    EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Quiz (100%)\n\nMax: 50.0");
    selectCell(0, 4);
    type("45");
    press(Qt::Key_Return); // stores the row and moves down
    EXPECT_EQ(cell(0, 4), "45.0");
    EXPECT_EQ(cell(0, 3), "90.0");
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(0, 1, 1)->m_fMark, 45.0f);
}

TEST_F(Editor, TheTypingRulesOfMarks)
{
    struct Case {
        QString typed;
        QString shown;
        QString told = {};
    };
    const Case cases[] = {
        {"*", "*"},         // clears the mark
        {"28.125", "28.1"}, // a number is a number whatever its length
        {"100.25", "100.2"},
        {"absent", "40.0",
         "\"absent\" is not a mark. Please type the points as a number, such as 7.5 "
         "or 7,5, or * for no mark."},
        {"", "40.0"}, // an emptied cell leaves it
        {"7", "7.0"},
        {"7,5", "7.5"}, // a decimal comma, as typed on most European desktops
        {"abc", "40.0",
         "\"abc\" is not a mark. Please type the points as a number, such as 7.5 "
         "or 7,5, or * for no mark."},
        {"7x", "40.0",
         "\"7x\" is not a mark. Please type the points as a number, such as 7.5 "
         "or 7,5, or * for no mark."},
    };
    for (const Case &c : cases) {
        ScriptedInteraction ui;
        Gradebook g = editorClass();
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        open(g);
        selectTerm(1);
        selectCategory(1);
        doc->SetModifiedFlag(false);
        selectCell(0, 4);
        press(Qt::Key_F2);
        QApplication::focusWidget()->setProperty("text", QString()); // an empty editor
        type(c.typed);
        press(Qt::Key_Return);
        EXPECT_EQ(cell(0, 4), c.shown) << c.typed.toStdString();
        EXPECT_EQ(ui.messages, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        EXPECT_EQ(doc->IsModified(), c.typed != "" && c.told.isEmpty()) << c.typed.toStdString();
    }
}

TEST_F(Editor, LettersReplaceAveragesButNotPoints)
{
    Gradebook g = editorClass();
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40"); // 80 %
    g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("8");  // 80 %
    open(g);
    selectTerm(1);
    selectCategory(1);
    view->onPercent();
    EXPECT_FALSE(doc->viewState().percent());
    EXPECT_EQ(cell(0, 3), "B-"); // 80 is below the B- bound of 81
    EXPECT_EQ(cell(0, 4), "40.0");
    EXPECT_EQ(cell(0, 5), "8.0");
    selectCategory(0);
    EXPECT_EQ(cell(0, 4), "B-");
    view->onPercent();
    EXPECT_EQ(cell(0, 4), "80.0");
}

TEST_F(Editor, SortingPutsAnnBeforeAnnaAndEqualNamesInReverse)
{
    Gradebook g = editorClass();
    g.cls.m_arrStudents[0].m_strFirstName = "Anna";
    g.cls.m_arrStudents[1].m_strFirstName = "Ann";
    g.cls.m_arrStudents[2].m_strFirstName = "Ann";
    g.cls.m_arrStudents[2].m_strID = "S3";
    open(g);
    view->onSort(1);
    settle();
    EXPECT_EQ(doc->viewState().sortMode(), 1);
    EXPECT_EQ(cell(0, 0), "S3");
    EXPECT_EQ(cell(1, 0), "S2");
    EXPECT_EQ(cell(2, 0), "S1");
    EXPECT_EQ(cls().GetStudent(0).m_nIndex, 2);
}

TEST_F(Editor, DeletingTheLastRowsAddsNoStudent)
{
    open(editorClass());
    ScriptedInteraction ui;
    // The bottom row, then the only one left: no blank student ever takes their place.
    for (int remaining : {2, 1, 0}) {
        ui.answers = {true};
        selectCell(remaining, 1);
        view->onDelete();
        settle();
        ASSERT_EQ(cls().GetStudentCount(), remaining);
        EXPECT_EQ(model()->rowCount(), remaining + 1); // and the new-student line
    }
    EXPECT_EQ(ui.messages, QStringList(3, "Are you sure you wish to delete?"));
    EXPECT_TRUE(grid()->currentIndex().isValid());

    // Answering No deletes nothing; a class without students still takes a new one.
    Gradebook g = editorClass();
    g.cls.m_arrStudents.resize(1);
    open(g);
    ui.answers = {false};
    selectCell(0, 1);
    view->onDelete();
    EXPECT_EQ(cls().GetStudentCount(), 1);
    ui.answers = {true};
    view->onDelete();
    ASSERT_EQ(cls().GetStudentCount(), 0);
    selectCell(0, 1);
    type("Eve");
    press(Qt::Key_Return);
    ASSERT_EQ(cls().GetStudentCount(), 1);
    EXPECT_EQ(cls().GetStudent(0).m_strFirstName, "Eve");
}

TEST_F(Editor, DeletingAStudentInTheMiddle)
{
    open(editorClass());
    ScriptedInteraction ui;
    ui.answers = {true};
    selectCell(1, 1);
    view->onDelete();
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 2);
    EXPECT_EQ(cell(0, 1), "Ann");
    EXPECT_EQ(cell(1, 1), "Cy");
}

TEST_F(Editor, TabFromTheLastColumnGoesBackToTheStudentId)
{
    open(editorClass());
    selectCell(0, 5); // the year overview's last column: term 2
    press(Qt::Key_Tab);
    EXPECT_EQ(grid()->currentIndex().column(), 0);
    EXPECT_EQ(grid()->currentIndex().row(), 0);
    EXPECT_EQ(view->guideText(), "Please enter the student ID here.");
}

TEST_F(Editor, TheNewStudentLineAddsAStudent)
{
    open(editorClass());
    selectCell(3, 0);
    EXPECT_EQ(view->editingLine(), "New Student");
    type("S9");
    press(Qt::Key_Tab);
    type("Dee");
    press(Qt::Key_Return);
    ASSERT_EQ(cls().GetStudentCount(), 4);
    EXPECT_EQ(cls().GetStudent(3).m_strID, "S9");
    EXPECT_EQ(cls().GetStudent(3).m_strFirstName, "Dee");
    EXPECT_EQ(model()->rowCount(), 5);
    // Its marks exist, not entered.
    EXPECT_EQ(cls().GetStudent(3).GetAssignment(0, 1, 1)->m_bEntered, 0);
}

TEST_F(Editor, ChoosingAnotherLevelAsksAboutAnEditInProgress)
{
    open(editorClass());
    selectCell(0, 2);
    type("Ngu");
    ScriptedInteraction ui;
    ui.answers = {false};
    selectTerm(1);
    EXPECT_EQ(ui.messages,
              QStringList{"Would you like to save changes to the selected student first?"});
    EXPECT_EQ(cls().GetStudent(0).m_strLastName, "Ng");

    selectTerm(0);
    selectCell(0, 2);
    type("Ngu");
    ui.answers = {true};
    selectTerm(1);
    EXPECT_EQ(cls().GetStudent(0).m_strLastName, "Ngu");
}

TEST_F(Editor, TheEditingLineAndDetailsFollowTheCell)
{
    Gradebook g = editorClass();
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
    g.cls.GetStudent(1).GetAssignment(0, 1, 1)->SetText("25");
    open(g);
    selectTerm(1);
    selectCategory(1);
    selectCell(1, 4);
    EXPECT_EQ(view->editingLine(), "Bob Li (S2)");
    EXPECT_EQ(view->detailsText(), "50.0% 80.0% 65.0%");
    EXPECT_EQ(view->assignmentsList()->currentRow(), 0);
    EXPECT_TRUE(view->guideText().startsWith("Please enter the student's grade for Quiz here."))
        << view->guideText().toStdString();
}

TEST_F(Editor, TheAutoSaveTimerSaves)
{
    settings.setAutoSaveMinutes(5);
    open(editorClass());
    EXPECT_TRUE(view->autoSaveTimer()->isActive());
    EXPECT_EQ(view->autoSaveTimer()->interval(), 5 * 60000);
    edit([](CClass &records) { records.m_strNotes = "changed"; });
    ASSERT_TRUE(doc->IsModified());
    view->autoSaveTimer()->setInterval(1); // a tick now rather than in five minutes
    QTRY_VERIFY_WITH_TIMEOUT(!doc->IsModified(), 5000);
    std::string bytes, error;
    ASSERT_TRUE(readWholeFile(folder.path("class.QL2").toStdString(), bytes, error));
    EXPECT_NE(bytes.find("changed"), std::string::npos);
}

// Redoing the removal of the thousandth student brings the new-student line back; the grid
// is rebuilt only once the display order names the students that are left (a random-use run
// found the grid reading the removed student's row).
TEST_F(Editor, RedoingTheRemovalOfTheThousandthStudentShowsOnlyStudentsThatExist)
{
    Gradebook g = editorClass();
    while (g.cls.GetStudentCount() < 1000)
        g.cls.AddStudent("S" + std::to_string(g.cls.GetStudentCount()), "Y");
    open(g);
    ASSERT_FALSE(model()->allowAddNew());
    selectCell(999, 0);
    ScriptedInteraction ui;
    ui.answers = {true};
    view->setFocusList(CQuillaneView::Grid);
    view->onDelete();
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 999) << ui.messages.join("|").toStdString();
    view->onUndo();
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 1000);
    selectCell(999, 1);
    view->onRedo();
    settle();
    EXPECT_EQ(cls().GetStudentCount(), 999);
    EXPECT_TRUE(model()->allowAddNew());
    EXPECT_EQ(model()->rowCount(), 1000);
    const int row = grid()->currentIndex().row();
    const int student = model()->studentAt(row);
    EXPECT_EQ(view->editingLine(),
              student < 0 ? QString("New Student")
                          : QString::fromStdString(cls().GetStudent(student).m_strFirstName + " " +
                                                   cls().GetStudent(student).m_strLastName + " (" +
                                                   cls().GetStudent(student).m_strID + ")"));
}

TEST_F(Editor, LargeClassesHaveNoNewStudentLine)
{
    Gradebook g = editorClass();
    for (int i = 0; i < 1000; ++i)
        g.cls.AddStudent("X", "Y");
    open(g);
    EXPECT_FALSE(model()->allowAddNew());
    EXPECT_EQ(model()->rowCount(), 1003);
}

// A run of Tabs, then Enter: one row down, in the column where the run began. A key on a
// student's ID or name adds to it instead of replacing it, and Escape while typing puts the
// cell back as it was.
TEST_F(Editor, EnterAfterTabsGoesDownWhereTheRunBeganAndNamesAreNotOverwritten)
{
    open(editorClass()); // Ann (S1), Bob (S2), Cy (S3); Homework: Quiz, Essay
    selectTerm(1);
    selectCategory(1);
    selectCell(0, 4);
    type("40");
    press(Qt::Key_Tab);
    type("9");
    press(Qt::Key_Tab); // past the last column: the row's Student ID
    EXPECT_EQ(grid()->currentIndex().column(), 0);
    press(Qt::Key_Return);
    EXPECT_EQ(grid()->currentIndex(), model()->index(1, 4));
    EXPECT_EQ(cell(0, 4), "40.0");
    EXPECT_EQ(cell(0, 5), "9.0");

    // A run that wraps to the ID column ends there: a key adds to the ID.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab); // Bob's ID, reached by the keyboard
    EXPECT_EQ(grid()->currentIndex(), model()->index(1, 0));
    type("7");
    press(Qt::Key_Return);
    EXPECT_EQ(cls().GetStudent(1).m_strID, "S27");
    // Clicked, the ID is typed over, as any cell.
    selectCell(2, 0);
    type("S9");
    press(Qt::Key_Return);
    EXPECT_EQ(cls().GetStudent(2).m_strID, "S9");

    selectCell(2, 4);
    type("33");
    press(Qt::Key_Escape);
    EXPECT_EQ(cell(2, 4), "*");
    EXPECT_FALSE(model()->hasPendingEdit());
}

// Extra credit is kept, and shown as such: the cell is tinted and says so in its tool tip,
// and the Details name every mark above the maximum.
TEST_F(Editor, MarksAboveTheMaximumAreKeptAndStandOut)
{
    open(editorClass()); // Homework's Essay has 10 points
    selectTerm(1);
    selectCategory(1);
    selectCell(0, 5);
    type("12");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(0, 5), "12.0");
    EXPECT_EQ(model()->index(0, 5).data(Qt::ToolTipRole).toString(),
              "12.0 is above the maximum of 10.0 points (extra credit).");
    EXPECT_NE(model()->index(0, 5).data(Qt::BackgroundRole), QVariant());
    EXPECT_EQ(model()->index(1, 5).data(Qt::ToolTipRole), QVariant());
    selectCell(1, 5);
    EXPECT_EQ(view->detailsToolTip(), "Above the maximum of 10.0 points:\nAnn Ng: 12.0");
}
