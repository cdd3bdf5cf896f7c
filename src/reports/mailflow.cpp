#include "mailflow.h"

#include "cemailsettingsdlg.h"
#include "cfeedbackdlg.h"
#include "cprintselectdlg.h"
#include "cquillanedoc.h"
#include "creportpreviewdlg.h"
#include "mailpassword.h"
#include "mailsender.h"
#include "printflow.h"
#include "quillanesettings.h"
#include "reporttexts.h"
#include "smtpmailer.h"
#include "studentreport.h"
#include "userinteraction.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>

#include <algorithm>
#include <thread>

namespace MailFlow
{
namespace
{
SmtpServer serverOf(const QuillaneSettings::EmailSettings &email)
{
    SmtpServer server;
    server.host = email.server.toStdString();
    server.port = email.port;
    server.security = static_cast<SmtpServer::Security>(email.security);
    server.user = email.user.toStdString();
    server.from = email.from.toStdString();
    server.caFile = email.caFile.toStdString();
    server.timeoutSeconds = email.timeoutSeconds;
    return server;
}

// Runs xdg-email with `arguments`; says what went wrong when it could not hand the message over.
bool handToMailProgram(const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        UserInteraction::current().tell(ReportTexts::noMailProgram());
        return false;
    }
    // Owned by the application: a mail program that stays in the foreground keeps running.
    auto *process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        UserInteraction::current().tellWithDetails(ReportTexts::mailProgramFailed(),
                                                   process->errorString());
        process->deleteLater();
        return false;
    }
    if (process->waitForFinished(10000) &&
        (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)) {
        // xdg-email says 3 when the desktop has no mail program for it to start.
        const bool noProgram =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 3;
        const QString output = QString::fromLocal8Bit(process->readAllStandardError() +
                                                      process->readAllStandardOutput())
                                   .trimmed();
        UserInteraction::current().tellWithDetails(
            noProgram ? ReportTexts::noMailProgramSetUp() : ReportTexts::mailProgramFailed(),
            QCoreApplication::translate("MailFlow", "xdg-email ended with code %1.\n%2")
                .arg(process->exitCode())
                .arg(output));
        return false;
    }
    return true;
}
// What became of a report that did not simply go out, in the summary's words.
QString outcomeText(const MailSender::Outcome &outcome, long timeoutSeconds)
{
    switch (outcome.kind) {
    case MailSender::Outcome::Cancelled:
    case MailSender::Outcome::NotTried:
        return ReportTexts::cancelledBeforeSending();
    case MailSender::Outcome::LoginRefused:
        return ReportTexts::loginRefused();
    case MailSender::Outcome::Failed:
        if (!outcome.refusedAddress.isEmpty())
            return ReportTexts::notSentBecause(ReportTexts::addressRefused(outcome.refusedAddress),
                                               outcome.detail);
        break;
    case MailSender::Outcome::MayHaveBeenDelivered:
        return ReportTexts::mayHaveBeenDelivered(
            ReportTexts::mailFailure(outcome.failure, timeoutSeconds), outcome.detail);
    default:
        break;
    }
    return ReportTexts::notSentBecause(ReportTexts::mailFailure(outcome.failure, timeoutSeconds),
                                       outcome.detail);
}

// What the summary of a run needs besides the outcomes: copies, never the document's records.
struct SummaryParts {
    std::vector<QStringList> lines;    // one list a student, the addresses that are none so far
    std::vector<size_t> reportStudent; // the student (position in lines) of each report
    QString user;                      // the login, whose password is remembered or forgotten
    QString serverName;
    QString password;
    bool typed = false; // the password was typed in this run
};

// One run of e-mail reports on its way: the sender on a thread of its own, the progress
// dialog, and what the summary needs. The application owns it, not a window or a document: it
// holds no reference to either, so a gradebook (or the whole window) may close while mail is
// in flight. The window's thread never waits for the mail thread: Cancel returns control at
// once, and the summary follows when the thread has ended (it then has nothing left to do, so
// joining it takes no time). The run deletes itself after the summary.
class MailRun : public QObject
{
public:
    MailRun(const SmtpServer &server, std::vector<MailSender::Report> reports, SummaryParts summary)
        : QObject(QCoreApplication::instance()), m_sender(server, std::move(reports)),
          m_timeoutSeconds(server.timeoutSeconds), m_summary(std::move(summary))
    {
        QObject::connect(&m_sender, &MailSender::finished, this, [this] { end(); });
    }
    // Only when the application ends with mail in flight: the report on its way stops within
    // a second, and a connection gets a few seconds for its QUIT at most.
    ~MailRun() override
    {
        if (m_worker.joinable()) {
            m_sender.cancel();
            m_worker.join();
        }
        delete m_progress;
    }

    // Shows the progress from the first report on, and starts the thread.
    void start(QWidget *parent)
    {
        const int count = static_cast<int>(m_sender.reports().size());
        m_progress = new QProgressDialog(ReportTexts::sendingReports(), QObject::tr("Cancel"), 0,
                                         count, parent);
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        QObject::connect(&m_sender, &MailSender::starting, m_progress, [this, count](int index) {
            m_progress->setLabelText(ReportTexts::sendingReportTo(
                m_sender.reports()[size_t(index)].student, index + 1, count));
            m_progress->setValue(index);
        });
        QObject::connect(m_progress, &QProgressDialog::canceled, this, [this] { cancel(); });
        m_progress->setValue(0);
        m_worker = std::thread([this] { m_sender.run(); });
    }
    // Quit when the run no longer needs the window's attention: at Cancel, or at its end.
    QPointer<QEventLoop> waiting;

private:
    void cancel()
    {
        m_sender.cancel();
        if (m_progress)
            m_progress->hide();
        if (waiting)
            waiting->quit();
    }
    void end()
    {
        m_worker.join(); // the thread has emitted its last signal
        // Later: this may run inside the dialog's own setValue, which lets events through.
        if (m_progress) {
            m_progress->hide();
            m_progress->deleteLater();
        }
        showSummary();
        if (waiting)
            waiting->quit();
        deleteLater();
    }
    void showSummary();

    MailSender m_sender;
    std::thread m_worker;
    QPointer<QProgressDialog> m_progress;
    long m_timeoutSeconds;
    SummaryParts m_summary;
};

void MailRun::showSummary()
{
    std::vector<QStringList> &lines = m_summary.lines;
    int sent = 0;
    bool loginWorked = false;
    bool loginRefused = false;
    for (size_t r = 0; r < m_sender.outcomes().size(); ++r) {
        const MailSender::Outcome &outcome = m_sender.outcomes()[r];
        sent += outcome.kind == MailSender::Outcome::Sent ? 1 : 0;
        loginWorked = loginWorked || outcome.kind == MailSender::Outcome::Sent ||
                      outcome.kind == MailSender::Outcome::Failed ||
                      outcome.kind == MailSender::Outcome::MayHaveBeenDelivered;
        loginRefused = loginRefused || outcome.kind == MailSender::Outcome::LoginRefused;
        if (outcome.kind != MailSender::Outcome::Sent)
            lines[m_summary.reportStudent[r]].append(m_sender.reports()[r].student +
                                                     QStringLiteral(": ") +
                                                     outcomeText(outcome, m_timeoutSeconds));
    }
    if (loginRefused)
        MailPassword::forget(m_summary.user, m_summary.serverName);
    else if (m_summary.typed && loginWorked)
        MailPassword::remember(m_summary.user, m_summary.serverName, m_summary.password);
    QStringList notSent;
    for (const QStringList &studentLines : lines)
        notSent += studentLines;
    UserInteraction::current().tell(ReportTexts::reportsSent(sent, notSent));
}

// The reports of a run, made from the records before anything goes out, and the summary's
// lines so far (addresses that are none), one list a student so that they stay in order.
struct Outgoing {
    std::vector<QStringList> lines;
    std::vector<MailSender::Report> reports;
    std::vector<size_t> reportStudent; // the student (position in the run) of each report
};

Outgoing makeReports(const PrintoutData &data, const QuillaneSettings::EmailSettings &email)
{
    Outgoing out;
    out.lines.resize(data.students.size());
    for (size_t i = 0; i < data.students.size(); ++i) {
        const CStudent &student = data.cls->GetStudent(data.students[i]);
        const QString name =
            QString::fromStdString(student.m_strFirstName + " " + student.m_strLastName);
        MailMessage message;
        std::vector<std::string> refused;
        SmtpMailer::splitAddresses(email.sendMode == 0 ? student.m_strParentEmail
                                                       : email.address.toStdString(),
                                   message.to, refused);
        for (const std::string &address : refused)
            out.lines[i].append(name + QStringLiteral(": ") +
                                ReportTexts::notSentToAddress(QString::fromStdString(address)));
        if (message.to.empty()) {
            if (refused.empty())
                out.lines[i].append(name + QStringLiteral(": ") + ReportTexts::noParentAddress());
            continue;
        }
        if (email.carbonCopy)
            message.cc = email.carbonAddress.toStdString();
        message.subject = email.subject.toStdString();
        StudentReport report = BuildStudentReport(data, data.students[i]);
        message.text = std::move(report.text);
        message.html = std::move(report.html);
        out.reports.push_back({name, std::move(message)});
        out.reportStudent.push_back(i);
    }
    return out;
}

} // namespace

void sendReports(CQuillaneDoc &doc, QuillaneSettings &settings, QWidget *parent)
{
    UserInteraction &ui = UserInteraction::current();
    CPrintSelectDlg select(doc, CPrintSelectDlg::EmailReport, parent);
    if (ui.runDialog(select) != QDialog::Accepted)
        return;
    CEmailSettingsDlg settingsDialog(settings, parent);
    if (ui.runDialog(settingsDialog) != QDialog::Accepted)
        return;
    const QuillaneSettings::EmailSettings email = settings.emailSettings();
    const PrintoutData data = PrintFlow::printoutData(doc, settings);
    // Every message is made here, from the records, before anything goes out.
    Outgoing outgoing = makeReports(data, email);
    const std::vector<MailSender::Report> &reports = outgoing.reports;

    if (!reports.empty()) {
        CReportPreviewDlg preview(reports.front().student,
                                  QString::fromStdString(reports.front().message.html),
                                  static_cast<int>(reports.size()), parent);
        if (ui.runDialog(preview) != QDialog::Accepted)
            return;
    }
    SmtpServer server = serverOf(email);
    bool typed = false;
    if (!email.user.isEmpty()) {
        const std::optional<QString> password =
            MailPassword::obtain(email.user, email.server, typed, parent);
        if (!password)
            return;
        server.password = password->toStdString();
    }

    SummaryParts summary{std::move(outgoing.lines),
                         std::move(outgoing.reportStudent),
                         email.user,
                         email.server,
                         QString::fromStdString(server.password),
                         typed};
    QPointer<MailRun> run = new MailRun(server, std::move(outgoing.reports), std::move(summary));
    // Until the run ends or is cancelled; a cancelled run sums up when its thread has ended.
    QEventLoop loop;
    run->waiting = &loop;
    run->start(parent);
    loop.exec();
    if (run)
        run->waiting = nullptr;
}

void sendGradebook(CQuillaneDoc &doc)
{
    if ((doc.path().isEmpty() || doc.IsModified()) && !doc.save())
        return;
    if (doc.path().isEmpty())
        return;
    if (handToMailProgram({QStringLiteral("--attach"), doc.path()}))
        UserInteraction::current().tell(ReportTexts::gradebookAttached(doc.path()));
}

void sendFeedback(const QString &address, QWidget *parent)
{
    CFeedbackDlg dialog(address, parent);
    if (UserInteraction::current().runDialog(dialog) != QDialog::Accepted)
        return;
    if (handToMailProgram({QStringLiteral("--subject"), QStringLiteral("Feedback"),
                           QStringLiteral("--body"), dialog.message(), address}))
        UserInteraction::current().tell(ReportTexts::feedbackHanded());
}
} // namespace MailFlow
