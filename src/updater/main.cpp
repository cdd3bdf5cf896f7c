// renovane: checks the product's server for a newer version and installs it once it has
// verified it.

#include "standardoptions.h"
#include "tfrmmain.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const int status = answerStandardOptions(
            argc, argv, "renovane",
            "Usage: renovane\n"
            "Look for a newer version of Quillane on its server, and download and install it "
            "once\nits signature and checksum are verified.\n");
        status >= 0)
        return status;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        std::fputs("renovane: no graphical display found; run it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Renovane"));
    QApplication::setOrganizationName(QStringLiteral("Renovane"));
    TfrmMain window(QCoreApplication::applicationDirPath(),
                    QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    if (!window.FormCreate())
        return 1;
    if (const QScreen *screen = window.screen()) // centred on the screen
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
