// "Student Properties" through the real dialog, on an editor of a gradebook of our own.

#include "cstudentpropertiesdlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "propertydialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
class StudentProperties : public EditorFixture
{
protected:
    std::unique_ptr<CStudentPropertiesDlg> openDialog()
    {
        auto dialog = std::make_unique<CStudentPropertiesDlg>(
            *doc, settings, [this] { view->RebuildDisplayOrder(false); }, view->currentStudent(), view.get());
        dialog->show();
        settle();
        return dialog;
    }
    QString text(CStudentPropertiesDlg &d, CStudentPropertiesDlg::Field f)
    {
        return d.field(f)->text();
    }
    void choose(CStudentPropertiesDlg &d, int position)
    {
        d.studentList()->setCurrentIndex(position);
        settle();
    }
    static QString saveQuestion()
    {
        return "Would you like to save changes to the selected student first?";
    }
};
} // namespace

TEST_F(StudentProperties, OpensOnTheGridsStudentOrOnNone)
{
    open(editorClass()); // Ann, Bob, Cy
    selectCell(1, 1);
    auto dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), "Student Properties");
    ASSERT_EQ(dialog->studentList()->count(), 3);
    EXPECT_EQ(dialog->studentList()->itemText(2), "Cy Oz");
    EXPECT_EQ(dialog->studentList()->currentIndex(), 1);
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "Bob");
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::Id), "S2");

    selectCell(3, 1); // the new-student line
    auto none = openDialog();
    EXPECT_EQ(none->studentList()->currentIndex(), -1);
    EXPECT_EQ(text(*none, CStudentPropertiesDlg::FirstName), "");
}

TEST_F(StudentProperties, AChangedFieldIsAskedAboutAndWrittenToItsOwnStudent)
{
    open(editorClass());
    selectCell(0, 1);
    auto dialog = openDialog();
    dialog->field(CStudentPropertiesDlg::ParentEmail)->setText("ng@example.org");
    ScriptedInteraction ui;
    ui.answers = {true};
    choose(*dialog, 1);
    EXPECT_EQ(ui.messages, QStringList{saveQuestion()});
    EXPECT_EQ(cls().GetStudent(0).m_strParentEmail, "ng@example.org");
    EXPECT_EQ(cls().GetStudent(1).m_strParentEmail, "");
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "Bob");

    // Only the case of one letter: still a change. No drops it.
    dialog->field(CStudentPropertiesDlg::LastName)->setText("LI");
    ui.answers = {false};
    choose(*dialog, 2);
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(cls().GetStudent(1).m_strLastName, "Li");

    // Nothing changed: no question.
    choose(*dialog, 0);
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(StudentProperties, AddUpdateAndTheirRules)
{
    open(editorClass());
    selectCell(0, 1);
    auto dialog = openDialog();
    ScriptedInteraction ui;
    // Add while Ann is shown: a second student with the shown values, Ann unchanged.
    dialog->field(CStudentPropertiesDlg::FirstName)->setText("Anna");
    dialog->button("&Add")->click();
    settle();
    ASSERT_EQ(cls().GetStudentCount(), 4);
    EXPECT_EQ(cls().GetStudent(3).m_strFirstName, "Anna");
    EXPECT_EQ(cls().GetStudent(3).m_strID, "S1");
    EXPECT_EQ(cls().GetStudent(0).m_strFirstName, "Ann");
    EXPECT_EQ(dialog->studentList()->currentIndex(), -1); // cleared after Add
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "");
    EXPECT_EQ(doc->undoName(), "Add Student");

    // Only the names: a student with empty ID and contacts. No last name: refused.
    dialog->field(CStudentPropertiesDlg::FirstName)->setText("Dee");
    dialog->button("&Add")->click();
    EXPECT_EQ(ui.messages, QStringList{"Please fill out all required fields."});
    dialog->field(CStudentPropertiesDlg::LastName)->setText(" ");
    dialog->button("&Add")->click();
    ASSERT_EQ(cls().GetStudentCount(), 5);
    EXPECT_EQ(cls().GetStudent(4).m_strID, "");

    // Update writes the shown student; the list keeps the old name until it is filled again.
    choose(*dialog, 1); // Bob
    dialog->field(CStudentPropertiesDlg::FirstName)->setText("Robert");
    dialog->button("&Update")->click();
    EXPECT_EQ(cls().GetStudent(1).m_strFirstName, "Robert");
    EXPECT_EQ(dialog->studentList()->itemText(1), "Bob Li");
}

TEST_F(StudentProperties, NotesEscapeAndDeletingTheLastStudent)
{
    Gradebook g = editorClass();
    g.cls.m_arrStudents.resize(1);
    open(g);
    selectCell(0, 1);
    auto dialog = openDialog();
    ScriptedInteraction ui;
    // Notes, then Cancel: the gradebook counts as modified all the same.
    ui.dialogs = {[](QDialog &notes) {
        EXPECT_NE(dynamic_cast<CNotesDlg *>(&notes), nullptr);
        notes.reject();
        return notes.result();
    }};
    dialog->button("&Notes")->click();
    EXPECT_TRUE(doc->IsModified());
    ui.dialogs = {[](QDialog &notes) {
        dynamic_cast<CNotesDlg &>(notes).editor()->setPlainText("Needs glasses");
        notes.accept();
        return notes.result();
    }};
    dialog->button("&Notes")->click();
    EXPECT_EQ(cls().GetStudent(0).m_strNotes, "Needs glasses");

    // Escape after editing: closed, nothing written, nothing asked.
    dialog->field(CStudentPropertiesDlg::Id)->setText("CHANGED");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(cls().GetStudent(0).m_strID, "S1");
    EXPECT_TRUE(ui.messages.isEmpty());

    // Deleting the last student leaves an empty list and empty fields; it can be undone.
    auto again = openDialog();
    ui.answers = {true};
    again->button("D&elete")->click();
    EXPECT_EQ(cls().GetStudentCount(), 0);
    EXPECT_EQ(again->studentList()->count(), 0);
    EXPECT_EQ(text(*again, CStudentPropertiesDlg::FirstName), "");
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(doc->classRecord()->GetStudentCount(), 1);
    EXPECT_EQ(doc->classRecord()->GetStudent(0).m_strNotes, "Needs glasses");
}

TEST_F(StudentProperties, ClearTextLeavesNoStudentToSaveInto)
{
    // After Clear Text the fields belong to no student: choosing one later must not offer to
    // write them (empty, or typed for a new student) into the student shown before.
    open(editorClass());
    selectCell(0, 1);
    auto dialog = openDialog();
    dialog->button("&Clear Text")->click();
    dialog->field(CStudentPropertiesDlg::FirstName)->setText("New");
    ScriptedInteraction ui;
    choose(*dialog, 2);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(cls().GetStudent(0).m_strFirstName, "Ann");
    EXPECT_EQ(text(*dialog, CStudentPropertiesDlg::FirstName), "Cy");
}
