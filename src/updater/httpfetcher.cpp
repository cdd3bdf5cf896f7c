#include "httpfetcher.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpFetcher::HttpFetcher(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
}

void HttpFetcher::setProxy(const QString &host, const QString &port)
{
    if (host.trimmed().isEmpty())
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host.trimmed(),
                                          static_cast<quint16>(port.trimmed().toUInt())));
}

HttpFetcher::Result HttpFetcher::get(const QUrl &url, QIODevice &destination, qint64 maxBytes)
{
    Result result;
    m_aborted = false;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    m_reply = m_manager->get(request);
    bool begun = false;
    QEventLoop loop;
    connect(m_reply, &QNetworkReply::readyRead, this, [&] {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400)
            return; // an error page is no document
        if (!begun) {
            begun = true;
            emit documentBegin(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        }
        const QByteArray data = m_reply->readAll();
        result.received += data.size();
        if (maxBytes >= 0 && result.received > maxBytes) {
            result.tooLarge = true;
            m_reply->abort();
            return;
        }
        destination.write(data);
        emit documentData(result.received);
    });
    connect(m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!m_reply->isFinished())
        loop.exec(); // the window keeps handling input: Exit can abort

    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason =
        m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    result.aborted = m_aborted;
    if (status >= 400)
        result.failure = QStringLiteral("Failed : %1 %2").arg(status).arg(reason);
    else if (m_reply->error() != QNetworkReply::NoError && !result.tooLarge)
        result.failure = QStringLiteral("Failed : ") + m_reply->errorString();
    result.ok = result.failure.isEmpty() && !result.tooLarge && !m_aborted;
    if (!result.ok && result.failure.isEmpty())
        result.failure = m_aborted ? QStringLiteral("Failed : aborted")
                                   : QStringLiteral("Failed : the download was stopped");
    m_reply->deleteLater();
    m_reply = nullptr;
    return result;
}

void HttpFetcher::abort()
{
    m_aborted = true;
    if (m_reply)
        m_reply->abort();
}
