#pragma once

#include "userinteraction.h"

#include <QString>

#include <string>

// The two short words the editor's parts (and the roster's dialogs) use everywhere.

// A record's text (UTF-8) as the window shows it.
inline QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Where every message, question and dialog goes (UserInteraction::current()).
inline UserInteraction &ui()
{
    return UserInteraction::current();
}
