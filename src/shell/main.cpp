#include "cquillaneapp.h"
#include "instancechannel.h"
#include "quillanesettings.h"
#include "standardoptions.h"
#include "startupprobe.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>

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
    if (const int status = answerStandardOptions(
            argc, argv, "quillane",
            "Usage: quillane [FILE]...\n"
            "Open the gradebooks FILE (.QL2, or the older .QLB) in Quillane, the gradebook for "
            "teachers.\nA second start hands its files to the Quillane already running.\n");
        status >= 0)
        return status;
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
    QApplication::setDesktopFileName(QStringLiteral("org.example.quillane"));
    QApplication::setWindowIcon(
        QIcon(QStringLiteral(":/icons/hicolor/scalable/apps/quillane.svg")));
    // Qt adopts the user's locale for the C library too; marks are read and printed with a
    // decimal point whatever it is.
    std::setlocale(LC_NUMERIC, "C");
    // The menus' and dialogs' language: the Options dialog's choice, else the desktop's.
    Translations::install(QStringLiteral("quillane"),
                          Translations::chosenIn(QuillaneSettings::defaultFileName()));
    installStartupProbe();

    const QStringList files = QApplication::arguments().mid(1);
    InstanceChannel channel;
    if (channel.handOver(files))
        return 0; // the running Quillane has them
    // A running Quillane that is busy (a question open) answers later; wait for it rather
    // than start a second one beside it.
    if (!channel.listen() && channel.isAnswering() && channel.handOver(files, 60000))
        return 0;

    QuillaneSettings settings;
    CQuillaneApp quillane(settings);
    quillane.channel = &channel;
    if (!quillane.startUp(files))
        return 1;
    return app.exec();
}
