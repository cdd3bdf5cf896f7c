#include "cchartview.h"
#include "cgraphsetupdlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "graphoutput.h"
#include "pdftext.h"

#include <QGroupBox>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>

namespace
{

QStringList lines(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

class ChartView : public EditorFixture
{
protected:
    void SetUp() override
    {
        Gradebook g = editorClass();
        g.cls.m_nCurrentTerm = 1;
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        g.cls.GetStudent(1).GetAssignment(1, 1, 1)->SetText("7");
        open(g);
    }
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
    EXPECT_EQ(doc->viewState().graphSetUp(), 0);
    ScriptedInteraction ui;
    QString title;
    QStringList items;
    ui.dialogs = {[&](QDialog &dialog) {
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
    EXPECT_EQ(chart->input().studentNames, (QStringList{"Ann Ng", "Bob Li", "Cy Oz"}));
    EXPECT_EQ(chart->input().matrix.values, (std::vector<int>{0, 7, 0}));

    // Another type redraws at once with the same choice; nothing is asked again.
    doc->viewState().setGraphType(1);
    emit doc->graphChanged();
    EXPECT_EQ(chart->input().type, 1);
    EXPECT_EQ(chart->input().matrix.values, (std::vector<int>{0, 7, 0}));
}

TEST_F(ChartView, CancellingGraphSetupKeepsTheChoice)
{
    doc->selectLevel(1, 0);
    doc->viewState().setGraphSetUp(true);
    doc->viewState().setGraphStudents({0, 2});
    doc->viewState().setGraphItems({1});
    CGraphSetupDlg dialog(*doc);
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
    EXPECT_TRUE(chart->input().matrix.empty());
}

TEST_F(ChartView, ThePrintDialogsChoiceIsTheGraphsChoice)
{
    // The Print dialog keeps "Essay" as item 2 (its list line 1).
    doc->selectLevel(1, 1);
    doc->viewState().setGraphStudents({0});
    doc->viewState().setGraphItems({2});
    CGraphSetupDlg dialog(*doc);
    ASSERT_EQ(dialog.itemList()->count(), 2);
    EXPECT_FALSE(dialog.itemList()->item(0)->isSelected());
    EXPECT_TRUE(dialog.itemList()->item(1)->isSelected());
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
    ASSERT_FALSE(chart->input().matrix.empty());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.path("graph.pdf"));
    ScriptedInteraction ui;
    ASSERT_TRUE(GraphOutput::print(*chart, printer, GraphOutput::Direct, "class-graph", nullptr));
    EXPECT_EQ(pdfPageCount(folder.path("graph.pdf")), 1);
    const QString text = pdfText(folder.path("graph.pdf"));
    for (const char *word : {"Quiz", "Essay", "Ann Ng", "Bob Li"})
        EXPECT_TRUE(text.contains(word)) << word;

    const QPageLayout page = printer.pageLayout();
    ASSERT_TRUE(GraphOutput::saveTo(*chart, page, folder.path("graph.png")));
    EXPECT_EQ(QImage(folder.path("graph.png")).size(), chart->size());
    ASSERT_TRUE(GraphOutput::saveTo(*chart, page, folder.path("graph.svg")));
    QFile svg(folder.path("graph.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    ASSERT_TRUE(GraphOutput::saveTo(*chart, page, folder.path("graph-page.pdf")));
    EXPECT_TRUE(pdfText(folder.path("graph-page.pdf")).contains("Essay"));
    EXPECT_FALSE(GraphOutput::saveTo(*chart, page, folder.path("missing/graph.png")));
    EXPECT_EQ(ui.messages.size(), 1);
}

} // namespace
