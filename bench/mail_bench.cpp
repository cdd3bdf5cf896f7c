// 100 e-mailed reports of a 30-student class (2 terms of 3 categories of 5 assignments) sent
// through one STARTTLS connection with login to a real SMTP server on this machine (the tests'
// aiosmtpd server, which also writes every message to disk): the reports built and sent.

#include "mailsender.h"
#include "samplegradebook.h"
#include "smtpmailer.h"
#include "smtptestserver.h"
#include "studentreport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

namespace
{

// The test server as the mailer sees it: STARTTLS with its certificate, and the login.
SmtpServer serverOf(const SmtpTestServer &server)
{
    SmtpServer smtp;
    smtp.host = "127.0.0.1";
    smtp.port = server.port();
    smtp.user = SmtpTestServer::user().toStdString();
    smtp.password = SmtpTestServer::password().toStdString();
    smtp.from = "teacher@school.example";
    smtp.caFile = server.certificate().toStdString();
    return smtp;
}

void sendHundredReports(benchmark::State &state)
{
    SmtpTestServer server;
    if (!server.running()) {
        state.SkipWithError("the SMTP server did not start");
        return;
    }
    const Gradebook gradebook = makeSampleGradebook(
        {.students = 30, .terms = 2, .categories = 3, .assignments = 5, .attendanceDates = 0});
    PrintoutData data;
    data.cls = &gradebook.cls;
    data.term = 1;
    data.items = {1, 2, 3};
    const SmtpServer smtp = serverOf(server);
    for (auto _ : state) {
        SmtpMailer mailer(smtp);
        for (int i = 0; i < 100; ++i) {
            const StudentReport report = BuildStudentReport(data, i % 30);
            std::string error;
            if (!mailer.send({{"parent@example.org"},
                              "office@school.example",
                              "Grades",
                              report.text,
                              report.html},
                             error)) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
}
BENCHMARK(sendHundredReports)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's side of a run against a server that never answers: the event loop's longest
// pause between ticks of a 5 ms timer while reports wait on the mail thread, and how long a
// Cancel takes to end the run.
void windowWhileTheServerStalls(benchmark::State &state)
{
    SmtpTestServer server({.stall = "parent@example.org"});
    if (!server.running()) {
        state.SkipWithError("the SMTP server did not start");
        return;
    }
    const SmtpServer smtp = serverOf(server);
    std::vector<MailSender::Report> reports(30);
    for (MailSender::Report &report : reports)
        report.message = {{"parent@example.org"}, {}, "Grades", "text", "<p>html</p>"};
    qint64 longest = 0, cancelToEnd = 0;
    for (auto _ : state) {
        MailSender sender(smtp, reports);
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, cancelledAt = -1;
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            if (now > 2000 && cancelledAt < 0) {
                cancelledAt = now;
                sender.cancel();
            }
        });
        QObject::connect(&sender, &MailSender::finished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        tick.start();
        std::thread worker([&sender] { sender.run(); });
        loop.exec();
        worker.join();
        cancelToEnd = clock.elapsed() - cancelledAt;
    }
    state.counters["longest_pause_ms"] = static_cast<double>(longest);
    state.counters["cancel_to_end_ms"] = static_cast<double>(cancelToEnd);
}
BENCHMARK(windowWhileTheServerStalls)->Unit(benchmark::kMillisecond)->Iterations(1);

// A server that reads each message whole and then never answers again (not even QUIT): the
// whole run of 5 reports with a 2 s time-out, and, with the usual 30 s, how long the mail thread
// takes to end after a Cancel in that silence.
void serverSilentAfterTheBody(benchmark::State &state)
{
    SmtpTestServer server({.stallAfterBody = "*"});
    if (!server.running()) {
        state.SkipWithError("the SMTP server did not start");
        return;
    }
    std::vector<MailSender::Report> reports(5);
    for (MailSender::Report &report : reports)
        report.message = {{"parent@example.org"}, {}, "Grades", "text", "<p>html</p>"};
    qint64 run = 0, cancelToEnd = 0;
    for (auto _ : state) {
        SmtpServer smtp = serverOf(server);
        smtp.timeoutSeconds = 2;
        QElapsedTimer clock;
        clock.start();
        MailSender(smtp, reports).run();
        run = clock.elapsed();

        smtp.timeoutSeconds = 30;
        MailSender sender(smtp, {reports.front()});
        const qsizetype stalledBefore = server.stalled().size();
        std::thread worker([&sender] { sender.run(); });
        while (server.stalled().size() == stalledBefore)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        clock.restart();
        sender.cancel();
        worker.join();
        cancelToEnd = clock.elapsed();
    }
    state.counters["run_of_5_ms"] = static_cast<double>(run);
    state.counters["cancel_to_end_ms"] = static_cast<double>(cancelToEnd);
}
BENCHMARK(serverSilentAfterTheBody)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
