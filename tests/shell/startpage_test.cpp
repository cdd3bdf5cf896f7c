// The start page: what the main window shows while no gradebook is open, and the first start
// of a new profile, which goes straight to it without a question.

#include "accessibletree.h"
#include "cchildframe.h"
#include "cfilewizard.h"
#include "cmainframe.h"
#include "coptionsdlg.h"
#include "cquillaneapp.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cstartpage.h"
#include "ctemplatedlg.h"
#include "ctipdlg.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "guitestfolder.h"
#include "newgradebook.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Handling one event can post others, so several rounds are run. This does not wait for timers due
// later; where a test depends on those it polls with a QTRY macro.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Keys go where the focus is, as on a desktop.
void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    // Null while no window of the program is active, so a test must activate its window before
    // pressing keys.
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no focus for a key";
    QTest::keyClick(target, Qt::Key(key), modifiers);
    settle();
}

// Writes a wizard gradebook that differs from the defaults only in its course name, by which a
// test can tell later which file was opened. Returns the path so that a caller can write and name
// the file in one statement. It uses EXPECT because ASSERT cannot be used in a function that
// returns a value.
QString writeClass(const QString &path, const std::string &courseName)
{
    WizardAnswers answers;
    answers.courseName = courseName;
    std::string error;
    EXPECT_TRUE(saveFileSafely(path.toStdString(), writeGradebook(makeWizardGradebook(answers)),
                               false, error))
        << error;
    return path;
}

// Fixture with a folder but no window: the tests put values and files in place first and then
// build the settings and the frame or app that read them.
class StartPage : public ::testing::Test
{
protected:
    // A new profile: nothing stored yet, not even the settled auto-save of other GUI tests.
    StartPage() { QFile::remove(folder.settingsFile()); }

    // Builds the app with its surroundings fixed: the date, the program folder and the tips do not
    // depend on the machine or the day. Callers declare the settings before the app, so they are
    // destroyed after it.
    std::unique_ptr<CQuillaneApp> makeApp(QuillaneSettings &settings)
    {
        auto app = std::make_unique<CQuillaneApp>(settings);
        app->today = [] { return QDate(2026, 9, 1); };
        app->packaged = false;
        app->programFolder = folder.path("program");
        // The tips come from the source tree, so a tip really could be shown and its absence on
        // the first start means something.
        app->tipsPath = QStringLiteral(QUILLANE_SOURCE_SHARE "/Tips.tip");
        return app;
    }

    GuiTestFolder folder;
};

} // namespace

TEST_F(StartPage, TheFirstStartShowsTheStartPageAndNoDialog)
{
    QuillaneSettings settings(folder.settingsFile());
    ASSERT_TRUE(settings.isFresh());
    ASSERT_TRUE(settings.showTipsAtStartup()); // a tip would be due, and there are tips
    {
        // The inner block ends the first app and its script before the second start begins, while
        // the settings live on across both.
        ScriptedInteraction ui; // no answers: any dialog or question fails the test
        auto app = makeApp(settings);
        ASSERT_TRUE(app->startUp({}));
        CMainFrame *frame = app->mainFrame();
        // Visibility and the page's place in the window are checked below, so the window has to be
        // on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(frame->children().isEmpty());
        CStartPage *page = frame->startPage();
        ASSERT_TRUE(page->isVisible());
        EXPECT_TRUE(frame->mdiArea()->isAncestorOf(page)); // in the window's empty area
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
        EXPECT_EQ(ui.beeps, 0);

        // Auto-save is on, every 5 minutes, and said so once on the page.
        EXPECT_EQ(settings.autoSaveMinutes(), 5);
        EXPECT_EQ(page->autoSaveLabel()->text(),
                  "Your work is saved automatically every 5 minutes; change it in Options.");
        EXPECT_TRUE(page->recentButtons().isEmpty());

        // The first gradebook: a blank one, saved every 5 minutes without a question.
        page->button(CStartPage::Blank)->click();
        ASSERT_EQ(frame->children().size(), 1);
        EXPECT_FALSE(page->isVisible());
        CQuillaneView *editor = frame->activeEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->autoSaveTimer()->isActive());
        // The timer counts in milliseconds: 5 minutes are 300000.
        EXPECT_EQ(editor->autoSaveTimer()->interval(), 5 * 60000);
        // No answer is queued, so a question about saving on the way out would fail the test; the
        // untouched blank gradebook must close silently.
        frame->close();
    }
    // The next start of the profile: the tip may come now, over the start page.
    ScriptedInteraction ui;
    // A pointer cast gives null for another kind of dialog, so that is reported as a failure and
    // the dialog is still closed.
    ui.dialogs = {[](QDialog &dialog) {
        EXPECT_NE(dynamic_cast<CTipDlg *>(&dialog), nullptr);
        dialog.reject();
        return dialog.result();
    }};
    auto app = makeApp(settings);
    ASSERT_TRUE(app->startUp({}));
    EXPECT_TRUE(app->mainFrame()->startPage()->isVisible());
}

TEST_F(StartPage, AProfileThatChoseAutoSaveKeepsItAndThePageSaysIt)
{
    struct Case {
        const char *stored;
        const char *line;
    };
    // One case for each wording: 0 means off, 1 leaves the number out, and larger values name it.
    const Case cases[] = {
        {"0", "Your work is not saved automatically; turn it on in Options."},
        {"1", "Your work is saved automatically every minute; change it in Options."},
        {"20", "Your work is saved automatically every 20 minutes; change it in Options."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // out before QuillaneSettings reads the file below.
        QSettings(folder.settingsFile(), QSettings::IniFormat)
            .setValue("Save/Time", QString::fromLatin1(c.stored));
        QuillaneSettings settings(folder.settingsFile());
        ScriptedInteraction ui;
        auto app = makeApp(settings);
        // This profile is no longer new, so a tip could come up, and no handler is queued for one.
        settings.setShowTipsAtStartup(false);
        ASSERT_TRUE(app->startUp({}));
        EXPECT_EQ(app->mainFrame()->startPage()->autoSaveLabel()->text(), c.line);
        // Reads the file itself rather than the settings object, to show that starting up did not
        // store its own default of 5 over the profile's choice.
        EXPECT_EQ(QSettings(folder.settingsFile(), QSettings::IniFormat).value("Save/Time"),
                  QString::fromLatin1(c.stored));
    }
}

TEST_F(StartPage, ItsOptionsChangeTheAutoSaveItSpeaksOf)
{
    QuillaneSettings settings(folder.settingsFile());
    CMainFrame frame(settings);
    frame.resize(1000, 700);
    frame.show();
    QApplication::setActiveWindow(&frame);
    // Keys reach the page only through the focus, which needs an active window; being visible is
    // not enough.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CStartPage *page = frame.startPage();
    page->focusFirst();

    struct Case {
        const char *minutes; // typed in the Options; null: Cancel
        int kept;
        const char *line;
    };
    // The cases build on each other and their order matters: Cancel must keep the 10 stored by the
    // case before it, and 0 then turns auto-save off.
    const Case cases[] = {
        {"10", 10, "Your work is saved automatically every 10 minutes; change it in Options."},
        {nullptr, 10, "Your work is saved automatically every 10 minutes; change it in Options."},
        {"0", 0, "Your work is not saved automatically; turn it on in Options."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.minutes ? c.minutes : "Cancel");
        ScriptedInteraction ui;
        // The reference to c stays valid because the script is declared inside the loop and ends
        // before c moves on.
        ui.dialogs = {[&c](QDialog &dialog) {
            auto &options = dynamic_cast<COptionsDlg &>(dialog);
            if (!c.minutes) {
                options.reject();
            } else {
                options.minutesEdit()->setText(QString::fromLatin1(c.minutes));
                options.accept();
            }
            return options.result();
        }};
        press(Qt::Key_P, Qt::AltModifier);
        // An Alt shortcut may act a moment after the key, so this polls for up to 5 seconds until
        // the dialog has taken its handler.
        QTRY_VERIFY_WITH_TIMEOUT(ui.dialogs.empty(), 5000);
        EXPECT_EQ(settings.autoSaveMinutes(), c.kept);
        EXPECT_EQ(page->autoSaveLabel()->text(), c.line);
        EXPECT_TRUE(frame.children().isEmpty());
    }
}

TEST_F(StartPage, EachChoiceWorksFromTheKeyboard)
{
    // Each file has a course name of its own, so the name in the opened document shows which way
    // it came: "History" from the recent list, "Geography" through Open, "Physics" from the
    // template.
    const QString recent = writeClass(folder.path("history.QL2"), "History");
    const QString other = writeClass(folder.path("geography.QL2"), "Geography");
    QDir().mkpath(folder.userTemplates());
    writeClass(folder.userTemplates() + "/Physics.QL2", "Physics");
    QuillaneSettings settings(folder.settingsFile());
    // Only "history" is listed, which gives it Alt+1 and leaves "geography" to be reached through
    // the Open dialog.
    settings.addRecentFile(recent);
    CMainFrame frame(settings);
    frame.resize(1000, 700);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CStartPage *page = frame.startPage();
    ASSERT_TRUE(page->isVisible());
    ASSERT_EQ(page->recentButtons().size(), 1);

    // Every control has a name for screen readers, and Tab goes down the page.
    EXPECT_TRUE(AccessibleTree::namelessControls(page).isEmpty())
        << AccessibleTree::namelessControls(page).join('\n').toStdString();
    EXPECT_EQ(page->button(CStartPage::Template)->accessibleName(),
              "New gradebook from a template");
    EXPECT_EQ(page->recentButtons()[0]->accessibleDescription(), recent);
    EXPECT_EQ(QApplication::focusWidget(), page->button(CStartPage::Template));
    // Starts with the second button, since the first already has the focus before any Tab is
    // pressed.
    const QList<QWidget *> order = {page->button(CStartPage::Wizard),
                                    page->button(CStartPage::Blank), page->button(CStartPage::Open),
                                    page->recentButtons()[0]};
    for (QWidget *next : order) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }

    // The Tab walk ended on the recent file's button, while the cases below expect to start from
    // the first one.
    page->focusFirst(); // as the page comes up
    EXPECT_EQ(page->button(CStartPage::Template)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));

    ScriptedInteraction ui;
    struct Case {
        const char *name;
        std::function<void()> keys; // with the focus on the page's first button
        std::function<void(ScriptedInteraction &)> script;
        QString className; // of the gradebook made or opened
        QString path;      // of the gradebook opened; empty: a new one
    };
    // Each way in is tried with its own keys, two of them with Enter instead of a letter. An empty
    // path marks a new gradebook, also when it was copied from a template.
    const Case cases[] = {
        {"template: Alt+T", [] { press(Qt::Key_T, Qt::AltModifier); },
         [](ScriptedInteraction &ui) {
             ui.dialogs.push_back([](QDialog &dialog) {
                 auto &templates = dynamic_cast<CTemplateDlg &>(dialog);
                 templates.comboBox()->setCurrentText("Physics.QL2");
                 templates.accept();
                 return templates.result();
             });
         },
         "Physics", QString()},
        {"template: Enter on the first button", [] { press(Qt::Key_Return); },
         [](ScriptedInteraction &ui) {
             ui.dialogs.push_back([](QDialog &dialog) {
                 auto &templates = dynamic_cast<CTemplateDlg &>(dialog);
                 templates.comboBox()->setCurrentText("Physics.QL2");
                 templates.accept();
                 return templates.result();
             });
         },
         "Physics", QString()},
        {"wizard: Alt+W", [] { press(Qt::Key_W, Qt::AltModifier); },
         [](ScriptedInteraction &ui) {
             ui.dialogs.push_back([](QDialog &dialog) {
                 auto &wizard = dynamic_cast<CFileWizard &>(dialog);
                 wizard.restart();
                 wizard.next();
                 wizard.courseEdit->setText("Chemistry");
                 wizard.next();
                 wizard.accept();
                 return wizard.result();
             });
         },
         "Chemistry", QString()},
        {"blank: Alt+B", [] { press(Qt::Key_B, Qt::AltModifier); }, [](ScriptedInteraction &) {},
         "New Class", QString()},
        {"blank: Tab, Tab, Enter",
         [] {
             // From the template button the first Tab goes to the wizard and the second to the
             // blank gradebook. Key_Enter is the keypad's key, whereas the case above uses the
             // main Return key.
             press(Qt::Key_Tab);
             press(Qt::Key_Tab);
             press(Qt::Key_Enter);
         },
         [](ScriptedInteraction &) {}, "New Class", QString()},
        {"open: Alt+O", [] { press(Qt::Key_O, Qt::AltModifier); },
         [other](ScriptedInteraction &ui) { ui.fileNames.push_back(other); }, "Geography", other},
        {"recent: Alt+1", [] { press(Qt::Key_1, Qt::AltModifier); }, [](ScriptedInteraction &) {},
         "History", recent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The answers must be queued before the keys are pressed, because a dialog may open and
        // want one while the key is still being handled.
        c.script(ui);
        ASSERT_EQ(QApplication::focusWidget(), page->button(CStartPage::Template));
        c.keys();
        // An Alt letter presses the button as a click would show it: down, then up a moment
        // later.
        QTRY_COMPARE_WITH_TIMEOUT(frame.children().size(), 1, 5000);
        // An answer left over would mean that the gradebook came up by another way than the one
        // named, and it would also be handed to the next case.
        EXPECT_TRUE(ui.dialogs.empty() && ui.fileNames.empty()) << "a dialog was not reached";
        ASSERT_EQ(frame.children().size(), 1);
        const CQuillaneDoc *doc = frame.children()[0]->document();
        EXPECT_EQ(QString::fromStdString(doc->classRecord()->m_strClassName), c.className);
        EXPECT_EQ(doc->path(), c.path);
        EXPECT_FALSE(page->isVisible());

        // Closing the last gradebook brings the page back, with the keyboard on it and the
        // recent gradebooks of now (kept here with "history" first).
        settings.removeRecentFile(other);
        settings.addRecentFile(recent);
        // Marks the document as unchanged so that closing asks nothing; no answer is queued for a
        // question.
        frame.children()[0]->document()->SetModifiedFlag(false);
        // The child frame sits inside a QMdiSubWindow, and that is the window to close.
        qobject_cast<QMdiSubWindow *>(frame.children()[0]->parentWidget())->close();
        QTRY_VERIFY_WITH_TIMEOUT(frame.children().isEmpty() && page->isVisible(), 5000);
        EXPECT_EQ(QApplication::focusWidget(), page->button(CStartPage::Template));
        ASSERT_EQ(page->recentButtons().size(), 1);
        // The ampersand makes the digit the button's shortcut, here Alt+1.
        EXPECT_EQ(page->recentButtons()[0]->text(), "&1  history.QL2");
    }
    // Checked once at the end, because one script object collects the messages of all the cases.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
}

TEST_F(StartPage, CancellingOnThePageMakesNoGradebookAndKeepsThePage)
{
    QuillaneSettings settings(folder.settingsFile());
    CMainFrame frame(settings);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ScriptedInteraction ui;
    const auto cancel = [](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    };
    ui.dialogs = {cancel, cancel};
    // An empty file name is what a cancelled file dialog gives. The two handlers above serve the
    // template and wizard dialogs; with just these queued, a dialog asking again after Cancel
    // would fail the test.
    ui.fileNames = {QString()};
    for (CStartPage::Choice choice : {CStartPage::Template, CStartPage::Wizard, CStartPage::Open})
        frame.startPage()->button(choice)->click();
    EXPECT_TRUE(frame.children().isEmpty());
    EXPECT_TRUE(frame.startPage()->isVisible());
}

TEST_F(StartPage, ARecentFileThatIsGoneIsSaidAndLeavesTheList)
{
    const QString gone = writeClass(folder.path("gone.QL2"), "Gone");
    QuillaneSettings settings(folder.settingsFile());
    settings.addRecentFile(gone);
    CMainFrame frame(settings);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_EQ(frame.startPage()->recentButtons().size(), 1);
    // Deleted after the page is up, so its button is still there to be clicked and the failure
    // comes at opening.
    QFile::remove(gone);
    ScriptedInteraction ui;
    frame.startPage()->recentButtons()[0]->click();
    EXPECT_TRUE(frame.children().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    // Compares only the beginning, so the rest of the message may vary.
    EXPECT_TRUE(ui.messages[0].startsWith("Could not open \"gone.QL2\"."));
    // Asks the page for its buttons again: the click must have dropped the entry at once, without
    // a restart or another window closing.
    EXPECT_TRUE(frame.startPage()->recentButtons().isEmpty());
}
