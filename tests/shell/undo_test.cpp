// Undo, redo and the clipboard through the main window, as a teacher uses them.

#include "cchildframe.h"
#include "cmainframe.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cregionbutton.h"
#include "editorclass.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "guitestfolder.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Each test starts with a main window on a gradebook file that holds two marks, Ann's Quiz (40)
// and Bob's Essay (9). The file is written first and then opened, so the document begins
// unmodified and with nothing to undo, and the tests measure IsModified() against that state.
class Undo : public ::testing::Test
{
protected:
    Undo() : settings(folder.settingsFile()) {}

    void SetUp() override
    {
        file = folder.path("algebra.QL2");
        std::string error;
        Gradebook g = editorClass();
        // The arguments are assignment, group and term, counted from 0. Group 0 and term 0 come
        // before the ones editorClass() adds, so Homework in Term 1 is group 1 of term 1, with
        // Quiz as 0 and Essay as 1.
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40"); // Ann's Quiz
        g.cls.GetStudent(1).GetAssignment(1, 1, 1)->SetText("9");  // Bob's Essay
        // A failed ASSERT in SetUp() keeps the test body from running, so no test goes on with a
        // null doc or view.
        ASSERT_TRUE(saveFileSafely(file.toStdString(), writeGradebook(g), false, error));
        frame = std::make_unique<CMainFrame>(settings);
        frame->resize(1200, 800);
        frame->show();
        ASSERT_NE(frame->openGradebook(file), nullptr);
        settle();
        doc = frame->activeChild()->document();
        view = frame->activeEditor();
        ASSERT_NE(view, nullptr);
    }

    static void settle()
    {
        // Several passes, since handling one event can post another. processEvents() does not
        // wait, so a timer that is not yet due is not covered.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void choose(QListWidget *list, int row)
    {
        list->setCurrentRow(row);
        settle();
    }
    void typeInto(int row, int column, const QString &text)
    {
        // The click goes to the centre of the cell in viewport coordinates, and nothing here
        // scrolls, so the cell has to be in view already.
        GradeGrid *grid = view->grid();
        const QModelIndex index = grid->model()->index(row, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        settle();
        // The focus is looked up for each key, because the first one may open a cell editor that
        // takes the focus from the grid. Return at the end stores the row.
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
    QString cell(int row, int column)
    {
        // Reads the text the model shows for the first gradebook, even when another window is
        // active.
        return view->gridModel()->index(row, column).data().toString();
    }
    void trigger(const char *action)
    {
        // Fires the action itself, without its menu or keys. Whether it is enabled is for the test
        // to check.
        frame->action(action)->trigger();
        settle();
    }

    // Declared before settings, whose constructor needs the path of the settings file. Members are
    // destroyed in reverse order, so the temporary folder goes last, after the window that uses
    // its files.
    GuiTestFolder folder;
    QuillaneSettings settings;
    QString file;
    std::unique_ptr<CMainFrame> frame;
    // Both are borrowed from the window that SetUp() opened and are not changed when a test opens
    // a second gradebook.
    CQuillaneDoc *doc = nullptr;
    CQuillaneView *view = nullptr;
};
} // namespace

TEST_F(Undo, TypedMarksUndoAndRedoRowByRow)
{
    QAction *undo = frame->action("actionUndo");
    QAction *redo = frame->action("actionRedo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo");
    choose(view->termsList(), 1);
    choose(view->categoryList(), 1); // Homework: Quiz (50), Essay (10)
    typeInto(0, 4, "45");            // Ann's Quiz 40 -> 45
    // A second step with the same label as the first. The two rows are not merged, which is why it
    // takes two undos below to get back to the start.
    typeInto(1, 4, "25");            // Bob's Quiz, none -> 25
    EXPECT_EQ(cell(0, 4), "45.0");
    EXPECT_EQ(undo->text(), "&Undo Typing in Quiz");
    EXPECT_TRUE(doc->IsModified());

    trigger("actionUndo");
    trigger("actionUndo");
    EXPECT_EQ(cell(0, 4), "40.0");
    // The star stands for no mark, which differs from a mark of 0.
    EXPECT_EQ(cell(1, 4), "*");
    // Essay alone counts, 9 of 10 points, so the average is 90.0; the missing Quiz does not pull
    // it down.
    EXPECT_EQ(cell(1, 3), "90.0");   // Bob's average is his Essay again
    EXPECT_FALSE(doc->IsModified()); // back at the saved state
    EXPECT_FALSE(frame->activeChild()->isWindowModified());
    EXPECT_EQ(redo->text(), "&Redo Typing in Quiz");

    // One redo brings back Ann's row only, which leaves the document one step past the saved
    // state.
    trigger("actionRedo");
    EXPECT_EQ(cell(0, 4), "45.0");
    EXPECT_EQ(cell(1, 4), "*");
    EXPECT_TRUE(doc->IsModified());
    // The editor is where the change happened: Ann's Quiz.
    EXPECT_EQ(view->grid()->currentIndex().row(), 0);
    EXPECT_EQ(view->grid()->currentIndex().column(), 4);
}

TEST_F(Undo, ADeletedCategoryComesBackWithEveryMark)
{
    // Comparing the encoded records covers everything they hold, including what the lists and the
    // grid do not show.
    const std::string before = doc->encodeRecords();
    choose(view->termsList(), 1);
    choose(view->categoryList(), 1);
    ScriptedInteraction ui;
    ui.answers = {true};
    view->button(CQuillaneView::CategoryList, 1)->click();
    settle();
    // Homework was one of three groups: group 0, Homework and Tests.
    ASSERT_EQ(doc->classRecord()->GetGroupCount(), 2);
    EXPECT_EQ(frame->action("actionUndo")->text(), "&Undo Delete Category");

    trigger("actionUndo");
    EXPECT_EQ(doc->encodeRecords(), before);
    EXPECT_EQ(view->categoryList()->count(), 3);
    EXPECT_EQ(view->categoryList()->currentRow(), 1);
    // One mark of Ann's and one of Bob's, in different assignments, show that the marks came back
    // along with the category.
    EXPECT_EQ(cell(0, 4), "40.0");
    EXPECT_EQ(cell(1, 5), "9.0");
    EXPECT_FALSE(doc->IsModified());

    trigger("actionRedo");
    EXPECT_EQ(doc->classRecord()->GetGroupCount(), 2);
    EXPECT_EQ(frame->action("actionUndo")->text(), "&Undo Delete Category");
}

TEST_F(Undo, CopyCategoriesFromTheEditMenuIsOneStep)
{
    const std::string before = doc->encodeRecords();
    choose(view->termsList(), 1); // Homework and Tests; Term 2 has Labs with Lab 1
    ScriptedInteraction ui;
    ui.answers = {true};
    trigger("actionCopyCategories");
    ASSERT_EQ(ui.messages.size(), 1); // Term 2 has a category: asked first
    const CTermDefinition &second = doc->classRecord()->m_arrTerms[2];
    // Group 0 and Labs keep their places, and the two copies follow as 2 and 3.
    ASSERT_EQ(second.m_arrGroups.size(), 4u);
    EXPECT_EQ(second.m_arrGroups[1].m_strName, "Labs");
    EXPECT_EQ(second.m_arrGroups[1].m_arrAssignments.size(), 1u);
    EXPECT_EQ(second.m_arrGroups[2].m_strName, "Homework");
    EXPECT_EQ(second.m_arrGroups[3].m_strName, "Tests");
    EXPECT_EQ(frame->action("actionUndo")->text(), "&Undo Copy Categories to Other Terms");

    trigger("actionUndo");
    EXPECT_EQ(doc->encodeRecords(), before);
    // Two categories were copied, yet a single undo empties the history.
    EXPECT_FALSE(doc->canUndo());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(Undo, SavingMovesTheSavedStateAndAStepAfterUndoDropsTheRedo)
{
    choose(view->termsList(), 1);
    choose(view->categoryList(), 1);
    typeInto(0, 4, "41");
    ASSERT_TRUE(doc->save());
    EXPECT_FALSE(doc->IsModified());
    // The history outlives the save. The file now holds 41 and the records hold 40, so going back
    // counts as a change.
    trigger("actionUndo"); // before the save: modified again
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(cell(0, 4), "40.0");
    typeInto(0, 5, "7"); // a new step: nothing to redo
    EXPECT_FALSE(frame->action("actionRedo")->isEnabled());
    // The redo that led back to the saved 41 is gone, so the document cannot be at its saved
    // state.
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(Undo, UndoWhileTypingDropsTheTypingFirst)
{
    choose(view->termsList(), 1);
    choose(view->categoryList(), 1);
    typeInto(0, 4, "45");
    // Typing in Bob's row, not stored yet.
    GradeGrid *grid = view->grid();
    const QModelIndex bob = grid->model()->index(1, 4);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(bob).center());
    settle();
    // Without Return the digit stays in the open editor, so the first undo has only that to drop
    // and Ann's stored 45 remains.
    QTest::keyClick(QApplication::focusWidget(), '3');
    settle();
    trigger("actionUndo");
    EXPECT_EQ(cell(1, 4), "*");
    EXPECT_EQ(cell(0, 4), "45.0"); // the stored row is undone only by the next Undo
    trigger("actionUndo");
    EXPECT_EQ(cell(0, 4), "40.0");
}

TEST_F(Undo, AssignmentsCopiedInOneWindowPasteIntoAnother)
{
    // A second gradebook of the same three students, open beside the first.
    const QString other = folder.path("geometry.QL2");
    std::string error;
    // Written without the marks that SetUp() adds, so the 40 found at the end can only have come
    // from the paste.
    ASSERT_TRUE(saveFileSafely(other.toStdString(), writeGradebook(editorClass()), false, error));
    choose(view->termsList(), 1);
    choose(view->categoryList(), 1);
    GradeGrid *grid = view->grid();
    // Rows 0 to 2 of column 4 are the whole Quiz column, one cell for each student.
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(0, 4), grid->model()->index(2, 4)),
        QItemSelectionModel::ClearAndSelect);
    settle();
    ASSERT_TRUE(frame->action("actionCopy")->isEnabled());
    trigger("actionCopy");
    EXPECT_TRUE(frame->action("actionPaste")->isEnabled());

    ASSERT_NE(frame->openGradebook(other), nullptr);
    settle();
    CQuillaneView *second = frame->activeEditor();
    ASSERT_NE(second, view);
    choose(second->termsList(), 2);
    choose(second->categoryList(), 1); // Labs
    // The action belongs to the main window and works on the active gradebook, which is now the
    // second one.
    trigger("actionPaste");
    const CQuillaneDoc *target = frame->activeChild()->document();
    const CGroupDefinition *labs = target->classRecord()->GetGroupDefinition(1);
    // Lab 1 stays at 0 and the pasted Quiz is added behind it as 1.
    ASSERT_EQ(labs->GetAssignmentCount(), 2);
    EXPECT_EQ(labs->GetAssignment(1)->m_strName, "Quiz");
    EXPECT_EQ(target->classRecord()->GetStudent(0).GetAssignment(1, 1, 2)->m_fMark, 40.0f);
    EXPECT_EQ(frame->action("actionUndo")->text(), "&Undo Paste");
}
