#include "cchartview.h"
#include "cgraphsetupdlg.h"
#include "cgraphvaluesdlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "failingsaveio.h"
#include "graphoutput.h"
#include "pdftext.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace
{

// Texts are taken in row order whether or not a row is selected, so a test can compare the whole
// list at once. An empty list gives an empty result.
QStringList lines(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

// A document with two marks: 40 for Ann in "Quiz" and 7 for Bob in "Essay". Tests that need more
// marks edit the open document or open another class over this one.
class ChartView : public EditorFixture
{
protected:
    void SetUp() override
    {
        Gradebook g = editorClass();
        g.cls.m_nCurrentTerm = 1;
        // The first argument is the item counted from 0: 0 is "Quiz" and 1 is "Essay". The view
        // state calls the same items 1 and 2.
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        g.cls.GetStudent(1).GetAssignment(1, 1, 1)->SetText("7");
        open(g);
    }
    // Graph Setup comes up inside this method when no choice has been made yet, so a test must
    // script the dialog before the call. The chart gets a plain pointer to the document; as a
    // local of the test it is gone before the fixture is torn down.
    std::unique_ptr<CChartView> showGraph()
    {
        auto chart = std::make_unique<CChartView>(doc.get(), settings);
        chart->resize(640, 480);
        settle();
        return chart;
    }
};

TEST_F(ChartView, TheGraphOfAnotherCategoryStartsWithGraphSetup)
{
    selectTerm(1);
    selectCategory(1);
    // The flag is off after the category is chosen, and that is what makes the chart ask below.
    EXPECT_EQ(doc->viewState().graphSetUp(), 0);
    ScriptedInteraction ui;
    QString title;
    QStringList items;
    // The callback runs while showGraph is still at work, and the dialog is gone afterwards. What
    // the test wants to compare is therefore copied into title and items here and checked later.
    ui.dialogs = {[&](QDialog &dialog) {
        // The cast to a reference throws if some other dialog comes up, so it also checks that
        // this is Graph Setup.
        auto &setup = dynamic_cast<CGraphSetupDlg &>(dialog);
        title = setup.itemBox()->title();
        items = lines(setup.itemList());
        setup.studentList()->selectAll();
        setup.itemList()->item(1)->setSelected(true); // Essay
        setup.accept();
        return setup.result();
    }};
    auto chart = showGraph();
    EXPECT_EQ(title, "Please select assignments.");
    EXPECT_EQ(items, (QStringList{"Quiz", "Essay"}));
    EXPECT_EQ(chart->input().itemNames, QStringList{"Essay"});
    // All three students were selected but only one item, so the matrix has three rows and one
    // column.
    EXPECT_EQ(chart->input().studentNames, (QStringList{"Ann Ng", "Bob Li", "Cy Oz"}));
    // Ann and Cy have no Essay mark: gaps, not zeros.
    const int gap = GraphMatrix::missing;
    // Row 1 is Bob with his 7. The missing value is a number of its own, which keeps a student
    // without a mark apart from one with a mark of 0.
    EXPECT_EQ(chart->input().matrix.values, (std::vector<int>{gap, 7, gap}));

    // Another type redraws at once with the same choice; nothing is asked again.
    doc->viewState().setGraphType(1);
    // The input is read right after the type changes, with no settle in between, so the chart has
    // to follow the view state at once. Only one dialog was scripted, and it has been used.
    EXPECT_EQ(chart->input().type, 1);
    EXPECT_EQ(chart->input().matrix.values, (std::vector<int>{gap, 7, gap}));
}

// For a screen reader the table of values (Enter on the graph) is the graph: it shows each
// value as the grid does, decimals and the language's decimal sign, while the bars stand for
// whole numbers.
TEST_F(ChartView, TheTableOfValuesShowsEachValueAsTheGridDoes)
{
    // Half marks make the two displays differ: the bar of 17.5 stands at 17, while the table must
    // still say 17.5. Bob gets a Quiz mark here too, so that a second row can be compared.
    edit([](CClass &records) {
        records.GetStudent(0).GetAssignment(0, 1, 1)->SetText("17.5");
        records.GetStudent(1).GetAssignment(0, 1, 1)->SetText("15.5");
    });
    // What the table must show for the two marks under one locale. The marks themselves are
    // entered with a point, whatever the locale.
    struct Case {
        const char *locale;
        const char *annsQuiz;
        const char *bobsQuiz;
    };
    const Case cases[] = {{"en_US", "17.5", "15.5"},
                          {"de_DE", "17,5", "15,5"},
                          {"fr_FR", "17,5", "15,5"},
                          {"es_ES", "17,5", "15,5"}};
    // The default locale belongs to the whole process. The destructor puts it back even when an
    // ASSERT leaves the test early, so later tests don't run with a decimal comma.
    struct LocaleBack {
        QLocale before;
        ~LocaleBack() { QLocale::setDefault(before); }
    } back;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // From the second round on term 1 is already chosen. Going by term 0 makes choosing it a
        // change again, now under the new locale.
        selectTerm(0);
        selectTerm(1);
        selectCategory(1);
        // The choice is stored after the term and category are picked, since a newly picked
        // category starts without one.
        doc->viewState().setGraphSetUp(true);
        doc->viewState().setGraphStudents({0, 1, 2});
        doc->viewState().setGraphItems({1, 2});
        ScriptedInteraction ui; // no Graph Setup: the choice is made
        auto chart = showGraph();
        // The bar takes the whole part, 17, and does not round 17.5 up to 18.
        ASSERT_EQ(chart->input().matrix.at(0, 0), 17); // the bar
        std::vector<QStringList> rows;
        // Scripted only now, after the chart is up, so this answer is there for the table of
        // values and not for a setup dialog.
        ui.dialogs = {[&](QDialog &dialog) {
            QTableWidget *table = dynamic_cast<CGraphValuesDlg &>(dialog).table();
            for (int r = 0; r < table->rowCount(); ++r) {
                QStringList row;
                for (int column = 0; column < table->columnCount(); ++column)
                    row.append(table->item(r, column)->text());
                rows.push_back(row);
            }
            dialog.reject();
            return dialog.result();
        }};
        chart->setFocus();
        // The key click returns only after the dialog has been closed by the callback, so rows is
        // filled by the next line.
        QTest::keyClick(chart.get(), Qt::Key_Return);
        ASSERT_EQ(rows.size(), 3u);
        // Ann has a Quiz mark and no Essay mark. The table says so in words where the graph leaves
        // a gap.
        EXPECT_EQ(rows[0], (QStringList{c.annsQuiz, "no mark"}));
        EXPECT_EQ(rows[1].value(0), c.bobsQuiz);
        // Each value that has a mark reads as its cell in the grid.
        const std::vector<unsigned> order = doc->viewState().order();
        for (int student = 0; student < 3; ++student) {
            // The grid may show students in another order than the class keeps them. The position
            // of a student's number in order is its grid row: with an order of 2, 0, 1, student 0
            // is in row 1.
            const int gridRow = static_cast<int>(
                std::find(order.begin(), order.end(), unsigned(student)) - order.begin());
            for (int item = 0; item < 2; ++item) {
                // Items start at grid column 4, so Quiz is column 4 and Essay column 5. Missing
                // marks are left out because "no mark" is the table's own wording.
                if (rows[size_t(student)][item] != "no mark") {
                    EXPECT_EQ(rows[size_t(student)][item], cell(gridRow, 4 + item))
                        << student << " " << item;
                }
            }
        }
    }
}

// Two cases of cancelling: with a choice already made it must survive, and without one the graph
// must stay empty.
TEST_F(ChartView, CancellingGraphSetupKeepsTheChoice)
{
    doc->selectLevel(1, 0);
    doc->viewState().setGraphSetUp(true);
    doc->viewState().setGraphStudents({0, 2});
    doc->viewState().setGraphItems({1});
    CGraphSetupDlg dialog(*doc);
    // Clearing the list changes only the dialog. The view state may be written by accept, not by a
    // selection that is then rejected.
    dialog.studentList()->clearSelection();
    dialog.reject();
    EXPECT_EQ(doc->viewState().graphStudents(), (std::vector<unsigned>{0, 2}));
    EXPECT_EQ(doc->viewState().graphItems(), std::vector<unsigned>{1});
    // A setup cancelled when the graph is first shown leaves "No Selection".
    doc->viewState().setGraphSetUp(false);
    ScriptedInteraction ui;
    ui.dialogs = {[](QDialog &d) {
        d.reject();
        return d.result();
    }};
    auto chart = showGraph();
    // Students 0 and 2 and item 1 were stored above, yet nothing is drawn: a stored choice counts
    // only once the graph has been set up.
    EXPECT_TRUE(chart->input().matrix.empty());
}

TEST_F(ChartView, ThePrintDialogsChoiceIsTheGraphsChoice)
{
    // The Print dialog keeps "Essay" as item 2 (its list line 1).
    doc->selectLevel(1, 1);
    doc->viewState().setGraphStudents({0});
    doc->viewState().setGraphItems({2});
    CGraphSetupDlg dialog(*doc);
    // Stops the test if the list is shorter, because item(1) would then be null and the next lines
    // would read through it.
    ASSERT_EQ(dialog.itemList()->count(), 2);
    EXPECT_FALSE(dialog.itemList()->item(0)->isSelected());
    EXPECT_TRUE(dialog.itemList()->item(1)->isSelected());
    // The input is built from the document alone, without a chart window, and must name the same
    // item that the dialog shows as selected.
    EXPECT_EQ(CChartView::graphOf(*doc, settings).itemNames, QStringList{"Essay"});
    // And the other way round.
    dialog.itemList()->clearSelection();
    dialog.itemList()->item(0)->setSelected(true);
    dialog.accept();
    EXPECT_EQ(doc->viewState().graphItems(), std::vector<unsigned>{1});
}

TEST_F(ChartView, TheGraphPrintsAsOnePageAndSavesAsPictures)
{
    doc->selectLevel(1, 1);
    doc->viewState().setGraphSetUp(true);
    doc->viewState().setGraphStudents({0, 1});
    doc->viewState().setGraphItems({1, 2});
    auto chart = showGraph();
    // With an empty graph the name checks below would have nothing to find.
    ASSERT_FALSE(chart->input().matrix.empty());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.path("graph.pdf"));
    // Stands before the print call so that it gathers the messages of all the outputs below, good
    // and bad.
    ScriptedInteraction ui;
    ASSERT_TRUE(GraphOutput::print(*chart, printer, GraphOutput::Direct, "class-graph", nullptr));
    EXPECT_EQ(pdfPageCount(folder.path("graph.pdf")), 1);
    const QString text = pdfText(folder.path("graph.pdf"));
    for (const char *word : {"Quiz", "Essay", "Ann Ng", "Bob Li"})
        EXPECT_TRUE(text.contains(word)) << word;

    const QPageLayout page = printer.pageLayout();
    ASSERT_TRUE(GraphOutput::saveTo(*chart, page, folder.path("graph.png")));
    // The picture has the size of the chart widget, not that of the page passed along with it.
    EXPECT_EQ(QImage(folder.path("graph.png")).size(), chart->size());
    ASSERT_TRUE(GraphOutput::saveTo(*chart, page, folder.path("graph.svg")));
    QFile svg(folder.path("graph.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    // The same call writes a PNG, an SVG or a PDF, going by the suffix of the path.
    ASSERT_TRUE(GraphOutput::saveTo(*chart, page, folder.path("graph-page.pdf")));
    EXPECT_TRUE(pdfText(folder.path("graph-page.pdf")).contains("Essay"));
    // The folder "missing" does not exist, so the write fails. The one message counted below
    // belongs to this call, which also shows that the earlier outputs told the user nothing.
    EXPECT_FALSE(GraphOutput::saveTo(*chart, page, folder.path("missing/graph.png")));
    EXPECT_EQ(ui.messages.size(), 1);
}

// A class of `students`: the three of the editor's gradebook and more, all with Quiz marks.
class ClassChart : public ChartView
{
protected:
    // Opens a new gradebook over the one from SetUp and selects all its students and both items.
    // The first three keep the names of the editor's gradebook, so added names start at "Student3
    // Lastname"; with 3 students none is added. Quiz marks run from 50 to 99 and then repeat:
    // student 60 has 60 again.
    void openClass(int students)
    {
        Gradebook g = editorClass();
        g.cls.m_nCurrentTerm = 1;
        for (int s = g.cls.GetStudentCount(); s < students; ++s) {
            CStudent &student =
                g.cls.AddStudent("S" + std::to_string(s), "Student" + std::to_string(s));
            student.m_strLastName = "Lastname";
        }
        for (int s = 0; s < students; ++s)
            g.cls.GetStudent(s).GetAssignment(0, 1, 1)->SetText(std::to_string(50 + s % 50));
        open(g);
        doc->selectLevel(1, 1);
        doc->viewState().setGraphSetUp(true);
        std::vector<unsigned> all(static_cast<size_t>(students));
        for (int s = 0; s < students; ++s)
            all[static_cast<size_t>(s)] = static_cast<unsigned>(s);
        doc->viewState().setGraphStudents(all);
        doc->viewState().setGraphItems({1, 2});
    }
    // Hides the showGraph of the base class, so tests of this fixture must give a type and a size.
    // The type is set before the chart is built, and the chart is really shown and painted,
    // because the tests read the texts and scroll bars of a finished picture.
    std::unique_ptr<CChartView> showGraph(int type, QSize size)
    {
        doc->viewState().setGraphType(type);
        auto chart = std::make_unique<CChartView>(doc.get(), settings);
        chart->resize(size);
        chart->show();
        settle();
        chart->grab(); // paints, as the window would
        return chart;
    }
    // Looks for the whole wording, so a shortened name is found too. The result points into the
    // chart's own list: ask again after a new paint rather than keeping it. It is null when the
    // text was not drawn.
    static const GraphText *textOf(const CChartView &chart, const QString &full)
    {
        for (const GraphText &t : chart.shownTexts())
            if (t.full == full)
                return &t;
        return nullptr;
    }
};

TEST_F(ClassChart, FortyStudentsFitTheWindowAndTwoHundredScroll)
{
    openClass(40);
    for (int type = 0; type < 7; ++type) {
        SCOPED_TRACE(type);
        auto chart = showGraph(type, QSize(1024, 600));
        ASSERT_EQ(chart->input().matrix.rows, 40);
        // Types 5 and 6 are the stacked graphs, which put the students on an axis. Forty of them
        // must fit this window without scrolling.
        if (type >= 5) {
            EXPECT_EQ(chart->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(chart->verticalScrollBar()->maximum(), 0);
        }
        // Every student named, on the axis or in the legend (or its "and N more").
        for (int s = 3; s < 40; ++s) {
            // Counting starts at 3 because the first three students have names of their own.
            const QString name = QStringLiteral("Student%1 Lastname").arg(s);
            bool named = textOf(*chart, name) != nullptr;
            for (const GraphText &t : chart->shownTexts())
                named = named || (t.shown.startsWith("and ") && t.full.contains(name));
            EXPECT_TRUE(named) << name.toStdString();
        }
    }
    openClass(200);
    auto chart = showGraph(5, QSize(1024, 600));
    QScrollBar *across = chart->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    EXPECT_EQ(textOf(*chart, "Student199 Lastname"), nullptr) << "past the window at first";
    // Moving the scroll bar alone is not enough: the list of texts describes a painted picture, so
    // the chart is grabbed again before the name is looked up.
    across->setValue(across->maximum());
    chart->grab();
    const GraphText *last = textOf(*chart, "Student199 Lastname");
    ASSERT_NE(last, nullptr);
    // Text boxes are in viewport coordinates, with scrolling already taken off. Only the middle of
    // the name has to be visible.
    EXPECT_TRUE(chart->viewport()->rect().contains(last->box.center()));
}

TEST_F(ClassChart, APrintedClassOfTwoHundredContinuesOnFurtherPages)
{
    openClass(200);
    auto chart = showGraph(5, QSize(1024, 600));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(folder.path("class.pdf"));
    ScriptedInteraction ui;
    ASSERT_TRUE(GraphOutput::print(*chart, printer, GraphOutput::Direct, "class", nullptr));
    const int pages = pdfPageCount(folder.path("class.pdf"));
    // With a single page the first and the last would be the same, and the checks below would say
    // nothing about how students are divided.
    ASSERT_GT(pages, 1);
    // The first student on the first page, the last on the last; every page keeps the items.
    EXPECT_TRUE(pdfText(folder.path("class.pdf"), 1).contains("Ann Ng"));
    // Pages are counted from 1 here, so the page count is also the number of the last page.
    EXPECT_TRUE(pdfText(folder.path("class.pdf"), pages).contains("Student199"));
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(pdfText(folder.path("class.pdf"), page).contains("Quiz")) << page;
}

TEST_F(ClassChart, AShortenedNameShowsWholeInItsToolTip)
{
    openClass(40);
    auto chart = showGraph(1, QSize(640, 300)); // too small a legend for forty names
    const GraphText *more = nullptr;
    for (const GraphText &t : chart->shownTexts())
        if (t.shown.startsWith("and "))
            more = &t;
    ASSERT_NE(more, nullptr);
    // The tip has to hold the first and the last name of the class, though the legend itself shows
    // only "and N more".
    const QString tip = chart->toolTipAt(more->box.center());
    EXPECT_TRUE(tip.contains("Ann Ng"));
    EXPECT_TRUE(tip.contains("Student39 Lastname"));
    // The corner has no text under it, and there the tip is empty.
    EXPECT_EQ(chart->toolTipAt(QPoint(2, 2)), QString());
}

TEST_F(ClassChart, EnterInGraphSetupIsOkEvenAfterClearAll)
{
    openClass(3);
    CGraphSetupDlg dialog(*doc);
    dialog.show();
    QPushButton *clearAll = nullptr;
    // The caption alone does not settle which button is meant, so the one that shares its parent
    // with the student list is taken.
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == "Clear All" && button->parent() == dialog.studentList()->parent())
            clearAll = button;
    ASSERT_NE(clearAll, nullptr);
    clearAll->setFocus();
    QTest::mouseClick(clearAll, Qt::LeftButton);
    EXPECT_TRUE(dialog.studentList()->selectedItems().isEmpty());
    // A selection is made after the clearing and Return is then sent to Clear All itself. If
    // Return pressed that button, the selection would be lost and the dialog would stay open;
    // student 1 in the view state shows that it accepted instead.
    dialog.studentList()->item(1)->setSelected(true);
    QTest::keyClick(clearAll, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(doc->viewState().graphStudents(), std::vector<unsigned>{1});
}

// Save Graph As and Print to PDF write as every output is: a failure at any step of the write
// is told with its reason and leaves no file, and a link in the way is replaced.
TEST_F(ChartView, AGraphFileThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    doc->selectLevel(1, 1);
    doc->viewState().setGraphSetUp(true);
    doc->viewState().setGraphStudents({0, 1});
    doc->viewState().setGraphItems({1, 2});
    auto chart = showGraph();
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    // Lists the folder afresh at each call. Hidden files are included, so that a temporary file
    // whose name begins with a dot is noticed as well.
    const auto leftovers = [&] {
        return QDir(folder.path()).entryList({"*.saving-*"}, QDir::Files | QDir::Hidden);
    };
    struct Step {
        const char *name;
        FailingSaveIo::Op op;
    };
    // Three formats times four steps gives twelve failures, each with its own interaction, so
    // messages don't add up from one round to the next.
    for (const char *suffix : {"png", "svg", "pdf"}) {
        for (const Step &step :
             {Step{"write", FailingSaveIo::Write}, Step{"sync", FailingSaveIo::Sync},
              Step{"rename", FailingSaveIo::Rename},
              Step{"folder sync", FailingSaveIo::SyncFolder}}) {
            SCOPED_TRACE(std::string(suffix) + ", " + step.name);
            const QString path = folder.path(QStringLiteral("graph.") + suffix);
            ScriptedInteraction ui;
            ui.fileNames = {path};
            {
                // The failing device acts only while it exists. The inner block ends it before the
                // folder is examined and before the next round begins.
                FailingSaveIo device;
                device.failEvery(step.op, ENOSPC);
                EXPECT_FALSE(GraphOutput::saveAs(*chart, page, "class"));
            }
            ASSERT_EQ(ui.messages.size(), 1);
            // The message names the file, while the system's reason for ENOSPC is kept apart in
            // the details.
            EXPECT_TRUE(ui.messages[0].contains(path)) << ui.messages[0].toStdString();
            EXPECT_EQ(ui.details, QStringList{"No space left on device"});
            // This holds for "folder sync" too, which is listed after the rename: a file that
            // already has its final name must go as well.
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
        }
    }

    // Print to PDF, through the print dialog's file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.path("printed.pdf"));
    {
        ScriptedInteraction ui;
        // No file name is scripted here, because the printer already carries the path of its
        // output.
        FailingSaveIo device;
        device.failEvery(FailingSaveIo::Write, ENOSPC, 4096);
        EXPECT_FALSE(GraphOutput::print(*chart, printer, GraphOutput::Direct, "class", nullptr));
        EXPECT_EQ(ui.details, QStringList{"No space left on device"});
    }
    EXPECT_FALSE(QFileInfo::exists(folder.path("printed.pdf")));
    EXPECT_TRUE(leftovers().isEmpty());

    // A link in the way is replaced; the file it named stays as it was.
    QFile precious(folder.path("precious.png"));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.write("the teacher's own file");
    precious.close();
    // The picture is saved under the link's name. Writing through the link would destroy the file
    // it points to, so the link itself must give way to a regular file.
    ASSERT_TRUE(QFile::link(folder.path("precious.png"), folder.path("linked.png")));
    ScriptedInteraction ui;
    ui.fileNames = {folder.path("linked.png")};
    ui.answers = {true}; // replace it
    ASSERT_TRUE(GraphOutput::saveAs(*chart, page, "class"));
    EXPECT_FALSE(QFileInfo(folder.path("linked.png")).isSymLink());
    EXPECT_EQ(QImage(folder.path("linked.png")).size(), chart->size());
    ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
    EXPECT_EQ(precious.readAll(), "the teacher's own file");
}

// A picture is at most GraphFile::maxPictureSide pixels a side: a class that needs more is
// refused with a message (the PDF continues on further pages), one that fits grows up to it.
TEST_F(ClassChart, APictureStaysWithinItsBounds)
{
    // Makes the input directly, without a document, so that very large classes cost little. Marks
    // run from 0 to 99 and repeat, and the values must number rows times columns, here one per
    // student.
    const auto input = [](int students) {
        GraphInput graph;
        graph.type = 1;
        graph.matrix.rows = students;
        graph.matrix.columns = 1;
        graph.matrix.values.resize(static_cast<size_t>(students));
        graph.itemNames = QStringList{"Quiz"};
        for (int s = 0; s < students; ++s) {
            graph.matrix.values[static_cast<size_t>(s)] = s % 100;
            graph.studentNames.append(QStringLiteral("Student %1").arg(s));
        }
        return graph;
    };
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    const QFont font("Liberation Sans", 9);
    QString error;
    // Two hundred thousand students need some 900,000 pixels across.
    const GraphInput huge = input(200000);
    for (const char *suffix : {"png", "svg"}) {
        SCOPED_TRACE(suffix);
        const QString path = folder.path(QStringLiteral("huge.") + suffix);
        // The size asked for is modest; it is the number of students that drives the needed width
        // past the limit. The refusal must leave no file behind.
        EXPECT_FALSE(GraphFile::write(huge, font, QSize(1600, 1000), page, path, error));
        EXPECT_TRUE(error.contains("The graph of 200000 students needs a picture of"))
            << error.toStdString();
        EXPECT_TRUE(error.contains("save the graph as PDF")) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // A thousand students need more than the asked width, and get it.
    ASSERT_TRUE(GraphFile::write(input(1000), font, QSize(1600, 1000), page,
                                 folder.path("wide.png"), error))
        << error.toStdString();
    const QSize wide = QImage(folder.path("wide.png")).size();
    // Only the width grows, because the students stand side by side. The height stays at the 1000
    // pixels asked for.
    EXPECT_GT(wide.width(), 1600);
    EXPECT_LE(wide.width(), GraphFile::maxPictureSide);
    EXPECT_EQ(wide.height(), 1000);

    // The window says so in its own words, and writes nothing.
    openClass(5000);
    auto chart = showGraph(1, QSize(640, 480));
    ScriptedInteraction ui;
    // A file name is ready for the save dialog, so the refusal is due to the size of the graph and
    // not to a cancelled dialog.
    ui.fileNames = {folder.path("class.png")};
    EXPECT_FALSE(GraphOutput::saveAs(*chart, page, "class"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("The graph of 5000 students needs a picture"))
        << ui.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.path("class.png")));
}

} // namespace
