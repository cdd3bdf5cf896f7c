// quillane-cli-draw: the commands of quillane-cli that draw, started by quillane-cli with its
// whole command line ("quillane-cli print ...").

#include "commands.h"
#include "runcommand.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc >= 2 && std::string(argv[1]) == "print")
        return runReportingErrors(
            [&] { runPrint(std::vector<std::string>(argv + 2, argv + argc)); });
    std::fputs("quillane-cli-draw: started by quillane-cli for its print command\n", stderr);
    return 2;
}
