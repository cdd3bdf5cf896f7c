/*
 * Checks the arithmetic behind the graphs as plain numbers, with nothing drawn. The scale tests
 * pin the axis steps, the plot's cell sizes and the rounding of values to units. The value tests
 * follow marks from cell texts to whole numbers and into the matrix, whose gaps stay distinct from
 * zeros.
 */
#include "editorclass.h"
#include "graphdata.h"

#include <gtest/gtest.h>

namespace
{

TEST(GraphScale, NiceStepGivesFiveDivisionsThatCoverTheLargestValue)
{
    struct Case {
        int maximum, step;
    };
    // Five divisions of 20 reach exactly 100, so 101 moves on to 50. The step stays at 5000 past
    // 25000, where five divisions no longer reach the maximum.
    for (const Case &c : {Case{0, 1}, Case{5, 1}, Case{6, 2}, Case{87, 20}, Case{100, 20},
                          Case{101, 50}, Case{25000, 5000}, Case{25001, 5000}, Case{1000000, 5000}})
        EXPECT_EQ(NiceStep(c.maximum, 5), c.step) << c.maximum;
}

TEST(GraphScale, LayoutPlotLeavesRoomForTheLabels)
{
    // A "0" of 8 by 16 in a 640 by 480 area, 3 cells across and 5 up.
    const PlotLayout l = LayoutPlot(3, 5, 8, 16, 640, 480);
    EXPECT_EQ(l.cellWidth, (640 - 80) / 3);
    EXPECT_EQ(l.cellHeight, (480 - 48) / 5);
    EXPECT_EQ(l.x0, 60);
    EXPECT_EQ(l.y0, l.cellHeight * 5 + 24);
    EXPECT_EQ(l.textHeight, 16);
    // A small area keeps the size the labels need.
    const PlotLayout small = LayoutPlot(10, 5, 8, 16, 100, 50);
    // The labels need 480 by 128 here, more than the 100 by 50 given, so cells come out 40 by 16.
    EXPECT_EQ(small.cellWidth, ((10 + 2) * 8 * 5 - 80) / 10);
    EXPECT_EQ(small.cellHeight, ((5 + 3) * 16 - 48) / 5);
}

TEST(GraphScale, ValuesScaleToTheNearestUnit)
{
    EXPECT_EQ(ScaleValue(100, 60, 20), 300);
    EXPECT_EQ(ScaleValue(1, 5, 2), 3); // 2.5 rounds away from zero
    EXPECT_EQ(ScaleValue(0, 60, 20), 0);
}

TEST(GraphScale, AStackedAxisEndsAtTheFirstWholeStepAboveTheLargestSum)
{
    struct Case {
        int maximum, step, divisions;
    };
    // A maximum on a whole step gets no extra division: 300 ends at 6 x 50, while 301 needs a
    // seventh. Zero still gets one division.
    for (const Case &c :
         {Case{0, 1, 1}, Case{7, 1, 7}, Case{140, 20, 7}, Case{255, 50, 6}, Case{300, 50, 6},
          Case{301, 50, 7}, Case{1000, 200, 5}, Case{39000, 5000, 8}, Case{50000, 5000, 10}}) {
        const ValueAxis axis = StackedAxis(c.maximum);
        EXPECT_EQ(axis.step, c.step) << c.maximum;
        EXPECT_EQ(axis.divisions, c.divisions) << c.maximum;
        EXPECT_GE(axis.top(), c.maximum);
    }
}

TEST(GraphValues, CellTextsBecomeWholeNumbersNeverBelowZero)
{
    struct Case {
        const char *text;
        int value;
    };
    // Decimals are cut, not rounded, and text that is no number gives 0.
    for (const Case &c : {Case{"85.7", 85}, Case{"100.0", 100}, Case{"*", 0}, Case{"", 0},
                          Case{"-3.5", 0}, Case{"A-", 0}, Case{"7", 7}})
        EXPECT_EQ(GraphValue(c.text), c.value) << c.text;
}

TEST(GraphValues, TheMatrixHoldsMarksInPointsOrAveragesOfTheLevel)
{
    Gradebook g = editorClass();
    g.cls.m_nCurrentTerm = 1;
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40.5");
    g.cls.GetStudent(1).GetAssignment(1, 1, 1)->SetText("7");
    PrintoutData data;
    data.cls = &g.cls;
    data.term = 1;
    data.group = 1;
    // Rows follow this order, so row 0 is student 1. Items count from 1 while GetAssignment counts
    // from 0: item 2 is assignment 1.
    data.students = {1, 0};
    data.items = {1, 2}; // Quiz, Essay
    const GraphMatrix marks = BuildGraphMatrix(data);
    ASSERT_EQ(marks.rows, 2);
    ASSERT_EQ(marks.columns, 2);
    // Marks not given ("*") are missing, not 0: the graph leaves a gap for them.
    const int gap = GraphMatrix::missing;
    EXPECT_EQ(marks.values, (std::vector<int>{gap, 7, 40, gap}));
    EXPECT_TRUE(marks.isMissing(0, 0));
    EXPECT_TRUE(marks.anyMissing());
    EXPECT_EQ(marks.largest(), 40);
    // Row sums are 7 and 40, as a gap adds nothing.
    EXPECT_EQ(marks.largestRowSum(), 40);

    // With group 0 the items name categories instead of assignments.
    data.group = 0;
    data.items = {1}; // the Homework averages: Ann 81%, Bob 70%
    EXPECT_EQ(BuildGraphMatrix(data).values, (std::vector<int>{70, 81}));
    data.items.clear();
    EXPECT_TRUE(BuildGraphMatrix(data).empty());
}

} // namespace
