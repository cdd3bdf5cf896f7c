/*
 * Opens encrypted gradebooks by three routes: handed over by a second start, chosen from the
 * recent files menu, and reopened after an auto-save. Each test seals a gradebook on disk under
 * one shared password, scripts the answer to the password dialog, and then checks which document
 * opened and, in most places, which messages appeared. The script has to be in place before the
 * step that asks. The handler counts into a variable of the test, which must outlive it.
 */
#include "cchildframe.h"
#include "cmainframe.h"
#include "cpassworddlg.h"
#include "cquillaneapp.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "guitestfolder.h"
#include "instancechannel.h"
#include "newgradebook.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"
#include "sealedgradebook.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace
{

// The files are sealed with this password, and the dialog handler falls back on it after a wrong
// one, so both sides must use the same text.
const QString rightPassword = QStringLiteral("Mrs Hudson 1881");

// Answers the password question: types `typed` and presses OK, or, for no text, presses Cancel.
// Counts the questions in `asked`.
ScriptedInteraction::DialogHandler answerPassword(const QString &typed, int &asked)
{
    // `typed` is copied because callers pass temporaries, while `asked` is held by reference so
    // that the test can read the count.
    return [typed, &asked](QDialog &dialog) {
        auto *password = dynamic_cast<CPasswordDlg *>(&dialog);
        EXPECT_NE(password, nullptr);
        // EXPECT_NE does not stop the function, so another kind of dialog has to be turned away
        // here, before the pointer is used. It is not counted.
        if (!password)
            return dialog.result();
        // Counts dialogs, not attempts: a wrong password followed by the right one in the same
        // dialog adds 1.
        ++asked;
        EXPECT_EQ(password->prompt(), CPasswordDlg::enterPrompt());
        if (typed.isEmpty()) {
            password->reject();
        } else {
            password->passwordEdit()->setText(typed);
            password->accept(); // a wrong password keeps the dialog open and asks again
            // For "wrong" the first accept() leaves the result short of Accepted, the right
            // password goes in, and the second accept() closes the dialog. With the right password
            // typed first, this branch is skipped.
            if (password->result() != QDialog::Accepted) {
                password->passwordEdit()->setText(rightPassword);
                password->accept();
            }
        }
        return password->result();
    };
}

class EncryptedOpen : public ::testing::Test
{
protected:
    EncryptedOpen() : settings(folder.settingsFile())
    {
        // Keeps the tips from adding a dialog at start-up that no script expects. The auto-save
        // test sets its own interval before it makes a window.
        settings.setShowTipsAtStartup(false);
        settings.setAutoSaveMinutes(0);
    }

    // An encrypted gradebook on disk whose class notes say `notes`.
    QString writeEncrypted(const QString &name, const std::string &notes)
    {
        Gradebook gradebook = makeBlankGradebook();
        gradebook.cls.m_strNotes = notes;
        const auto key = GradebookKey::create(rightPassword.toStdString());
        EXPECT_NE(key, nullptr);
        const QString file = folder.path(name);
        std::string error;
        // The gradebook is written to bytes first and those bytes are then sealed, so what reaches
        // the disk is the sealed form. EXPECT is used because ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(saveFileSafely(file.toStdString(),
                                   sealGradebook(writeGradebook(gradebook), *key), false, error))
            << error;
        return file;
    }

    // Reads the file as it lies on disk, without unsealing it, so that a test can look for plain
    // text in it.
    static std::string bytesOf(const QString &file)
    {
        std::string bytes, error;
        EXPECT_TRUE(readWholeFile(file.toStdString(), bytes, error)) << error;
        return bytes;
    }

    GuiTestFolder folder;
    QuillaneSettings settings;
};

} // namespace

// A second start hands an encrypted gradebook over: the running program asks for its password
// before it shows anything; Cancel opens nothing, the right password opens it.
TEST_F(EncryptedOpen, AHandedOverGradebookAsksForItsPassword)
{
    settings.setLastUpdateCheck(QDate(2026, 12, 1));
    const QString file = writeEncrypted("secret.QL2", "handed over");
    InstanceChannel channel(folder.path("instance"));
    // The channel must be listening before the second start tries to reach it.
    ASSERT_TRUE(channel.listen());
    QSignalSpy received(&channel, &InstanceChannel::filesReceived);
    ScriptedInteraction ui;
    ui.dialogs = {[](QDialog &d) { return d.result(); }}; // no new gradebook at start-up
    auto app = std::make_unique<CQuillaneApp>(settings);
    // A fixed day, one after the last update check set above, keeps the start-up independent of
    // the clock.
    app->today = [] { return QDate(2026, 12, 2); };
    app->packaged = false;
    app->programFolder = folder.path("program");
    app->channel = &channel;
    ASSERT_TRUE(app->startUp({}));
    // No gradebook is open yet, so one found later came from a hand-over.
    ASSERT_TRUE(app->mainFrame()->children().isEmpty());

    // Both rounds share one running program, so the order counts: Cancel must find no gradebook
    // open afterwards, which would fail if the other round had already opened one.
    for (const QString &typed :
         {QString(), QStringLiteral("wrong")}) { // "wrong", then the right one
        SCOPED_TRACE(typed.toStdString());
        int asked = 0;
        ui.dialogs = {answerPassword(typed, asked)};
        ui.messages.clear();
        // The spy keeps its count from round to round, so each round waits for one more than
        // before.
        const int before = received.count();
        bool handedOver = false;
        // The second start runs on its own thread, which leaves this one free to process events in
        // the wait below, where the channel receives the files and the password is asked for.
        std::thread second(
            [&] { handedOver = InstanceChannel(folder.path("instance")).handOver({file}); });
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), before + 1, 5000);
        // Joining first makes sure that the thread has finished writing `handedOver` before it is
        // read.
        second.join();
        EXPECT_TRUE(handedOver);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(ui.dialogs.empty());
        if (typed.isEmpty()) {
            EXPECT_TRUE(app->mainFrame()->children().isEmpty());
            EXPECT_EQ(ui.messages, QStringList{"Access Denied"});
        } else {
            ASSERT_EQ(app->mainFrame()->children().size(), 1);
            const CQuillaneDoc *doc = app->mainFrame()->children()[0]->document();
            EXPECT_EQ(doc->path(), file);
            EXPECT_EQ(doc->classRecord()->m_strNotes, "handed over");
            EXPECT_TRUE(doc->hasPassword());
            // The one message comes from the failed first attempt; the right password adds none.
            EXPECT_EQ(ui.messages, QStringList{CPasswordDlg::wrongOrDamaged()});
        }
    }
}

// The recent files list opens an encrypted gradebook only with its password. Cancel opens
// nothing and leaves the file in the list: the file is sound, the teacher only stopped.
TEST_F(EncryptedOpen, ARecentEncryptedGradebookAsksForItsPassword)
{
    const QString file = writeEncrypted("recent.QL2", "from the list");
    // The file joins the list before the window is built, so the menus searched below can already
    // show it.
    settings.addRecentFile(file);
    CMainFrame frame(settings);
    QAction *recent = nullptr;
    // Looks one level down in each menu. The "&1" in the text is the file's place in the list with
    // its shortcut key marked, and this is the only file added.
    for (QAction *menu : frame.menuBar()->actions())
        if (menu->menu())
            for (QAction *item : menu->menu()->actions())
                if (item->text() == "&1 recent.QL2")
                    recent = item;
    ASSERT_NE(recent, nullptr);

    ScriptedInteraction ui;
    int asked = 0;
    ui.dialogs = {answerPassword(QString(), asked)};
    recent->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(frame.children().isEmpty());
    EXPECT_EQ(ui.messages, QStringList{"Access Denied"});
    EXPECT_EQ(settings.recentFiles(), QStringList{file});
    EXPECT_TRUE(recent->isVisible());

    // The new handler counts into the same variable, so the total goes from 1 to 2.
    ui.dialogs = {answerPassword(rightPassword, asked)};
    recent->trigger();
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(frame.children().size(), 1);
    EXPECT_EQ(frame.children()[0]->document()->classRecord()->m_strNotes, "from the list");
    EXPECT_EQ(settings.recentFiles(), QStringList{file});
}

// Auto-save writes the gradebook itself, in its own file: an auto-saved encrypted gradebook
// stays encrypted, and opens again only with its password, with the auto-saved change.
TEST_F(EncryptedOpen, AnAutoSavedEncryptedGradebookReopensOnlyWithItsPassword)
{
    settings.setAutoSaveMinutes(5);
    const QString file = writeEncrypted("autosaved.QL2", "before");
    {
        // The window lives only in this block, so it is gone before the file is examined and
        // reopened, and what is read later comes from the disk.
        CMainFrame frame(settings);
        ScriptedInteraction ui;
        int asked = 0;
        ui.dialogs = {answerPassword(rightPassword, asked)};
        CChildFrame *child = frame.openGradebook(file);
        ASSERT_NE(child, nullptr);
        CQuillaneView *view = child->editorView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->autoSaveTimer()->isActive());
        CQuillaneDoc *doc = child->document();
        ASSERT_TRUE(doc->change("Notes", doc->here(),
                                [](CClass &records) { records.m_strNotes = "auto-saved notes"; }));
        ASSERT_TRUE(doc->IsModified());
        // Changing the interval of a running timer restarts it with the new value.
        view->autoSaveTimer()->setInterval(1); // a tick now rather than in five minutes
        // Runs the event loop until the save clears the modified mark, for at most five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!doc->IsModified(), 5000);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    }
    const std::string bytes = bytesOf(file);
    // The file must be recognised as sealed and must not show the new notes as plain text.
    EXPECT_TRUE(isSealedGradebook(bytes));
    EXPECT_EQ(bytes.find("auto-saved notes"), std::string::npos);

    struct Case {
        QString typed; // empty: Cancel
        bool opens;
    };
    // "wrong" is expected to open the gradebook because the handler goes on to give the right
    // password in the same dialog; only Cancel leaves it closed.
    for (const Case &c :
         {Case{QString(), false}, Case{QStringLiteral("wrong"), true}, Case{rightPassword, true}}) {
        SCOPED_TRACE(c.typed.toStdString());
        // A new window for each case keeps a gradebook opened in one from being counted in the
        // next.
        CMainFrame frame(settings);
        ScriptedInteraction ui;
        int asked = 0;
        ui.dialogs = {answerPassword(c.typed, asked)};
        CChildFrame *child = frame.openGradebook(file);
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(child != nullptr, c.opens);
        if (child)
            EXPECT_EQ(child->document()->classRecord()->m_strNotes, "auto-saved notes");
        else
            EXPECT_TRUE(frame.children().isEmpty());
    }
}
