// Every window and dialog of Quillane fits a small screen (1024 x 600) in every language, and
// shows none of its texts cut off there: German is about a third longer than English, French
// and Spanish a little less.

#include "cgraphvaluesdlg.h"
#include "cmarkcommentdlg.h"
#include "creportpreviewdlg.h"
#include "graphpainter.h"
#include "onlylanguage.h"
#include "programwindows.h"
#include "textfit.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Runs its test once for each language code, where an empty code stands for untranslated English.
// The member programs is built before the constructor body, so the blank gradebook is already
// written and opened when the translators are cleared. Windows made in the test use the settings
// and document of programs, so they have to be destroyed before the fixture is.
class Fit : public ::testing::TestWithParam<const char *>
{
protected:
    // Translators belong to the whole application: one left installed by an earlier test would
    // change the texts here. The destructor clears them again for the tests that follow.
    Fit() { useOnlyLanguage(QStringLiteral("quillane"), QString()); }
    ~Fit() override { useOnlyLanguage(QStringLiteral("quillane"), QString()); }

    // The windows of the German check, and the dialogs whose texts come from their caller.
    std::vector<ProgramWindows::Window> windows()
    {
        std::vector<ProgramWindows::Window> all = programs.windows();
        all.push_back({"mark comment", [] {
                           return std::make_unique<CMarkCommentDlg>(
                               QStringLiteral("Ada Byron"), QStringLiteral("Quiz 1"), QString());
                       }});
        all.push_back({"report preview", [] {
                           return std::make_unique<CReportPreviewDlg>(
                               QStringLiteral("Ada Byron"), QStringLiteral("<p>Report</p>"), 35);
                       }});
        all.push_back({"graph values", [] {
                           GraphInput input;
                           input.matrix.rows = 1;
                           input.matrix.columns = 2;
                           // One value for each row and column, 1 x 2 = 2, in step with the two
                           // item names and the single student name.
                           input.matrix.values = {7, GraphMatrix::missing};
                           input.itemNames = {QStringLiteral("Quiz"), QStringLiteral("Essay")};
                           input.studentNames = {QStringLiteral("Ada Byron")};
                           return std::make_unique<CGraphValuesDlg>(input);
                       }});
        return all;
    }

    ProgramWindows programs;
};

} // namespace

// The test's screen is the small one (tests/support/smallscreen.json), so that a window sizes
// itself as it would there.
TEST(FitScreen, TheTestsRunOnASmallScreen)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), TextFit::smallScreen);
}

TEST_P(Fit, EveryWindowFitsTheSmallScreenWithItsTextsWhole)
{
    const QString language = QString::fromLatin1(GetParam());
    // The language has to be in place before a window is made, since the widgets take their texts
    // while they are constructed. For English the parameter is an empty string and this still
    // passes if a null QString comes back, because Qt compares null and empty strings as equal.
    ASSERT_EQ(useOnlyLanguage(QStringLiteral("quillane"), language), language);
    for (const ProgramWindows::Window &window : windows()) {
        std::unique_ptr<QWidget> widget = window.make();
        // The result is empty for a window that fits, otherwise its least size as text, such as
        // "1100 x 500".
        const QString tooLarge = TextFit::tooLarge(*widget);
        EXPECT_TRUE(tooLarge.isEmpty())
            << window.name << " needs at least " << tooLarge.toStdString();
        // Showing the window makes Qt apply its layouts, so the controls have their real sizes
        // when cutTexts compares them with their texts.
        TextFit::showOnSmallScreen(*widget);
        for (const QString &cut : TextFit::cutTexts(*widget))
            ADD_FAILURE() << window.name << ": " << cut.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Fit, ::testing::Values("", "de", "fr", "es"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             // GoogleTest does not accept an empty test name, so the empty code is
                             // named "en".
                             return std::string(*info.param ? info.param : "en");
                         });

// The check itself: each kind of control, once cut off by a fixed size and once laid out.
TEST(TextFitCheck, FindsEachKindOfCutTextAndPassesWhatALayoutSizes)
{
    const QString text = QStringLiteral("Durchschnittliche Gewichtung aller Leistungen");
    struct Case {
        // Also the expected start of the finding that cutTexts reports, so the wording here must
        // match it.
        const char *kind;
        // The control is a child of the dialog passed in, which deletes it; the raw pointer is not
        // owned by the caller.
        std::function<QWidget *(QWidget *)> make;
    };
    const Case cases[] = {
        {"label", [&](QWidget *parent) { return new QLabel(text, parent); }},
        {"wrapped label",
         [&](QWidget *parent) {
             auto *label = new QLabel(text + u' ' + text, parent);
             label->setWordWrap(true);
             return label;
         }},
        {"button", [&](QWidget *parent) { return new QPushButton(u'&' + text, parent); }},
        {"check box", [&](QWidget *parent) { return new QCheckBox(text, parent); }},
        {"radio button", [&](QWidget *parent) { return new QRadioButton(text, parent); }},
        {"group box", [&](QWidget *parent) { return new QGroupBox(text, parent); }},
        {"column header",
         [&](QWidget *parent) {
             auto *table = new QTableWidget(1, 1, parent);
             table->setHorizontalHeaderLabels({text});
             table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
             // Fixed mode keeps the section at 60 pixels whatever its header says, so the text is
             // cut inside a wider table.
             table->horizontalHeader()->resizeSection(0, 60);
             return table;
         }},
    };
    for (const Case &c : cases) {
        QDialog cut;
        QWidget *control = c.make(&cut);
        // The text has 45 characters, which leaves under 3 pixels for each across 120. The wrapped
        // label holds it twice, 91 characters with the space, and runs out of height instead.
        control->setFixedSize(120, 40);
        TextFit::showOnSmallScreen(cut);
        const QStringList found = TextFit::cutTexts(cut);
        // Exactly one finding: none means the cut was missed, two that a control was reported
        // twice. Stopping here also protects found[0] below.
        ASSERT_EQ(found.size(), 1) << c.kind << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(found[0].startsWith(QLatin1String(c.kind))) << found[0].toStdString();

        QDialog whole;
        auto *layout = new QVBoxLayout(&whole);
        QWidget *sized = c.make(&whole);
        layout->addWidget(sized);
        // Undoes the 60 pixel section set by the factory, which a layout around the table would
        // not widen. The cast gives null for the other kinds.
        if (auto *table = qobject_cast<QTableWidget *>(sized))
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        TextFit::showOnSmallScreen(whole);
        EXPECT_EQ(TextFit::cutTexts(whole), QStringList()) << c.kind;
        EXPECT_EQ(TextFit::tooLarge(whole), QString()) << c.kind;
    }
    // A window larger than the screen at its least.
    QDialog large;
    // Only the width exceeds 1024 x 600, so one side is enough to be too large, and the result
    // still names both.
    large.setMinimumSize(1100, 500);
    EXPECT_EQ(TextFit::tooLarge(large), QStringLiteral("1100 x 500"));
}
