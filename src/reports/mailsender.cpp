/*
 * Sends the reports one after another through a single SmtpMailer and records how each one went in
 * the Outcome at the same index. run leaves the work to sendAll, whose local mailer is gone before
 * finished is emitted. A cancel from another thread arrives through the atomic flag that the loop
 * and the mailer share.
 */
#include "mailsender.h"

MailSender::MailSender(SmtpServer server, std::vector<Report> reports)
    : m_server(std::move(server)), m_reports(std::move(reports)), m_outcomes(m_reports.size())
{
}

void MailSender::run()
{
    sendAll();
    emit finished();
}

void MailSender::sendAll()
{
    SmtpMailer mailer(m_server);
    mailer.setCancelFlag(&m_cancelled);
    for (size_t i = 0; i < m_reports.size(); ++i) {
        Outcome &outcome = m_outcomes[i];
        // The loop goes on after a cancel so that the remaining reports are marked Cancelled
        // instead of staying NotTried.
        if (m_cancelled) {
            outcome.kind = Outcome::Cancelled;
            continue;
        }
        emit starting(static_cast<int>(i));
        std::string error;
        if (mailer.send(m_reports[i].message, error)) {
            outcome.kind = Outcome::Sent;
            continue;
        }
        outcome.failure = mailer.lastFailure();
        outcome.detail = QString::fromStdString(error);
        outcome.refusedAddress = QString::fromStdString(mailer.refusedRecipient());
        // The server may already hold the whole message when sending stops, so that doubt is kept
        // apart from a plain Cancelled or Failed.
        if (mailer.lastFailure() == SmtpMailer::Failure::Cancelled)
            outcome.kind =
                mailer.mayHaveBeenDelivered() ? Outcome::MayHaveBeenDelivered : Outcome::Cancelled;
        else if (mailer.loginRefused())
            outcome.kind = Outcome::LoginRefused;
        else
            outcome.kind =
                mailer.mayHaveBeenDelivered() ? Outcome::MayHaveBeenDelivered : Outcome::Failed;
        if (mailer.loginRefused()) {
            // Every further report would be refused as well.
            for (size_t j = i + 1; j < m_reports.size(); ++j)
                m_outcomes[j].kind = Outcome::LoginRefused;
            break;
        }
    }
}
