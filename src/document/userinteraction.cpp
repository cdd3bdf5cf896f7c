/*
 * Keeps one process-wide pointer to the installed interaction and falls back to a Qt one, built
 * when current() is first called.
 */
#include "userinteraction.h"

#include "qtuserinteraction.h"

namespace
{
UserInteraction *installed = nullptr;
}

UserInteraction &UserInteraction::current()
{
    static QtUserInteraction qtInteraction;
    return installed ? *installed : qtInteraction;
}

void UserInteraction::install(UserInteraction *interaction)
{
    installed = interaction;
}
