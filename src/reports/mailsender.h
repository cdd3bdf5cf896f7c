#pragma once

#include "smtpmailer.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <vector>

// Sends finished reports through one SMTP connection on a thread of its own, so that the
// window stays responsive however slow the server is. It touches no records: it gets the
// messages made, and says how each one went.
class MailSender : public QObject
{
    Q_OBJECT
public:
    struct Report {
        QString student; // the name the summary uses
        MailMessage message;
    };
    struct Outcome {
        enum Kind { Sent, Failed, MayHaveBeenDelivered, Cancelled, LoginRefused, NotTried };
        Kind kind = NotTried;
        SmtpMailer::Failure failure = SmtpMailer::Failure::None;
        QString detail;         // libcurl's words
        QString refusedAddress; // the recipient the server refused, when it refused one
    };

    MailSender(SmtpServer server, std::vector<Report> reports);

    // Sends every report in order, stopping at a refused login or a Cancel; blocks the
    // calling thread, which must not be the window's. The connection is closed before
    // `finished`: after it, the thread has nothing left to do.
    void run();
    // Safe from any thread: the message on its way stops within a second, and no other starts.
    void cancel() { m_cancelled = true; }
    const std::vector<Report> &reports() const { return m_reports; }
    const std::vector<Outcome> &outcomes() const { return m_outcomes; }

signals:
    // Report `index` is about to go out.
    void starting(int index);
    void finished();

private:
    void sendAll();

    SmtpServer m_server;
    std::vector<Report> m_reports;
    std::vector<Outcome> m_outcomes;
    std::atomic<bool> m_cancelled = false;
};
