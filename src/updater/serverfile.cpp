/*
 * Decides whether the values in a server file have a form that can be used, and returns the first
 * reason against them as a translated text. A key that is absent passes; one that is present must
 * hold a usable value.
 */
#include "serverfile.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace ServerFile
{

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https"));
}

QString unusableValue(const IniFile &server)
{
    const QString options = QStringLiteral("Options");
    for (const char *key : {"Server_File", "Server_Update"}) {
        const QString name = QString::fromLatin1(key);
        // A key that is present but empty is refused, since an empty text has no host.
        if (server.contains(options, name) && !isWebAddress(server.value(options, name)))
            return QCoreApplication::translate("ServerFile", "%1 is not an http or https address")
                .arg(name);
    }
    if (server.contains(options, QStringLiteral("Program_Name"))) {
        const QString name = server.value(options, QStringLiteral("Program_Name"));
        const bool pathLike = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                              name == QStringLiteral(".") || name == QStringLiteral("..") ||
                              std::any_of(name.begin(), name.end(), [](QChar c) {
                                  // Control characters include tabs and line breaks.
                                  return c.category() == QChar::Other_Control;
                              });
        // A name of 64 characters passes, one of 65 does not.
        if (name.trimmed().isEmpty() || name.size() > maxProgramNameChars || pathLike)
            return QCoreApplication::translate(
                       "ServerFile", "Program_Name is not a plain name of at most %1 characters")
                .arg(maxProgramNameChars);
    }
    return QString();
}

} // namespace ServerFile
