/*
 * Checks how DesktopOpener::open turns the outcome of xdg-open into true or false, and what the
 * help does when it gets false. A small shell script, found through a replaced PATH, plays
 * xdg-open: it logs its argument and exits with a chosen code. The tests compare that log, the
 * returned value and the messages shown.
 */
#include "desktopopener.h"
#include "guitestfolder.h"
#include "help.h"
#include "scopedchanges.h"
#include "scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{

// A stand-in for xdg-open that notes what it was given and ends with `code`.
class FakeOpener
{
public:
    explicit FakeOpener(GuiTestFolder &folder, int code)
        : m_log(folder.path("opened")), m_path("PATH", folder.path("bin").toStdString())
    {
        QDir().mkpath(folder.path("bin"));
        QFile script(folder.path("bin/xdg-open"));
        script.open(QIODevice::WriteOnly);
        // arg fills %1 and %2 but leaves %s for the shell's printf. Each call appends a line, so
        // the log keeps the order of calls; it also outlives this object, and a second opener on
        // the same folder adds to it.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> %1\nexit %2\n")
                         .arg(m_log)
                         .arg(code)
                         .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList opened() const
    {
        // No log yet means no call so far: an empty list.
        QFile file(m_log);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    }

private:
    QString m_log;
    ScopedEnvironmentVariable m_path;
};

TEST(DesktopOpener, TheOpenersExitStatusSaysWhetherAProgramTookIt)
{
    GuiTestFolder folder;
    {
        FakeOpener opener(folder, 0);
        EXPECT_TRUE(DesktopOpener::open(QUrl::fromLocalFile("/tmp/book.csv")));
        EXPECT_TRUE(DesktopOpener::open(QUrl("https://quillane.example.org/")));
        EXPECT_EQ(opener.opened(), (QStringList{"/tmp/book.csv", "https://quillane.example.org/"}));
    }
    {
        FakeOpener opener(folder, 3); // xdg-open: no program for the type
        EXPECT_FALSE(DesktopOpener::open(QUrl::fromLocalFile("/tmp/book.csv")));
    }
    // With no xdg-open to be found, the failed start must give false just as a non-zero exit does.
    ScopedEnvironmentVariable noPath("PATH", "/nonexistent");
    EXPECT_FALSE(DesktopOpener::open(QUrl::fromLocalFile("/tmp/book.csv")));
}

TEST(DesktopOpener, HelpFallsBackToItsOwnWindowWhenNothingOpensTheManual)
{
    GuiTestFolder folder;
    FakeOpener opener(folder, 3);
    setHelpUrlOpener(DesktopOpener::open);
    ScriptedInteraction ui;
    openHelp();
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened()[0].endsWith("help/index.html"));
    QTextBrowser *help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // A web address from the manual that nothing opens is named, not dropped in silence.
    emit help->anchorClicked(QUrl("https://quillane.example.org/"));
    // Exactly one message also shows that falling back to the window brought up none of its own.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("https://quillane.example.org/"));
    help->close();
}

} // namespace
