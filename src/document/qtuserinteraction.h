/*
 * Declares the Qt side of the UserInteraction interface; the class adds no fields, so no call
 * depends on an earlier one.
 */
#pragma once

#include "userinteraction.h"

// Message boxes and dialogs of Qt, parented to the active window, captioned "Quillane".
class QtUserInteraction : public UserInteraction
{
public:
    void tell(const QString &text) override;
    void tellWithDetails(const QString &text, const QString &details) override;
    bool ask(const QString &text) override;
    SaveAnswer askToSave(const QString &text) override;
    QString chooseOpenFile(const QString &title, const QString &filter) override;
    // Empty when cancelled; otherwise the path may name an existing file, about which the user has
    // not been asked.
    QString chooseSaveFile(const QString &title, const QString &filter, const QString &proposedName,
                           const QString &defaultSuffix) override;
    int runDialog(QDialog &dialog) override;
    bool openWithDesktop(const QUrl &url) override;
    void beep() override;
};
