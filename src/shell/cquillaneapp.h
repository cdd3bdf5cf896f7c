#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class CMainFrame;
class InstanceChannel;
class QuillaneSettings;

// The program's start-up and its application-wide commands.
class CQuillaneApp : public QObject
{
    Q_OBJECT
public:
    explicit CQuillaneApp(QuillaneSettings &settings, QObject *parent = nullptr);
    ~CQuillaneApp() override;

    // Start-up, in order: the monthly update question (never in a packaged build, nor on the
    // first start of a profile), files from the command line (a file that cannot be opened
    // ends the start), the main window (with the start page when no file was named), and the
    // tip of the day (not on the first start of a profile). False: end the program.
    bool startUp(const QStringList &files);

    // Starts "renovane" from the program's folder, not waiting for it; says so when it cannot
    // be started.
    void LaunchUpdateProgram();
    // Help > Look for Update: Renovane, or, in a packaged build, a word about the package manager.
    void lookForUpdate();
    void showTipOfTheDay(bool atStartup);

    CMainFrame *mainFrame() const { return m_frame.get(); }

    // What start-up takes from its surroundings, replaceable for tests.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    QString programFolder;
    QString tipsPath;
    // Built for the Debian package (the QUILLANE_PACKAGED build option): updates come from the
    // package manager.
    bool packaged;
    InstanceChannel *channel = nullptr; // not owned; none: no hand-over between starts

private:
    void checkForUpdate();
    void openHandedFiles(const QStringList &files);

    QuillaneSettings &m_settings;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_ready = false;  // the main window is up
    QStringList m_waiting; // files handed over before it was
};
