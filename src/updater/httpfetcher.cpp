/*
 * Makes an asynchronous network transfer look like one blocking call. get() starts the request and
 * runs a local event loop while handlers on the reply check, count and write the data; once the
 * reply has finished, settle() turns what they noted into a result. m_reply is set only while a
 * transfer runs and is shared with abort() and busy(), so a second get() must wait until the first
 * has returned.
 */
#include "httpfetcher.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

HttpFetcher::HttpFetcher(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
}

void HttpFetcher::setProxy(const QString &host, const QString &port)
{
    // NoProxy is set explicitly, so a proxy set for the whole application is not used either. The
    // port must fit 16 bits, as the cast keeps no more.
    if (host.trimmed().isEmpty())
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host.trimmed(),
                                          static_cast<quint16>(port.trimmed().toUInt())));
}

HttpFetcher::Result HttpFetcher::get(const QUrl &url, QIODevice &destination, qint64 maxBytes)
{
    Result result;
    // Clears an abort left from before, which would otherwise make this transfer count as aborted.
    m_aborted = false;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    m_reply = m_manager->get(request);
    // Qt reads from the socket only as far as this buffer; the limits below see every byte.
    m_reply->setReadBufferSize(readBufferBytes);
    bool begun = false;
    int status = 0;
    QString reason;
    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    // The handlers capture locals by reference, which holds because get() returns only after the
    // reply has finished. The flag is set first so that settle() can tell a stall from other
    // cancelled transfers.
    connect(&stall, &QTimer::timeout, this, [&] {
        result.stalled = true;
        m_reply->abort();
    });
    stall.start(m_stallMs);

    // Stays 0 until the headers arrive, and also when no connection was made; the first status
    // other than 0 is kept.
    auto readStatus = [&] {
        if (status == 0) {
            status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        }
        return status;
    };
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [&] {
        stall.start(m_stallMs);
        if (readStatus() >= 400)
            m_reply->abort(); // an error page is no document: its body is not read
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [&] {
        stall.start(m_stallMs);
        if (readStatus() >= 400) {
            m_reply->abort();
            return;
        }
        // Announced with the first data, so an empty document gives no documentBegin. Without a
        // length header the signal carries 0.
        if (!begun) {
            begun = true;
            emit documentBegin(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        }
        const QByteArray data = m_reply->readAll();
        result.received += data.size();
        // The block that crosses the limit is counted but not written: with a limit of 1000 and
        // 900 received, a block of 200 stops the transfer at 1100 and leaves 900 written.
        if (maxBytes >= 0 && result.received > maxBytes) {
            result.tooLarge = true;
            m_reply->abort();
            return;
        }
        if (destination.write(data) != data.size()) {
            result.writeFailed = true;
            result.failure =
                tr("Failed : the file could not be written (%1)").arg(destination.errorString());
            m_reply->abort();
            return;
        }
        emit documentData(result.received);
    });
    connect(m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply already finished will not emit finished() again, and the loop would then wait
    // forever.
    if (!m_reply->isFinished())
        loop.exec(); // the window keeps handling input: Exit can abort
    stall.stop();

    readStatus();
    // Has to come before m_reply is cleared, since settle() asks it for the error.
    settle(result, status, reason);
    m_reply->deleteLater();
    m_reply = nullptr;
    return result;
}

// The order matters: abort() leaves a general "cancelled" error on the reply, so the specific
// causes are tested first. A 404 thus reads "Failed : 404 Not Found" although its transfer was
// aborted.
void HttpFetcher::settle(Result &result, int status, const QString &reason) const
{
    result.aborted = m_aborted;
    // A failure of the destination itself is already said best.
    if (!result.failure.isEmpty()) {
    } else if (status >= 400) {
        result.failure = tr("Failed : %1 %2").arg(QString::number(status), reason);
    } else if (result.stalled) {
        result.failure =
            tr("Failed : the server sent nothing for %1 seconds").arg(m_stallMs / 1000.0);
    } else if (m_reply->error() != QNetworkReply::NoError && !result.tooLarge) {
        result.failure = tr("Failed : %1").arg(m_reply->errorString());
    }
    result.ok = result.failure.isEmpty() && !result.tooLarge && !m_aborted;
    if (!result.ok && result.failure.isEmpty())
        result.failure =
            m_aborted ? tr("Failed : aborted") : tr("Failed : the download was stopped");
}

// Without a running transfer this only sets the flag, which the next get() clears.
void HttpFetcher::abort()
{
    m_aborted = true;
    if (m_reply)
        m_reply->abort();
}
