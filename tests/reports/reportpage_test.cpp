/*
 * Prints tables, cells and text through CReportPage into a PDF and checks both the geometry the
 * page reports and the text that reaches the file. PrintTable fills in the spec's table and
 * bottom, and PrintCell takes that same spec, so a table is printed before its cells. finish()
 * comes after all printing, since the page is gone once it returns. Positions and widths go in as
 * inches; row heights and column widths come back in units of 1/600 inch.
 */
#include "creportpage.h"
#include "pdftext.h"
#include "printoutstyle.h"
#include "reporttablespec.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace PrintoutStyle;

namespace
{

// A Letter page with half-inch margins on a 600-dots-per-inch PDF: 7.5 by 10 inches, or 4500
// by 6000 units, to print on.
class ReportPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("page.pdf"));
        writer = std::make_unique<QPdfWriter>(path);
        // Resolution and layout are set before the page takes its rectangle, because width() and
        // height() count in units of that resolution: 7.5 * 600 = 4500.
        writer->setResolution(600);
        writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        painter = std::make_unique<QPainter>(writer.get());
        page =
            std::make_unique<CReportPage>(*painter, QRect(0, 0, writer->width(), writer->height()));
    }
    // Ends the page and gives its text.
    QString finish()
    {
        // The page draws through the painter, so it goes first; end() then completes the PDF,
        // which has to be whole before its text is read.
        page.reset();
        painter->end();
        return pdfText(path);
    }
    static ReportTableSpec inches(int columns, double left, double right)
    {
        ReportTableSpec spec;
        spec.inInches = 1;
        spec.columnCount = columns;
        spec.rowCount = 3;
        spec.top = 1.0;
        spec.left = left;
        spec.right = right;
        return spec;
    }

    // Members are destroyed in reverse order, so a test that skips finish() still drops the page
    // before its painter, the painter before its writer, and the folder last.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<CReportPage> page;
};

TEST_F(ReportPage, ATenPointTableAt600DpiHasRowsOf125Units)
{
    ASSERT_EQ(page->pageRect(), QRect(0, 0, 4500, 6000));
    // Ten points are 83.3 units at 600 dots per inch; a row is one and a half times that.
    EXPECT_EQ(page->RowHeight(10), 125);
    ReportTableSpec spec = inches(2, 1.0, 5.0);
    spec.headerHeight = 2;
    page->PrintTable(spec);
    ASSERT_NE(spec.table, nullptr);
    EXPECT_EQ(spec.table->rowHeight, 125);
    // The frame ends below the header's two rows and the three body rows.
    EXPECT_DOUBLE_EQ(spec.bottom, 1.0 + 5 * 125 / 600.0);
}

TEST_F(ReportPage, EmptyCaptionsPrintColumnNumbers)
{
    ReportTableSpec spec = inches(3, 0.5, 6.5);
    spec.columns[1].caption = QStringLiteral("Name");
    page->PrintTable(spec);
    const QString text = finish();
    EXPECT_TRUE(text.contains(QStringLiteral("Col 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Name")));
    EXPECT_TRUE(text.contains(QStringLiteral("Col 3")));
    EXPECT_FALSE(text.contains(QStringLiteral("Col 2")));
}

TEST_F(ReportPage, ColumnWidthsEndAtTheTablesRightEdge)
{
    // Widths are inches, expected values units. Widths of 1, 1, 1 use 1200 of the 2400 units
    // before the last column, which gets the other 1200; 2, 2, 2 use them all and leave it 0;
    // equal widths are 2400 / 3 = 800.
    struct Case {
        int equalWidths;
        std::array<double, 3> widths;
        std::vector<int> expected;
    };
    // Four inches: 2400 units.
    for (const Case &c : {Case{0, {1, 1, 1}, {600, 600, 1200}},       // the last column widened
                          Case{0, {2, 2, 2}, {1200, 1200, 0}},        // the last one narrowed
                          Case{0, {1, 2, 1}, {600, 1200, 600}},       // widths that add up
                          Case{1, {3, 0.5, 0.1}, {800, 800, 800}}}) { // widths ignored
        ReportTableSpec spec = inches(3, 1.0, 5.0);
        spec.equalWidths = c.equalWidths;
        for (size_t i = 0; i < 3; ++i)
            spec.columns[i].width = c.widths[i];
        page->PrintTable(spec);
        ASSERT_NE(spec.table, nullptr);
        EXPECT_EQ(spec.table->columnWidths, c.expected);
    }
}

TEST_F(ReportPage, ATableWiderThanThePageIsNotPrinted)
{
    // The right edge, 7.6 inches or 4560 units, lies past the page's 4500.
    ReportTableSpec spec = inches(2, 1.0, 7.6);
    page->PrintTable(spec);
    EXPECT_EQ(spec.table, nullptr);
    page->PrintCell(spec, 0, 0, 10, Plain, QStringLiteral("Lost"));
    // Still 0 because nothing has been printed on this page.
    EXPECT_EQ(page->lastOutputRight(), 0);
    const QString text = finish();
    EXPECT_FALSE(text.contains(QStringLiteral("Col 1")));
    EXPECT_FALSE(text.contains(QStringLiteral("Lost")));
}

TEST_F(ReportPage, ACellTextLargerThanTheTableIsPrintedAtItsSizeWhenRowsAreRuled)
{
    const auto rightEdge = [&](int rowRules, int size) {
        ReportTableSpec spec = inches(1, 0.5, 6.5);
        spec.rowRules = rowRules;
        page->PrintTable(spec);
        page->PrintCell(spec, 0, 0, size, Plain, QStringLiteral("Wide words"));
        return page->lastOutputRight();
    };
    // With ruled rows a 20-point text ends where a 10-point one does, held to the table's size;
    // without rules it runs wider.
    EXPECT_EQ(rightEdge(1, 20), rightEdge(1, 10));
    EXPECT_GT(rightEdge(0, 20), rightEdge(0, 10));
    // Cells below the last row print nothing.
    ReportTableSpec spec = inches(1, 0.5, 6.5);
    page->PrintTable(spec);
    // Three body rows are numbered 0 to 2, so 3 is the first one outside.
    page->PrintCell(spec, 3, 0, 10, Plain, QStringLiteral("Below"));
    EXPECT_FALSE(finish().contains(QStringLiteral("Below")));
}

TEST_F(ReportPage, PrintTextGivesTheRowBelowAndKeepsStyleAndSizeWhenAsked)
{
    const double below = page->PrintText(1.0, 0.0, Bold, 12, QStringLiteral("Heading"));
    // 12 points are 1/6 inch, so the result must lie between 1.15 and 1.25, whatever the font's
    // exact line height.
    EXPECT_GT(below, 1.0 + 12 / 72.0 * 0.9);
    EXPECT_LT(below, 1.0 + 12 / 72.0 * 1.5);
    page->PrintText(2.0, 0.0, Keep, 0, QStringLiteral("Same"));
    EXPECT_EQ(page->textRecord().style, Bold);
    EXPECT_EQ(page->textRecord().pointSize, 12);
    const double belowSame = page->PrintText(2.0, 0.0, Keep, 0, QStringLiteral("Same"));
    // An empty text reports where the previous one ended.
    EXPECT_DOUBLE_EQ(page->PrintText(3.0, 0.0, Plain, 10, QString()), belowSame);
    // Output right of or below the page is skipped and leaves the row as it was.
    EXPECT_DOUBLE_EQ(page->PrintText(1.0, 7.6, Plain, 10, QStringLiteral("Outside")), 1.0);
    EXPECT_DOUBLE_EQ(page->PrintText(10.1, 0.0, Plain, 10, QStringLiteral("Beneath")), 10.1);
    const QString text = finish();
    EXPECT_TRUE(text.contains(QStringLiteral("Heading")));
    EXPECT_FALSE(text.contains(QStringLiteral("Outside")));
    EXPECT_FALSE(text.contains(QStringLiteral("Beneath")));
}

TEST_F(ReportPage, SavedStatesNestDeeperThanTen)
{
    for (int size = 1; size <= 15; ++size) {
        page->PrintText(0.5, 0.0, Plain, size, QStringLiteral("x"));
        page->SaveState();
    }
    // States come back last in, first out. The first restore gives 15, which is also the current
    // size, so the nesting shows from the second one on.
    for (int size = 15; size >= 1; --size) {
        page->RestoreState();
        EXPECT_EQ(page->textRecord().pointSize, size);
    }
}

TEST_F(ReportPage, CellTextIsCutAtAThousandCharacters)
{
    ReportTableSpec spec = inches(1, 0.5, 6.5);
    spec.freeLayout = 1;
    page->PrintTable(spec);
    // 500 times "x " is exactly 1000 characters, so the cut falls right before TAIL and every x
    // must survive.
    page->PrintCell(spec, 0, 0, 6, Plain | NoClip, QString("x ").repeated(500) + "TAIL");
    const QString text = finish();
    EXPECT_EQ(text.count(QChar('x')), 500) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("TAIL")));
}

} // namespace
