#include "mailflow.h"

#include "cemailsettingsdlg.h"
#include "cfeedbackdlg.h"
#include "cprintselectdlg.h"
#include "cquillanedoc.h"
#include "mailpassword.h"
#include "printflow.h"
#include "quillanesettings.h"
#include "reporttexts.h"
#include "smtpmailer.h"
#include "studentreport.h"
#include "userinteraction.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>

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
        UserInteraction::current().tell(ReportTexts::mailProgramFailed(process->errorString()));
        process->deleteLater();
        return false;
    }
    if (process->waitForFinished(10000) &&
        (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)) {
        const QString output = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        UserInteraction::current().tell(ReportTexts::mailProgramFailed(
            output.isEmpty()
                ? QStringLiteral("xdg-email ended with code %1").arg(process->exitCode())
                : output));
        return false;
    }
    return true;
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
    SmtpServer server = serverOf(email);
    bool typed = false;
    if (!email.user.isEmpty()) {
        const std::optional<QString> password =
            MailPassword::obtain(email.user, email.server, typed, parent);
        if (!password)
            return;
        server.password = password->toStdString();
    }

    const PrintoutData data = PrintFlow::printoutData(doc, settings);
    SmtpMailer mailer(server);
    QProgressDialog progress(ReportTexts::sendingReports(), QObject::tr("Cancel"), 0,
                             static_cast<int>(data.students.size()), parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    int sent = 0;
    bool loginWorked = false;
    QStringList notSent;
    for (size_t i = 0; i < data.students.size(); ++i) {
        progress.setValue(static_cast<int>(i));
        QCoreApplication::processEvents();
        const CStudent &student = data.cls->GetStudent(data.students[i]);
        const QString name =
            QString::fromStdString(student.m_strFirstName + " " + student.m_strLastName);
        if (progress.wasCanceled()) {
            notSent.append(name + QStringLiteral(": ") + ReportTexts::cancelledBeforeSending());
            continue;
        }
        MailMessage message;
        message.to = email.sendMode == 0 ? student.m_strParentEmail : email.address.toStdString();
        if (message.to.empty()) {
            notSent.append(name + QStringLiteral(": ") + ReportTexts::noParentAddress());
            continue;
        }
        if (email.carbonCopy)
            message.cc = email.carbonAddress.toStdString();
        message.subject = email.subject.toStdString();
        StudentReport report = BuildStudentReport(data, data.students[i]);
        message.text = std::move(report.text);
        message.html = std::move(report.html);
        std::string error;
        if (mailer.Send(message, error)) {
            ++sent;
            loginWorked = true;
            continue;
        }
        if (mailer.LoginRefused()) {
            // Every further report would be refused as well.
            MailPassword::forget(email.user, email.server);
            for (size_t j = i; j < data.students.size(); ++j) {
                const CStudent &rest = data.cls->GetStudent(data.students[j]);
                notSent.append(
                    QString::fromStdString(rest.m_strFirstName + " " + rest.m_strLastName) +
                    QStringLiteral(": ") + ReportTexts::loginRefused());
            }
            break;
        }
        loginWorked = true; // the login, if any, went through: this message failed on its own
        notSent.append(name + QStringLiteral(": ") + QString::fromStdString(error));
    }
    progress.setValue(progress.maximum());
    if (typed && loginWorked)
        MailPassword::remember(email.user, email.server, QString::fromStdString(server.password));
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
