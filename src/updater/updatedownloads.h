#pragma once

#include "inifile.h"

#include <QByteArray>
#include <QString>

class HttpFetcher;

// The two downloads of an update, each checked before anything of it is used:
// the server file, which counts only once its signature proves who made it,
// then the installer it names, which must have the size and SHA-256 that the
// signed file gives.
class UpdateDownloads
{
public:
    // Limits of what the server sends.
    static constexpr qint64 maxServerFileBytes = 64 * 1024;
    static constexpr qint64 maxSignatureBytes = 4096;

    explicit UpdateDownloads(HttpFetcher &fetcher) : m_fetcher(fetcher) {}

    // Downloads the server file; false, with failure(), when it did not come
    // whole. Until it is accepted, the previous server file no longer counts.
    bool receiveServerFile(const QString &url);
    // Checks the received server file's signature with `publicKey` and its
    // values, then writes it to `path`; false, with failure(), when it cannot be
    // used.
    bool acceptServerFile(const QString &url, const QString &publicKey, const QString &path);
    // What the progress line shows after the server file: its size, or why it did
    // not come.
    QString serverFileProgress() const { return m_progress; }
    // The accepted server file; only its verified bytes count, never the file on
    // disk.
    const IniFile &server() const { return m_server; }

    // Downloads the installer that the accepted server file names to `path` and
    // checks its size and SHA-256; false, with failure(), when it cannot be
    // trusted or did not come.
    bool downloadInstaller(const QString &path);
    // Whether the installer at `path` is still the one that was checked.
    bool installerUnchanged(const QString &path) const;

    QString failure() const { return m_failure; }

private:
    // The installer's announced size and SHA-256; false when the server file
    // lacks either.
    bool announcedInstaller(qint64 &size, QString &hash) const;
    QString checkInstaller(const QString &path, qint64 size, const QString &hash);

    HttpFetcher &m_fetcher;
    QByteArray m_received;
    IniFile m_server;
    QString m_installerHash; // the accepted server file's Update_SHA256
    QString m_progress;
    QString m_failure;
};
