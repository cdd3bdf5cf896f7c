#include "tfrmmain.h"

#include "httpfetcher.h"
#include "prompts.h"
#include "serverfile.h"
#include "signaturecheck.h"
#include "tfrmabout.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{

const QString settingsName = QStringLiteral("renovane.ini");
const QString serverName = QStringLiteral("renovane.ciu");
const QString vender = QStringLiteral(" Pleaase contact the software vender.");
constexpr int panelHeight = 186;

// The tall picture on the left: the product's colours and the program's name.
QPixmap sidePicture()
{
    QPixmap picture(120, 300);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, 300);
    gradient.setColorAt(0, QColor(0x0d, 0x47, 0xa1));
    gradient.setColorAt(1, QColor(0x00, 0x80, 0x80));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 60));
    for (int y = 20; y < 300; y += 24)
        painter.drawEllipse(QPoint(60, y), 40 - y / 12, 8);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.translate(78, 280);
    painter.rotate(-90);
    painter.drawText(0, 0, QStringLiteral("Renovane"));
    return picture;
}

// Opens `path` as a new file for writing: what stood there goes (a link itself, never its
// target), and a link put there meanwhile is not followed.
bool createFresh(QFile &file, const QString &path, QString &error)
{
    QFile::remove(path);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error =
            QStringLiteral("Failed : %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = QStringLiteral("Failed : %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The address of a file's signature: ".sig" after its path, before any query.
QUrl signatureUrl(const QString &fileUrl)
{
    QUrl url(fileUrl);
    url.setPath(url.path() + QStringLiteral(".sig"));
    return url;
}

// The folder of one product inside the user's Renovane folder: its name, where it makes a
// plain folder name, so that one product's files never reach another.
QString productFolderName(const QString &installedSettings, const QString &programName)
{
    QString name;
    for (QChar c : programName)
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            name += c;
    if (!name.isEmpty() && name.size() <= 64)
        return name;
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

TfrmMain::TfrmMain(const QString &installedSettings, const QString &userFolder,
                   const QString &cacheFolder, QWidget *parent)
    : QWidget(parent), m_installedSettings(QFileInfo(installedSettings).absoluteFilePath()),
      m_pages(new QStackedWidget(this)), HttpCli(new HttpFetcher(this))
{
    // Renovane never writes beside what was installed: its settings go to the user's own
    // folder and its downloads to the user's cache, a folder for each product.
    const IniFile installed = IniFile::load(m_installedSettings);
    const QString product =
        productFolderName(m_installedSettings, installed.value(QStringLiteral("Options"),
                                                               QStringLiteral("Program_Name")));
    m_workFolder = QDir(userFolder + QLatin1Char('/') + product).absolutePath();
    m_downloadFolder = QDir(cacheFolder + QLatin1Char('/') + product).absolutePath();
    QDir().mkpath(m_workFolder);
    QDir().mkpath(m_downloadFolder);

    setWindowTitle(QStringLiteral("Renovane"));
    setFixedSize(449, 304);
    SidePicture = new QLabel(this);
    SidePicture->setPixmap(sidePicture());
    SidePicture->setGeometry(0, 0, 120, 304);
    SidePicture->setScaledContents(true);

    AboutPicture = new QToolButton(this);
    AboutPicture->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    AboutPicture->setAutoRaise(true);
    AboutPicture->setToolTip(QStringLiteral("About Renovane..."));
    AboutPicture->setGeometry(449 - 34, 6, 28, 28);
    connect(AboutPicture, &QToolButton::clicked, this, [this] {
        const IniFile installed = IniFile::load(m_installedSettings);
        TfrmAbout about(installed.value(QStringLiteral("About"), QStringLiteral("Maker_Address"),
                                        QStringLiteral("https://quillane.example.org/")),
                        this);
        about.exec();
    });

    m_pages->addWidget(buildWelcome());
    m_pages->addWidget(buildError());
    m_pages->addWidget(buildUpdateStatus());
    m_pages->addWidget(buildDownloadUpdate());
    m_pages->setGeometry(130, 36, 449 - 140, 304 - 36 - 48);

    OptionsBtn = new QPushButton(QStringLiteral("&Options"), this);
    NextBtn = new QPushButton(QStringLiteral("&Next >>"), this);
    ExitBtn = new QPushButton(QStringLiteral("&Exit"), this);
    NextBtn->setDefault(true);
    OptionsBtn->setGeometry(130, 304 - 38, 90, 28);
    NextBtn->setGeometry(449 - 200, 304 - 38, 90, 28);
    ExitBtn->setGeometry(449 - 100, 304 - 38, 90, 28);
    connect(OptionsBtn, &QPushButton::clicked, this, &TfrmMain::OptionsBtnClick);
    connect(NextBtn, &QPushButton::clicked, this, &TfrmMain::NextBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TfrmMain::ExitBtnClick);

    // The options panel waits above the window's top edge until it slides down.
    OptionsPanel = new QFrame(this);
    OptionsPanel->setFrameShape(QFrame::Panel);
    OptionsPanel->setFrameShadow(QFrame::Raised);
    OptionsPanel->setAutoFillBackground(true);
    OptionsPanel->setGeometry(130, -panelHeight, 449 - 140, panelHeight);
    auto *panelLayout = new QGridLayout(OptionsPanel);
    ProxyHostEdit = new QLineEdit(OptionsPanel);
    ProxyPortEdit = new QLineEdit(OptionsPanel);
    ProxyPortEdit->setMaximumWidth(80);
    OptionsOkBtn = new QPushButton(QStringLiteral("&OK"), OptionsPanel);
    panelLayout->addWidget(new QLabel(QStringLiteral("Proxy:"), OptionsPanel), 0, 0);
    panelLayout->addWidget(ProxyHostEdit, 0, 1);
    panelLayout->addWidget(new QLabel(QStringLiteral("Proxy\nPort:"), OptionsPanel), 1, 0);
    panelLayout->addWidget(ProxyPortEdit, 1, 1, Qt::AlignLeft);
    panelLayout->addWidget(OptionsOkBtn, 2, 1, Qt::AlignRight);
    OptionsPanel->hide();
    connect(OptionsOkBtn, &QPushButton::clicked, this, &TfrmMain::OptionsOkBtnClick);

    connect(HttpCli, &HttpFetcher::documentBegin, this, [this](qint64 length) {
        Size->setText(QString::number(length) + QStringLiteral(" bytes"));
        ProgressBar->setMaximum(length > 0 ? static_cast<int>(std::min<qint64>(length, INT_MAX))
                                           : 100);
    });
    connect(HttpCli, &HttpFetcher::documentData, this, [this](qint64 received) {
        ProgressBar->setValue(static_cast<int>(std::min<qint64>(received, ProgressBar->maximum())));
        InfoLabel->setText(QString::number(received) + QStringLiteral(" bytes"));
    });

    // Texts from the network (reason phrases, what is new, names) are shown as they are,
    // never read as markup.
    for (QLabel *label : findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

TfrmMain::~TfrmMain() = default;

QWidget *TfrmMain::buildWelcome()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Welcome"));
    auto *layout = new QVBoxLayout(page);
    WelcomeNameLabel = wrapped(QString(), page);
    QFont bold = WelcomeNameLabel->font();
    bold.setBold(true);
    WelcomeNameLabel->setFont(bold);
    layout->addWidget(WelcomeNameLabel);
    layout->addWidget(wrapped(
        QStringLiteral("This wizard will allow you to check for software updates and download and "
                       "install a newer version is found.\r\n\r\nTo get started click the next "
                       "button after establishing an internet connection.\r\n\r\nNote: After "
                       "clicking next this wizard will attempt to connect to the server and check "
                       "for updates. No information will be sent to the server about your system "
                       "or software."),
        page));
    auto *busy = new QProgressBar(page);
    busy->setRange(0, 0); // the searching animation
    busy->setTextVisible(false);
    busy->setMaximumHeight(10);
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
    layout->addWidget(wrapped(QStringLiteral("An error has occurred! (maybe)\r\n\r\nBelow is "
                                             "information that wil help you and the software "
                                             "vender diagnose the problem."),
                              page));
    layout->addWidget(new QLabel(QStringLiteral("Server/Error Response:"), page));
    auto *scroll = new QScrollArea(page);
    ErrorMessage = wrapped(QString(), scroll);
    QFont bold = ErrorMessage->font();
    bold.setBold(true);
    ErrorMessage->setFont(bold);
    ErrorMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scroll->setWidget(ErrorMessage);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    return page;
}

QWidget *TfrmMain::buildUpdateStatus()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("UpdateStatus"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Status on any available updates:"), page));
    UpdateStatusLabel = wrapped(QString(), page);
    layout->addWidget(UpdateStatusLabel, 1);
    return page;
}

QWidget *TfrmMain::buildDownloadUpdate()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("DownloadUpdate"));
    auto *layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Please wait while renovane downloads:"), page), 0,
                      0, 1, 2);
    Appname = new QLabel(page);
    QFont bold = Appname->font();
    bold.setBold(true);
    Appname->setFont(bold);
    layout->addWidget(Appname, 1, 0, 1, 2);
    Size = new QLabel(page);
    InfoLabel = new QLabel(page);
    ProgressBar = new QProgressBar(page);
    ProgressBar->setRange(0, 100);
    layout->addWidget(new QLabel(QStringLiteral("Download Size:"), page), 2, 0);
    layout->addWidget(Size, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Received:"), page), 3, 0);
    layout->addWidget(InfoLabel, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("Progress:"), page), 4, 0);
    layout->addWidget(ProgressBar, 4, 1);
    layout->setRowStretch(5, 1);
    return page;
}

QString TfrmMain::page() const
{
    return m_pages->currentWidget()->objectName();
}

void TfrmMain::showPage(const QString &name)
{
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == name)
            m_pages->setCurrentIndex(i);
}

QString TfrmMain::serverFilePath() const
{
    return m_downloadFolder + QLatin1Char('/') + serverName;
}

QString TfrmMain::installerPath() const
{
    return m_downloadFolder + QStringLiteral("/download/setup");
}

QString TfrmMain::settingsPath() const
{
    return m_workFolder + QLatin1Char('/') + settingsName;
}

IniFile TfrmMain::writableSettings() const
{
    return IniFile::load(settingsPath());
}

// Start-up ---------------------------------------------------------------------------------

bool TfrmMain::FormCreate()
{
    const IniFile installed = IniFile::load(m_installedSettings);
    // The user's own copy holds what Renovane wrote: the proxy and the server's keys.
    const IniFile own = writableSettings();
    auto setting = [&](const QString &section, const QString &key, const QString &fallback) {
        return own.contains(section, key) ? own.value(section, key)
                                          : installed.value(section, key, fallback);
    };
    m_serverFileUrl = setting(QStringLiteral("Options"), QStringLiteral("Server_File"), {});
    m_programName = setting(QStringLiteral("Options"), QStringLiteral("Program_Name"), {});
    // The installed version and the key come only from what the product installed.
    m_versionText = installed.value(QStringLiteral("Options"), QStringLiteral("Current_Version"),
                                    QStringLiteral("1.0"));
    m_publicKey = installed.value(QStringLiteral("Options"), QStringLiteral("Public_Key"));

    Prompts &prompts = Prompts::current();
    bool ok = true;
    if (m_programName.isEmpty()) {
        prompts.warn(this, QStringLiteral("Invalid Program Name.") + vender);
        ok = false;
    }
    const auto version = Version::parse(m_versionText);
    if (m_versionText == QStringLiteral("0.0") || !version) {
        prompts.warn(
            this, version ? QStringLiteral("Invalid Program Version.") + vender
                          : QStringLiteral("Invalid Program Version \"%1\".").arg(m_versionText) +
                                vender);
        ok = false;
    }
    if (version)
        m_version = *version;
    if (m_serverFileUrl.isEmpty()) {
        prompts.warn(this, QStringLiteral("Invalid Server File.") + vender);
        ok = false;
    }
    ProxyHostEdit->setText(setting(QStringLiteral("Proxy"), QStringLiteral("Host"), {}));
    ProxyPortEdit->setText(setting(QStringLiteral("Proxy"), QStringLiteral("Port"), {}));
    WelcomeNameLabel->setText(QStringLiteral("Welcome to the ") + m_programName +
                              QStringLiteral(" renovane."));
    setWindowTitle(m_programName + QStringLiteral(" Renovane"));
    showPage(QStringLiteral("Welcome"));
    return ok;
}

// The wizard ---------------------------------------------------------------------------------

void TfrmMain::setTransferState(bool transferring)
{
    OptionsBtn->setEnabled(!transferring);
    NextBtn->setEnabled(!transferring);
    ExitBtn->setText(transferring ? QStringLiteral("&Abort && Exit") : QStringLiteral("&Exit"));
}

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
    Size->clear();
    ProgressBar->setValue(0);
    showPage(QStringLiteral("DownloadUpdate"));
    NextBtn->setEnabled(false);
    ExitBtn->setText(QStringLiteral("Abort && Exit"));
    if (DownloadUpdate())
        UpdateSuccess();
    else if (!m_endWithoutSaving)
        Error();
}

bool TfrmMain::DlIniFile()
{
    setTransferState(true);
    HttpCli->setProxy(ProxyHostEdit->text(), ProxyPortEdit->text());
    m_server = IniFile();
    InfoLabel->setText(QStringLiteral("Loading"));
    m_busy->show();
    QBuffer received;
    received.open(QIODevice::WriteOnly);
    const HttpFetcher::Result result =
        HttpCli->get(QUrl(m_serverFileUrl), received, maxServerFileBytes);
    m_busy->hide();
    bool ok = false;
    if (result.tooLarge) {
        m_lastFailure = QStringLiteral("Failed : the update information is larger than %1 bytes")
                            .arg(maxServerFileBytes);
        InfoLabel->setText(m_lastFailure);
    } else if (!result.ok) {
        m_lastFailure = result.failure;
        InfoLabel->setText(result.failure);
    } else {
        const QByteArray bytes = received.data();
        // Nothing in the server file counts until its signature proves who made it; from then
        // on only these verified bytes are used, never the file on disk.
        QBuffer signature;
        signature.open(QIODevice::WriteOnly);
        const HttpFetcher::Result signatureResult =
            HttpCli->get(signatureUrl(m_serverFileUrl), signature, maxSignatureBytes);
        QString problem =
            signatureResult.ok
                ? SignatureCheck::verify(bytes, QString::fromLatin1(signature.data()), m_publicKey)
                : QStringLiteral("its signature could not be downloaded (%1)")
                      .arg(signatureResult.failure);
        const IniFile server(bytes);
        if (problem.isEmpty())
            problem = ServerFile::unusableValue(server);
        QFile file;
        QString fileError;
        if (!problem.isEmpty()) {
            m_lastFailure = QStringLiteral("The update information could not be verified: ") +
                            problem + QStringLiteral(". Nothing was installed.");
        } else if (!createFresh(file, serverFilePath(), fileError) ||
                   file.write(bytes) != bytes.size() || !file.flush()) {
            m_lastFailure =
                fileError.isEmpty()
                    ? QStringLiteral("Failed : %1: %2").arg(serverFilePath(), file.errorString())
                    : fileError;
        } else {
            m_server = server;
            m_installerHash =
                server.value(QStringLiteral("Options"), QStringLiteral("Update_SHA256")).toLower();
            ok = true;
        }
        // The count of the server file itself, not of its signature.
        InfoLabel->setText(QStringLiteral("Received ") + QString::number(bytes.size()) +
                           QStringLiteral(" bytes"));
    }
    setTransferState(false);
    return ok;
}

bool TfrmMain::CompareThem()
{
    const auto server = Version::parse(serverFile().value(
        QStringLiteral("Options"), QStringLiteral("Current_Version"), QStringLiteral("1.0")));
    // A version that cannot be read is never an update.
    return server && server->isNewerThan(m_version);
}

void TfrmMain::TheresAnUpdate()
{
    const IniFile server = serverFile();
    UpdateStatusLabel->setText(
        QStringLiteral("You have version ") + m_versionText +
        QStringLiteral(". The current version is ") +
        server.value(QStringLiteral("Options"), QStringLiteral("Current_Version"),
                     QStringLiteral("0")) +
        QStringLiteral(". There is an update available.") + QStringLiteral("\n\r\n\r") +
        QStringLiteral("Whats New?") + QStringLiteral("\n\r") +
        server
            .value(QStringLiteral("Options"), QStringLiteral("Whats_New"),
                   QStringLiteral("Nothing"))
            .left(maxWhatsNewChars) +
        QStringLiteral("\n\r\n\r") +
        QStringLiteral("To begin the download press the next button."));
    Appname->setText(m_programName);
}

void TfrmMain::TheresNoUpdate()
{
    UpdateStatusLabel->setText(
        QStringLiteral("You have version ") + m_versionText +
        QStringLiteral(". The current version is ") +
        serverFile().value(QStringLiteral("Options"), QStringLiteral("Current_Version"),
                           QStringLiteral("0")) +
        QStringLiteral(". There is no update available.") + QStringLiteral("\n\r\n\r") +
        QStringLiteral("Press the exit button to quit the renovane."));
    OptionsBtn->setEnabled(false);
    NextBtn->setEnabled(false);
    QFile::remove(serverFilePath());
}

bool TfrmMain::DownloadUpdate()
{
    setTransferState(true);
    HttpCli->setProxy(ProxyHostEdit->text(), ProxyPortEdit->text());
    const IniFile server = serverFile();
    const QString url = server.value(QStringLiteral("Options"), QStringLiteral("Server_Update"),
                                     QStringLiteral("no file"));
    bool sizeOk = false;
    const qint64 size =
        server.value(QStringLiteral("Options"), QStringLiteral("Update_Size")).toLongLong(&sizeOk);
    const QString hash =
        server.value(QStringLiteral("Options"), QStringLiteral("Update_SHA256")).toLower();
    const bool hashOk = hash.size() == 64 && std::all_of(hash.begin(), hash.end(), [](QChar c) {
                            return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
                        });
    bool ok = false;
    if (!sizeOk || size < 0 || !hashOk) {
        m_lastFailure =
            QStringLiteral("The update could not be verified: the server file does not "
                           "name the installer's size and SHA-256. Nothing was downloaded.");
        setTransferState(false);
        return false;
    }

    QDir().mkpath(m_downloadFolder + QStringLiteral("/download"));
    QFile file;
    QString fileError;
    if (!createFresh(file, installerPath(), fileError)) {
        m_lastFailure = fileError;
    } else {
        HttpFetcher::Result result = HttpCli->get(QUrl(url), file, size);
        const bool flushed = file.flush();
        file.close();
        if (result.writeFailed || !flushed)
            m_lastFailure =
                result.writeFailed
                    ? result.failure
                    : QStringLiteral("Failed : %1: %2").arg(installerPath(), file.errorString());
        else if (result.tooLarge)
            m_lastFailure =
                QStringLiteral("The update could not be verified: the installer is larger "
                               "than the %1 bytes announced. It was deleted.")
                    .arg(size);
        else if (!result.ok)
            m_lastFailure = result.failure;
        else if (result.received != size)
            m_lastFailure = QStringLiteral("The update could not be verified: the installer has %1 "
                                           "bytes, not the %2 announced. It was deleted.")
                                .arg(result.received)
                                .arg(size);
        else if (SignatureCheck::sha256OfFile(installerPath()) != hash)
            m_lastFailure = QStringLiteral("The update could not be verified: its SHA-256 does not "
                                           "match the signed server file. It was deleted.");
        else
            ok = true;
    }
    setTransferState(false);
    if (m_endWithoutSaving)
        return false;
    if (!ok)
        NextBtn->setEnabled(false);
    return ok;
}

void TfrmMain::UpdateSuccess()
{
    ExitBtn->setText(QStringLiteral("&Exit"));
    OptionsBtn->setEnabled(false);
    NextBtn->setEnabled(false);
    ProgressBar->setValue(0);
    Prompts &prompts = Prompts::current();
    if (prompts.ask(this,
                    QStringLiteral("The program has finished downloading. Would you like to "
                                   "launch the setup program? Please be sure all instances "
                                   "of ") +
                        m_programName +
                        QStringLiteral(" are closed if you choose to launch the setup program."))) {
        // The installer on disk may have been changed since it was checked: check it again,
        // right before it runs.
        if (SignatureCheck::sha256OfFile(installerPath()) != m_installerHash) {
            m_lastFailure = QStringLiteral("The update could not be verified: the installer was "
                                           "changed after it was checked. It was deleted and not "
                                           "started.");
            Error();
            return;
        }
        prompts.tell(this, QStringLiteral("If you ever need to reinstall ") + m_programName +
                               QStringLiteral(" you may run the following file:") +
                               QStringLiteral("\n\r\n\r") + installerPath());
        QFile::setPermissions(installerPath(), QFile::permissions(installerPath()) |
                                                   QFile::ExeOwner | QFile::ExeUser);
        prompts.launch(installerPath());
    } else {
        prompts.tell(this,
                     QStringLiteral("To install later please run the following file:\n\r\n\r") +
                         installerPath());
    }
    const IniFile server = serverFile();
    IniFile settings = writableSettings();
    for (const char *key : {"Server_File", "Server_Update", "Program_Name"})
        if (server.contains(QStringLiteral("Options"), QString::fromLatin1(key)))
            settings.setValue(QStringLiteral("Options"), QString::fromLatin1(key),
                              server.value(QStringLiteral("Options"), QString::fromLatin1(key)));
    settings.save(settingsPath());
    QFile::remove(serverFilePath());
    close();
}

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
    if (page() != QStringLiteral("DownloadUpdate")) {
        close();
        return;
    }
    // Abort & Exit: the partial files go, and the program ends at once.
    m_endWithoutSaving = true;
    HttpCli->abort();
    QFile::remove(installerPath());
    QFile::remove(serverFilePath());
    close();
}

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
    for (QWidget *control : {static_cast<QWidget *>(NextBtn), static_cast<QWidget *>(OptionsBtn),
                             static_cast<QWidget *>(ExitBtn), static_cast<QWidget *>(SidePicture)})
        control->setEnabled(!control->isEnabled());
}

void TfrmMain::slidePanel(int direction)
{
    for (int step = 0; step < panelHeight / 2; ++step) {
        OptionsPanel->move(OptionsPanel->x(), OptionsPanel->y() + 2 * direction);
        OptionsPanel->repaint();
    }
}

void TfrmMain::OptionsBtnClick()
{
    OptionsPanel->raise();
    DisableEnableAllControls();
    OptionsPanel->show();
    slidePanel(1);
    ProxyHostEdit->setFocus();
}

void TfrmMain::OptionsOkBtnClick()
{
    slidePanel(-1);
    OptionsPanel->hide();
    DisableEnableAllControls();
}
