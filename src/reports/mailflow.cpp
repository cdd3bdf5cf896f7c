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
    case MailSender::Outcome::MayHaveBeenDelivered:
        return ReportTexts::mayHaveBeenDelivered(
            ReportTexts::mailFailure(outcome.failure, timeoutSeconds), outcome.detail);
    default:
        return ReportTexts::notSentBecause(
            ReportTexts::mailFailure(outcome.failure, timeoutSeconds), outcome.detail);
    }
}

// Runs `sender` on a thread of its own while the window shows its progress from the first
// report on; Cancel stops the report on its way within a second.
void runWithProgress(MailSender &sender, QWidget *parent)
{
    const int count = static_cast<int>(sender.reports().size());
    QProgressDialog progress(ReportTexts::sendingReports(), QObject::tr("Cancel"), 0, count,
                             parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QEventLoop loop;
    QObject::connect(&sender, &MailSender::starting, &progress, [&](int index) {
        progress.setLabelText(ReportTexts::sendingReportTo(sender.reports()[size_t(index)].student,
                                                           index + 1, count));
        progress.setValue(index);
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &sender, [&] { sender.cancel(); });
    QObject::connect(&sender, &MailSender::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    progress.setValue(0);
    std::thread worker([&sender] { sender.run(); });
    loop.exec();
    worker.join();
    progress.setValue(count);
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
        SmtpMailer::SplitAddresses(email.sendMode == 0 ? student.m_strParentEmail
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
    std::vector<QStringList> &lines = outgoing.lines;
    std::vector<MailSender::Report> &reports = outgoing.reports;
    const std::vector<size_t> &reportStudent = outgoing.reportStudent;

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

    MailSender sender(server, std::move(reports));
    runWithProgress(sender, parent);

    int sent = 0;
    bool loginWorked = false;
    for (size_t r = 0; r < sender.outcomes().size(); ++r) {
        const MailSender::Outcome &outcome = sender.outcomes()[r];
        sent += outcome.kind == MailSender::Outcome::Sent ? 1 : 0;
        loginWorked = loginWorked || outcome.kind == MailSender::Outcome::Sent ||
                      outcome.kind == MailSender::Outcome::Failed ||
                      outcome.kind == MailSender::Outcome::MayHaveBeenDelivered;
        if (outcome.kind != MailSender::Outcome::Sent)
            lines[reportStudent[r]].append(sender.reports()[r].student + QStringLiteral(": ") +
                                           outcomeText(outcome, server.timeoutSeconds));
    }
    const bool loginRefused = std::any_of(
        sender.outcomes().begin(), sender.outcomes().end(),
        [](const MailSender::Outcome &o) { return o.kind == MailSender::Outcome::LoginRefused; });
    if (loginRefused)
        MailPassword::forget(email.user, email.server);
    else if (typed && loginWorked)
        MailPassword::remember(email.user, email.server, QString::fromStdString(server.password));
    QStringList notSent;
    for (const QStringList &studentLines : lines)
        notSent += studentLines;
    ui.tell(ReportTexts::reportsSent(sent, notSent));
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
