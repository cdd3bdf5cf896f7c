// The attendance dialog, through its real calendar and grid.

#include "attendancemodel.h"
#include "cattendancedlg.h"
#include "cquillanedoc.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "samplegradebook.h"
#include "scriptedinteraction.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class Attendance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SampleShape shape;
        shape.students = 3;
        shape.attendanceDates = 0;
        file = dir.filePath("class.QL2");
        std::string error;
        ASSERT_TRUE(saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook(shape)),
                                   false, error));
        ASSERT_TRUE(doc.OnOpenDocument(file));
        dialog = std::make_unique<CAttendanceDlg>(doc);
        dialog->calendar()->setSelectedDate(QDate(2026, 9, 14));
        dialog->show();
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QString cell(int row, int column)
    {
        return dialog->model()->index(row, column).data().toString();
    }
    // Types into a cell as a teacher would, and leaves it for the next row.
    void type(int row, int column, const QString &text)
    {
        QTableView *grid = dialog->grid();
        const QModelIndex index = grid->model()->index(row, column);
        grid->setCurrentIndex(index);
        grid->edit(index);
        settle();
        QWidget *editor = QApplication::focusWidget();
        editor->setProperty("text", QString());
        for (QChar ch : text)
            QTest::keyClick(editor, ch.toLatin1());
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    void leaveRow(int row)
    {
        dialog->grid()->setCurrentIndex(dialog->grid()->model()->index(row, 0));
        settle();
    }
    const CClass &cls() { return *doc.classRecord(); }

    QTemporaryDir dir;
    QString file;
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    std::unique_ptr<CAttendanceDlg> dialog;
};
} // namespace

TEST_F(Attendance, ADateWithoutARecordShowsPresentUntilTheFirstEdit)
{
    EXPECT_EQ(dialog->model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Unexcused Absent");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cell(row, 4), "P");
        EXPECT_EQ(cell(row, 5), "P");
        EXPECT_EQ(cell(row, 6), "0");
    }
    EXPECT_TRUE(cls().m_arrAttendDates.empty());

    type(0, 4, "a");
    leaveRow(1);
    ASSERT_EQ(cls().m_arrAttendDates.size(), 1u);
    EXPECT_EQ(cls().m_arrAttendDates[0].m_nDay, 14);
    for (const CStudent &s : cls().m_arrStudents)
        EXPECT_EQ(s.m_arrAttendance.size(), 1u);
    const int student =
        static_cast<int>(doc.viewState().order().empty() ? 0 : doc.viewState().order()[0]);
    EXPECT_EQ(cls().m_arrStudents[size_t(student)].m_arrAttendance[0].m_bUnexcused, 1);
    EXPECT_EQ(cell(0, 1), "1"); // TU
    EXPECT_EQ(doc.undoName(), "Attendance");
}

TEST_F(Attendance, TypingRulesBothAbsencesAndRefusedMinutes)
{
    type(1, 4, "A");
    type(1, 5, "a");
    type(1, 6, "15");
    leaveRow(0);
    EXPECT_EQ(cell(1, 1), "1");
    EXPECT_EQ(cell(1, 2), "1");
    EXPECT_EQ(cell(1, 3), "15");
    for (const char *present : {"x", "P", "present"}) {
        type(1, 4, present);
        leaveRow(0);
        EXPECT_EQ(cell(1, 4), "P") << present;
        type(1, 4, "a");
        leaveRow(0);
    }
    type(1, 4, ""); // an emptied cell leaves the entry as it was
    leaveRow(0);
    EXPECT_EQ(cell(1, 4), "A");
    for (const char *bad : {"70000", "-5", "ten"}) {
        type(1, 6, bad);
        leaveRow(0);
        EXPECT_EQ(cell(1, 6), "15") << bad;
        EXPECT_EQ(ui.messages.takeLast(),
                  QString("\"%1\" is no number of minutes. Please type a whole number from 0 to "
                          "32767.")
                      .arg(bad));
    }
}

TEST_F(Attendance, AnEditStaysWithItsDateAndTheRecordsSurviveSaving)
{
    type(2, 6, "7");
    // The date changes while the row still waits: the edit goes to the old date.
    dialog->calendar()->setSelectedDate(QDate(2026, 9, 15));
    settle();
    ASSERT_EQ(cls().m_arrAttendDates.size(), 1u);
    EXPECT_EQ(cls().m_arrAttendDates[0].m_nDay, 14);
    EXPECT_EQ(cell(2, 6), "0"); // the 15th has no record yet
    EXPECT_EQ(cell(2, 3), "7"); // the total counts the 14th
    type(0, 5, "a");
    dialog->accept();
    ASSERT_EQ(cls().m_arrAttendDates.size(), 2u);

    ui.fileNames = {};
    ASSERT_TRUE(doc.save());
    std::string bytes, error;
    ASSERT_TRUE(readWholeFile(file.toStdString(), bytes, error));
    EXPECT_EQ(bytes, writeGradebook(cls(), std::string(), doc.viewState().sortMode()));
    Gradebook reread;
    ASSERT_TRUE(readGradebook(bytes, FileFormat::Current, reread, error));
    EXPECT_EQ(reread.cls.m_arrAttendDates.size(), 2u);
}

TEST_F(Attendance, AClickTogglesAndLaterStudentsAndTheOrderAreFollowed)
{
    QTableView *grid = dialog->grid();
    const QModelIndex absent = grid->model()->index(0, 5);
    const QRect rect = grid->visualRect(absent);
    // A click into the cell, and a double-click to edit it left with Escape, change nothing.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(8, 0));
    settle();
    EXPECT_EQ(cell(0, 5), "P");
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(8, 0));
    settle();
    if (QWidget *editor = QApplication::focusWidget(); editor && editor != grid)
        QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    EXPECT_EQ(cell(0, 5), "P");
    EXPECT_FALSE(dialog->model()->hasPendingEdit());
    // The space bar says absent; a click on the check box, present again, and absent again.
    grid->setFocus();
    grid->setCurrentIndex(absent);
    QTest::keyClick(grid, Qt::Key_Space);
    settle();
    EXPECT_EQ(cell(0, 5), "A");
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = rect;
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
    settle();
    EXPECT_EQ(cell(0, 5), "P");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
    settle();
    EXPECT_EQ(cell(0, 5), "A");
    leaveRow(1);
    ASSERT_EQ(cls().m_arrAttendDates.size(), 1u);
    EXPECT_EQ(cls().m_arrStudents[0].m_arrAttendance[0].m_bExcused, 1);

    // A student added after the date gets an entry of its own for it, stored as present and
    // on time, and shown as "P" and 0.
    doc.change("Add Student", doc.here(), [](CClass &records) { records.AddStudent("S9", "Zed"); });
    ASSERT_EQ(cls().m_arrStudents[3].m_arrAttendance.size(), 1u);
    EXPECT_EQ(cls().m_arrStudents[3].m_arrAttendance[0].m_bUnexcused, 0);
    EXPECT_EQ(cls().m_arrStudents[3].m_arrAttendance[0].m_bExcused, 0);
    EXPECT_EQ(cls().m_arrStudents[3].m_arrAttendance[0].m_nLateMinutes, 0);
    CAttendanceDlg again(doc);
    again.calendar()->setSelectedDate(QDate(2026, 9, 14));
    settle();
    EXPECT_EQ(again.model()->index(3, 5).data().toString(), "P");
    EXPECT_EQ(again.model()->index(3, 6).data().toString(), "0");

    // Rows follow the editor's order, and each total stays with its student.
    doc.viewState().setOrder({3, 2, 1, 0});
    CAttendanceDlg sorted(doc);
    sorted.calendar()->setSelectedDate(QDate(2026, 9, 14));
    settle();
    EXPECT_TRUE(sorted.model()->index(0, 0).data().toString().startsWith("Zed"));
    EXPECT_EQ(sorted.model()->index(3, 2).data().toString(), "1"); // student 0's TE
}

// The dialog has only OK: closing it with Escape keeps the change typed last, as OK does.
TEST_F(Attendance, EscapeKeepsWhatWasTypedAsOkDoes)
{
    type(1, 4, "A");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(cls().m_arrAttendDates.size(), 1u);
    EXPECT_EQ(cls().m_arrStudents[1].m_arrAttendance[0].m_bUnexcused, 1); // in class order
    EXPECT_TRUE(doc.IsModified());
}

// Refused minutes: the cell that was refused has the focus again, not the calendar, so the
// arrow keys and Escape act in the grid.
TEST_F(Attendance, AfterRefusedMinutesTheCellHasTheFocus)
{
    type(2, 6, "ten");
    settle();
    EXPECT_EQ(ui.messages.takeLast(),
              "\"ten\" is no number of minutes. Please type a whole number from 0 to 32767.");
    EXPECT_EQ(QApplication::focusWidget(), dialog->grid());
    EXPECT_EQ(dialog->grid()->currentIndex(), dialog->grid()->model()->index(2, 6));
}

TEST_F(Attendance, AReasonIsKeptWithTheDaysEntryAndListedByTheTotals)
{
    type(1, AttendanceModel::Unexcused, "A");
    type(1, AttendanceModel::Reason, "dentist");
    leaveRow(0);
    dialog->calendar()->setSelectedDate(QDate(2026, 9, 15));
    settle();
    type(1, AttendanceModel::Late, "10");
    type(1, AttendanceModel::Reason, "bus");
    leaveRow(0);
    const int student = [&] {
        for (int s = 0; s < cls().GetStudentCount(); ++s)
            if (cls().GetStudent(s).m_arrAttendance[0].m_bUnexcused)
                return s;
        return -1;
    }();
    ASSERT_GE(student, 0);
    EXPECT_EQ(cls().GetStudent(student).m_arrAttendance[0].GetReason(), "dentist");
    EXPECT_EQ(cls().GetStudent(student).m_arrAttendance[1].GetReason(), "bus");
    // The totals stay as they are; their tool tip names every reason by its date.
    EXPECT_EQ(cell(1, AttendanceModel::TotalUnexcused), "1");
    const QString tip =
        dialog->model()->index(1, AttendanceModel::TotalLate).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains("dentist") && tip.contains("bus")) << tip.toStdString();
    EXPECT_EQ(tip.count('\n'), 1);
    EXPECT_FALSE(
        dialog->model()->index(0, AttendanceModel::TotalLate).data(Qt::ToolTipRole).isValid());
    // An emptied reason is gone; undo brings it back; a save keeps it.
    type(1, AttendanceModel::Reason, "");
    leaveRow(0);
    EXPECT_EQ(cls().GetStudent(student).m_arrAttendance[1].GetReason(), "");
    doc.undo();
    EXPECT_EQ(cls().GetStudent(student).m_arrAttendance[1].GetReason(), "bus");
    ASSERT_TRUE(doc.save());
    CQuillaneDoc again;
    ASSERT_TRUE(again.OnOpenDocument(file));
    EXPECT_EQ(again.classRecord()->GetStudent(student).m_arrAttendance[0].GetReason(), "dentist");
}

// A session typed row by row is undone at once: one visit of the window, from opening to OK or
// closing, is one step, whichever dates it touched; the next visit is a step of its own.
TEST_F(Attendance, OneVisitIsOneUndoStep)
{
    ASSERT_FALSE(doc.canUndo());
    type(0, AttendanceModel::Unexcused, "A");
    type(1, AttendanceModel::Late, "5");
    type(2, AttendanceModel::Excused, "A");
    type(2, AttendanceModel::Reason, "ill");
    leaveRow(0);
    dialog->calendar()->setSelectedDate(QDate(2026, 9, 15));
    settle();
    type(1, AttendanceModel::Unexcused, "A");
    QTest::keyClick(dialog.get(), Qt::Key_Escape); // closing keeps the rows, as OK does
    settle();
    ASSERT_EQ(cls().m_arrAttendDates.size(), 2u);
    const std::string visited = writeGradebook(cls(), std::string(), doc.viewState().sortMode());

    // A second visit, left with OK.
    CAttendanceDlg second(doc);
    second.calendar()->setSelectedDate(QDate(2026, 9, 16));
    second.show();
    settle();
    const QModelIndex cell = second.model()->index(0, AttendanceModel::Late);
    second.grid()->setCurrentIndex(cell);
    second.grid()->edit(cell);
    settle();
    QTest::keyClicks(QApplication::focusWidget(), "12");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    QTest::mouseClick(second.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    settle();
    ASSERT_EQ(cls().m_arrAttendDates.size(), 3u);

    EXPECT_EQ(doc.undoName(), "Attendance");
    ASSERT_TRUE(doc.undo()); // the second visit
    EXPECT_EQ(writeGradebook(cls(), std::string(), doc.viewState().sortMode()), visited);
    ASSERT_TRUE(doc.undo()); // the whole first one
    EXPECT_TRUE(cls().m_arrAttendDates.empty());
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(writeGradebook(cls(), std::string(), doc.viewState().sortMode()), visited);
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(cls().m_arrAttendDates.size(), 3u);
    EXPECT_FALSE(doc.canRedo());
}

// Saved halfway through a visit (as the automatic save does): the saved state lies inside the
// visit's step, so neither end of it is the file, while a save after the visit is its end.
TEST_F(Attendance, ASaveDuringAVisitIsNeitherEndOfItsStep)
{
    type(0, AttendanceModel::Unexcused, "A");
    leaveRow(1);
    ui.fileNames = {};
    ASSERT_TRUE(doc.save());
    EXPECT_FALSE(doc.IsModified());
    type(1, AttendanceModel::Unexcused, "A");
    dialog->accept();
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.undo());
    EXPECT_FALSE(doc.canUndo());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.redo());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.save());
    ASSERT_TRUE(doc.undo());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.redo());
    EXPECT_FALSE(doc.IsModified());
}

// The totals keep their short headings in the window, and carry their whole words as the
// heading's tool tip and as what a screen reader says for it (not "Sigma U").
TEST_F(Attendance, TotalsHeadingsCarryTheirWholeWords)
{
    struct Case {
        int column;
        const char *heading, *words;
    };
    const Case cases[] = {
        {AttendanceModel::TotalUnexcused, "TU", "Total unexcused absences"},
        {AttendanceModel::TotalExcused, "TE", "Total excused absences"},
        {AttendanceModel::TotalLate, "TL", "Total late minutes"},
    };
    QTableView *grid = dialog->grid();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    QStringList headerNames;
    for (int i = 0; i < table->childCount(); ++i)
        if (QAccessibleInterface *child = table->child(i);
            child && child->role() == QAccessible::ColumnHeader)
            headerNames.append(child->text(QAccessible::Name));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        const QAbstractItemModel *model = grid->model();
        EXPECT_EQ(model->headerData(c.column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  c.heading);
        EXPECT_EQ(model->headerData(c.column, Qt::Horizontal, Qt::ToolTipRole).toString(), c.words);
        EXPECT_TRUE(headerNames.contains(c.words)) << headerNames.join(", ").toStdString();
    }
    // The other headings say their words already, and need no tool tip.
    EXPECT_FALSE(grid->model()
                     ->headerData(AttendanceModel::Late, Qt::Horizontal, Qt::ToolTipRole)
                     .isValid());
}
