#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// Downloads over HTTP or HTTPS (certificates checked), directly or through an HTTP proxy.
// A download returns when it is complete while the window goes on handling input, so that
// it can be aborted. What a server sends is never trusted to end: every download has a size
// limit, Qt buffers little of it at a time, an error reply's body is not read, and a server
// that stops sending is given up on.
class HttpFetcher : public QObject
{
    Q_OBJECT
public:
    struct Result {
        bool ok = false;
        bool aborted = false;
        bool tooLarge = false;    // more bytes arrived than were allowed
        bool stalled = false;     // nothing arrived for the stall timeout
        bool writeFailed = false; // the destination did not take the data
        qint64 received = 0;
        QString failure; // "Failed : 404 Not Found", or the network's or the file's reason
    };

    explicit HttpFetcher(QObject *parent = nullptr);

    // An empty host means a direct connection.
    void setProxy(const QString &host, const QString &port);
    // How long a transfer may go without receiving anything; 30 s unless set.
    void setStallTimeout(int milliseconds) { m_stallMs = milliseconds; }
    // Writes the document into `destination`; `maxBytes` < 0 allows any size.
    Result get(const QUrl &url, QIODevice &destination, qint64 maxBytes = -1);
    void abort();
    bool busy() const { return m_reply != nullptr; }

    // What Qt may hold of a reply before it is read.
    static constexpr qint64 readBufferBytes = 64 * 1024;

signals:
    void documentBegin(qint64 contentLength);
    void documentData(qint64 received);

private:
    // Sets whether the finished transfer succeeded and, where it did not, says why.
    void settle(Result &result, int status, const QString &reason) const;

    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    bool m_aborted = false;
    int m_stallMs = 30000;
};
