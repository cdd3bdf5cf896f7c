// The gradebook windows as a desktop program keeps them: one window a file, a recent list
// that holds only what opens, a main window that fits a small screen, and help that always
// shows.

#include "cchildframe.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "cquillanedoc.h"
#include "dialogscripts.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "guitestfolder.h"
#include "help.h"
#include "newgradebook.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{
// Gives each test its own folder and settings but no main window, since some tests must change the
// settings or prepare answers before they create or use one.
class Windows : public ::testing::Test
{
protected:
    Windows() : settings(folder.settingsFile()) {}

    QString gradebookFile(const QString &name)
    {
        std::string error;
        const QString file = folder.path(name);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void. The path is returned even if the write failed.
        EXPECT_TRUE(
            saveFileSafely(file.toStdString(), writeGradebook(makeBlankGradebook()), false, error));
        return file;
    }

    // Comes before settings, whose constructor asks it for the settings file.
    GuiTestFolder folder;
    QuillaneSettings settings;
};
} // namespace

TEST_F(Windows, AFileAlreadyOpenComesForwardInsteadOfASecondWindow)
{
    const QString first = gradebookFile("first.QL2"), second = gradebookFile("second.QL2");
    CMainFrame frame(settings);
    frame.show();
    CChildFrame *a = frame.openGradebook(first);
    CChildFrame *b = frame.openGradebook(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The same file by another spelling of its path.
    const QString again = folder.path("sub/../first.QL2");
    // The folder has to exist, since the file system can only follow "sub/.." through a real
    // folder.
    QDir().mkpath(folder.path("sub"));
    // The same child window comes back, the count stays at two, and the active window changes from
    // the second file to the first.
    EXPECT_EQ(frame.openGradebook(again), a);
    EXPECT_EQ(frame.children().size(), 2);
    EXPECT_EQ(frame.mdiArea()->activeSubWindow()->widget(), a);
}

TEST_F(Windows, ARecentFileThatFailsToOpenLeavesTheList)
{
    const QString kept = gradebookFile("kept.QL2"), gone = gradebookFile("gone.QL2");
    settings.addRecentFile(kept);
    settings.addRecentFile(gone);
    // Removed only after it was added, so the list holds a path that no longer leads to a file.
    QFile::remove(gone);
    CMainFrame frame(settings);
    ScriptedInteraction ui;
    EXPECT_EQ(frame.openGradebook(gone), nullptr);
    // The user is told once, and only the failing entry leaves the list.
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(settings.recentFiles(), QStringList{kept});
}

TEST_F(Windows, TheMainWindowFitsASmallScreenWithItsFrameOnIt)
{
    CMainFrame frame(settings);
    ScriptedInteraction ui;
    ui.dialogs = {DialogScripts::choose(CNewGradebookDlg::BlankGradebook)};
    ASSERT_NE(frame.newGradebook(), nullptr);
    // Either limit can stop the window from shrinking, so the larger one counts in each direction:
    // a hint of 800 x 500 and a minimum of 900 x 400 would give 900 x 500.
    const QSize smallest = frame.minimumSizeHint().expandedTo(frame.minimumSize());
    EXPECT_LE(smallest.width(), 1024);
    EXPECT_LE(smallest.height(), 600);

    // A saved place partly off the screen and larger than it comes back on it.
    const QRect screen = frame.screen()->availableGeometry();
    QuillaneSettings::FramePlacement placement;
    // On a screen 800 wide that starts at 0, right() is 799, so the window would begin at 699 and
    // be 1600 wide, with its top 50 above the screen.
    placement.rect =
        QRect(screen.right() - 100, screen.top() - 50, screen.width() * 2, screen.height() * 2);
    settings.setFramePlacement(placement);
    frame.restorePlacement();
    frame.show();
    QCoreApplication::processEvents();
    // frameGeometry() includes the title bar and borders, which geometry() leaves out. They are
    // known only once the window is shown, hence the events run first.
    EXPECT_TRUE(screen.contains(frame.frameGeometry())) << frame.frameGeometry().width();

    // Tiling and cascading keep it there.
    frame.mdiArea()->tileSubWindows();
    frame.mdiArea()->cascadeSubWindows();
    QCoreApplication::processEvents();
    EXPECT_LE(frame.frameGeometry().width(), screen.width());
}

TEST_F(Windows, HelpShowsInAWindowOfItsOwnWithoutABrowser)
{
    QUrl handed;
    // The opener is shared by the whole program and this one writes to a local variable, so it is
    // replaced before the test ends.
    setHelpUrlOpener([&](const QUrl &url) {
        handed = url;
        return false; // no program on this desktop opens it
    });
    ScriptedInteraction ui;
    CMainFrame frame(settings);
    frame.action("actionHelpTopicsMain")->trigger();
    // The desktop is offered the page first; the program's own window appears because the opener
    // returned false.
    EXPECT_TRUE(handed.toLocalFile().endsWith("help/index.html"));
    QTextBrowser *help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->toPlainText().contains("Quillane"));

    // A link to a page that is not there names it.
    emit help->anchorClicked(QUrl("no-such-page.html"));
    // Exactly one message also shows that falling back to the own window reported nothing.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("no-such-page.html")) << ui.messages[0].toStdString();
    help->close();
    setHelpUrlOpener([](const QUrl &) { return true; });
}

TEST_F(Windows, TheHelpWindowClosesWithEscape)
{
    setHelpUrlOpener([](const QUrl &) { return false; });
    ScriptedInteraction ui;
    CMainFrame frame(settings);
    frame.action("actionHelpTopicsMain")->trigger();
    // Closing may delete the window or only hide it. The QPointer turns null in the first case, so
    // the checks below accept both.
    QPointer<QTextBrowser> help = helpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    // Another key is the reader's own.
    QTest::keyClick(help, Qt::Key_Down);
    EXPECT_TRUE(help && help->isVisible());
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_TRUE(!help || !help->isVisible());
    // A window that still exists is closed here, so that it is not left for the next test.
    if (help)
        help->close();
    setHelpUrlOpener([](const QUrl &) { return true; });
}

TEST_F(Windows, TheOlderKeysAndTheMainHelpItem)
{
    CMainFrame frame(settings);
    auto keys = [&](const char *name) {
        QStringList texts;
        // The order matters in the comparisons below: Qt treats the first shortcut as the primary
        // one. toString() gives the portable spelling by default, which does not change with the
        // platform or language.
        for (const QKeySequence &key : frame.action(name)->shortcuts())
            texts.append(key.toString());
        return texts;
    };
    EXPECT_EQ(keys("actionCopy"), (QStringList{"Ctrl+C", "Ctrl+Ins"}));
    EXPECT_EQ(keys("actionPaste"), (QStringList{"Ctrl+V", "Shift+Ins"}));
    EXPECT_EQ(keys("actionCut"), (QStringList{"Ctrl+X", "Shift+Del"}));
    EXPECT_EQ(keys("actionContextHelp"), QStringList{"Shift+F1"});
    EXPECT_EQ(keys("actionNextPane"), QStringList{"F6"});
    EXPECT_EQ(keys("actionPreviousPane"), QStringList{"Shift+F6"});
    EXPECT_EQ(frame.action("actionHelpTopicsMain")->text(), "&Help Topics");
}
