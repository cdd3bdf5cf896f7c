/*
 * Builds student reports from a three-student gradebook and compares both their forms, HTML and
 * plain text, with the expected wording. The fixture enters one mark, points the printout data at
 * its own gradebook, and passes that data to BuildStudentReport through a helper that sets the
 * term and the chosen categories. Tests change the gradebook, the texts or the scale first and ask
 * for a report afterwards, since a report holds what was there when it was built. Term 0 stands
 * for the whole year.
 */
#include "editorclass.h"
#include "studentreport.h"

#include <gtest/gtest.h>

namespace
{

class Report : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g = editorClass();
        // The current term is set first because GetGroupDefinition takes a group but no term,
        // while GetAssignment is given both.
        g.cls.m_nCurrentTerm = 1;
        g.cls.GetGroupDefinition(1)->m_nWeight = 25;
        // Assignment 0 of category 1 in term 1 is the Quiz: its 40 points show as 80.0 in the
        // reports below. The Essay stays blank.
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        // A pointer into the fixture's own g, so what a test edits in g.cls later shows up in its
        // next report.
        data.cls = &g.cls;
    }
    // Replaces only the term and the items; texts, scale and percent set by a test stay in data
    // for its later calls.
    StudentReport report(int term, std::vector<unsigned> items, int student = 0)
    {
        data.term = term;
        data.items = std::move(items);
        return BuildStudentReport(data, student);
    }
    Gradebook g;
    PrintoutData data;
};

// A std::string rather than a plain literal, so that + can join it to the literals around it.
const std::string tableHead = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                              "width=\"40%\">\n<tr>\n<td>Name</td><td>Weight</td><td>Mark</td>"
                              "</tr>\n";

TEST_F(Report, TheYearReportListsEveryTerm)
{
    // Item 1 alone is passed, yet Term 1 and Term 2 both get a row; Term 2 has no marks and shows
    // an asterisk.
    EXPECT_EQ(report(0, {1}).html,
              "<html><body><p><strong>Ann Ng (S1)</strong><br>\nAlgebra ( Mr. Li )<br>\n"
              "Avg: 80.0<br>\nYear Overview<br></p>\n" +
                  tableHead +
                  "<tr>\n<td>Term 1</td><td>100.0</td><td>80.0</td>\n</tr>\n"
                  "<tr>\n<td>Term 2</td><td>100.0</td><td>*</td>\n</tr>\n"
                  "</table></body></html>");
}

TEST_F(Report, ATermReportListsTheChosenCategoriesWithTheirAssignments)
{
    // Homework weighs 25 and the Quiz has its only mark, yet the average is the full 80.0: the
    // blank Essay and the Tests without marks do not pull it down. A category's weight has two
    // decimals, an assignment's one.
    EXPECT_EQ(report(1, {1}).html,
              "<html><body><p><strong>Ann Ng (S1)</strong><br>\nAlgebra ( Mr. Li )<br>\n"
              "Avg: 80.0<br>\nTerm 1</p><br>\n" +
                  tableHead +
                  "<tr>\n<td><b>Homework</b></td><td>25.00</td><td>80.0</td>\n</tr>\n"
                  "<tr>\n<td>Quiz</td><td>100.0</td><td>80.0</td>\n</tr>\n"
                  "<tr>\n<td>Essay</td><td>100.0</td><td>    *</td>\n</tr>\n"
                  "</table></body></html>");
    // With no category chosen: the head and the closing tags.
    EXPECT_EQ(report(1, {}).html,
              "<html><body><p><strong>Ann Ng (S1)</strong><br>\nAlgebra ( Mr. Li )<br>\n"
              "Avg: 80.0<br>\nTerm 1</p><br>\n" +
                  tableHead + "</table></body></html>");
}

TEST_F(Report, TextsFromTheGradebookAreEscapedAndAMissingAverageIsAnAsterisk)
{
    // Cy has no marks, which gives the asterisk for the average.
    CStudent &cy = g.cls.GetStudent(2);
    cy.m_strFirstName = "<b>Cy</b>";
    cy.m_strLastName = "O'Hara & Sons";
    g.cls.GetGroupDefinition(2)->m_strName = "Tests <script>";
    const std::string html = report(1, {2}, 2).html;
    EXPECT_NE(html.find("<strong>&lt;b&gt;Cy&lt;/b&gt; O&#39;Hara &amp; Sons (S3)</strong>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("Avg: *<br>"), std::string::npos);
    EXPECT_NE(html.find("<td><b>Tests &lt;script&gt;</b></td>"), std::string::npos);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    // The plain text says the same, unescaped.
    const std::string text = report(1, {2}, 2).text;
    // The head ends at the first blank line, so only the four lines above the table are compared.
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "<b>Cy</b> O'Hara & Sons (S3)\nAlgebra ( Mr. Li )\nAvg: *\nTerm 1");
}

TEST_F(Report, ThePlainTextPartLinesUpNamesWeightsAndMarks)
{
    // Names fill 10 characters and weights 9, so marks start in column 20. The two spaces before
    // an assignment count towards the name's 10.
    EXPECT_EQ(report(1, {1}).text, "Ann Ng (S1)\nAlgebra ( Mr. Li )\nAvg: 80.0\nTerm 1\n\n"
                                   "Name      Weight   Mark\n"
                                   "Homework  25.00    80.0\n"
                                   "  Quiz    100.0    80.0\n"
                                   "  Essay   100.0    *\n");
}

TEST_F(Report, AMarksStatusAndCommentFollowItsAssignment)
{
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetComment("<great> work");
    g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("M");
    const StudentReport r = report(1, {1});
    // A note takes a row of its own across the three columns, right below its mark. Matching the
    // four rows as one string checks their order too.
    EXPECT_NE(r.html.find("<tr>\n<td>Quiz</td><td>100.0</td><td>80.0</td>\n</tr>\n"
                          "<tr>\n<td colspan=\"3\"><i>&nbsp;&nbsp;&nbsp;&nbsp;&lt;great&gt; "
                          "work</i></td>\n</tr>\n"
                          "<tr>\n<td>Essay</td><td>100.0</td><td>M</td>\n</tr>\n"
                          "<tr>\n<td colspan=\"3\"><i>&nbsp;&nbsp;&nbsp;&nbsp;Missing (counts as "
                          "0)</i></td>\n</tr>\n"),
              std::string::npos)
        << r.html;
    EXPECT_NE(r.text.find("  Quiz    100.0    80.0\n"
                          "    <great> work\n"
                          "  Essay   100.0    M\n"
                          "    Missing (counts as 0)\n"),
              std::string::npos)
        << r.text;
}

TEST_F(Report, AReportWritesTheWordsAndTheDecimalSignItIsGiven)
{
    // The average takes the place of %1.
    data.texts.averageLine = "Moy. : %1";
    data.texts.name = "Nom";
    data.texts.weight = "Coefficient";
    data.texts.mark = "Note";
    data.texts.decimalSign = ",";
    const StudentReport r = report(1, {1});
    EXPECT_NE(r.html.find("Moy. : 80,0<br>"), std::string::npos) << r.html;
    EXPECT_NE(r.html.find("<td>Nom</td><td>Coefficient</td><td>Note</td>"), std::string::npos);
    EXPECT_NE(r.html.find("<td>Quiz</td><td>100,0</td><td>80,0</td>"), std::string::npos);
    // Coefficient has 11 letters, more than the 9 characters of its column, so a single space
    // parts it from the next heading.
    EXPECT_NE(r.text.find("Nom       Coefficient Note\n"), std::string::npos) << r.text;
}

// A school's own grading scale: the report gives the grade beside the average, in the decimal
// sign it is given; in letter mode the rows show grades too.
TEST_F(Report, AGradingScaleGivesTheGradeBesideTheAverage)
{
    data.texts.decimalSign = ",";
    data.scale = *GradingScale::preset("de-1-6");
    StudentReport r = report(1, {1});
    EXPECT_NE(r.html.find("Avg: 80,0 (2+)<br>"), std::string::npos) << r.html;
    EXPECT_NE(r.text.find("Avg: 80,0 (2+)\n"), std::string::npos) << r.text;
    data.scale = *GradingScale::preset("fr-20");
    data.percent = false;
    r = report(1, {1});
    // 80 percent of 20 points is 16. In the rows the mark becomes a grade while the weight stays
    // 100,0.
    EXPECT_NE(r.html.find("Avg: 80,0 (16,0/20)<br>"), std::string::npos) << r.html;
    EXPECT_NE(r.html.find("<td>100,0</td><td>16,0/20</td>"), std::string::npos) << r.html;
    data.scale = GradingScale(); // the letters: as always, no grade beside the average
    // percent is still false here, and the average is a number all the same.
    r = report(1, {1});
    EXPECT_NE(r.html.find("Avg: 80,0<br>"), std::string::npos) << r.html;
}

} // namespace
