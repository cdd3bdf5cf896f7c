// The gradebook's grading scale in the window: the grid's letter mode and the Details show its
// grades, and View > Grading Scale... changes it as one step that Undo takes back.

#include "cgradingscaledlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "onlylanguage.h"
#include "scriptedinteraction.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace
{

// Runs each test under a German default locale, so that numbers read and shown in the window use
// the decimal comma, as in "72,0".
class GradingScaleWindow : public EditorFixture
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }
    // Puts the process-wide default back; without this the tests that run afterwards would format
    // their numbers in German too.
    void TearDown() override { QLocale::setDefault(before); }

    // The first student's only mark at 72 % in a gradebook with the German grades.
    void openGerman()
    {
        // Quiz has a maximum of 50 points, so a mark of 36 gives 36 / 50 = 72 %. The scale and the
        // mark go into the book before it is opened.
        Gradebook book = editorClass();
        book.cls.m_scale = *GradingScale::preset("de-1-6");
        book.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("36");
        open(book);
        selectTerm(1);
        selectCategory(1);
        // onPercent() is a toggle: this call leaves percent mode, and a second call in a test
        // returns to it.
        view->onPercent(); // letter mode
    }

    // Initialised when the fixture is constructed, which is before SetUp() runs, so it holds the
    // default from before the switch to German.
    const QLocale before;
};

} // namespace

TEST_F(GradingScaleWindow, LetterModeAndDetailsShowTheGermanGrades)
{
    openGerman();
    // The grade is spelt with U+2212, the true minus sign; an ASCII hyphen here would not compare
    // equal.
    EXPECT_EQ(cell(0, 3), QStringLiteral("2\u2212"));
    selectCategory(0);
    selectCell(0, 3);
    // In letter mode the Details put the grade in brackets beside the number, so the search below
    // for a lone "(" is enough to show that percent mode drops it.
    EXPECT_NE(view->detailsText().indexOf(QStringLiteral("(2\u2212)")), -1)
        << view->detailsText().toStdString();
    view->onPercent(); // Percent mode: numbers only
    EXPECT_EQ(cell(0, 3), QStringLiteral("72,0"));
    EXPECT_EQ(view->detailsText().indexOf(QStringLiteral("(")), -1)
        << view->detailsText().toStdString();
}

TEST_F(GradingScaleWindow, TheDialogChangesTheScaleAsOneStep)
{
    openGerman();
    const int stepsBefore = doc->canUndo() ? 1 : 0;
    (void)stepsBefore;
    ScriptedInteraction ui;
    QString preview;
    // Plays the user's part when onGradingScale() brings up its dialog. The cast is to a
    // reference, so a dialog of another type throws instead of being misread.
    ui.dialogs = {[&](QDialog &dialog) {
        auto &scale = dynamic_cast<CGradingScaleDlg &>(dialog);
        EXPECT_EQ(scale.table()->rowCount(), 16);
        const int french = scale.presets()->findData(QStringLiteral("fr-20"));
        scale.presets()->setCurrentIndex(french);
        // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
        // user, so the test emits it itself.
        emit scale.presets()->activated(french);
        preview = scale.preview()->text();
        scale.accept();
        return scale.result();
    }};
    view->onGradingScale();
    // The same 72 % on the French scale: 0.72 * 20 = 14.4, written with the German comma.
    EXPECT_EQ(cell(0, 3), QStringLiteral("14,4/20"));
    EXPECT_NE(preview.indexOf(QStringLiteral("72,5 %: 14,5/20")), -1) << preview.toStdString();
    EXPECT_EQ(doc->undoName(), QStringLiteral("Grading Scale"));
    // A single undo has to restore both the displayed grade and the whole scale, compared below
    // with the preset.
    ASSERT_TRUE(doc->undo());
    settle();
    EXPECT_EQ(cell(0, 3), QStringLiteral("2\u2212"));
    EXPECT_EQ(cls().m_scale, *GradingScale::preset("de-1-6"));
}

TEST_F(GradingScaleWindow, TheDialogRefusesAnUnsoundScaleNamingTheRow)
{
    ScriptedInteraction ui;
    CGradingScaleDlg dialog(*GradingScale::preset("es-10"));
    QTableWidget *table = dialog.table();
    // Column 0 holds a grade's name and column 1 its lower bound. Indexes start at 0 while the
    // message counts from 1, so item row 2 is reported as "Row 3".
    table->item(2, 1)->setText(QStringLiteral("70")); // Bien as high as Notable
    dialog.accept();
    // The dialog is not executed, only accept() is called; a refusal shows as a result that has
    // not become Accepted.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Row 3:")))
        << ui.messages[0].toStdString();
    table->item(2, 1)->setText(QStringLiteral("60,5")); // the German decimal comma
    // A duplicate name this time: row index 2 is already "Bien", and the message names the later
    // of the two, "Row 5".
    table->item(4, 0)->setText(QStringLiteral("Bien"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages.last().startsWith(QStringLiteral("Row 5:")))
        << ui.messages.last().toStdString();
    table->item(4, 0)->setText(QStringLiteral("Insuficiente"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 60.5 is exactly representable as a float, so an exact comparison works.
    EXPECT_EQ(dialog.scale().bands[2].lower, 60.5f);
}

TEST_F(GradingScaleWindow, ASavedScaleServesAnotherGradebook)
{
    openGerman();
    ScriptedInteraction ui;
    // Edit the German grades, save them by name, and cancel: the gradebook keeps its scale.
    ui.dialogs = {[&](QDialog &dialog) {
                      auto &scale = dynamic_cast<CGradingScaleDlg &>(dialog);
                      // isHidden() reports the button's own state, so the check does not depend on
                      // the dialog being on screen.
                      EXPECT_FALSE(scale.saveAsButton()->isHidden());
                      scale.table()->item(0, 0)->setText(QStringLiteral("Eins plus"));
                      // The click asks for a name, which the second handler below answers before
                      // click() returns; the next check relies on the entry already being listed.
                      scale.saveAsButton()->click();
                      EXPECT_NE(scale.presets()->findData(
                                    CGradingScaleDlg::savedItemData(QStringLiteral("Meine Noten"))),
                                -1);
                      // Cancelling discards the edit for this gradebook but not the scale just
                      // saved under its name.
                      return int(QDialog::Rejected);
                  },
                  [&](QDialog &ask) {
                      auto *name = ask.findChild<QLineEdit *>(QStringLiteral("scaleName"));
                      // EXPECT with an if, because ASSERT macros return void and cannot be used in
                      // a lambda that returns int.
                      EXPECT_NE(name, nullptr);
                      if (name)
                          QTest::keyClicks(name, QStringLiteral(" Meine Noten "));
                      return int(QDialog::Accepted);
                  }};
    view->onGradingScale();
    EXPECT_EQ(cls().m_scale, *GradingScale::preset("de-1-6"));
    settings.sync();
    // A second settings object on the same file must list the name, without the spaces typed
    // around it.
    EXPECT_EQ(QuillaneSettings(settings.fileName()).savedScaleNames(),
              QStringList{QStringLiteral("Meine Noten")});

    // Another gradebook, with the letters: the saved scale is listed beside the presets and
    // choosing it fills the table.
    Gradebook other = editorClass();
    other.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("36");
    open(other);
    selectTerm(1);
    selectCategory(1);
    view->onPercent();
    QString firstGrade;
    ui.dialogs = {[&](QDialog &dialog) {
        auto &scale = dynamic_cast<CGradingScaleDlg &>(dialog);
        const int saved = scale.presets()->findData(
            CGradingScaleDlg::savedItemData(QStringLiteral("Meine Noten")));
        // findData() gives -1 for a missing entry, so this also fails if the saved scale is not
        // listed.
        EXPECT_GT(saved, scale.presets()->findData(QStringLiteral("es-10")));
        scale.presets()->setCurrentIndex(saved);
        emit scale.presets()->activated(saved);
        firstGrade = scale.table()->item(0, 0)->text();
        scale.accept();
        return scale.result();
    }};
    view->onGradingScale();
    EXPECT_EQ(firstGrade, QStringLiteral("Eins plus"));
    // Only the top grade was renamed, so 72 % still earns the same grade as before.
    EXPECT_EQ(cell(0, 3), QStringLiteral("2\u2212"));
    EXPECT_EQ(cls().m_scale.bands.front().name, "Eins plus");
}

// Every field and button of every page has an Alt letter, none taken twice, in each language
// (the pages share the dialog's preset, kind and buttons).
TEST_F(GradingScaleWindow, EveryControlOfTheDialogHasAnAltLetterOfItsOwn)
{
    // The destructor resets the language on every way out, including the early return of a failed
    // ASSERT.
    struct English {
        ~English() { useOnlyLanguage(QStringLiteral("quillane"), QString()); }
    } back;
    for (const QString language : {"", "de", "fr", "es"}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_EQ(useOnlyLanguage(QStringLiteral("quillane"), language), language);
        CGradingScaleDlg dialog(*GradingScale::preset("fr-20"));
        QMap<QChar, QString> taken;
        QSet<QWidget *> labelled;
        const auto take = [&](QString text) {
            const QString shown = text;
            // "&&" is a literal ampersand in Qt texts, so it is removed before looking for the one
            // that marks the letter.
            text.replace(QStringLiteral("&&"), QString());
            const qsizetype at = text.indexOf('&');
            // "&Save" gives 's'. Lower case makes "&S" and "&s" clash, and a missing or trailing
            // "&" gives a null character, reported as no letter.
            const QChar key = at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
            EXPECT_FALSE(key.isNull()) << "no Alt letter: " << shown.toStdString();
            EXPECT_FALSE(taken.contains(key))
                << "Alt+" << QString(key).toStdString()
                << " twice: " << taken.value(key).toStdString() << " and " << shown.toStdString();
            taken.insert(key, shown);
        };
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->buddy()) {
                // A label's Alt letter moves the focus to its buddy, so only labels with a buddy
                // count, and the buddy is remembered for the checks below.
                take(label->text());
                labelled.insert(label->buddy());
            }
        // OK and Cancel answer Enter and Escape; every other button has a letter.
        for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            const auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
            // Buttons without text are passed over. In a button box only those with ActionRole
            // need a letter; a button outside a box always does.
            if (!button->text().isEmpty() &&
                !(box && box->buttonRole(button) != QDialogButtonBox::ActionRole))
                take(button->text());
        }
        // Spin boxes and combo boxes have no caption of their own, so their letter can only come
        // from a label that names them as buddy.
        for (QAbstractSpinBox *box : dialog.findChildren<QAbstractSpinBox *>())
            EXPECT_TRUE(labelled.contains(box)) << box->accessibleName().toStdString();
        for (QComboBox *box : dialog.findChildren<QComboBox *>())
            EXPECT_TRUE(labelled.contains(box));
    }
}
