#pragma once

#include "commandid.h"

#include <utility>
#include <vector>

// One entry of a menu or of the tool bar: a command, a separator, or one of the few entries
// that are not commands of the table.
struct MenuItem {
    enum Kind { Command, Separator, Submenu, RecentFiles, ToolBarToggle, StatusBarToggle };

    // Not explicit, so that a layout lists its commands plainly.
    MenuItem(CommandId id) : command(id) {}
    MenuItem(Kind itemKind) : kind(itemKind) {}
    MenuItem(const char *submenuTitle, std::vector<CommandId> commands)
        : kind(Submenu), title(submenuTitle), submenu(std::move(commands))
    {
    }

    Kind kind = Command;
    CommandId command = CommandId::New;
    const char *title = nullptr; // a submenu's, translated in the context "CMainFrame"
    std::vector<CommandId> submenu;
};

// A menu of the menu bar.
struct MenuLayout {
    // The Window menu lists the open windows; the Help menus get the tip of the day.
    enum Role { Plain, Window, Help };

    const char *title; // translated in the context "CMainFrame"
    std::vector<MenuItem> items;
    Role role = Plain;
};

// The menus while no gradebook is open, and while one is.
std::vector<MenuLayout> menusWithoutGradebook();
std::vector<MenuLayout> menusWithGradebook();
std::vector<MenuItem> toolBarLayout();
// Commands that no menu shows, reached by their keys only.
std::vector<CommandId> keyOnlyCommands();
