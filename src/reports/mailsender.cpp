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
    mailer.SetCancelFlag(&m_cancelled);
    for (size_t i = 0; i < m_reports.size(); ++i) {
        Outcome &outcome = m_outcomes[i];
        if (m_cancelled) {
            outcome.kind = Outcome::Cancelled;
            continue;
        }
        emit starting(static_cast<int>(i));
        std::string error;
        if (mailer.Send(m_reports[i].message, error)) {
            outcome.kind = Outcome::Sent;
            continue;
        }
        outcome.failure = mailer.LastFailure();
        outcome.detail = QString::fromStdString(error);
        outcome.refusedAddress = QString::fromStdString(mailer.RefusedRecipient());
        if (mailer.LastFailure() == SmtpMailer::Failure::Cancelled)
            outcome.kind =
                mailer.MayHaveBeenDelivered() ? Outcome::MayHaveBeenDelivered : Outcome::Cancelled;
        else if (mailer.LoginRefused())
            outcome.kind = Outcome::LoginRefused;
        else
            outcome.kind =
                mailer.MayHaveBeenDelivered() ? Outcome::MayHaveBeenDelivered : Outcome::Failed;
        if (mailer.LoginRefused()) {
            // Every further report would be refused as well.
            for (size_t j = i + 1; j < m_reports.size(); ++j)
                m_outcomes[j].kind = Outcome::LoginRefused;
            break;
        }
    }
}
