#pragma once

#include <QString>

// What Renovane's pages and questions say, apart from the controls' own labels.
namespace RenovaneTexts
{
// The most of the server's "what is new" that is shown.
inline constexpr int maxWhatsNewChars = 64 * 1024;

QString welcome();
QString errorIntroduction();
QString updateAvailable(const QString &installed, const QString &current, const QString &whatsNew);
QString noUpdate(const QString &installed, const QString &current);
// Asked once the installer is downloaded and verified.
QString launchQuestion(const QString &programName);
QString reinstallNote(const QString &programName, const QString &installer);
QString installLater(const QString &installer);
QString installerChanged();
} // namespace RenovaneTexts
