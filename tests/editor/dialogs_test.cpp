/*
 * Drives the editor's dialogs for options, the letter scale, class, term and assignment
 * properties, and notes, and checks both what their fields accept and where an accepted value ends
 * up. Some tests build a dialog directly, fill its edits and call accept(). Others go through the
 * view and put a callback in ui.dialogs before the call that opens the dialog; the callback plays
 * the teacher and returns the dialog's result. Refusals are read from ui.messages. Stored choices
 * are read from the settings file through a separate QSettings, so they are checked apart from the
 * settings object the view uses.
 */
#include "coptionsdlg.h"
#include "cscaledlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "propertydialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>

namespace
{
class Dialogs : public EditorFixture
{
};
} // namespace

TEST_F(Dialogs, OptionsAcceptsZeroTo120Minutes)
{
    // Nothing hands ui to the dialog: it takes the messages just by existing, so it has to be in
    // place before the first refusal.
    ScriptedInteraction ui;
    COptionsDlg dialog(0);
    EXPECT_EQ(dialog.windowTitle(), "Options");
    for (const char *bad : {"121", "-1", "ten", ""}) {
        dialog.minutesEdit()->setText(bad);
        dialog.accept();
        // A refused accept() leaves the dialog open with its result unchanged, which is why one
        // dialog can serve all four bad texts and still be accepted with 120 afterwards.
        EXPECT_NE(dialog.result(), QDialog::Accepted) << bad;
    }
    // Out of range, then not a whole number.
    EXPECT_EQ(ui.messages, (QStringList{"Please enter an integer between 0 and 120.",
                                        "Please enter an integer between 0 and 120.",
                                        "Please enter an integer.", "Please enter an integer."}));
    dialog.minutesEdit()->setText("120");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.minutes(), 120);
}

TEST_F(Dialogs, AutoSaveRunsEveryFiveMinutesUntilChosenWithoutAsking)
{
    // A profile that never chose (a fresh one, or one of a version that asked and got no
    // answer stored): every 5 minutes, nothing asked, nothing written.
    QSettings(folder.settingsFile(), QSettings::IniFormat).remove("Save");
    // Made only after the key is gone: the temporary QSettings above writes its removal to the
    // file when it is destroyed, at the end of that statement.
    QuillaneSettings fresh(folder.settingsFile());
    EXPECT_EQ(fresh.autoSaveMinutes(), 5);
    ScriptedInteraction ui; // any dialog fails the test
    auto document = std::make_unique<CQuillaneDoc>();
    document->newBlank();
    // Declared after the document, so it is destroyed first and never outlives the pointer it was
    // given.
    CQuillaneView editor(document.get(), fresh);
    EXPECT_TRUE(editor.autoSaveTimer()->isActive());
    EXPECT_EQ(editor.autoSaveTimer()->interval(), 5 * 60000);
    EXPECT_FALSE(QSettings(folder.settingsFile(), QSettings::IniFormat).contains("Save/Time"));

    // Options shows the pace in use; Cancel keeps it, a choice is stored and followed.
    ui.dialogs = {[](QDialog &dialog) {
        // The cast to a reference throws if a different dialog was opened, so it also checks which
        // one the view chose.
        auto &options = dynamic_cast<COptionsDlg &>(dialog);
        EXPECT_EQ(options.minutes(), 5);
        dialog.reject();
        return dialog.result();
    }};
    editor.onOptions();
    // The 5 that the dialog showed is only the default; looking at it and cancelling must not turn
    // it into a stored choice.
    EXPECT_FALSE(QSettings(folder.settingsFile(), QSettings::IniFormat).contains("Save/Time"));
    ui.dialogs = {[](QDialog &dialog) {
        auto &options = dynamic_cast<COptionsDlg &>(dialog);
        options.minutesEdit()->setText("0");
        options.accept();
        return options.result();
    }};
    editor.onOptions();
    // The view writes through the same settings object it was built with, so the new value is seen
    // here without reading the file again.
    EXPECT_EQ(fresh.autoSaveMinutes(), 0);
    EXPECT_FALSE(editor.autoSaveTimer()->isActive());
}

TEST_F(Dialogs, AProfileThatChoseAutoSaveKeepsItsChoice)
{
    // 5 equals the default but is stored here, so it must still be in the file afterwards; 0 means
    // no timer at all, and 10 gives 600000 ms.
    for (const auto &[stored, active] :
         std::vector<std::pair<int, bool>>{{0, false}, {10, true}, {5, true}}) {
        SCOPED_TRACE(stored);
        QSettings(folder.settingsFile(), QSettings::IniFormat).setValue("Save/Time", stored);
        QuillaneSettings chosen(folder.settingsFile());
        ScriptedInteraction ui;
        auto document = std::make_unique<CQuillaneDoc>();
        document->newBlank();
        CQuillaneView editor(document.get(), chosen);
        EXPECT_EQ(editor.autoSaveTimer()->isActive(), active);
        if (active) {
            EXPECT_EQ(editor.autoSaveTimer()->interval(), stored * 60000);
        }
        EXPECT_EQ(QSettings(folder.settingsFile(), QSettings::IniFormat).value("Save/Time").toInt(),
                  stored);
    }
}

TEST_F(Dialogs, TheScaleGoesToTheSettingsAndTheGrid)
{
    Gradebook g = editorClass();
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("50"); // 100 %
    open(g);
    selectTerm(1);
    selectCategory(1);
    view->onPercent();
    EXPECT_EQ(cell(0, 3), "A+");
    ScriptedInteraction ui;
    ui.dialogs = {[](QDialog &dialog) {
        auto &scale = dynamic_cast<CScaleDlg &>(dialog);
        // The fields run from F at 0 to A+ at 12.
        scale.edit(12)->setText("100"); // A+ below 100: 100.0 has no letter any more
        scale.accept();
        return scale.result();
    }};
    view->onScale();
    EXPECT_EQ(cell(0, 3), "100.0");
    EXPECT_EQ(QSettings(folder.settingsFile(), QSettings::IniFormat).value("Scale/AP").toInt(),
              100);
    // A missing key would read as 0, so 50 shows that F's threshold is in the file although its
    // field was not touched.
    EXPECT_EQ(QSettings(folder.settingsFile(), QSettings::IniFormat).value("Scale/F").toInt(), 50);
}

TEST_F(Dialogs, PropertiesFollowTheSelectedColumn)
{
    open(editorClass());
    ScriptedInteraction ui;
    // Year level, a term column: the term's setup.
    selectCell(0, 4);
    QString seen;
    ui.dialogs = {[&](QDialog &dialog) {
        // Terms are edited in a CGroupSetupDlg, so the cast alone would not prove that the term
        // was meant; the title does.
        seen = dialog.windowTitle();
        auto &group = dynamic_cast<CGroupSetupDlg &>(dialog);
        group.nameEdit->setText("Autumn");
        dialog.accept();
        return dialog.result();
    }};
    view->onProperties();
    settle();
    EXPECT_EQ(seen, "Term Setup");
    // One rename has to reach three places: the records, the grid's column header and the list of
    // terms.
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
    // Assignments start at column 4 on this level, so column 5 is index 1 in m_arrAssignments.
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

// The numbers of Class and Assignment Properties (statistics, maximum, cap and minimum) follow
// the language's decimal sign as the grid does; what is read back is the same number.
TEST_F(Dialogs, PropertiesShowNumbersWithTheLanguagesDecimalSign)
{
    Gradebook g = editorClass();
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("33.25"); // 66.5 % of 50
    g.cls.GetStudent(1).GetAssignment(0, 1, 1)->SetText("35");
    g.cls.GetStudent(1).GetAssignment(1, 1, 1)->SetText("7.5");
    open(g);
    struct Shown {
        QStringList classStatistics;
        QStringList quizStatistics;
        QStringList quizFields; // maximum, cap, minimum
    };
    // findChild looks labels up by object name, so in both dialogs each value's label must carry
    // its row's caption as its object name.
    const auto statistics = [](QDialog &dialog) {
        QStringList texts;
        for (const char *row : {"Class Avg:", "Minimum:", "Maximum:"})
            texts.append(dialog.findChild<QLabel *>(QLatin1String(row))->text());
        return texts;
    };
    ScriptedInteraction ui;
    // Reads both dialogs in the current default locale. It goes back to term 0 first, because the
    // previous run ended inside a category, where the same cell would not lead to the class.
    const auto shown = [&] {
        Shown result;
        selectTerm(0);
        selectCell(0, 0);
        ui.dialogs = {[&](QDialog &dialog) {
            result.classStatistics = statistics(dialog);
            dialog.reject();
            return dialog.result();
        }};
        view->onProperties();
        selectTerm(1);
        selectCategory(1);
        selectCell(0, 4); // Quiz
        ui.dialogs = {[&](QDialog &dialog) {
            auto &quiz = dynamic_cast<CAssignmentPropertiesDlg &>(dialog);
            result.quizStatistics = statistics(dialog);
            result.quizFields = {quiz.maxPointsEdit->text(), quiz.capEdit->text(),
                                 quiz.minimumEdit->text()};
            dialog.accept(); // unchanged: the same numbers go back
            return dialog.result();
        }};
        view->onProperties();
        settle();
        return result;
    };
    // The member copies the default locale of the moment it is built, so this must stand before
    // the first setDefault(). The destructor restores it even when a failed ASSERT leaves the test
    // early, and later tests keep their language.
    struct LocaleBack {
        QLocale before;
        ~LocaleBack() { QLocale::setDefault(before); }
    } back;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Shown english = shown();
    EXPECT_EQ(english.quizFields, (QStringList{"50.0", "0.0", "0.0"}));
    // Guards the comparison below: if the English texts held no decimal, withComma would change
    // nothing and the comma would go untested.
    const QRegularExpression decimal(QStringLiteral("\\d\\.\\d"));
    ASSERT_TRUE(english.classStatistics.join(' ').contains(decimal))
        << english.classStatistics.join(' ').toStdString();
    ASSERT_TRUE(english.quizStatistics.join(' ').contains(decimal))
        << english.quizStatistics.join(' ').toStdString();
    // Replaces a point only between two digits, so 66.5 becomes 66,5 and any other point stays.
    // The list is taken by value, which leaves the English baseline intact for the next locale.
    const auto withComma = [](QStringList texts) {
        for (QString &text : texts)
            text.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")),
                         QStringLiteral("\\1,\\2"));
        return texts;
    };
    for (const char *locale : {"de_DE", "fr_FR", "es_ES"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const Shown local = shown();
        EXPECT_EQ(local.classStatistics, withComma(english.classStatistics));
        EXPECT_EQ(local.quizStatistics, withComma(english.quizStatistics));
        EXPECT_EQ(local.quizFields, (QStringList{"50,0", "0,0", "0,0"}));
        // The run ended with OK on the Quiz, so its fields were parsed back from their local text.
        // A comma taken for a thousands separator would turn 50,0 into 500.
        const CAssignDefinition &quiz = cls().m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0];
        EXPECT_EQ(quiz.m_fMaxPoints, 50.0f);
        EXPECT_EQ(quiz.m_fCapGrade, 0.0f);
    }
}

// The Details' list of marks above the maximum writes its points as the grid does.
TEST_F(Dialogs, TheDetailsWritePointsWithTheLanguagesDecimalSign)
{
    open(editorClass()); // Homework's Essay has 10 points
    struct LocaleBack {
        QLocale before;
        ~LocaleBack() { QLocale::setDefault(before); }
    } back;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    selectTerm(1);
    selectCategory(1);
    selectCell(0, 5);
    type("12,5");
    press(Qt::Key_Return);
    // The list belongs to the column and not to the selected student: from Bob's row it still
    // names Ann.
    selectCell(1, 5);
    EXPECT_EQ(cell(0, 5), "12,5");
    EXPECT_EQ(view->detailsToolTip(), "Above the maximum of 10,0 points:\nAnn Ng: 12,5");
}

TEST_F(Dialogs, SetupDialogsCheckTheirFieldsAndKeepNotesOnlyOnOk)
{
    ScriptedInteraction ui;
    CAssignmentPropertiesDlg dialog({"Quiz", "01/02/2026", "old notes", 100, 50, 0, 0}, {});
    EXPECT_EQ(dialog.nameEdit->maxLength(), 32);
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
    // Accepted notes are held in this dialog's own values at once, before the dialog itself is
    // accepted.
    EXPECT_EQ(dialog.values().notes, "new notes");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.values().maxPoints, 40.0f);
}

TEST_F(Dialogs, NumberFieldsTakeADecimalCommaAndRefuseWhatAFloatCannotHold)
{
    struct Case {
        const char *typed;
        bool accepted;
        float value;
    };
    // The largest float is about 3.4e38, so 1e40 and -1e39 are refused although a double could
    // hold them. Spaces around a number are ignored, and inf and nan do not count as numbers.
    const Case cases[] = {{"12,5", true, 12.5f}, {"12.5", true, 12.5f}, {" 40 ", true, 40.0f},
                          {"1e40", false, 0},    {"-1e39", false, 0},   {"inf", false, 0},
                          {"nan", false, 0},     {"1,2,3", false, 0},   {"lots", false, 0}};
    for (const Case &c : cases) {
        ScriptedInteraction ui;
        CAssignmentPropertiesDlg dialog({"Quiz", "01/02/2026", "", 100, 50, 0, 0}, {});
        // Puts the text into one field at a time and resets the other two, so a refusal can only
        // come from the field under test.
        for (QLineEdit *field : {dialog.maxPointsEdit, dialog.capEdit, dialog.minimumEdit}) {
            dialog.maxPointsEdit->setText("50");
            dialog.capEdit->setText("0");
            dialog.minimumEdit->setText("0");
            field->setText(c.typed);
            // accept() leaves the result alone when it refuses, so without this reset an Accepted
            // from the previous field would hide a refusal.
            dialog.setResult(QDialog::Rejected);
            dialog.accept();
            EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed;
        }
        if (c.accepted) {
            // The minimum comes last in the loop, so it is the one field that still holds the
            // typed text.
            EXPECT_EQ(dialog.values().minimum, c.value) << c.typed;
            EXPECT_TRUE(ui.messages.isEmpty()) << c.typed;
        } else {
            // One message for each of the three fields.
            EXPECT_EQ(ui.messages, QStringList(3, "Please enter a number.")) << c.typed;
        }
    }
}

TEST_F(Dialogs, TheScaleTakesDigitsOnlyAndRisesFromFToAPlus)
{
    ScriptedInteraction ui;
    CScaleDlg dialog(LetterScale{});
    dialog.edit(0)->clear();
    // Typed key by key, because setText() would bypass the field's filtering of input; the minus
    // is dropped and the 5 stays.
    QTest::keyClicks(dialog.edit(0), "-5");
    EXPECT_EQ(dialog.edit(0)->text(), "5");

    dialog.edit(0)->setText("70"); // F above D- (54)
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui.messages, QStringList{"The threshold of D- is below the threshold of F. Each "
                                       "letter needs a threshold at least as high as the letter "
                                       "below it."});
    dialog.edit(0)->setText("54"); // equal thresholds are allowed
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.scale().thresholds()[0], 54);
}

TEST_F(Dialogs, AHandEditedAutoSaveIntervalIsKeptInRange)
{
    // Out of range values go to the nearer end. 100000000 minutes would be 6e12 ms, far beyond
    // what a timer's int interval holds. A text that is no number gives the default of 5, not 0,
    // which would switch auto-save off.
    for (const auto &[stored, read] : std::vector<std::pair<QString, int>>{
             {"100000000", 120}, {"-5", 0}, {"30", 30}, {"ten", 5}}) {
        QSettings(folder.settingsFile(), QSettings::IniFormat).setValue("Save/Time", stored);
        QuillaneSettings reread(folder.settingsFile());
        EXPECT_EQ(reread.autoSaveMinutes(), read) << stored.toStdString();
    }
}

TEST_F(Dialogs, AnAutoSaveTickWaitsForTheOneStillAsking)
{
    // An untitled gradebook: each tick asks for a file name. The teacher takes a while to
    // answer, and the timer keeps ticking meanwhile.
    class SlowTeacher : public ScriptedInteraction
    {
    public:
        QString chooseSaveFile(const QString &, const QString &, const QString &,
                               const QString &) override
        {
            ++open;
            // A tick that asked again during the wait below would enter this method a second time
            // before the first call returned, and maxOpen would reach 2.
            maxOpen = std::max(maxOpen, open);
            QTest::qWait(50); // a modal dialog runs the event loop
            --open;
            // An empty name means the teacher cancelled, so the gradebook stays untitled and a
            // later tick has to ask again.
            return {};
        }
        int open = 0, maxOpen = 0;
    } ui;
    // Set before the view is built, so that it starts with its timer running.
    settings.setAutoSaveMinutes(5);
    doc = std::make_unique<CQuillaneDoc>();
    doc->newBlank();
    view = std::make_unique<CQuillaneView>(doc.get(), settings);
    // At 1 ms many ticks fall due during each question of 50 ms, and the 200 ms below leave room
    // for several questions.
    view->autoSaveTimer()->setInterval(1);
    QTest::qWait(200);
    // The view belongs to the fixture and outlives ui, so the ticks are stopped before ui goes.
    view->autoSaveTimer()->stop();
    EXPECT_GT(ui.maxOpen, 0);
    EXPECT_EQ(ui.maxOpen, 1);
}
