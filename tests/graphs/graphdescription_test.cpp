// The graph in words: what a screen reader says for it, and each value of its table.

#include "cgraphvaluesdlg.h"
#include "graphdescription.h"
#include "graphpainter.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{

// Values run row by row, one row per student: Ada has 7 and a gap, Alan has 10 and 4.
GraphInput twoStudentsTwoItems()
{
    GraphInput input;
    input.matrix.rows = 2;
    input.matrix.columns = 2;
    input.matrix.values = {7, GraphMatrix::missing, 10, 4};
    // A later QString::arg call could take this "%5" for a placeholder, so the name shows whether
    // the summary inserts names safely from that.
    input.itemNames = {QStringLiteral("Quiz %5"), QStringLiteral("Essay")};
    input.studentNames = {QStringLiteral("Ada Byron"), QStringLiteral("Alan Turing")};
    input.type = 1;
    return input;
}

} // namespace

// The range starts at 0 although the smallest mark is 4, and the gap does not affect it.
TEST(GraphDescription, SaysTheTypeTheCountsTheItemsAndTheRange)
{
    // A "%5" in an item's name stays as typed.
    EXPECT_EQ(GraphDescription::summary(twoStudentsTwoItems()),
              "Vertical bar graph of 2 students and 2 items (Quiz %5, Essay), values from 0 to "
              "10. Press Enter for a table of the values.");
    EXPECT_TRUE(GraphDescription::summary(GraphInput()).startsWith("No graph"));
}

TEST(GraphDescription, TheTableHasAStudentPerRowAndAGapSaysNoMark)
{
    CGraphValuesDlg dialog(twoStudentsTwoItems());
    QTableWidget *table = dialog.table();
    // The sizes are asserted first because QTableWidget gives null for a cell outside the table,
    // and the checks below dereference what it returns.
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->verticalHeaderItem(1)->text(), "Alan Turing");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Essay");
    EXPECT_EQ(table->item(0, 0)->text(), "7");
    EXPECT_EQ(table->item(0, 1)->text(), "no mark");
    EXPECT_EQ(table->item(1, 1)->text(), "4");
}
