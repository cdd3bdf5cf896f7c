#include "graphpainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

// Three students and two items: the first student's values reach 100.
GraphInput smallGraph(int type, bool legend = false)
{
    GraphInput input;
    input.matrix.rows = 3;
    input.matrix.columns = 2;
    input.matrix.values = {100, 40, 60, 20, 0, 80};
    input.itemNames = {"Quiz", "Essay"};
    input.studentNames = {"Ann", "Bob", "Cy"};
    input.type = type;
    input.legend = legend;
    return input;
}

class GraphImage : public ::testing::Test
{
protected:
    // Draws into a white 640 × 480 image with a known font; gives whether a graph was drawn.
    bool draw(const GraphInput &input)
    {
        image = QImage(640, 480, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        metrics = QFontMetrics(font);
        const bool drawn = paintGraph(painter, image.rect(), input);
        painter.end();
        return drawn;
    }
    // Where the plot of `input` stands in the image.
    PlotLayout layout(const GraphInput &input) const
    {
        return frameGraph(font, &image, image.rect(), input, false).geometry.plot;
    }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    bool anyInk(const QRect &area) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) != Qt::white)
                    return true;
        return false;
    }

    QImage image;
    QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        return f;
    }();
    QFontMetrics metrics{font};
};

TEST_F(GraphImage, TheHundredBarReachesTheTopTickInThePaletteColourOfItsStudent)
{
    ASSERT_TRUE(draw(smallGraph(1)));
    const PlotLayout l = layout(smallGraph(1));
    const int top = l.y0 - 5 * l.cellHeight; // step 20: the fifth tick is 100
    const int b = l.cellWidth / 4;
    const int o = (l.cellWidth - 3 * b) / 2;
    // Ann's Quiz bar: its top edge on the top tick, red inside, white above.
    EXPECT_EQ(at(l.x0 + o + b / 2, top + 3), QColor(255, 0, 0));
    EXPECT_EQ(at(l.x0 + o + b / 2, top - 3), QColor(Qt::white));
    // Bob's bar is green and reaches 60.
    EXPECT_EQ(at(l.x0 + o + b + b / 2, l.y0 - 3 * l.cellHeight + 3), graphColour(1));
    EXPECT_EQ(at(l.x0 + o + b + b / 2, l.y0 - 3 * l.cellHeight - 3), QColor(Qt::white));
    // Cy's Essay bar, 80, is blue.
    EXPECT_EQ(at(l.x0 + l.cellWidth + o + 2 * b + b / 2, l.y0 - 4 * l.cellHeight + 3),
              QColor(0, 0, 255));
}

TEST_F(GraphImage, HorizontalBarsRunToTheRight)
{
    ASSERT_TRUE(draw(smallGraph(2)));
    const PlotLayout l = layout(smallGraph(2));
    const int b = l.cellHeight / 4;
    const int o = (l.cellHeight - 3 * b) / 2;
    const int y = l.y0 - o - b / 2; // Ann's Quiz bar
    EXPECT_EQ(at(l.x0 + 5 * l.cellWidth - 3, y), QColor(255, 0, 0));
    EXPECT_EQ(at(l.x0 + 5 * l.cellWidth + 3, y), QColor(Qt::white));
}

TEST_F(GraphImage, StackedBarsTakeTheirColoursFromTheItems)
{
    ASSERT_TRUE(draw(smallGraph(5)));
    // Row sums 140, 80, 80: steps of 20 up to 140, the top of Ann's column.
    const PlotLayout l = layout(smallGraph(5));
    const int x = l.x0 + l.cellWidth / 6 + l.cellWidth / 3; // inside Ann's column
    const int quizTop = l.y0 - ScaleValue(100, l.cellHeight, 20);
    EXPECT_EQ(at(x, quizTop + 3), graphColour(0)); // item 0: Quiz
    EXPECT_EQ(at(x, quizTop - 3), graphColour(1)); // item 1: Essay
    EXPECT_EQ(l.y0 - 7 * l.cellHeight, l.y0 - ScaleValue(140, l.cellHeight, 20));
    EXPECT_EQ(at(x, l.y0 - 7 * l.cellHeight - 3), QColor(Qt::white));
}

TEST_F(GraphImage, EveryTypeDrawsAndALineNeedsTwoItems)
{
    for (int type = 0; type < 7; ++type) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(draw(smallGraph(type, true)));
        EXPECT_TRUE(anyInk(QRect(100, 100, 300, 250)));
    }
    // A line graph: Ann's red line starts at 100 on the first item.
    ASSERT_TRUE(draw(smallGraph(0)));
    const PlotLayout l = layout(smallGraph(0));
    EXPECT_EQ(at(l.x0 + 4, l.y0 - 5 * l.cellHeight + 2), QColor(255, 0, 0));

    GraphInput one = smallGraph(0);
    one.matrix.columns = 1;
    one.matrix.values = {1, 2, 3};
    EXPECT_FALSE(draw(one));
    EXPECT_TRUE(anyInk(QRect(10, 10, 80, 16)));      // "No Selection"
    EXPECT_FALSE(anyInk(QRect(100, 100, 500, 300))); // and nothing else
    EXPECT_FALSE(draw(GraphInput()));
}

TEST_F(GraphImage, TheLegendNamesTheColours)
{
    ASSERT_TRUE(draw(smallGraph(1, true)));
    // The legend's swatches stand at the right, red first.
    bool red = false;
    for (int x = 440; x < 640 && !red; ++x)
        for (int y = 0; y < 40 && !red; ++y)
            red = at(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
    // More series than the palette: every one its own colour.
    QSet<QRgb> colours;
    for (int k = 0; k < 40; ++k)
        colours.insert(graphColour(k).rgb());
    EXPECT_EQ(colours.size(), 40);
}

} // namespace
