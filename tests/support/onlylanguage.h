#pragma once

#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// Removes every translator installed on the application (they are its children), then
// installs `program`'s translation to `language` (none for English, an empty `language`).
// Returns the language installed.
inline QString useOnlyLanguage(const QString &program, const QString &language)
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::system());
    Translations::current().clear();
    return language.isEmpty() ? QString() : Translations::install(program, language);
}
