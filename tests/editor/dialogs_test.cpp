#include "coptionsdlg.h"
#include "cscaledlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "propertydialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace
{
class Dialogs : public EditorFixture
{
};
} // namespace

TEST_F(Dialogs, OptionsAcceptsZeroTo120Minutes)
{
    ScriptedInteraction ui;
    COptionsDlg dialog(0);
    EXPECT_EQ(dialog.windowTitle(), "Options");
    for (const char *bad : {"121", "-1", "ten", ""}) {
        dialog.minutesEdit()->setText(bad);
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << bad;
    }
    EXPECT_EQ(ui.messages.size(), 4);
    dialog.minutesEdit()->setText("120");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.minutes(), 120);
}

TEST_F(Dialogs, TheFirstEditorAsksForTheAutoSaveInterval)
{
    QSettings(folder.settingsFile(), QSettings::IniFormat).remove("Save");
    QuillaneSettings fresh(folder.settingsFile());
    ASSERT_FALSE(fresh.autoSaveMinutes().has_value());
    ScriptedInteraction ui;
    ui.dialogs = {[](QDialog &dialog) {
        auto &options = dynamic_cast<COptionsDlg &>(dialog);
        EXPECT_EQ(options.minutes(), 0);
        options.minutesEdit()->setText("10");
        options.accept();
        return options.result();
    }};
    auto document = std::make_unique<CQuillaneDoc>();
    document->newBlank();
    CQuillaneView editor(document.get(), fresh);
    EXPECT_EQ(fresh.autoSaveMinutes(), 10);
    EXPECT_TRUE(editor.autoSaveTimer()->isActive());

    // Later editors do not ask again; the Options command keeps the value on Cancel.
    CQuillaneView second(document.get(), fresh);
    ui.dialogs = {[](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    }};
    second.onOptions();
    EXPECT_EQ(fresh.autoSaveMinutes(), 10);
    ui.dialogs = {[](QDialog &dialog) {
        auto &options = dynamic_cast<COptionsDlg &>(dialog);
        options.minutesEdit()->setText("0");
        options.accept();
        return options.result();
    }};
    second.onOptions();
    EXPECT_EQ(fresh.autoSaveMinutes(), 0);
    EXPECT_FALSE(second.autoSaveTimer()->isActive());
}

TEST_F(Dialogs, TheScaleGoesToTheSettingsAndTheGrid)
{
    open(editorClass());
    cls().GetStudent(0).GetAssignment(0, 1, 1)->SetText("50"); // 100 %
    selectTerm(1);
    selectCategory(1);
    view->onPercent();
    EXPECT_EQ(cell(0, 3), "A+");
    ScriptedInteraction ui;
    ui.dialogs = {[](QDialog &dialog) {
        auto &scale = dynamic_cast<CScaleDlg &>(dialog);
        scale.edit(12)->setText("100"); // A+ below 100: 100.0 has no letter any more
        scale.accept();
        return scale.result();
    }};
    view->onScale();
    EXPECT_EQ(cell(0, 3), "100.0");
    EXPECT_EQ(QSettings(folder.settingsFile(), QSettings::IniFormat).value("Scale/AP").toInt(),
              100);
    EXPECT_EQ(QSettings(folder.settingsFile(), QSettings::IniFormat).value("Scale/F").toInt(), 50);
}

TEST_F(Dialogs, PropertiesFollowTheSelectedColumn)
{
    open(editorClass());
    ScriptedInteraction ui;
    // Year level, a term column: the term's Group Setup.
    selectCell(0, 4);
    QString seen;
    ui.dialogs = {[&](QDialog &dialog) {
        seen = dialog.windowTitle();
        auto &group = dynamic_cast<CGroupSetupDlg &>(dialog);
        group.nameEdit->setText("Autumn");
        dialog.accept();
        return dialog.result();
    }};
    view->onProperties();
    settle();
    EXPECT_EQ(seen, "Group Setup");
    EXPECT_EQ(cls().m_arrTerms[1].m_strName, "Autumn");
    EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Autumn\n100%");
    EXPECT_EQ(view->termsList()->item(1)->text(), "Autumn");

    // A fixed column: the class.
    selectCell(0, 0);
    ui.dialogs = {[&](QDialog &dialog) {
        auto &props = dynamic_cast<CClassPropertiesDlg &>(dialog);
        EXPECT_EQ(props.nameEdit->text(), "Algebra");
        props.teacherEdit->setText("Ms. Ode");
        props.creditsEdit->setText("4");
        dialog.accept();
        return dialog.result();
    }};
    view->onProperties();
    EXPECT_EQ(cls().m_strTeacher, "Ms. Ode");
    EXPECT_EQ(view->gridCaption(), "Algebra which is taught by Ms. Ode (4 credits).");

    // Category level, an assignment column.
    selectTerm(1);
    selectCategory(1);
    selectCell(0, 5);
    ui.dialogs = {[&](QDialog &dialog) {
        auto &props = dynamic_cast<CAssignmentPropertiesDlg &>(dialog);
        EXPECT_EQ(props.nameEdit->text(), "Essay");
        props.capEdit->setText("8");
        dialog.accept();
        return dialog.result();
    }};
    view->onProperties();
    settle();
    EXPECT_EQ(cls().m_arrTerms[1].m_arrGroups[1].m_arrAssignments[1].m_fCapGrade, 8.0f);
}

TEST_F(Dialogs, SetupDialogsCheckTheirFieldsAndKeepNotesOnlyOnOk)
{
    ScriptedInteraction ui;
    CAssignmentPropertiesDlg dialog({"Quiz", "01/02/2026", "old notes", 100, 50, 0, 0}, {});
    EXPECT_EQ(dialog.nameEdit->maxLength(), 9);
    EXPECT_EQ(dialog.dateEdit->maxLength(), 11);
    dialog.maxPointsEdit->setText("lots");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui.messages, QStringList{"Please enter a number."});
    dialog.maxPointsEdit->setText("40");

    ui.dialogs = {[](QDialog &notes) {
        auto &n = dynamic_cast<CNotesDlg &>(notes);
        n.editor()->setPlainText("new notes");
        n.accept();
        return n.result();
    }};
    dialog.openNotes();
    EXPECT_EQ(dialog.values().notes, "new notes");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.values().maxPoints, 40.0f);
}
