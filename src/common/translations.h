#pragma once

#include "installpaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages of the user interface and how a program loads its translations.
//
// Each program has one compiled translation per language, <program>_<language>.qm (such as
// quillane_de.qm), in translations/ of the data folder (InstallPaths: share/quillane beside the
// program, in the build folder too). English is the source language: it has no file. A text
// that a translation leaves empty shows in English.
namespace Translations
{

// The languages the Options dialog offers: the code stored in the settings (empty: the
// desktop's language) and the language's own name.
struct Language {
    const char *code;
    const char *name; // its own name, not translated; empty: the "System" entry
};
inline constexpr Language languages[] = {
    {"", ""}, {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}};

// Where the settings keep the choice: section and key of Quillane's INI file, which Renovane
// reads too.
inline constexpr const char *settingsKey = "Display/Language";

// The languages to look for, most wanted first: the chosen one, or the desktop's
// (LANGUAGE, LC_MESSAGES, LANG; QLocale::system() reads them).
inline QStringList wantedLanguages(const QString &chosen)
{
    if (!chosen.isEmpty())
        return {chosen};
    QStringList wanted;
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString language = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        if (!language.isEmpty() && language != QLatin1String("C") && !wanted.contains(language))
            wanted.append(language);
    }
    return wanted;
}

// The folder of the program's compiled translations, or empty when none is installed.
inline QString folder()
{
    return InstallPaths::dataPath(QStringLiteral("translations"));
}

// The language whose translation the program shows: the first wanted language that is English
// or has a translation of `program`; empty for English.
inline QString languageFor(const QString &program, const QString &chosen,
                           const QString &translationFolder = folder())
{
    for (const QString &language : wantedLanguages(chosen)) {
        if (language == QLatin1String("en"))
            return QString();
        if (!translationFolder.isEmpty() &&
            QFileInfo::exists(translationFolder + QLatin1Char('/') + program + QLatin1Char('_') +
                              language + QStringLiteral(".qm")))
            return language;
    }
    return QString();
}

// The language of the translation installed last, empty for English.
inline QString &current()
{
    static QString language;
    return language;
}

// The installed file written for the program's language, such as "help/de/index.html" for
// `localised` "help/%1/index.html"; the English one at `relative` where there is none.
inline QString localisedDataPath(const QString &localised, const QString &relative)
{
    if (!current().isEmpty())
        if (const QString path = InstallPaths::dataPath(localised.arg(current())); !path.isEmpty())
            return path;
    return InstallPaths::dataPath(relative);
}

// Installs the translation of `program` ("quillane", "renovane") and Qt's own (qtbase_<lang>)
// for the chosen language (empty: the desktop's) on the running application. Returns the
// language installed, empty for English. The translators live as long as the application.
inline QString install(const QString &program, const QString &chosen,
                       const QString &translationFolder = folder())
{
    const QString language = languageFor(program, chosen, translationFolder);
    current() = language;
    if (language.isEmpty())
        return language;
    auto *own = new QTranslator(QCoreApplication::instance());
    if (own->load(program + QLatin1Char('_') + language, translationFolder))
        QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Month and day names (the attendance calendar) and dates speak the program's language
    // too, when the desktop's locale is of another one.
    if (QLocale::system().language() != QLocale(language).language())
        QLocale::setDefault(QLocale(language));
    return language;
}

// The language chosen in a settings file of Quillane (empty: the desktop's).
inline QString chosenIn(const QString &settingsFile)
{
    return QSettings(settingsFile, QSettings::IniFormat)
        .value(QString::fromLatin1(settingsKey))
        .toString();
}

} // namespace Translations
