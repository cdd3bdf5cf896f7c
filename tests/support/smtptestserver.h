#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A real SMTP server on 127.0.0.1 (Python's aiosmtpd) with STARTTLS, a certificate made for
// it, and login as "teacher" with password "s3cret"; it records every message it accepts.
struct SmtpTestServerOptions {
    QString refuse = {}; // a recipient the server refuses
    int stopAfter = 0;   // the server stops after that many messages
    QString stall = {};  // a recipient the server never answers
    QString drop = {};   // a recipient whose message the server keeps, then hangs up unanswered
    // A recipient ("*": every one) whose message the server reads whole and then never
    // answers, nor anything after it (QUIT included).
    QString stallAfterBody = {};
};

class SmtpTestServer
{
public:
    SmtpTestServer() : SmtpTestServer(SmtpTestServerOptions{}) {}
    explicit SmtpTestServer(const SmtpTestServerOptions &options)
    {
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels); // its progress dots
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                       key, QStringLiteral("-out"), cert});
        openssl.waitForFinished(30000);
        m_cert = cert;
        QDir().mkpath(messagesFolder());
        QStringList arguments{QStringLiteral(QUILLANE_SMTP_SERVER),
                              QStringLiteral("--cert"),
                              cert,
                              QStringLiteral("--key"),
                              key,
                              QStringLiteral("--user"),
                              user(),
                              QStringLiteral("--password"),
                              password(),
                              QStringLiteral("--out"),
                              messagesFolder()};
        if (!options.refuse.isEmpty())
            arguments << QStringLiteral("--refuse") << options.refuse;
        if (!options.stall.isEmpty())
            arguments << QStringLiteral("--stall") << options.stall;
        if (!options.stallAfterBody.isEmpty())
            arguments << QStringLiteral("--stall-after-body") << options.stallAfterBody;
        if (!options.drop.isEmpty())
            arguments << QStringLiteral("--drop") << options.drop;
        if (options.stopAfter > 0)
            arguments << QStringLiteral("--stop-after") << QString::number(options.stopAfter);
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's aiosmtpd belongs to the system's Python.
        m_process->start(QStringLiteral("/usr/bin/python3"), arguments);
        if (m_process->waitForReadyRead(20000)) {
            const QString line = QString::fromUtf8(m_process->readLine()).trimmed();
            if (line.startsWith(QStringLiteral("port ")))
                m_port = line.mid(5).toInt();
        }
    }
    ~SmtpTestServer()
    {
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(5000))
            m_process->kill();
        m_process->waitForFinished(2000);
    }

    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    QString certificate() const { return m_cert; }
    static QString user() { return QStringLiteral("teacher"); }
    static QString password() { return QStringLiteral("s3cret"); }
    // Every message accepted so far, in order.
    QList<QJsonObject> messages() const { return records(messagesFolder()); }
    // Every message read whole and left unanswered (stallAfterBody), in order: its recipients
    // and the sender's port.
    QList<QJsonObject> stalled() const
    {
        return records(messagesFolder() + QStringLiteral("/stalled"));
    }

private:
    static QList<QJsonObject> records(const QString &path)
    {
        QList<QJsonObject> result;
        QDir folder(path);
        for (const QString &name :
             folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                result.append(QJsonDocument::fromJson(file.readAll()).object());
        }
        return result;
    }
    QString messagesFolder() const { return m_dir.filePath(QStringLiteral("messages")); }

    QTemporaryDir m_dir;
    QString m_cert;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};
