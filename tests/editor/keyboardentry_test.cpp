// Typing and moving through the grid from the keyboard as a teacher does: Tab along a row, the
// pane keys into the grid, the cell's menu from the keyboard, a refused mark put right, and the
// column headings read in each language.

#include "editorclass.h"
#include "editorfixture.h"
#include "onlylanguage.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace
{
class KeyboardEntry : public EditorFixture
{
protected:
    QModelIndex current() { return grid()->currentIndex(); }
    void showLevel(int term, int category)
    {
        selectTerm(term);
        if (term > 0)
            selectCategory(category);
    }
    // The widget before the grid in the order of Tab, and the one after it.
    QWidget *besideGrid(bool before)
    {
        QWidget *next = grid();
        do
            next = before ? next->previousInFocusChain() : next->nextInFocusChain();
        while (next != grid() && !(view->isAncestorOf(next) && next->isVisible() &&
                                   (next->focusPolicy() & Qt::TabFocus)));
        return next;
    }
    // The entries of the menu that `key` opens on the current cell; empty when none opens.
    // The Menu key comes as the desktop's window system gives it: as a request for the menu
    // of the widget with the keyboard.
    QStringList menuOpenedBy(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QStringList entries;
        QTimer::singleShot(0, [&entries] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions())
                    entries.append(action->text());
                menu->close();
            }
        });
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
        if (key == Qt::Key_Menu) {
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(),
                                   focus->mapToGlobal(QPoint()), modifiers);
            QCoreApplication::sendEvent(focus, &menu);
        } else {
            QTest::keyClick(focus, key, modifiers);
        }
        settle();
        return entries;
    }
};

// Tells as the program's message box does: a real modal box takes the keyboard from the grid
// until it is answered.
class ModalMessages : public ScriptedInteraction
{
public:
    void tell(const QString &text) override
    {
        ScriptedInteraction::tell(text);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Quillane"), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
    }
};

const QString computedMessage =
    "This cell is computed from the marks and cannot be typed into. Marks are typed in the "
    "columns of a category's assignments.";
} // namespace

// Tab stops only where typing goes: the averages are passed over at every level, and Shift+Tab
// goes back over them too.
TEST_F(KeyboardEntry, TabPassesOverTheComputedColumns)
{
    struct Case {
        const char *level;
        int term, category;
        int from;
        Qt::Key key;
        std::vector<int> visited;
    };
    const Case cases[] = {
        {"year overview", 0, 0, 0, Qt::Key_Tab, {1, 2, 0}},
        {"term overview", 1, 0, 2, Qt::Key_Tab, {0, 1, 2}},
        {"Homework", 1, 1, 1, Qt::Key_Tab, {2, 4, 5, 0, 1}},
        {"Homework", 1, 1, 5, Qt::Key_Backtab, {4, 2, 1, 0, 5}},
        {"Tests", 1, 2, 3, Qt::Key_Tab, {4, 0}}, // from the Average, clicked
    };
    for (const Case &c : cases) {
        open(editorClass());
        showLevel(c.term, c.category);
        selectCell(1, c.from);
        std::vector<int> visited;
        for (size_t i = 0; i < c.visited.size(); ++i) {
            press(c.key);
            EXPECT_EQ(current().row(), 1) << c.level;
            visited.push_back(current().column());
        }
        EXPECT_EQ(visited, c.visited) << c.level;
    }
}

// The teacher's row from the first name on: every mark typed after a Tab reaches its cell.
TEST_F(KeyboardEntry, MarksTypedAlongARowWithTabAllArrive)
{
    open(editorClass());
    showLevel(1, 1); // Homework: Quiz of 50, Essay of 10
    selectCell(0, 1);
    ScriptedInteraction ui;
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type("40");
    press(Qt::Key_Tab);
    type("9");
    press(Qt::Key_Return);
    EXPECT_EQ(ui.messages, QStringList());
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(0, 1, 1)->m_fMark, 40.0f);
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(1, 1, 1)->m_fMark, 9.0f);
    EXPECT_EQ(cell(0, 3), "85.0");
    EXPECT_EQ(current(), model()->index(1, 1)); // down where the run of Tabs began
}

// A key on an average, reached by the mouse or the arrows, is refused with a word; the cell,
// the row and the cursor stay as they were.
TEST_F(KeyboardEntry, TypingOnAComputedCellIsRefusedAloud)
{
    struct Case {
        const char *where;
        int term, category;
        int row;
        std::vector<Qt::Key> arrows; // from the First Name of `row`, clicked
        int column;
    };
    const Case cases[] = {
        {"the year overview's Average", 0, 0, 0, {Qt::Key_Right, Qt::Key_Right}, 3},
        {"a term column of the year overview", 0, 0, 1, {Qt::Key_End}, 5},
        {"a category column of the term overview", 1, 0, 2, {Qt::Key_End}, 5},
        {"a category's Average", 1, 1, 0, {Qt::Key_Right, Qt::Key_Right}, 3},
        {"the Average of the new-student line", 1, 1, 3, {Qt::Key_Right, Qt::Key_Right}, 3},
    };
    for (const Case &c : cases) {
        Gradebook g = editorClass();
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        open(g);
        showLevel(c.term, c.category);
        selectCell(c.row, 1);
        for (Qt::Key arrow : c.arrows)
            press(arrow);
        ASSERT_EQ(current(), model()->index(c.row, c.column)) << c.where;
        const QString before = cell(c.row, c.column);
        ScriptedInteraction ui;
        type("7");
        EXPECT_EQ(ui.messages, QStringList{computedMessage}) << c.where;
        EXPECT_EQ(current(), model()->index(c.row, c.column)) << c.where;
        EXPECT_EQ(cell(c.row, c.column), before) << c.where;
        EXPECT_FALSE(model()->hasPendingEdit()) << c.where;
        EXPECT_FALSE(doc->IsModified()) << c.where;
    }
}

// F6 or Tab into the grid: on the new-student line at its Student ID, whatever column another
// row left current; on a student's row, and on a new student being typed, where it was.
TEST_F(KeyboardEntry, EnteringTheGridOnTheNewStudentLineStartsAtTheStudentId)
{
    struct Case {
        const char *what;
        int row, column;
        QString typed; // into the current cell before leaving the grid
        bool backwards;
        int expectedColumn;
    };
    const Case cases[] = {
        {"new-student line, left at a mark", 3, 4, {}, false, 0},
        {"new-student line, left at the Average", 3, 3, {}, true, 0},
        {"new-student line, left at a last name", 3, 2, {}, false, 0},
        {"new student with a first name typed", 3, 1, "Dee", false, 1},
        {"a student's row", 1, 5, {}, false, 5},
        {"a student's row, backwards", 0, 4, {}, true, 4},
    };
    for (const Case &c : cases) {
        open(editorClass());
        showLevel(1, 1);
        selectCell(c.row, c.column);
        type(c.typed); // still in the cell's editor: leaving the grid hands it over
        QWidget *outside = besideGrid(!c.backwards);
        outside->setFocus(Qt::OtherFocusReason);
        settle();
        ASSERT_FALSE(grid()->hasFocus()) << c.what;
        press(c.backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        ASSERT_TRUE(grid()->hasFocus()) << c.what;
        EXPECT_EQ(current(), model()->index(c.row, c.expectedColumn)) << c.what;
    }

    // A student typed in after entering the grid that way is whole: ID, name and mark.
    open(editorClass());
    showLevel(1, 1);
    selectCell(3, 4);
    besideGrid(true)->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    type("S9");
    press(Qt::Key_Tab);
    type("Dee");
    press(Qt::Key_Tab);
    type("Ek");
    press(Qt::Key_Tab);
    type("45");
    press(Qt::Key_Return);
    ASSERT_EQ(cls().GetStudentCount(), 4);
    const CStudent &added = cls().GetStudent(3);
    EXPECT_EQ(added.m_strID, "S9");
    EXPECT_EQ(added.m_strFirstName, "Dee");
    EXPECT_EQ(added.m_strLastName, "Ek");
    EXPECT_EQ(added.GetAssignment(0, 1, 1)->m_fMark, 45.0f);
}

// Shift+F10 opens a mark's menu as the Menu key does; neither opens one on an average.
TEST_F(KeyboardEntry, ShiftF10AndTheMenuKeyOpenTheCellsMenu)
{
    struct Case {
        const char *key;
        Qt::Key code;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Menu", Qt::Key_Menu, Qt::NoModifier},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
    };
    for (const Case &c : cases) {
        open(editorClass());
        showLevel(1, 1);
        selectCell(0, 5);
        const QStringList entries = menuOpenedBy(c.code, c.modifiers);
        ASSERT_EQ(entries.size() >= 4, true) << c.key;
        EXPECT_EQ(entries.mid(0, 4), (QStringList{"&Excused", "&Missing", "&Late", "&No Status"}))
            << c.key;
        EXPECT_TRUE(entries.filter("Comment").size() == 1) << c.key;
        press(Qt::Key_Left);
        EXPECT_EQ(current(), model()->index(0, 4)) << c.key; // the grid has the keys again
        press(Qt::Key_Left);
        EXPECT_EQ(menuOpenedBy(c.code, c.modifiers), QStringList()) << c.key;
    }
}

// A refused mark, its message answered, then Escape: the row is as clean as before, and
// closing asks nothing. Leaving the cell by Tab or Enter, with the message box a real one.
TEST_F(KeyboardEntry, ARefusedMarkThenEscapeLeavesTheRowClean)
{
    for (Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        Gradebook g = editorClass();
        g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("5");
        open(g);
        showLevel(1, 1);
        selectCell(0, 4);
        ModalMessages ui;
        type("f");
        press(leave);
        settle();
        press(Qt::Key_Escape);
        EXPECT_EQ(ui.messages,
                  QStringList{"\"f\" is not a mark. Please type the points as a number, such "
                              "as 7.5 or 7,5, or * for no mark."});
        EXPECT_FALSE(model()->hasPendingEdit()) << int(leave);
        EXPECT_EQ(model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "");
        view->CommitPendingEdit(); // as closing does: no question (none is answered)
        EXPECT_EQ(ui.messages.size(), 1) << int(leave);
        EXPECT_FALSE(doc->IsModified()) << int(leave);
        EXPECT_EQ(cell(0, 4), "40.0");
        EXPECT_EQ(cell(0, 5), "5.0");
    }
}

// Column headings keep a space between the name and its weight, and after "Max:", in every
// language, with the language's own spacing around "%".
TEST_F(KeyboardEntry, ColumnHeadingsAreSpacedInEveryLanguage)
{
    struct Case {
        QString language;
        QString term, assignment;
    };
    const Case cases[] = {
        {"", "Term 1\n100%", "Quiz (100%)\n\nMax: 50.0"},
        {"de", "Term 1\n100 %", "Quiz (100 %)\n\nMax.: 50,0"},
        {"fr", "Term 1\n100\u00a0%", "Quiz (100\u00a0%)\n\nMax.\u00a0: 50,0"},
        {"es", "Term 1\n100 %", "Quiz (100 %)\n\nMáx.: 50,0"},
    };
    const QString translations = QStringLiteral(QUILLANE_BINARY_DIR "/share/quillane/translations");
    for (const Case &c : cases) {
        useOnlyLanguage(QStringLiteral("quillane"), QString());
        if (!c.language.isEmpty()) {
            ASSERT_EQ(Translations::install("quillane", c.language, translations), c.language);
        }
        open(editorClass());
        EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), c.term);
        showLevel(1, 1);
        EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), c.assignment);
    }
    useOnlyLanguage(QStringLiteral("quillane"), QString());
}
