// quillane-cli: gradebook files from the command line.

#include "arguments.h"
#include "commands.h"
#include "drawingprogram.h"
#include "gradebookio.h"
#include "languageoption.h"
#include "runcommand.h"
#include "standardoptions.h"

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Goes to standard output when help is asked for and to standard error when no argument is given.
// The print and graph entries depend on the same macro as the hand-over in runCommand, so the text
// lists them only in a build that can run them.
const char *usageText =
    "usage: quillane-cli COMMAND ...\n"
    "  new OUT.QL2 [--course NAME --teacher NAME --credits N --terms N --term-word WORD]\n"
    "  dump FILE\n"
    "  convert IN OUT.QL2\n"
    "  info FILE\n"
    "  grades FILE [--term T] [--category G] [--letters] [--percent] [--scale F,DM,...,AP]\n"
    "  scale FILE [--preset letters|de-1-6|de-15-0|fr-20|es-10 | --bands NAME:MIN,...\n"
    "        | --points BEST,WORST[,DECIMALS]]\n"
    "  stats FILE --term T --level L --index I --assignment J\n"
    "  order FILE --mode M [--term T]\n"
    "  export FILE [--term T] (--csv OUT | --xlsx OUT)\n"
    "  report FILE --student P|all|P,Q,... [--term T] [--categories all|G,H,...]\n"
    "        [--out OUT.html|DIR] [--class-order]\n"
    "  import FILE ROSTER.csv [--separator auto|comma|semicolon|tab] [--heading yes|no]\n"
    "        [--id N] [--first N] [--last N] [--parent N] [--email N] [--home N] [--work N]\n"
    "        [--duplicates skip|add]\n"
    "        without column options, the columns its heading line names (Last Name,\n"
    "        Nachname, Nom, Apellidos, E-Mail...), else ID 1, first name 2, last name 3\n"
#ifdef QUILLANE_CLI_PRINT
    "  print FILE --out OUT.pdf (--class-summary | --student-summary) [--term T]\n"
    "        [--category G] [--students all|P,Q,...] [--class-order] [--items all|V,W,...]\n"
    "        [--page a4|letter]\n"
    "  graph FILE --out OUT.png|svg|pdf [--type 0-6] [--term T] [--category G]\n"
    "        [--students all|P,Q,...] [--class-order] [--items all|V,W,...]\n"
    "        [--width W --height H]\n"
#endif
    "  password FILE (--set NEW | --remove) [--password-file OLD]\n"
    "        NEW and OLD are files whose first line is the password\n"
    "students: positions in the class list, from 0; a list prints in the order given, all in\n"
    "  the gradebook's saved sort order (the window's), or in class order with --class-order\n"
    "options of every command:\n"
    "  --password-file FILE  an encrypted gradebook's password: the first line of FILE;\n"
    "                   without it, the password is asked on the terminal (not shown), and\n"
    "                   without a terminal the command ends with status 2\n"
    "  --language LANG  report, print and graph write their words in LANG, with its decimal\n"
    "                   sign: en (the default), de, fr or es, or a locale such as de_DE;\n"
    "                   what the other commands write is data and stays as it is\n";

// Runs the command of `words` (the command line after the program's name).
void runCommand(std::vector<std::string> words)
{
    // Each function receives the words after the command's name. Report is wrapped in a lambda
    // because runReport takes a second argument, the printout's texts, which are left at their
    // defaults here. Print and graph are not in the table: a build without the drawing program
    // answers them as unknown commands.
    const std::map<std::string, std::function<void(const std::vector<std::string> &)>> commands = {
        {"new", runNew},         {"dump", runDump},
        {"convert", runConvert}, {"info", runInfo},
        {"grades", runGrades},   {"scale", runScale},
        {"stats", runStats},     {"order", runOrder},
        {"export", runExport},   {"report", [](const auto &words) { runReport(words, {}); }},
        {"import", runImport},   {"password", runPassword},
    };
    // Must run before the first word is taken as the command: "--language de report F" then leaves
    // "report F", and the commands need not know the option.
    const std::optional<std::string> language = LanguageOption::take(words);
    // Refuses an unknown language whatever the command, so that a slip is seen at once.
    const bool translated = language && LanguageOption::languageOf(*language) != "en";
    // Can still happen although main() refuses an empty command line: "--language de" alone leaves
    // no words once the option is taken out.
    if (words.empty())
        throw UsageError("no command given (try --help)");
    const std::string &name = words.front();
    // main() looks only at the first argument, so help that follows a language option, as in
    // "--language de --help", is answered here.
    if (name == "--help" || name == "-h") {
        std::fputs(usageText, stdout);
        return;
    }
    // The words of a report in another language than English come from Qt's translations,
    // which only the drawing program loads; data (grades, exports...) is never translated.
#ifdef QUILLANE_CLI_PRINT
    if (name == "print" || name == "graph" || (name == "report" && translated))
        DrawingProgram::handOver(translated ? *language : "", words);
#else
    // A runtime_error rather than a UsageError, so the exit status is 1: the command line is
    // right, but this build cannot carry it out. With "--language en" translated is false, and the
    // report runs here.
    if (name == "report" && translated)
        throw std::runtime_error("--language needs quillane-cli-draw, which this build lacks");
#endif
    // Comes after the hand-over, so the words given to the drawing program still contain the
    // password option.
    PasswordOption::take(words);
    auto command = commands.find(name);
    // The lookup is exact and sensitive to case: "Dump" is not "dump".
    if (command == commands.end())
        throw UsageError("unknown command \"" + name + "\" (try --help)");
    // Drops the command's name, so that the gradebook's path is the first positional argument the
    // command sees.
    command->second(std::vector<std::string>(words.begin() + 1, words.end()));
}

} // namespace

// Answers version and help itself and sends everything else through runCommand. The exit status is
// 0 on success, 2 for wrong use and 1 for other failures.
int main(int argc, char **argv)
{
    // Only the first argument is tested, so a later "--version" is left to the command.
    if (argc >= 2 && std::string(argv[1]) == "--version")
        return answerStandardOptions(argc, argv, "quillane-cli", usageText);
    // Both cases print the same text, but a missing command is a wrong use: it exits with 2 and
    // keeps standard output empty for scripts.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::fputs(usageText, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    // Exceptions must not leave main(), so the command runs inside the wrapper that turns them
    // into a message and a status; argv + 1 skips the program's name.
    return runReportingErrors([&] { runCommand(std::vector<std::string>(argv + 1, argv + argc)); });
}
