/*
 * Runs the update wizard: FormCreate() reads the settings, and the Next button first fetches and
 * checks the server file, then downloads the installer. Pages are found by object name, and the
 * current page decides what Next and Exit do. Each step leaves its reason for failing in
 * m_lastFailure before Error() shows it. m_endWithoutSaving marks an abort, so that a step still
 * waiting for a transfer ends quietly when it returns. The product's installed settings are only
 * read; the user's own copy takes the changes.
 */
#include "tfrmmain.h"

#include "httpfetcher.h"
#include "prompts.h"
#include "renovanetexts.h"
#include "sidepicture.h"
#include "tfrmabout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The name of the user's own settings file in the work folder.
const QString settingsName = QStringLiteral("renovane.ini");
// The name under which the server file is kept in the download folder until the wizard is done
// with it.
const QString serverName = QStringLiteral("renovane.ciu");
// Said after each message about broken settings.
QString vender()
{
    // Begins with a space because it is appended directly to another sentence.
    return TfrmMain::tr(" Pleaase contact the software vender.");
}
// Also the distance of the slide, which goes in steps of 2 pixels, so it has to be even for the
// panel to arrive exactly.
constexpr int panelHeight = 186;

// The folder of one product inside the user's Renovane folder: its name, where it makes a
// plain folder name, so that one product's files never reach another.
QString productFolderName(const QString &installedSettings, const QString &programName)
{
    // Dots, slashes and spaces drop out, so the result cannot lead out of the user's folder: "My
    // App 2.0" becomes "MyApp20".
    QString name;
    for (QChar c : programName)
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            name += c;
    if (!name.isEmpty() && name.size() <= 64)
        return name;
    // Without a usable name, the first 16 hex digits of a hash over the settings file's path serve
    // as the name. The same installation therefore finds the same folder at each start.
    return QStringLiteral("product-") +
           QString::fromLatin1(
               QCryptographicHash::hash(installedSettings.toUtf8(), QCryptographicHash::Sha256)
                   .toHex()
                   .left(16));
}

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

} // namespace

// The fetcher must exist before m_downloads is built from it. Members are set up in the order of
// their declaration, not in the order of this list.
TfrmMain::TfrmMain(const QString &installedSettings, const QString &userFolder,
                   const QString &cacheFolder, QWidget *parent)
    : QWidget(parent), m_installedSettings(QFileInfo(installedSettings).absoluteFilePath()),
      m_pages(new QStackedWidget(this)), HttpCli(new HttpFetcher(this)), m_downloads(*HttpCli)
{
    // Renovane never writes beside what was installed: its settings go to the user's own
    // folder and its downloads to the user's cache, a folder for each product.
    const IniFile installed = IniFile::load(m_installedSettings);
    // The name is taken from the installed settings alone, not from the user's copy, because the
    // folder that holds that copy is only being worked out here.
    const QString product =
        productFolderName(m_installedSettings, installed.value(QStringLiteral("Options"),
                                                               QStringLiteral("Program_Name")));
    m_workFolder = QDir(userFolder + QLatin1Char('/') + product).absolutePath();
    m_downloadFolder = QDir(cacheFolder + QLatin1Char('/') + product).absolutePath();
    QDir().mkpath(m_workFolder);
    QDir().mkpath(m_downloadFolder);

    setWindowTitle(QStringLiteral("Renovane"));
    // The build functions create the controls that the calls after them use, so layOutWindow(),
    // showTransferProgress() and nameControls() have to come after them.
    buildPictures();
    m_pages->addWidget(buildWelcome());
    m_pages->addWidget(buildError());
    m_pages->addWidget(buildUpdateStatus());
    m_pages->addWidget(buildDownloadUpdate());
    buildButtons();
    buildOptionsPanel();
    layOutWindow();
    showTransferProgress();
    nameControls();

    // Texts from the network (reason phrases, what is new, names) are shown as they are,
    // never read as markup.
    for (QLabel *label : findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildPictures()
{
    SidePicture = new QLabel(this);
    SidePicture->setPixmap(sidePicture());
    SidePicture->setFixedWidth(120);
    SidePicture->setScaledContents(true);
    SidePicture->setAccessibleName(tr("Renovane, the Quillane updater"));

    AboutPicture = new QToolButton(this);
    AboutPicture->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    AboutPicture->setAutoRaise(true);
    AboutPicture->setToolTip(tr("About Renovane..."));
    // A picture only: its name is what a screen reader says for it.
    AboutPicture->setAccessibleName(tr("About Renovane"));
    AboutPicture->setFixedSize(28, 28);
    connect(AboutPicture, &QToolButton::clicked, this, [this] {
        // The settings are read again at each click, so the dialog shows the address that is in
        // the file now.
        const IniFile installed = IniFile::load(m_installedSettings);
        TfrmAbout about(installed.value(QStringLiteral("About"), QStringLiteral("Maker_Address"),
                                        QStringLiteral("https://quillane.example.org/")),
                        this);
        about.exec();
    });
}

void TfrmMain::buildButtons()
{
    OptionsBtn = new QPushButton(tr("&Options"), this);
    NextBtn = new QPushButton(tr("&Next >>"), this);
    ExitBtn = new QPushButton(tr("&Exit"), this);
    // Enter presses Next unless another button has the focus.
    NextBtn->setDefault(true);
    for (QPushButton *button : {OptionsBtn, NextBtn, ExitBtn})
        button->setMinimumWidth(90);
    connect(OptionsBtn, &QPushButton::clicked, this, &TfrmMain::OptionsBtnClick);
    connect(NextBtn, &QPushButton::clicked, this, &TfrmMain::NextBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TfrmMain::ExitBtnClick);
}

void TfrmMain::buildOptionsPanel()
{
    // The options panel waits above the window's top edge until it slides down.
    OptionsPanel = new QFrame(this);
    OptionsPanel->setFrameShape(QFrame::Panel);
    OptionsPanel->setFrameShadow(QFrame::Raised);
    // Without its own background the page underneath would show through the panel.
    OptionsPanel->setAutoFillBackground(true);
    auto *panelLayout = new QGridLayout(OptionsPanel);
    ProxyHostEdit = new QLineEdit(OptionsPanel);
    ProxyPortEdit = new QLineEdit(OptionsPanel);
    ProxyPortEdit->setMaximumWidth(80);
    OptionsOkBtn = new QPushButton(tr("&OK"), OptionsPanel);
    panelLayout->addWidget(new QLabel(tr("Proxy:"), OptionsPanel), 0, 0);
    panelLayout->addWidget(ProxyHostEdit, 0, 1);
    panelLayout->addWidget(new QLabel(tr("Proxy\nPort:"), OptionsPanel), 1, 0);
    panelLayout->addWidget(ProxyPortEdit, 1, 1, Qt::AlignLeft);
    panelLayout->addWidget(OptionsOkBtn, 2, 1, Qt::AlignRight);
    // The panel is kept out of the window's layouts, so that slidePanel() can move it freely;
    // OptionsBtnClick() gives it its place and size.
    OptionsPanel->hide();
    ProxyHostEdit->setAccessibleName(tr("Proxy"));
    ProxyHostEdit->setAccessibleDescription(tr("The proxy server's host name; empty for none"));
    ProxyPortEdit->setAccessibleName(tr("Proxy port"));
    connect(OptionsOkBtn, &QPushButton::clicked, this, &TfrmMain::OptionsOkBtnClick);
}

// Laid out, so that the window is as large as its texts, longer in a translation, need.
void TfrmMain::layOutWindow()
{
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OptionsBtn);
    buttons->addStretch();
    buttons->addWidget(NextBtn);
    buttons->addWidget(ExitBtn);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 6, 10, 10);
    column->addWidget(AboutPicture, 0, Qt::AlignRight);
    column->addWidget(m_pages, 1);
    column->addLayout(buttons);
    auto *window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(10);
    window->addWidget(SidePicture);
    window->addLayout(column, 1);
    setMinimumSize(449, 304);
    // 449 pixels is the least width; longer translated texts can only make the window wider.
    resize(std::max(449, minimumSizeHint().width()), 304);
}

// Grows the window when its texts need more height at its width (wrapped labels, laid out).
void TfrmMain::fitToTexts()
{
    // Brings the layout up to date first, because the heights below are measured at the labels'
    // current widths.
    layout()->activate();
    // Without a height that depends on the width this is -1 less the height, a negative number
    // that causes no growth.
    int lacking = heightForWidth(width()) - height();
    // The largest shortage counts, not the sum. A label that is 40 pixels high but needs 66 makes
    // the window 26 pixels taller. isVisibleTo() also works before the window is shown, when
    // isVisible() would be false for each label.
    for (const QLabel *label : m_pages->currentWidget()->findChildren<QLabel *>())
        if (label->wordWrap() && label->isVisibleTo(this))
            lacking = std::max(lacking, label->heightForWidth(label->width()) - label->height());
    // The window only grows, so changing to a page with less text does not make it jump back.
    if (lacking > 0)
        resize(width(), height() + lacking);
}

// The download page follows what the fetcher receives.
void TfrmMain::showTransferProgress()
{
    connect(HttpCli, &HttpFetcher::documentBegin, this, [this](qint64 length) {
        Size->setText(tr("%1 bytes").arg(length));
        // The bar counts in int, so a length of 3000000000 bytes is capped at INT_MAX, 2147483647.
        // When the length is not known to be above zero, the maximum is 100.
        ProgressBar->setMaximum(length > 0 ? static_cast<int>(std::min<qint64>(length, INT_MAX))
                                           : 100);
    });
    connect(HttpCli, &HttpFetcher::documentData, this, [this](qint64 received) {
        // QProgressBar ignores a value above its maximum, so the count is capped to let the bar
        // stay full. The label still shows the true number of bytes.
        ProgressBar->setValue(static_cast<int>(std::min<qint64>(received, ProgressBar->maximum())));
        InfoLabel->setText(tr("%1 bytes").arg(received));
    });
}

// Each control has its name on the window as its object name, to be found by it.
void TfrmMain::nameControls()
{
    // The pointers are read when this list is made, so each control in it must have been built by
    // then.
    const std::pair<QWidget *, const char *> controls[] = {
        {NextBtn, "NextBtn"},
        {ExitBtn, "ExitBtn"},
        {OptionsBtn, "OptionsBtn"},
        {OptionsOkBtn, "OptionsOkBtn"},
        {OptionsPanel, "OptionsPanel"},
        {ProxyHostEdit, "ProxyHostEdit"},
        {ProxyPortEdit, "ProxyPortEdit"},
        {WelcomeNameLabel, "WelcomeNameLabel"},
        {UpdateStatusLabel, "UpdateStatusLabel"},
        {ErrorMessage, "ErrorMessage"},
        {Appname, "Appname"},
        {Size, "Size"},
        {InfoLabel, "InfoLabel"},
        {ProgressBar, "ProgressBar"},
        {SidePicture, "SidePicture"},
        {AboutPicture, "AboutPicture"},
    };
    for (const auto &[control, name] : controls)
        control->setObjectName(QLatin1String(name));
}

QWidget *TfrmMain::buildWelcome()
{
    // Made without a parent: the page stack takes ownership when the constructor adds the page.
    auto *page = new QWidget;
    // page() and showPage() go by this name. It is not translated, so they work in any language.
    page->setObjectName(QStringLiteral("Welcome"));
    auto *layout = new QVBoxLayout(page);
    WelcomeNameLabel = wrapped(QString(), page);
    QFont bold = WelcomeNameLabel->font();
    bold.setBold(true);
    WelcomeNameLabel->setFont(bold);
    layout->addWidget(WelcomeNameLabel);
    layout->addWidget(wrapped(RenovaneTexts::welcome(), page));
    auto *busy = new QProgressBar(page);
    busy->setRange(0, 0); // the searching animation
    busy->setTextVisible(false);
    busy->setMaximumHeight(10);
    busy->setAccessibleName(tr("Looking for an update"));
    // Shown only while DlIniFile() waits for the server.
    busy->hide();
    m_busy = busy;
    layout->addWidget(busy);
    layout->addStretch();
    return page;
}

QWidget *TfrmMain::buildError()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Error"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(wrapped(RenovaneTexts::errorIntroduction(), page));
    layout->addWidget(new QLabel(tr("Server/Error Response:"), page));
    auto *scroll = new QScrollArea(page);
    ErrorMessage = wrapped(QString(), scroll);
    QFont bold = ErrorMessage->font();
    bold.setBold(true);
    ErrorMessage->setFont(bold);
    // Lets the user copy the message to pass it on.
    ErrorMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scroll->setWidget(ErrorMessage);
    // The label takes the width of the scroll area, so a long message wraps and scrolls downwards.
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    return page;
}

QWidget *TfrmMain::buildUpdateStatus()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("UpdateStatus"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Status on any available updates:"), page));
    UpdateStatusLabel = wrapped(QString(), page);
    layout->addWidget(UpdateStatusLabel, 1);
    return page;
}

QWidget *TfrmMain::buildDownloadUpdate()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("DownloadUpdate"));
    auto *layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tr("Please wait while renovane downloads:"), page), 0, 0, 1, 2);
    Appname = new QLabel(page);
    QFont bold = Appname->font();
    bold.setBold(true);
    Appname->setFont(bold);
    layout->addWidget(Appname, 1, 0, 1, 2);
    Size = new QLabel(page);
    InfoLabel = new QLabel(page);
    ProgressBar = new QProgressBar(page);
    ProgressBar->setRange(0, 100);
    ProgressBar->setAccessibleName(tr("Download progress"));
    layout->addWidget(new QLabel(tr("Download Size:"), page), 2, 0);
    layout->addWidget(Size, 2, 1);
    layout->addWidget(new QLabel(tr("Received:"), page), 3, 0);
    layout->addWidget(InfoLabel, 3, 1);
    layout->addWidget(new QLabel(tr("Progress:"), page), 4, 0);
    layout->addWidget(ProgressBar, 4, 1);
    // The empty row below takes the spare height and keeps the others together at the top.
    layout->setRowStretch(5, 1);
    return page;
}

QString TfrmMain::page() const
{
    return m_pages->currentWidget()->objectName();
}

void TfrmMain::showPage(const QString &name)
{
    // A name that no page has leaves the current page where it is.
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == name)
            m_pages->setCurrentIndex(i);
    // The new page's texts may need more room than those of the page before.
    fitToTexts();
}

QString TfrmMain::serverFilePath() const
{
    return m_downloadFolder + QLatin1Char('/') + serverName;
}

QString TfrmMain::installerPath() const
{
    // The file name is fixed, so nothing the server sends goes into this path.
    return m_downloadFolder + QStringLiteral("/download/setup");
}

QString TfrmMain::settingsPath() const
{
    return m_workFolder + QLatin1Char('/') + settingsName;
}

IniFile TfrmMain::writableSettings() const
{
    // Read from disk at each call. Before the first save there is no file, and the result is
    // empty.
    return IniFile::load(settingsPath());
}

// Start-up ---------------------------------------------------------------------------------

bool TfrmMain::FormCreate()
{
    const IniFile installed = IniFile::load(m_installedSettings);
    // The user's own copy holds what Renovane wrote: the proxy and the server's keys.
    const IniFile own = writableSettings();
    // The user's copy goes before the installed file, key by key. A key that is there but empty
    // still wins, so a proxy the user has cleared stays cleared. The fallback counts only when
    // neither file has the key.
    auto setting = [&](const QString &section, const QString &key, const QString &fallback) {
        return own.contains(section, key) ? own.value(section, key)
                                          : installed.value(section, key, fallback);
    };
    m_serverFileUrl = setting(QStringLiteral("Options"), QStringLiteral("Server_File"), {});
    m_programName = setting(QStringLiteral("Options"), QStringLiteral("Program_Name"), {});
    // The installed version and the key come only from what the product installed.
    m_versionText = installed.value(QStringLiteral("Options"), QStringLiteral("Current_Version"),
                                    QStringLiteral("1.0"));
    // If the key came from the user's copy, whoever can write that file could choose which
    // signatures are accepted.
    m_publicKey = installed.value(QStringLiteral("Options"), QStringLiteral("Public_Key"));

    Prompts &prompts = Prompts::current();
    // The checks go on after a failure, so one start reports each broken setting. When the result
    // is false, main() ends without showing the window.
    bool ok = true;
    if (m_programName.isEmpty()) {
        prompts.warn(this, tr("Invalid Program Name.") + vender());
        ok = false;
    }
    const auto version = Version::parse(m_versionText);
    // Two cases are refused: a text that does not parse, which the message quotes, and exactly
    // "0.0".
    if (m_versionText == QStringLiteral("0.0") || !version) {
        prompts.warn(this,
                     version ? tr("Invalid Program Version.") + vender()
                             : tr("Invalid Program Version \"%1\".").arg(m_versionText) + vender());
        ok = false;
    }
    if (version)
        m_version = *version;
    if (m_serverFileUrl.isEmpty()) {
        prompts.warn(this, tr("Invalid Server File.") + vender());
        ok = false;
    }
    ProxyHostEdit->setText(setting(QStringLiteral("Proxy"), QStringLiteral("Host"), {}));
    ProxyPortEdit->setText(setting(QStringLiteral("Proxy"), QStringLiteral("Port"), {}));
    WelcomeNameLabel->setText(tr("Welcome to the %1 renovane.").arg(m_programName));
    setWindowTitle(tr("%1 Renovane").arg(m_programName));
    showPage(QStringLiteral("Welcome"));
    return ok;
}

// The wizard ---------------------------------------------------------------------------------

void TfrmMain::setTransferState(bool transferring)
{
    // With Next and Options off, no second transfer can be started and the proxy cannot change
    // during this one. A doubled ampersand in a button's text shows as a single one.
    OptionsBtn->setEnabled(!transferring);
    NextBtn->setEnabled(!transferring);
    ExitBtn->setText(transferring ? tr("&Abort && Exit") : tr("&Exit"));
}

// On the Welcome page Next looks for an update; on any other page it downloads. It can do so
// without checking again, because Error() and TheresNoUpdate() switch the button off, which leaves
// only the page that offers an update.
void TfrmMain::NextBtnClick()
{
    if (page() == QStringLiteral("Welcome")) {
        if (!DlIniFile()) {
            Error();
            return;
        }
        if (CompareThem())
            TheresAnUpdate();
        else
            TheresNoUpdate();
        showPage(QStringLiteral("UpdateStatus"));
        return;
    }
    // Clears what an earlier transfer may have left in these fields before the page appears.
    Size->clear();
    ProgressBar->setValue(0);
    showPage(QStringLiteral("DownloadUpdate"));
    NextBtn->setEnabled(false);
    ExitBtn->setText(tr("Abort && Exit"));
    // After an abort no error page is shown: the user asked to leave and the window is already
    // closing.
    if (DownloadUpdate())
        UpdateSuccess();
    else if (!m_endWithoutSaving)
        Error();
}

bool TfrmMain::DlIniFile()
{
    setTransferState(true);
    // Taken from the fields right before the transfer, so a proxy typed into the options panel
    // counts at once, before it is saved.
    HttpCli->setProxy(ProxyHostEdit->text(), ProxyPortEdit->text());
    InfoLabel->setText(tr("Loading"));
    m_busy->show();
    const bool received = m_downloads.receiveServerFile(m_serverFileUrl);
    m_busy->hide();
    // The checks run only on a file that was received, and with the installed public key. If
    // either step fails, the caller goes to Error() and the file's contents are not used.
    const bool ok =
        received && m_downloads.acceptServerFile(m_serverFileUrl, m_publicKey, serverFilePath());
    if (!ok)
        m_lastFailure = m_downloads.failure();
    InfoLabel->setText(m_downloads.serverFileProgress());
    // Switches Next and Options back on, also after a failure; Error() then switches them off
    // again.
    setTransferState(false);
    return ok;
}

bool TfrmMain::CompareThem()
{
    // A server file without a version counts as 1.0.
    const auto server = Version::parse(serverFile().value(
        QStringLiteral("Options"), QStringLiteral("Current_Version"), QStringLiteral("1.0")));
    // A version that cannot be read is never an update.
    return server && server->isNewerThan(m_version);
}

void TfrmMain::TheresAnUpdate()
{
    const IniFile server = serverFile();
    UpdateStatusLabel->setText(RenovaneTexts::updateAvailable(
        m_versionText,
        server.value(QStringLiteral("Options"), QStringLiteral("Current_Version"),
                     QStringLiteral("0")),
        server.value(QStringLiteral("Options"), QStringLiteral("Whats_New"), tr("Nothing"))));
    // Filled in here for the download page, which comes next.
    Appname->setText(m_programName);
}

void TfrmMain::TheresNoUpdate()
{
    UpdateStatusLabel->setText(RenovaneTexts::noUpdate(
        m_versionText, serverFile().value(QStringLiteral("Options"),
                                          QStringLiteral("Current_Version"), QStringLiteral("0"))));
    // With Next off, the download page cannot be reached when there is nothing to download.
    OptionsBtn->setEnabled(false);
    NextBtn->setEnabled(false);
    // Comes last, because the text above is still read from the server file.
    QFile::remove(serverFilePath());
}

bool TfrmMain::DownloadUpdate()
{
    setTransferState(true);
    HttpCli->setProxy(ProxyHostEdit->text(), ProxyPortEdit->text());
    const bool ok = m_downloads.downloadInstaller(installerPath());
    if (!ok)
        m_lastFailure = m_downloads.failure();
    // This switches Next on again, so the lines below have to come after it to keep it off when
    // the download failed.
    setTransferState(false);
    // Exit or closing the window can set this flag while the download is running. The result no
    // longer matters then, and the files are already removed.
    if (m_endWithoutSaving)
        return false;
    if (!ok)
        NextBtn->setEnabled(false);
    return ok;
}

// Runs once the installer has been downloaded and checked: offers to start it, remembers what the
// server said about itself, and closes the window. If the installer has changed by the time the
// user says yes, it goes to the error page and neither starts the file nor saves the server's
// values.
void TfrmMain::UpdateSuccess()
{
    ExitBtn->setText(tr("&Exit"));
    OptionsBtn->setEnabled(false);
    NextBtn->setEnabled(false);
    ProgressBar->setValue(0);
    Prompts &prompts = Prompts::current();
    if (prompts.ask(this, RenovaneTexts::launchQuestion(m_programName))) {
        // The installer on disk may have been changed since it was checked: check it again,
        // right before it runs.
        if (!m_downloads.installerUnchanged(installerPath())) {
            m_lastFailure = RenovaneTexts::installerChanged();
            Error();
            return;
        }
        // This box waits for the user, so the path can be read before the installer starts.
        prompts.tell(this, RenovaneTexts::reinstallNote(m_programName, installerPath()));
        // Adds the owner's right to execute and keeps the other permissions. It is set only after
        // the user has agreed and the second check has passed.
        QFile::setPermissions(installerPath(), QFile::permissions(installerPath()) |
                                                   QFile::ExeOwner | QFile::ExeUser);
        prompts.launch(installerPath());
    } else {
        prompts.tell(this, RenovaneTexts::installLater(installerPath()));
    }
    // Read before the file is removed below.
    const IniFile server = serverFile();
    IniFile settings = writableSettings();
    // The next start uses these values instead of the installed ones, so a server can announce its
    // new address. The version and the public key are not among them, since FormCreate() takes
    // those from the installed file alone. A key the server does not give keeps its old value.
    for (const char *key : {"Server_File", "Server_Update", "Program_Name"})
        if (server.contains(QStringLiteral("Options"), QString::fromLatin1(key)))
            settings.setValue(QStringLiteral("Options"), QString::fromLatin1(key),
                              server.value(QStringLiteral("Options"), QString::fromLatin1(key)));
    settings.save(settingsPath());
    QFile::remove(serverFilePath());
    // closeEvent() loads the settings again before it adds the proxy, so the values saved above
    // are kept.
    close();
}

// The last page of a failed run: only Exit remains. m_lastFailure must be set before the call.
// Both downloaded files are removed, so that nothing partial or unverified stays behind.
void TfrmMain::Error()
{
    ErrorMessage->setText(m_lastFailure);
    NextBtn->setEnabled(false);
    OptionsBtn->setEnabled(false);
    showPage(QStringLiteral("Error"));
    QFile::remove(installerPath());
    QFile::remove(serverFilePath());
}

void TfrmMain::ExitBtnClick()
{
    // While the server file is being fetched the page is still Welcome, so an abort takes this way
    // too; closeEvent() then finds the fetcher busy and stops it.
    if (page() != QStringLiteral("DownloadUpdate")) {
        close();
        return;
    }
    // Abort & Exit: the partial files go, and the program ends at once.
    m_endWithoutSaving = true;
    // The flag is set before this call, so the step that waits for the transfer finds it when it
    // gets control back and shows no error page.
    HttpCli->abort();
    QFile::remove(installerPath());
    QFile::remove(serverFilePath());
    close();
}

// Each way out of the window ends here. A normal close saves the proxy fields; an abort saves
// nothing.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (HttpCli->busy()) {
        // Closing during a transfer is Abort & Exit.
        m_endWithoutSaving = true;
        HttpCli->abort();
        QFile::remove(installerPath());
        QFile::remove(serverFilePath());
    }
    if (!m_endWithoutSaving) {
        // Loaded fresh, so that only the two proxy lines change and the keys written by
        // UpdateSuccess() stay.
        IniFile settings = writableSettings();
        settings.setValue(QStringLiteral("Proxy"), QStringLiteral("Host"), ProxyHostEdit->text());
        settings.setValue(QStringLiteral("Proxy"), QStringLiteral("Port"), ProxyPortEdit->text());
        settings.save(settingsPath());
    }
    event->accept();
}

// The options panel --------------------------------------------------------------------------

void TfrmMain::DisableEnableAllControls()
{
    // Turns each state around instead of setting it, so the calls must come in pairs, one on
    // opening the panel and one on closing it. Options is itself switched off while the panel is
    // open, so it cannot be opened twice.
    for (QWidget *control : {static_cast<QWidget *>(NextBtn), static_cast<QWidget *>(OptionsBtn),
                             static_cast<QWidget *>(ExitBtn), static_cast<QWidget *>(SidePicture)})
        control->setEnabled(!control->isEnabled());
}

// The direction is 1 for down and -1 for up. 93 steps of 2 pixels make the full 186.
void TfrmMain::slidePanel(int direction)
{
    for (int step = 0; step < panelHeight / 2; ++step) {
        OptionsPanel->move(OptionsPanel->x(), OptionsPanel->y() + 2 * direction);
        // Paints at once. The loop does not return to the event loop, so with update() only the
        // end position would be seen.
        OptionsPanel->repaint();
    }
}

void TfrmMain::OptionsBtnClick()
{
    // Starts at y = -186, just above the window, and the slide ends at 0. The panel is as wide as
    // the pages, or wider if its own controls need it.
    OptionsPanel->setGeometry(m_pages->x(), -panelHeight,
                              std::max(m_pages->width(), OptionsPanel->minimumSizeHint().width()),
                              panelHeight);
    // Puts the panel in front of the pages it slides over.
    OptionsPanel->raise();
    DisableEnableAllControls();
    OptionsPanel->show();
    slidePanel(1);
    ProxyHostEdit->setFocus();
}

void TfrmMain::OptionsOkBtnClick()
{
    // Brings the panel back to y = -186 before it is hidden. The proxy fields are not saved here:
    // the next transfer reads them directly, and closeEvent() writes them to the settings.
    slidePanel(-1);
    OptionsPanel->hide();
    DisableEnableAllControls();
}
