#pragma once

#include "userinteraction.h"

#include <QDialog>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Answers the program's questions and dialogs from a script, and records every message.
// Installed for as long as it lives.
class ScriptedInteraction : public UserInteraction
{
public:
    using DialogHandler = std::function<int(QDialog &)>;

    ScriptedInteraction();
    ~ScriptedInteraction() override;

    std::deque<bool> answers;           // for ask()
    std::deque<SaveAnswer> saveAnswers; // for askToSave()
    std::deque<QString> fileNames;      // for both file choosers; "" cancels
    std::deque<DialogHandler> dialogs;  // for runDialog()
    QStringList messages;               // every text told or asked, in order
    QStringList details;                // the details of messages told with them, in order
    QStringList saveTitles;             // proposed names of the save dialogs
    QList<QUrl> opened;                 // what was handed to the desktop
    bool desktopOpens = true;           // whether the desktop has a program for it
    int beeps = 0;

    void tell(const QString &text) override;
    void tellWithDetails(const QString &text, const QString &details) override;
    bool ask(const QString &text) override;
    SaveAnswer askToSave(const QString &text) override;
    QString chooseOpenFile(const QString &title, const QString &filter) override;
    QString chooseSaveFile(const QString &title, const QString &filter, const QString &proposedName,
                           const QString &defaultSuffix) override;
    int runDialog(QDialog &dialog) override;
    bool openWithDesktop(const QUrl &url) override
    {
        opened.append(url);
        return desktopOpens;
    }
    void beep() override { ++beeps; }
};
