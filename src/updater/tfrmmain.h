#pragma once

#include "inifile.h"
#include "updatedownloads.h"
#include "version.h"

#include <QWidget>

class HttpFetcher;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

// Renovane's window: a wizard of four pages ("Welcome", "Error", "UpdateStatus",
// "DownloadUpdate") that checks the server for a newer version, verifies what it downloads and
// offers to start the installer.
class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    // `installedSettings`: the renovane.ini installed with the product, read only. The settings
    // Renovane writes go to `userFolder`, what it downloads to `cacheFolder`, each in a folder
    // of the product's own.
    TfrmMain(const QString &installedSettings, const QString &userFolder,
             const QString &cacheFolder, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Reads the settings and checks them; false (after the warnings) ends the program.
    bool FormCreate();

    QString page() const;                                       // the shown page's name
    QString workFolder() const { return m_workFolder; }         // settings written
    QString downloadFolder() const { return m_downloadFolder; } // server file, installer
    HttpFetcher *fetcher() const { return HttpCli; }
    QString serverFilePath() const; // renovane.ciu
    QString installerPath() const;  // download/setup
    QString settingsPath() const;   // where settings are written

    void NextBtnClick();
    void ExitBtnClick();
    void OptionsBtnClick();
    void OptionsOkBtnClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The pages are laid out once shown: only then do their texts say the height they need.
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        fitToTexts();
    }

private:
    // The controls, named as on the window; that name is also their object name.
    QPushButton *NextBtn;
    QPushButton *ExitBtn;
    QPushButton *OptionsBtn;
    QPushButton *OptionsOkBtn;
    QFrame *OptionsPanel;
    QLineEdit *ProxyHostEdit;
    QLineEdit *ProxyPortEdit;
    QLabel *WelcomeNameLabel;
    QLabel *UpdateStatusLabel;
    QLabel *ErrorMessage;
    QLabel *Appname;
    QLabel *Size;
    QLabel *InfoLabel;
    QProgressBar *ProgressBar;
    QLabel *SidePicture;
    QToolButton *AboutPicture;

    void buildPictures();
    void buildButtons();
    void buildOptionsPanel();
    void layOutWindow();
    void fitToTexts();
    void showTransferProgress();
    void nameControls();
    QWidget *buildWelcome();
    QWidget *buildError();
    QWidget *buildUpdateStatus();
    QWidget *buildDownloadUpdate();
    void showPage(const QString &name);

    bool DlIniFile();
    bool CompareThem();
    void TheresAnUpdate();
    void TheresNoUpdate();
    bool DownloadUpdate();
    void UpdateSuccess();
    void Error();
    void DisableEnableAllControls();
    void slidePanel(int direction);
    void setTransferState(bool transferring);
    IniFile serverFile() const { return m_downloads.server(); }
    IniFile writableSettings() const;

    QString m_installedSettings;
    QString m_workFolder;
    QString m_downloadFolder;
    QString m_programName;
    QString m_versionText;
    Version m_version;
    QString m_serverFileUrl;
    QString m_publicKey;
    QString m_lastFailure;
    bool m_endWithoutSaving = false;
    QStackedWidget *m_pages;
    QWidget *m_busy;
    HttpFetcher *HttpCli;
    UpdateDownloads m_downloads; // the server file and the installer, checked
};
