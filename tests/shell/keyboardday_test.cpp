// A teacher's day from the keyboard alone: no click anywhere. A new gradebook, a term, a
// category and an assignment, two students and their marks, saved, and the file read back.

#include "cchartview.h"
#include "cchildframe.h"
#include "cgraphvaluesdlg.h"
#include "choverbitmapbutton.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "cquillaneview.h"
#include "detailspanel.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegrid.h"
#include "guitestfolder.h"
#include "quillanesettings.h"
#include "samplegradebook.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Keys go where the focus is, as on a desktop.
QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = focused();
    ASSERT_NE(target, nullptr) << "no focus for a key";
    QTest::keyClick(target, Qt::Key(key), modifiers);
    settle();
}

void typeText(const QString &text)
{
    for (QChar ch : text) {
        QWidget *target = focused();
        ASSERT_NE(target, nullptr) << "no focus for a key";
        QTest::keyClick(target, ch.toLatin1());
        settle();
    }
}

// Shows the dialog and lets `keys` run in it, the way it opens on the desktop; once it has
// closed, `main` is active again, as the window manager makes it (offscreen, none does).
ScriptedInteraction::DialogHandler byKeyboard(QWidget *main, std::function<void(QDialog &)> keys)
{
    return [main, keys](QDialog &dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_TRUE(dialog.isAncestorOf(focused()))
            << dialog.metaObject()->className() << " opens without the focus inside it";
        keys(dialog);
        EXPECT_FALSE(dialog.isVisible()) << dialog.metaObject()->className() << " stayed open";
        QApplication::setActiveWindow(main);
        settle();
        return dialog.result();
    };
}

// A name typed over the field the dialog opens in, then Enter.
ScriptedInteraction::DialogHandler nameAndEnter(QWidget *main, const QString &name)
{
    return byKeyboard(main, [name](QDialog &) {
        press(Qt::Key_A, Qt::ControlModifier);
        typeText(name);
        press(Qt::Key_Return);
    });
}

// F6 until `part` has the focus; false when the cycle never reaches it.
bool cycleTo(QWidget *part)
{
    for (int i = 0; i < 12 && focused() != part; ++i)
        press(Qt::Key_F6);
    return focused() == part;
}

// Whether the outer two pixels of `widget`, where a focus frame goes, look otherwise in
// `after` than in `before` (the selected row's colour, say, does not count).
bool edgesDiffer(const QImage &before, const QImage &after)
{
    if (before.size() != after.size())
        return true;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const bool edge = x < 2 || y < 2 || x >= before.width() - 2 || y >= before.height() - 2;
            if (edge && before.pixel(x, y) != after.pixel(x, y))
                return true;
        }
    return false;
}

// The main window on a fresh settings folder, active, with its questions answered by script.
class KeyboardDay : public ::testing::Test
{
protected:
    KeyboardDay() : settings(folder.settingsFile()), frame(settings)
    {
        frame.resize(1200, 800);
        frame.show();
        QApplication::setActiveWindow(&frame);
    }

    // Ctrl+N, Tab to "Blank Gradebook", Space chooses it, Enter is OK.
    void newBlankGradebook()
    {
        ui.dialogs.push_back(byKeyboard(&frame, [](QDialog &dialog) {
            auto &chooser = dynamic_cast<CNewGradebookDlg &>(dialog);
            for (int i = 0; i < 6 && focused() != chooser.button(CNewGradebookDlg::BlankGradebook);
                 ++i)
                press(Qt::Key_Tab);
            press(Qt::Key_Space);
            EXPECT_EQ(chooser.choice(), CNewGradebookDlg::BlankGradebook);
            press(Qt::Key_Return);
        }));
        QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
        settle();
    }

    // F6 to the list, Insert adds to it (named in its dialog), End chooses what was added.
    void addTo(QListWidget *list, const QString &name)
    {
        ASSERT_TRUE(cycleTo(list)) << name.toStdString();
        ui.dialogs.push_back(nameAndEnter(&frame, name));
        press(Qt::Key_Insert);
        ASSERT_TRUE(ui.dialogs.empty()) << name.toStdString() << ": Insert opened no dialog";
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(' ').toStdString();
        ASSERT_TRUE(cycleTo(list));
        press(Qt::Key_End); // the new entry is the last: the next list shows its contents
        EXPECT_EQ(list->currentItem()->text(), name);
    }

    // On the new-student line: ID, Tab, first name, Tab, last name, Tab over the average to
    // the mark, Enter stores the row.
    void typeStudent(const char *const (&fields)[5])
    {
        press(Qt::Key_End, Qt::ControlModifier); // the new-student line
        press(Qt::Key_Home);                     // its first column
        // Tab passes over the computed Average: from the last name straight to the mark.
        for (int field = 0; field < 3; ++field) {
            typeText(QString::fromLatin1(fields[field]));
            press(Qt::Key_Tab);
        }
        typeText(QString::fromLatin1(fields[3]));
        press(Qt::Key_Return);
    }

    Gradebook readBack(const QString &file)
    {
        std::string bytes, error;
        Gradebook saved;
        EXPECT_TRUE(readWholeFile(file.toStdString(), bytes, error)) << error;
        EXPECT_TRUE(readGradebook(bytes, FileFormat::Current, saved, error)) << error;
        return saved;
    }

    GuiTestFolder folder;
    QuillaneSettings settings;
    CMainFrame frame;
    ScriptedInteraction ui;
};

} // namespace

TEST_F(KeyboardDay, AGradebookIsMadeFilledAndSavedWithoutTheMouse)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    newBlankGradebook();
    CQuillaneView *view = frame.activeEditor();
    ASSERT_NE(view, nullptr) << "Ctrl+N made no gradebook";
    addTo(view->termsList(), QStringLiteral("Autumn"));
    addTo(view->categoryList(), QStringLiteral("Quizzes"));
    addTo(view->assignmentsList(), QStringLiteral("Fractions"));
    // F2 edits the chosen assignment, Escape leaves it; Delete asks first, and No keeps it.
    ui.dialogs.push_back(byKeyboard(&frame, [](QDialog &) { press(Qt::Key_Escape); }));
    press(Qt::Key_F2);
    EXPECT_TRUE(ui.dialogs.empty()) << "F2 opened no dialog";
    ui.answers.push_back(false);
    press(Qt::Key_Delete);
    EXPECT_TRUE(ui.answers.empty()) << "Delete did not ask";

    // F6 to the grid: two students on the new-student line, each with a mark; the last
    // field is the mark stored.
    ASSERT_TRUE(cycleTo(view->grid()));
    const char *const students[][5] = {{"S1", "Ada", "Byron", "9", "9.0"},
                                       {"S2", "Alan", "Turing", "7.5", "7.5"}};
    for (const auto &student : students)
        typeStudent(student);
    // F6 also stops at the Details, which the screen reader reads, and goes on to the grid.
    EXPECT_TRUE(cycleTo(view->findChild<DetailsPanel *>()));
    EXPECT_TRUE(cycleTo(view->grid()));

    // Ctrl+S asks where to save a new gradebook.
    const QString file = folder.path(QStringLiteral("day.QL2"));
    ui.fileNames.push_back(file);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ui.fileNames.empty()) << "Ctrl+S asked for no file name";

    const Gradebook saved = readBack(file);
    const CClass &cls = saved.cls;
    ASSERT_EQ(cls.GetTermCount(), 2);
    EXPECT_EQ(cls.m_arrTerms[1].m_strName, "Autumn");
    ASSERT_EQ(cls.m_arrTerms[1].m_arrGroups.size(), 2u);
    const CGroupDefinition *quizzes = &cls.m_arrTerms[1].m_arrGroups[1];
    ASSERT_EQ(quizzes->GetAssignmentCount(), 1);
    EXPECT_EQ(quizzes->GetAssignment(0)->m_strName, "Fractions");
    ASSERT_EQ(cls.m_arrStudents.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const CStudent &s = cls.m_arrStudents[i];
        EXPECT_EQ(s.m_strFirstName, students[i][1]);
        EXPECT_EQ(s.m_strLastName, students[i][2]);
        const CAssignment *mark = s.GetAssignment(0, 1, 1);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetText(*quizzes->GetAssignment(0)), students[i][4]);
    }
}

TEST_F(KeyboardDay, TheGraphAndATableOfItsValuesAreReachedByKeys)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    const QString file = folder.path(QStringLiteral("class.QL2"));
    std::string error;
    ASSERT_TRUE(
        saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook({})), false, error));
    ui.fileNames.push_back(file);
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    settle();
    CChildFrame *child = frame.activeChild();
    ASSERT_NE(child, nullptr) << "Ctrl+O opened nothing";

    // F6 to the tabs, Right to "Graph": Graph Setup opens first; Tab to each of its lists,
    // Ctrl+A chooses all in it, and Enter is OK.
    ASSERT_TRUE(cycleTo(child->tabBar()));
    ui.dialogs.push_back(byKeyboard(&frame, [](QDialog &) {
        QList<QWidget *> lists;
        for (int i = 0; i < 12 && lists.size() < 2; ++i) {
            if (qobject_cast<QListWidget *>(focused()) && !lists.contains(focused())) {
                lists.append(focused());
                press(Qt::Key_A, Qt::ControlModifier);
            }
            press(Qt::Key_Tab);
        }
        EXPECT_EQ(lists.size(), 2) << "Tab did not reach both lists";
        press(Qt::Key_Return);
    }));
    press(Qt::Key_Right);
    ASSERT_NE(child->chartView(), nullptr) << "the arrow key did not show the graph";
    EXPECT_TRUE(ui.dialogs.empty()) << "no Graph Setup";

    // On the graph, Enter gives its values, one row per student; Escape closes them.
    ASSERT_TRUE(cycleTo(child->chartView()));
    int rows = -1;
    ui.dialogs.push_back(byKeyboard(&frame, [&rows](QDialog &dialog) {
        rows = dynamic_cast<CGraphValuesDlg &>(dialog).table()->rowCount();
        press(Qt::Key_Escape);
    }));
    press(Qt::Key_Return);
    EXPECT_EQ(rows, child->chartView()->input().matrix.rows);
    EXPECT_GT(rows, 0);
}

TEST_F(KeyboardDay, FocusShowsAsAFrameOnEachPartThatF6Reaches)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    const QString file = folder.path(QStringLiteral("class.QL2"));
    std::string error;
    ASSERT_TRUE(
        saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook({})), false, error));
    CChildFrame *child = frame.openGradebook(file);
    ASSERT_NE(child, nullptr);
    settle();
    CQuillaneView *view = child->editorView();
    view->termsList()->setCurrentRow(1);
    view->categoryList()->setCurrentRow(1);
    settle();
    QWidget *details = view->findChild<DetailsPanel *>();
    ASSERT_NE(details, nullptr);
    const std::pair<const char *, QWidget *> parts[] = {{"Terms", view->termsList()},
                                                        {"Category", view->categoryList()},
                                                        {"Assignments", view->assignmentsList()},
                                                        {"Details", details},
                                                        {"tabs", child->tabBar()}};
    // The desktop's usual palette, then black on white and white on black.
    const QPalette usual = QApplication::palette();
    QPalette darkOnLight(Qt::black, Qt::white, Qt::white, Qt::black, Qt::gray, Qt::black, Qt::black,
                         Qt::white, Qt::white);
    darkOnLight.setColor(QPalette::Highlight, QColor(0, 0, 160));
    darkOnLight.setColor(QPalette::HighlightedText, Qt::white);
    QPalette lightOnDark(Qt::white, Qt::black, Qt::black, Qt::white, Qt::gray, Qt::white, Qt::white,
                         Qt::black, Qt::black);
    lightOnDark.setColor(QPalette::Highlight, QColor(255, 255, 0));
    lightOnDark.setColor(QPalette::HighlightedText, Qt::black);
    const std::pair<const char *, QPalette> schemes[] = {
        {"usual", usual}, {"dark on light", darkOnLight}, {"light on dark", lightOnDark}};
    for (const auto &[scheme, palette] : schemes) {
        QApplication::setPalette(palette);
        settle();
        for (const auto &[name, part] : parts) {
            view->grid()->setFocus();
            settle();
            const QImage unfocused = part->grab().toImage();
            ASSERT_TRUE(cycleTo(part)) << name << " is never reached with F6";
            EXPECT_TRUE(edgesDiffer(unfocused, part->grab().toImage()))
                << name << " looks the same with the focus (" << scheme << ")";
        }
    }
    QApplication::setPalette(usual);
}
