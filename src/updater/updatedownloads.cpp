/*
 * Fetches an update in two stages and keeps the result of each for the next. The calls build on
 * each other: receiveServerFile fills m_received, acceptServerFile turns those bytes into m_server
 * and m_installerHash, downloadInstaller takes address, size and hash from m_server, and
 * installerUnchanged compares a file with m_installerHash later on. Each stage that fails returns
 * false and leaves its reason in m_failure.
 */
#include "updatedownloads.h"

#include "httpfetcher.h"
#include "serverfile.h"
#include "signaturecheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// Opens `path` as a new file for writing: what stood there goes (a link itself,
// never its target), and a link put there meanwhile is not followed.
bool createFresh(QFile &file, const QString &path, QString &error)
{
    // The result is not looked at: a missing file is fine, and one that could not be removed makes
    // the O_EXCL open below fail.
    QFile::remove(path);
    // O_EXCL refuses any entry that appears between the removal and this call, and mode 0600 keeps
    // the new file to its owner.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = QCoreApplication::translate("UpdateDownloads", "Failed : %1: %2")
                    .arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // AutoCloseHandle hands the descriptor to the QFile, so callers only deal with `file`.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = QCoreApplication::translate("UpdateDownloads", "Failed : %1: %2")
                    .arg(path, file.errorString());
        return false;
    }
    return true;
}

// The address of a file's signature: ".sig" after its path, before any query.
QUrl signatureUrl(const QString &fileUrl)
{
    // Only the path changes: "renovane.ciu?x=1" becomes "renovane.ciu.sig?x=1", with the query
    // still at the end.
    QUrl url(fileUrl);
    url.setPath(url.path() + QStringLiteral(".sig"));
    return url;
}

// Capital letters fail here, so the hash must be lower-cased first, as announcedInstaller does.
bool isSha256Hex(const QString &hash)
{
    return hash.size() == 64 && std::all_of(hash.begin(), hash.end(), [](QChar c) {
               return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
           });
}

} // namespace

bool UpdateDownloads::receiveServerFile(const QString &url)
{
    // With an empty server file announcedInstaller finds no size, so downloadInstaller refuses
    // until acceptServerFile has succeeded.
    m_server = IniFile();
    QBuffer received;
    received.open(QIODevice::WriteOnly);
    const HttpFetcher::Result result = m_fetcher.get(QUrl(url), received, maxServerFileBytes);
    if (result.tooLarge) {
        m_failure =
            QCoreApplication::translate("UpdateDownloads",
                                        "Failed : the update information is larger than %1 bytes")
                .arg(maxServerFileBytes);
        m_progress = m_failure;
        return false;
    }
    if (!result.ok) {
        m_failure = result.failure;
        m_progress = result.failure;
        return false;
    }
    // Reached only by a whole reply; after a failure m_received still holds the earlier bytes, so
    // acceptServerFile should follow only a true result.
    m_received = received.data();
    // The count of the server file itself, not of its signature.
    m_progress =
        QCoreApplication::translate("UpdateDownloads", "Received %1 bytes").arg(m_received.size());
    return true;
}

bool UpdateDownloads::acceptServerFile(const QString &url, const QString &publicKey,
                                       const QString &path)
{
    // Nothing in the server file counts until its signature proves who made it;
    // from then on only these verified bytes are used, never the file on disk.
    QBuffer signature;
    signature.open(QIODevice::WriteOnly);
    const HttpFetcher::Result signatureResult =
        m_fetcher.get(signatureUrl(url), signature, maxSignatureBytes);
    QString problem =
        signatureResult.ok
            ? SignatureCheck::verify(m_received, QString::fromLatin1(signature.data()), publicKey)
            : QCoreApplication::translate("UpdateDownloads",
                                          "its signature could not be downloaded (%1)")
                  .arg(signatureResult.failure);
    // Parsed into a local that reaches m_server only at the end, so every early return leaves
    // m_server as it was.
    const IniFile server(m_received);
    if (problem.isEmpty())
        problem = ServerFile::unusableValue(server);
    if (!problem.isEmpty()) {
        m_failure =
            QCoreApplication::translate("UpdateDownloads", "The update information could not be "
                                                           "verified: %1. Nothing was installed.")
                .arg(problem);
        return false;
    }
    QFile file;
    QString fileError;
    // The order matters: writing needs the opened file, and flush brings out errors that buffering
    // would hide until closing.
    if (!createFresh(file, path, fileError) || file.write(m_received) != m_received.size() ||
        !file.flush()) {
        // createFresh alone fills fileError; when it is empty, the write or the flush failed and
        // the QFile knows why.
        m_failure = fileError.isEmpty()
                        ? QCoreApplication::translate("UpdateDownloads", "Failed : %1: %2")
                              .arg(path, file.errorString())
                        : fileError;
        return false;
    }
    m_server = server;
    m_installerHash =
        server.value(QStringLiteral("Options"), QStringLiteral("Update_SHA256")).toLower();
    return true;
}

bool UpdateDownloads::announcedInstaller(qint64 &size, QString &hash) const
{
    bool sizeOk = false;
    size = m_server.value(QStringLiteral("Options"), QStringLiteral("Update_Size"))
               .toLongLong(&sizeOk);
    hash = m_server.value(QStringLiteral("Options"), QStringLiteral("Update_SHA256")).toLower();
    // A size of 0 passes, while "-1", "12 MB" or a missing value does not.
    return sizeOk && size >= 0 && isSha256Hex(hash);
}

bool UpdateDownloads::downloadInstaller(const QString &path)
{
    qint64 size = 0;
    QString hash;
    if (!announcedInstaller(size, hash)) {
        m_failure = QCoreApplication::translate(
            "UpdateDownloads", "The update could not be verified: the server file does not "
                               "name the installer's size and SHA-256. Nothing was downloaded.");
        return false;
    }
    // A folder that cannot be made shows up as the open error from createFresh.
    QDir().mkpath(QFileInfo(path).path());
    // An empty text means that every check passed.
    m_failure = checkInstaller(path, size, hash);
    return m_failure.isEmpty();
}

// Downloads the installer and says what is wrong with it, or nothing.
QString UpdateDownloads::checkInstaller(const QString &path, qint64 size, const QString &hash)
{
    QFile file;
    QString fileError;
    if (!createFresh(file, path, fileError))
        return fileError;
    const QString url = m_server.value(QStringLiteral("Options"), QStringLiteral("Server_Update"),
                                       QStringLiteral("no file"));
    // The announced size is also the download limit, so a longer file ends as tooLarge instead of
    // filling the disk.
    const HttpFetcher::Result result = m_fetcher.get(QUrl(url), file, size);
    // Flushed and closed before the hash is taken, since sha256OfFile reads the file by its path.
    const bool flushed = file.flush();
    file.close();
    // Local write errors come first, so that a full disk is not reported as a wrong size or a bad
    // download.
    if (result.writeFailed)
        return result.failure;
    if (!flushed)
        return QCoreApplication::translate("UpdateDownloads", "Failed : %1: %2")
            .arg(path, file.errorString());
    if (result.tooLarge)
        return QCoreApplication::translate(
                   "UpdateDownloads",
                   "The update could not be verified: the installer is larger than "
                   "the %1 bytes announced. It was deleted.")
            .arg(size);
    if (!result.ok)
        return result.failure;
    // Catches a file that is too short: 900 bytes received of 1000 announced stops here, before
    // any hashing.
    if (result.received != size)
        return QCoreApplication::translate(
                   "UpdateDownloads",
                   "The update could not be verified: the installer has %1 bytes, "
                   "not the %2 announced. It was deleted.")
            .arg(result.received)
            .arg(size);
    // Hashes what is on disk rather than what came over the network, so the written copy itself is
    // checked.
    if (SignatureCheck::sha256OfFile(path) != hash)
        return QCoreApplication::translate(
            "UpdateDownloads", "The update could not be verified: its SHA-256 does not match the "
                               "signed server file. It was deleted.");
    return {};
}

bool UpdateDownloads::installerUnchanged(const QString &path) const
{
    // Reads the whole file again, so the answer holds only for this moment; ask right before the
    // installer is started.
    return SignatureCheck::sha256OfFile(path) == m_installerHash;
}
