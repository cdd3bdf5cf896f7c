#include "cquillaneapp.h"

#include "cmainframe.h"
#include "ctipdlg.h"
#include "instancechannel.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QCoreApplication>
#include <QProcess>

#include <utility>

CQuillaneApp::CQuillaneApp(QuillaneSettings &settings, QObject *parent)
    : QObject(parent), programFolder(QCoreApplication::applicationDirPath()),
      tipsPath(CTipDlg::tipsFilePath()), packaged(QUILLANE_PACKAGED), m_settings(settings)
{
}

CQuillaneApp::~CQuillaneApp() = default;

bool CQuillaneApp::startUp(const QStringList &files)
{
    // Files handed over while start-up is still asking its questions wait for the window.
    if (channel)
        connect(channel, &InstanceChannel::filesReceived, this, &CQuillaneApp::openHandedFiles);
    // A new profile has stored nothing yet; the start records the day below.
    const bool firstStart = m_settings.isFresh();
    checkForUpdate();

    m_frame = std::make_unique<CMainFrame>(m_settings);
    connect(m_frame.get(), &CMainFrame::lookForUpdateRequested, this, &CQuillaneApp::lookForUpdate);
    connect(m_frame.get(), &CMainFrame::tipOfTheDayRequested, this,
            [this] { showTipOfTheDay(false); });

    for (const QString &file : files)
        if (!m_frame->openGradebook(file))
            return false;

    m_frame->restorePlacement();
    m_frame->show();
    m_ready = true;
    // The first start goes straight to the start page: the tip waits for a later start.
    if (!firstStart)
        showTipOfTheDay(true);
    const QStringList handed = std::exchange(m_waiting, {});
    if (!handed.isEmpty())
        openHandedFiles(handed);
    return true;
}

void CQuillaneApp::checkForUpdate()
{
    // The package manager brings the updates of a packaged Quillane.
    if (packaged)
        return;
    // Once a month: the first start-up in a calendar month other than the last question's asks
    // (a day stored in the future, from a clock that was wrong, asks too and is replaced). The
    // first start of a profile has nothing to compare with: it records today without asking.
    const QDate day = today();
    const QDate last = m_settings.lastUpdateCheck(day);
    const bool sameMonth =
        last.isValid() && last.year() == day.year() && last.month() == day.month();
    if (last.isValid() && !sameMonth &&
        UserInteraction::current().ask(
            tr("Quillane has determined that there may be an update available.\n"
               "Would you like to check now?")))
        LaunchUpdateProgram();
    m_settings.setLastUpdateCheck(day);
    m_settings.sync();
}

void CQuillaneApp::lookForUpdate()
{
    if (packaged)
        UserInteraction::current().tell(
            tr("This Quillane was installed from a package, so your system's package manager "
               "brings its updates."));
    else
        LaunchUpdateProgram();
}

void CQuillaneApp::LaunchUpdateProgram()
{
    const QString program = programFolder + QStringLiteral("/renovane");
    if (!QProcess::startDetached(program, {}, programFolder))
        UserInteraction::current().tell(
            tr("The update program could not be started: \"%1\" is missing or cannot be run.")
                .arg(program));
}

void CQuillaneApp::showTipOfTheDay(bool atStartup)
{
    if (atStartup && !m_settings.showTipsAtStartup())
        return;
    CTipDlg tip(m_settings, tipsPath, m_frame.get());
    if (!tip.hasTips()) {
        UserInteraction::current().beep();
        return;
    }
    UserInteraction::current().runDialog(tip);
    m_settings.sync();
}

void CQuillaneApp::openHandedFiles(const QStringList &files)
{
    if (!m_ready) {
        m_waiting += files;
        return;
    }
    m_frame->raise();
    m_frame->activateWindow();
    for (const QString &file : files)
        m_frame->openGradebook(file);
}
