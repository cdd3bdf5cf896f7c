#include "help.h"

#include "userinteraction.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace
{
// The manual installed beside the program's data, or the one in the source tree when the
// program runs from its build folder.
QString manualPath()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {
        programDir + QStringLiteral("/../share/quillane/help/index.html"),
        QStringLiteral(QUILLANE_SOURCE_SHARE "/help/index.html"),
    };
    for (const QString &candidate : candidates)
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    return QString();
}
} // namespace

void openHelp()
{
    const QString path = manualPath();
    if (path.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        UserInteraction::current().tell(
            QCoreApplication::translate("Help", "The Quillane manual could not be opened."));
}
