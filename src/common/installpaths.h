#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

// Where the programs find the files installed with them (templates, tips, the manual,
// Renovane's settings). Nothing of the build machine is compiled in: the folders are found
// at run time, in this order:
//  1. $QUILLANE_DATA_DIR, when set: an explicit choice (a build folder, a test, a copy);
//  2. share/quillane beside the program's own prefix (<prefix>/bin/../share/quillane), which
//     holds for an installed package, for `cmake --install` to any prefix and for the build
//     folder, whose bin/ and share/quillane/ are laid out the same way; for a program in the
//     package's private folder of programs (<prefix>/libexec/quillane: quillane-cli-draw),
//     <prefix>/libexec/quillane/../../share/quillane;
//  3. quillane/ in the system's XDG data folders ($XDG_DATA_DIRS: /usr/local/share,
//     /usr/share).
namespace InstallPaths
{

inline QStringList dataFolders()
{
    QStringList folders;
    const QString chosen = qEnvironmentVariable("QUILLANE_DATA_DIR");
    if (!chosen.isEmpty())
        folders.append(QDir::cleanPath(chosen));
    const QString programs = QCoreApplication::applicationDirPath();
    folders.append(QDir::cleanPath(programs + QStringLiteral("/../share/quillane")));
    if (QFileInfo(programs).fileName() == QLatin1String("quillane"))
        folders.append(QDir::cleanPath(programs + QStringLiteral("/../../share/quillane")));
    // The user's own data folder holds what the teacher made (templates), never what was
    // installed, so it is left out.
    const QString own =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/quillane"));
    for (const QString &folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("quillane"),
                                   QStandardPaths::LocateDirectory))
        if (QDir::cleanPath(folder) != own)
            folders.append(QDir::cleanPath(folder));
    folders.removeDuplicates();
    return folders;
}

// The first installed file or folder at `relative` (such as "help/index.html"), or an empty
// text when none is installed.
inline QString dataPath(const QString &relative)
{
    for (const QString &folder : dataFolders()) {
        const QString path = folder + QLatin1Char('/') + relative;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

} // namespace InstallPaths
