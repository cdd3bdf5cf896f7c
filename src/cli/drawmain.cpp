// quillane-cli-draw: the commands of quillane-cli that draw, started by quillane-cli with its
// whole command line ("quillane-cli print ...", "quillane-cli graph ...").

#include "commands.h"
#include "runcommand.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const std::string command = argc >= 2 ? argv[1] : "";
    const std::vector<std::string> words(argv + std::min(argc, 2), argv + argc);
    if (command != "print" && command != "graph") {
        std::fputs("quillane-cli-draw: started by quillane-cli for its print and graph commands\n",
                   stderr);
        return 2;
    }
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
    if (command == "print")
        return runReportingErrors([&] { runPrint(words); });
    return runReportingErrors([&] { runGraph(words); });
}
