#include "cchildframe.h"
#include "choverbitmapbutton.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "commandid.h"
#include "cquillaneapp.h"
#include "cquillanedoc.h"
#include "ctipdlg.h"
#include "dialogscripts.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "guitestfolder.h"
#include "instancechannel.h"
#include "newgradebook.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <atomic>
#include <functional>
#include <thread>

namespace
{

ScriptedInteraction::DialogHandler closeTip()
{
    return [](QDialog &dialog) {
        EXPECT_NE(dynamic_cast<CTipDlg *>(&dialog), nullptr);
        dialog.reject();
        return dialog.result();
    };
}

class StartUp : public ::testing::Test
{
protected:
    StartUp() : settings(folder.settingsFile()) { settings.setShowTipsAtStartup(false); }

    std::unique_ptr<CQuillaneApp> makeApp(QDate date)
    {
        auto app = std::make_unique<CQuillaneApp>(settings);
        app->today = [date] { return date; };
        app->packaged = false; // a build from source, whatever this one is; tests set it on
        app->programFolder = folder.path("program");
        QDir().mkpath(app->programFolder);
        return app;
    }

    GuiTestFolder folder;
    QuillaneSettings settings;
};

const QString updateQuestion = QStringLiteral(
    "Quillane has determined that there may be an update available.\nWould you like to check now?");

} // namespace

TEST_F(StartUp, AsksAboutUpdatesOnceACalendarMonth)
{
    struct Case {
        const char *stored; // empty: never asked; a number: an older version's month
        QDate today;
        bool asks;
    };
    const Case cases[] = {
        {"", QDate(2026, 5, 15), false}, // the first start: nothing to compare with yet
        {"not a day", QDate(2026, 5, 15), false},
        {"2026-05-01", QDate(2026, 5, 31), false},
        {"2026-04-30", QDate(2026, 5, 1), true},
        {"2025-12-20", QDate(2026, 1, 5), true},  // January after December
        {"2025-05-20", QDate(2026, 5, 15), true}, // the same month a year later
        {"2027-03-01", QDate(2026, 5, 15), true}, // a day in the future: the clock was wrong
        {"5", QDate(2026, 5, 15), false},         // an older version asked this month
        {"12", QDate(2026, 1, 10), true},         // ... or last December
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + c.today.toString(Qt::ISODate).toStdString());
        QSettings stored(settings.fileName(), QSettings::IniFormat);
        stored.setValue(QStringLiteral("Check/LastDate"), QString::fromLatin1(c.stored));
        ScriptedInteraction ui;
        if (c.asks)
            ui.answers = {false};
        auto app = makeApp(c.today);
        ASSERT_TRUE(app->startUp({}));
        EXPECT_EQ(ui.messages.contains(updateQuestion), c.asks);
        EXPECT_EQ(settings.lastUpdateCheck(c.today), c.today);
    }
}

TEST_F(StartUp, TheBuiltProgramsShareOneFolder)
{
    // Run from the build, "Look for Update" finds renovane beside quillane.
    const QString bin = QStringLiteral(QUILLANE_BINARY_DIR "/bin");
    for (const char *program : {"quillane", "renovane", "quillane-cli", "renovane-sign"})
        EXPECT_TRUE(QFileInfo(bin + "/" + program).isExecutable()) << program;
}

TEST_F(StartUp, YesStartsTheUpdateProgramBesideQuillane)
{
    settings.setLastUpdateCheck(QDate(2026, 2, 1));
    auto app = makeApp(QDate(2026, 3, 1));
    // A stand-in update program that notes that it ran.
    const QString marker = folder.path("ran");
    QFile script(app->programFolder + "/renovane");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ScriptedInteraction ui;
    ui.answers = {true};
    ASSERT_TRUE(app->startUp({}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);

    // A missing update program is named.
    QFile::remove(app->programFolder + "/renovane");
    app->LaunchUpdateProgram();
    EXPECT_EQ(ui.messages,
              (QStringList{updateQuestion, "The update program could not be started: \"" +
                                               app->programFolder +
                                               "/renovane\" is missing or cannot be run."}));
}

TEST_F(StartUp, APackagedBuildLeavesUpdatesToThePackageManager)
{
    // This build's own setting comes from the QUILLANE_PACKAGED build option.
    EXPECT_EQ(CQuillaneApp(settings).packaged, QUILLANE_PACKAGED != 0);

    const QString packageManager = QStringLiteral(
        "This Quillane was installed from a package, so your system's package manager brings "
        "its updates.");
    struct Case {
        bool packaged;
        const char *stored;
        bool asks;
    };
    const Case cases[] = {
        {true, "", false},           {true, "2026-04-30", false}, // a new month
        {true, "2026-05-01", false}, {false, "", false},          {false, "2026-04-30", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.packaged ? "packaged " : "from source ") + c.stored);
        QSettings(settings.fileName(), QSettings::IniFormat)
            .setValue(QStringLiteral("Check/LastDate"), QString::fromLatin1(c.stored));
        settings.sync();
        auto app = makeApp(QDate(2026, 5, 15));
        app->packaged = c.packaged;
        // A stand-in update program that notes that it ran.
        const QString marker = folder.path("ran");
        QFile::remove(marker);
        QFile script(app->programFolder + "/renovane");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        ScriptedInteraction ui;
        if (c.asks)
            ui.answers = {false};
        ASSERT_TRUE(app->startUp({}));
        EXPECT_EQ(ui.messages, c.asks ? QStringList{updateQuestion} : QStringList{});

        // Help > Look for Update: one sentence in the package, Renovane outside it.
        app->mainFrame()->action(CommandId::LookForUpdate)->trigger();
        if (c.packaged) {
            EXPECT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages.value(0), packageManager);
            QTest::qWait(200); // time enough for a wrongly started program to leave its mark
            EXPECT_FALSE(QFile::exists(marker));
        } else {
            EXPECT_FALSE(ui.messages.contains(packageManager));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
        }
    }
}

TEST_F(StartUp, AGradebookOnTheCommandLineOpensWithoutTheNewChooser)
{
    std::string error;
    const QString file = folder.path("biology.QL2");
    WizardAnswers answers;
    answers.courseName = "Biology";
    ASSERT_TRUE(saveFileSafely(file.toStdString(), writeGradebook(makeWizardGradebook(answers)),
                               false, error));
    settings.setLastUpdateCheck(QDate(2026, 12, 1));

    ScriptedInteraction ui; // no chooser comes up over the gradebook
    auto app = makeApp(QDate(2026, 12, 2));
    ASSERT_TRUE(app->startUp({file, file}));
    const QList<CChildFrame *> windows = app->mainFrame()->children();
    ASSERT_EQ(windows.size(), 1); // one window a file
    EXPECT_EQ(windows[0]->document()->title(), "biology.QL2");
    EXPECT_EQ(windows[0]->document()->classRecord()->m_strClassName, "Biology");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(settings.recentFiles(), QStringList{file});
}

TEST_F(StartUp, AFileThatCannotBeOpenedEndsTheStart)
{
    settings.setLastUpdateCheck(QDate(2026, 12, 1));
    ScriptedInteraction ui;
    auto app = makeApp(QDate(2026, 12, 2));
    EXPECT_FALSE(app->startUp({folder.path("missing.QL2")}));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Could not open \"missing.QL2\"."));
}

TEST_F(StartUp, TheTipShowsWhenDueAndBeepsWithoutAFile)
{
    settings.setLastUpdateCheck(QDate(2026, 12, 1));
    settings.setShowTipsAtStartup(true);
    {
        ScriptedInteraction ui;
        ui.dialogs = {closeTip()};
        auto app = makeApp(QDate(2026, 12, 2));
        app->tipsPath = QStringLiteral(QUILLANE_SOURCE_SHARE "/Tips.tip");
        ASSERT_TRUE(app->startUp({}));
        EXPECT_EQ(ui.beeps, 0);
    }
    {
        ScriptedInteraction ui;
        auto app = makeApp(QDate(2026, 12, 2));
        app->tipsPath = folder.path("no-tips.tip");
        ASSERT_TRUE(app->startUp({}));
        EXPECT_EQ(ui.beeps, 1);
    }
}

TEST_F(StartUp, ASecondStartHandsItsFilesToTheRunningOne)
{
    const QString name = folder.path("instance");
    InstanceChannel running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &InstanceChannel::filesReceived);

    // The second start runs elsewhere; here, in a thread of its own.
    bool handedOver = false;
    std::thread second([&] {
        InstanceChannel secondStart(name);
        handedOver = secondStart.handOver({QStringLiteral("class.QL2")});
    });
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    second.join();
    EXPECT_TRUE(handedOver);
    const QStringList files = received.at(0).at(0).toStringList();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].endsWith("/class.QL2"));

    // Nobody answers on another name: the start goes on by itself.
    EXPECT_FALSE(InstanceChannel(folder.path("nobody")).handOver({}));
}

TEST_F(StartUp, HandedFilesOpenInTheRunningProgram)
{
    settings.setLastUpdateCheck(QDate(2026, 12, 1));
    std::string error;
    const QString file = folder.path("art.QL2");
    ASSERT_TRUE(
        saveFileSafely(file.toStdString(), writeGradebook(makeBlankGradebook()), false, error));
    InstanceChannel channel(folder.path("instance"));
    ASSERT_TRUE(channel.listen());
    ScriptedInteraction ui;
    auto app = makeApp(QDate(2026, 12, 2));
    app->channel = &channel;
    ASSERT_TRUE(app->startUp({}));
    emit channel.filesReceived({file});
    ASSERT_EQ(app->mainFrame()->children().size(), 1);
    EXPECT_EQ(app->mainFrame()->children()[0]->document()->path(), file);
}

TEST_F(StartUp, FilesHandedOverDuringTheUpdateQuestionOpenOnceTheWindowIsUp)
{
    std::string error;
    const QString file = folder.path("music.QL2");
    ASSERT_TRUE(
        saveFileSafely(file.toStdString(), writeGradebook(makeBlankGradebook()), false, error));
    InstanceChannel channel(folder.path("instance"));
    ASSERT_TRUE(channel.listen());

    // While the question is open, a second start hands its file over and ends.
    class Answering : public ScriptedInteraction
    {
    public:
        explicit Answering(const QString &name, const QString &file) : m_name(name), m_file(file) {}
        bool ask(const QString &text) override
        {
            std::atomic<bool> done = false;
            bool handed = false;
            std::thread second([&] {
                handed = InstanceChannel(m_name).handOver({m_file});
                done = true;
            });
            QDeadlineTimer deadline(5000);
            while (!done && !deadline.hasExpired()) // the question's own event loop
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            second.join();
            EXPECT_TRUE(handed);
            return ScriptedInteraction::ask(text);
        }

    private:
        QString m_name, m_file;
    } ui(folder.path("instance"), file);
    ui.answers = {false};
    settings.setLastUpdateCheck(QDate(2026, 10, 30));
    auto app = makeApp(QDate(2026, 11, 2)); // a new month: the question comes
    app->channel = &channel;
    ASSERT_TRUE(app->startUp({}));
    ASSERT_EQ(app->mainFrame()->children().size(), 1);
    EXPECT_EQ(app->mainFrame()->children()[0]->document()->path(), file);
}

TEST_F(StartUp, ALiveSocketIsNeverTakenOver)
{
    const QString name = folder.path("instance");
    InstanceChannel running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &InstanceChannel::filesReceived);

    // A second start whose hand-over went unanswered (the first one busy) must not take the
    // socket away from it.
    InstanceChannel second(name);
    EXPECT_TRUE(second.isAnswering());
    EXPECT_FALSE(second.listen());
    bool handedOver = false;
    std::thread third([&] { handedOver = InstanceChannel(name).handOver({"a.QL2"}); });
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    third.join();
    EXPECT_TRUE(handedOver);

    // A socket nobody answers on any more is taken over.
    const QString stale = folder.path("stale");
    {
        InstanceChannel gone(stale);
        ASSERT_TRUE(gone.listen());
    }
    QFile leftover(stale);
    if (!leftover.exists()) { // the server removed it; leave a file in its place
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.close();
    }
    EXPECT_FALSE(InstanceChannel(stale).isAnswering());
    EXPECT_TRUE(InstanceChannel(stale).listen());
}

TEST_F(StartUp, TheSocketFolderIsPrivate)
{
    const QString folderPath = folder.path("sockets");
    ASSERT_TRUE(QDir().mkpath(folderPath));
    QFile::setPermissions(folderPath, QFileDevice::Permissions(0x7777)); // rwx for all
    EXPECT_EQ(InstanceChannel::privateFolder(folderPath), folderPath);
    EXPECT_EQ(QFileInfo(folderPath).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // A link that someone put in its place is refused.
    const QString link = folder.path("link");
    ASSERT_TRUE(QFile::link(folderPath, link));
    EXPECT_EQ(InstanceChannel::privateFolder(link), QString());
    EXPECT_FALSE(InstanceChannel::defaultName().isEmpty());
}

// A second start hands a file over while opening it shows a modal question whose own event
// loop runs on (the second start ends and its connection closes meanwhile): the file opens,
// the question is answered, and the running program goes on.
TEST_F(StartUp, AFileHandedOverOpensWhileItsOwnQuestionsAreOpen)
{
    class SlowTeacher : public ScriptedInteraction
    {
    public:
        // Each question stays open a while, its event loop running, as a person reads it.
        static void read()
        {
            QDeadlineTimer deadline(300);
            while (!deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        void tell(const QString &text) override
        {
            read();
            ScriptedInteraction::tell(text);
        }
        int runDialog(QDialog &dialog) override
        {
            read();
            return ScriptedInteraction::runDialog(dialog);
        }
    };
    const auto reject = [](QDialog &d) {
        d.reject();
        return d.result();
    };
    struct Case {
        const char *name;
        std::function<Gradebook()> gradebook;
        bool opens;
        int dialogs; // those of the opening
        bool autoSaveUnset = false;
    };
    const Case cases[] = {
        {"damaged",
         [] {
             Gradebook g = makeBlankGradebook();
             g.cls.AddStudent("S1", "Ann");
             g.cls.m_arrStudents[0].m_arrTerms.clear();
             return g;
         },
         true, 0},
        {"protected",
         [] {
             Gradebook g = makeBlankGradebook();
             g.password = "a stored password";
             return g;
         },
         false, 1},
        // Auto-save runs at its usual pace without a question.
        {"auto-save not chosen yet", [] { return makeBlankGradebook(); }, true, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings.setLastUpdateCheck(QDate(2026, 12, 1));
        if (c.autoSaveUnset) {
            QSettings(folder.settingsFile(), QSettings::IniFormat).remove("Save/Time");
            settings.sync();
        }
        std::string error;
        const QString file = folder.path(QStringLiteral("%1.QL2").arg(c.name));
        ASSERT_TRUE(
            saveFileSafely(file.toStdString(), writeGradebook(c.gradebook()), false, error));
        InstanceChannel channel(folder.path("instance"));
        ASSERT_TRUE(channel.listen());
        SlowTeacher ui;
        for (int i = 0; i < c.dialogs; ++i)
            ui.dialogs.push_back(reject);
        auto app = makeApp(QDate(2026, 12, 2));
        app->channel = &channel;
        ASSERT_TRUE(app->startUp({}));

        std::atomic<bool> done = false;
        bool handed = false;
        std::thread second([&] {
            handed = InstanceChannel(folder.path("instance")).handOver({file});
            done = true;
        });
        QDeadlineTimer deadline(10000);
        while (!done && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        second.join();
        SlowTeacher::read(); // and whatever the hand-over still has to do
        SlowTeacher::read();
        EXPECT_TRUE(handed);
        const auto children = app->mainFrame()->children();
        EXPECT_EQ(!children.isEmpty() && children.last()->document()->path() == file, c.opens);
    }
}
