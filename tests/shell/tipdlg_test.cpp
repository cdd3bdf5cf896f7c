/*
 * Runs the tip dialog on small tips files written to a scratch folder, and counts the tips in the
 * shipped file directly. Each opening builds a new dialog on the same settings and path, so the
 * reading position has to outlast the dialog, and the order of openings within a test decides
 * which tip is expected.
 */
#include "ctipdlg.h"
#include "guitestfolder.h"
#include "quillanesettings.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <utime.h>

namespace
{

class TipOfTheDay : public ::testing::Test
{
protected:
    TipOfTheDay() : settings(folder.settingsFile()) {}

    void writeTips(const QByteArray &text, time_t modified)
    {
        QFile file(tips());
        // A failure here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing flushes the text first; a later write would replace the time set below.
        file.close();
        // Set by hand, as two quick writes could otherwise get equal times.
        utimbuf times{modified, modified};
        ::utime(tips().toLocal8Bit().constData(), &times);
    }
    QString tips() const { return folder.path("Tips.tip"); }

    // Opens the dialog, reads its tip and closes it as the teacher would.
    QString nextShownTip()
    {
        CTipDlg dialog(settings, tips());
        const QString tip = dialog.tip();
        dialog.reject();
        return tip;
    }

    // Must stay declared before settings, whose constructor takes its path from this folder.
    GuiTestFolder folder;
    QuillaneSettings settings;
};

} // namespace

TEST_F(TipOfTheDay, EachOpeningShowsTheNextTipAndWrapsAround)
{
    writeTips("; comment\nFirst tip\n\n  indented, skipped\n\tskipped too\nSecond tip\nThird tip\n",
              1000000);
    EXPECT_EQ(nextShownTip(), "First tip");
    EXPECT_EQ(nextShownTip(), "Second tip");
    EXPECT_EQ(nextShownTip(), "Third tip");
    EXPECT_EQ(nextShownTip(), "First tip");

    // Four openings ended on the first tip after wrapping, so this one begins at the second.
    CTipDlg dialog(settings, tips());
    EXPECT_EQ(dialog.tip(), "Second tip");
    dialog.nextTip();
    EXPECT_EQ(dialog.tip(), "Third tip");
    dialog.nextTip();
    EXPECT_EQ(dialog.tip(), "First tip");
}

TEST_F(TipOfTheDay, AReplacedFileStartsAtItsFirstTip)
{
    writeTips("One\nTwo\nThree\n", 1000000);
    EXPECT_EQ(nextShownTip(), "One");
    EXPECT_EQ(nextShownTip(), "Two");
    // Carrying on from the old position would show Gamma, the third tip.
    writeTips("Alpha\nBeta\nGamma\nDelta\n", 2000000);
    EXPECT_EQ(nextShownTip(), "Alpha");
    EXPECT_EQ(nextShownTip(), "Beta");
}

TEST_F(TipOfTheDay, OkStoresTheStartUpChoice)
{
    writeTips("One\n", 1000000);
    EXPECT_TRUE(settings.showTipsAtStartup());
    CTipDlg dialog(settings, tips());
    EXPECT_EQ(dialog.windowTitle(), "Tip of the Day");
    dialog.startupBox()->setChecked(false);
    dialog.accept();
    EXPECT_FALSE(settings.showTipsAtStartup());
}

TEST_F(TipOfTheDay, AMissingOrEmptyFileHasNoTip)
{
    // Nothing has been written yet, so the path names no file.
    CTipDlg missing(settings, tips());
    EXPECT_FALSE(missing.hasTips());
    writeTips("; only comments\n   \n", 1000000);
    CTipDlg empty(settings, tips());
    EXPECT_FALSE(empty.hasTips());
}

TEST_F(TipOfTheDay, TheShippedFileHasTwentyTips)
{
    QFile shipped(QStringLiteral(QUILLANE_SOURCE_SHARE "/Tips.tip"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    int tips = 0;
    while (!shipped.atEnd()) {
        const QByteArray line = shipped.readLine();
        // Adds 1 for a line whose first character starts a tip; a blank line starts with its
        // newline and adds 0.
        tips += !line.isEmpty() && !QByteArray(" \t\n;").contains(line[0]);
    }
    EXPECT_EQ(tips, 20);
}

TEST_F(TipOfTheDay, TheButtonReadsNextTip)
{
    writeTips("Only tip\n", 1000000);
    CTipDlg dialog(settings, tips());
    QStringList texts;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        texts.append(button->text());
    EXPECT_TRUE(texts.contains("&Next tip")) << texts.join(',').toStdString();
    dialog.reject();
}
