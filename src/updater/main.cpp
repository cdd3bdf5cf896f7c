// renovane: checks the product's server for a newer version and installs it once it has
// verified it.

#include "installpaths.h"
#include "standardoptions.h"
#include "tfrmmain.h"
#include "translations.h"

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
    // The language chosen in Quillane's Options (its settings file), else the desktop's.
    Translations::install(QStringLiteral("renovane"),
                          Translations::chosenIn(QStandardPaths::writableLocation(
                                                     QStandardPaths::GenericConfigLocation) +
                                                 QStringLiteral("/Quillane/Quillane.ini")));
    // The settings installed with the product (share/quillane/renovane.ini); what Renovane
    // writes goes to ~/.config/Renovane, what it downloads to ~/.cache/Renovane.
    const QString installed = InstallPaths::dataPath(QStringLiteral("renovane.ini"));
    if (installed.isEmpty()) {
        std::fputs("renovane: its settings file renovane.ini is not installed (looked in "
                   "share/quillane beside the program and in the system's data folders; "
                   "QUILLANE_DATA_DIR names another folder).\n",
                   stderr);
        return 1;
    }
    TfrmMain window(installed, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                    QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    if (!window.FormCreate())
        return 1;
    if (const QScreen *screen = window.screen()) // centred on the screen
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
