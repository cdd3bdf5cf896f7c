/*
 * Stands in for the user: messages are recorded, and questions, file choosers and dialogs take
 * their replies from queues, first in, first out. A request that finds its queue empty fails the
 * test but still gets a harmless reply (no, cancel or reject), so the program under test can carry
 * on.
 */
#include "scriptedinteraction.h"

#include <gtest/gtest.h>

namespace
{
template <typename T> T next(std::deque<T> &queue, const char *what, T fallback)
{
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected " << what;
        return fallback;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

ScriptedInteraction::ScriptedInteraction()
{
    install(this);
}

ScriptedInteraction::~ScriptedInteraction()
{
    // Uninstalled before the checks and before the members go, so nothing can reach a
    // half-destroyed script.
    install(nullptr);
    EXPECT_TRUE(answers.empty()) << "unused answers";
    EXPECT_TRUE(fileNames.empty()) << "unused file names";
    EXPECT_TRUE(dialogs.empty()) << "unused dialog handlers";
}

void ScriptedInteraction::tell(const QString &text)
{
    messages.append(text);
}

void ScriptedInteraction::tellWithDetails(const QString &text, const QString &moreText)
{
    messages.append(text);
    details.append(moreText);
}

bool ScriptedInteraction::ask(const QString &text)
{
    messages.append(text);
    return next(answers, ("question: " + text.toStdString()).c_str(), false);
}

UserInteraction::SaveAnswer ScriptedInteraction::askToSave(const QString &text)
{
    messages.append(text);
    return next(saveAnswers, "save question", SaveAnswer::Cancel);
}

QString ScriptedInteraction::chooseOpenFile(const QString &, const QString &)
{
    return next(fileNames, "open dialog", QString());
}

QString ScriptedInteraction::chooseSaveFile(const QString &, const QString &,
                                            const QString &proposedName, const QString &)
{
    saveTitles.append(proposedName);
    return next(fileNames, "save dialog", QString());
}

int ScriptedInteraction::runDialog(QDialog &dialog)
{
    // The handler leaves the queue before it runs, so a dialog opened from inside it gets the next
    // handler.
    DialogHandler handler = next(dialogs, "dialog", DialogHandler());
    return handler ? handler(dialog) : QDialog::Rejected;
}
