#include "translatedprintouttexts.h"

#include <QCoreApplication>
#include <QLocale>

PrintoutTexts translatedPrintoutTexts()
{
    PrintoutTexts words;
    // Each English word is its own key: the words are written once, in PrintoutTexts.
    for (std::string *word : words.words())
        *word = QCoreApplication::translate("PrintoutTexts", word->c_str()).toStdString();
    words.decimalSign = QString(QLocale().decimalPoint()).toStdString();
    return words;
}
