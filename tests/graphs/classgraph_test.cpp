// The graphs of a real class: 40 students (and 200 for what only scrolls or pages), every one
// of them named on the axis or in the legend, on screen, on paper and in files.

#include "graphpages.h"
#include "graphpainter.h"
#include "graphpalette.h"
#include "pdftext.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// `students` students over four items, marks 40 to 100; names of ordinary length.
GraphInput classGraph(int type, int students = 40)
{
    GraphInput input;
    input.type = type;
    input.matrix.rows = students;
    input.matrix.columns = 4;
    for (int s = 0; s < students; ++s) {
        input.studentNames.append(QStringLiteral("Firstname%1 Lastname").arg(s));
        // Values are stored student by student, four in a row. The remainder runs from 0 to 60, so
        // marks lie between 40 and 100 and none is missing: student 1, item 2 gives 7 + 26 = 33
        // and so a mark of 73.
        for (int i = 0; i < 4; ++i)
            input.matrix.values.push_back(40 + (s * 7 + i * 13) % 61);
    }
    // Two long names and two shorter ones, so that both shortened and whole labels can occur.
    input.itemNames = {"Homework 1: Fractions and decimals", "Quiz 1", "Homework 2: Ratios",
                       "Test 1: Number sense"};
    return input;
}

// The size is set in pixels, which keeps text widths independent of the image's resolution.
// Painting and measuring must use this same font, or the frame would not match the picture.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// One painted graph: its pixels, the texts put on it with their boxes, and the layout from which a
// test works out where to look.
struct Drawing {
    QImage image;
    std::vector<GraphText> texts;
    GraphFrame frame;
};

// Draws as the window does: the legend within its third, the plot scrolled by `scroll`.
Drawing drawOnScreen(const GraphInput &input, QSize size, QPoint scroll = {})
{
    Drawing d;
    d.image = QImage(size, QImage::Format_RGB32);
    // Pixels that nothing is painted on stay exactly white, and the tests for gaps rely on that.
    d.image.fill(Qt::white);
    QPainter painter(&d.image);
    painter.setFont(testFont());
    GraphOptions options;
    options.scroll = scroll;
    options.texts = &d.texts;
    paintGraph(painter, d.image.rect(), input, options);
    // The layout is worked out a second time from the same font, device, area and input, so it
    // agrees with what was just painted. The last argument is false for the screen; the tests of
    // printed pages pass true.
    d.frame = frameGraph(testFont(), &d.image, d.image.rect(), input, false);
    return d;
}

// The texts whose whole wording is `full`, or that hide it behind "and N more".
bool named(const std::vector<GraphText> &texts, const QString &full)
{
    // Compares the whole wording, so a shortened text still counts. The list behind "and N more"
    // is matched with the name escaped for HTML, where an ampersand, for example, is written as an
    // entity.
    for (const GraphText &t : texts)
        if (t.full == full || (t.shown.startsWith("and ") && t.full.contains(full.toHtmlEscaped())))
            return true;
    return false;
}

TEST(ClassGraph, EveryStudentIsNamedInEveryTypeAtFortyStudents)
{
    for (QSize size : {QSize(1280, 800), QSize(1024, 600)})
        for (int type = 0; type < 7; ++type) {
            SCOPED_TRACE(QStringLiteral("type %1 at %2 x %3")
                             .arg(type)
                             .arg(size.width())
                             .arg(size.height())
                             .toStdString());
            const GraphInput input = classGraph(type);
            const Drawing d = drawOnScreen(input, size);
            for (const QString &name : input.studentNames)
                EXPECT_TRUE(named(d.texts, name)) << name.toStdString();
            // Types 0 to 4 are done once every student is named somewhere. Types 5 and 6 have the
            // students on an axis and are held to more.
            if (type < 5)
                continue;
            // Stacked: each student's name on the axis itself, inside the whole plot.
            const QRect plot(d.frame.plotBox.topLeft(), d.frame.geometry.size);
            for (const QString &name : input.studentNames) {
                // A text in the legend does not count: the name has to be found outside it, at the
                // student's own bar.
                const auto onAxis = std::find_if(d.texts.begin(), d.texts.end(), [&](auto &t) {
                    return t.full == name && !d.frame.legendBox.contains(t.box.center());
                });
                ASSERT_NE(onAxis, d.texts.end()) << name.toStdString();
                EXPECT_TRUE(plot.contains(onAxis->box)) << name.toStdString();
            }
        }
}

TEST(ClassGraph, StackedGraphsFitTheAreaAndScrollOnlyWhenNamesCannotFit)
{
    // 40 students fit a 1024 × 600 window: every bar drawn, nothing to scroll.
    for (int type : {5, 6}) {
        SCOPED_TRACE(type);
        const Drawing d = drawOnScreen(classGraph(type), QSize(1024, 600));
        // The geometry's size is what the plot needs and the plot box is what it is given.
        // Scrolling starts where the first exceeds the second.
        EXPECT_LE(d.frame.geometry.size.width(), d.frame.plotBox.width());
        EXPECT_LE(d.frame.geometry.size.height(), d.frame.plotBox.height());
        const PlotLayout &l = d.frame.geometry.plot;
        // The room of one student along the axis: the width of a cell for upright bars (type 5),
        // its height for lying ones (type 6).
        const int L = type == 5 ? l.cellWidth : l.cellHeight;
        for (int r = 0; r < 40; ++r) {
            // A sixth of the cell plus a third is its middle. With L = 18 and r = 2 that is 3 + 36
            // + 6 = 45.
            const int across = L / 6 + r * L + L / 3; // the middle of student r's bar
            // Three pixels off the axis lies inside the first item's part, as no mark is below 40,
            // so the colour must be that of item 0. Type 6 counts its students upwards from the
            // origin.
            const QPoint inBar =
                type == 5 ? QPoint(l.x0 + across, l.y0 - 3) : QPoint(l.x0 + 3, l.y0 - across);
            EXPECT_EQ(d.image.pixelColor(inBar), graphColour(0)) << r;
        }
    }
    // 200 students do not: the plot grows past the window and the last one is reached by
    // scrolling to the end.
    const GraphInput many = classGraph(5, 200);
    const Drawing start = drawOnScreen(many, QSize(1024, 600));
    // How far the plot reaches past its box. Its width is also the scroll position at which the
    // last student comes into view.
    const QSize overflow = start.frame.geometry.size - start.frame.plotBox.size();
    ASSERT_GT(overflow.width(), 0);
    const Drawing end = drawOnScreen(many, QSize(1024, 600), QPoint(overflow.width(), 0));
    const auto last = std::find_if(end.texts.begin(), end.texts.end(),
                                   [&](auto &t) { return t.full == many.studentNames.last(); });
    ASSERT_NE(last, end.texts.end());
    // The whole box of the name must be visible, not just a part of it.
    EXPECT_TRUE(end.frame.plotBox.contains(last->box));
}

TEST(ClassGraph, StackedNamesAreNamesShortenedWithTheWholeNameKept)
{
    GraphInput input = classGraph(5, 3);
    input.studentNames[1] = QStringLiteral("Maximiliana Wolfeschlegelsteinhausen-Bergerdorff");
    const Drawing d = drawOnScreen(input, QSize(400, 300));
    const auto label = std::find_if(d.texts.begin(), d.texts.end(), [&](auto &t) {
        // Only the label on the axis is wanted, so texts in the legend are passed over.
        return t.full == input.studentNames[1] && !d.frame.legendBox.contains(t.box.center());
    });
    ASSERT_NE(label, d.texts.end());
    // The character is the ellipsis "…". The text was found by its full wording, so the whole name
    // is kept beside the shortened one.
    EXPECT_TRUE(label->shown.endsWith(QChar(0x2026))) << label->shown.toStdString();
    EXPECT_TRUE(d.frame.geometry.upright);
    // No student is a bare number any more.
    for (const GraphText &t : d.texts)
        EXPECT_NE(t.shown, QStringLiteral("1"));
}

TEST(ClassGraph, ALegendThatCannotHoldEveryNameSaysHowManyMoreAndListsThem)
{
    const GraphInput input = classGraph(1);
    const Drawing d = drawOnScreen(input, QSize(640, 300));
    const GraphLegend &legend = d.frame.legend;
    ASSERT_GT(legend.hidden(), 0);
    // No name may get lost: each of the forty is either shown or counted as hidden.
    EXPECT_EQ(legend.shown() + legend.hidden(), 40);
    EXPECT_LT(legend.font().pixelSize(), testFont().pixelSize()); // shrunk first
    // On screen the legend keeps to a third of the width, here 640 / 3 = 213 pixels, and hides
    // names rather than growing.
    EXPECT_LE(legend.width(), 640 / 3);
    const auto more = std::find_if(d.texts.begin(), d.texts.end(),
                                   [](auto &t) { return t.shown.startsWith("and "); });
    ASSERT_NE(more, d.texts.end());
    EXPECT_EQ(more->shown, QStringLiteral("and %1 more").arg(legend.hidden()));
    // The list holds all forty names, including those the legend still shows.
    for (const QString &name : input.studentNames)
        EXPECT_TRUE(more->full.contains(name)) << name.toStdString();
    // A file or a page shows every name, in as many columns as it takes.
    QImage probe(1, 1, QImage::Format_RGB32);
    // The same third and the same height, but with the last argument true the legend must hold all
    // names. It does so by growing wider than 213 pixels. The one-pixel image only serves as a
    // device to measure text on.
    const GraphLegend whole(testFont(), &probe, input.studentNames, 0, 640 / 3, 300, true);
    EXPECT_EQ(whole.hidden(), 0);
    EXPECT_GT(whole.width(), 640 / 3);
}

TEST(ClassGraph, HorizontalBarsGiveTheirItemNamesRoom)
{
    // Types 2 and 4 have lying bars, with the item names beside the axis.
    for (int type : {2, 4}) {
        SCOPED_TRACE(type);
        const GraphInput input = classGraph(type);
        const Drawing d = drawOnScreen(input, QSize(1024, 600));
        const QFontMetrics metrics(testFont());
        for (const QString &item : input.itemNames) {
            const auto label = std::find_if(d.texts.begin(), d.texts.end(),
                                            [&](auto &t) { return t.full == item; });
            ASSERT_NE(label, d.texts.end()) << item.toStdString();
            // A label may take up to a third of the window, 341 pixels, before it has to be
            // shortened.
            EXPECT_LE(label->box.width(), 1024 / 3);
            // Whole where it fits ("Quiz 1"), at least "Homework 1: Fractions" otherwise.
            if (metrics.horizontalAdvance(item) < 1024 / 4) {
                // Names narrower than a quarter, 256 pixels, must be whole. The other branch can
                // pass only for the first item, so the remaining three have to stay under 256
                // pixels in the test font.
                EXPECT_EQ(label->shown, item);
            } else {
                EXPECT_TRUE(label->shown.startsWith("Homework 1: Fractions"))
                    << label->shown.toStdString();
            }
        }
    }
}

TEST(ClassGraph, TheLineGraphNumbersItsValueAxis)
{
    const Drawing d = drawOnScreen(classGraph(0), QSize(1024, 600));
    // Six labels, from 0 to 100 in steps of 20.
    for (int value = 0; value <= 100; value += 20) {
        const QString label = QString::number(value);
        // The label must end left of the axis, so a number elsewhere in the picture is not taken
        // for it.
        const auto text = std::find_if(d.texts.begin(), d.texts.end(), [&](auto &t) {
            return t.shown == label && t.box.right() < d.frame.geometry.plot.x0;
        });
        ASSERT_NE(text, d.texts.end()) << value;
        // The labels at the ends, 0 and 100, are the ones most likely to stick out of the picture,
        // and they must be whole as well.
        EXPECT_TRUE(d.image.rect().contains(text->box)) << value;
    }
}

TEST(ClassGraph, MissingMarksLeaveGapsAndANote)
{
    GraphInput input = classGraph(0, 2);
    // Two rows of four: the first student has 80, nothing, 60 and 90, the second has 50
    // throughout.
    input.matrix.values = {80, GraphMatrix::missing, 60, 90, 50, 50, 50, 50};
    const Drawing line = drawOnScreen(input, QSize(800, 500));
    const PlotLayout &l = line.frame.geometry.plot;
    // Turns a mark into a pixel row. Rows count downwards, so the scaled height is taken off the
    // axis position.
    const auto yOf = [&](int value) { return l.y0 - ScaleValue(value, l.cellHeight, 20); };
    // Between item 0 (80) and item 1 (missing) no line; between items 2 and 3 there is one.
    EXPECT_EQ(line.image.pixelColor(l.x0 + l.cellWidth / 2, (yOf(80) + yOf(0)) / 2),
              QColor(Qt::white));
    EXPECT_EQ(line.image.pixelColor(l.x0 + l.cellWidth / 2, yOf(80)), QColor(Qt::white));
    // Two and a half cells along is midway between items 2 and 3, where the line from 60 to 90
    // passes 75.
    EXPECT_EQ(line.image.pixelColor(l.x0 + 5 * l.cellWidth / 2, yOf(75)), graphColour(0));
    EXPECT_TRUE(named(line.texts, QStringLiteral("Gaps are missing marks (*).")));

    input.type = 1; // no bar where the mark is missing, not a bar of 0
    const Drawing bars = drawOnScreen(input, QSize(800, 500));
    const PlotLayout &b = bars.frame.geometry.plot;
    // Two students share a cell, so a bar is a third of it and the rest is split evenly on both
    // sides. A cell of 150 pixels has bars of 50 with 25 before and after.
    const int width = b.cellWidth / 3, o = (b.cellWidth - 2 * width) / 2;
    // This looks one pixel above the axis in the first student's place at item 1, where even a
    // very low bar would show. The next check finds the bar of 80 in the same place at item 0.
    EXPECT_EQ(bars.image.pixelColor(b.x0 + b.cellWidth + o + width / 2, b.y0 - 1),
              QColor(Qt::white));
    EXPECT_EQ(bars.image.pixelColor(b.x0 + o + width / 2, b.y0 - 2), graphColour(0));

    // With no value missing the note must disappear as well.
    input.matrix.values = {10, 20, 30, 40, 10, 20, 30, 40};
    EXPECT_FALSE(named(drawOnScreen(input, QSize(800, 500)).texts,
                       QStringLiteral("Gaps are missing marks (*).")));
}

TEST(ClassGraph, TheStackedAxisEndsJustAboveTheLargestSum)
{
    GraphInput input = classGraph(5, 2);
    input.matrix.values = {100, 100, 55, 0, 10, 10, 10, 10}; // sums 255 and 40
    const Drawing d = drawOnScreen(input, QSize(800, 500));
    // The axis follows the sums of the rows and not the single marks, whose largest is 100. The
    // larger sum, 255, leads to an end at 300.
    EXPECT_EQ(d.frame.geometry.axis.top(), 300);
    EXPECT_TRUE(named(d.texts, QStringLiteral("300")));
    EXPECT_FALSE(named(d.texts, QStringLiteral("500")));
}

TEST(ClassGraph, FortyColoursStandApartAndOnWhite)
{
    const QColor classic[] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},  {255, 255, 0},
                              {255, 0, 255}, {0, 255, 255}, {0, 0, 0},    {128, 128, 128},
                              {128, 128, 0}, {128, 0, 128}, {0, 128, 128}};
    QSet<QRgb> colours;
    for (int k = 0; k < GraphPalette::size; ++k) {
        const QColor c = GraphPalette::colour(k);
        EXPECT_GE(GraphPalette::contrastOnWhite(c), 3.0) << k;
        // Equal colours fall together in the set, so its size reaches the palette's size only if
        // all of them differ.
        colours.insert(c.rgb());
        // The classic eleven stay, but for the three too light to see on white.
        if (k < 11 && GraphPalette::contrastOnWhite(classic[k]) >= 3.0) {
            EXPECT_EQ(c, classic[k]) << k;
        }
    }
    EXPECT_EQ(colours.size(), GraphPalette::size);
    // The forty-first series has the first one's colour in a pattern of its own.
    EXPECT_EQ(GraphPalette::colour(40), GraphPalette::colour(0));
    // Index 40 wraps round to the first colour, so only the fill pattern and the line style tell
    // series 40 from series 0.
    EXPECT_NE(GraphPalette::brush(40).style(), GraphPalette::brush(0).style());
    EXPECT_NE(GraphPalette::lineStyle(40), GraphPalette::lineStyle(0));
}

TEST(ClassGraph, NothingToDrawSaysHowToChoose)
{
    const Drawing d = drawOnScreen(GraphInput(), QSize(640, 480));
    // Stops here unless there are exactly two texts, as both are then read by index.
    ASSERT_EQ(d.texts.size(), 2u);
    EXPECT_EQ(d.texts[0].shown, QStringLiteral("No Selection"));
    EXPECT_EQ(d.texts[1].shown,
              QStringLiteral("Choose Graph > Setup Graph to pick students and items"));
    // The hint starts below the end of the first line, so the two do not overlap.
    EXPECT_GT(d.texts[1].box.top(), d.texts[0].box.bottom());
}

// Every page of every type, for 40 and 200 students on A4 landscape at 1200 dpi: each student
// on a page, every text inside the page, the plot within it.
TEST(ClassGraph, PrintedPagesHoldEveryStudentAndNothingOutsideThePage)
{
    QTemporaryDir folder;
    for (int students : {40, 200})
        for (int type = 0; type < 7; ++type) {
            SCOPED_TRACE(
                QStringLiteral("type %1, %2 students").arg(type).arg(students).toStdString());
            const GraphInput input = classGraph(type, students);
            QPdfWriter pdf(folder.filePath("graph.pdf"));
            pdf.setResolution(1200);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            QPainter painter(&pdf);
            // Width and height are those of the area inside the 10 millimetre margins, so the
            // origin is the corner of that area and not of the sheet.
            const QRect page(0, 0, pdf.width(), pdf.height());
            const GraphPages pages(input, painter.font(), &pdf, page);
            // Types 3 and 4 are left out because no page count is required of them, even at 40
            // students.
            if (students == 40 && type != 3 && type != 4) {
                EXPECT_EQ(pages.count(), 1);
            }
            QSet<QString> seen;
            for (int index = 0; index < pages.count(); ++index) {
                // The painter has already opened the first page, so a new one is begun only before
                // the second and later ones. Otherwise the file would start with an empty page.
                if (index > 0)
                    pdf.newPage();
                std::vector<GraphText> texts;
                pages.paint(painter, index, &texts);
                // The layout is worked out for this page's own share of the graph. Paper cannot
                // scroll or show a tip, so no name may be hidden and the plot must fit its box.
                const GraphFrame frame =
                    frameGraph(painter.font(), &pdf, page, pages.page(index), true);
                EXPECT_EQ(frame.legend.hidden(), 0);
                EXPECT_LE(frame.geometry.size.width(), frame.plotBox.width());
                EXPECT_LE(frame.geometry.size.height(), frame.plotBox.height());
                for (const GraphText &t : texts) {
                    // Every text must lie wholly within the printable area, on each page.
                    EXPECT_TRUE(page.contains(t.box))
                        << t.shown.toStdString() << " " << t.box.x() << "," << t.box.y() << " "
                        << t.box.width() << "x" << t.box.height() << " page " << page.width() << "x"
                        << page.height();
                    // Collected over all pages, because a large class is divided and a single page
                    // then names only some of the students. The check for missing names therefore
                    // waits until the last page is done.
                    seen.insert(t.full);
                }
            }
            painter.end();
            for (const QString &name : input.studentNames)
                EXPECT_TRUE(seen.contains(name)) << name.toStdString();
        }
}

TEST(ClassGraph, APrintedPageShowsEveryNameInItsText)
{
    QTemporaryDir folder;
    const GraphInput input = classGraph(1);
    {
        // The writer and the painter live in a block of their own. When it ends the painter
        // finishes first and then the writer, so the PDF is complete before it is read back.
        QPdfWriter pdf(folder.filePath("bars.pdf"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter(&pdf);
        GraphPages(input, painter.font(), &pdf, QRect(0, 0, pdf.width(), pdf.height()))
            .paint(painter, 0);
    }
    // Only page 0 is painted above, so the forty names looked for below all have to be on that one
    // page.
    EXPECT_EQ(pdfPageCount(folder.filePath("bars.pdf")), 1);
    const QString text = pdfText(folder.filePath("bars.pdf"));
    for (const QString &name : input.studentNames)
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << text.toStdString();
}

} // namespace

// Runs through all seven types with a long first item name in a small window. The text may be
// shortened, but it must keep the whole name in full and stay inside the picture.
TEST(ClassGraph, A32CharacterCategoryIsShortenedToItsRoomWithTheWholeNameKept)
{
    const QString name = QStringLiteral("Hausaufgaben und Mitarbeit im Un");
    // Guards the premise of the test: an edit to the text that changes its length is noticed here.
    ASSERT_EQ(name.size(), 32);
    for (int type = 0; type < 7; ++type) {
        SCOPED_TRACE(type);
        GraphInput input = classGraph(type, 6);
        input.itemNames[0] = name;
        const Drawing d = drawOnScreen(input, QSize(640, 400));
        int seen = 0;
        for (const GraphText &t : d.texts) {
            if (t.full != name)
                continue;
            // Counts the places where the name is drawn. Without the count the loop would pass
            // even if the name were nowhere in the picture.
            ++seen;
            // Whole where there is room, otherwise shortened with "…", never cut silently.
            EXPECT_TRUE(t.shown == name ||
                        (t.shown.endsWith(QChar(0x2026)) && name.startsWith(t.shown.chopped(1))))
                << t.shown.toStdString();
            // The text "Hausaufgaben…", for example, passes the check above: without its last
            // character it is the beginning of the name. Its box must also lie wholly on the
            // image, so text running over the edge fails here.
            EXPECT_TRUE(d.image.rect().contains(t.box));
        }
        EXPECT_GT(seen, 0);
    }
}
