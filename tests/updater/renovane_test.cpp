/*
 * Drives the updater's window by calling its click methods and checks the page, the labels, the
 * files and the requests that result. The first NextBtnClick() fetches and verifies the signed
 * server file and compares versions; the second downloads the installer, checks it and asks
 * whether to launch it. Each click returns only when its step has ended, so settings, server
 * files, scripted answers and timers must be in place before it. `prompts` supplies the answers
 * and records messages, warnings and launches.
 */
#include "accessibletree.h"
#include "httpfetcher.h"
#include "inifile.h"
#include "prompts.h"
#include "renovanefixture.h"
#include "scopedchanges.h"
#include "tfrmmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <optional>

TEST_F(Renovane, ANewerVersionIsOffered)
{
    auto window = startWindow();
    EXPECT_EQ(window->windowTitle(), "Quillane Renovane");
    EXPECT_EQ(control(*window, "WelcomeNameLabel")->text(), "Welcome to the Quillane renovane.");
    EXPECT_EQ(window->page(), "Welcome");
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "UpdateStatus");
    // Version parts are compared as whole numbers: 10 is more than 9, so 1.10 is newer than 1.9,
    // though as a decimal or as text it would be the smaller one.
    EXPECT_EQ(control(*window, "UpdateStatusLabel")->text(),
              "You have version 1.9. The current version is 1.10. There is an update available."
              "\n\r\n\rWhats New?\n\rFaster averages and a new graph.\n\r\n\rTo begin the download "
              "press the next button.");
    EXPECT_TRUE(control<QPushButton>(*window, "NextBtn")->isEnabled());
    EXPECT_EQ(control(*window, "Appname")->text(), "Quillane");
    // The server file stays on disk while an update is on offer; when there is none it is removed,
    // as NoUpdateWhenTheServerIsNotNewer checks.
    EXPECT_TRUE(QFile::exists(window->serverFilePath()));
}

TEST_F(Renovane, EveryPageNamesItsControlsForAScreenReader)
{
    AccessibleTree::activate();
    QStringList nameless;
    // Gathers the nameless controls of each page instead of failing at the first, so that one run
    // reports them together, each with its page.
    const auto walk = [&nameless](TfrmMain &window, const QString &where) {
        for (const QString &control : AccessibleTree::namelessControls(&window))
            nameless.append(where + QStringLiteral(": ") + control);
    };
    auto window = startWindow();
    walk(*window, window->page());
    window->OptionsBtnClick();
    walk(*window, QStringLiteral("Options"));
    window->OptionsOkBtnClick();
    window->NextBtnClick();
    ASSERT_EQ(window->page(), "UpdateStatus");
    walk(*window, window->page());
    // The rewritten address reaches only a window started afterwards, which is why a second window
    // is needed to get to the Error page.
    writeSettings("1.9", url("nowhere.ciu"));
    auto failing = startWindow();
    failing->NextBtnClick();
    ASSERT_EQ(failing->page(), "Error");
    walk(*failing, failing->page());
    EXPECT_TRUE(nameless.isEmpty()) << "without a name:\n"
                                    << nameless.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Renovane, NoUpdateWhenTheServerIsNotNewer)
{
    // An older, an equal, a differently written equal and an unreadable version. In 1.5 against
    // 1.05 the second parts are both 5, so nothing is newer; "one.six" is no version and must not
    // count as an update.
    for (const auto &[installed, offered] :
         {std::pair{"2.0", "1.9"}, std::pair{"1.5", "1.5"}, std::pair{"1.5", "1.05"},
          std::pair{"1.5", "one.six"}}) {
        writeSettings(installed);
        writeServerFile(installer, offered);
        auto window = startWindow();
        window->NextBtnClick();
        EXPECT_EQ(window->page(), "UpdateStatus");
        EXPECT_TRUE(
            control(*window, "UpdateStatusLabel")->text().contains("There is no update available."))
            << installed << " " << offered;
        EXPECT_FALSE(control<QPushButton>(*window, "NextBtn")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(*window, "OptionsBtn")->isEnabled());
        EXPECT_FALSE(QFile::exists(window->serverFilePath()));
    }
}

TEST_F(Renovane, WhatsNewDefaultsToNothing)
{
    // The third argument holds the extra lines of the server file. Without a Whats_New line there
    // the label falls back to "Nothing"; the line breaks in the expected text make sure that this
    // is the whole entry.
    writeServerFile(installer, "1.10", "");
    auto window = startWindow();
    window->NextBtnClick();
    EXPECT_TRUE(
        control(*window, "UpdateStatusLabel")->text().contains("Whats New?\n\rNothing\n\r"));
}

TEST_F(Renovane, AMissingServerFileShowsTheHttpFailure)
{
    writeSettings("1.9", url("nowhere.ciu"));
    auto window = startWindow();
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "Error");
    EXPECT_EQ(control(*window, "ErrorMessage")->text(), "Failed : 404 Not Found");
    EXPECT_FALSE(control<QPushButton>(*window, "NextBtn")->isEnabled());
}

TEST_F(Renovane, AnUnreachableServerShowsTheReason)
{
    // No one listens on the port from freePort(), so the connection is refused and no HTTP status
    // exists to report; the label must carry the network error instead.
    writeSettings("1.9", QStringLiteral("http://127.0.0.1:%1/quillane.ciu").arg(freePort()));
    auto window = startWindow();
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "Error");
    EXPECT_TRUE(control(*window, "ErrorMessage")->text().startsWith("Failed : "))
        << control(*window, "ErrorMessage")->text().toStdString();
    EXPECT_TRUE(control(*window, "ErrorMessage")->text().contains("refused", Qt::CaseInsensitive));
}

TEST_F(Renovane, ADownloadIsVerifiedRecordedAndOffered)
{
    auto window = startWindow();
    window->NextBtnClick();
    // The question is asked inside the next click, so its answer has to be queued before it.
    prompts.answers = {true};
    window->NextBtnClick();
    // Comparing the whole list also proves that the installer was launched exactly once.
    ASSERT_EQ(prompts.launched, QStringList{window->installerPath()});
    EXPECT_TRUE(QFileInfo(window->installerPath()).isExecutable());
    QFile setup(window->installerPath());
    ASSERT_TRUE(setup.open(QIODevice::ReadOnly));
    EXPECT_EQ(setup.readAll(), installer);
    EXPECT_TRUE(prompts.messages[0].startsWith("The program has finished downloading."));
    EXPECT_EQ(prompts.messages[1],
              "If you ever need to reinstall Quillane you may run the following "
              "file:\n\r\n\r" +
                  window->installerPath());
    EXPECT_EQ(control(*window, "Size")->text(), "300000 bytes");

    // What the download learned is recorded in the user's own settings file. The installed
    // settings are only read, and the version in them must stay 1.9 until the installer itself
    // changes it.
    const IniFile settings = IniFile::load(ownSettings());
    EXPECT_EQ(settings.value("Options", "Server_Update"), url("setup.bin"));
    EXPECT_EQ(settings.value("Options", "Server_File"), url("quillane.ciu"));
    EXPECT_EQ(settings.value("Options", "Program_Name"), "Quillane");
    // The installed version stays the installer's to change.
    EXPECT_FALSE(settings.contains("Options", "Current_Version"));
    EXPECT_EQ(IniFile::load(installedSettings()).value("Options", "Current_Version"), "1.9");
    // After the launch the updater is finished: the server file is removed and the window closed,
    // while the installer stays for a later reinstall.
    EXPECT_FALSE(QFile::exists(window->serverFilePath()));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Renovane, AnsweringNoKeepsTheInstallerForLater)
{
    auto window = startWindow();
    window->NextBtnClick();
    prompts.answers = {false};
    window->NextBtnClick();
    EXPECT_TRUE(prompts.launched.isEmpty());
    EXPECT_EQ(prompts.messages.last(),
              "To install later please run the following file:\n\r\n\r" + window->installerPath());
    EXPECT_TRUE(QFile::exists(window->installerPath()));
}

TEST_F(Renovane, AMissingInstallerAddressFails)
{
    // The last argument is the installer's path on the server, left empty here. The address is
    // needed only for the download, so it takes the second click to run into the failure.
    writeServerFile(installer, "1.10", "Whats_New=x\n", "");
    auto window = startWindow();
    window->NextBtnClick();
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "Error");
    EXPECT_TRUE(control(*window, "ErrorMessage")->text().startsWith("Failed : "));
    EXPECT_TRUE(prompts.launched.isEmpty());
    EXPECT_FALSE(QFile::exists(window->installerPath()));
}

TEST_F(Renovane, NothingUnverifiedIsEverOffered)
{
    // `atFirstStep` tells which click must refuse: true when the server file itself fails its
    // check, false when the file is accepted and the download step is what fails.
    struct Case {
        const char *name;
        std::function<void(Renovane &)> tamper;
        const char *reason;
        bool atFirstStep;
    };
    // In the installer cases the server still sends the fixture's 300000 bytes while the signed
    // file describes something else. Announcing 300000 times 'x' leaves only the hash to differ;
    // announcing the first 1000 bytes makes the transfer exceed its size.
    const Case cases[] = {
        {"server file changed after signing",
         [](Renovane &t) {
             // Key names are read without regard to case, so this edit changes no setting. It must
             // be refused all the same, because the signature covers the exact bytes of the file.
             t.writeFile(t.serverRoot() + "/quillane.ciu",
                         t.serverText.replace("Update_Size", "update_size"));
         },
         "could not be verified", true},
        {"signed by another key",
         [](Renovane &t) {
             // The signature is a proper one for this very text, but made with a fresh key pair,
             // so only the comparison with the installed public key can reject it.
             Keys other;
             t.writeFile(t.serverRoot() + "/quillane.ciu.sig", other.sign(t.serverText));
         },
         "does not match the installed public key", true},
        {"no signature", [](Renovane &t) { QFile::remove(t.serverRoot() + "/quillane.ciu.sig"); },
         "404 Not Found", true},
        {"another installer", [](Renovane &t) { t.writeServerFile(QByteArray(300000, 'x')); },
         "SHA-256 does not match", false},
        {"a larger installer than announced",
         [](Renovane &t) { t.writeServerFile(t.installer.left(1000)); },
         "larger than the 1000 bytes announced", false},
        {"no hash named",
         [](Renovane &t) {
             // The text is signed again with the right key after the hash's name is changed.
             // Otherwise the signature would fail first and the missing hash would never be
             // reached.
             t.serverText.replace("Update_SHA256", "Other");
             t.writeFile(t.serverRoot() + "/quillane.ciu", t.serverText);
             t.writeFile(t.serverRoot() + "/quillane.ciu.sig", t.keys.sign(t.serverText));
         },
         "does not name the installer's size and SHA-256", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a good, signed server file: the cases before it alter `serverText`
        // in place or delete the signature.
        writeServerFile(installer);
        c.tamper(*this);
        auto window = startWindow();
        window->NextBtnClick();
        if (!c.atFirstStep) {
            ASSERT_EQ(window->page(), "UpdateStatus");
            window->NextBtnClick();
        }
        expectRefused(*window, c.reason);
    }
}

TEST_F(Renovane, AMissingOrBrokenPublicKeyIsAnError)
{
    for (const char *key : {"", "bm90IGEga2V5"}) {
        // Written out in full because the key is what varies. Name, version and address are valid,
        // so the window opens without the warnings of BadSettingsEndTheProgramWithTheirWarnings
        // and the key is first missed on the click.
        writeFile(programFolder() + "/renovane.ini",
                  ("[Options]\nProgram_Name=Quillane\nCurrent_Version=1.9\nServer_File=" +
                   url("quillane.ciu") + "\nPublic_Key=" + key + "\n")
                      .toUtf8());
        auto window = startWindow();
        window->NextBtnClick();
        EXPECT_EQ(window->page(), "Error");
        EXPECT_TRUE(control(*window, "ErrorMessage")->text().contains("public key")) << key;
    }
}

TEST_F(Renovane, ExitDuringTheDownloadAbortsAndCleansUp)
{
    // Two MiB from the slow path keep the transfer running well past the 400 ms after which the
    // timer below presses Exit.
    installer = QByteArray(2 * 1024 * 1024, 'q');
    writeServerFile(installer, "1.10", "", "slow/setup.bin");
    auto window = startWindow();
    control<QLineEdit>(*window, "ProxyHostEdit")->setText(""); // direct
    window->NextBtnClick();
    ASSERT_EQ(window->page(), "UpdateStatus");
    bool sawPartialFile = false;
    // Has to be started before the click: NextBtnClick() does not return until the download ends,
    // and the timer fires from the event loop running inside it. ExitBtnClick() then aborts the
    // transfer, which lets the outer call return.
    QTimer::singleShot(400, window.get(), [&] {
        // In a button's text "&&" stands for one visible ampersand and the single "&" marks the
        // shortcut, so the user reads "Abort & Exit".
        EXPECT_EQ(control<QPushButton>(*window, "ExitBtn")->text(), "&Abort && Exit");
        sawPartialFile = QFile::exists(window->installerPath());
        window->ExitBtnClick();
    });
    window->NextBtnClick();
    // Shows that there was a partial file to clean up; without this the next check would also pass
    // if the download had never begun.
    EXPECT_TRUE(sawPartialFile);
    EXPECT_FALSE(QFile::exists(window->installerPath()));
    EXPECT_FALSE(QFile::exists(window->serverFilePath()));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty());
    // This way out does not write the proxy settings.
    EXPECT_FALSE(IniFile::load(ownSettings()).contains("Proxy", "Host"));
}

TEST_F(Renovane, TheOptionsPanelDisablesTheWindowWhileOpen)
{
    auto window = startWindow();
    // The same controls are checked with the panel open and after it closes, so one that is
    // disabled but not enabled again is noticed.
    QWidget *controls[] = {
        control<QPushButton>(*window, "NextBtn"), control<QPushButton>(*window, "OptionsBtn"),
        control<QPushButton>(*window, "ExitBtn"), control(*window, "SidePicture")};
    window->OptionsBtnClick();
    EXPECT_TRUE(control<QWidget>(*window, "OptionsPanel")->isVisible());
    EXPECT_EQ(control<QWidget>(*window, "OptionsPanel")->y(), 0);
    for (QWidget *control : controls)
        EXPECT_FALSE(control->isEnabled());
    window->OptionsOkBtnClick();
    EXPECT_FALSE(control<QWidget>(*window, "OptionsPanel")->isVisible());
    for (QWidget *control : controls)
        EXPECT_TRUE(control->isEnabled());
}

TEST_F(Renovane, ProxyFieldsAreSavedOnCloseAlsoAfterAnError)
{
    // The address leads to the Error page first, so the proxy fields must be saved even when the
    // session failed.
    writeSettings("1.9", url("nowhere.ciu"));
    auto window = startWindow();
    window->NextBtnClick();
    ASSERT_EQ(window->page(), "Error");
    control<QLineEdit>(*window, "ProxyHostEdit")->setText("proxy.school.example");
    control<QLineEdit>(*window, "ProxyPortEdit")->setText("3128");
    // With no download running this exit saves the proxy fields, unlike the abort in
    // ExitDuringTheDownloadAbortsAndCleansUp, which leaves them unwritten.
    window->ExitBtnClick();
    const IniFile settings = IniFile::load(ownSettings());
    EXPECT_EQ(settings.value("Proxy", "Host"), "proxy.school.example");
    EXPECT_EQ(settings.value("Proxy", "Port"), "3128");
    EXPECT_EQ(IniFile::load(installedSettings()).value("Options", "Program_Name"), "Quillane");

    // A second window reads the host back, which proves that the saved value is used and not
    // merely stored.
    auto again = startWindow();
    EXPECT_EQ(control<QLineEdit>(*again, "ProxyHostEdit")->text(), "proxy.school.example");
}

TEST_F(Renovane, DownloadsGoThroughTheProxy)
{
    const int proxyPort = freePort();
    const QString config = folder.filePath("tinyproxy.conf");
    // ViaProxyName is the name tinyproxy puts into the Via header of what it forwards. The
    // server's log shows that header, which is how the test tells a proxied request from a direct
    // one.
    writeFile(config, QStringLiteral("Port %1\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout 30\n"
                                     "MaxClients 10\nViaProxyName \"renovane-test-proxy\"\n")
                          .arg(proxyPort)
                          .toUtf8());
    // With -d tinyproxy stays in the foreground, so it remains the child process that `proxy`
    // controls instead of detaching from it.
    proxy.start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), config});
    ASSERT_TRUE(proxy.waitForStarted(5000)) << "tinyproxy is not installed";
    // Ready once it accepts connections.
    bool ready = false;
    // A started process does not listen yet, so the port is probed until it answers. Each of the
    // 100 tries takes at most about 100 ms to connect and 50 ms to pause, some 15 seconds in all.
    for (int i = 0; i < 100 && !ready; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(proxyPort));
        ready = probe.waitForConnected(100);
        if (!ready)
            QTest::qWait(50);
    }
    ASSERT_TRUE(ready);

    auto window = startWindow();
    // The fields take effect as typed: the first click already goes through the proxy, without the
    // settings having been saved before.
    control<QLineEdit>(*window, "ProxyHostEdit")->setText("127.0.0.1");
    control<QLineEdit>(*window, "ProxyPortEdit")->setText(QString::number(proxyPort));
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "UpdateStatus");
    EXPECT_TRUE(requestsLog().contains("/quillane.ciu via=1.1 renovane-test-proxy"))
        << requestsLog().toStdString();

    // A proxy that is not there: the request fails with the reason.
    auto refused = startWindow();
    control<QLineEdit>(*refused, "ProxyHostEdit")->setText("127.0.0.1");
    // Again a port without a listener. The server itself is reachable, so a fallback to a direct
    // connection would end on UpdateStatus; the Error page proves that there is none.
    control<QLineEdit>(*refused, "ProxyPortEdit")->setText(QString::number(freePort()));
    refused->NextBtnClick();
    EXPECT_EQ(refused->page(), "Error");
}

TEST_F(Renovane, BadSettingsEndTheProgramWithTheirWarnings)
{
    // Name and server address are missing and the version is 0.0, so three warnings are expected
    // in this order: the checks go on after the first one fails.
    writeFile(programFolder() + "/renovane.ini", "[Options]\nCurrent_Version=0.0\n");
    // Built by hand instead of through startWindow(), because the result of FormCreate() is what
    // is tested: false means that the program must not go on.
    TfrmMain window(installedSettings(), userFolder(), cacheFolder());
    EXPECT_FALSE(window.FormCreate());
    EXPECT_EQ(prompts.warnings,
              (QStringList{"Invalid Program Name. Pleaase contact the software vender.",
                           "Invalid Program Version. Pleaase contact the software vender.",
                           "Invalid Server File. Pleaase contact the software vender."}));

    // The list is compared as a whole, so the warnings of the first window have to go. Here only
    // the version is bad: "3" has no second part, and the warning quotes it.
    prompts.warnings.clear();
    writeFile(programFolder() + "/renovane.ini",
              "[Options]\nProgram_Name=Quillane\nCurrent_Version=3\nServer_File=http://x/\n");
    TfrmMain unreadable(installedSettings(), userFolder(), cacheFolder());
    EXPECT_FALSE(unreadable.FormCreate());
    EXPECT_EQ(prompts.warnings,
              QStringList{"Invalid Program Version \"3\". Pleaase contact the software vender."});
}

TEST_F(Renovane, NothingIsWrittenBesideTheInstalledSettings)
{
    // An installed package: the settings' folder cannot be written.
    std::optional<ScopedTmpfs> tmpfs;
    // Both guards are declared outside the inner block, so the window in it is destroyed before
    // the folder becomes writable again. Only one of them is filled.
    std::optional<ScopedPermissions> readOnly;
    // Permission bits do not stop root from writing, so root gets a separate file system that is
    // switched to read-only. Other users just lose the write permission on the folder.
    if (geteuid() == 0) {
        tmpfs.emplace(programFolder().toStdString(), "size=1m");
        if (!tmpfs->mounted())
            GTEST_SKIP() << "cannot mount a file system here";
        // The new mount hides what the folder held before, so the settings are written again, and
        // this has to happen before it becomes read-only.
        writeSettings("1.9");
        ASSERT_TRUE(tmpfs->makeReadOnly());
    } else {
        readOnly.emplace(programFolder().toStdString(),
                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    {
        // Folders of the product's own: another product's files never reach them.
        auto window = startWindow();
        EXPECT_EQ(window->workFolder(), QDir(userFolder() + "/Quillane").absolutePath());
        EXPECT_EQ(window->downloadFolder(), QDir(downloads()).absolutePath());
        window->NextBtnClick();
        prompts.answers = {false};
        window->NextBtnClick();
        EXPECT_TRUE(prompts.messages.last().endsWith(downloads() + "/download/setup"));
        EXPECT_TRUE(QFile::exists(downloads() + "/download/setup"));
        EXPECT_EQ(IniFile::load(ownSettings()).value("Options", "Server_Update"), url("setup.bin"));
        // The listing includes hidden files only if asked to, so it checks the visible entries:
        // after a whole update run the settings are still the one entry there.
        EXPECT_EQ(QDir(programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"renovane.ini"});
    }
}

TEST_F(Renovane, OnlyTheVerifiedServerFileCountsNotTheOneOnDisk)
{
    auto window = startWindow();
    window->NextBtnClick();
    ASSERT_EQ(window->page(), "UpdateStatus");
    // Whoever can write to the folder swaps the server file while the window is open.
    writeFile(serverRoot() + "/evil.bin", "#!/bin/sh\necho owned\n");
    // The swapped file offers a newer version and names the address and SHA-256 of the other
    // program, but carries no valid signature. The second click must work from the values kept
    // when the server file was verified.
    writeFile(
        window->serverFilePath(),
        ("[Options]\nCurrent_Version=9.0\nServer_Update=" + url("evil.bin") +
         "\nUpdate_Size=22\nUpdate_SHA256=" +
         QCryptographicHash::hash("#!/bin/sh\necho owned\n", QCryptographicHash::Sha256).toHex() +
         "\n")
            .toUtf8());
    prompts.answers = {true};
    window->NextBtnClick();
    ASSERT_EQ(prompts.launched, QStringList{window->installerPath()});
    QFile setup(window->installerPath());
    ASSERT_TRUE(setup.open(QIODevice::ReadOnly));
    EXPECT_EQ(setup.readAll(), installer);
    // The other address was not even requested, so the file on disk was not consulted for the
    // download either.
    EXPECT_FALSE(requestsLog().contains("/evil.bin"));
}

TEST_F(Renovane, AnInstallerChangedBeforeItStartsIsNotStarted)
{
    auto window = startWindow();
    window->NextBtnClick();
    // The answer is yes, so nothing but a second check of the installer, made after the question,
    // can keep it from being launched.
    prompts.answers = {true};
    // While "launch the setup program?" is open, the checked installer is replaced.
    prompts.onAsk = [&] { writeFile(window->installerPath(), "#!/bin/sh\necho owned\n"); };
    window->NextBtnClick();
    EXPECT_TRUE(prompts.launched.isEmpty());
    EXPECT_EQ(window->page(), "Error");
    EXPECT_TRUE(control(*window, "ErrorMessage")->text().contains("changed after it was checked"))
        << control(*window, "ErrorMessage")->text().toStdString();
    // The replaced file is deleted too, so that the user cannot start it by hand later.
    EXPECT_FALSE(QFile::exists(window->installerPath()));
}

TEST_F(Renovane, EndlessStalledAndFailingServersEndOnTheErrorPage)
{
    struct Case {
        const char *name;
        QString serverFile;  // empty: the real one
        QString installerAt; // the installer's path on the server
        const char *reason;
    };
    // The first three cases fail on the server file, the last three on the installer. Each must
    // end by a limit of the updater's own, since these servers never finish: a size limit, a stall
    // timeout, or an HTTP error reported without waiting for the end of its body.
    const Case cases[] = {
        {"an endless server file", url("endless/quillane.ciu"), "setup.bin",
         "larger than 65536 bytes"},
        {"a server file that stalls", url("stall/quillane.ciu"), "setup.bin",
         "the server sent nothing for 0.3 seconds"},
        {"an error with an endless body", url("fail-endless/quillane.ciu"), "setup.bin",
         "Failed : 500 Internal Server Error"},
        {"an endless installer", {}, "endless/setup.bin", "larger than the 300000 bytes"},
        {"an installer that stalls", {}, "stall/setup.bin", "sent nothing for 0.3 seconds"},
        {"an installer error with an endless body",
         {},
         "fail-endless/setup.bin",
         "Failed : 500 Internal Server Error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeServerFile(installer, "1.10", "", c.installerAt);
        writeSettings("1.9", c.serverFile);
        auto window = startWindow();
        // 300 ms is the "0.3 seconds" of the expected reasons. It is set on this window's own
        // fetcher, so it must follow startWindow() and precede the first click.
        window->fetcher()->setStallTimeout(300);
        window->NextBtnClick();
        // An empty `serverFile` means that the genuine server file is used, so the first click
        // succeeds and the installer fails on the second.
        if (c.serverFile.isEmpty()) {
            ASSERT_EQ(window->page(), "UpdateStatus");
            window->NextBtnClick();
        }
        expectRefused(*window, c.reason);
    }
}

TEST_F(Renovane, TextsFromTheNetworkAreShownAsPlainText)
{
    writeSettings("1.9", url("markup/quillane.ciu"));
    auto window = startWindow();
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "Error");
    // A QLabel left at its default guesses the format and would render the server's tags as
    // markup. As plain text "<b>Busy</b>" appears literally; the labels below are held to the same
    // rule.
    EXPECT_EQ(control(*window, "ErrorMessage")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(control(*window, "ErrorMessage")->text().contains("<b>Busy</b>"));
    EXPECT_EQ(control(*window, "InfoLabel")->textFormat(), Qt::PlainText);
    EXPECT_EQ(control(*window, "UpdateStatusLabel")->textFormat(), Qt::PlainText);
}

TEST_F(Renovane, SignedValuesMustBeUsable)
{
    struct Case {
        QString lines;
        const char *reason;
    };
    const Case cases[] = {
        {"Server_File=../../x\nServer_Update=" + url("setup.bin") + "\n",
         "Server_File is not an http or https address"},
        {"Server_Update=file:///etc/passwd\n", "Server_Update is not an http or https address"},
        {"Program_Name=../../evil\nServer_Update=" + url("setup.bin") + "\n",
         "Program_Name is not a plain name"},
        {"Program_Name=" + QString(100, 'Q') + "\nServer_Update=" + url("setup.bin") + "\n",
         "Program_Name is not a plain name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        // The lines are signed with the right key, so the signature passes and the refusal can
        // only come from the check of the values.
        signServerText(serverTextWith(c.lines));
        auto window = startWindow();
        window->NextBtnClick();
        EXPECT_EQ(window->page(), "Error");
        EXPECT_TRUE(control(*window, "ErrorMessage")->text().contains(c.reason))
            << control(*window, "ErrorMessage")->text().toStdString();
        // Closing is a moment at which settings are written, so the installed file is read only
        // after it.
        window->close();
        // What the product installed is as it was.
        EXPECT_EQ(IniFile::load(programFolder() + "/renovane.ini").value("Options", "Server_File"),
                  url("quillane.ciu"));
    }

    // A huge "what is new" never reaches the window: the server file has a size limit.
    signServerText(serverTextWith("Server_Update=" + url("setup.bin") +
                                  "\nWhats_New=" + QString(1 << 20, 'w') + "\n"));
    auto window = startWindow();
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "Error");
    EXPECT_TRUE(control(*window, "ErrorMessage")->text().contains("larger than 65536 bytes"));
}

TEST_F(Renovane, TheSignatureOfAnAddressWithAQueryIsFound)
{
    // ".sig" belongs to the path, so it goes before the query: quillane.ciu?lang=en becomes
    // quillane.ciu.sig?lang=en. Added at the very end it would become part of the value of `lang`.
    writeSettings("1.9", url("quillane.ciu?lang=en"));
    auto window = startWindow();
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "UpdateStatus")
        << control(*window, "ErrorMessage")->text().toStdString();
    EXPECT_TRUE(requestsLog().contains("/quillane.ciu.sig?lang=en")) << requestsLog().toStdString();
}

TEST_F(Renovane, TheStatusCountsTheServerFileAndNamesAFailure)
{
    {
        auto window = startWindow();
        window->NextBtnClick();
        // The count is that of the server file alone, although its signature is fetched in the
        // same step.
        EXPECT_EQ(control(*window, "InfoLabel")->text(),
                  "Received " + QString::number(serverText.size()) + " bytes");
    }
    writeSettings("1.9", url("nowhere.ciu"));
    auto window = startWindow();
    window->NextBtnClick();
    EXPECT_EQ(control(*window, "InfoLabel")->text(), "Failed : 404 Not Found");
}

TEST_F(Renovane, ItsFilesAreNeverWrittenThroughALink)
{
    // A link in the server file's place: the file it points to stays as it was.
    const QString victim = folder.filePath("victim");
    writeFile(victim, "precious");
    QDir().mkpath(downloads());
    ASSERT_TRUE(QFile::link(victim, downloads() + "/renovane.ciu"));
    {
        auto window = startWindow();
        window->NextBtnClick();
        ASSERT_EQ(window->page(), "UpdateStatus");
        // The link itself must have been replaced by a regular file; the unchanged content of
        // `victim` then shows that nothing was written through it before.
        EXPECT_FALSE(QFileInfo(window->serverFilePath()).isSymLink());
        QFile kept(victim);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "precious");
    }

    // The installer cannot be written: a file error, not a hash that "does not match".
    QDir().mkpath(downloads() + "/download/setup/inside");
    auto window = startWindow();
    window->NextBtnClick();
    window->NextBtnClick();
    EXPECT_EQ(window->page(), "Error");
    // The directory `setup`, with another one inside, occupies the installer's path, so the file
    // cannot be created. The message must begin with that path.
    EXPECT_TRUE(
        control(*window, "ErrorMessage")->text().startsWith("Failed : " + window->installerPath()))
        << control(*window, "ErrorMessage")->text().toStdString();
}

TEST_F(Renovane, KeygenNeverReplacesOrFollowsWithoutForce)
{
    // Runs the signing tool's keygen command and returns its exit code, 0 for success; its error
    // output is handed over only when the caller passes `err`.
    auto keygen = [&](const QStringList &arguments, QString *err = nullptr) {
        QProcess sign;
        sign.start(QStringLiteral(RENOVANE_SIGN), QStringList{"keygen"} + arguments);
        EXPECT_TRUE(sign.waitForFinished(10000));
        if (err)
            *err = QString::fromUtf8(sign.readAllStandardError());
        return sign.exitCode();
    };
    const QString pub = folder.filePath("pub.key"), sec = folder.filePath("sec.key");
    ASSERT_EQ(keygen({pub, sec}), 0);
    // Masks out the owner's bits: nothing may be left, so neither group nor others can read or
    // write the secret key.
    EXPECT_EQ(QFileInfo(sec).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    QFile first(sec);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // Keeps the key's bytes to prove that the refused second run did not touch the file.
    const QByteArray firstKey = first.readAll();

    QString err;
    EXPECT_NE(keygen({pub, sec}, &err), 0);
    EXPECT_TRUE(err.contains("exists already")) << err.toStdString();
    QFile again(sec);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), firstKey);

    // A link in the secret key's place is neither followed nor, without --force, replaced.
    const QString victim = folder.filePath("victim"), linked = folder.filePath("linked.key");
    writeFile(victim, "precious");
    ASSERT_TRUE(QFile::link(victim, linked));
    // pub2.key does not exist yet, so it is the link that causes the refusal. With --force the
    // link is replaced by a real file, and the file it pointed to keeps its content.
    EXPECT_NE(keygen({folder.filePath("pub2.key"), linked}), 0);
    ASSERT_EQ(keygen({"--force", folder.filePath("pub2.key"), linked}), 0);
    EXPECT_FALSE(QFileInfo(linked).isSymLink());
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "precious");
}
