#pragma once

#include <QString>

class QDialog;
class QUrl;
class QWidget;

// The one way the program talks to the teacher in message boxes, questions, file dialogs
// and modal dialogs. The program installs the Qt implementation; tests install one that
// records what was shown and answers from a script.
class UserInteraction
{
public:
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~UserInteraction() = default;

    // A message with an OK button.
    virtual void tell(const QString &text) = 0;
    // A message of one or two sentences, with what a technician would want to read (a program's
    // own output, say) behind a Show Details button.
    virtual void tellWithDetails(const QString &text, const QString &details) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool ask(const QString &text) = 0;
    // "Save changes?" with Yes, No and Cancel.
    virtual SaveAnswer askToSave(const QString &text) = 0;
    // Empty when cancelled.
    virtual QString chooseOpenFile(const QString &title, const QString &filter) = 0;
    // Empty when cancelled. The dialog confirms before an existing file is replaced.
    // A save file chooser that does not ask about replacing: the caller asks about the file it
    // really writes.
    virtual QString chooseSaveFile(const QString &title, const QString &filter,
                                   const QString &proposedName, const QString &defaultSuffix) = 0;
    // Runs a modal dialog and gives its result (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog &dialog) = 0;
    // Hands a file or address to the desktop's program for it; false when none could start.
    virtual bool openWithDesktop(const QUrl &url) = 0;
    virtual void beep() = 0;

    // The implementation in use; the Qt one unless another was installed.
    static UserInteraction &current();
    // Installs `interaction` (not owned); nullptr goes back to the Qt implementation.
    static void install(UserInteraction *interaction);
};
