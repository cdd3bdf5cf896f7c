// Typed rows that are still waiting to be stored while the level, the columns or the order
// change, and the current cell through the grid's rebuilds.

#include "editorclass.h"
#include "editorfixture.h"
#include "levellists.h"
#include "propertydialogs.h"
#include "structurecommands.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
class RowBuffer : public EditorFixture
{
protected:
    // The student of the grid's current cell, or -1.
    int currentStudent() { return model()->studentAt(grid()->currentIndex().row()); }

    static QString saveQuestion()
    {
        return "Would you like to save changes to the selected student first?";
    }
};
} // namespace

TEST_F(RowBuffer, DeletingACategoryStoresTypedMarksBeforeTheCategoryGoes)
{
    open(editorClass());
    selectTerm(1);
    selectCategory(1); // Homework: Quiz, Essay; Tests (Midterm) follows it
    selectCell(0, 4);
    type("45");
    ScriptedInteraction ui;
    ui.answers = {true, true}; // delete it; keep the typed row
    view->button(CQuillaneView::CategoryList, 1)->click();
    settle();
    EXPECT_EQ(ui.messages, (QStringList{"Are you sure you wish to delete?", saveQuestion()}));
    ASSERT_EQ(cls().GetGroupCount(), 2);
    EXPECT_EQ(cls().GetGroupDefinition(1)->m_strName, "Tests");
    // The 45 went with the Quiz; the Midterm that took its place has no mark.
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(0, 1, 1)->m_bEntered, 0);
}

TEST_F(RowBuffer, EveryStructureCommandSettlesTheRowFirst)
{
    // Each command runs with a row typed at Quiz; the typed mark must reach the Quiz.
    struct Case {
        const char *name;
        std::function<void(CQuillaneView &)> run;
        std::deque<bool> answers; // besides the save question
        bool dialog = false;      // one, cancelled
    };
    auto cancel = [](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    };
    const Case cases[] = {
        {"delete term", [](CQuillaneView &v) { v.structure().remove(LevelLists::Terms); }, {true}},
        {"move category",
         [](CQuillaneView &v) { v.structure().move(LevelLists::Category, 1); },
         {}},
        {"move assignment",
         [](CQuillaneView &v) { v.structure().move(LevelLists::Assignments, 1); },
         {}},
        {"sort", [](CQuillaneView &v) { v.onSort(4); }, {}},
        {"percent", [](CQuillaneView &v) { v.onPercent(); }, {}},
        {"properties", [](CQuillaneView &v) { v.onProperties(); }, {}, true},
        {"edit category",
         [](CQuillaneView &v) { v.structure().editSelected(LevelLists::Category); },
         {},
         true},
    };
    for (const Case &c : cases) {
        open(editorClass());
        selectTerm(1);
        selectCategory(1);
        view->assignmentsList()->setCurrentRow(0);
        selectCell(0, 4);
        type("45");
        ScriptedInteraction ui;
        ui.answers = c.answers;
        ui.answers.push_back(true);
        if (c.dialog)
            ui.dialogs = {cancel};
        c.run(*view);
        settle();
        EXPECT_TRUE(ui.messages.contains(saveQuestion())) << c.name;
        // Ann's Quiz, wherever the term, category or assignment moved to.
        int quiz = 0;
        for (const CTermDefinition &term : cls().m_arrTerms)
            for (const CGroupDefinition &group : term.m_arrGroups)
                for (const CAssignDefinition &a : group.m_arrAssignments)
                    if (a.m_strName == "Quiz")
                        ++quiz;
        if (quiz == 0)
            continue; // it went with its term
        const CStudent &ann = cls().GetStudent(0);
        bool found = false;
        for (size_t t = 0; t < cls().m_arrTerms.size(); ++t)
            for (size_t g = 0; g < cls().m_arrTerms[t].m_arrGroups.size(); ++g)
                for (size_t a = 0; a < cls().m_arrTerms[t].m_arrGroups[g].m_arrAssignments.size();
                     ++a) {
                    const auto &definition = cls().m_arrTerms[t].m_arrGroups[g].m_arrAssignments[a];
                    const CAssignment &mark = ann.m_arrTerms[t].m_arrGroups[g].m_arrAssignments[a];
                    if (mark.m_bEntered) {
                        EXPECT_EQ(definition.m_strName, "Quiz") << c.name;
                        EXPECT_EQ(mark.m_fMark, 45.0f) << c.name;
                        found = true;
                    }
                }
        EXPECT_TRUE(found) << c.name;
    }
}

TEST_F(RowBuffer, SortingStoresATypedNameWithItsStudentAndFollowsIt)
{
    open(editorClass()); // Ann Ng, Bob Li, Cy Oz
    selectCell(0, 2);
    type("Zed");
    ScriptedInteraction ui;
    ui.answers = {true};
    view->onSort(3); // last name, ascending
    settle();
    EXPECT_EQ(ui.messages, QStringList{saveQuestion()});
    EXPECT_EQ(cls().GetStudent(0).m_strLastName, "Zed");
    EXPECT_EQ(cls().GetStudent(1).m_strLastName, "Li");
    EXPECT_EQ(cell(2, 2), "Zed");
    // The current cell went with Ann to the bottom.
    EXPECT_EQ(currentStudent(), 0);
    EXPECT_EQ(grid()->currentIndex().column(), 2);
}

TEST_F(RowBuffer, ANewStudentStoredByLeavingItsRowLeavesACurrentCell)
{
    open(editorClass());
    selectCell(3, 1); // the new-student line
    type("Dee");
    selectCell(1, 1); // Bob
    ASSERT_EQ(cls().GetStudentCount(), 4);
    EXPECT_EQ(cls().GetStudent(3).m_strFirstName, "Dee");
    ASSERT_TRUE(grid()->currentIndex().isValid());
    EXPECT_EQ(currentStudent(), 1);
    EXPECT_EQ(grid()->currentIndex().column(), 1);

    // Keys reach the grid again, and Delete deletes Bob.
    ScriptedInteraction ui;
    ui.answers = {true};
    view->onDelete();
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 3);
    EXPECT_EQ(cls().GetStudent(1).m_strFirstName, "Cy");
}

TEST_F(RowBuffer, ChoosingATermOrCategoryKeepsTheRow)
{
    open(editorClass());
    selectCell(2, 1); // Cy
    selectTerm(1);
    EXPECT_EQ(currentStudent(), 2);
    EXPECT_EQ(grid()->currentIndex().column(), 3);
    selectCategory(1);
    EXPECT_EQ(currentStudent(), 2);
}

TEST_F(RowBuffer, ResizedFixedColumnsKeepTheirWidths)
{
    open(editorClass());
    grid()->horizontalHeader()->resizeSection(1, 211); // as a drag of the header would
    grid()->horizontalHeader()->resizeSection(2, 57);
    selectTerm(1);
    selectCategory(1);
    EXPECT_EQ(grid()->columnWidth(1), 211);
    EXPECT_EQ(grid()->columnWidth(2), 57);
}

TEST_F(RowBuffer, DeleteOnASelectedRowAsksAndDeletesIt)
{
    open(editorClass());
    QHeaderView *rows = grid()->verticalHeader();
    QTest::mouseClick(
        rows->viewport(), Qt::LeftButton, {},
        QPoint(rows->width() / 2, rows->sectionViewportPosition(1) + rows->sectionSize(1) / 2));
    settle();
    ASSERT_TRUE(grid()->selectionModel()->isRowSelected(1, QModelIndex()));
    ScriptedInteraction ui;
    ui.answers = {true};
    QTest::keyClick(grid(), Qt::Key_Delete);
    settle();
    EXPECT_EQ(ui.messages, QStringList{"Are you sure you wish to delete?"});
    ASSERT_EQ(cls().GetStudentCount(), 2);
    EXPECT_EQ(cls().GetStudent(1).m_strFirstName, "Cy");
}

TEST_F(RowBuffer, TextsWithPercentPlaceholdersShowAsTyped)
{
    Gradebook g = editorClass();
    g.cls.m_arrTerms[1].m_strName = "Q%2";
    g.cls.m_strClassName = "Lab %1";
    g.cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0].m_strName = "A%1%2";
    g.cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0].m_strDate = "%3";
    open(g);
    EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Q%2\n100%");
    EXPECT_EQ(view->gridCaption(), "Lab %1 which is taught by Mr. Li (3 credits).");
    selectTerm(1);
    selectCategory(1);
    EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
              "A%1%2 (100%)\n%3\nMax: 50.0");
}

TEST_F(RowBuffer, ALongNameMovesNothingInTheTopPanel)
{
    Gradebook g = editorClass();
    g.cls.m_arrStudents[1].m_strFirstName = std::string(300, 'W');
    open(g);
    selectCell(0, 1);
    const QRect lists[] = {view->termsList()->geometry(), view->categoryList()->geometry(),
                           view->assignmentsList()->geometry()};
    selectCell(1, 1);
    EXPECT_TRUE(view->editingLine().startsWith("WWW"));
    EXPECT_EQ(view->termsList()->geometry(), lists[0]);
    EXPECT_EQ(view->categoryList()->geometry(), lists[1]);
    EXPECT_EQ(view->assignmentsList()->geometry(), lists[2]);
}

TEST_F(RowBuffer, StoredNamesLongerThanTheFieldsStayWhole)
{
    Gradebook g = editorClass();
    g.cls.m_arrTerms[1].m_strName = "Semester 1";
    auto &quiz = g.cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0];
    quiz.m_strName = "Homework 12";
    quiz.m_strDate = "December 31, 2026";
    open(g);
    ScriptedInteraction ui;
    // Only the weight changes.
    ui.dialogs = {[](QDialog &dialog) {
        auto &setup = dynamic_cast<CGroupSetupDlg &>(dialog);
        EXPECT_EQ(setup.nameEdit->text(), "Semester 1");
        setup.weightEdit->setText("50");
        dialog.accept();
        return dialog.result();
    }};
    view->termsList()->setCurrentRow(1);
    settle();
    view->structure().editSelected(LevelLists::Terms);
    settle();
    EXPECT_EQ(cls().m_arrTerms[1].m_strName, "Semester 1");
    EXPECT_EQ(cls().m_arrTerms[1].m_nWeight, 50);

    selectCategory(1);
    view->assignmentsList()->setCurrentRow(0);
    ui.dialogs = {[](QDialog &dialog) {
        auto &props = dynamic_cast<CAssignmentPropertiesDlg &>(dialog);
        props.weightEdit->setText("60");
        dialog.accept();
        return dialog.result();
    }};
    view->structure().editSelected(LevelLists::Assignments);
    settle();
    const auto &stored = cls().m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0];
    EXPECT_EQ(stored.m_strName, "Homework 12");
    EXPECT_EQ(stored.m_strDate, "December 31, 2026");
    EXPECT_EQ(stored.m_nWeight, 60);

    // New typing is still limited.
    CGroupSetupDlg fresh("", 100, "", {});
    QTest::keyClicks(fresh.nameEdit, "Semester 12 with the project weeks in May");
    EXPECT_EQ(fresh.nameEdit->text(), "Semester 12 with the project wee");
}

// The typed values hold on to their student, not to a row: rows that move under them (here a
// new order that nobody settled first) still show them on that student's row, and they are
// stored there. When the student is gone before they are stored, they go nowhere and the
// teacher is told.
TEST_F(RowBuffer, TypedValuesFollowTheirStudentWhateverMovesTheRows)
{
    open(editorClass()); // Ann Ng, Bob Li, Cy Oz
    selectTerm(1);
    selectCategory(1);
    ASSERT_TRUE(model()->setData(model()->index(2, 4), "33", Qt::EditRole)); // Cy's Quiz
    doc->viewState().setSortMode(4); // last name, descending: Oz, Ng, Li
    model()->rebuildDisplayOrder();
    EXPECT_EQ(model()->pendingRow(), 0);
    EXPECT_EQ(cell(0, 4), "33");
    EXPECT_EQ(cell(2, 4), "*"); // Bob, now where Cy was
    EXPECT_EQ(model()->commitRow(), 0);
    EXPECT_EQ(cls().GetStudent(2).GetAssignment(0, 1, 1)->GetMark(
                  *cls().GetGroupDefinition(1)->GetAssignment(0)),
              33.0f);
    EXPECT_EQ(cls().GetStudent(1).GetAssignment(0, 1, 1)->m_bEntered, 0);

    // A student typed into, then taken out of the class behind the grid's back (no command
    // can do this: every change settles the row first, and the views hear of it; here the
    // document's signals are held back).
    doc->change("Add Student", doc->here(),
                [](CClass &records) { records.AddStudent("S4", "Dee").m_strLastName = "Ray"; });
    model()->rebuildDisplayOrder();
    const int dee = model()->rowOfStudent(3);
    ASSERT_TRUE(model()->setData(model()->index(dee, 4), "12", Qt::EditRole));
    {
        const QSignalBlocker unheard(doc.get());
        edit([](CClass &records) { records.RemoveStudent(3); });
    }
    model()->rebuildDisplayOrder();
    ScriptedInteraction ui;
    EXPECT_EQ(model()->commitRow(), -1);
    settle();
    EXPECT_EQ(ui.messages, QStringList{"What you typed was not stored: the student it was typed "
                                       "for has been deleted."});
    EXPECT_EQ(cls().GetStudentCount(), 3);
    for (int s = 0; s < 3; ++s)
        EXPECT_NE(cls().GetStudent(s).GetAssignment(0, 1, 1)->GetMark(
                      *cls().GetGroupDefinition(1)->GetAssignment(0)),
                  12.0f);
}
