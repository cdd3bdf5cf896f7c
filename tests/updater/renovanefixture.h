/*
 * Runs the update window against a local web server process, with files, keys and answers made
 * afresh for each test. SetUp starts the server and learns its port, then writes the installer,
 * the signed server file and the program's settings, since the addresses in those files contain
 * the port. A test may rewrite any of them before startWindow builds the window on paths inside
 * the temporary folder. Questions, messages and program starts end up in prompts, where the test
 * reads them back.
 */
#pragma once

#include "prompts.h"
#include "tfrmmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <deque>
#include <functional>
#include <memory>

// Renovane's window against a web server of its own (testserver.py) serving a signed server
// file and an installer, with its questions answered from a script.

// Answers Renovane's questions and notes its messages and the programs it starts.
class ScriptedPrompts : public Prompts
{
public:
    ScriptedPrompts() { install(this); }
    // Deregisters first, so that Prompts is not left pointing at a destroyed object.
    ~ScriptedPrompts() override { install(nullptr); }
    void warn(QWidget *, const QString &text) override { warnings.append(text); }
    void tell(QWidget *, const QString &text) override { messages.append(text); }
    bool ask(QWidget *, const QString &text) override
    {
        // Questions go into the same list as plain messages, so a test sees both in the order they
        // came.
        messages.append(text);
        // Runs before the answer is taken, so the callback may still change files or push the
        // answer itself.
        if (onAsk)
            onAsk();
        // A question beyond the script fails the test and counts as "no", so front() is never
        // called on an empty queue.
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question " << text.toStdString();
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void launch(const QString &program) override { launched.append(program); }

    QStringList warnings, messages, launched;
    std::deque<bool> answers;
    std::function<void()> onAsk; // what happens while the question is open
};

// A key pair of the product's makers.
struct Keys {
    Keys()
    {
        // sodium_init returns 1 when the library is already set up, as happens from the second
        // fixture in a process on; only a negative result is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(publicKey, secretKey);
    }
    QString publicBase64() const
    {
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(publicKey), sizeof publicKey).toBase64());
    }
    // Gives a detached signature in Base64. It covers the exact bytes of the message, so changing
    // even a line end afterwards makes it invalid.
    QByteArray sign(const QByteArray &message) const
    {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr,
                             reinterpret_cast<const unsigned char *>(message.constData()),
                             static_cast<unsigned long long>(message.size()), secretKey);
        return QByteArray(reinterpret_cast<const char *>(signature), sizeof signature).toBase64();
    }
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

// A control of Renovane's window, found by its name on the window.
template <typename Control = QLabel> inline Control *control(TfrmMain &window, const char *name)
{
    auto *found = window.findChild<Control *>(QLatin1String(name));
    // This does not stop the test: an unknown name or a wrong Control type is recorded and null is
    // returned.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline int freePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose. The port is released when probe goes out of scope, leaving it
    // for the caller to bind.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class Renovane : public ::testing::Test
{
public: // the cases of one test reach into the fixture
    void SetUp() override
    {
        QDir().mkpath(serverRoot());
        QDir().mkpath(programFolder());
        server.setProgram(QStringLiteral("/usr/bin/python3"));
        server.setArguments({QStringLiteral(RENOVANE_TEST_SERVER), serverRoot()});
        server.start();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(server.waitForReadyRead(10000)) << "the test web server did not start";
        // The server's first output line is its port number; text that is no number becomes 0 and
        // is caught below.
        port = server.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
        installer = QByteArray(300000, '\0');
        // A fixed pattern repeating every 251 bytes: 0, 138, 25 and so on. The product needs 64
        // bits, as 299999 * 7919 is above the range of a 32-bit int.
        for (int i = 0; i < installer.size(); ++i)
            installer[i] = static_cast<char>((qint64(i) * 7919) % 251);
        writeServerFile(installer);
        writeSettings("1.9");
    }
    void TearDown() override
    {
        server.kill();
        server.waitForFinished();
        // Only some tests start the proxy, so it is stopped only if it runs.
        if (proxy.state() != QProcess::NotRunning) {
            proxy.kill();
            proxy.waitForFinished();
        }
    }

    QString serverRoot() const { return folder.filePath("server"); }
    QString programFolder() const { return folder.filePath("program"); }
    QString userFolder() const { return folder.filePath("user"); }
    QString cacheFolder() const { return folder.filePath("cache"); }
    QString installedSettings() const { return programFolder() + "/renovane.ini"; }
    // What Renovane writes: its own settings, and its downloads.
    QString ownSettings() const { return userFolder() + "/Quillane/renovane.ini"; }
    QString downloads() const { return cacheFolder() + "/Quillane"; }
    QString url(const QString &path) const
    {
        // The path is filled in last, so a percent sign and digit in it are not taken for a
        // placeholder.
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(path);
    }

    void writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    void writeSettings(const QString &version, const QString &serverFile = {})
    {
        // Together with the default server version 1.10, the 1.9 from SetUp makes an update
        // available. An empty serverFile means the test server's own file.
        writeFile(programFolder() + "/renovane.ini",
                  ("[Options]\nProgram_Name=Quillane\nCurrent_Version=" + version +
                   "\nServer_File=" + (serverFile.isEmpty() ? url("quillane.ciu") : serverFile) +
                   "\nPublic_Key=" + keys.publicBase64() + "\n")
                      .toUtf8());
    }

    // The server file, signed, announcing `announced` as the installer (its size and hash).
    void writeServerFile(const QByteArray &announced, const QString &version = "1.10",
                         const QString &extra = "Whats_New=Faster averages and a new graph.\n",
                         const QString &updatePath = "setup.bin")
    {
        // The served bytes are always installer, while size and hash come from announced; passing
        // other bytes there produces a mismatch. Text in extra must end with a newline, and an
        // empty updatePath leaves out the Server_Update line.
        writeFile(serverRoot() + "/setup.bin", installer);
        const QByteArray text =
            ("[Options]\nCurrent_Version=" + version + "\n" + extra +
             (updatePath.isEmpty() ? QString() : "Server_Update=" + url(updatePath) + "\n") +
             "Server_File=" + url("quillane.ciu") + "\nProgram_Name=Quillane\nUpdate_Size=" +
             QString::number(announced.size()) + "\nUpdate_SHA256=" +
             QCryptographicHash::hash(announced, QCryptographicHash::Sha256).toHex() + "\n")
                .toUtf8();
        serverText = text;
        writeFile(serverRoot() + "/quillane.ciu", text);
        writeFile(serverRoot() + "/quillane.ciu.sig", keys.sign(text));
    }

    // A server file of our own text, signed.
    void signServerText(const QByteArray &text)
    {
        serverText = text;
        writeFile(serverRoot() + "/quillane.ciu", text);
        writeFile(serverRoot() + "/quillane.ciu.sig", keys.sign(text));
    }
    // Only builds the text, with the true size and hash of installer; signServerText publishes it.
    // Each entry in lines needs its own newline.
    QByteArray serverTextWith(const QString &lines) const
    {
        return ("[Options]\nCurrent_Version=1.10\n" + lines +
                "Update_Size=" + QString::number(installer.size()) + "\nUpdate_SHA256=" +
                QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() + "\n")
            .toUtf8();
    }

    std::unique_ptr<TfrmMain> startWindow()
    {
        auto window = std::make_unique<TfrmMain>(installedSettings(), userFolder(), cacheFolder());
        EXPECT_TRUE(window->FormCreate());
        window->show();
        return window;
    }

    // The Error page says `reason`, nothing was started and nothing downloaded is left.
    void expectRefused(TfrmMain &window, const char *reason)
    {
        EXPECT_EQ(window.page(), "Error");
        EXPECT_TRUE(control(window, "ErrorMessage")->text().contains(reason))
            << control(window, "ErrorMessage")->text().toStdString();
        // Covers the whole test so far, so an earlier successful start in the same test would fail
        // here.
        EXPECT_TRUE(prompts.launched.isEmpty());
        EXPECT_FALSE(QFile::exists(window.installerPath()));
        EXPECT_FALSE(QFile::exists(window.serverFilePath()));
    }

    // Reads the log anew at each call. A log that does not exist gives an empty string, just like
    // an empty one.
    QString requestsLog()
    {
        QFile log(serverRoot() + "/requests.log");
        log.open(QIODevice::ReadOnly);
        return QString::fromUtf8(log.readAll());
    }

    // Declared first and so destroyed last, after the processes and prompts.
    QTemporaryDir folder;
    QProcess server;
    QProcess proxy;
    int port = 0;
    Keys keys;
    QByteArray installer;
    QByteArray serverText;
    ScriptedPrompts prompts;
};
