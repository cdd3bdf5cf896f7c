/*
 * Drives a real CMainFrame through its menus, tool bar, tabs, drops, printing and closing, and
 * checks what the user would see change. A test makes its own frame over the fixture's settings,
 * in most cases opens a blank gradebook, then triggers actions by object name and reads the menus,
 * the views and the document's state. ScriptedInteraction plays the user: its answers and dialog
 * handlers must be loaded before the action that asks, and its messages are read afterwards. The
 * settings outlive the frames, so what one frame stores another can start from.
 */
#include "cchartview.h"
#include "cchildframe.h"
#include "choverbitmapbutton.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "commandid.h"
#include "cprintselectdlg.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "dialogscripts.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegridmodel.h"
#include "guitestfolder.h"
#include "newgradebook.h"
#include "pdftext.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace
{

class MainFrame : public ::testing::Test
{
protected:
    MainFrame() : settings(folder.settingsFile()) {}

    // The script answers the New dialog with Blank Gradebook. ui ends with this call, so a test
    // makes its own ScriptedInteraction afterwards for what comes later.
    CChildFrame *blankGradebook(CMainFrame &frame)
    {
        ScriptedInteraction ui;
        ui.dialogs = {DialogScripts::choose(CNewGradebookDlg::BlankGradebook)};
        return frame.newGradebook();
    }

    // The texts keep their ampersands. actions() also lists hidden menus, so the lists compared in
    // the tests hold only if a menu that should not be there is off the bar.
    static QStringList menuTitles(CMainFrame &frame)
    {
        QStringList titles;
        for (QAction *menu : frame.menuBar()->actions())
            titles.append(menu->text());
        return titles;
    }

    // title must match with its ampersand, as in "&File"; a menu that is not on the bar gives
    // null.
    static QMenu *menuNamed(CMainFrame &frame, const QString &title)
    {
        for (QAction *menu : frame.menuBar()->actions())
            if (menu->text() == title)
                return menu->menu();
        return nullptr;
    }

    GuiTestFolder folder;
    QuillaneSettings settings;
};

} // namespace

TEST_F(MainFrame, MenusFollowWhetherAGradebookIsOpen)
{
    CMainFrame frame(settings);
    EXPECT_EQ(menuTitles(frame), (QStringList{"&File", "&View", "&Help"}));
    CChildFrame *child = blankGradebook(frame);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(menuTitles(frame),
              (QStringList{"&File", "&Edit", "&View", "&Student", "S&ort", "&Graph", "&Tools",
                           "&Internet", "&Window", "&Help"}));
    EXPECT_TRUE(frame.action("actionSave")->isEnabled());
    EXPECT_EQ(frame.action("actionSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(frame.action("actionStudentProperties")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_A));
    // The parent is the window around the child, and deleting it takes the child too, without the
    // close question. child must not be used after this; the events then let the frame put its
    // short menu bar back.
    delete child->parentWidget();
    QCoreApplication::processEvents();
    EXPECT_EQ(menuTitles(frame), (QStringList{"&File", "&View", "&Help"}));
}

// Alt and a letter chooses one item in an open menu: no two items of a menu share a letter.
TEST_F(MainFrame, EveryItemOfAMenuHasAKeyOfItsOwn)
{
    CMainFrame frame(settings);
    CChildFrame *child = blankGradebook(frame);
    ASSERT_NE(child, nullptr);
    std::vector<QMenu *> menus;
    for (QAction *menu : frame.menuBar()->actions())
        menus.push_back(menu->menu());
    // Without a gradebook there are three menus, so this proves that the editor's are in the list
    // too.
    ASSERT_GT(menus.size(), 5u);
    // An index, not an iterator, since the loop appends each submenu it meets and the vector may
    // move. A submenu thus gets its own turn and its own map of keys, as a letter need be unique
    // only within one menu.
    for (size_t m = 0; m < menus.size(); ++m) {
        QMap<QChar, QString> keys;
        for (QAction *item : menus[m]->actions()) {
            if (item->menu())
                menus.push_back(item->menu());
            // "&&" shows an ampersand and marks no key, so it goes first: "A && &B" becomes "A
            // &B", whose key is b.
            const QString text = item->text().remove(QStringLiteral("&&"));
            const qsizetype amp = text.indexOf('&');
            if (item->isSeparator() || amp < 0 || amp + 1 >= text.size())
                continue;
            const QChar key = text[amp + 1].toLower();
            EXPECT_FALSE(keys.contains(key))
                << menus[m]->title().toStdString() << ": " << item->text().toStdString() << " and "
                << keys.value(key).toStdString();
            keys.insert(key, item->text());
        }
    }
    EXPECT_EQ(frame.action(CommandId::GraphLegend)->text(), "Lege&nd");
    EXPECT_EQ(frame.action(CommandId::SaveGraph)->text(), "&Save Graph As...");
}

TEST_F(MainFrame, TheToolBarHoldsItsButtonsInOrder)
{
    CMainFrame frame(settings);
    auto *bar = frame.findChild<QToolBar *>("mainToolBar");
    ASSERT_NE(bar, nullptr);
    QStringList names;
    for (QAction *action : bar->actions()) {
        // Separators become "|", so the comparison covers the grouping as well as the order.
        names.append(action->isSeparator() ? "|" : action->objectName());
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        }
    }
    EXPECT_EQ(names, (QStringList{"actionNew",
                                  "actionOpen",
                                  "actionSave",
                                  "|",
                                  "actionUndo",
                                  "actionRedo",
                                  "|",
                                  "actionAppend",
                                  "actionDelete",
                                  "actionProperties",
                                  "|",
                                  "actionMoveUp",
                                  "actionMoveDown",
                                  "|",
                                  "actionPercent",
                                  "|",
                                  "actionGraphMode",
                                  "|",
                                  "actionPrint",
                                  "actionAbout"}));
}

TEST_F(MainFrame, TheHelpMenuStartsWithTheTipOnce)
{
    CMainFrame frame(settings);
    blankGradebook(frame);
    QMenu *help = menuNamed(frame, "&Help");
    ASSERT_NE(help, nullptr);
    // Opening the menu emits aboutToShow; three rounds show that the tip is put in once and not
    // again each time.
    for (int i = 0; i < 3; ++i) {
        frame.ensureTipInHelpMenu();
        emit help->aboutToShow();
    }
    const QList<QAction *> items = help->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0]->text(), "Ti&p of the Day...");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "&Help Topics...");
    int tips = 0;
    for (QAction *item : items)
        tips += item->text() == "Ti&p of the Day...";
    EXPECT_EQ(tips, 1);
}

TEST_F(MainFrame, ChangingTabsBuildsTheOtherViewAfresh)
{
    CMainFrame frame(settings);
    frame.show();
    CChildFrame *child = blankGradebook(frame);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->parentWidget()->isMaximized());
    // A QPointer turns null when its object is deleted, which tells a view that was destroyed from
    // one only hidden. It must start out non-null for that to mean anything.
    QPointer<CQuillaneView> editor = child->editorView();
    ASSERT_TRUE(editor);
    EXPECT_EQ(child->tabBar()->tabText(0), "Gradebook");
    EXPECT_EQ(child->tabBar()->tabText(1), "Graph");
    EXPECT_EQ(child->tabBar()->shape(), QTabBar::RoundedSouth);

    // A click on the Graph tab shows the graph without graph mode.
    QTest::mouseClick(child->tabBar(), Qt::LeftButton, {}, child->tabBar()->tabRect(1).center());
    EXPECT_TRUE(editor.isNull());
    ASSERT_NE(child->chartView(), nullptr);
    // The graph can show with graph mode off: the tab sets graphActive in the document's view
    // state, while graphMode stays false until the action is used.
    EXPECT_FALSE(child->graphMode());
    EXPECT_TRUE(child->document()->viewState().graphActive());
    EXPECT_FALSE(frame.action("actionGraphMode")->isChecked());
    EXPECT_FALSE(frame.action("actionChangePassword")->isEnabled());

    // Clicking the active tab keeps its view.
    QPointer<CChartView> chart = child->chartView();
    QTest::mouseClick(child->tabBar(), Qt::LeftButton, {}, child->tabBar()->tabRect(1).center());
    // A rebuilt view would have left chart null, so this holds only if the same object is still
    // there.
    EXPECT_EQ(child->chartView(), chart.data());

    // Graph mode while the graph shows: the graph stays; a second time returns.
    frame.action("actionGraphMode")->trigger();
    EXPECT_TRUE(child->graphMode());
    EXPECT_EQ(child->chartView(), chart.data());
    EXPECT_TRUE(frame.action("actionGraphMode")->isChecked());
    frame.action("actionGraphMode")->trigger();
    EXPECT_FALSE(child->graphMode());
    ASSERT_NE(child->editorView(), nullptr);
    EXPECT_TRUE(chart.isNull());
    EXPECT_FALSE(child->document()->viewState().graphActive());
    EXPECT_EQ(child->tabBar()->currentIndex(), 0);
}

TEST_F(MainFrame, ThePlacementIsKeptBetweenStarts)
{
    {
        // The block ends the first frame before the second is made; only settings carries the
        // placement across.
        CMainFrame frame(settings);
        frame.restorePlacement(); // first start: maximized over the available area
        EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(frame.screen()->availableGeometry().contains(frame.geometry()));
        // The maximized state is dropped first, so that the rectangle set next is the window's
        // normal one, which is what the second frame must restore.
        frame.setWindowState(Qt::WindowNoState);
        frame.setGeometry(40, 50, 700, 500);
        frame.show();
        frame.close();
    }
    ASSERT_TRUE(settings.framePlacement().has_value());
    CMainFrame again(settings);
    again.restorePlacement();
    EXPECT_EQ(again.geometry(), QRect(40, 50, 700, 500));
}

TEST_F(MainFrame, ClosingAModifiedGradebookAsksToSaveIt)
{
    CMainFrame frame(settings);
    CChildFrame *child = blankGradebook(frame);
    child->document()->SetModifiedFlag();
    ScriptedInteraction ui;
    // Cancel makes close() return false and leaves the gradebook open, so the same frame can be
    // closed again below with another answer.
    ui.saveAnswers = {UserInteraction::SaveAnswer::Cancel};
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(ui.messages, QStringList{"Save changes to Quillane1?"});
    EXPECT_EQ(frame.children().size(), 1);

    ui.saveAnswers = {UserInteraction::SaveAnswer::Save};
    ui.fileNames = {folder.path("kept.QL2")};
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(QFile::exists(folder.path("kept.QL2")));
    // Saved through the close question: a file like any other saved one.
    EXPECT_EQ(settings.recentFiles(), QStringList{folder.path("kept.QL2")});
}

TEST_F(MainFrame, RecentFilesAndDropsOpenGradebooks)
{
    std::string error;
    const QString file = folder.path("drama.QL2");
    // Written straight to disk, so that the recent files hold the name only once the drop has
    // opened it.
    ASSERT_TRUE(
        saveFileSafely(file.toStdString(), writeGradebook(makeBlankGradebook()), false, error));
    CMainFrame frame(settings);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // A drag enters the window, then drops there.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the event on the stack can be read straight after. On a
    // desktop a drop arrives only where the drag was accepted, hence the enter event first.
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    ASSERT_EQ(frame.children().size(), 1);
    EXPECT_EQ(settings.recentFiles(), QStringList{file});

    QMenu *fileMenu = menuNamed(frame, "&File");
    QAction *recent = nullptr;
    for (QAction *item : fileMenu->actions())
        if (item->text() == "&1 drama.QL2")
            recent = item;
    ASSERT_NE(recent, nullptr);
    recent->trigger();
    EXPECT_EQ(frame.children().size(), 1); // already open: its window comes forward
}

TEST_F(MainFrame, PrintSetupRunsThePageDialog)
{
    CMainFrame frame(settings);
    ScriptedInteraction ui;
    bool shown = false;
    ui.dialogs = {[&](QDialog &dialog) {
        // The pointer cast gives null for another kind of dialog, and shown also stays false if
        // none opens.
        shown = dynamic_cast<QPageSetupDialog *>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    }};
    frame.action("actionPrintSetup")->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MainFrame, EditorCommandsReachTheActiveEditor)
{
    CMainFrame frame(settings);
    CChildFrame *child = blankGradebook(frame);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(frame.action("actionPercent")->isChecked());
    // Percent starts on, so one trigger turns it off, in the document's view state and on the
    // action's check mark together.
    frame.action("actionPercent")->trigger();
    EXPECT_EQ(child->document()->viewState().percent(), false);
    EXPECT_FALSE(frame.action("actionPercent")->isChecked());

    EXPECT_TRUE(frame.action("actionNoSort")->isChecked());
    frame.action("actionSortLastDescending")->trigger();
    EXPECT_EQ(child->document()->viewState().sortMode(), 4);
    EXPECT_TRUE(frame.action("actionSortLastDescending")->isChecked());

    // With the graph shown, the editor's commands are off.
    child->ShowTab(CChildFrame::GraphTab);
    EXPECT_FALSE(frame.action("actionPercent")->isEnabled());
    EXPECT_FALSE(frame.action("actionAppend")->isEnabled());
    // The tab change builds a new editor, and its commands have to come back with it.
    child->ShowTab(CChildFrame::GradebookTab);
    EXPECT_TRUE(frame.action("actionAppend")->isEnabled());
    EXPECT_EQ(frame.action("actionAppend")->shortcut(), QKeySequence(Qt::Key_Insert));
}

TEST_F(MainFrame, ClosingAWindowSettlesARowStillBeingTyped)
{
    CMainFrame frame(settings);
    frame.show();
    CChildFrame *child = blankGradebook(frame);
    ASSERT_NE(child, nullptr);
    CQuillaneView *editor = child->editorView();
    GradeGridModel *model = editor->gridModel();
    // A new student's first name typed, the row not left yet.
    ASSERT_TRUE(model->setData(model->index(0, 1), "Ann", Qt::EditRole));
    EXPECT_FALSE(child->document()->IsModified());

    ScriptedInteraction ui;
    ui.answers = {true};                                    // keep the typed row
    ui.saveAnswers = {UserInteraction::SaveAnswer::Cancel}; // then: not closing after all
    // The order matters: the row is stored first, which modifies the document, and so the save
    // question follows. Cancel stops the close but does not take the stored student out again.
    EXPECT_FALSE(child->canClose());
    EXPECT_EQ(ui.messages,
              (QStringList{"Would you like to save changes to the selected student first?",
                           "Save changes to Quillane1?"}));
    ASSERT_EQ(child->document()->classRecord()->GetStudentCount(), 1);
    EXPECT_EQ(child->document()->classRecord()->GetStudent(0).m_strFirstName, "Ann");
}

TEST_F(MainFrame, PrintingFromTheEditorFirstOffersToKeepTheTypedRow)
{
    CMainFrame frame(settings);
    frame.show();
    CChildFrame *child = blankGradebook(frame);
    ASSERT_NE(child, nullptr);
    for (const char *name : {"actionPrint", "actionPrintPreview", "actionPrintDirect"})
        EXPECT_TRUE(frame.action(name)->isEnabled()) << name;
    EXPECT_EQ(frame.action("actionPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    child->ShowTab(CChildFrame::GraphTab);
    EXPECT_TRUE(frame.action("actionPrint")->isEnabled()); // the graph then
    child->ShowTab(CChildFrame::GradebookTab);

    // Fetched only now, as each return to the Gradebook tab builds a new editor.
    GradeGridModel *model = child->editorView()->gridModel();
    ASSERT_TRUE(model->setData(model->index(0, 1), "Zora", Qt::EditRole));
    const QString pdf = folder.path("summary.pdf");
    // Sends the output to a file in the test's folder, so no printer is needed and the text can be
    // read back.
    frame.printer().setOutputFormat(QPrinter::PdfFormat);
    frame.printer().setOutputFileName(pdf);
    ScriptedInteraction ui;
    ui.answers = {true}; // keep the typed row
    ui.dialogs = {[](QDialog &dialog) {
        // The reference cast throws if another dialog opens. The list has to be filled after the
        // typed row is stored, or Zora would not be among the students selected.
        dynamic_cast<CPrintSelectDlg &>(dialog).studentList()->selectAll();
        dialog.accept();
        return dialog.result();
    }};
    frame.action("actionPrintDirect")->trigger();
    EXPECT_EQ(ui.messages, QStringList{"Would you like to save changes to the selected student "
                                       "first?"});
    EXPECT_TRUE(pdfText(pdf).contains("Zora")) << pdfText(pdf).toStdString();
}

TEST_F(MainFrame, ExportSaysItTakesTheCurrentTermThenOpensTheDialog)
{
    CMainFrame frame(settings);
    CChildFrame *child = blankGradebook(frame);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(frame.action("actionExport")->isEnabled());
    ScriptedInteraction ui;
    QString caption;
    // caption stays empty if no dialog opens, and Rejected cancels the export.
    ui.dialogs = {[&](QDialog &dialog) {
        caption = dialog.windowTitle();
        return int(QDialog::Rejected);
    }};
    frame.action("actionExport")->trigger();
    EXPECT_EQ(ui.messages, QStringList{"This command will export the current term only."});
    EXPECT_EQ(caption, "Export");
}
