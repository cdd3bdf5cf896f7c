#pragma once

#include <functional>

class QTextBrowser;
class QUrl;

// Opens the program's manual at its first page, as every Help button and command does: in the
// desktop's browser, or in a help window of our own when the desktop cannot open it.
void openHelp();

// How the manual is handed to the desktop; tests replace it. True when the desktop took it.
void setHelpUrlOpener(std::function<bool(const QUrl &)> opener);
// The help window of our own while it is open, or null.
QTextBrowser *helpWindow();
