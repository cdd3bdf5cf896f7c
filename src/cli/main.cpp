// quillane-cli: gradebook files from the command line.

#include "commands.h"
#include "drawingprogram.h"
#include "runcommand.h"
#include "standardoptions.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

const char *usageText =
    "usage: quillane-cli COMMAND ...\n"
    "  new OUT.QL2 [--course NAME --teacher NAME --credits N --terms N --term-word WORD]\n"
    "  dump FILE\n"
    "  convert IN OUT.QL2\n"
    "  info FILE\n"
    "  grades FILE [--term T] [--category G] [--letters] [--percent] [--scale F,DM,...,AP]\n"
    "  stats FILE --term T --level L --index I --assignment J\n"
    "  order FILE --mode M [--term T]\n"
    "  export FILE [--term T] (--csv OUT | --xlsx OUT)\n"
    "  report FILE --student P [--term T] [--categories all|G,H,...]\n"
    "  import FILE ROSTER.csv [--heading yes|no] [--id N] [--first N] [--last N] [--parent N]\n"
    "        [--email N] [--home N] [--work N] [--duplicates skip|add]\n"
#ifdef QUILLANE_CLI_PRINT
    "  print FILE --out OUT.pdf (--class-summary | --student-summary) [--term T]\n"
    "        [--category G] [--students all|P,Q,...] [--items all|V,W,...] [--page a4|letter]\n"
    "  graph FILE --out OUT.png|svg|pdf [--type 0-6] [--term T] [--category G]\n"
    "        [--students all|P,Q,...] [--items all|V,W,...] [--width W --height H]\n"
#endif
    ;

} // namespace

int main(int argc, char **argv)
{
    const std::map<std::string, std::function<void(const std::vector<std::string> &)>> commands = {
        {"new", runNew},       {"dump", runDump},     {"convert", runConvert},
        {"info", runInfo},     {"grades", runGrades}, {"stats", runStats},
        {"order", runOrder},   {"export", runExport}, {"report", runReport},
        {"import", runImport},
    };

    if (argc >= 2 && std::string(argv[1]) == "--version")
        return answerStandardOptions(argc, argv, "quillane-cli", usageText);
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::fputs(usageText, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
#ifdef QUILLANE_CLI_PRINT
    if (std::string(argv[1]) == "print" || std::string(argv[1]) == "graph")
        return runReportingErrors([&] { DrawingProgram::handOver(argv); });
#endif
    auto command = commands.find(argv[1]);
    if (command == commands.end()) {
        std::fprintf(stderr, "quillane-cli: unknown command \"%s\" (try --help)\n", argv[1]);
        return 2;
    }
    return runReportingErrors(
        [&] { command->second(std::vector<std::string>(argv + 2, argv + argc)); });
}
