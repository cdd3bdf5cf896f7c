#include "cemailsettingsdlg.h"
#include "cfeedbackdlg.h"
#include "cprintselectdlg.h"
#include "creportpreviewdlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "mailflow.h"
#include "mailpassword.h"
#include "reporttexts.h"
#include "smtptestserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QInputDialog>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTimer>

namespace
{

// Chooses students and categories in the e-mail mode of the Print dialog.
ScriptedInteraction::DialogHandler chooseReports(std::vector<int> students,
                                                 std::vector<int> categories)
{
    // The lists are captured by copy because the handler runs later, when the dialog opens, and
    // the arguments are gone by then. Students are cleared before the given rows are selected, but
    // categories are added to the dialog's own first choice. An empty category list therefore
    // keeps that choice, which is every category, and no question about missing categories comes
    // up.
    return [=](QDialog &dialog) {
        auto &select = dynamic_cast<CPrintSelectDlg &>(dialog);
        EXPECT_EQ(select.windowTitle(), "Send E-Mail Report");
        select.studentList()->clearSelection();
        for (int row : students)
            select.studentList()->item(row)->setSelected(true);
        for (int row : categories)
            select.itemList()->item(row)->setSelected(true);
        select.accept();
        return select.result();
    };
}

// Serves any dialog that needs no input, here the settings and the preview. It returns the
// dialog's own result, not a fixed Accepted, so a dialog whose accept() refuses its contents is
// not taken as confirmed.
ScriptedInteraction::DialogHandler pressOk()
{
    return [](QDialog &dialog) {
        dialog.accept();
        return dialog.result();
    };
}

// Checks on the way that the typed password is hidden. The cast to a reference throws if another
// dialog comes up at this place in the queue, so a wrong dialog order fails the test.
ScriptedInteraction::DialogHandler typePassword(const QString &password)
{
    return [=](QDialog &dialog) {
        auto &input = dynamic_cast<QInputDialog &>(dialog);
        EXPECT_EQ(input.textEchoMode(), QLineEdit::Password);
        input.setTextValue(password);
        input.accept();
        return input.result();
    };
}

// A value that is no array gives an empty list, and an element that is no string gives an empty
// string, so a missing field shows up as a failed comparison and not as a crash.
QStringList strings(const QJsonValue &array)
{
    QStringList result;
    for (const QJsonValue &value : array.toArray())
        result.append(value.toString());
    return result;
}

class Mail : public EditorFixture
{
protected:
    void SetUp() override
    {
        // No keyring answers here, on any machine: passwords stay in memory.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        // Each test is a run of its own: the password is asked for anew.
        MailPassword::forget(SmtpTestServer::user(), QStringLiteral("127.0.0.1"));
        Gradebook g = editorClass();
        const char *parents[] = {"ann.home@example.org", "bob.home@example.org",
                                 "cy.home@example.org"};
        for (int s = 0; s < 3; ++s)
            g.cls.GetStudent(s).m_strParentEmail = parents[s];
        // The addresses are put in before the gradebook is opened, so each test starts with them
        // as part of the document. Rows 0, 1 and 2 are Ann, Bob and Cy, which is the numbering
        // send() uses. Later changes go through edit().
        open(g);
        selectTerm(1);
    }
    // Points the settings at a server that is already running, since its port and certificate are
    // read from it. A failed ASSERT leaves this helper but not the test that called it. The
    // settings are built from defaults, so anything a test set before is lost.
    void useServer(const SmtpTestServer &server, bool carbonCopy = true)
    {
        ASSERT_TRUE(server.running());
        QuillaneSettings::EmailSettings email;
        email.server = QStringLiteral("127.0.0.1");
        email.port = server.port();
        email.user = SmtpTestServer::user();
        email.from = QStringLiteral("teacher@school.example");
        email.carbonCopy = carbonCopy;
        email.carbonAddress = QStringLiteral("office@school.example");
        email.caFile = server.certificate();
        settings.setEmailSettings(email);
    }
    // Queues the handlers in the order of the run: choice, settings, preview, password. Pass
    // askPassword as false when the password is still remembered from an earlier send, because the
    // password dialog does not come up then and its handler would stay in the queue. Handlers are
    // appended, so the same ui can serve several runs.
    void send(ScriptedInteraction &ui, std::vector<int> students, std::vector<int> categories,
              bool askPassword = true, QWidget *parent = nullptr)
    {
        ui.dialogs.push_back(chooseReports(std::move(students), std::move(categories)));
        ui.dialogs.push_back(pressOk()); // the settings
        ui.dialogs.push_back(pressOk()); // the preview: Send
        if (askPassword)
            ui.dialogs.push_back(typePassword(SmtpTestServer::password()));
        MailFlow::sendReports(*doc, settings, parent);
    }
    // Waits for the summary of a run that went on after sendReports returned.
    static bool waitForSummary(const ScriptedInteraction &ui)
    {
        // qWaitFor keeps the event loop going, which the summary needs to get through from the
        // mail thread. The limit of 60 seconds is twice the 30 seconds a silent server may take by
        // default. A false result means that no message came at all.
        return QTest::qWaitFor([&] { return !ui.messages.isEmpty(); }, 60000);
    }
};

TEST_F(Mail, EachReportGoesToItsOwnParentWithTheCopyAsProperMime)
{
    SmtpTestServer server;
    useServer(server);
    // A name full of markup: further down the HTML part must show it escaped, while the plain text
    // part must carry it unchanged.
    edit([](CClass &records) { records.GetStudent(2).m_strFirstName = "<b>Cy</b> & Co"; });
    ScriptedInteraction ui;
    send(ui, {0, 1, 2}, {0});
    EXPECT_EQ(ui.messages, QStringList{ReportTexts::reportsSent(3, {})});

    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 3);
    const QString parents[] = {"ann.home@example.org", "bob.home@example.org",
                               "cy.home@example.org"};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject &m = messages[i];
        SCOPED_TRACE(parents[i].toStdString());
        // The copy has to appear twice, as a recipient in the envelope, which decides who gets the
        // mail, and in the Cc header, which tells the parent about it.
        EXPECT_EQ(strings(m["rcpt_tos"]), (QStringList{parents[i], "office@school.example"}));
        EXPECT_EQ(m["to"].toString(), parents[i]);
        EXPECT_EQ(m["cc"].toString(), "office@school.example");
        EXPECT_EQ(m["from"].toString(), "teacher@school.example");
        EXPECT_EQ(m["mail_from"].toString(), "teacher@school.example");
        EXPECT_EQ(m["subject"].toString(), "Grades");
        EXPECT_TRUE(strings(m["types"]).contains("multipart/alternative"));
        EXPECT_TRUE(m["html"].toString().startsWith("<html><body><p><strong>"));
        EXPECT_TRUE(m["html"].toString().contains("<td><b>Homework</b></td>"));
        EXPECT_TRUE(m["text"].toString().contains("Homework"));
        EXPECT_FALSE(m["date"].toString().isEmpty());
        EXPECT_TRUE(m["message_id"].toString().endsWith("@school.example>"));
        EXPECT_TRUE(m["tls"].toBool());
        EXPECT_TRUE(m["login"].toBool());
        // One connection for the whole run.
        EXPECT_EQ(m["peer_port"].toInt(), messages[0]["peer_port"].toInt());
    }
    EXPECT_TRUE(messages[2]["html"].toString().contains("&lt;b&gt;Cy&lt;/b&gt; &amp; Co"));
    EXPECT_TRUE(messages[2]["text"].toString().startsWith("<b>Cy</b> & Co Oz (S3)"));

    // The password was asked for once in this run, and is in no file.
    send(ui, {0}, {}, false);
    // Three reports from the first run and one from this. No password handler was queued for the
    // second run, so it works only with the password kept in memory.
    EXPECT_EQ(server.messages().size(), 4);
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("s3cret")) << file.fileName().toStdString();
    }
}

TEST_F(Mail, SendModeOneSendsEveryReportToTheAddressUnderAnEncodedSubject)
{
    SmtpTestServer server;
    useServer(server, false);
    QuillaneSettings::EmailSettings email = settings.emailSettings();
    email.sendMode = 1;
    email.address = QStringLiteral("grades@school.example");
    email.subject = QStringLiteral("Noten für das Halbjahr");
    settings.setEmailSettings(email);
    ScriptedInteraction ui;
    send(ui, {0, 2}, {0, 1});
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 2);
    // isNull() is true for a key that is present with a null value, not for a missing key, so the
    // server must have recorded that there was no Cc header. The subject is compared in decoded
    // form, and raw_headers shows that it travelled as a Base64 encoded word, which a header needs
    // for the ü.
    for (const QJsonObject &m : messages) {
        EXPECT_EQ(strings(m["rcpt_tos"]), QStringList{"grades@school.example"});
        EXPECT_TRUE(m["cc"].isNull());
        EXPECT_EQ(m["subject"].toString(), "Noten für das Halbjahr");
        EXPECT_TRUE(m["raw_headers"].toString().contains("Subject: =?UTF-8?B?"));
    }
    // The second message belongs to row 2, the second student chosen, although both went to the
    // same address.
    EXPECT_TRUE(messages[1]["html"].toString().contains("Cy Oz (S3)"));
}

TEST_F(Mail, TheSummaryNamesEachReportThatWasNotSentAndWhy)
{
    // Two different reasons in one run: the server refuses Bob's address, and Cy has none at all.
    // The first comes from the server's reply, hence the 550, while the second is found without
    // it. Neither keeps Ann's report from going out.
    SmtpTestServer server({.refuse = "bob.home@example.org"});
    useServer(server, false);
    edit([](CClass &records) { records.GetStudent(2).m_strParentEmail.clear(); });
    ScriptedInteraction ui;
    send(ui, {0, 1, 2}, {});
    ASSERT_EQ(ui.messages.size(), 1);
    const QString summary = ui.messages[0];
    EXPECT_TRUE(summary.startsWith("1 report was sent.\n\nNot sent:\nBob Li: "))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("550"));
    EXPECT_TRUE(summary.endsWith("\nCy Oz: no parent e-mail address"));
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(strings(server.messages()[0]["rcpt_tos"]), QStringList{"ann.home@example.org"});
}

TEST_F(Mail, AServerThatStopsMidwayLeavesTheRestReportedAsNotSent)
{
    SmtpTestServer server({.stopAfter = 1});
    useServer(server, false);
    ScriptedInteraction ui;
    send(ui, {0, 1, 2}, {});
    ASSERT_EQ(ui.messages.size(), 1);
    // Without the details the summary has five lines: the count, an empty line, "Not sent:", Bob
    // and Cy. The details lines are collected before they are removed, so that the student lines
    // stand at the fixed places 3 and 4.
    QStringList lines = ui.messages[0].split('\n');
    EXPECT_EQ(lines[0], "1 report was sent.");
    // Each reason in plain words, libcurl's own on a details line below it.
    const QStringList details = lines.filter(QRegularExpression("^    Details: "));
    lines.removeIf([](const QString &line) { return line.startsWith("    Details: "); });
    ASSERT_EQ(lines.size(), 5) << ui.messages[0].toStdString();
    EXPECT_TRUE(lines[3].startsWith("Bob Li: The mail server ")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith("Cy Oz: The mail server ")) << lines[4].toStdString();
    EXPECT_EQ(details.size(), 2);
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(Mail, EveryAddressOfAParentFieldReceivesTheReportAndEachRefusedOneIsNamed)
{
    SmtpTestServer server;
    useServer(server, false);
    // Ann's field mixes both separators, has spaces around the addresses and ends in a comma. It
    // must give two recipients and no empty third. Bob's second entry is no address, so it is
    // named while the first still gets the report.
    edit([](CClass &records) {
        records.GetStudent(0).m_strParentEmail = " mom@x.example ; dad@y.example, ";
        records.GetStudent(1).m_strParentEmail = "bob.home@example.org; not an address";
    });
    ScriptedInteraction ui;
    send(ui, {0, 1}, {});
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(strings(messages[0]["rcpt_tos"]), (QStringList{"mom@x.example", "dad@y.example"}));
    EXPECT_EQ(messages[0]["to"].toString(), "mom@x.example, dad@y.example");
    EXPECT_EQ(strings(messages[1]["rcpt_tos"]), QStringList{"bob.home@example.org"});
    // Bob's report counts as sent because one of his addresses received it. The summary therefore
    // says 2 and still has a line for the entry that was left out.
    EXPECT_EQ(ui.messages, QStringList{ReportTexts::reportsSent(
                               2, {"Bob Li: " + ReportTexts::notSentToAddress("not an address")})});
}

TEST_F(Mail, AServerThatHangsUpAfterTakingAReportSaysItMayHaveBeenDelivered)
{
    // The server keeps Bob's report but closes the connection before the program learns of it.
    // That is why the two counts differ: 2 in the summary, 3 on the server.
    SmtpTestServer server({.drop = "bob.home@example.org"});
    useServer(server, false);
    ScriptedInteraction ui;
    send(ui, {0, 1, 2}, {});
    ASSERT_EQ(ui.messages.size(), 1);
    const QString summary = ui.messages[0];
    EXPECT_TRUE(summary.startsWith("2 reports were sent.\n\nNot sent:\nBob Li: may have been "
                                   "delivered"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("The mail server closed the connection")) << summary.toStdString();
    // The server has all three; the one after the hang-up went through a new connection.
    EXPECT_EQ(server.messages().size(), 3);
}

TEST_F(Mail, CancelStopsAReportInTheMiddleAndTheWindowKeepsWorkingMeanwhile)
{
    SmtpTestServer server({.stall = "bob.home@example.org"});
    useServer(server, false);
    edit([](CClass &records) { records.GetStudent(2).m_strParentEmail = "cy at home"; });
    // While Bob's report waits for a server that never answers (for 30 seconds before it
    // would give up), the window's own timers run, and Cancel ends the wait.
    int ticks = 0;
    QTimer watch;
    watch.setInterval(50);
    // The progress dialog is created inside the run, so it has to be looked for among the
    // top-level widgets. Cancel is pressed when its label names Bob and more than 20 ticks have
    // passed, which at 50 ms each is a little over one second. The ticks can add up only if the
    // event loop runs during the wait.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(widget);
                progress && progress->isVisible() && progress->labelText().contains("Bob") &&
                ticks > 20) {
                progress->findChild<QPushButton *>()->click();
                watch.stop();
            }
    });
    watch.start();
    ScriptedInteraction ui;
    send(ui, {0, 1, 2}, {});
    // Cancel gives the window back at once; the summary comes when the mail thread has ended.
    ASSERT_TRUE(waitForSummary(ui));
    ASSERT_EQ(ui.messages.size(), 1);
    // Cy's report is never reached, but his entry is no valid address, and the summary gives that
    // as the reason and not the cancelling.
    EXPECT_EQ(ui.messages[0], ReportTexts::reportsSent(
                                  1, {"Bob Li: " + ReportTexts::cancelledBeforeSending(),
                                      "Cy Oz: " + ReportTexts::notSentToAddress("cy at home")}));
    EXPECT_GT(ticks, 20);
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(Mail, CancelWhileTheServerIsSilentAfterTheBodyGivesTheWindowBackAtOnce)
{
    // The server reads Bob's report whole and then never answers again, not even QUIT.
    SmtpTestServer server({.stallAfterBody = "bob.home@example.org"});
    useServer(server, false);
    QTimer watch;
    watch.setInterval(50);
    // Waits until the server lists a stalled report, so Cancel comes after Bob's whole body has
    // been read. Pressed earlier, it would count as cancelled before sending, and the uncertain
    // case would not be tested.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (server.stalled().isEmpty())
            return;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(widget);
                progress && progress->isVisible()) {
                progress->findChild<QPushButton *>()->click();
                watch.stop();
            }
    });
    watch.start();
    ScriptedInteraction ui;
    // The window is passed as the parent here because it is destroyed further down while the run
    // is still ending.
    send(ui, {0, 1, 2}, {}, true, view.get());
    ASSERT_FALSE(watch.isActive()) << "Cancel was never pressed";
    // Control came back without waiting for the mail thread: no summary yet, and nothing
    // modal in the way of the window.
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A timer of zero length fires as soon as the event loop is free, so this fails if something
    // still blocks the window after Cancel.
    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerFired; }, 1000));
    // The window and its gradebook may close while the thread ends.
    view.reset();
    // The summary awaited next must come although both the window and the gradebook are gone, so
    // the end of a run may use neither of them.
    doc.reset();
    ASSERT_TRUE(waitForSummary(ui));
    ASSERT_EQ(ui.messages.size(), 1);
    const QStringList lines = ui.messages[0].split('\n');
    EXPECT_EQ(lines[0], "1 report was sent.") << ui.messages[0].toStdString();
    // The expected text is built with empty details, and chopped(1) takes off its last character.
    // What remains is the part before the details, so the test does not depend on their wording.
    EXPECT_TRUE(ui.messages[0].contains(
        "\nBob Li: " + ReportTexts::mayHaveBeenDelivered(
                           ReportTexts::mailFailure(SmtpMailer::Failure::Cancelled, 30), "")
                           .chopped(1)))
        << ui.messages[0].toStdString();
    EXPECT_EQ(lines.last(), "Cy Oz: " + ReportTexts::cancelledBeforeSending());
    EXPECT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.stalled().size(), 1);
}

TEST_F(Mail, AServerSilentAfterEveryBodyCostsEachReportNoMoreThanItsTimeOut)
{
    SmtpTestServer server({.stallAfterBody = "*"});
    useServer(server, false);
    QuillaneSettings::EmailSettings email = settings.emailSettings();
    email.timeoutSeconds = 2;
    settings.setEmailSettings(email);
    // A generous bound: ten times the time-outs of the three reports. Waiting for the server
    // (or for its answer to QUIT) instead would take minutes.
    bool overran = false;
    // With a time-out of 2 seconds this is 10 * 3 * 2 * 1000 = 60000 ms, where the three time-outs
    // themselves add up to 6 seconds. The flag is set by the event loop during send(), so it is
    // still false afterwards if the run was quick enough.
    QTimer::singleShot(10 * 3 * email.timeoutSeconds * 1000, [&] { overran = true; });
    ScriptedInteraction ui;
    send(ui, {0, 1, 2}, {});
    EXPECT_FALSE(overran);
    ASSERT_EQ(ui.messages.size(), 1);
    const QString summary = ui.messages[0];
    EXPECT_TRUE(summary.startsWith("0 reports were sent.")) << summary.toStdString();
    const QString silence = ReportTexts::mailFailure(SmtpMailer::Failure::NoAnswer, 2);
    EXPECT_EQ(silence, "The mail server did not answer for 2 seconds");
    EXPECT_EQ(summary.count(silence), 3) << summary.toStdString();
    for (const char *student : {"Ann Ng", "Bob Li", "Cy Oz"})
        EXPECT_TRUE(summary.contains(QString(student) + ": may have been delivered"))
            << student << "\n"
            << summary.toStdString();
    // Each report came whole, each on a connection of its own: a connection that failed is
    // not used again.
    const QList<QJsonObject> stalled = server.stalled();
    ASSERT_EQ(stalled.size(), 3);
    // The port on the client's side differs for each new connection. Three reports with three
    // different ports show that none of them reused the connection of the one before.
    QSet<int> ports;
    for (const QJsonObject &record : stalled)
        ports.insert(record["peer_port"].toInt());
    EXPECT_EQ(ports.size(), 3);
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST_F(Mail, ARefusedAddressAmongSeveralIsNamedInTheSummary)
{
    // One refused recipient stops the whole report, whether it is first, last or the copy: the
    // other addresses get nothing and the count is 0. This differs from an entry that is no
    // address at all, which is left out while the rest are served. The third case needs the carbon
    // copy switched on.
    struct Case {
        const char *parents;
        const char *refused;
    } cases[] = {
        {"ann.home@example.org; dad@nowhere.example", "dad@nowhere.example"},
        {"mum@nowhere.example, ann.home@example.org", "mum@nowhere.example"},
        {"ann.home@example.org", "office@school.example"}, // the copy
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refused);
        SmtpTestServer server({.refuse = c.refused});
        useServer(server, true);
        edit([&](CClass &records) { records.GetStudent(0).m_strParentEmail = c.parents; });
        // The password is remembered by user and host, which are the same for each round's new
        // server. Without this the second round would not ask, and the password handler queued by
        // send() would be left over.
        MailPassword::forget(SmtpTestServer::user(), QStringLiteral("127.0.0.1"));
        ScriptedInteraction ui;
        send(ui, {0}, {});
        EXPECT_EQ(
            ui.messages,
            QStringList{ReportTexts::reportsSent(
                0, {"Ann Ng: " + ReportTexts::notSentBecause(ReportTexts::addressRefused(c.refused),
                                                             "RCPT failed: 550")})});
        EXPECT_TRUE(server.messages().isEmpty());
    }
}

TEST_F(Mail, EveryCategoryIsChosenAtFirstAndNoneAsksBeforeSending)
{
    SmtpTestServer server;
    useServer(server, false);
    ScriptedInteraction ui;
    // Printing with no category first: the e-mail run still starts with all of them.
    doc->viewState().setGraphItems({});
    // One handler sees the dialog through both answers. The first accept() asks and gets no, so
    // the dialog is still Rejected and can be accepted again. The second gets yes. The answers are
    // queued below, in time because the handler runs inside sendReports.
    ui.dialogs.push_back([&](QDialog &dialog) {
        auto &select = dynamic_cast<CPrintSelectDlg &>(dialog);
        EXPECT_EQ(select.itemList()->selectedItems().size(), select.itemList()->count());
        EXPECT_GT(select.itemList()->count(), 0);
        select.studentList()->selectAll();
        select.itemList()->clearSelection();
        select.accept(); // asks, and the teacher says no
        EXPECT_EQ(select.result(), QDialog::Rejected);
        select.accept(); // asks again, and now yes
        return select.result();
    });
    ui.answers = {false, true};
    ui.dialogs.push_back(pressOk());
    QString previewed;
    // Rejecting the preview ends the run before any login, so no password handler is queued. The
    // preview starts with the first of the selected students.
    ui.dialogs.push_back([&](QDialog &dialog) {
        auto &preview = dynamic_cast<CReportPreviewDlg &>(dialog);
        previewed = preview.browser()->toPlainText();
        preview.reject(); // nothing goes out
        return preview.result();
    });
    MailFlow::sendReports(*doc, settings, nullptr);
    EXPECT_EQ(ui.messages, (QStringList{ReportTexts::sendReportsWithoutCategories(),
                                        ReportTexts::sendReportsWithoutCategories()}));
    EXPECT_TRUE(previewed.startsWith("Ann Ng (S1)")) << previewed.toStdString();
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST_F(Mail, AWrongPasswordStopsTheRunAndIsAskedForAgain)
{
    SmtpTestServer server;
    useServer(server, false);
    ScriptedInteraction ui;
    // One password handler for two reports: after the refused login the program must not ask again
    // for Bob, yet he is listed with the same reason. The refused password is not kept either, so
    // the later send() has to ask for it.
    ui.dialogs.push_back(chooseReports({0, 1}, {}));
    ui.dialogs.push_back(pressOk());
    ui.dialogs.push_back(pressOk());
    ui.dialogs.push_back(typePassword("wrong"));
    MailFlow::sendReports(*doc, settings, nullptr);
    EXPECT_EQ(ui.messages,
              QStringList{ReportTexts::reportsSent(0, {"Ann Ng: " + ReportTexts::loginRefused(),
                                                       "Bob Li: " + ReportTexts::loginRefused()})});
    EXPECT_TRUE(server.messages().isEmpty());
    send(ui, {0}, {}); // asks again, and now it works
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(Mail, TheSettingsDialogKeepsItsRules)
{
    {
        CEmailSettingsDlg dialog(settings);
        EXPECT_EQ(dialog.subjectEdit()->text(), "Grades");
        EXPECT_TRUE(dialog.parentsButton()->isChecked());
        EXPECT_EQ(dialog.portBox()->value(), 587);
        // Typing an address selects the matching choice by itself, which is why sendMode is 1
        // after saving although no button was clicked.
        dialog.addressEdit()->setText("a@b.example");
        EXPECT_TRUE(dialog.addressButton()->isChecked());
        // The port follows the kind of security: 587 for the first entry and 465 for the second.
        dialog.securityBox()->setCurrentIndex(1);
        EXPECT_EQ(dialog.portBox()->value(), 465);

        ScriptedInteraction ui;
        // The third entry sends without encryption, which is accepted for a server on this machine
        // but not for smtp.school.example. Each accept() below breaks one rule at a time, so the
        // message shown belongs to that rule. The dialog is not accepted until both are met.
        dialog.serverEdit()->setText("smtp.school.example");
        dialog.securityBox()->setCurrentIndex(2);
        dialog.fromEdit()->setText("me@school.example");
        dialog.accept();
        EXPECT_EQ(ui.messages, QStringList{ReportTexts::unencryptedOnlyLocally()});
        dialog.securityBox()->setCurrentIndex(0);
        dialog.fromEdit()->setText("me at school");
        dialog.accept();
        EXPECT_EQ(ui.messages.last(), ReportTexts::notAnAddress("me at school"));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        dialog.fromEdit()->setText("me@school.example");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    QuillaneSettings::EmailSettings email = settings.emailSettings();
    EXPECT_EQ(email.sendMode, 1);
    EXPECT_EQ(email.address, "a@b.example");
    // A saved address opens with the second choice, even when the first was saved.
    email.sendMode = 0;
    settings.setEmailSettings(email);
    CEmailSettingsDlg again(settings);
    EXPECT_TRUE(again.addressButton()->isChecked());
    // The address stays in its field, but a choice made by hand counts for more, so 0 is saved.
    again.parentsButton()->setChecked(true);
    again.accept();
    EXPECT_EQ(settings.emailSettings().sendMode, 0);
}

// A stand-in for the desktop's xdg-email that records what it was asked, and ends with `code`.
class MailProgram : public Mail
{
protected:
    // Writes the script and puts its folder at the front of PATH, so it is found before a real
    // xdg-email while other programs stay reachable. The three arg() calls fill %1, %2 and %3 by
    // number, not by position in the text. PATH is saved on the first call alone, since a second
    // call would save the changed one. Calling it again overwrites the script.
    void install(int code, const QString &complaint = {})
    {
        const QString bin = folder.path("bin");
        QDir().mkpath(bin);
        QFile script(bin + "/xdg-email");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done "
                                    "> %1\necho \"%3\" >&2\nexit %2\n")
                         .arg(folder.path("xdg-email-args"))
                         .arg(code)
                         .arg(complaint)
                         .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Closing writes out what is still buffered, so the script is complete before anything
        // starts it.
        script.close();
        if (savedPath.isEmpty())
            savedPath = qgetenv("PATH");
        qputenv("PATH", (bin + ":" + savedPath).toUtf8());
    }
    // PATH belongs to the whole process, and one test points it at a folder that does not exist.
    // Without this, later tests would run with the changed value. If install() was never called
    // there is nothing to put back.
    void TearDown() override
    {
        if (!savedPath.isEmpty())
            qputenv("PATH", savedPath.toUtf8());
    }
    // The script writes one argument per line, so an argument must not contain a line break, and
    // an empty one is lost in the split. If the script never ran there is no file and the list is
    // empty.
    QStringList arguments()
    {
        QFile file(folder.path("xdg-email-args"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QString savedPath;
};

TEST_F(MailProgram, TheGradebookIsSavedAndAttachedToANewMessage)
{
    install(0);
    // Marked as changed so that the command has something to save: the mail program is given the
    // file on disk, which must hold the latest state.
    doc->SetModifiedFlag(true);
    ScriptedInteraction ui;
    MailFlow::sendGradebook(*doc);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(arguments(), (QStringList{"--attach", doc->path()}));
    EXPECT_EQ(ui.messages, QStringList{ReportTexts::gradebookAttached(doc->path())});
}

TEST_F(MailProgram, AFailingOrMissingMailProgramIsReported)
{
    install(3, "xdg-email: no method available for opening 'mailto:'");
    ScriptedInteraction ui;
    MailFlow::sendGradebook(*doc);
    // One sentence; the program's own words only behind Show Details.
    EXPECT_EQ(ui.messages, QStringList{ReportTexts::noMailProgramSetUp()});
    ASSERT_EQ(ui.details.size(), 1);
    EXPECT_TRUE(ui.details[0].contains("no method available")) << ui.details[0].toStdString();
    // The exit code chooses the message: 3 means that no mail program is set up, 4 that it failed.
    // With PATH pointing nowhere the script cannot be started at all, which gives a third message.
    install(4, "xdg-email: the mail program failed");
    MailFlow::sendGradebook(*doc);
    EXPECT_EQ(ui.messages.last(), ReportTexts::mailProgramFailed());
    qputenv("PATH", "/nonexistent");
    MailFlow::sendGradebook(*doc);
    EXPECT_EQ(ui.messages.last(), ReportTexts::noMailProgram());
}

TEST_F(MailProgram, FeedbackGoesToTheMakersThroughTheMailProgram)
{
    install(0);
    ScriptedInteraction ui;
    ui.dialogs = {[](QDialog &dialog) {
        auto &feedback = dynamic_cast<CFeedbackDlg &>(dialog);
        EXPECT_EQ(feedback.windowTitle(), "Feedback");
        // Quotes, an ampersand and a semicolon would be split or run if the text went through a
        // shell. It must arrive as one single argument, unchanged.
        feedback.messageEdit()->setPlainText("Please add \"quotes\" & more; rm -rf /");
        feedback.accept();
        return feedback.result();
    }};
    MailFlow::sendFeedback("quillane@example.org", nullptr);
    EXPECT_EQ(arguments(),
              (QStringList{"--subject", "Feedback", "--body",
                           "Please add \"quotes\" & more; rm -rf /", "quillane@example.org"}));
    EXPECT_EQ(ui.messages, QStringList{ReportTexts::feedbackHanded()});
}

} // namespace
