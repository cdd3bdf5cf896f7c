// What a screen reader finds in the main window, the editor and every dialog: each control a
// teacher operates or reads has a name, and the grid's cells say whose mark they hold.

#include "accessibletree.h"
#include "attendancemodel.h"
#include "caboutdlg.h"
#include "cattendancedlg.h"
#include "cchartview.h"
#include "cchildframe.h"
#include "ccreditsdlg.h"
#include "cemailsettingsdlg.h"
#include "cfilewizard.h"
#include "choverbitmapbutton.h"
#include "chyperlink.h"
#include "cimportcolumnsdlg.h"
#include "cinternetdlg.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "coptionsdlg.h"
#include "cquillaneview.h"
#include "creportpreviewdlg.h"
#include "ctemplatedlg.h"
#include "ctipdlg.h"
#include "detailspanel.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "guitestfolder.h"
#include "propertydialogs.h"
#include "quillanesettings.h"
#include "samplegradebook.h"
#include "scriptedinteraction.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Lets every question pass and every dialog be walked: each is shown, its nameless controls
// are noted under its class, and it is cancelled.
class InspectingInteraction : public ScriptedInteraction
{
public:
    // Returned unchanged by chooseOpenFile, so it has to be set before a command asks for a file;
    // until then the answer is an empty path.
    QString openFile;     // what the open dialogs choose
    // Grows by one entry for each runDialog call, so a class walked twice stands here twice; the
    // check asks just whether a name is present.
    QStringList seen;     // the dialogs walked, by class
    QStringList nameless; // "dialog: control"
    // Filled by runDialog alone, so Tab is checked in the dialogs and not in the main window.
    QStringList keyboard; // "dialog: what Tab misses or where it is caught"

    // Takes the place of a modal run: the dialog is shown, inspected and closed, and control
    // returns at once, so a test can trigger one command after another with nobody there to close
    // the windows. Rejected tells the caller that the dialog was cancelled.
    int runDialog(QDialog &dialog) override
    {
        const QString name = QString::fromLatin1(dialog.metaObject()->className());
        seen.append(name);
        dialog.show();
        // EXPECT and not ASSERT, because the fatal macros need a function that returns void. A
        // dialog that is not exposed in time is reported by its class and still walked.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << name.toStdString();
        for (const QString &control : AccessibleTree::namelessControls(&dialog))
            nameless.append(name + QStringLiteral(": ") + control);
        // Keyboard focus belongs to the active window, so the dialog is made active before its Tab
        // stops are tried.
        QApplication::setActiveWindow(&dialog);
        for (const QString &problem : AccessibleTree::tabProblems(&dialog))
            keyboard.append(name + QStringLiteral(": ") + problem);
        // No exec() is running that would end by itself, so the dialog is closed here; otherwise
        // it would stay open beside the next one.
        dialog.reject();
        return QDialog::Rejected;
    }
    bool ask(const QString &text) override
    {
        messages.append(text);
        return false;
    }
    SaveAnswer askToSave(const QString &text) override
    {
        messages.append(text);
        return SaveAnswer::Cancel;
    }
    QString chooseOpenFile(const QString &, const QString &) override { return openFile; }
    QString chooseSaveFile(const QString &, const QString &, const QString &,
                           const QString &) override
    {
        // An empty path is also what QFileDialog gives when the user cancels.
        return {};
    }
};

class Accessibility : public ::testing::Test
{
protected:
    // Accessibility is switched on here, before a test body creates its first widget.
    Accessibility() : settings(folder.settingsFile()) { AccessibleTree::activate(); }

    // A gradebook of a few students with marks, open in `frame` at a category's assignments.
    CChildFrame *openSample(CMainFrame &frame)
    {
        // The sample goes through a real file, so the window opens it by the same call it would
        // use for any gradebook on disk.
        const QString file = folder.path(QStringLiteral("class.QL2"));
        std::string error;
        // A failed save is reported without stopping, since this function returns a pointer; the
        // tests themselves assert that the result is not null.
        EXPECT_TRUE(saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook({})),
                                   false, error));
        CChildFrame *child = frame.openGradebook(file);
        if (!child)
            return nullptr;
        // Rows count from 0, so this picks the second term and then the second category. The
        // column numbers used in the tests, such as 4 for an assignment, rely on this choice.
        child->editorView()->termsList()->setCurrentRow(1);
        child->editorView()->categoryList()->setCurrentRow(1);
        settle();
        return child;
    }
    static void settle()
    {
        // Handling one event can post another, so several passes are made. They do not wait for
        // time to pass, so a timer that is still running is not covered.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QString rosterFile()
    {
        const QString file = folder.path(QStringLiteral("roster.csv"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // A header line and one student. The local QFile is closed by its destructor on return, so
        // the text is written out by the time the caller uses the path.
        out.write("ID,First Name,Last Name\nS9,Ada,Byron\n");
        return file;
    }

    // Keep this order: members are built from top to bottom and destroyed in reverse, so settings
    // takes its path from a finished folder and is gone before the folder is.
    GuiTestFolder folder;
    QuillaneSettings settings;
};

// The commands that open a dialog, with a gradebook open.
const char *const dialogCommands[] = {"actionNew",
                                      "actionChangePassword",
                                      "actionImport",
                                      "actionExport",
                                      "actionPrint",
                                      "actionSendGradebook",
                                      "actionSendReports",
                                      "actionClassInformation",
                                      "actionProperties",
                                      "actionScale",
                                      "actionGradingScale",
                                      "actionAttendance",
                                      "actionStudentProperties",
                                      "actionSetupGraph",
                                      "actionOptions",
                                      "actionViewAddresses",
                                      "actionSendFeedback",
                                      "actionAbout"};

} // namespace

// Gathers its findings before judging them: the window is scanned with the grid, the commands'
// dialogs are walked by ui, and the window is scanned again with the graph. One run can then list
// many nameless controls instead of stopping at the first.
TEST_F(Accessibility, EveryControlOfTheWindowAndItsDialogsHasAName)
{
    CMainFrame frame(settings);
    frame.resize(1200, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    InspectingInteraction ui;
    ui.openFile = rosterFile();
    CChildFrame *child = openSample(frame);
    ASSERT_NE(child, nullptr);
    // Entries from the window have no class in front, while those from ui start with the dialog's
    // class, which tells them apart in the failure text.
    QStringList nameless = AccessibleTree::namelessControls(&frame);
    for (const char *command : dialogCommands) {
        QAction *action = frame.action(QString::fromLatin1(command));
        // An action name that the window does not know gives null; the message then says which
        // command it was, and the test stops before trigger() is called.
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
        // Gives queued work of this command its turn before the next command starts.
        settle();
    }
    // The graph, and the table of its values.
    frame.action(QStringLiteral("actionGraphMode"))->trigger();
    settle();
    ASSERT_NE(child->chartView(), nullptr);
    // The window now holds the chart view, which was not there to be found in the first scan.
    nameless += AccessibleTree::namelessControls(&frame);
    child->chartView()->showValues();
    CTipDlg tips(settings, CTipDlg::tipsFilePath());
    // This dialog and the next are built here and passed to runDialog directly. They are walked
    // like those a command opens, so they too end up in seen.
    ui.runDialog(tips);
    CInternetDlg internet(settings);
    ui.runDialog(internet);
    nameless += ui.nameless;
    EXPECT_TRUE(nameless.isEmpty()) << "without a name:\n"
                                    << nameless.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ui.keyboard.isEmpty()) << "Tab:\n"
                                       << ui.keyboard.join(QLatin1Char('\n')).toStdString();
    // Each dialog was reached, so none is left out of the walk unnoticed.
    for (const char *dialog : {"CNewGradebookDlg", "CPasswordDlg", "CStudentPropertiesDlg",
                               "CExportDlg", "CPrintSelectDlg", "CClassPropertiesDlg", "CScaleDlg",
                               "CAttendanceDlg", "COptionsDlg", "CInternetDlg", "CFeedbackDlg",
                               "CAboutDlg", "CGraphSetupDlg", "CGraphValuesDlg", "CTipDlg"})
        EXPECT_TRUE(ui.seen.contains(QString::fromLatin1(dialog)))
            << dialog << " not walked; walked: " << ui.seen.join(QLatin1Char(' ')).toStdString();
}

// Reads the grid through its accessible interface and compares it with the model. The names, marks
// and assignment expected are taken from the model, so they follow whatever the sample gradebook
// holds.
TEST_F(Accessibility, GridCellsSayTheirStudentColumnAndWhatTheyAre)
{
    CMainFrame frame(settings);
    frame.show();
    ScriptedInteraction ui;
    CChildFrame *child = openSample(frame);
    ASSERT_NE(child, nullptr);
    GradeGrid *grid = child->editorView()->grid();
    GradeGridModel *model = child->editorView()->gridModel();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Grades");
    // Rows and columns are those of the model, with no offset for headers: cell(0, 4) is compared
    // with model->index(0, 4).
    const auto cell = [&](int row, int column) {
        return table->tableInterface()->cellAt(row, column);
    };
    const QString first = model->index(0, 1).data().toString();
    const QString last = model->index(0, 2).data().toString();
    // The header can hold more than one line, and the first names the assignment: "Quiz 1\n20"
    // would give "Quiz 1".
    const QString assignment =
        model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString().section('\n', 0, 0);
    // Both texts are parts to look for and not whole values. QString() is contained in any string,
    // so the second case checks just the description.
    struct Case {
        int row, column;
        QString nameHas, descriptionHas;
    };
    // The last row is the blank line for a new student: with five students in rows 0 to 4,
    // rowCount() is 6 and newLine is 5.
    const int newLine = model->rowCount() - 1;
    const Case cases[] = {
        {0, 4, model->index(0, 4).data().toString(), assignment},
        {0, 4, QString(), first + " " + last},
        {0, 3, model->index(0, 3).data().toString(), "computed"},
        {newLine, 1, "blank", "New student line"},
    };
    for (const Case &c : cases) {
        QAccessibleInterface *node = cell(c.row, c.column);
        ASSERT_NE(node, nullptr) << c.row << "," << c.column;
        EXPECT_EQ(node->role(), QAccessible::Cell);
        EXPECT_TRUE(node->text(QAccessible::Name).contains(c.nameHas))
            << node->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(node->text(QAccessible::Description).contains(c.descriptionHas))
            << node->text(QAccessible::Description).toStdString();
    }
    // The row selectors and headers name their student and column.
    EXPECT_EQ(model->headerData(0, Qt::Vertical, Qt::AccessibleTextRole).toString(),
              first + " " + last);
    EXPECT_EQ(model->headerData(newLine, Qt::Vertical, Qt::AccessibleTextRole).toString(),
              "New student");
    // Column 3 is the computed column from the cases above; its header must have a description,
    // but the wording is left open.
    EXPECT_FALSE(
        model->headerData(3, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString().isEmpty());
}

// Takes the values from detailsText() and looks for them again in the texts a screen reader gets,
// where each has to stand beside its caption.
TEST_F(Accessibility, TheDetailsSayWhichStatisticEachValueIs)
{
    CMainFrame frame(settings);
    frame.show();
    ScriptedInteraction ui;
    CChildFrame *child = openSample(frame);
    ASSERT_NE(child, nullptr);
    // Keeps the texts of the form "caption: value"; static texts without ": " drop out.
    const QStringList names =
        AccessibleTree::names(child->editorView(), QAccessible::StaticText).filter(": ");
    const QString stats = child->editorView()->detailsText();
    const QStringList values = stats.split(' ');
    // Asserted before values[0] and values[2] are read, since a text with fewer parts would put
    // them out of range.
    ASSERT_EQ(values.size(), 3);
    // A "*" is spoken as "none". For "55 98 76.5" the texts looked for are "Lowest mark: 55" and
    // "Average: 76.5"; for a first value of "*" it is "Lowest mark: none".
    EXPECT_TRUE(names.contains("Lowest mark: " + (values[0] == "*" ? "none" : values[0])))
        << names.join(" | ").toStdString();
    EXPECT_TRUE(names.contains("Average: " + (values[2] == "*" ? "none" : values[2])))
        << names.join(" | ").toStdString();
    // The panel is a stop of Tab and F6 that says all three at once.
    auto *panel = child->editorView()->findChild<DetailsPanel *>();
    ASSERT_NE(panel, nullptr);
    // Focus policies are bit flags, so this holds for Qt::TabFocus and also for Qt::StrongFocus,
    // which includes it.
    EXPECT_TRUE(panel->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(panel->accessibleName(), "Details");
    EXPECT_TRUE(panel->accessibleDescription().contains("Average: " +
                                                        (values[2] == "*" ? "none" : values[2])))
        << panel->accessibleDescription().toStdString();
}

// Builds each dialog directly with small sample values. InspectingInteraction presses no button in
// the dialogs it walks, so dialogs that open from such a button are not reached by triggering
// commands.
TEST_F(Accessibility, DialogsOpenedFromOtherDialogsNameEveryControl)
{
    InspectingInteraction ui;
    // Each opens from a button of another dialog, or from a step of a command.
    CNotesDlg notes(QStringLiteral("Biology"), QStringLiteral("Room 12"));
    CGroupSetupDlg group(QStringLiteral("Quizzes"), 20, QString(), StatisticTexts());
    CAssignmentPropertiesDlg::Values quiz;
    quiz.name = QStringLiteral("Quiz 1");
    quiz.date = QStringLiteral("09/14/2026");
    CAssignmentPropertiesDlg assignment(quiz, StatisticTexts());
    CEmailSettingsDlg email(settings);
    CCreditsDlg credits(settings);
    CTemplateDlg templates({folder.path()});
    CImportColumnsDlg columns(settings);
    CReportPreviewDlg preview(QStringLiteral("Ada Byron"), QStringLiteral("<p>Report</p>"), 1);
    CFileWizard wizard;
    // The dialogs have different classes, so the list type is spelled out: from unlike pointers
    // the loop could not deduce one. They are locals of the test and outlive the walk.
    for (QDialog *dialog :
         std::initializer_list<QDialog *>{&notes, &group, &assignment, &email, &credits, &templates,
                                          &columns, &preview, &wizard})
        ui.runDialog(*dialog);
    EXPECT_TRUE(ui.nameless.isEmpty()) << "without a name:\n"
                                       << ui.nameless.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ui.keyboard.isEmpty()) << "Tab:\n"
                                       << ui.keyboard.join(QLatin1Char('\n')).toStdString();
}

// Opens a real editor in a cell, reads the name its accessible interface reports and leaves with
// Escape: first for a mark, then for a first name, then for an attendance field.
TEST_F(Accessibility, ACellEditorIsNamedAfterItsCell)
{
    CMainFrame frame(settings);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ScriptedInteraction ui;
    CChildFrame *child = openSample(frame);
    ASSERT_NE(child, nullptr);
    GradeGrid *grid = child->editorView()->grid();
    GradeGridModel *model = child->editorView()->gridModel();
    const QString student =
        model->index(0, 1).data().toString() + " " + model->index(0, 2).data().toString();
    const QString assignment =
        model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString().section('\n', 0, 0);
    // The caption is read from the model, so the expected name follows whatever the column is
    // called.
    const QString firstName = model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
    struct Case {
        int column;
        QString name;
    };
    // The two columns follow different patterns. With a student Ada Byron and an assignment Quiz 1
    // they would give "Mark of Ada Byron for Quiz 1" and, for a caption "First Name", "First Name
    // of Ada Byron".
    for (const Case &c : {Case{4, "Mark of " + student + " for " + assignment},
                          Case{1, firstName + " of " + student}}) {
        const QModelIndex cell = model->index(0, c.column);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        settle();
        // For a cell being edited, indexWidget() returns the open editor; null means that none was
        // opened.
        QWidget *editor = grid->indexWidget(cell);
        ASSERT_NE(editor, nullptr) << c.column;
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(editor);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(QAccessible::Name), c.name);
        // Leaves the editor without entering a value, so the next pass opens its own editor.
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
    }

    // The attendance grid's editors name their column, student and date.
    CAttendanceDlg attendance(*child->document());
    attendance.show();
    QApplication::setActiveWindow(&attendance);
    // The date is chosen first because the editor's name includes it. The index is fetched after
    // settle(), since a model index should not be kept across a change of the model.
    attendance.calendar()->setSelectedDate(QDate(2026, 9, 1));
    settle();
    const QModelIndex late = attendance.model()->index(0, AttendanceModel::Late);
    attendance.grid()->setCurrentIndex(late);
    attendance.grid()->edit(late);
    settle();
    QWidget *editor = attendance.grid()->indexWidget(late);
    ASSERT_NE(editor, nullptr);
    const QString name = QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Name);
    // The name is checked in parts: its start, the student and the month. The words between them
    // and the date format stay open.
    EXPECT_TRUE(name.startsWith("Late Minutes of ")) << name.toStdString();
    EXPECT_TRUE(
        name.contains(attendance.model()->index(0, AttendanceModel::Student).data().toString()))
        << name.toStdString();
    // The month is compared in English, so the test needs a locale with English month names.
    EXPECT_TRUE(name.contains("September")) << name.toStdString();
    QTest::keyClick(editor, Qt::Key_Escape);
}

// Takes one kind of control after another. The parts stand alone, except that the attendance part
// uses the gradebook opened for the graph.
TEST_F(Accessibility, ControlsReportTheRolesAScreenReaderExpects)
{
    // The Options' language box is labelled by its caption, which has an Alt letter.
    COptionsDlg options(5);
    auto *language = options.findChild<QComboBox *>("languageBox");
    ASSERT_NE(language, nullptr);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(language);
    ASSERT_NE(box, nullptr);
    QStringList labels;
    // Each entry pairs a related object with the kind of relation; here the names of the objects
    // that label the box are gathered.
    for (const auto &[other, relation] : box->relations(QAccessible::Label))
        labels.append(other->text(QAccessible::Name));
    // The ampersand that marks an Alt letter must not reach the name: "&Language:" would fail
    // here.
    EXPECT_TRUE(labels.contains("Language:")) << labels.join(" | ").toStdString();

    // The new gradebook's choices are radio buttons named by their words alone.
    CNewGradebookDlg chooser;
    // Puts the buttons in a known state, so the loop can expect one checked and the other not.
    chooser.button(CNewGradebookDlg::BlankGradebook)->click();
    for (auto choice : {CNewGradebookDlg::Wizard, CNewGradebookDlg::BlankGradebook}) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(chooser.button(choice));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::RadioButton);
        EXPECT_EQ(node->text(QAccessible::Name),
                  choice == CNewGradebookDlg::Wizard ? "Wizard" : "Blank Gradebook");
        EXPECT_TRUE(node->state().checkable);
        // checked is a one-bit field of an integer type; bool() makes both sides the same type.
        EXPECT_EQ(bool(node->state().checked), choice == CNewGradebookDlg::BlankGradebook);
    }

    // The links of About are links.
    CAboutDlg about(settings);
    const QList<CHyperLink *> links = about.findChildren<CHyperLink *>();
    // With no links the loop below would pass without having checked anything.
    ASSERT_FALSE(links.isEmpty());
    for (CHyperLink *link : links) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(link);
        EXPECT_EQ(node->role(), QAccessible::Link) << link->text().toStdString();
        EXPECT_EQ(node->text(QAccessible::Name), link->text());
        // A screen reader follows a link by its press action. The pointer is tested first, as an
        // object without actions has no action interface.
        EXPECT_TRUE(node->actionInterface() && node->actionInterface()->actionNames().contains(
                                                   QAccessibleActionInterface::pressAction()));
    }

    // The graph is a picture with a name.
    CMainFrame frame(settings);
    frame.show();
    ScriptedInteraction ui;
    CChildFrame *child = openSample(frame);
    ASSERT_NE(child, nullptr);
    // Queued before the action is triggered, so the answer is ready when the dialog comes up.
    ui.dialogs.push_back([](QDialog &) { return int(QDialog::Accepted); }); // Graph Setup
    frame.action(QStringLiteral("actionGraphMode"))->trigger();
    settle();
    ASSERT_NE(child->chartView(), nullptr);
    QAccessibleInterface *graph = QAccessible::queryAccessibleInterface(child->chartView());
    EXPECT_EQ(graph->role(), QAccessible::Graphic);
    EXPECT_EQ(graph->text(QAccessible::Name), "Graph");
    // Triggered again once the graph has been read; neither the chart view nor its interface is
    // used after this.
    frame.action(QStringLiteral("actionGraphMode"))->trigger();
    settle();

    // An absence is a check box that says whether it is ticked; a day names its whole date
    // and whether it holds attendance.
    CAttendanceDlg attendance(*child->document());
    attendance.show();
    // Chosen before the ticks are set, because the calendar is expected to report attendance for
    // this very day.
    attendance.calendar()->setSelectedDate(QDate(2026, 9, 1));
    settle();
    AttendanceModel *model = attendance.model();
    // One box is ticked and the other cleared, so a cell that reported a fixed state would fail
    // for one of the two columns below.
    model->setData(model->index(0, AttendanceModel::Unexcused), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(0, AttendanceModel::Excused), Qt::Unchecked, Qt::CheckStateRole);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(attendance.grid());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->tableInterface(), nullptr);
    for (int column : {int(AttendanceModel::Unexcused), int(AttendanceModel::Excused)}) {
        QAccessibleInterface *cell = grid->tableInterface()->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->state().checkable) << column;
        EXPECT_EQ(bool(cell->state().checked), column == AttendanceModel::Unexcused) << column;
    }
    const QString taken = attendance.calendar()->accessibleDescription();
    // Built with the default locale's long format; in US English this is "Tuesday, September 1,
    // 2026".
    const QString september = QLocale().toString(QDate(2026, 9, 1), QLocale::LongFormat);
    EXPECT_TRUE(september.contains("September") && taken.startsWith(september) &&
                taken.contains("attendance taken"))
        << taken.toStdString();
    // Each day of the table says its whole date, and whether attendance was taken on it; the
    // captions their weekdays.
    auto *dayView = attendance.calendar()->findChild<QTableView *>("qt_calendar_calendarview");
    // This is the object name QCalendarWidget gives its inner table, which has no public accessor;
    // if the name were different, the lookup would give null and stop the test here.
    ASSERT_NE(dayView, nullptr);
    QAccessibleTableInterface *dayTable =
        QAccessible::queryAccessibleInterface(dayView)->tableInterface();
    ASSERT_NE(dayTable, nullptr);
    // One chosen day must mean one selected cell, which also makes front() valid.
    ASSERT_EQ(dayTable->selectedCells().size(), 1);
    // The suffix belongs to days with attendance: in US English "Tuesday, September 1, 2026,
    // Attendance taken". The December day further down has its date alone.
    EXPECT_EQ(dayTable->selectedCells().front()->text(QAccessible::Name),
              september + ", Attendance taken");
    QStringList weekdays;
    // Row 0 of this table holds the weekday captions and the days start at row 1. Looking for
    // names anywhere in the row leaves open which weekday comes first.
    for (int column = 0; column < dayTable->columnCount(); ++column)
        weekdays.append(dayTable->cellAt(0, column)->text(QAccessible::Name));
    EXPECT_TRUE(weekdays.contains("Sunday") && weekdays.contains("Monday"))
        << weekdays.join(' ').toStdString();
    // Moves to a day in another month on which this test has set no attendance, to check the
    // opposite case.
    attendance.calendar()->setSelectedDate(QDate(2026, 12, 16));
    settle();
    ASSERT_EQ(dayTable->selectedCells().size(), 1);
    EXPECT_EQ(dayTable->selectedCells().front()->text(QAccessible::Name),
              QLocale().toString(QDate(2026, 12, 16), QLocale::LongFormat));
    // The first row shows the end of November.
    const QString firstDay = dayTable->cellAt(1, 0)->text(QAccessible::Name);
    // December 1, 2026 is a Tuesday, so the row starts with November 29 when weeks begin on Sunday
    // and November 30 when they begin on Monday. Such a cell must name its own month and not the
    // one being shown.
    EXPECT_TRUE(firstDay.contains(QLocale().monthName(11))) << firstDay.toStdString();
    // The same view as dayView, now read for its own description, which must tell of the selected
    // day as the calendar's did above.
    auto *days = attendance.calendar()->findChild<QWidget *>("qt_calendar_calendarview");
    ASSERT_NE(days, nullptr);
    const QString none =
        QAccessible::queryAccessibleInterface(days)->text(QAccessible::Description);
    EXPECT_TRUE(none.startsWith(QLocale().toString(QDate(2026, 12, 16), QLocale::LongFormat)) &&
                none.contains("no attendance"))
        << none.toStdString();
}

// Walks the menus and their submenus and collects each clash or absent letter, so a failure lists
// them together with the menu they are in.
TEST_F(Accessibility, EveryMenuEntryHasAnAltLetterOfItsOwn)
{
    CMainFrame frame(settings);
    frame.show();
    ScriptedInteraction ui;
    // Opened first, so the menus are walked as they stand with a gradebook open.
    ASSERT_NE(openSample(frame), nullptr);
    QStringList problems;
    // A std::function, because the lambda calls itself for submenus. The map of letters is made
    // anew in each call, so a letter must be unique within its own menu and may be used again in
    // another.
    std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        QMap<QChar, QString> letters;
        for (QAction *action : menu->actions()) {
            // Separators and entries without text have nothing to carry a letter.
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            // The Window menu numbers its windows.
            if (menu->title() == "&Window" && action->text().front().isDigit())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            if (mnemonic.isEmpty()) {
                problems.append(menu->title() + " > " + action->text() + ": no letter");
            } else {
                // For "&Open" the mnemonic is Alt+O; its last character, in lower case, is 'o'.
                // Lower case makes "&Open" and "T&ools" count as the same letter.
                const QChar letter = mnemonic.toString().back().toLower();
                if (letters.contains(letter))
                    problems.append(menu->title() + " > " + action->text() + ": " + letter +
                                    " is also " + letters[letter]);
                // The latest entry replaces the earlier one, so a third entry with the same letter
                // is reported against the second.
                letters[letter] = action->text();
            }
            if (action->menu())
                walk(action->menu());
        }
    };
    // Each menu of the bar starts its own walk; an entry without a menu has nothing to descend
    // into.
    for (QAction *top : frame.menuBar()->actions())
        if (top->menu())
            walk(top->menu());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}
