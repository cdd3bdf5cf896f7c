// The window names a gradebook's terms with the word of the gradebook: one made from "Four
// Quarters" says "Quartal hinzufügen" in German, one whose terms share no known word says the
// neutral "Zeitraum". Read through the real view: the Terms list's heading and its buttons'
// names, the setup dialog's title and proposed name, the Undo menu's step names and the
// refusal to add a category without a term.

#include "cregionbutton.h"
#include "editorfixture.h"
#include "levellists.h"
#include "newgradebook.h"
#include "onlylanguage.h"
#include "propertydialogs.h"
#include "structurecommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace
{

class TermWordsInTheWindow : public EditorFixture
{
protected:
    ~TermWordsInTheWindow() override { useOnlyLanguage(QStringLiteral("quillane"), QString()); }

    // The heading shown above the Terms list.
    QString termsHeading()
    {
        for (QLabel *label : view->levelLists()->findChildren<QLabel *>())
            if (label->buddy() == view->termsList())
                return label->text();
        return {};
    }
};

Gradebook termsNamed(const std::vector<std::string> &names)
{
    WizardAnswers answers;
    answers.terms = static_cast<int>(names.size());
    Gradebook gradebook = makeWizardGradebook(answers);
    for (size_t t = 0; t < names.size(); ++t)
        gradebook.cls.m_arrTerms[t + 1].m_strName = names[t];
    return gradebook;
}

} // namespace

TEST_F(TermWordsInTheWindow, TermTextsSayTheGradebooksWord)
{
    struct Case {
        const char *language;
        std::vector<std::string> terms;
        QString heading, addButton, setupTitle, newName, addStep, deleteStep, selectTerm;
    };
    const std::vector<std::string> germanQuarters = {"Quartal 1", "Quartal 2", "Quartal 3",
                                                     "Quartal 4"};
    const Case cases[] = {
        // Four Quarters made in German, and the installed template's English names.
        {"de", germanQuarters, "Quartale", "Quartal hinzufügen", "Quartal einrichten",
         "Neues Quartal", "Quartal hinzufügen", "Quartal löschen",
         "Bitte wählen Sie ein Quartal aus, bevor Sie einen Bereich hinzufügen."},
        {"de",
         {"Quarter 1", "Quarter 2", "Quarter 3", "Quarter 4"},
         "Quartale",
         "Quartal hinzufügen",
         "Quartal einrichten",
         "Neues Quartal",
         "Quartal hinzufügen",
         "Quartal löschen",
         "Bitte wählen Sie ein Quartal aus, bevor Sie einen Bereich hinzufügen."},
        {"de",
         {"Halbjahr 1", "Halbjahr 2"},
         "Halbjahre",
         "Halbjahr hinzufügen",
         "Halbjahr einrichten",
         "Neues Halbjahr",
         "Halbjahr hinzufügen",
         "Halbjahr löschen",
         "Bitte wählen Sie ein Halbjahr aus, bevor Sie einen Bereich hinzufügen."},
        // No known word: the teacher's own names, two words that disagree, the wizard's
        // English default.
        {"de",
         {"Herbst", "Frühling"},
         "Zeiträume",
         "Zeitraum hinzufügen",
         "Zeitraum einrichten",
         "Neuer Zeitraum",
         "Zeitraum hinzufügen",
         "Zeitraum löschen",
         "Bitte wählen Sie einen Zeitraum aus, bevor Sie einen Bereich hinzufügen."},
        {"de",
         {"Quartal 1", "Halbjahr 2"},
         "Zeiträume",
         "Zeitraum hinzufügen",
         "Zeitraum einrichten",
         "Neuer Zeitraum",
         "Zeitraum hinzufügen",
         "Zeitraum löschen",
         "Bitte wählen Sie einen Zeitraum aus, bevor Sie einen Bereich hinzufügen."},
        {"de",
         {"Term 1", "Term 2"},
         "Zeiträume",
         "Zeitraum hinzufügen",
         "Zeitraum einrichten",
         "Neuer Zeitraum",
         "Zeitraum hinzufügen",
         "Zeitraum löschen",
         "Bitte wählen Sie einen Zeitraum aus, bevor Sie einen Bereich hinzufügen."},
        {"fr",
         {"Période 1", "Période 2", "Période 3", "Période 4"},
         "Périodes",
         "Ajouter une période",
         "Configuration de la période",
         "Nouvelle période",
         "Ajouter une période",
         "Supprimer la période",
         "Veuillez sélectionner une période avant d'ajouter une catégorie."},
        {"es",
         {"Trimestre 1", "Trimestre 2", "Trimestre 3"},
         "Trimestres",
         "Añadir trimestre",
         "Configurar trimestre",
         "Nuevo trimestre",
         "Añadir trimestre",
         "Eliminar trimestre",
         "Seleccione un trimestre antes de añadir una categoría."},
        {"",
         {"Quarter 1", "Quarter 2", "Quarter 3", "Quarter 4"},
         "Quarters",
         "Add quarter",
         "Quarter Setup",
         "New Quarter",
         "Add Quarter",
         "Delete Quarter",
         "Please select a quarter before adding a category."},
        {"",
         {"Block 1", "Block 2"},
         "Terms",
         "Add term",
         "Term Setup",
         "New Term",
         "Add Term",
         "Delete Term",
         "Please select a term before adding a category."},
    };
    const QString translations = QStringLiteral(QUILLANE_BINARY_DIR "/share/quillane/translations");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.terms.front() + ", " + c.terms.back());
        useOnlyLanguage(QStringLiteral("quillane"), QString());
        if (*c.language) {
            ASSERT_EQ(Translations::install("quillane", c.language, translations), c.language);
        }
        open(termsNamed(c.terms));
        EXPECT_EQ(termsHeading(), c.heading);
        EXPECT_EQ(view->termsList()->accessibleName(), c.heading);
        EXPECT_EQ(view->levelLists()->button(LevelLists::Terms, LevelLists::Add)->accessibleName(),
                  c.addButton);

        // Add a category with no term chosen: refused in the gradebook's word.
        {
            ScriptedInteraction ui;
            view->structure().add(LevelLists::Category);
            EXPECT_EQ(ui.messages, QStringList{c.selectTerm});
        }
        // Add a term through its button: the dialog's title and the proposed name.
        ScriptedInteraction ui;
        QString title, proposed;
        ui.dialogs = {[&](QDialog &dialog) {
            title = dialog.windowTitle();
            proposed = dynamic_cast<CGroupSetupDlg &>(dialog).nameEdit->text();
            dialog.accept();
            return dialog.result();
        }};
        view->levelLists()->button(LevelLists::Terms, LevelLists::Add)->click();
        settle();
        EXPECT_EQ(title, c.setupTitle);
        EXPECT_EQ(proposed, c.newName);
        EXPECT_EQ(doc->undoName(), c.addStep);

        // Delete the first term: the step's name.
        selectTerm(1);
        ui.answers = {true};
        view->levelLists()->button(LevelLists::Terms, LevelLists::Delete)->click();
        settle();
        EXPECT_EQ(doc->undoName(), c.deleteStep);
    }
}

// The setup dialog says what it edits: a term's title names the term, a category's the category.
TEST_F(TermWordsInTheWindow, SetupDialogTitleSaysWhatItEdits)
{
    open(termsNamed({"Term 1", "Term 2"}));
    QStringList titles;
    ScriptedInteraction ui;
    const auto seeTitle = [&](QDialog &dialog) {
        titles.append(dialog.windowTitle());
        return int(QDialog::Rejected);
    };
    ui.dialogs = {seeTitle, seeTitle};
    selectTerm(1);
    view->structure().editSelected(LevelLists::Terms);
    view->structure().add(LevelLists::Category);
    EXPECT_EQ(titles, (QStringList{"Term Setup", "Category Setup"}));
}
