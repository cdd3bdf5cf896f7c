#include "cquillaneapp.h"

#include "cmainframe.h"
#include "ctipdlg.h"
#include "instancechannel.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QCoreApplication>
#include <QProcess>

CQuillaneApp::CQuillaneApp(QuillaneSettings &settings, QObject *parent)
    : QObject(parent), programFolder(QCoreApplication::applicationDirPath()),
      tipsPath(CTipDlg::tipsFilePath()), m_settings(settings)
{
}

CQuillaneApp::~CQuillaneApp() = default;

bool CQuillaneApp::startUp(const QStringList &files)
{
    checkForUpdate();

    m_frame = std::make_unique<CMainFrame>(m_settings);
    connect(m_frame.get(), &CMainFrame::lookForUpdateRequested, this,
            &CQuillaneApp::LaunchUpdateProgram);
    connect(m_frame.get(), &CMainFrame::tipOfTheDayRequested, this,
            [this] { showTipOfTheDay(false); });
    if (channel)
        connect(channel, &InstanceChannel::filesReceived, this, &CQuillaneApp::openHandedFiles);

    for (const QString &file : files)
        if (!m_frame->openGradebook(file))
            return false;

    m_frame->restorePlacement();
    m_frame->show();
    showTipOfTheDay(true);
    m_frame->newGradebook();
    return true;
}

void CQuillaneApp::checkForUpdate()
{
    // Once a month: a later month than the last check asks. January after December does not
    // (1 is not above 12); it only stores 1.
    const int month = today().month();
    if (month > m_settings.lastUpdateCheckMonth() &&
        UserInteraction::current().ask(
            QStringLiteral("Quillane has determined that there may be an update available.\n"
                           "Would you like to check now?")))
        LaunchUpdateProgram();
    m_settings.setLastUpdateCheckMonth(month);
    m_settings.sync();
}

void CQuillaneApp::LaunchUpdateProgram()
{
    QProcess::startDetached(programFolder + QStringLiteral("/renovane"), {}, programFolder);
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
    m_frame->raise();
    m_frame->activateWindow();
    for (const QString &file : files)
        m_frame->openGradebook(file);
    if (files.isEmpty())
        m_frame->newGradebook();
}
