// 100 e-mailed reports of a 30-student class (2 terms of 3 categories of 5 assignments) sent
// through one STARTTLS connection with login to a real SMTP server on this machine (the tests'
// aiosmtpd server, which also writes every message to disk): the reports built and sent.

#include "samplegradebook.h"
#include "smtpmailer.h"
#include "smtptestserver.h"
#include "studentreport.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace
{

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
    SmtpServer smtp;
    smtp.host = "127.0.0.1";
    smtp.port = server.port();
    smtp.user = SmtpTestServer::user().toStdString();
    smtp.password = SmtpTestServer::password().toStdString();
    smtp.from = "teacher@school.example";
    smtp.caFile = server.certificate().toStdString();
    for (auto _ : state) {
        SmtpMailer mailer(smtp);
        for (int i = 0; i < 100; ++i) {
            const StudentReport report = BuildStudentReport(data, i % 30);
            std::string error;
            if (!mailer.Send({{"parent@example.org"},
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
