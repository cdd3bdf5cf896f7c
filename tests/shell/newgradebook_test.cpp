/*
 * Drives the ways to a new gradebook (wizard, template, blank, or opening a file instead) and
 * checks the document and windows that come out. Tests that call frame.newGradebook() first queue
 * handlers in a ScriptedInteraction, in the order the dialogs will come up; a handler works its
 * dialog's widgets and returns its result, which stands for what a user would have done. The tests
 * of a single dialog build that dialog directly and need no queue. The fixture supplies a settings
 * file and template folder of the test's own, so nothing carries over from one test to the next.
 */
#include "cchildframe.h"
#include "cfilewizard.h"
#include "choverbitmapbutton.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "cquillanedoc.h"
#include "ctemplatedlg.h"
#include "dialogscripts.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "guitestfolder.h"
#include "newgradebook.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using DialogScripts::cancel;
using DialogScripts::choose;

// Fills in the wizard's course page and goes on to Finish.
ScriptedInteraction::DialogHandler runWizard(const QString &terms, const QString &termWord)
{
    // Captures by value, because the handler runs after runWizard has returned and its reference
    // parameters may be gone by then.
    return [=](QDialog &dialog) {
        // A cast to a reference throws when a different dialog comes up, so a wrong order of
        // dialogs ends here instead of typing into the wrong one.
        auto &wizard = dynamic_cast<CFileWizard &>(dialog);
        wizard.restart();
        wizard.next();
        wizard.teacherEdit->setText("Ms. Ode");
        wizard.courseEdit->setText("Chemistry");
        wizard.creditsEdit->setText("3");
        wizard.termsEdit->setText(terms);
        wizard.termWordEdit->setText(termWord);
        wizard.next();
        // next() stays on the page when its entries are refused, so arriving at page 2 shows that
        // the numbers typed above were taken.
        EXPECT_EQ(wizard.currentId(), 2);
        wizard.accept();
        return wizard.result();
    };
}

// The categories page's rows as "name weight".
QStringList categoryRows(const CFileWizard &wizard)
{
    // item() gives null for a cell that was never filled, so this relies on each row having an
    // item in both columns.
    QStringList rows;
    for (int row = 0; row < wizard.categoryTable->rowCount(); ++row)
        rows.append(wizard.categoryTable->item(row, 0)->text() + " " +
                    wizard.categoryTable->item(row, 1)->text());
    return rows;
}

// Types `text` into the cell as a teacher would: the cell's editor, then Enter.
void typeInto(QTableWidget *table, int row, int column, const QString &text)
{
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    // The table does not hand out its open editor, so it is found through the keyboard focus. That
    // needs the table's window to be shown and active before this is called.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Key events pass through the editor and so meet its length limit, which setting the item's
    // text directly would go round.
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// What the categories page says keeps the teacher on it.
QString pageError(const CFileWizard &wizard)
{
    // Looks below the current page only, so a label on another page is not picked up. Without a
    // label the result is a null string, which compares equal to an empty one.
    const auto *label = wizard.currentPage()->findChild<QLabel *>("pageError");
    return label ? label->text() : QString();
}

// Fixture built anew for each test, with a main window that has no gradebook open yet.
class NewGradebook : public ::testing::Test
{
protected:
    NewGradebook() : settings(folder.settingsFile()), frame(settings)
    {
        QDir().mkpath(folder.userTemplates());
    }

    // Saves the gradebook under the given name, extension included, in the user's template folder,
    // where the template dialog will find it. The constructor has already made that folder.
    void writeTemplate(const QString &name, const Gradebook &gradebook)
    {
        std::string error;
        ASSERT_TRUE(saveFileSafely((folder.userTemplates() + "/" + name).toStdString(),
                                   writeGradebook(gradebook), false, error));
    }

    // Members are built in this order and destroyed in reverse: the settings need the folder's
    // file and the frame needs the settings, so the order must stay.
    GuiTestFolder folder;
    QuillaneSettings settings;
    CMainFrame frame;
};

} // namespace

TEST_F(NewGradebook, TheChooserStartsAtTheWizardAndKeepsOneChoice)
{
    CNewGradebookDlg chooser;
    EXPECT_EQ(chooser.windowTitle(), "Quillane v3.5");
    EXPECT_EQ(chooser.choice(), CNewGradebookDlg::Wizard);
    EXPECT_TRUE(chooser.button(CNewGradebookDlg::Wizard)->isChecked());
    for (auto choice : {CNewGradebookDlg::Template, CNewGradebookDlg::OpenGradebook,
                        CNewGradebookDlg::BlankGradebook}) {
        QTest::mouseClick(chooser.button(choice), Qt::LeftButton);
        EXPECT_EQ(chooser.choice(), choice);
        int checked = 0;
        // The choices are numbered 1 to 4. A sum of 1 shows that the click also unchecked the
        // button chosen before.
        for (int c = 1; c <= 4; ++c)
            checked += chooser.button(CNewGradebookDlg::Choice(c))->isChecked();
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(chooser.button(choice)->isChecked());
    }
}

TEST_F(NewGradebook, TheWizardMakesTheTermsItWasAskedFor)
{
    ScriptedInteraction ui;
    ui.dialogs = {choose(CNewGradebookDlg::Wizard), runWizard("3", "Quarter")};
    CChildFrame *child = frame.newGradebook();
    ASSERT_NE(child, nullptr);
    const CClass &cls = *child->document()->classRecord();
    EXPECT_EQ(cls.m_strClassName, "Chemistry");
    EXPECT_EQ(cls.m_strTeacher, "Ms. Ode");
    EXPECT_EQ(cls.m_nCredits, 3);
    // Three terms make a count of 4, because index 0 holds an entry ahead of the numbered terms.
    // That is why "Quarter 3" is found at index 3.
    ASSERT_EQ(cls.GetTermCount(), 4);
    EXPECT_EQ(cls.m_arrTerms[3].m_strName, "Quarter 3");
    EXPECT_EQ(child->document()->title(), "Quillane1");

    // Zero is a valid number of terms and leaves just the entry at index 0, so the count is 1. The
    // title moves on to 2 because the same main window has already made one untitled gradebook.
    ui.dialogs = {choose(CNewGradebookDlg::Wizard), runWizard("0", "Term")};
    child = frame.newGradebook();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->document()->classRecord()->GetTermCount(), 1);
    EXPECT_EQ(child->document()->title(), "Quillane2");
}

TEST_F(NewGradebook, TheWizardKeepsTheTeacherOnThePageUntilTheNumbersAreWhole)
{
    CFileWizard wizard;
    wizard.restart();
    wizard.next();
    // A word, nothing and a fraction are all refused. The terms field keeps its proposed value
    // meanwhile, so the credits alone hold the page.
    for (const char *credits : {"five", "", "2.5"}) {
        wizard.creditsEdit->setText(credits);
        wizard.next();
        EXPECT_EQ(wizard.currentId(), 1) << credits;
    }
    // The credits are made valid first, so that now only the "x" in the terms field can keep the
    // page at 1.
    wizard.creditsEdit->setText("4");
    wizard.termsEdit->setText("x");
    wizard.next();
    EXPECT_EQ(wizard.currentId(), 1);
    wizard.termsEdit->setText("4");
    wizard.next();
    EXPECT_EQ(wizard.currentId(), 2);
    EXPECT_EQ(wizard.answers().terms, 4);
}

TEST_F(NewGradebook, TheWizardGivesEveryTermTheCategoriesOfItsCategoriesPage)
{
    ScriptedInteraction ui;
    QStringList proposed;
    // Capturing by reference works here because the handler runs inside newGradebook(), while this
    // test's variables are still alive.
    ui.dialogs = {choose(CNewGradebookDlg::Wizard), [&](QDialog &dialog) {
                      auto &wizard = dynamic_cast<CFileWizard &>(dialog);
                      // Shown and made active because typeInto() finds the cell's editor through
                      // the focus, which an inactive window does not have.
                      wizard.show();
                      QApplication::setActiveWindow(&wizard);
                      wizard.restart();
                      wizard.next();
                      wizard.termsEdit->setText("3");
                      wizard.next();
                      EXPECT_EQ(wizard.currentPage()->title(), "Categories");
                      proposed = categoryRows(wizard);
                      // Remove the first, rename and re-weight the others, add one.
                      wizard.categoryTable->setCurrentCell(0, 0);
                      // Takes "Homework" out, so "Class Work" moves up to row 0 and "Tests" to row
                      // 1; the row numbers below count from there.
                      QTest::mouseClick(wizard.removeCategoryButton, Qt::LeftButton);
                      // Typing stops at 32 characters.
                      typeInto(wizard.categoryTable, 0, 0,
                               "Oral Participation in Class Discussions");
                      typeInto(wizard.categoryTable, 1, 1, "45");
                      QTest::mouseClick(wizard.addCategoryButton, Qt::LeftButton);
                      // The Add button opens the editor by itself, so typing starts without a call
                      // to editItem(). The new row is the third, row 2.
                      auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                      EXPECT_NE(editor, nullptr); // the new row's name is being edited
                      // A handler returns a value, so ASSERT cannot be used in it; this check
                      // keeps a missing editor from being dereferenced.
                      if (editor) {
                          QTest::keyClicks(editor, "Projects");
                          QTest::keyClick(editor, Qt::Key_Return);
                      }
                      typeInto(wizard.categoryTable, 2, 1, "25");
                      wizard.next();
                      EXPECT_EQ(wizard.currentPage()->title(), "Finish");
                      wizard.accept();
                      return wizard.result();
                  }};
    CChildFrame *child = frame.newGradebook();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(proposed, (QStringList{"Homework 20", "Class Work 30", "Tests 50"}));
    const CClass &cls = *child->document()->classRecord();
    ASSERT_EQ(cls.GetTermCount(), 4);
    // The entry at index 0 is no term of the wizard's and keeps a single group, whatever the
    // categories page says.
    EXPECT_EQ(cls.m_arrTerms[0].m_arrGroups.size(), 1u);
    for (int t = 1; t < 4; ++t) {
        const auto &groups = cls.m_arrTerms[t].m_arrGroups;
        // Three categories and one group ahead of them at index 0 make 4, so the categories start
        // at index 1.
        ASSERT_EQ(groups.size(), 4u) << t;
        // The typed name has 39 characters and is cut after the 32nd, in the middle of
        // "Discussions". Its weight of 30 is still the one "Class Work" had, since only the name
        // was retyped.
        EXPECT_EQ(groups[1].m_strName, "Oral Participation in Class Disc");
        EXPECT_EQ(groups[1].m_nWeight, 30);
        EXPECT_EQ(groups[2].m_strName, "Tests");
        EXPECT_EQ(groups[2].m_nWeight, 45);
        EXPECT_EQ(groups[3].m_strName, "Projects");
        EXPECT_EQ(groups[3].m_nWeight, 25);
    }
}

TEST_F(NewGradebook, TheCategoriesPageSaysWhatIsWrongInOneSentence)
{
    CFileWizard wizard;
    wizard.restart();
    wizard.next();
    wizard.next();
    ASSERT_EQ(wizard.currentPage()->title(), "Categories");
    QTableWidget *table = wizard.categoryTable;
    // Rows count from 0 here but from 1 in the messages: the blank name in row 0 is reported as
    // "row 1".
    const struct {
        int row, column;
        const char *text;
        const char *message;
    } cases[] = {
        {0, 0, "  ", "Please enter a name for the category in row 1."},
        {1, 1, "thirty", "The weight of \"Class Work\" must be a whole number."},
        {2, 1, "-5", "The weight of \"Tests\" must be a whole number."},
        {2, 1, "", "The weight of \"Tests\" must be a whole number."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        // The good text is put back after each case. Otherwise the blank name of the first case
        // would still be there and could be reported in place of the next fault.
        const QString kept = table->item(c.row, c.column)->text();
        table->item(c.row, c.column)->setText(c.text);
        wizard.next();
        EXPECT_EQ(wizard.currentPage()->title(), "Categories");
        EXPECT_EQ(pageError(wizard), c.message);
        // The faulty row also becomes the current one, so the teacher is led to it.
        EXPECT_EQ(table->currentRow(), c.row);
        table->item(c.row, c.column)->setText(kept);
    }
    // With every row removed the terms get no categories.
    while (table->rowCount() > 0)
        QTest::mouseClick(wizard.removeCategoryButton, Qt::LeftButton);
    // An empty table is a valid answer, and answers() must then give no categories rather than
    // fall back on the three proposed ones.
    wizard.next();
    EXPECT_EQ(wizard.currentPage()->title(), "Finish");
    EXPECT_TRUE(wizard.answers().categories.empty());
}

TEST_F(NewGradebook, CancellingTheWizardOrTheChooserMakesNoWindow)
{
    ScriptedInteraction ui;
    ui.dialogs = {cancel()};
    EXPECT_EQ(frame.newGradebook(), nullptr);
    // Cancelling the wizard ends the whole command. Nothing is queued after it, so the chooser
    // coming up again would fail the test.
    ui.dialogs = {choose(CNewGradebookDlg::Wizard), cancel()};
    EXPECT_EQ(frame.newGradebook(), nullptr);
    EXPECT_TRUE(frame.children().isEmpty());
}

TEST_F(NewGradebook, BlankGradebook)
{
    ScriptedInteraction ui;
    ui.dialogs = {choose(CNewGradebookDlg::BlankGradebook)};
    CChildFrame *child = frame.newGradebook();
    ASSERT_NE(child, nullptr);
    // Checks the length of the written form, so text or records added to a blank gradebook show up
    // here without each field being listed.
    EXPECT_EQ(writeGradebook(*child->document()->classRecord(), "", 0).size(), 87u);
    EXPECT_FALSE(child->document()->IsModified());
}

TEST_F(NewGradebook, TemplatesAreListedSortedFromBothFolders)
{
    // The two names differ in the case of both first letter and extension. Sorting by character
    // code would put "art.ql2" last, after "Zoology.QL2"; the list must ignore case.
    writeTemplate("Zoology.QL2", makeBlankGradebook());
    writeTemplate("art.ql2", makeBlankGradebook());
    // Leaves an empty file with another extension in the folder, which must not be listed.
    QFile(folder.userTemplates() + "/notes.txt").open(QIODevice::WriteOnly);
    CTemplateDlg dialog(CTemplateDlg::standardFolders());
    EXPECT_EQ(dialog.windowTitle(), "New Gradebook using a Template");
    EXPECT_EQ(dialog.names(), (QStringList{"art.ql2", "Four Quarters.QL2", "Three Trimesters.QL2",
                                           "Two Semesters.QL2", "Zoology.QL2"}));
    dialog.comboBox()->setCurrentText("Four Quarters.QL2");
    // The box shows bare names, so the path proves that the dialog remembers which folder a name
    // came from. Only its end is compared, as the start depends on where the program's files lie.
    EXPECT_TRUE(dialog.chosenPath().endsWith("/templates/Four Quarters.QL2"));
}

TEST_F(NewGradebook, ATemplateGivesAnUntitledCopy)
{
    WizardAnswers answers;
    answers.courseName = "Physics";
    writeTemplate("Physics.QL2", makeWizardGradebook(answers));
    ScriptedInteraction ui;
    ui.dialogs = {choose(CNewGradebookDlg::Template), [](QDialog &dialog) {
                      auto &templates = dynamic_cast<CTemplateDlg &>(dialog);
                      templates.comboBox()->setCurrentText("Physics.QL2");
                      templates.accept();
                      return templates.result();
                  }};
    CChildFrame *child = frame.newGradebook();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->document()->classRecord()->m_strClassName, "Physics");
    // With an empty path the document is not tied to the template file, and its title is numbered
    // like that of any new gradebook.
    EXPECT_TRUE(child->document()->path().isEmpty());
    EXPECT_EQ(child->document()->title(), "Quillane1");
}

TEST_F(NewGradebook, CancellingTheTemplateChooserAsksAgain)
{
    ScriptedInteraction ui;
    // The third handler is used only if the chooser returns after the cancelled template dialog.
    // If it did not, newGradebook() would give null and the check below would fail.
    ui.dialogs = {choose(CNewGradebookDlg::Template), cancel(),
                  choose(CNewGradebookDlg::BlankGradebook)};
    CChildFrame *child = frame.newGradebook();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->document()->classRecord()->m_strClassName, "New Class");
    EXPECT_EQ(frame.children().size(), 1);
}

TEST_F(NewGradebook, ATemplateThatCannotBeOpenedMakesNoWindow)
{
    ScriptedInteraction ui;
    ui.dialogs = {choose(CNewGradebookDlg::Template), [](QDialog &dialog) {
                      auto &templates = dynamic_cast<CTemplateDlg &>(dialog);
                      // This name is not in the list, so the test rests on the box accepting typed
                      // text.
                      templates.comboBox()->setCurrentText("No Such.QL2");
                      templates.accept();
                      return templates.result();
                  }};
    // Unlike a cancelled template dialog, a failed one does not bring the chooser back: one
    // message, then null.
    EXPECT_EQ(frame.newGradebook(), nullptr);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(frame.children().isEmpty());
}

TEST_F(NewGradebook, OpenAGradebookRunsOpenInstead)
{
    std::string error;
    const QString file = folder.path("music.QL2");
    ASSERT_TRUE(
        saveFileSafely(file.toStdString(), writeGradebook(makeBlankGradebook()), false, error));
    ScriptedInteraction ui;
    ui.dialogs = {choose(CNewGradebookDlg::OpenGradebook)};
    ui.fileNames = {file};
    // The result is null even though a window opens, because no new gradebook was made. The opened
    // one has to be looked up among the frame's children, and it is titled after its file.
    EXPECT_EQ(frame.newGradebook(), nullptr);
    ASSERT_EQ(frame.children().size(), 1);
    EXPECT_EQ(frame.children()[0]->document()->title(), "music.QL2");
}
