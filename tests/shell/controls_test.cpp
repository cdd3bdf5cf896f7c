/*
 * Exercises small custom controls, the internet dialog and the colour contrast helpers, each test
 * building its own widgets. Painted controls are grabbed into an image and judged by single
 * pixels, so the size given to a control and the coordinates read from it must change together.
 * The contrast tests hold the computed ratio to a minimum, first on plain colours and then on the
 * palette of a real link.
 */
#include "ccolorlabel.h"
#include "chyperlink.h"
#include "cinternetdlg.h"
#include "clinelabel.h"
#include "cmdibackground.h"
#include "contrast.h"
#include "cregionbutton.h"
#include "guitestfolder.h"
#include "quillanesettings.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

TEST(RegionButton, ReactsOnlyInsideItsShapeAndShowsItsHoverColour)
{
    QWidget window;
    // An ellipse of 63 by 31 has its centre near (31, 15). The point (2, 2) gives about (29/31)² +
    // (13/15)² = 1.63, more than 1, so it lies outside the shape though inside the widget's
    // rectangle.
    CRegionButton button(QStringLiteral("Done"), CRegionButton::ellipse(63, 31), &window, 2,
                         {QColor(), QColor(0, 160, 0), QColor(0, 160, 0), QColor()});
    window.resize(100, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The spy counts from its creation, so it has to exist before the first click.
    QSignalSpy clicks(&button, &CRegionButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(2, 2)); // a corner, outside the ellipse
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(31, 15));
    EXPECT_EQ(clicks.count(), 1);
    // A double click counts as a second click.
    QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(31, 15));
    EXPECT_EQ(clicks.count(), 2);

    QTest::mouseMove(&button, QPoint(31, 15));
    EXPECT_TRUE(button.isHovered());
    EXPECT_EQ(button.currentColour(), QColor(0, 160, 0));
    const QImage picture = button.grab().toImage();
    // Samples near the top of the middle column, where the ellipse reaches highest, so the pixel
    // is still inside the shape.
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, 4)), QColor(0, 160, 0));
    // This point is still within the widget's rectangle, so hovering has to end by the test of the
    // shape and not by the mouse leaving the widget.
    QTest::mouseMove(&button, QPoint(1, 1));
    EXPECT_FALSE(button.isHovered());
    EXPECT_EQ(button.currentColour(), button.palette().color(QPalette::Button));
}

TEST(LineLabel, DrawsItsLineThroughTheMiddle)
{
    CLineLabel label(QStringLiteral("Auto-Save"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(300, 21);
    const QImage picture = label.grab().toImage();
    const QRgb shadow = label.palette().color(QPalette::Dark).rgb();
    // Integer division puts the line at row 21 / 2 - 1 = 9. Columns 5 and 295 lie five pixels from
    // either edge, clear of the centred caption.
    EXPECT_EQ(picture.pixel(5, 21 / 2 - 1), shadow);
    EXPECT_EQ(picture.pixel(295, 21 / 2 - 1), shadow);
    // Shows that the dark colour belongs to a line and does not fill the label.
    EXPECT_NE(picture.pixel(5, 2), shadow);
    // The caption covers the line in the middle.
    EXPECT_NE(picture.pixel(150, 21 / 2 - 1), shadow);
}

TEST(ColorLabel, AnInvalidColourRestoresTheDesktops)
{
    QWidget parent;
    CColorLabel label(QStringLiteral("Min:"), &parent);
    label.setBackgroundColor(QColor(0, 0, 128));
    label.setTextColor(Qt::white);
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(0, 0, 128));
    // A default QColor is invalid and stands for no colour of its own. The label's Window role
    // then holds the parent's Button colour, not the parent's Window colour.
    label.setBackgroundColor(QColor());
    EXPECT_EQ(label.palette().color(QPalette::Window), parent.palette().color(QPalette::Button));
}

TEST(InternetDialog, ItsLinksCarryTheAddressesOfTheSettings)
{
    GuiTestFolder folder;
    QuillaneSettings settings(folder.settingsFile());
    CInternetDlg dialog(settings);
    // The lines below index the list from 0 to 2, so a shorter list must stop the test here.
    ASSERT_EQ(dialog.links().size(), 3);
    EXPECT_EQ(dialog.links()[0]->target(), settings.homePage());
    EXPECT_EQ(dialog.links()[1]->target(), settings.updatePage());
    EXPECT_EQ(dialog.links()[2]->target(), "mailto:" + settings.authorEmail());
    EXPECT_EQ(dialog.doneButton()->text(), "Done");
    // click() calls its slots directly, so the result can be read at once without showing the
    // dialog or running an event loop.
    dialog.doneButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(MdiBackground, IsTealWithItsCaptionAtTheBottomRight)
{
    CMDIBackground area;
    area.resize(600, 400);
    const QImage picture = area.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(10, 10)), QColor(1, 128, 128));
    // The caption's exact pixels depend on the font, so one pixel that is not teal in the bottom
    // right 300 by 60 is enough, and finding it ends both loops.
    bool caption = false;
    for (int x = 300; x < 600 && !caption; ++x)
        for (int y = 340; y < 400 && !caption; ++y)
            caption = QColor(picture.pixel(x, y)) != QColor(1, 128, 128);
    EXPECT_TRUE(caption);
}

} // namespace

namespace
{

TEST(Contrast, FixedColoursStayReadableOnLightAndDarkDesktops)
{
    // Four wanted colours on four backgrounds make 16 pairs. The bound of 4.5 is the WCAG level AA
    // minimum for text of normal size.
    const QColor light(0xef, 0xef, 0xef), dark(0x2b, 0x2b, 0x2b);
    for (const QColor &wanted :
         {QColor(0, 0, 238), QColor(85, 26, 139), QColor(128, 0, 0), QColor(0xb7, 0x1c, 0x1c)})
        for (const QColor &background : {light, dark, QColor(Qt::white), QColor(Qt::black)})
            EXPECT_GE(contrastRatio(readableColour(wanted, background), background), 4.5)
                << wanted.name().toStdString() << " on " << background.name().toStdString();
    // A colour that reads already is kept.
    EXPECT_EQ(readableColour(QColor(0, 0, 238), Qt::white), QColor(0, 0, 238));
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21 for
    // white and black, the largest there is.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
}

TEST(Contrast, ALinkOnADarkDesktopReads)
{
    // The window gets its dark palette before the link is made, so the link meets the dark
    // background from the start.
    QWidget window;
    QPalette darkPalette = window.palette();
    darkPalette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    darkPalette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(darkPalette);
    CHyperLink link(QStringLiteral("Home"), QStringLiteral("https://quillane.example.org/"),
                    &window);
    // Both colours come from the link's own palette, so text and background are judged as the pair
    // the link holds.
    EXPECT_GE(contrastRatio(link.palette().color(QPalette::WindowText),
                            link.palette().color(QPalette::Window)),
              4.5);
}

} // namespace
