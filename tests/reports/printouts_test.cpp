/*
 * Prints made-up classes to PDF and reads the pages back as text and as words with positions.
 * printedClass() builds a gradebook whose marks and weights follow from their numbers, so expected
 * values can be computed in the tests. A test points a PrintoutData at that gradebook, chooses
 * students by position from 0 and items by number from 1, and mostly goes through the fixture's
 * print(), which returns the PDF's path and keeps the job's plan. The gradebook must outlive the
 * printing, since the data holds just a pointer to its class. Vertical positions grow down the
 * page.
 */
#include "newgradebook.h"
#include "pdftext.h"
#include "printoutjob.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// A class of `students` students with IDs S001, S002, ...; term 1 holds `categories`
// categories C1, C2, ... of `assignments` assignments each, A1, A2, ... with weights 10, 20,
// ...; every student has the mark 10 x k for assignment k, so each assignment's column has its
// own statistics.
Gradebook printedClass(int students, int categories, int assignments)
{
    // Designated initializers name just the settings that matter here; the remaining ones keep
    // their defaults.
    Gradebook g = makeWizardGradebook(
        {.courseName = "Biology", .credits = 4, .teacherName = "Ms. Oak", .terms = 2});
    CClass &cls = g.cls;
    // Set first because AddGroup() and GetGroupDefinition() below are not told a term.
    cls.m_nCurrentTerm = 1;
    for (int c = 1; c <= categories; ++c) {
        cls.AddGroup();
        cls.GetGroupDefinition(c)->m_strName = "C" + std::to_string(c);
        // The new definition comes back by reference, so its weight is set in place: 10 for A1, 20
        // for A2 and so on.
        for (int a = 1; a <= assignments; ++a)
            cls.AddAssignment("0", "A" + std::to_string(a), c).m_nWeight = 10 * a;
    }
    for (int s = 1; s <= students; ++s) {
        // Room for "S120" and its terminator, and for larger numbers; snprintf cuts off what does
        // not fit instead of writing past the end.
        char id[8];
        std::snprintf(id, sizeof id, "S%03d", s);
        CStudent &student = cls.AddStudent(id, "First" + std::to_string(s));
        student.m_strLastName = "Last" + std::to_string(s);
        // Categories count from 1 but assignments from 0, hence a + 1 in the mark: index 0 is A1
        // with mark 10, index 8 is A9 with mark 90.
        for (int c = 1; c <= categories; ++c)
            for (int a = 0; a < assignments; ++a)
                student.GetAssignment(a, c, 1)->SetText(std::to_string(10 * (a + 1)));
    }
    return g;
}

// Positions from 0, as PrintoutData::students takes them; the student at position p has the ID
// number p + 1.
std::vector<int> firstStudents(int count)
{
    std::vector<int> positions;
    for (int p = 0; p < count; ++p)
        positions.push_back(p);
    return positions;
}

class Printouts : public ::testing::Test
{
protected:
    // Prints to a PDF file on a page of that size with the printer's usual 10 mm margins.
    QString print(PrintoutJob::Kind kind, const PrintoutData &data, QPageSize::PageSizeId size,
                  double margins = 10)
    {
        // The counter gives each printout its own file, so a test may print several times and
        // still read the earlier ones.
        const QString path = dir.filePath(QStringLiteral("printout%1.pdf").arg(++count));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait,
                                          QMarginsF(margins, margins, margins, margins),
                                          QPageLayout::Millimeter));
        PrintoutJob job(kind, data, footer);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks need a function returning void.
        EXPECT_TRUE(job.paint(printer));
        // Copied after painting, so tests can compare the planned number of pages with the pages
        // in the file.
        plan = job.plan();
        return path;
    }

    QTemporaryDir dir;
    int count = 0;
    // Belongs to the latest print() call; a test that drives a PrintoutJob itself does not set it.
    PrintoutJob::Plan plan;
    // A fixed day keeps the printed footer independent of when the tests run.
    PrintoutJob::Footer footer{QStringLiteral("Biology 2026"), QDate(2026, 12, 16)};
};

TEST_F(Printouts, AClassSummaryOf35StudentsPrintsTheFixedColumnsThenTheNamesAndFiveItemsAPage)
{
    const Gradebook g = printedClass(35, 1, 9);
    PrintoutData data;
    data.cls = &g.cls;
    data.term = 1;
    // With a group chosen the items are its assignments; group 0 would make them the term's
    // categories.
    data.group = 1;
    data.students = firstStudents(35);
    data.items = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const QString pdf = print(PrintoutJob::Kind::ClassSummary, data, QPageSize::Letter);
    const QStringList pages = pdfPages(pdf);
    // One page of fixed columns, then nine items at five a page, which takes two more.
    ASSERT_EQ(pages.size(), 3);

    const QString &first = pages[0];
    EXPECT_TRUE(first.contains(QStringLiteral("Biology which is taught by Ms. Oak (4 credits).")));
    EXPECT_TRUE(first.contains(QStringLiteral("Term 1 - C1")));
    for (const char *header : {"Unexcused", "Excused", "Late", "Minutes", "Average"})
        EXPECT_TRUE(first.contains(QString::fromLatin1(header))) << header;
    EXPECT_FALSE(first.contains(QStringLiteral("A1")));

    // Every page names each row (ID and names) and labels the statistics rows, so that a
    // sheet can be read on its own.
    for (const QString &page : pages) {
        for (const char *header :
             {"Student ID", "First Name", "Last Name", "Class Avg", "Minimum", "Maximum"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(header))) << header;
        for (int s = 1; s <= 35; ++s) {
            // Padded to three digits: 7 gives "S007".
            EXPECT_TRUE(page.contains(QStringLiteral("S%1").arg(s, 3, 10, QChar('0')))) << s;
            // The word boundaries keep "Last1" from being found in "Last10" to "Last19".
            EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\bLast%1\\b").arg(s))))
                << s;
        }
    }
    // Items 1 to 5 on page 2, items 6 to 9 on page 3, each with its weight and statistics.
    for (int a = 1; a <= 9; ++a) {
        // Index 1 is the second page: A5 is looked up there, A6 on the third.
        const QString &page = pages[a <= 5 ? 1 : 2];
        const QString name = QStringLiteral("A%1").arg(a);
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)))) << a;
        // The weight has no decimals, as in "30%" for A3. It cannot be mistaken for the
        // statistics, since "30.0%" does not contain "30%".
        EXPECT_TRUE(page.contains(QStringLiteral("%1%").arg(10 * a))) << a;
        // All students share one mark per assignment, so average, minimum and maximum are the same
        // value, 30.0% for A3.
        EXPECT_TRUE(page.contains(QStringLiteral("%1.0%").arg(10 * a))) << a;
        // The page that should not have the item is checked too, so a column printed twice would
        // fail.
        EXPECT_FALSE(pages[a <= 5 ? 2 : 1].contains(
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))))
            << a;
    }
    // Every student is a row of every page: 35 marks of 90.0 under A9.
    EXPECT_EQ(pages[2].count(QRegularExpression(QStringLiteral("\\b90\\.0\\s*$"),
                                                QRegularExpression::MultilineOption)),
              35);
}

TEST_F(Printouts, EveryPageEndsWithTheGradebookTheDayPrintedAndPageNOfM)
{
    const Gradebook g = printedClass(40, 2, 3);
    PrintoutData summary;
    summary.cls = &g.cls;
    summary.term = 1;
    summary.group = 1;
    // The class has 40 students, but the class summary gets 35 of them; the blocks below take all
    // 40.
    summary.students = firstStudents(35);
    summary.items = {1, 2, 3};
    // Starts as a copy and then moves to group 0, where items 1 and 2 mean categories C1 and C2
    // instead of assignments.
    PrintoutData blocks = summary;
    blocks.group = 0;
    blocks.students = firstStudents(40);
    blocks.items = {1, 2};
    for (const auto &[kind, data] : {std::pair{PrintoutJob::Kind::ClassSummary, summary},
                                     std::pair{PrintoutJob::Kind::StudentSummary, blocks}}) {
        const QString pdf = print(kind, data, QPageSize::A4);
        const int pages = pdfPageCount(pdf);
        // With a single page, "Page N of M" could not show that N advances.
        ASSERT_GE(pages, 2);
        for (int n = 1; n <= pages; ++n) {
            SCOPED_TRACE(n);
            const QString text = pdfText(pdf, n);
            EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(n).arg(pages)));
            EXPECT_TRUE(text.contains(QStringLiteral("Biology 2026")));
            // Uses the job's own date formatting, so the check is about the day and not about how
            // a date is spelled.
            EXPECT_TRUE(text.contains(PrintoutJob::footerDate(footer.printed)));
            // The footer stands below everything else on the page.
            const QList<PdfWord> words = pdfWords(pdf, n);
            // The word "Printed" serves as the marker for the footer's line.
            const auto printed = std::find_if(words.begin(), words.end(), [](const PdfWord &w) {
                return w.text == QStringLiteral("Printed");
            });
            ASSERT_NE(printed, words.end());
            for (const PdfWord &word : words) {
                // Words that start more than a point above the footer are the page's content and
                // must also end above it. Words on the footer's own line are passed over.
                if (word.yMin < printed->yMin - 1) {
                    EXPECT_LT(word.yMax, printed->yMin) << word.text.toStdString();
                }
            }
        }
    }
}

TEST_F(Printouts, AClassSummaryFitsAPageNarrowerThanItsTable)
{
    // No items are chosen: the fixed columns alone are already wider than this page.
    const Gradebook g = printedClass(3, 1, 1);
    PrintoutData data;
    data.cls = &g.cls;
    data.students = firstStudents(3);
    const QString path = dir.filePath(QStringLiteral("narrow.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // A4 with 25 mm margins leaves 6.3 inches of the 7.5 the table asks for.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(25, 25, 25, 25), QPageLayout::Millimeter));
    ASSERT_TRUE(PrintoutJob(PrintoutJob::Kind::ClassSummary, data).paint(printer));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Student ID")));
    // The last student's name shows that the table was drawn down to its final row.
    EXPECT_TRUE(text.contains(QStringLiteral("Last3")));
}

TEST_F(Printouts, StudentBlocksStandThreeInARowWithAnEmptyLineBetweenRows)
{
    Gradebook g = printedClass(4, 2, 1);
    g.cls.m_nCurrentTerm = 1;
    // The weights 100, 25 and 5 print as 100.0, 25.00 and 5.000: the number of decimals shrinks as
    // the value grows, keeping four digits.
    g.cls.GetGroupDefinition(1)->m_nWeight = 25;
    g.cls.GetGroupDefinition(2)->m_nWeight = 5;
    g.cls.GetGroupDefinition(1)->m_arrAssignments[0].m_nWeight = 100;
    // Student 3 is the fourth, whose block stands alone in the second row; the asterisk goes into
    // the one assignment of C2.
    g.cls.GetStudent(3).GetAssignment(0, 2, 1)->SetText("*");
    PrintoutData data;
    data.cls = &g.cls;
    data.term = 1;
    data.students = firstStudents(4);
    data.items = {1, 2};
    const QString pdf = print(PrintoutJob::Kind::StudentSummary, data, QPageSize::A4);
    ASSERT_EQ(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    for (const char *weight : {"100.0", "25.00", "5.000"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(weight))) << weight;

    // The blocks' first lines: three side by side, then one below in the first column.
    QList<PdfWord> firstLines;
    // Each block's first line contains this word. Words in the top 60 points are skipped so that
    // the page's heading is not taken for a block.
    for (const PdfWord &word : pdfWords(pdf, 1))
        if (word.text == QStringLiteral("Quillane") && word.yMin > 60)
            firstLines.append(word);
    ASSERT_EQ(firstLines.size(), 4);
    EXPECT_DOUBLE_EQ(firstLines[1].yMin, firstLines[0].yMin);
    EXPECT_DOUBLE_EQ(firstLines[2].yMin, firstLines[0].yMin);
    EXPECT_NEAR(firstLines[3].xMin, firstLines[0].xMin, 0.5);
    // A block is 6 + 2 x (1 + 2) = 12 lines of 15 points; one empty line lies between.
    EXPECT_NEAR(firstLines[3].yMin - firstLines[0].yMin, 13 * 15.0, 0.5);

    // Dee's missing C2 mark prints as an asterisk in the mark column.
    const QStringList lines = text.split('\n');
    // The blocks of the first row share their text lines, but the fourth student's block is below
    // them, so the last line with C2 is that student's alone.
    const QString deeRow = lines.filter(QStringLiteral("C2")).last();
    EXPECT_TRUE(deeRow.trimmed().endsWith(QStringLiteral("*"))) << deeRow.toStdString();
}

TEST_F(Printouts, ALongAssignmentNameIsShortenedBeforeItsWeight)
{
    Gradebook g = printedClass(1, 1, 1);
    CAssignDefinition &a = g.cls.GetGroupDefinition(1)->m_arrAssignments[0];
    a.m_strName = "Midterm, part A(20/10/2025) of the autumn unit";
    // Four digits before the decimal point make the weight wide as well, which leaves the name
    // less room.
    a.m_nWeight = 1500;
    PrintoutData data;
    data.cls = &g.cls;
    data.term = 1;
    data.students = firstStudents(1);
    data.items = {1};
    const QString pdf = print(PrintoutJob::Kind::StudentSummary, data, QPageSize::A4);
    const QList<PdfWord> words = pdfWords(pdf, 1);
    // Gives an empty word when nothing matches; the two assertions below rule that out before any
    // position is used.
    const auto find = [&](const QString &text) {
        for (const PdfWord &word : words)
            if (word.text == text)
                return word;
        return PdfWord{};
    };
    const PdfWord weight = find(QStringLiteral("1500"));
    const PdfWord first = find(QStringLiteral("Midterm,"));
    ASSERT_FALSE(weight.text.isEmpty());
    ASSERT_FALSE(first.text.isEmpty());
    // Every word of the name's line ends before the weight begins, the last one elided.
    double nameEnd = 0;
    bool elided = false;
    // Same line means tops less than a point apart; words to the right of the weight's start are
    // not part of the name.
    for (const PdfWord &word : words)
        if (std::abs(word.yMin - first.yMin) < 1 && word.xMin < weight.xMin) {
            nameEnd = std::max(nameEnd, word.xMax);
            // 0x2026 is the single character "…", not three dots.
            elided = elided || word.text.endsWith(QChar(0x2026));
        }
    EXPECT_LT(nameEnd, weight.xMin);
    EXPECT_TRUE(elided);
    EXPECT_FALSE(pdfText(pdf).contains(QStringLiteral("autumn unit")));
}

TEST_F(Printouts, ALongCategoryNameInAClassSummaryHeadingStaysInItsColumn)
{
    // 32 characters with blanks, and 32 in one word with umlauts.
    const std::string names[] = {"Homework and class participation",
                                 "Klassenarbeitsvorbereitungsübung"};
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        Gradebook g = printedClass(3, 2, 1);
        g.cls.GetGroupDefinition(1)->m_strName = name;
        g.cls.GetGroupDefinition(2)->m_strName = "Tests";
        g.cls.GetGroupDefinition(1)->m_nWeight = 40;
        g.cls.GetGroupDefinition(2)->m_nWeight = 60;
        PrintoutData data;
        data.cls = &g.cls;
        data.term = 1;
        data.group = 0;
        data.students = firstStudents(3);
        data.items = {1, 2};
        const QString pdf = print(PrintoutJob::Kind::ClassSummary, data, QPageSize::A4);
        // Up to the first blank: "Homework" for the first name, the whole name for the second.
        const QString first = QString::fromStdString(name).section(QLatin1Char(' '), 0, 0);
        bool found = false;
        for (int page = 1; page <= pdfPageCount(pdf); ++page) {
            const QList<PdfWord> words = pdfWords(pdf, page);
            const auto at = [&](const auto &match) {
                const auto it = std::find_if(words.begin(), words.end(), match);
                return it == words.end() ? PdfWord{} : *it;
            };
            // Matches by eight letters because the printed name is cut: the one-word name appears
            // as a beginning followed by "…", so the whole word would not be found.
            const PdfWord start =
                at([&](const PdfWord &w) { return w.text.startsWith(first.left(8)); });
            const PdfWord neighbour =
                at([](const PdfWord &w) { return w.text == QStringLiteral("Tests"); });
            // Pages without both headings, such as that of the fixed columns, have nothing to
            // compare; `found` makes sure that at least one page was checked.
            if (start.text.isEmpty() || neighbour.text.isEmpty())
                continue;
            found = true;
            // Every word on the name's line ends before the next column's heading begins, and
            // the name is shortened with "…" on one line.
            bool elided = false;
            for (const PdfWord &word : words)
                if (std::abs(word.yMin - start.yMin) < 1 && word.xMin >= start.xMin &&
                    word.xMin < neighbour.xMin) {
                    EXPECT_LT(word.xMax, neighbour.xMin) << word.text.toStdString();
                    elided = elided || word.text.endsWith(QChar(0x2026));
                }
            EXPECT_TRUE(elided);
            EXPECT_NEAR(start.yMin, neighbour.yMin, 1.0); // no line wrapped above the others
            // The full name must be absent, which confirms that it was shortened and not merely
            // squeezed in.
            EXPECT_FALSE(pdfText(pdf, page).contains(QString::fromStdString(name)));
            // The weight below each name is whole.
            EXPECT_TRUE(pdfText(pdf, page).contains(QStringLiteral("40%")));
            EXPECT_TRUE(pdfText(pdf, page).contains(QStringLiteral("60%")));
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(Printouts, NoStudentBlockIsLostAtThePageBottom)
{
    // Two categories of two assignments: blocks of 14 lines.
    const Gradebook g = printedClass(120, 2, 2);
    PrintoutData data;
    data.cls = &g.cls;
    data.term = 1;
    data.students = firstStudents(120);
    data.items = {1, 2};
    // Letter with inch-wide margins holds 41 lines: two block rows of 15, not three.
    const std::pair<QPageSize::PageSizeId, double> pageSizes[] = {
        {QPageSize::Letter, 10}, {QPageSize::A4, 10}, {QPageSize::Letter, 25.4}};
    for (const auto &[size, margins] : pageSizes) {
        SCOPED_TRACE(testing::Message() << (size == QPageSize::A4 ? "A4" : "Letter") << ", "
                                        << margins << " mm margins");
        const QString pdf = print(PrintoutJob::Kind::StudentSummary, data, size, margins);
        // Three blocks stand side by side, so two block rows make 6 students a page and three make
        // 9.
        EXPECT_EQ(plan.studentsPerPage, margins > 20 ? 6 : 9);
        EXPECT_FALSE(plan.blockTallerThanPage);
        // Rounded up: 9 a page gives 128 / 9 = 14 pages, 6 a page gives 125 / 6 = 20.
        EXPECT_EQ(plan.pages, (120 + plan.studentsPerPage - 1) / plan.studentsPerPage);
        const QStringList pages = pdfPages(pdf);
        ASSERT_EQ(pages.size(), plan.pages);
        for (int s = 1; s <= 120; ++s) {
            const QString id = QStringLiteral("(S%1)").arg(s, 3, 10, QChar('0'));
            // Students fill the pages in order: at 9 a page, student 9 is on page index 0 and
            // student 10 on index 1.
            const int page = (s - 1) / plan.studentsPerPage;
            EXPECT_TRUE(pages[page].contains(id)) << id.toStdString();
        }
        // Everything lies inside the printable area, above the bottom margin.
        const double printableBottom =
            QPageSize(size).size(QPageSize::Point).height() - margins * 72 / 25.4;
        for (int page = 1; page <= plan.pages; ++page)
            for (const PdfWord &word : pdfWords(pdf, page))
                ASSERT_LE(word.yMax, printableBottom + 0.5)
                    << word.text.toStdString() << " on page " << page;
        // Every block's last line, the second assignment of C2, is printed too.
        const QRegularExpression lastLine(QStringLiteral("A2\\(\\)\\s+20\\.00\\s+20\\.0"));
        int lastLines = 0;
        for (const QString &page : pages)
            lastLines += page.count(lastLine);
        // Both categories have an A2, which makes 240 matches. They are counted by match and not
        // by line because blocks side by side share a line.
        EXPECT_EQ(lastLines, 2 * 120);
    }
}

TEST_F(Printouts, ABlockTallerThanThePageIsCutAndSaysSo)
{
    const Gradebook g = printedClass(2, 6, 8); // 6 + 6 x 10 lines
    PrintoutData data;
    data.cls = &g.cls;
    data.term = 1;
    data.students = firstStudents(2);
    data.items = {1, 2, 3, 4, 5, 6};
    bool told = false;
    const QString path = dir.filePath(QStringLiteral("tall.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintoutJob job(PrintoutJob::Kind::StudentSummary, data);
    // The callback receives the job's plan, which is how a caller learns that a block will not
    // fit.
    ASSERT_TRUE(job.paint(printer, 0, 0,
                          [&](const PrintoutJob::Plan &p) { told = p.blockTallerThanPage; }));
    EXPECT_TRUE(told);
    // The two blocks stand side by side, and what is cut off does not move to a second page.
    EXPECT_EQ(pdfPageCount(path), 1);
    // C6 takes the last ten of the 66 lines, so it is the part that is lost.
    EXPECT_FALSE(pdfText(path).contains(QStringLiteral("C6")));
}

} // namespace

TEST_F(Printouts, AStudentSummaryShowsTheSchoolsGradeBesideTheAverage)
{
    // One student whose only mark is 70: an average of 70 %, exactly on the bound of 2-.
    Gradebook g = printedClass(1, 1, 1);
    // Replaces the mark of 10 that printedClass() gave.
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("70");
    PrintoutData data;
    data.cls = &g.cls;
    data.term = 1;
    data.students = firstStudents(1);
    data.items = {1};
    data.percent = false;
    // Captures `data` by reference and changes its scale, so the calls differ in nothing else.
    // Without a matching line it returns an empty string, which fails the comparison instead of
    // reading from an empty list.
    const auto averageLine = [&](const GradingScale &scale) {
        data.scale = scale;
        const QString pdf = print(PrintoutJob::Kind::StudentSummary, data, QPageSize::A4);
        const QStringList lines = pdfText(pdf).split('\n').filter(QStringLiteral("Avg:"));
        // simplified() folds the column spacing into single blanks, so the expected lines do not
        // depend on the layout.
        return lines.isEmpty() ? QString() : lines.first().simplified();
    };

    // On the 20-point scale 70 % is 0.7 x 20 = 14.0. The grade 2− is written with the true minus
    // sign U+2212, not a hyphen, and with "letters" the letter stands in place of the number.
    const struct {
        const char *preset;
        QString line;
    } cases[] = {
        {"de-1-6", QStringLiteral("Avg: 70.0% (2\u2212)")},
        {"fr-20", QStringLiteral("Avg: 70.0% (14.0/20)")},
        {"letters", QStringLiteral("Avg: C%")}, // as printed before there were scales
    };
    for (const auto &c : cases)
        EXPECT_EQ(averageLine(*GradingScale::preset(c.preset)), c.line) << c.preset;
}
