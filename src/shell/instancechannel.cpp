#include "instancechannel.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int timeoutMs = 2000;
}

InstanceChannel::InstanceChannel(const QString &name, QObject *parent)
    : QObject(parent), m_name(name)
{
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::defaultName()
{
    // In the user's private runtime folder where there is one, else in a folder of our own
    // that only this user can enter: never a bare name in /tmp that anyone could take first.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = privateFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                               QStringLiteral("/sockets"));
    if (folder.isEmpty())
        return QString(); // no safe place: every start runs on its own
    return folder + QStringLiteral("/quillane-%1").arg(::getuid());
}

QString InstanceChannel::privateFolder(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return QString();
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid())
        return QString();
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return QString();
    return path;
}

bool InstanceChannel::isAnswering() const
{
    if (m_name.isEmpty())
        return false;
    // A program that is busy still has its socket accepting connections.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    return probe.waitForConnected(timeoutMs);
}

bool InstanceChannel::handOver(const QStringList &files, int answerMs) const
{
    if (m_name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QStringList absolute;
    for (const QString &file : files)
        absolute.append(QFileInfo(file).absoluteFilePath());
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << absolute;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running program answers once it has the files.
    return socket.waitForReadyRead(answerMs) && socket.readAll() == "ok";
}

bool InstanceChannel::listen()
{
    // A socket that a running Quillane still answers on stays its own. (With access options
    // Qt makes the socket aside and renames it into place, which would silently replace it.)
    if (m_name.isEmpty() || isAnswering())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A socket left by a program that ended without cleaning up.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                QDataStream in(socket);
                in.startTransaction();
                QStringList files;
                in >> files;
                if (!in.commitTransaction())
                    return; // more to come
                socket->write("ok");
                socket->flush();
                // Opened once this handler has returned: opening may show a question whose
                // event loop sees the connection close and deletes the socket under us.
                QMetaObject::invokeMethod(
                    this, [this, files] { emit filesReceived(files); }, Qt::QueuedConnection);
            });
        }
    });
    return true;
}
