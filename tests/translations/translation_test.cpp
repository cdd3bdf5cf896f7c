// The translations: how a program finds and installs them, that a translated text shows in the
// window while the untranslated ones stay English, and (once the German translation is done)
// that no window or dialog shows an English text in German.

#include "cfilewizard.h"
#include "cmainframe.h"
#include "coptionsdlg.h"
#include "cpassworddlg.h"
#include "cprintselectdlg.h"
#include "cquillanedoc.h"
#include "cscaledlg.h"
#include "cstudentpropertiesdlg.h"
#include "ctemplatedlg.h"
#include "ctipdlg.h"
#include "editortexts.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "graphdescription.h"
#include "graphpainter.h"
#include "guitestfolder.h"
#include "installpaths.h"
#include "newgradebook.h"
#include "onlylanguage.h"
#include "programwindows.h"
#include "propertydialogs.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"
#include "translatedprintouttexts.h"
#include "translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QWizard>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

namespace
{

// Removes every translator installed on the application.
void removeTranslations()
{
    useOnlyLanguage(QStringLiteral("quillane"), QString());
}

// A text as a person reads it: without its shortcut marks and markup, trimmed.
QString readable(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

void addText(std::set<QString> &texts, const QString &text)
{
    const QString shown = readable(text);
    if (shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
        texts.insert(shown);
}

void addMenuTexts(std::set<QString> &texts, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        addText(texts, action->text());
        if (QMenu *menu = action->menu()) {
            addText(texts, menu->title());
            addMenuTexts(texts, menu->actions());
        }
    }
}

// Every text a person sees in `window`: its title, menus, buttons, labels, group boxes, tabs,
// combo boxes' items and the column headers of its tables and lists.
std::set<QString> visibleTexts(QWidget &window)
{
    std::set<QString> texts;
    addText(texts, window.windowTitle());
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : widgets) {
        if (widget != &window && widget->isWindow())
            addText(texts, widget->windowTitle());
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            addMenuTexts(texts, bar->actions());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            addText(texts, button->text());
        else if (auto *label = qobject_cast<QLabel *>(widget))
            addText(texts, label->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            addText(texts, box->title());
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                addText(texts, tabs->tabText(i));
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, combo->itemText(i));
        else if (auto *wizard = qobject_cast<QWizard *>(widget))
            for (int id : wizard->pageIds())
                addText(texts, wizard->page(id)->title());
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                addText(texts, model->headerData(c, Qt::Horizontal).toString());
        }
        if (widget->isVisible() || widget == &window) {
            addText(texts, widget->toolTip());
        }
    }
    for (QAction *action : window.findChildren<QAction *>())
        addText(texts, action->text());
    return texts;
}

// What may show the same in German as in English, and why.
const QStringList allowed = {
    // Proper names.
    QStringLiteral("Quillane"),
    QStringLiteral("Renovane"),
    // The languages of the Options dialog, each in its own language.
    QStringLiteral("English"),
    QStringLiteral("Deutsch"),
    QStringLiteral("Français"),
    QStringLiteral("Español"),
    // Qt's own standard button, translated by Qt (qtbase_de.qm), is "OK" in German too.
    QStringLiteral("OK"),
    // The program's name and version, as the new-gradebook window's title.
    QStringLiteral("Quillane v" QUILLANE_SHORT_VERSION),
};

// Addresses and file names are data in every language; some month names (April, August) are
// German as they are.
bool isData(const QString &text)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int month = 1; month <= 12; ++month)
        if (text == german.standaloneMonthName(month) || text == german.monthName(month))
            return true;
    return text.startsWith(QLatin1String("https://")) ||
           text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("mailto:")) ||
           text.endsWith(QLatin1String(".QL2"));
}

class Translation : public ::testing::Test
{
protected:
    Translation() { removeTranslations(); }
    ~Translation() override { removeTranslations(); }

    ProgramWindows programs;
    QuillaneSettings &settings = programs.settings;
    GuiTestFolder &folder = programs.folder;
};

// Messages of a .ts file that are not translated yet.
int unfinishedMessages(const QString &tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("type=\"unfinished\""));
}

} // namespace

TEST_F(Translation, EnglishNeedsNoTranslationAndWinsOverLaterLanguages)
{
    EXPECT_EQ(Translations::languageFor(QStringLiteral("quillane"), QStringLiteral("en"),
                                        QStringLiteral(TEST_TRANSLATIONS)),
              QString());
    EXPECT_EQ(Translations::languageFor(QStringLiteral("quillane"), QStringLiteral("de"),
                                        QStringLiteral(TEST_TRANSLATIONS)),
              QStringLiteral("de"));
    // A language without a translation shows English.
    EXPECT_EQ(Translations::languageFor(QStringLiteral("quillane"), QStringLiteral("xx"),
                                        QStringLiteral(TEST_TRANSLATIONS)),
              QString());
}

TEST_F(Translation, TheBuildCompilesEveryLanguageOfBothPrograms)
{
    const QString staged = Translations::folder();
    ASSERT_FALSE(staged.isEmpty());
    for (const char *program : {"quillane", "renovane"})
        for (const char *language : {"de", "fr", "es"})
            EXPECT_TRUE(
                QFile::exists(QStringLiteral("%1/%2_%3.qm")
                                  .arg(staged, QLatin1String(program), QLatin1String(language))))
                << program << "_" << language;
}

TEST_F(Translation, TheWindowShowsATranslatedMenuAndEnglishWhereTheTranslationIsEmpty)
{
    ASSERT_EQ(Translations::install(QStringLiteral("quillane"), QStringLiteral("de"),
                                    QStringLiteral(TEST_TRANSLATIONS)),
              QStringLiteral("de"));
    CMainFrame frame(settings);
    QStringList menus;
    for (QAction *action : frame.menuBar()->actions())
        menus.append(action->text());
    EXPECT_TRUE(menus.contains(QStringLiteral("&Datei"))) << menus.join(u' ').toStdString();
    EXPECT_FALSE(menus.contains(QStringLiteral("&File")));
    // Left empty in the translation: English.
    EXPECT_TRUE(menus.contains(QStringLiteral("&View"))) << menus.join(u' ').toStdString();
    COptionsDlg options(5);
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Einstellungen"));

    removeTranslations();
    CMainFrame english(settings);
    EXPECT_EQ(english.menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
}

TEST_F(Translation, PrintoutsAndReportsSpeakTheProgramsLanguage)
{
    // Without a translation, word for word the model's English (every word of it).
    PrintoutTexts english;
    PrintoutTexts untranslated = translatedPrintoutTexts();
    static_assert(sizeof(PrintoutTexts) ==
                      (std::tuple_size_v<decltype(english.words())> + 1) * sizeof(std::string),
                  "every word of PrintoutTexts is in words()");
    for (size_t word = 0; word < english.words().size(); ++word)
        EXPECT_EQ(*untranslated.words()[word], *english.words()[word]);
    EXPECT_EQ(untranslated.decimalSign, ".");
    // A German desktop: the German words and the decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(Translations::install(QStringLiteral("quillane"), QStringLiteral("de")),
              QStringLiteral("de"));
    const PrintoutTexts words = translatedPrintoutTexts();
    EXPECT_EQ(words.name, "Bezeichnung");
    EXPECT_EQ(words.yearOverview, "Jahresübersicht");
    EXPECT_EQ(words.decimalSign, ",");
    removeTranslations();
}

// New gradebooks from the installed templates and the wizard start with the grading scale of
// the program's language; in English, and from a teacher's own template, with the letters.
TEST_F(Translation, NewGradebooksProposeTheLanguagesGradingScale)
{
    const QString installed =
        InstallPaths::dataPath(QStringLiteral("templates")) + QStringLiteral("/Two Semesters.QL2");
    const std::pair<const char *, const char *> cases[] = {
        {"de", "de-1-6"}, {"fr", "fr-20"}, {"es", "es-10"}, {"", "letters"}};
    for (const auto &[language, preset] : cases) {
        SCOPED_TRACE(language);
        if (*language)
            ASSERT_EQ(
                Translations::install(QStringLiteral("quillane"), QString::fromLatin1(language)),
                QString::fromLatin1(language));
        else
            removeTranslations();
        CQuillaneDoc fromTemplate;
        ASSERT_TRUE(fromTemplate.newFromTemplate(installed));
        EXPECT_EQ(fromTemplate.classRecord()->m_scale.presetId(), preset);
        CQuillaneDoc fromWizard;
        fromWizard.newFromWizard({.courseName = "Art"});
        EXPECT_EQ(fromWizard.classRecord()->m_scale.presetId(), preset);
    }
    // A German gradebook shows the German grades in letter mode: 72 % is a 2-.
    ASSERT_EQ(Translations::install(QStringLiteral("quillane"), QStringLiteral("de")),
              QStringLiteral("de"));
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.newFromTemplate(installed));
    EXPECT_EQ(doc.classRecord()->m_scale.text(72.0f), "2\u2212");
    removeTranslations();
}

TEST_F(Translation, InstalledTemplatesAndNewGradebooksSpeakTheProgramsLanguage)
{
    // A teacher's own template named as an installed one is the teacher's: it stays as it is.
    const QString installed = InstallPaths::dataPath(QStringLiteral("templates"));
    ASSERT_FALSE(installed.isEmpty());
    ASSERT_TRUE(QDir().mkpath(folder.userTemplates()));
    ASSERT_TRUE(QFile::copy(installed + QStringLiteral("/Two Semesters.QL2"),
                            folder.userTemplates() + QStringLiteral("/Two Semesters.QL2")));
    struct Case {
        QString shown;
        QString file;
        std::vector<std::string> names; // class, teacher, the terms, term 1's categories
    };
    const auto made = [](const QString &path) {
        CQuillaneDoc doc;
        EXPECT_TRUE(doc.newFromTemplate(path));
        EXPECT_FALSE(doc.IsModified());
        const CClass &cls = *doc.classRecord();
        std::vector<std::string> names = {cls.m_strClassName, cls.m_strTeacher};
        for (size_t t = 1; t < cls.m_arrTerms.size(); ++t)
            names.push_back(cls.m_arrTerms[t].m_strName);
        for (size_t g = 1; g < cls.m_arrTerms.at(1).m_arrGroups.size(); ++g)
            names.push_back(cls.m_arrTerms[1].m_arrGroups[g].m_strName);
        return names;
    };
    const auto check = [&](const QStringList &listed, const std::vector<Case> &cases) {
        CTemplateDlg dialog(CTemplateDlg::standardFolders());
        EXPECT_EQ(dialog.names(), listed);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.shown.toStdString());
            dialog.comboBox()->setCurrentText(c.shown);
            EXPECT_EQ(dialog.chosenPath(), c.file);
            EXPECT_EQ(made(dialog.chosenPath()), c.names);
        }
    };

    ASSERT_EQ(Translations::install(QStringLiteral("quillane"), QStringLiteral("de")),
              QStringLiteral("de"));
    const QString own = folder.userTemplates() + QStringLiteral("/Two Semesters.QL2");
    check({"Drei Trimester.QL2", "Two Semesters.QL2", "Vier Quartale.QL2"},
          {{"Vier Quartale.QL2",
            installed + "/Four Quarters.QL2",
            {"Neue Klasse", "Ihr Name", "Quartal 1", "Quartal 2", "Quartal 3", "Quartal 4",
             "Hausaufgaben", "Tests", "Klassenarbeiten"}},
           {"Drei Trimester.QL2",
            installed + "/Three Trimesters.QL2",
            {"Neue Klasse", "Ihr Name", "Trimester 1", "Trimester 2", "Trimester 3", "Hausaufgaben",
             "Tests", "Klassenarbeiten"}},
           {"Two Semesters.QL2",
            own,
            {"New Class", "Your Name", "Semester 1", "Semester 2", "Homework", "Quizzes", "Tests"}},
           // A typed file name is a file name, in any language.
           {"Four Quarters.QL2",
            installed + "/Four Quarters.QL2",
            {"Neue Klasse", "Ihr Name", "Quartal 1", "Quartal 2", "Quartal 3", "Quartal 4",
             "Hausaufgaben", "Tests", "Klassenarbeiten"}}});
    CQuillaneDoc blank;
    blank.newBlank();
    EXPECT_EQ(blank.classRecord()->m_strClassName, "Neue Klasse");
    CFileWizard wizard;
    EXPECT_EQ(wizard.answers().termWord, "Halbjahr");
    // The categories German teachers keep, not the templates' words.
    const std::vector<WizardCategory> categories = wizard.answers().categories;
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].name, "Hausaufgaben");
    EXPECT_EQ(categories[1].name, "Mündlich");
    EXPECT_EQ(categories[2].name, "Schriftlich");
    EXPECT_EQ(categories[2].weight, 50);

    // In English the templates are what their files hold.
    removeTranslations();
    check({"Four Quarters.QL2", "Three Trimesters.QL2", "Two Semesters.QL2"},
          {{"Four Quarters.QL2",
            installed + "/Four Quarters.QL2",
            {"New Class", "Your Name", "Quarter 1", "Quarter 2", "Quarter 3", "Quarter 4",
             "Homework", "Quizzes", "Tests"}}});
}

TEST_F(Translation, TheOptionsDialogOffersTheLanguagesAndKeepsTheChoice)
{
    COptionsDlg dialog(5);
    QComboBox *box = dialog.languageBox();
    ASSERT_EQ(box->count(), 5);
    EXPECT_EQ(box->itemText(0), QStringLiteral("System"));
    EXPECT_EQ(box->itemText(2), QStringLiteral("Deutsch"));
    EXPECT_EQ(dialog.language(), QString());
    dialog.setLanguage(QStringLiteral("fr"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Français"));
    EXPECT_EQ(dialog.language(), QStringLiteral("fr"));
    dialog.setLanguage(QStringLiteral("unknown"));
    EXPECT_EQ(dialog.language(), QString());
    // It says when the choice takes effect.
    bool told = false;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        told = told || label->text().contains(QStringLiteral("starts again"));
    EXPECT_TRUE(told);

    settings.setLanguage(QStringLiteral("es"));
    settings.sync();
    EXPECT_EQ(Translations::chosenIn(settings.fileName()), QStringLiteral("es"));
}

// Words inside German sentences that are English, or that belong to another window: none of
// them shows in German.
TEST_F(Translation, GermanWindowsHaveNoEnglishOrPrintingWordsInTheirSentences)
{
    struct Case {
        const char *window;
        QStringList words; // none of them in any text the window shows
    };
    const std::vector<Case> cases = {
        {"about", {"developers"}},
        {"credits", {"developers"}},
        {"attendance", {"absent", "present"}},
        // Reports are sent, not printed.
        {"e-mail reports", {"Drucken", "druckt"}},
        // A gradebook without a password is not protected.
        {"password", {"kennwortgeschützt", "protected"}},
    };
    ASSERT_EQ(Translations::install(QStringLiteral("quillane"), QStringLiteral("de")),
              QStringLiteral("de"));
    std::vector<ProgramWindows::Window> windows = programs.windows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        const auto found = std::find_if(windows.begin(), windows.end(), [&](const auto &w) {
            return w.name == std::string(c.window);
        });
        ASSERT_NE(found, windows.end());
        std::unique_ptr<QWidget> german = found->make();
        std::set<QString> texts = visibleTexts(*german);
        for (QLabel *label : german->findChildren<QLabel *>())
            texts.insert(readable(label->text()));
        for (const QString &text : texts)
            for (const QString &word : c.words)
                EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive))
                    << "\"" << text.toStdString() << "\" has \"" << word.toStdString() << "\"";
    }
}

// The messages that count something use the language's plural forms, and the reasons the
// gradebook's code gives (in English) are German inside German sentences.
TEST_F(Translation, GermanMessagesCountInGermanAndExplainInGerman)
{
    ASSERT_EQ(Translations::install(QStringLiteral("quillane"), QStringLiteral("de")),
              QStringLiteral("de"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // A graph of one student and one item.
    GraphInput one;
    one.matrix.rows = 1;
    one.matrix.columns = 1;
    one.matrix.values = {1500};
    one.itemNames = {QStringLiteral("Test")};
    one.studentNames = {QStringLiteral("Ann Ng")};
    one.type = 1;
    EXPECT_EQ(GraphDescription::summary(one),
              "Säulendiagramm für 1 Schüler und 1 Eintrag (Test), Werte von 0 bis 1.500. "
              "Drücken Sie die Eingabetaste für eine Tabelle der Werte.");

    struct Paste {
        int differing;
        QString says;
    };
    for (const Paste &p : {Paste{1, "1 der 30 Schüler dieser Klasse ist nicht der"},
                           Paste{2, "2 der 30 Schüler dieser Klasse sind nicht die"}})
        EXPECT_TRUE(EditorTexts::pasteIntoOtherStudents(p.differing, 30).startsWith(p.says))
            << EditorTexts::pasteIntoOtherStudents(p.differing, 30).toStdString();

    // A damaged file and a file that is not there: the reason in German.
    const QString cut = folder.path(QStringLiteral("cut.QL2"));
    {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x06\x00\x01", 3));
    }
    struct Opened {
        QString file;
        QString says;
    };
    for (const Opened &o :
         {Opened{cut, "ein Text reicht über das Ende der Datei hinaus (bei Byte "},
          Opened{folder.path(QStringLiteral("none.QL2")), "Datei oder Ordner nicht gefunden"}}) {
        ScriptedInteraction ui;
        CQuillaneDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(o.file));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].contains("\n" + o.says)) << ui.messages[0].toStdString();
    }
    QLocale::setDefault(QLocale::system());
}

// The German check below reads every window: each can be made and shows its texts.
TEST_F(Translation, EveryWindowOfTheGermanCheckShowsItsTexts)
{
    for (const ProgramWindows::Window &window : programs.windows()) {
        std::unique_ptr<QWidget> widget = window.make();
        EXPECT_FALSE(visibleTexts(*widget).empty()) << window.name;
    }
    std::unique_ptr<QWidget> frame = programs.windows().front().make();
    const std::set<QString> texts = visibleTexts(*frame);
    EXPECT_TRUE(texts.count(QStringLiteral("File"))) << "the menus are read without their &";
}

// Fails on every text that shows in English in German. Skipped while the German translation
// has unfinished messages: the translators make it pass.
TEST_F(Translation, EveryWindowAndDialogIsGermanInGerman)
{
    const int unfinished =
        unfinishedMessages(QStringLiteral(SOURCE_TRANSLATIONS "/quillane_de.ts"));
    ASSERT_GE(unfinished, 0) << "translations/quillane_de.ts is missing";
    if (unfinished > 0)
        GTEST_SKIP() << "translations/quillane_de.ts has " << unfinished
                     << " unfinished messages; this test checks the German windows once the "
                        "translation is done (docs/translating.md)";

    const std::set<QString> data = programs.gradebookNames();
    for (const ProgramWindows::Window &window : programs.windows()) {
        removeTranslations();
        std::unique_ptr<QWidget> english = window.make();
        const std::set<QString> englishTexts = visibleTexts(*english);
        english.reset();

        ASSERT_EQ(Translations::install(QStringLiteral("quillane"), QStringLiteral("de")),
                  QStringLiteral("de"));
        std::unique_ptr<QWidget> german = window.make();
        for (const QString &text : visibleTexts(*german))
            if (englishTexts.count(text) && !allowed.contains(text) && !data.count(text) &&
                !isData(text))
                ADD_FAILURE() << window.name << ": \"" << text.toStdString()
                              << "\" is English in German";
    }
}
