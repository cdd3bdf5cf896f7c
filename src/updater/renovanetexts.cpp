/*
 * Builds the longer texts that the wizard's pages and message boxes show, filling in versions,
 * names and paths after translation. Each function translates anew when called, so a translator
 * must be installed before the window asks for its texts; one installed later does not change a
 * label already filled.
 */
#include "renovanetexts.h"

#include <QCoreApplication>

namespace RenovaneTexts
{

QString welcome()
{
    return QCoreApplication::translate(
        "RenovaneTexts",
        "This wizard will allow you to check for software updates and download and "
        "install a newer version is found.\r\n\r\nTo get started click the next "
        "button after establishing an internet connection.\r\n\r\nNote: After "
        "clicking next this wizard will attempt to connect to the server and check "
        "for updates. No information will be sent to the server about your system "
        "or software.");
}

QString errorIntroduction()
{
    return QCoreApplication::translate("RenovaneTexts",
                                       "An error has occurred! (maybe)\r\n\r\nBelow is "
                                       "information that wil help you and the software "
                                       "vender diagnose the problem.");
}

QString updateAvailable(const QString &installed, const QString &current, const QString &whatsNew)
{
    // The three values go in through a single arg() call, which replaces all markers in one pass.
    // Chained calls would also replace a "%2" or "%3" that happens to stand in the server's text.
    // That text is cut to its first 65536 characters (64 * 1024), so a huge entry cannot swamp the
    // label.
    return QCoreApplication::translate("RenovaneTexts",
                                       "You have version %1. The current version is %2. There is "
                                       "an update available.\n\r\n\rWhats New?\n\r%3\n\r\n\rTo "
                                       "begin the download press the next button.")
        .arg(installed, current, whatsNew.left(maxWhatsNewChars));
}

QString noUpdate(const QString &installed, const QString &current)
{
    // The server's version is inserted in the same single pass, so a percent sign in it stays as
    // it is.
    return QCoreApplication::translate("RenovaneTexts",
                                       "You have version %1. The current version is %2. There is "
                                       "no update available.\n\r\n\rPress the exit button to "
                                       "quit the renovane.")
        .arg(installed, current);
}

QString launchQuestion(const QString &programName)
{
    return QCoreApplication::translate("RenovaneTexts",
                                       "The program has finished downloading. Would you like to "
                                       "launch the setup program? Please be sure all instances "
                                       "of %1 are closed if you choose to launch the setup "
                                       "program.")
        .arg(programName);
}

QString reinstallNote(const QString &programName, const QString &installer)
{
    // A path may hold a percent sign and a digit; with both values given to one arg() call it is
    // shown unchanged.
    return QCoreApplication::translate("RenovaneTexts",
                                       "If you ever need to reinstall %1 you may run the following "
                                       "file:\n\r\n\r%2")
        .arg(programName, installer);
}

QString installLater(const QString &installer)
{
    // The path is shown in full because the installer stays in the download folder when the user
    // declines to start it.
    return QCoreApplication::translate("RenovaneTexts",
                                       "To install later please run the following file:\n\r\n\r%1")
        .arg(installer);
}

QString installerChanged()
{
    // The text says that the installer was deleted, so whoever shows it must also remove the file;
    // TfrmMain::Error() does that.
    return QCoreApplication::translate("RenovaneTexts",
                                       "The update could not be verified: the installer was "
                                       "changed after it was checked. It was deleted and not "
                                       "started.");
}

} // namespace RenovaneTexts
