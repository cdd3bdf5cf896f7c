// renovane: checks the product's server for a newer version and installs it once it has
// verified it.

#include "tfrmmain.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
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
