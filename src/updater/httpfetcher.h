#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// Downloads over HTTP or HTTPS (certificates checked), directly or through an HTTP proxy.
// A download returns when it is complete while the window goes on handling input, so that
// it can be aborted.
class HttpFetcher : public QObject
{
    Q_OBJECT
public:
    struct Result {
        bool ok = false;
        bool aborted = false;
        bool tooLarge = false; // more bytes arrived than were allowed
        qint64 received = 0;
        QString failure; // "Failed : 404 Not Found", or the network's reason
    };

    explicit HttpFetcher(QObject *parent = nullptr);

    // An empty host means a direct connection.
    void setProxy(const QString &host, const QString &port);
    // Writes the document into `destination`; `maxBytes` < 0 allows any size.
    Result get(const QUrl &url, QIODevice &destination, qint64 maxBytes = -1);
    void abort();
    bool busy() const { return m_reply != nullptr; }

signals:
    void documentBegin(qint64 contentLength);
    void documentData(qint64 received);

private:
    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    bool m_aborted = false;
};
