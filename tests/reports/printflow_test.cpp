/*
 * Drives the print flow as a user would. The fixture opens a small class and points a printer at a
 * PDF file; a test queues one handler per expected dialog, runs the flow, then checks the file,
 * the messages and the remembered choices. Handlers work the real widgets and return the dialog's
 * result, so their queue must follow the order in which the dialogs open. Some tests instead build
 * the selection dialog themselves and call accept() or reject() without running it. Document,
 * settings and printer are shared by the runs within a test, so a second run meets what the first
 * one left.
 */
#include "cprintselectdlg.h"
#include "dialogscripts.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "failingsaveio.h"
#include "pdftext.h"
#include "printflow.h"
#include "reporttexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace
{

QStringList lines(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

// Walks the rows instead of using selectedItems(), whose order Qt does not promise: the result is
// ascending and compares directly with a literal list.
std::vector<unsigned> selected(const QListWidget *list)
{
    std::vector<unsigned> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows.push_back(static_cast<unsigned>(row));
    return rows;
}

// Replaces the selection instead of adding to it. The rows must exist, since item() returns null
// beyond the end and its result is used unchecked.
void select(QListWidget *list, std::initializer_list<int> rows)
{
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
}

// Chooses a printout, students and items in the Print dialog and presses OK.
ScriptedInteraction::DialogHandler choosePrintout(CPrintSelectDlg::Printout printout,
                                                  std::vector<int> students, std::vector<int> items)
{
    // Captured by value: the handler runs later, inside the flow, when these parameters are gone.
    return [=](QDialog &dialog) {
        // The reference cast throws if some other dialog opens at this point, so a wrong order of
        // dialogs cannot go unnoticed.
        auto &print = dynamic_cast<CPrintSelectDlg &>(dialog);
        // The printout is clicked before the lists are touched because it decides what the item
        // list holds; `items` are rows of the list as it stands after the click.
        QTest::mouseClick(printout == CPrintSelectDlg::ClassSummary ? print.classSummaryButton()
                                                                    : print.studentSummaryButton(),
                          Qt::LeftButton);
        // The dialog opens with remembered rows selected; without clearing them they would be
        // printed along with the requested ones.
        print.studentList()->clearSelection();
        for (int row : students)
            print.studentList()->item(row)->setSelected(true);
        print.itemList()->clearSelection();
        for (int row : items)
            print.itemList()->item(row)->setSelected(true);
        // accept() may refuse and leave the dialog open, so the result is read back instead of
        // assumed.
        print.accept();
        return print.result();
    };
}

class PrintFlowTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        open(editorClass());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    // Returns the flow's own verdict: false after a cancelled dialog or a failed write, true after
    // printing and also after a preview that was closed again.
    bool run(PrintFlow::Output output)
    {
        return PrintFlow::run(*doc, settings, printer, output, nullptr);
    }

    QPrinter printer{QPrinter::HighResolution};
    // Nothing exists at this path until a run prints, which is what lets tests take a missing file
    // as proof that nothing was written.
    QString pdf = folder.path("printout.pdf");
};

TEST_F(PrintFlowTest, TheDialogListsStudentsInDisplayOrderAndTheItemsOfTheLevel)
{
    // Display order by record: row 0 is record 2 (Cy), row 1 record 0 (Ann), row 2 record 1 (Bob).
    doc->viewState().setOrder({2, 0, 1});
    // Remembered students are rows of the display order, not record numbers: {1, 2} selects Ann
    // and Bob. As record numbers they would select Bob and Cy, rows 2 and 0.
    doc->viewState().setGraphStudents({1, 2});
    // Remembered items count from 1, so item 2 is row 1. Each level below has two items, so the
    // same value selects the second row in all three cases.
    doc->viewState().setGraphItems({2});
    struct Case {
        int term, group;
        const char *title;
        QStringList items;
    };
    // The level decides what an item is: no term lists the terms, a term without a group lists its
    // groups, and a group lists its assignments.
    for (const Case &c : {Case{0, 0, "Please select terms.", {"Term 1", "Term 2"}},
                          Case{1, 0, "Please select groups.", {"Homework", "Tests"}},
                          Case{1, 1, "Please select assignments.", {"Quiz", "Essay"}}}) {
        SCOPED_TRACE(c.title);
        doc->selectLevel(c.term, c.group);
        CPrintSelectDlg dialog(*doc, CPrintSelectDlg::Print);
        EXPECT_EQ(dialog.windowTitle(), "Print");
        EXPECT_TRUE(dialog.classSummaryButton()->isChecked());
        EXPECT_EQ(lines(dialog.studentList()), (QStringList{"Cy Oz", "Ann Ng", "Bob Li"}));
        EXPECT_EQ(selected(dialog.studentList()), (std::vector<unsigned>{1, 2}));
        EXPECT_EQ(dialog.itemBox()->title(), c.title);
        EXPECT_EQ(lines(dialog.itemList()), c.items);
        EXPECT_EQ(selected(dialog.itemList()), std::vector<unsigned>{1});
    }
}

TEST_F(PrintFlowTest, ChangingThePrintoutKeepsTheSamePositionsChosen)
{
    doc->selectLevel(1, 1);
    CPrintSelectDlg dialog(*doc, CPrintSelectDlg::Print);
    select(dialog.itemList(), {1}); // Essay
    QTest::mouseClick(dialog.studentSummaryButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.itemBox()->title(), "Please select groups.");
    EXPECT_EQ(lines(dialog.itemList()), (QStringList{"Homework", "Tests"}));
    // Row 1 was Essay and is now Tests: the position survives the change of list, not the item.
    EXPECT_EQ(selected(dialog.itemList()), std::vector<unsigned>{1});
    select(dialog.studentList(), {0, 2});
    dialog.accept();
    EXPECT_EQ(dialog.printout(), CPrintSelectDlg::StudentSummary);
    EXPECT_EQ(doc->viewState().graphStudents(), (std::vector<unsigned>{0, 2}));
    // Accepting stores row 1 as item 2, while the student rows above are stored unshifted.
    EXPECT_EQ(doc->viewState().graphItems(), std::vector<unsigned>{2});
}

TEST_F(PrintFlowTest, SelectAllAndClearAllWorkOnTheirOwnList)
{
    CPrintSelectDlg dialog(*doc, CPrintSelectDlg::Print);
    // Both lists have buttons with the same texts, so the search starts at the list's own parent
    // widget to reach just the pair beside it.
    const auto buttons = [&](QListWidget *list) {
        return list->parentWidget()->findChildren<QPushButton *>();
    };
    for (QPushButton *button : buttons(dialog.studentList()))
        if (button->text() == "Select All")
            button->click();
    EXPECT_EQ(selected(dialog.studentList()), (std::vector<unsigned>{0, 1, 2}));
    EXPECT_TRUE(selected(dialog.itemList()).empty());
    for (QPushButton *button : buttons(dialog.studentList()))
        if (button->text() == "Clear All")
            button->click();
    EXPECT_TRUE(selected(dialog.studentList()).empty());
}

TEST_F(PrintFlowTest, TheEmailModeChoosesStudentsAndCategoriesOnly)
{
    doc->selectLevel(1, 0);
    doc->viewState().setGraphItems({1, 2});
    CPrintSelectDlg dialog(*doc, CPrintSelectDlg::EmailReport);
    EXPECT_EQ(dialog.windowTitle(), "Send E-Mail Report");
    EXPECT_TRUE(dialog.studentSummaryButton()->isChecked());
    // A report goes to single students, so the class summary is disabled and the student summary
    // is preselected.
    EXPECT_FALSE(dialog.classSummaryButton()->isEnabled());
    EXPECT_EQ(lines(dialog.itemList()), (QStringList{"Homework", "Tests"}));
    // It starts with every category chosen, whatever printing chose last.
    EXPECT_EQ(selected(dialog.itemList()).size(), 2u);
    // Cancelled, it leaves the items remembered for the printout and the graph as they were.
    dialog.reject();
    EXPECT_EQ(doc->viewState().graphItems(), (std::vector<unsigned>{1, 2}));
}

TEST_F(PrintFlowTest, MoreThan35StudentsBringTheDialogBackWithTheChoiceMade)
{
    // With the fixture's three students this makes 36, one above the limit.
    edit([](CClass &records) {
        for (int s = 0; s < 33; ++s)
            records.AddStudent("X" + std::to_string(s), "Extra");
    });
    // The order held the three original students. It is emptied and completed to 36 entries so
    // that rows 0 to 35 exist for the handler to select.
    doc->viewState().setOrder({});
    doc->viewState().keepOrderComplete(36);
    ScriptedInteraction ui;
    std::vector<unsigned> shownAgain;
    std::vector<int> all;
    for (int s = 0; s < 36; ++s)
        all.push_back(s);
    // The first handler accepts 36 students, which brings the message and the dialog again; the
    // second notes the selection it finds and cancels, which ends the run with false.
    ui.dialogs = {choosePrintout(CPrintSelectDlg::ClassSummary, all, {0}), [&](QDialog &dialog) {
                      shownAgain = selected(dynamic_cast<CPrintSelectDlg &>(dialog).studentList());
                      dialog.reject();
                      return dialog.result();
                  }};
    EXPECT_FALSE(run(PrintFlow::Output::Direct));
    EXPECT_EQ(ui.messages, QStringList{ReportTexts::tooManyStudents()});
    EXPECT_EQ(shownAgain.size(), 36u);
    EXPECT_FALSE(QFile::exists(pdf));

    // 35 print, and a student summary has no such limit.
    all.pop_back();
    ui.dialogs = {choosePrintout(CPrintSelectDlg::ClassSummary, all, {0})};
    EXPECT_TRUE(run(PrintFlow::Output::Direct));
    all.push_back(35);
    // The empty item list is deliberate: a student summary is accepted without items, unlike a
    // class summary.
    ui.dialogs = {choosePrintout(CPrintSelectDlg::StudentSummary, all, {})};
    EXPECT_TRUE(run(PrintFlow::Output::Direct));
    // Still the one message from the first run, so neither of the later two complained.
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(PrintFlowTest, TheChosenStudentsPrintInDisplayOrderAtTheEditorsLevel)
{
    doc->selectLevel(1, 1);
    doc->viewState().setOrder({2, 0, 1});
    ScriptedInteraction ui;
    // Rows 0 and 2 of the order {2, 0, 1} are records 2 and 1, that is S3 and S2; S1 in row 1 is
    // left out. Item row 1 is Essay.
    ui.dialogs = {choosePrintout(CPrintSelectDlg::ClassSummary, {0, 2}, {1})};
    ASSERT_TRUE(run(PrintFlow::Output::Direct));
    const QStringList pages = pdfPages(pdf);
    // One page for the fixed columns and one for the chosen assignment.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Term 1 - Homework"));
    // indexOf gives -1 for a missing text, so the two checks below prove both that the IDs are
    // there and that S3 comes first.
    const int cy = pages[0].indexOf("S3"), bob = pages[0].indexOf("S2");
    EXPECT_GE(cy, 0);
    EXPECT_GT(bob, cy);
    EXPECT_FALSE(pages[0].contains("S1"));
    EXPECT_TRUE(pages[1].contains("Essay"));
    EXPECT_FALSE(pages[1].contains("Quiz"));
}

TEST_F(PrintFlowTest, CancellingThePrintDialogPrintsNothing)
{
    ScriptedInteraction ui;
    bool systemDialog = false;
    ui.dialogs = {choosePrintout(CPrintSelectDlg::ClassSummary, {0}, {0}), [&](QDialog &dialog) {
                      // A pointer cast yields null instead of throwing, so the kind of dialog can
                      // be checked after the run. The flag also stays false if no second dialog
                      // opens.
                      systemDialog = dynamic_cast<QPrintDialog *>(&dialog) != nullptr;
                      dialog.reject();
                      return dialog.result();
                  }};
    EXPECT_FALSE(run(PrintFlow::Output::WithPrintDialog));
    EXPECT_TRUE(systemDialog);
    EXPECT_FALSE(QFile::exists(pdf));

    // Here the selection dialog itself is cancelled, before any output could start.
    ui.dialogs = {DialogScripts::cancel()};
    EXPECT_FALSE(run(PrintFlow::Output::Direct));
    EXPECT_FALSE(QFile::exists(pdf));
}

// OK with no term, category or assignment chosen would print an empty table: the dialog
// stays open and says what to choose.
TEST_F(PrintFlowTest, NothingChosenToPrintSaysWhatToChoose)
{
    ScriptedInteraction ui;
    // The handler needs `ui` itself, since it reads the message while the flow is still waiting in
    // this dialog.
    ui.dialogs = {[&ui](QDialog &dialog) {
        auto &print = dynamic_cast<CPrintSelectDlg &>(dialog);
        print.studentList()->item(0)->setSelected(true);
        print.itemList()->clearSelection();
        print.accept();
        // Rejected is also the result a QDialog has before it is finished, so it shows that
        // accept() did not close it.
        EXPECT_EQ(print.result(), QDialog::Rejected); // still open
        EXPECT_EQ(ui.messages, QStringList{"Please select terms."});
        print.itemList()->item(0)->setSelected(true);
        print.accept();
        return print.result();
    }};
    EXPECT_TRUE(run(PrintFlow::Output::Direct));
    EXPECT_TRUE(QFile::exists(pdf));
}

// Printing or mailing to no student would print nothing or report "0 reports were sent."
TEST_F(PrintFlowTest, NoStudentChosenSaysToChooseStudentsInBothModes)
{
    doc->selectLevel(1, 0);
    for (const auto mode : {CPrintSelectDlg::Print, CPrintSelectDlg::EmailReport}) {
        SCOPED_TRACE(mode);
        CPrintSelectDlg dialog(*doc, mode);
        dialog.studentList()->clearSelection();
        // An item is chosen so that the missing students are the sole reason left to refuse.
        select(dialog.itemList(), {0});
        // Created anew per mode, so the list compared below holds the messages of this mode alone.
        ScriptedInteraction ui;
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected); // still open
        EXPECT_EQ(ui.messages, QStringList{"Please select students."});
        select(dialog.studentList(), {1});
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(PrintFlowTest, ThePreviewDrawsThePagesOfThePrintout)
{
    doc->selectLevel(1, 1);
    ScriptedInteraction ui;
    int previewPages = 0;
    ui.dialogs = {choosePrintout(CPrintSelectDlg::ClassSummary, {0, 1, 2}, {0, 1}),
                  [&](QDialog &dialog) {
                      auto &preview = dynamic_cast<QPrintPreviewDialog &>(dialog);
                      auto *widget = preview.findChild<QPrintPreviewWidget *>();
                      // Makes the widget draw the pages now, so that pageCount() has something to
                      // count: the fixed columns, then Quiz and Essay together.
                      widget->updatePreview();
                      previewPages = widget->pageCount();
                      dialog.reject();
                      return dialog.result();
                  }};
    // Closing the preview with reject() is not a cancelled printout, so the run still counts as
    // done.
    EXPECT_TRUE(run(PrintFlow::Output::Preview));
    EXPECT_EQ(previewPages, 2);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintFlowTest, AFileThatCannotBeWrittenIsReported)
{
    // The folder does not exist, so the output cannot even be opened; the message must name this
    // path.
    printer.setOutputFileName(folder.path("missing/folder/printout.pdf"));
    ScriptedInteraction ui;
    ui.dialogs = {choosePrintout(CPrintSelectDlg::StudentSummary, {0}, {})};
    EXPECT_FALSE(run(PrintFlow::Output::Direct));
    EXPECT_EQ(ui.messages,
              QStringList{ReportTexts::cannotPrint(folder.path("missing/folder/printout.pdf"))});
}

// Print to PDF writes the file as every output is written: a failure is told with its reason
// and leaves no file, not even a partial one; a link in the way is replaced.
TEST_F(PrintFlowTest, APrintedPdfThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    struct Case {
        const char *name;
        FailingSaveIo::Op op;
        size_t afterBytes;
    };
    for (const Case &c : {Case{"a full disk midway", FailingSaveIo::Write, 4096},
                          Case{"a failed sync", FailingSaveIo::Sync, 0},
                          Case{"a failed folder sync", FailingSaveIo::SyncFolder, 0}}) {
        SCOPED_TRACE(c.name);
        ScriptedInteraction ui;
        ui.dialogs = {choosePrintout(CPrintSelectDlg::StudentSummary, {0, 1, 2}, {})};
        {
            // The inner block ends the simulated failure before the checks below look at the
            // folder.
            FailingSaveIo device;
            device.failEvery(c.op, ENOSPC, c.afterBytes);
            EXPECT_FALSE(run(PrintFlow::Output::Direct));
            // Proves that the planned failure was reached; run() could also return false for an
            // unrelated reason.
            EXPECT_TRUE(device.struck);
        }
        EXPECT_EQ(ui.messages, QStringList{ReportTexts::cannotPrint(pdf)});
        EXPECT_EQ(ui.details, QStringList{"No space left on device"});
        // The pattern with its trailing asterisk, together with Hidden, also catches leftovers
        // whose names merely begin with that of the PDF.
        EXPECT_EQ(QDir(folder.path()).entryList({"printout.pdf*"}, QDir::Files | QDir::Hidden),
                  QStringList());
    }

    QFile precious(folder.path("precious.pdf"));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.write("the teacher's own file");
    precious.close();
    // QFile::link does not overwrite, so this succeeds only because the failed runs above left
    // nothing at the path.
    ASSERT_TRUE(QFile::link(precious.fileName(), pdf));
    ScriptedInteraction ui;
    ui.dialogs = {choosePrintout(CPrintSelectDlg::StudentSummary, {0}, {})};
    ASSERT_TRUE(run(PrintFlow::Output::Direct));
    // The new PDF took the place of the link itself; writing through the link would have
    // overwritten the file it points to.
    EXPECT_FALSE(QFileInfo(pdf).isSymLink());
    EXPECT_EQ(pdfPageCount(pdf), 1);
    ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
    EXPECT_EQ(precious.readAll(), "the teacher's own file");
}

} // namespace

// The command line draws without a display: its pages must be the window's to the point.
TEST_F(PrintFlowTest, TheCommandLinePrintsTheStudentPrintoutOfTheWindowWordForWord)
{
    doc->selectLevel(1, 0);
    // Size and margins are set explicitly so that the positions do not depend on the printer's
    // default page.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    ScriptedInteraction ui;
    ui.dialogs = {choosePrintout(CPrintSelectDlg::StudentSummary, {0, 1, 2}, {0, 1})};
    ASSERT_TRUE(run(PrintFlow::Output::Direct));

    const QString cliPdf = folder.path("cli.pdf");
    QProcess cli;
    // Students count from 0 as in the window, but items count from 1: rows 0 and 1 chosen above
    // become "1,2" here.
    cli.start(QStringLiteral(QUILLANE_CLI),
              {"print", folder.path("class.QL2"), "--out", cliPdf, "--student-summary", "--term",
               "1", "--students", "0,1,2", "--items", "1,2", "--page", "a4"});
    // Also false if the program cannot be started, so the exit code below is that of a real run.
    ASSERT_TRUE(cli.waitForFinished(30000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    EXPECT_EQ(pdfText(cliPdf), pdfText(pdf));
    const QList<PdfWord> window = pdfWords(pdf, 1), commandLine = pdfWords(cliPdf, 1);
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(commandLine.size(), window.size());
    for (qsizetype i = 0; i < window.size(); ++i) {
        SCOPED_TRACE(window[i].text.toStdString());
        EXPECT_EQ(commandLine[i].text, window[i].text);
        // Positions are in points; the small tolerance absorbs rounding but no visible shift.
        EXPECT_NEAR(commandLine[i].xMin, window[i].xMin, 0.01);
        EXPECT_NEAR(commandLine[i].yMin, window[i].yMin, 0.01);
        EXPECT_NEAR(commandLine[i].xMax, window[i].xMax, 0.01);
    }
}
