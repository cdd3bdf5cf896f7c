// quillane-cli-draw: the commands of quillane-cli that need Qt's GUI library, started by
// quillane-cli with their command line ("quillane-cli [--language LANG] print ...",
// "... graph ...", "... report ..."): print and graph draw, and report runs here when its words
// are wanted in another language than English, as they come from Qt's translations.

#include "commands.h"
#include "gradebookio.h"
#include "languageoption.h"
#include "runcommand.h"
#include "standardoptions.h"
#include "translatedprintouttexts.h"
#include "translations.h"

#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
const char *usageText =
    "usage: quillane-cli-draw [--language LANG] (print | graph | report) FILE ...\n"
    "The commands of quillane-cli that need Qt's GUI library, which quillane-cli starts with\n"
    "their command line: print draws printouts into a PDF, graph draws the graph into a PNG,\n"
    "SVG or PDF file, and report writes students' reports when --language asks for another\n"
    "language than English (the words come from Qt's translations; in English quillane-cli\n"
    "writes reports itself). Their options: quillane-cli --help.\n";

// Installs the translation of `given` (a language or a locale, as --language takes it) and
// makes its locale the one numbers and dates are written in. English keeps the model's own
// words, the point and the neutral C locale's dates, whatever the environment's language is:
// scripts get the same output everywhere.
PrintoutTexts wordsIn(const std::string &given)
{
    const std::string language = given.empty() ? "en" : LanguageOption::languageOf(given);
    if (language == "en") {
        QLocale::setDefault(QLocale::c());
        return {};
    }
    if (Translations::install(QStringLiteral("quillane"), QString::fromStdString(language))
            .isEmpty())
        throw std::runtime_error("the translation for --language " + given + " is not installed");
    // The language part in lower case, so that "DE_de" reads as "de_de".
    QLocale::setDefault(QLocale(QString::fromStdString(language + given.substr(language.size()))));
    return translatedPrintoutTexts();
}
} // namespace

int main(int argc, char **argv)
{
    // Only as the first word: a command's own words are the command's.
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "--version"))
        return answerStandardOptions(2, argv, "quillane-cli-draw", usageText);
    std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    std::string language;
    if (words.size() >= 2 && words[0] == "--language") {
        language = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    const std::string command = words.empty() ? "" : words.front();
    if (command != "print" && command != "graph" && command != "report") {
        std::fputs("quillane-cli-draw: started by quillane-cli for its print, graph and report "
                   "commands\n",
                   stderr);
        return 2;
    }
    words.erase(words.begin());
    // Drawn as for a printer, so no display is needed; Qt's own notices about the desktop
    // session are no concern of a command that writes a file.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "quillane-cli: %s\n", qPrintable(text));
    });
    int qtArgc = 1;
    char name[] = "quillane-cli";
    char *qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    return runReportingErrors([&] {
        PasswordOption::take(words);
        const PrintoutTexts texts = wordsIn(language);
        if (command == "print")
            runPrint(words, texts);
        else if (command == "report")
            runReport(words, texts);
        else
            runGraph(words);
    });
}
