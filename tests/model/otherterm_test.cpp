// Printouts, reports, graphs and exports name the term they show: making one of another term
// than the editor's leaves the class's current term, and the gradebook, as they were.

#include "classsummary.h"
#include "editorclass.h"
#include "gradebookformat.h"
#include "graphdata.h"
#include "letterscale.h"
#include "newgradebook.h"
#include "studentprintout.h"
#include "studentreport.h"
#include "termexport.h"
#include "termlevel.h"

#include <gtest/gtest.h>

namespace
{

// Ann and Bob have marks in both terms, Cy none; Ann's Essay is excused with a comment.
Gradebook markedClass()
{
    Gradebook g = editorClass();
    CClass &cls = g.cls;
    cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
    cls.GetStudent(0).GetAssignment(1, 1, 1)->SetStatus(MarkStatus::Excused);
    cls.GetStudent(0).GetAssignment(1, 1, 1)->SetComment("ill");
    cls.GetStudent(1).GetAssignment(0, 1, 1)->SetText("50");
    cls.GetStudent(1).GetAssignment(0, 2, 1)->SetText("77");
    cls.GetStudent(0).GetAssignment(0, 1, 2)->SetText("15");
    cls.GetStudent(1).GetAssignment(0, 1, 2)->SetText("18");
    return g;
}

// Everything the printouts, the report, the graph and the export show of `term`, as one text.
std::string everythingShownOf(const CClass &cls, int term)
{
    PrintoutData data;
    data.cls = &cls;
    data.term = term;
    data.group = term == 0 ? 0 : 1;
    data.students = {0, 1, 2};
    for (unsigned item = 1; item <= PrintItemNames(cls, term, data.group, false).size(); ++item)
        data.items.push_back(item);
    std::string shown = ClassSummary::Subtitle(data) + "\n";
    for (int column = 0; column < 6 + static_cast<int>(data.items.size()) + 1; ++column)
        shown += ClassSummary::Header(data, column) + "|";
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6 + static_cast<int>(data.items.size()) + 1; ++column)
            shown += ClassSummary::Cell(data, row, column) + "|";
    const GraphMatrix graph = BuildGraphMatrix(data);
    for (const std::string &text : graph.texts)
        shown += text + ",";
    // The student printout and the report list the term's categories.
    data.group = 0;
    data.items.clear();
    for (unsigned item = 1; item <= PrintItemNames(cls, term, 0, true).size(); ++item)
        data.items.push_back(item);
    shown += "\n" + std::to_string(StudentPrintout::BlockHeight(data)) + "\n";
    for (int student = 0; student < 3; ++student) {
        for (const StudentPrintout::Line &line : StudentPrintout::Block(data, student))
            for (const StudentPrintout::Piece &piece : line.pieces)
                shown += piece.text + "/";
        const StudentReport report = BuildStudentReport(data, student);
        shown += report.html + report.text;
    }
    for (bool numbersOnly : {true, false})
        shown += WriteExportCsv(BuildTermExport(cls, term, numbersOnly, LetterScale()));
    return shown;
}

TEST(OtherTerm, ShowingATermLeavesTheCurrentTermAndTheGradebookAsTheyWere)
{
    const Gradebook g = markedClass();
    const std::string bytes = writeGradebook(g);
    for (int term : {0, 1, 2}) {
        // What the term shows when it is the editor's own.
        Gradebook atTerm = g;
        atTerm.cls.m_nCurrentTerm = term;
        const std::string expected = everythingShownOf(atTerm.cls, term);
        for (int current : {0, 1, 2}) {
            SCOPED_TRACE("term " + std::to_string(term) + ", current term " +
                         std::to_string(current));
            Gradebook shown = g;
            shown.cls.m_nCurrentTerm = current;
            EXPECT_EQ(everythingShownOf(shown.cls, term), expected);
            EXPECT_EQ(shown.cls.m_nCurrentTerm, current);
            EXPECT_EQ(writeGradebook(shown), bytes);
        }
    }
}

TEST(OtherTerm, CopyingCategoriesToTheOtherTermsLeavesTheCurrentTerm)
{
    Gradebook g = markedClass();
    g.cls.AddTerm();
    g.cls.m_nCurrentTerm = 3;
    g.cls.AddGroup();
    g.cls.m_nCurrentTerm = 2;
    const CategoryCopy copy = copyCategoriesToOtherTerms(g.cls, 1);
    EXPECT_EQ(copy.added, 4); // Homework and Tests to terms 2 and 3
    EXPECT_EQ(g.cls.m_nCurrentTerm, 2);
    EXPECT_EQ(TermLevel::groupCount(g.cls, 3), 3);
    EXPECT_EQ(TermLevel::groupDefinition(g.cls, 3, 2)->m_strName, "Tests");
    EXPECT_EQ(g.cls.GetStudent(2).GetGroup(2, 3)->m_arrAssignments.size(), 0u);
}

} // namespace
