// Excused, missing and late marks and comments on marks, through the editor as a teacher uses
// them: typed, set from the cell's menu, shown, undone, copied, cleared, deleted with a student
// and saved.

#include "bulkcommands.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "marknotecommands.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>

namespace
{
class MarkNotes : public EditorFixture
{
protected:
    // Term 1's Homework (Quiz of 50, Essay of 10) with Ann's Quiz 40 and Essay 5, Bob's Quiz 50.
    void openHomework()
    {
        Gradebook g = editorClass();
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("5");
        g.cls.GetStudent(1).GetAssignment(0, 1, 1)->SetText("50");
        open(g);
        selectTerm(1);
        selectCategory(1);
    }
    const CAssignment &mark(int student, int assignment)
    {
        return *cls().GetStudent(student).GetAssignment(assignment, 1, 1);
    }
    // Chooses the entry of the cell's menu whose text begins with `text`, as a click would.
    void chooseFromMenu(int row, int column, const QString &text)
    {
        std::unique_ptr<QMenu> menu =
            view->markNotes().menuFor(model()->index(row, column), view.get());
        ASSERT_TRUE(menu);
        for (QAction *action : menu->actions())
            if (action->text().startsWith(text)) {
                action->trigger();
                settle();
                return;
            }
        FAIL() << "no menu entry " << text.toStdString();
    }
    // Answers the comment dialog with `text`.
    static ScriptedInteraction::DialogHandler writeComment(const QString &text)
    {
        return [text](QDialog &dialog) {
            dialog.findChild<QPlainTextEdit *>()->setPlainText(text);
            return int(QDialog::Accepted);
        };
    }
};
} // namespace

TEST_F(MarkNotes, TypedExAndMBecomeExcusedAndMissingAndCountSo)
{
    openHomework();
    selectCell(0, 4);
    type("ex");
    press(Qt::Key_Return);
    selectCell(1, 4);
    type("M");
    press(Qt::Key_Return);
    EXPECT_EQ(mark(0, 0).GetStatus(), MarkStatus::Excused);
    EXPECT_EQ(mark(0, 0).m_bEntered, 0);
    EXPECT_EQ(mark(1, 0).GetStatus(), MarkStatus::Missing);
    EXPECT_EQ(cell(0, 4), "EX");
    EXPECT_EQ(cell(1, 4), "M");
    // Ann's average is her Essay alone; Bob's missing Quiz counts as 0.
    EXPECT_EQ(cell(0, 3), "50.0");
    EXPECT_EQ(cell(1, 3), "0.0");
    // Missing is said in words and tinted; excused is not tinted.
    EXPECT_TRUE(model()->index(1, 4).data(Qt::ToolTipRole).toString().contains("Missing"));
    EXPECT_TRUE(model()->index(1, 4).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model()->index(0, 4).data(Qt::BackgroundRole).isValid());
    // A typed mark ends the status; undo brings it back.
    selectCell(1, 4);
    type("45");
    press(Qt::Key_Return);
    EXPECT_EQ(mark(1, 0).GetStatus(), MarkStatus::None);
    EXPECT_EQ(cell(1, 4), "45.0");
    view->onUndo();
    settle();
    EXPECT_EQ(mark(1, 0).GetStatus(), MarkStatus::Missing);
    EXPECT_EQ(cell(1, 4), "M");
}

TEST_F(MarkNotes, TheCellMenuSetsLateAndAComment)
{
    openHomework();
    ScriptedInteraction ui;
    chooseFromMenu(0, 5, "&Late");
    EXPECT_EQ(mark(0, 1).GetStatus(), MarkStatus::Late);
    EXPECT_EQ(mark(0, 1).m_fMark, 5.0f);
    EXPECT_EQ(model()->index(0, 5).data(GradeGridModel::MarkStatusRole).toInt(),
              int(MarkStatus::Late));
    ui.dialogs.push_back(writeComment("  resubmitted after the holidays  "));
    chooseFromMenu(0, 5, "&Add Comment");
    EXPECT_EQ(mark(0, 1).GetComment(), "resubmitted after the holidays");
    EXPECT_TRUE(model()->index(0, 5).data(GradeGridModel::HasCommentRole).toBool());
    EXPECT_EQ(model()->index(0, 5).data(Qt::ToolTipRole).toString(),
              "Handed in late.\nComment: resubmitted after the holidays");
    EXPECT_EQ(doc->undoName(), "Comment");
    // A comment past the limit is cut to it; an empty one removes it.
    ui.dialogs.push_back(writeComment(QString(maxNoteCharacters + 40, QLatin1Char('x'))));
    chooseFromMenu(0, 5, "Edit &Comment");
    EXPECT_EQ(mark(0, 1).GetComment(), std::string(size_t(maxNoteCharacters), 'x'));
    ui.dialogs.push_back(writeComment(""));
    chooseFromMenu(0, 5, "Edit &Comment");
    EXPECT_EQ(mark(0, 1).GetComment(), "");
    chooseFromMenu(0, 5, "&No Status");
    EXPECT_FALSE(mark(0, 1).HasNote());
    // Undo walks back through every step.
    for (int i = 0; i < 3; ++i)
        view->onUndo();
    settle();
    EXPECT_EQ(mark(0, 1).GetComment(), "resubmitted after the holidays");
    EXPECT_EQ(mark(0, 1).GetStatus(), MarkStatus::Late);
    // Cells that show no stored mark have no menu.
    for (int column : {0, 2, 3})
        EXPECT_FALSE(view->markNotes().menuFor(model()->index(0, column), view.get()));
    EXPECT_FALSE(view->markNotes().menuFor(model()->index(3, 4), view.get())); // new student
}

TEST_F(MarkNotes, ClearingCopyingDeletingAndSavingKeepTheNotes)
{
    openHomework();
    ScriptedInteraction ui;
    chooseFromMenu(0, 4, "&Late");
    ui.dialogs.push_back(writeComment("doctor's note"));
    chooseFromMenu(1, 4, "&Add Comment");
    chooseFromMenu(1, 5, "&Missing");

    // Copy Homework's marks into Tests: the notes go with them.
    QHeaderView *header = grid()->horizontalHeader();
    const auto clickHeader = [&](int column, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, modifiers,
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        settle();
    };
    clickHeader(4, {});
    clickHeader(5, Qt::ShiftModifier);
    view->bulk().copy();
    selectCategory(2);
    view->bulk().paste();
    settle();
    const auto tests = [&](int student, int assignment) {
        return *cls().GetStudent(student).GetAssignment(assignment, 2, 1);
    };
    EXPECT_EQ(tests(0, 1).GetStatus(), MarkStatus::Late);
    EXPECT_EQ(tests(1, 1).GetComment(), "doctor's note");
    EXPECT_EQ(tests(1, 2).GetStatus(), MarkStatus::Missing);
    EXPECT_EQ(cell(1, 6), "M");

    // Clear Fields takes the marks and the missing 0, not the comments and flags.
    selectCategory(1);
    selectCell(0, 4);
    view->bulk().clearFields();
    settle();
    EXPECT_EQ(mark(0, 0).m_bEntered, 0);
    EXPECT_EQ(mark(0, 0).GetStatus(), MarkStatus::Late);
    EXPECT_EQ(mark(1, 0).GetComment(), "doctor's note");

    // Deleting Bob and undoing it brings his notes back.
    QHeaderView *rows = grid()->verticalHeader();
    QTest::mouseClick(
        rows->viewport(), Qt::LeftButton, {},
        QPoint(rows->width() / 2, rows->sectionViewportPosition(1) + rows->sectionSize(1) / 2));
    settle();
    ui.answers = {true};
    QTest::keyClick(grid(), Qt::Key_Delete);
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 2);
    view->onUndo();
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 3);
    EXPECT_EQ(mark(1, 0).GetComment(), "doctor's note");
    EXPECT_EQ(mark(1, 1).GetStatus(), MarkStatus::Missing);

    // Saved and opened again, every note is there.
    ASSERT_TRUE(doc->save());
    openFile(folder.path("class.QL2"));
    selectTerm(1);
    selectCategory(1);
    EXPECT_EQ(mark(0, 0).GetStatus(), MarkStatus::Late);
    EXPECT_EQ(mark(1, 0).GetComment(), "doctor's note");
    EXPECT_EQ(cell(1, 5), "M");
    EXPECT_EQ(cls().GetStudent(1).GetAssignment(1, 2, 1)->GetComment(), "doctor's note");
}

TEST_F(MarkNotes, NumbersShowWithTheLocalesDecimalSignAndTypeWithEither)
{
    // A teacher whose desktop writes "7,5"; the locale of the other tests comes back after.
    struct LocaleBack {
        QLocale before;
        ~LocaleBack() { QLocale::setDefault(before); }
    } back;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    openHomework();
    EXPECT_EQ(cell(0, 3), "65,0"); // Ann: 80 % and 50 %
    EXPECT_EQ(cell(0, 4), "40,0");
    EXPECT_TRUE(
        model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString().endsWith("Max: 50,0"));
    for (const char *typed : {"17,5", "18.5"}) {
        selectCell(2, 4);
        type(typed);
        press(Qt::Key_Return);
        EXPECT_EQ(mark(2, 0).m_fMark, QString::fromLatin1(typed).replace(',', '.').toFloat());
    }
    EXPECT_EQ(cell(2, 4), "18,5");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(cell(2, 4), "18.5");
}
