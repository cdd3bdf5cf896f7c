// quillane-cli-draw: the commands of quillane-cli that draw, started by quillane-cli with its
// whole command line ("quillane-cli print ...", "quillane-cli graph ...").

#include "commands.h"
#include "runcommand.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const std::string command = argc >= 2 ? argv[1] : "";
    const std::vector<std::string> words(argv + std::min(argc, 2), argv + argc);
    if (command == "print")
        return runReportingErrors([&] { runPrint(words); });
    if (command == "graph")
        return runReportingErrors([&] { runGraph(words); });
    std::fputs("quillane-cli-draw: started by quillane-cli for its print and graph commands\n",
               stderr);
    return 2;
}
