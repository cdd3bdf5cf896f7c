#pragma once

#include "commandid.h"

#include <QString>

#include <array>

class CMainFrame;
class QAction;
struct CommandContext;

// The actions of the command table, one a command, owned by the main window. They are made
// once; their enabled, checked and text states follow the rules of their rows.
class CommandActions
{
public:
    explicit CommandActions(CMainFrame &frame);

    QAction *action(CommandId id) const { return m_actions[static_cast<int>(id)]; }
    // The action with this object name ("actionSave", ...), or null.
    QAction *find(const QString &name) const;
    // Applies every row's enable, check and text rules.
    void update(const CommandContext &context);

private:
    std::array<QAction *, commandCount> m_actions{};
};
