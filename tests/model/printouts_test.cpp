/*
 * Tests the texts and the page layout of two printouts: the class summary, a table with a row per
 * student, and the student printout, a block of lines per student. A fixture holds a class with a
 * few known marks and hands out print requests that choose term, category and items. The tests
 * compare the headers, cells and lines made from a request with exact strings, including blanks
 * and empty lines. A missing value appears as an asterisk and is left out of averages. Page counts
 * and weight texts are computed from plain numbers and are tested without a class.
 */
#include "classsummary.h"
#include "editorclass.h"
#include "printoutstyle.h"
#include "studentprintout.h"

#include <gtest/gtest.h>

namespace
{

// The editor class with marks: Ann has Quiz 40 of 50 (80%) and Essay 5 of 10 (50%), Bob
// Quiz 50 (100%) and no Essay, Cy no mark at all; nobody has a Midterm or anything in term 2.
class PrintedTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g = editorClass();
        CClass &cls = g.cls;
        cls.m_nCurrentTerm = 1;
        cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("5");
        cls.GetStudent(1).GetAssignment(0, 1, 1)->SetText("50");
        // The request points to the class in g and does not copy it, so changes a test makes to
        // g.cls afterwards show in requests made before or after them.
        data.cls = &cls;
        data.students = {0, 1, 2};
    }

    // Works on a copy of the shared request, so a test can change students or words in one request
    // without touching the next. Items are numbered from 1, so {2} in Homework means Essay.
    PrintoutData at(int term, int group, std::vector<unsigned> items)
    {
        PrintoutData d = data;
        d.term = term;
        d.group = group;
        d.items = std::move(items);
        return d;
    }

    Gradebook g;
    PrintoutData data;
};

TEST(ClassSummaryPages, PageOneHoldsTheFixedColumnsAndEachFurtherPageTheNamesAndFiveItems)
{
    using Columns = std::vector<int>;
    struct Case {
        size_t items;
        int pages;
        Columns lastPage;
    };
    // Item k is in column 6 + k, after the seven fixed columns 0 to 6. Further pages repeat
    // columns 0 to 2 and take five items each: 17 items need four such pages, and the fifth page
    // holds the last two, columns 22 and 23. With no items only page one is left.
    for (const Case &c : {Case{0, 1, {0, 1, 2, 3, 4, 5, 6}}, Case{1, 2, {0, 1, 2, 7}},
                          Case{5, 2, {0, 1, 2, 7, 8, 9, 10, 11}}, Case{6, 3, {0, 1, 2, 12}},
                          Case{17, 5, {0, 1, 2, 22, 23}}}) {
        SCOPED_TRACE(c.items);
        EXPECT_EQ(ClassSummary::PageCount(c.items), c.pages);
        EXPECT_EQ(ClassSummary::PageColumns(c.pages, c.items), c.lastPage);
        EXPECT_EQ(ClassSummary::PageColumns(1, c.items), (Columns{0, 1, 2, 3, 4, 5, 6}));
    }
}

TEST_F(PrintedTexts, TitleAndSubtitleNameTheClassAndTheLevel)
{
    EXPECT_EQ(ClassSummary::Title(data), "Algebra which is taught by Mr. Li (3 credits).");
    EXPECT_EQ(ClassSummary::Subtitle(at(0, 0, {})), "Year Overview");
    EXPECT_EQ(ClassSummary::Subtitle(at(1, 0, {})), "Term 1 - Overview");
    EXPECT_EQ(ClassSummary::Subtitle(at(1, 2, {})), "Term 1 - Tests");
}

TEST_F(PrintedTexts, ItemHeadersCarryTheirOwnColumnsStatistics)
{
    // Homework averages: Ann 65, Bob 100, Cy none; the Tests have no mark at all.
    const PrintoutData term = at(1, 0, {1, 2});
    // A header has seven lines, the last three being the mean, lowest and highest average of the
    // column: (65 + 100) / 2 = 82.5. Cy has no average and is left out instead of counting as 0.
    EXPECT_EQ(ClassSummary::Header(term, 7), "Homework\n100%\n\n\n82.5%\n65.0%\n100.0%");
    EXPECT_EQ(ClassSummary::Header(term, 8), "Tests\n100%\n\n\n*\n*\n*");
    EXPECT_EQ(ClassSummary::Header(term, 6), "Average\n\n\n\n82.5%\n65.0%\n100.0%");

    // GetGroupDefinition looks in the current term, so that is set before the date and weight are
    // changed.
    g.cls.m_nCurrentTerm = 1;
    g.cls.GetGroupDefinition(1)->m_arrAssignments[0].m_strDate = "3/4";
    g.cls.GetGroupDefinition(1)->m_arrAssignments[1].m_nWeight = 25;
    const PrintoutData homework = at(1, 1, {1, 2});
    EXPECT_EQ(ClassSummary::Header(homework, 7), "Quiz\n3/4\n100%\n\n90.0%\n80.0%\n100.0%");
    // An assignment without a date keeps an empty line in its place, so the weight stays in the
    // third line.
    EXPECT_EQ(ClassSummary::Header(homework, 8), "Essay\n\n25%\n\n50.0%\n50.0%\n50.0%");

    // Two terms with different marks show different statistics (Ann's Homework is now 74).
    g.cls.m_nCurrentTerm = 2;
    // The new Essay weight of 25 turns Ann's Homework into (80 * 100 + 50 * 25) / 125 = 74, so
    // Term 1 averages (74 + 100) / 2 = 87. Cy's mark is the only one in term 2, which is why mean,
    // lowest and highest are all 50 there.
    g.cls.GetStudent(2).GetAssignment(0, 1, 2)->SetText("10");
    const PrintoutData year = at(0, 0, {1, 2});
    EXPECT_EQ(ClassSummary::Header(year, 7), "Term 1\n100%\n\n\n87.0%\n74.0%\n100.0%");
    EXPECT_EQ(ClassSummary::Header(year, 8), "Term 2\n100%\n\n\n50.0%\n50.0%\n50.0%");
}

TEST_F(PrintedTexts, StudentsWhoAreNotPrintedStillCountInTheStatistics)
{
    // Cy alone is printed and has no mark, yet the header still shows the figures that come from
    // Ann and Bob.
    PrintoutData onlyCy = at(1, 0, {1});
    onlyCy.students = {2};
    EXPECT_EQ(ClassSummary::Header(onlyCy, 7), "Homework\n100%\n\n\n82.5%\n65.0%\n100.0%");
}

TEST_F(PrintedTexts, CellsFollowThePrintOrderWithAttendanceTotals)
{
    // The dates must be added first, because that gives each student the attendance entries filled
    // in below.
    g.cls.AddAttendDate(CAttendMod(1, 9, 2026));
    g.cls.AddAttendDate(CAttendMod(2, 9, 2026));
    CStudent &ann = g.cls.GetStudent(0);
    ann.m_arrAttendance[0].m_bUnexcused = 1;
    ann.m_arrAttendance[1].m_bExcused = 1;
    ann.m_arrAttendance[0].m_nLateMinutes = 5;
    ann.m_arrAttendance[1].m_nLateMinutes = 10;

    PrintoutData d = at(1, 0, {1, 2});
    // A row is a position in this list and not a student's index, so row 0 is Cy and row 1 is Ann.
    // Her late minutes are summed over both dates, 5 + 10 = 15.
    d.students = {2, 0};
    const std::vector<std::string> cy = {"S3", "Cy", "Oz", "0", "0", "0", "*", "*", "*"};
    const std::vector<std::string> annRow = {"S1", "Ann",  "Ng",   "1", "1",
                                             "15", "65.0", "65.0", "*"};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(ClassSummary::Cell(d, 0, column), cy[static_cast<size_t>(column)]) << column;
        EXPECT_EQ(ClassSummary::Cell(d, 1, column), annRow[static_cast<size_t>(column)]) << column;
    }
    // At a category the items are its assignments' marks as percentages.
    const PrintoutData homework = at(1, 1, {2});
    // This request comes from the fixture's own list again, so row 0 is Ann and row 1 is Bob, who
    // has no Essay mark.
    EXPECT_EQ(ClassSummary::Cell(homework, 0, 7), "50.0");
    EXPECT_EQ(ClassSummary::Cell(homework, 1, 7), "*");
}

TEST(StudentPrintoutWeights, KeepFiveCharacters)
{
    struct Case {
        int weight;
        const char *text;
    };
    // Below 1000 the decimals shrink as the whole part grows, so the text stays five characters
    // wide: 9.000, 25.00, 999.0. From 1000 on the decimal point is dropped as well, leaving four
    // digits.
    for (const Case &c : {Case{1500, "1500"}, Case{1000, "1000"}, Case{999, "999.0"},
                          Case{100, "100.0"}, Case{25, "25.00"}, Case{10, "10.00"},
                          Case{9, "9.000"}, Case{5, "5.000"}, Case{0, "0.000"}})
        EXPECT_EQ(StudentPrintout::WeightText(c.weight), c.text) << c.weight;
}

std::vector<std::string> texts(const StudentPrintout::Line &line)
{
    std::vector<std::string> result;
    for (const auto &piece : line.pieces)
        result.push_back(piece.text);
    return result;
}

TEST_F(PrintedTexts, AStudentBlockAtATermListsTheChosenCategoriesWithTheirAssignments)
{
    using namespace PrintoutStyle;
    using Texts = std::vector<std::string>;
    g.cls.m_nCurrentTerm = 1;
    g.cls.GetGroupDefinition(1)->m_arrAssignments[0].m_strDate = "3/4";
    g.cls.GetGroupDefinition(1)->m_arrAssignments[1].m_nWeight = 25;
    g.cls.GetGroupDefinition(1)->m_arrAssignments[0].m_nWeight = 5;
    const auto lines = StudentPrintout::Block(at(1, 0, {1, 2}), 1);
    ASSERT_EQ(lines.size(), 6u + (2 + 2) + (1 + 2));
    EXPECT_EQ(static_cast<int>(lines.size()), StudentPrintout::BlockHeight(at(1, 0, {1, 2})));
    EXPECT_EQ(texts(lines[0]), Texts{"  Quillane"});
    EXPECT_EQ(texts(lines[1]), Texts{"  Bob Li (S2)"});
    EXPECT_EQ(lines[1].pieces[0].style, Bold | Plain);
    EXPECT_EQ(texts(lines[2]), Texts{"  Algebra ( Mr. Li )"});
    EXPECT_EQ(texts(lines[3]), Texts{"  Avg: 100.0%"});
    // Bob's average rests on Quiz alone, as his Essay has no mark, so the weights 5 and 25 set
    // above do not change it.
    EXPECT_EQ(texts(lines[4]), Texts{"  Term 1"});
    EXPECT_EQ(texts(lines[5]), (Texts{"Name", "Weight     Mark        "}));
    EXPECT_EQ(lines[5].pointSize, 8);
    // The expected texts include the blanks after each value, 23 after the weight and 10 after the
    // mark. An absent mark is four blanks and an asterisk, as wide as "100.0".
    const std::string weightGap(23, ' '), markGap(10, ' ');
    EXPECT_EQ(texts(lines[6]), (Texts{"Homework", "100.0" + weightGap, "100.0" + markGap}));
    EXPECT_EQ(lines[6].pieces[0].style, Bold | Plain);
    EXPECT_EQ(lines[6].pieces[1].style, Right);
    EXPECT_EQ(texts(lines[7]), (Texts{"Quiz(3/4)", "5.000" + weightGap, "100.0" + markGap}));
    EXPECT_EQ(texts(lines[8]), (Texts{"Essay()", "25.00" + weightGap, "    *" + markGap}));
    EXPECT_TRUE(lines[9].pieces.empty());
    EXPECT_EQ(texts(lines[10]), (Texts{"Tests", "100.0" + weightGap, "    *" + markGap}));
    EXPECT_TRUE(lines[12].pieces.empty());
}

TEST_F(PrintedTexts, AMarksStatusAndCommentHaveALineUnderTheirAssignment)
{
    using namespace PrintoutStyle;
    using Texts = std::vector<std::string>;
    CClass &cls = g.cls;
    cls.GetStudent(0).GetAssignment(0, 1, 1)->SetStatus(MarkStatus::Late);
    cls.GetStudent(0).GetAssignment(0, 1, 1)->SetComment("resubmitted");
    // The typed codes "ex" and "m" set a status instead of a number and are printed as EX and M. A
    // late mark keeps its number, so Quiz still shows 80.0.
    cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("ex");
    cls.GetStudent(1).GetAssignment(1, 1, 1)->SetText("m");
    const std::string weightGap(23, ' '), markGap(10, ' ');
    const auto ann = StudentPrintout::Block(at(1, 0, {1}), 0);
    // Six heading lines, the category's line and its closing empty line, two assignments, and a
    // note line under each of them make 12.
    ASSERT_EQ(ann.size(), 6u + 2 + 2 + 2);
    EXPECT_EQ(texts(ann[7]), (Texts{"Quiz()", "100.0" + weightGap, "80.0" + markGap}));
    EXPECT_EQ(texts(ann[8]), Texts{"    Handed in late: resubmitted"});
    EXPECT_EQ(ann[8].pieces[0].style, Italic | Plain);
    EXPECT_EQ(texts(ann[9]), (Texts{"Essay()", "100.0" + weightGap, "EX" + markGap}));
    EXPECT_EQ(texts(ann[10]), Texts{"    Excused"});
    const auto bob = StudentPrintout::Block(at(1, 0, {1}), 1);
    EXPECT_EQ(texts(bob[8]), (Texts{"Essay()", "100.0" + weightGap, "M" + markGap}));
    EXPECT_EQ(texts(bob[9]), Texts{"    Missing (counts as 0)"});
    // Every block is as tall as the one with the most notes; without notes nothing changes.
    EXPECT_EQ(StudentPrintout::BlockHeight(at(1, 0, {1})), 12);
    EXPECT_EQ(StudentPrintout::BlockHeight(at(1, 0, {2})), 6 + 1 + 2);
}

// The year overview needs no items: three terms give one line each after the six heading lines,
// with no empty line between or after them.
TEST_F(PrintedTexts, AStudentBlockAtTheYearOverviewListsEveryTerm)
{
    g.cls.AddTerm(); // term entries 0 to 3
    const auto lines = StudentPrintout::Block(at(0, 0, {}), 2);
    ASSERT_EQ(lines.size(), 6u + 3u);
    EXPECT_EQ(StudentPrintout::BlockHeight(at(0, 0, {})), 9);
    // A missing average keeps its asterisk, followed by the percent sign.
    EXPECT_EQ(texts(lines[3]), std::vector<std::string>{"  Avg: *%"});
    EXPECT_EQ(texts(lines[4]), std::vector<std::string>{"  Year Overview"});
    EXPECT_EQ(lines[6].pieces[0].text, "Term 1");
    EXPECT_EQ(lines[8].pieces[2].text, "    *" + std::string(10, ' '));
}

TEST_F(PrintedTexts, ACategoryWithoutAssignmentsPrintsItsLineAndAnEmptyOne)
{
    // AddGroup and GetGroupDefinition both use the current term. The new category gets index 3,
    // after the Overview, Homework and Tests.
    g.cls.m_nCurrentTerm = 1;
    g.cls.AddGroup();
    g.cls.GetGroupDefinition(3)->m_strName = "New";
    const auto lines = StudentPrintout::Block(at(1, 0, {3}), 0);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[6].pieces[0].text, "New");
    EXPECT_TRUE(lines[7].pieces.empty());
}

TEST(StudentPrintoutPlan, BlockRowsFillTheLinesAPageHas)
{
    struct Case {
        int blockHeight, tableRows;
        size_t students;
        int blockRows, pages;
        bool tooTall;
    };
    // A block takes its height plus one empty line, and three blocks stand side by side. For
    // height 14 on 50 rows, 50 / 15 gives 3 block rows and 9 students a page, so 120 students need
    // 14 pages. On 44 rows only 2 block rows fit, which makes 20 pages. Height 50 needs 51 lines,
    // but one block row is still planned and the flag is set. Without students there are no pages.
    for (const Case &c : {
             Case{14, 50, 120, 3, 14, false}, // 3 rows of 15 lines: 9 students a page
             Case{14, 44, 120, 2, 20, false}, // a shorter page holds one block row less
             Case{14, 45, 120, 3, 14, false},
             Case{49, 50, 4, 1, 2, false}, // the block and its empty line fill the page
             Case{50, 50, 4, 1, 2, true},  // one line too many: cut, with a warning
             Case{6, 50, 0, 7, 0, false},
         }) {
        SCOPED_TRACE(testing::Message() << c.blockHeight << " lines, " << c.tableRows << " rows");
        const auto plan = StudentPrintout::Plan(c.blockHeight, c.tableRows, c.students);
        EXPECT_EQ(plan.blockRowsPerPage, c.blockRows);
        EXPECT_EQ(plan.studentsPerPage, 3 * c.blockRows);
        EXPECT_EQ(plan.pages, c.pages);
        EXPECT_EQ(plan.blockTallerThanPage, c.tooTall);
    }
}

TEST_F(PrintedTexts, TheItemListFollowsTheLevelAndThePrintout)
{
    using Names = std::vector<std::string>;
    EXPECT_EQ(PrintItemNames(g.cls, 0, 0, false), (Names{"Term 1", "Term 2"}));
    EXPECT_EQ(PrintItemNames(g.cls, 1, 0, false), (Names{"Homework", "Tests"}));
    EXPECT_EQ(PrintItemNames(g.cls, 1, 1, false), (Names{"Quiz", "Essay"}));
    // With the last argument true the list is for the student printout: it offers the term's
    // categories even when a category is chosen, and nothing at the year overview.
    EXPECT_EQ(PrintItemNames(g.cls, 1, 1, true), (Names{"Homework", "Tests"}));
    EXPECT_EQ(PrintItemNames(g.cls, 0, 0, true), Names{});
}

} // namespace

TEST_F(PrintedTexts, ThePrintoutsWriteTheWordsAndTheDecimalSignTheyAreGiven)
{
    using Texts = std::vector<std::string>;
    PrintoutData d = at(1, 0, {1});
    d.texts.averageLine = "Ø: %1";
    d.texts.name = "Bezeichnung";
    d.texts.weight = "Gewichtung";
    d.texts.mark = "Note";
    d.texts.yearOverview = "Jahresübersicht";
    d.texts.title = "%1 bei %2 (%3 Leistungspunkte).";
    d.texts.decimalSign = ",";
    const auto lines = StudentPrintout::Block(d, 0);
    // The percent sign comes with the value put in for %1, and the decimal sign is changed inside
    // that value as well.
    EXPECT_EQ(texts(lines[3]), Texts{"  Ø: 65,0%"});
    EXPECT_EQ(texts(lines[5]), (Texts{"Bezeichnung", "Gewichtung     Note        "}));
    const std::string weightGap(23, ' '), markGap(10, ' ');
    EXPECT_EQ(texts(lines[7]), (Texts{"Quiz()", "100,0" + weightGap, "80,0" + markGap}));
    EXPECT_EQ(ClassSummary::Title(d), "Algebra bei Mr. Li (3 Leistungspunkte).");
    d.term = 0;
    EXPECT_EQ(ClassSummary::Subtitle(d), "Jahresübersicht");
    // A name with a point between digits is no number of ours: only the numbers change.
    g.cls.GetStudent(0).m_strFirstName = "Ann 1.5";
    EXPECT_EQ(ClassSummary::Cell(at(1, 1, {1}), 0, 1), "Ann 1.5");
}
