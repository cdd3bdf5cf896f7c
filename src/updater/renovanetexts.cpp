#include "renovanetexts.h"

namespace RenovaneTexts
{

QString welcome()
{
    return QStringLiteral(
        "This wizard will allow you to check for software updates and download and "
        "install a newer version is found.\r\n\r\nTo get started click the next "
        "button after establishing an internet connection.\r\n\r\nNote: After "
        "clicking next this wizard will attempt to connect to the server and check "
        "for updates. No information will be sent to the server about your system "
        "or software.");
}

QString errorIntroduction()
{
    return QStringLiteral("An error has occurred! (maybe)\r\n\r\nBelow is "
                          "information that wil help you and the software "
                          "vender diagnose the problem.");
}

QString updateAvailable(const QString &installed, const QString &current, const QString &whatsNew)
{
    return QStringLiteral("You have version ") + installed +
           QStringLiteral(". The current version is ") + current +
           QStringLiteral(". There is an update available.") + QStringLiteral("\n\r\n\r") +
           QStringLiteral("Whats New?") + QStringLiteral("\n\r") + whatsNew.left(maxWhatsNewChars) +
           QStringLiteral("\n\r\n\r") +
           QStringLiteral("To begin the download press the next button.");
}

QString noUpdate(const QString &installed, const QString &current)
{
    return QStringLiteral("You have version ") + installed +
           QStringLiteral(". The current version is ") + current +
           QStringLiteral(". There is no update available.") + QStringLiteral("\n\r\n\r") +
           QStringLiteral("Press the exit button to quit the renovane.");
}

QString launchQuestion(const QString &programName)
{
    return QStringLiteral("The program has finished downloading. Would you like to "
                          "launch the setup program? Please be sure all instances "
                          "of ") +
           programName + QStringLiteral(" are closed if you choose to launch the setup program.");
}

QString reinstallNote(const QString &programName, const QString &installer)
{
    return QStringLiteral("If you ever need to reinstall ") + programName +
           QStringLiteral(" you may run the following file:") + QStringLiteral("\n\r\n\r") +
           installer;
}

QString installLater(const QString &installer)
{
    return QStringLiteral("To install later please run the following file:\n\r\n\r") + installer;
}

QString installerChanged()
{
    return QStringLiteral("The update could not be verified: the installer was "
                          "changed after it was checked. It was deleted and not "
                          "started.");
}

} // namespace RenovaneTexts
