/*
 * Drives the add, edit, move, delete and copy commands on terms, categories and assignments
 * through a real view, then checks the records, the lists, the grid and the undo state against
 * each other. A test builds a gradebook in memory, opens it, selects a level and runs a command; a
 * ScriptedInteraction on the stack supplies the answers and dialog handlers and collects the
 * messages. The script has to be filled before the command runs, because questions and dialogs are
 * met during the call. Index 0 is the year overview among terms and the overview among categories,
 * so real terms and categories start at 1. Selection comes before the command, since it decides
 * which term or category is changed.
 */
#include "editorclass.h"
#include "editorfixture.h"
#include "levellists.h"
#include "propertydialogs.h"
#include "structurecommands.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Adds nothing to the fixture; it exists to give these tests their own suite name, which TEST_F
// takes from the class.
class Structure : public EditorFixture
{
};

// Answers a setup dialog with a name (and a weight) and OK.
ScriptedInteraction::DialogHandler nameIt(const QString &name, const QString &weight = "100")
{
    // Captures by value because the handler runs after nameIt has returned; references to the name
    // and weight would dangle by then. An assignment dialog gets just the name, so the weight
    // argument has no effect there. The result handed back is the one accept() has set, as if OK
    // had been pressed.
    return [=](QDialog &dialog) {
        if (auto *group = dynamic_cast<CGroupSetupDlg *>(&dialog)) {
            group->nameEdit->setText(name);
            group->weightEdit->setText(weight);
        } else if (auto *assignment = dynamic_cast<CAssignmentPropertiesDlg *>(&dialog)) {
            assignment->nameEdit->setText(name);
        }
        dialog.accept();
        return dialog.result();
    };
}

} // namespace

// Runs each command straight after opening, with the year overview current and no category or
// assignment chosen, so every case lacks the selection its command needs. The cases share one open
// document, which lets a single modified check at the end cover them all.
TEST_F(Structure, RefusalsAtTheOverviews)
{
    open(editorClass());
    struct Case {
        void (StructureCommands::*command)(int);
        int list;
        const char *message;
    };
    const Case cases[] = {
        {&StructureCommands::add, LevelLists::Category,
         "Please select a term before adding a category."},
        {&StructureCommands::remove, LevelLists::Terms, "You cannot delete the year overview."},
        {&StructureCommands::editSelected, LevelLists::Terms,
         "Year overview does not have anything to edit."},
        {&StructureCommands::remove, LevelLists::Category, "You cannot delete the overview."},
        {&StructureCommands::editSelected, LevelLists::Category,
         "Category Overview does not have anything to edit."},
        {&StructureCommands::add, LevelLists::Assignments,
         "Please select a category before adding assignments."},
        {&StructureCommands::editSelected, LevelLists::Assignments,
         "You must select an assignment to view it's properties."},
    };
    for (const Case &c : cases) {
        // A new script for each case keeps its message list to that case, so the comparison also
        // fails when a command says something extra.
        ScriptedInteraction ui;
        (view->structure().*c.command)(c.list);
        EXPECT_EQ(ui.messages, QStringList{c.message});
    }
    EXPECT_FALSE(doc->IsModified());
}

// Term 1 is at row 1, below the year overview, and still counts as the top: a term may not move
// above row 0's overview. Term 2 is the last row, so it is refused the other way.
TEST_F(Structure, MovesRefusedAtTheEnds)
{
    open(editorClass());
    selectTerm(1);
    ScriptedInteraction ui;
    // onMoveUp and onMoveDown take no list argument, so the list they are to act on is set first.
    view->setFocusList(CQuillaneView::TermsList);
    view->onMoveUp();
    EXPECT_EQ(ui.messages, QStringList{"You cannot move this item any further up."});
    selectTerm(2);
    view->onMoveDown();
    EXPECT_EQ(ui.messages.last(), "You cannot move this item any further down.");
    EXPECT_EQ(cls().m_arrTerms[1].m_strName, "Term 1");
}

// Moves a term, then a category in it, then an assignment in that, and looks the marks up at their
// new indexes after each move. Definitions and student marks sit in parallel arrays, so a move
// that reordered one without the other would show a mark under the wrong name.
TEST_F(Structure, MovesKeepEveryMarkWithItsDefinition)
{
    Gradebook g = editorClass();
    // The arguments are assignment, category, term: (0, 1, 1) is the first assignment of Homework
    // in Term 1. Three different marks make a swap between any two of them visible.
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40"); // Quiz
    g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("9");  // Essay
    g.cls.GetStudent(1).GetAssignment(0, 2, 1)->SetText("77"); // Midterm
    open(g);

    selectTerm(1);
    view->structure().move(LevelLists::Terms, 1);
    EXPECT_EQ(cls().m_arrTerms[2].m_strName, "Term 1");
    EXPECT_EQ(view->termsList()->currentRow(), 2);
    EXPECT_EQ(doc->currentTerm(), 2);
    // Only the term index changes, from 1 to 2; the Quiz is still assignment 0 of category 1.
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(0, 1, 2)->m_fMark, 40.0f);

    selectCategory(2); // Tests
    view->structure().move(LevelLists::Category, -1);
    EXPECT_EQ(cls().m_arrTerms[2].m_arrGroups[1].m_strName, "Tests");
    EXPECT_EQ(doc->currentGroup(), 1);
    // Tests went from 2 to 1 and pushed Homework to 2, so the Midterm's 77 is now at (0, 1, 2) and
    // the Essay's 9 at (1, 2, 2).
    EXPECT_EQ(cls().GetStudent(1).GetAssignment(0, 1, 2)->m_fMark, 77.0f);
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(1, 2, 2)->m_fMark, 9.0f);

    selectCategory(2); // Homework
    view->assignmentsList()->setCurrentRow(0);
    settle();
    view->structure().move(LevelLists::Assignments, 1);
    settle();
    EXPECT_EQ(cls().m_arrTerms[2].m_arrGroups[2].m_arrAssignments[1].m_strName, "Quiz");
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(1, 2, 2)->m_fMark, 40.0f);
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(0, 2, 2)->m_fMark, 9.0f);
    // Assignment columns start at 4, so the Quiz, now second, heads column 5. The empty middle
    // line is its date, which is blank.
    EXPECT_EQ(model()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Quiz (100%)\n\nMax: 50.0");
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(Structure, DeletingAMiddleCategorySelectsTheNextOne)
{
    Gradebook g = editorClass();
    // AddGroup and GetGroupDefinition work on the current term, so it is pointed at Term 1 while
    // Projects is added and then put back to the year overview before opening.
    g.cls.m_nCurrentTerm = 1;
    g.cls.AddGroup();
    g.cls.GetGroupDefinition(3)->m_strName = "Projects";
    g.cls.m_nCurrentTerm = 0;
    open(g);
    selectTerm(1);
    selectCategory(2); // Tests, between Homework and Projects
    ScriptedInteraction ui;
    ui.answers = {true};
    view->structure().remove(LevelLists::Category);
    settle();
    EXPECT_EQ(ui.messages, QStringList{"Are you sure you wish to delete?"});
    ASSERT_EQ(cls().GetGroupCount(), 3);
    // Row 2 stays current but now holds Projects, which moved up from 3 into the place of Tests.
    // The document's current group must agree with the list, or the next command would hit another
    // category than the one shown.
    EXPECT_EQ(view->categoryList()->currentRow(), 2);
    EXPECT_EQ(view->categoryList()->currentItem()->text(), "Projects");
    EXPECT_EQ(doc->currentGroup(), 2);

    // Deleting the last category selects the new last one.
    ui.answers = {true};
    view->structure().remove(LevelLists::Category);
    settle();
    EXPECT_EQ(view->categoryList()->currentRow(), 1);
    EXPECT_EQ(doc->currentGroup(), 1);
    EXPECT_EQ(view->categoryList()->currentItem()->text(), "Homework");
}

// Builds downwards, each step using what the one before made: a term, a category in it, an
// assignment in that. The new term is at index 3, after the year overview and the two existing
// terms.
TEST_F(Structure, AddingATermACategoryAndAnAssignment)
{
    open(editorClass());
    ScriptedInteraction ui;
    ui.dialogs = {nameIt("Summer", "50")};
    view->structure().add(LevelLists::Terms);
    settle();
    ASSERT_EQ(cls().GetTermCount(), 4);
    EXPECT_EQ(cls().m_arrTerms[3].m_strName, "Summer");
    EXPECT_EQ(cls().m_arrTerms[3].m_nWeight, 50);
    // A new term must reach the students' records too. Its single group is the overview, which is
    // there before any category is added.
    EXPECT_EQ(cls().GetStudent(2).m_arrTerms[3].m_arrGroups.size(), 1u);
    EXPECT_EQ(view->termsList()->item(3)->text(), "Summer");

    selectTerm(3);
    ui.dialogs = {nameIt("Reading")};
    view->structure().add(LevelLists::Category);
    settle();
    EXPECT_EQ(view->categoryList()->item(1)->text(), "Reading");
    // Four fixed columns and one for Reading. Once Reading is selected, the fifth column is its
    // one assignment instead.
    EXPECT_EQ(model()->columnCount(), 5);

    selectCategory(1);
    // Starts false and is set inside the handler, so the test also fails if the dialog never
    // opens.
    bool defaultsSeen = false;
    ui.dialogs = {[&](QDialog &dialog) {
        auto &a = dynamic_cast<CAssignmentPropertiesDlg &>(dialog);
        const auto v = a.values();
        defaultsSeen = v.name == "New" && v.weight == 100 && v.maxPoints == 100.0f &&
                       v.cap == 0.0f && v.minimum == 0.0f &&
                       v.date == QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        a.nameEdit->setText("Chapter 1");
        a.maxPointsEdit->setText("25");
        dialog.accept();
        return dialog.result();
    }};
    view->structure().add(LevelLists::Assignments);
    settle();
    EXPECT_TRUE(defaultsSeen);
    const CAssignDefinition &added = cls().m_arrTerms[3].m_arrGroups[1].m_arrAssignments[0];
    EXPECT_EQ(added.m_strName, "Chapter 1");
    EXPECT_EQ(added.m_fMaxPoints, 25.0f);
    EXPECT_EQ(added.m_strAux, "0");
    EXPECT_EQ(model()->columnCount(), 5);
    EXPECT_EQ(view->assignmentsList()->item(0)->text(), "Chapter 1");
    // The new assignment has a place in the student's record, and -1 there stands for no mark yet,
    // as distinct from a mark of 0.
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(0, 1, 3)->m_fMark, -1.0f);
}

// The expected text comes from a pattern written out for each locale, not from QLocale's own short
// format, so the two sides are worked out separately. For 5 March 2026 the patterns give 05.03.26,
// 3/5/26 and 05/03/2026.
TEST_F(Structure, ANewAssignmentIsProposedTodayInTheLocalesShortDate)
{
    open(editorClass());
    selectTerm(1);
    selectCategory(1);
    struct Case {
        const char *locale;
        const char *form; // today's short date in that locale
    };
    const Case cases[] = {
        {"de_DE", "dd.MM.yy"},
        {"en_US", "M/d/yy"},
        {"fr_FR", "dd/MM/yyyy"},
    };
    // A default-constructed QLocale copies the current default. It is put back after the loop
    // because the default is shared by the whole process and would otherwise carry over into later
    // tests.
    const QLocale before;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        QString proposed;
        ScriptedInteraction ui;
        ui.dialogs = {[&](QDialog &dialog) {
            auto &a = dynamic_cast<CAssignmentPropertiesDlg &>(dialog);
            proposed = a.values().date;
            dialog.accept();
            return dialog.result();
        }};
        view->structure().add(LevelLists::Assignments);
        settle();
        EXPECT_EQ(proposed, QDate::currentDate().toString(QString::fromLatin1(c.form)));
        const auto &assignments = cls().m_arrTerms[1].m_arrGroups[1].m_arrAssignments;
        // Stored as the text it is, not as a date.
        EXPECT_TRUE(std::any_of(assignments.begin(), assignments.end(), [&](const auto &a) {
            return a.m_strDate == proposed.toStdString();
        }));
    }
    QLocale::setDefault(before);
}

TEST_F(Structure, CancellingAddCategoryChangesNothing)
{
    open(editorClass());
    selectTerm(1);
    ScriptedInteraction ui;
    ui.dialogs = {[](QDialog &d) {
        d.reject();
        return d.result();
    }};
    view->structure().add(LevelLists::Category);
    // The overview, Homework and Tests: a cancelled dialog must not leave a half-made category
    // behind.
    EXPECT_EQ(cls().GetGroupCount(), 3);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(Structure, EditingATermRenamesItInTheList)
{
    open(editorClass());
    selectTerm(1);
    ScriptedInteraction ui;
    ui.dialogs = {[&](QDialog &dialog) {
        // While the dialog is open the grid still shows the term's categories.
        EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
                  "Homework\n100%");
        // nameIt returns a handler, which is called here at once on the open dialog, after the
        // header has been checked.
        return nameIt("Fall", "60")(dialog);
    }};
    view->structure().editSelected(LevelLists::Terms);
    settle();
    EXPECT_EQ(cls().m_arrTerms[1].m_strName, "Fall");
    EXPECT_EQ(view->termsList()->item(1)->text(), "Fall");
    EXPECT_EQ(cls().m_nCurrentTerm, 1);
}

TEST_F(Structure, DeletingAnAssignmentTakesItsMarks)
{
    Gradebook g = editorClass();
    g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("9");
    open(g);
    selectTerm(1);
    selectCategory(1);
    view->assignmentsList()->setCurrentRow(0);
    settle();
    ScriptedInteraction ui;
    ui.answers = {true};
    view->structure().remove(LevelLists::Assignments);
    settle();
    ASSERT_EQ(cls().m_arrTerms[1].m_arrGroups[1].m_arrAssignments.size(), 1u);
    // The Essay moves from index 1 to 0 when the Quiz goes, and its 9 has to move with it; a mark
    // left at the old index would belong to no assignment.
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(0, 1, 1)->m_fMark, 9.0f);
    EXPECT_EQ(model()->columnCount(), 5);
}

namespace
{

// editorClass() with "Tests" of Term 1 weighted 60, "Tests" (weight 100) after "Labs" in
// Term 2, a mark in Lab 1, and a "Term 3" with no categories.
Gradebook copyClass()
{
    Gradebook g = editorClass();
    CClass &cls = g.cls;
    cls.m_arrTerms[1].m_arrGroups[2].m_nWeight = 60;
    cls.m_nCurrentTerm = 2;
    cls.AddGroup();
    cls.m_arrTerms[2].m_arrGroups[2].m_strName = "Tests";
    cls.GetStudent(0).GetAssignment(0, 1, 2)->SetText("15");
    // AddTerm leaves the new term without groups, so the AddGroup after it makes group 0, the
    // overview, and not a category.
    cls.AddTerm();
    cls.m_nCurrentTerm = 3;
    cls.AddGroup();
    cls.m_arrTerms[3].m_strName = "Term 3";
    cls.m_arrTerms[3].m_arrGroups[0].m_strName = "Overview";
    cls.m_nCurrentTerm = 0;
    return g;
}

// Reads the texts off the widget, so a check covers what the teacher sees and not just the
// records.
QStringList listed(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The Category list's context menu entry that copies its categories.
QAction *copyCategoriesEntry(CQuillaneView &view)
{
    // With this policy Qt builds the context menu from the widget's own actions, so an action
    // found under any other policy would not appear in that menu.
    if (view.categoryList()->contextMenuPolicy() != Qt::ActionsContextMenu)
        return nullptr;
    for (QAction *action : view.categoryList()->actions())
        if (action->text() == "Copy Categories to Other Terms")
            return action;
    return nullptr;
}

// Names and weights in stored order, so comparing two lists also checks the order. Starts at 1 to
// leave out the overview.
std::vector<std::pair<std::string, int>> categoriesOf(const CClass &cls, int term)
{
    std::vector<std::pair<std::string, int>> list;
    for (size_t g = 1; g < cls.m_arrTerms[term].m_arrGroups.size(); ++g)
        list.emplace_back(cls.m_arrTerms[term].m_arrGroups[g].m_strName,
                          cls.m_arrTerms[term].m_arrGroups[g].m_nWeight);
    return list;
}

} // namespace

TEST_F(Structure, CopyingCategoriesToOtherTermsIsOneStepThatDeletesNothing)
{
    open(copyClass());
    const std::string before = writeGradebook(cls(), "", 0);
    selectTerm(1);
    QAction *copy = copyCategoriesEntry(*view);
    ASSERT_NE(copy, nullptr);

    // "No" changes nothing.
    ScriptedInteraction ui;
    ui.answers = {false};
    copy->trigger();
    settle();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Other terms already have categories. A category of "
                                          "the same name takes the weight it has in \"Term 1\""))
        << ui.messages[0].toStdString();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(writeGradebook(cls(), "", 0), before);

    ui.answers = {true};
    copy->trigger();
    settle();
    using List = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(categoriesOf(cls(), 1), (List{{"Homework", 100}, {"Tests", 60}}));
    // Labs is kept although Term 1 has no such category, Tests stays in place while its weight
    // goes from 100 to 60, and Homework, missing here, is added at the end.
    EXPECT_EQ(categoriesOf(cls(), 2), (List{{"Labs", 100}, {"Tests", 60}, {"Homework", 100}}));
    EXPECT_EQ(categoriesOf(cls(), 3), (List{{"Homework", 100}, {"Tests", 60}}));
    EXPECT_EQ(cls().GetStudent(0).GetAssignment(0, 1, 2)->m_fMark, 15.0f);
    EXPECT_EQ(cls().GetStudent(2).m_arrTerms[3].m_arrGroups.size(), 3u);
    EXPECT_EQ(doc->undoName(), "Copy Categories to Other Terms");
    selectTerm(3);
    EXPECT_EQ(listed(view->categoryList()), (QStringList{"Overview", "Homework", "Tests"}));

    // One undo takes all of it back, exactly; nothing else was recorded.
    view->onUndo();
    settle();
    EXPECT_EQ(writeGradebook(cls(), "", 0), before);
    EXPECT_FALSE(doc->canUndo());
    EXPECT_FALSE(doc->IsModified());
    selectTerm(3);
    EXPECT_EQ(listed(view->categoryList()), QStringList{"Overview"});
    view->onRedo();
    settle();
    EXPECT_EQ(categoriesOf(cls(), 3), (List{{"Homework", 100}, {"Tests", 60}}));
}

// With Labs removed, Term 2 has just its overview, so the copy cannot change an existing category
// and goes ahead without a question.
TEST_F(Structure, CopyingCategoriesAsksOnlyWhenOtherTermsHaveSome)
{
    Gradebook g = editorClass();
    g.cls.m_nCurrentTerm = 2;
    g.cls.RemoveGroup(1); // Term 2 without "Labs"
    g.cls.m_nCurrentTerm = 0;
    open(g);
    selectTerm(1);
    ScriptedInteraction ui;
    view->onCopyCategories();
    settle();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(categoriesOf(cls(), 2), categoriesOf(cls(), 1));
    EXPECT_TRUE(doc->IsModified());
}

// The three cases select the year overview, a term with nothing but an overview, and the only term
// there is, which does have a category. Each must end in its one message with the document
// unmodified.
TEST_F(Structure, CopyingCategoriesIsRefusedWithoutSomethingToCopyOrSomewhere)
{
    struct Case {
        int terms; // of the wizard's gradebook, each with "Homework" in term 1 only
        int select;
        const char *message;
    };
    const Case cases[] = {
        {2, 0, "Please select the term whose categories the other terms get."},
        {2, 2, "\"Term 2\" has no categories to copy."},
        {1, 1, "There is no other term to copy the categories to."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        Gradebook g = makeWizardGradebook({.terms = c.terms});
        g.cls.m_nCurrentTerm = 1;
        g.cls.AddGroup();
        g.cls.m_arrTerms[1].m_arrGroups[1].m_strName = "Homework";
        g.cls.m_nCurrentTerm = 0;
        open(g);
        selectTerm(c.select);
        ScriptedInteraction ui;
        view->onCopyCategories();
        settle();
        EXPECT_EQ(ui.messages, QStringList{c.message});
        EXPECT_FALSE(doc->IsModified());
    }
}
