#include "cmainframe.h"

#include <QApplication>
#include <QScreen>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace
{
// Qt aborts in its platform plugin without a display; say what to do instead.
bool hasDisplay()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs("quillane: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not "
                   "set).\nStart Quillane from a desktop session, or without one under a "
                   "virtual display:\n  xvfb-run -a quillane\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillane"));
    QApplication::setOrganizationName(QStringLiteral("Quillane"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLANE_VERSION));
    // Qt adopts the user's locale for the C library too; marks are read and printed with a
    // decimal point whatever it is.
    std::setlocale(LC_NUMERIC, "C");

    CMainFrame frame;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.show();

    const QStringList arguments = QApplication::arguments().mid(1);
    for (const QString &path : arguments)
        if (!frame.openGradebook(path))
            return 1;
    frame.newGradebook();
    return app.exec();
}
