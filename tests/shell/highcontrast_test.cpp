// With a high-contrast desktop palette, dark on light and light on dark, the colours that are
// Quillane's own keep text at 7:1 and a mark above its maximum shows without its tint.

#include "attendancemodel.h"
#include "bluecaption.h"
#include "cattendancedlg.h"
#include "cchildframe.h"
#include "chyperlink.h"
#include "cmainframe.h"
#include "contrast.h"
#include "cquillaneview.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegridmodel.h"
#include "guitestfolder.h"
#include "quillanesettings.h"
#include "samplegradebook.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QBrush>
#include <QCalendarWidget>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextCharFormat>

#include <gtest/gtest.h>

#include <memory>

namespace
{

struct Scheme {
    const char *name;
    QColor text, base, highlight;
};

// Each background role set here gets base; the text roles get text, as do Dark and Mid. setColor
// without a group sets the active, inactive and disabled colours alike, so greyed text starts out
// as strong as the rest.
QPalette paletteOf(const Scheme &scheme)
{
    QPalette p;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                      QPalette::ToolTipBase, QPalette::Light})
        p.setColor(role, scheme.base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::ToolTipText, QPalette::BrightText, QPalette::Dark, QPalette::Mid})
        p.setColor(role, scheme.text);
    p.setColor(QPalette::Highlight, scheme.highlight);
    p.setColor(QPalette::HighlightedText, scheme.base);
    return p;
}

const Scheme schemes[] = {{"dark on light", Qt::black, Qt::white, QColor(0, 0, 160)},
                          {"light on dark", Qt::white, Qt::black, QColor(255, 255, 0)}};

// Installs the scheme for the whole application before a test body and puts the old palette back
// after it. Frames and dialogs made in a test body are locals, so they are gone before the palette
// returns.
class HighContrast : public ::testing::TestWithParam<Scheme>
{
protected:
    // saved is initialised before the body runs, so it holds the palette from before the scheme;
    // settings takes its path from folder, which must therefore be declared first.
    HighContrast() : settings(folder.settingsFile()), saved(QApplication::palette())
    {
        QApplication::setPalette(paletteOf(GetParam()));
    }
    ~HighContrast() override { QApplication::setPalette(saved); }

    GuiTestFolder folder;
    QuillaneSettings settings;
    QPalette saved;
};

double ratioOf(const QWidget &widget)
{
    return contrastRatio(widget.palette().color(QPalette::WindowText),
                         widget.palette().color(QPalette::Window));
}

} // namespace

TEST_P(HighContrast, OurTextColoursReadAtSevenToOne)
{
    QWidget parent;
    // The link is a local declared after its parent, so it is destroyed first and takes itself off
    // the parent's children; the other order would have the parent delete a stack object.
    CHyperLink link(QStringLiteral("home"), QStringLiteral("https://example.org"), &parent);
    EXPECT_GE(ratioOf(link), 7.0);
    QLabel *caption = blueCaption(QStringLiteral("Terms"), &parent);
    EXPECT_GE(ratioOf(*caption), 7.0);
    // Fixed colours of any hue end readable on the scheme's background.
    const QColor background = QApplication::palette().color(QPalette::Window);
    // By the usual luminance formula each scheme is hard on some of these: (0, 0, 238) has about
    // 9.4:1 on white but 2.2:1 on black, while 0xc69c00 has about 8.2:1 on black but 2.6:1 on
    // white. readableColour has to change such a colour to reach 7.
    for (const QColor &wanted :
         {QColor(0xc6, 0x9c, 0x00), QColor(120, 0, 0), QColor(0, 0, 238), QColor(0xb7, 0x1c, 0x1c)})
        EXPECT_GE(contrastRatio(readableColour(wanted, background), background), 7.0)
            << wanted.name().toStdString();
}

TEST_P(HighContrast, TheGridsTintsKeepItsTextReadableAndAMarkAboveItsMaximumIsBold)
{
    Gradebook g = makeSampleGradebook({});
    CGroupDefinition &quizzes = g.cls.m_arrTerms[1].m_arrGroups[1];
    // The maximum becomes 10 and the first student's mark 12, so that cell is above its maximum.
    // The indices 0, 1, 1 name the assignment whose maximum was just set, and both changes must
    // come before the file is written.
    quizzes.m_arrAssignments[0].m_fMaxPoints = 10.0f;
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("12");
    const QString file = folder.path(QStringLiteral("class.QL2"));
    std::string error;
    ASSERT_TRUE(saveFileSafely(file.toStdString(), writeGradebook(g), false, error));
    CMainFrame frame(settings);
    ScriptedInteraction ui;
    CChildFrame *child = frame.openGradebook(file);
    ASSERT_NE(child, nullptr);
    CQuillaneView *view = child->editorView();
    view->termsList()->setCurrentRow(1);
    view->categoryList()->setCurrentRow(1);
    QCoreApplication::processEvents();
    GradeGridModel *model = view->gridModel();
    const int row = model->rowOfStudent(0);
    ASSERT_GE(row, 0);
    const QColor text = QApplication::palette().color(QPalette::Text);
    // Column 4 holds the mark of 12 and column 3 the average computed before it.
    for (int column : {3, 4}) {
        const QVariant tint = model->index(row, column).data(Qt::BackgroundRole);
        // An invalid variant would give a default brush, whose colour is black; white text passes
        // against that, so a missing tint must stop the test here.
        ASSERT_TRUE(tint.isValid()) << column;
        EXPECT_GE(contrastRatio(text, tint.value<QBrush>().color()), 7.0) << column;
    }
    // Its second cue: bold and underlined, and said in words to a screen reader.
    const QFont font = model->index(row, 4).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(model->index(row, 4)
                    .data(Qt::AccessibleDescriptionRole)
                    .toString()
                    .contains(QStringLiteral("above the maximum")));
}

TEST_P(HighContrast, DisabledMenuItemsStayVisibleWhereTheSchemeHidesThem)
{
    // Some schemes give greyed texts the background's own colour.
    QPalette hiding = QApplication::palette();
    // Each disabled text colour becomes its background's, a ratio of 1:1, so the checks below pass
    // only if something has changed the palette since.
    for (auto [text, background] : {std::pair{QPalette::WindowText, QPalette::Window},
                                    std::pair{QPalette::Text, QPalette::Base},
                                    std::pair{QPalette::ButtonText, QPalette::Button}})
        hiding.setColor(QPalette::Disabled, text, hiding.color(QPalette::Disabled, background));
    QApplication::setPalette(hiding);
    CMainFrame frame(settings);
    QMenu menu;
    const QPalette shown = menu.palette();
    for (auto [text, background] : {std::pair{QPalette::WindowText, QPalette::Window},
                                    std::pair{QPalette::Text, QPalette::Base},
                                    std::pair{QPalette::ButtonText, QPalette::Button}}) {
        const double ratio = contrastRatio(shown.color(QPalette::Disabled, text),
                                           shown.color(QPalette::Disabled, background));
        EXPECT_GE(ratio, 4.5) << text;
        // Still told apart from the enabled text.
        EXPECT_NE(shown.color(QPalette::Disabled, text), shown.color(QPalette::Active, text));
    }
    // A scheme changed later is kept readable too.
    QApplication::setPalette(hiding);
    // No events are processed after setPalette, so the colours have to be readable by the time
    // that call returns.
    EXPECT_GE(contrastRatio(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText),
                            QApplication::palette().color(QPalette::Disabled, QPalette::Window)),
              4.5);
}

TEST_P(HighContrast, TheAttendanceBoxesAndTheCalendarsWeekendRead)
{
    const QString file = folder.path(QStringLiteral("class.QL2"));
    std::string error;
    ASSERT_TRUE(
        saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook({})), false, error));
    CMainFrame frame(settings);
    ScriptedInteraction ui;
    CChildFrame *child = frame.openGradebook(file);
    ASSERT_NE(child, nullptr);
    CAttendanceDlg dialog(*child->document());
    dialog.resize(900, 640);
    dialog.show();
    QCoreApplication::processEvents();
    const QColor base = QApplication::palette().color(QPalette::Base);

    // Saturday and Sunday, their days and their captions ("Sun"), at 7:1.
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        const QColor colour = dialog.calendar()->weekdayTextFormat(day).foreground().color();
        EXPECT_GE(contrastRatio(colour, base), 7.0) << day;
        EXPECT_GE(contrastRatio(colour, QApplication::palette().color(QPalette::AlternateBase)),
                  7.0)
            << day;
    }

    // An empty absence box has an outline that stands out from the cell (3:1, as a control).
    QTableView *grid = dialog.grid();
    AttendanceModel *model = dialog.model();
    const QModelIndex box = model->index(0, AttendanceModel::Unexcused);
    // A tick could supply the contrast in place of the outline, so the box is cleared first; the
    // current cell then moves to another row to keep its highlight or focus frame off the box.
    model->setData(box, Qt::Unchecked, Qt::CheckStateRole);
    grid->setCurrentIndex(model->index(1, AttendanceModel::Reason));
    QCoreApplication::processEvents();
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.rect = grid->visualRect(box);
    // The option describes the cell as a delegate would; without HasCheckIndicator the style would
    // return no place for the box.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = box.data().toString();
    option.displayAlignment = Qt::AlignCenter;
    option.checkState = Qt::Unchecked;
    option.widget = grid;
    const QRect indicator =
        grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
    // With an empty rectangle the loops below would read no pixel and best would stay at 1.
    ASSERT_FALSE(indicator.isEmpty());
    const QImage cells = grid->viewport()->grab().toImage();
    double best = 1.0;
    // One pixel of enough contrast will do, as an outline is thin. The image may have more pixels
    // than the widget has units: on a display scaled by 2, a viewport 600 wide gives an image 1200
    // wide, and x = 10 reads pixel 20. QRect's bottom and right lie inside it, hence <=.
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            best = std::max(
                best,
                contrastRatio(cells.pixelColor(x * cells.width() / grid->viewport()->width(),
                                               y * cells.height() / grid->viewport()->height()),
                              base));
    EXPECT_GE(best, 3.0) << "the empty box is not seen";
    dialog.accept();
}

INSTANTIATE_TEST_SUITE_P(Schemes, HighContrast, ::testing::ValuesIn(schemes),
                         [](const ::testing::TestParamInfo<Scheme> &info) {
                             // Test names may hold no spaces, so the scheme's name can't be used
                             // as it is. The first letter decides: 'd' gives DarkOnLight and
                             // anything else LightOnDark. Names must be unique, so a third scheme
                             // would need a case of its own.
                             return std::string(info.param.name[0] == 'd' ? "DarkOnLight"
                                                                          : "LightOnDark");
                         });
