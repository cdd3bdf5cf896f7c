/*
 * Describes the menus, the tool bar and the key-only commands as plain data; no action or widget
 * is made here. Each function builds a new list and returns it by value, and the endings that two
 * menus share are constants copied in. Titles are only marked for translation, so whoever builds
 * the menus has to translate them.
 */
#include "menulayout.h"

#include <QtGlobal>

namespace
{

using enum CommandId;
// Stands before the endings because they copy it, and constants in one file are initialised in the
// order they are written. They are filled at program start, so the functions below must not be
// called from another file's static initialiser.
const MenuItem separator(MenuItem::Separator);
// The recent files and Exit close both File menus.
const std::vector<MenuItem> fileMenuEnd = {MenuItem::RecentFiles, separator, Exit};
// Both View menus end with what shows the tool bar and the status bar.
const std::vector<MenuItem> viewMenuEnd = {MenuItem::ToolBarToggle, MenuItem::StatusBarToggle};

// `items` is a copy, so the shared ending stays as it is. The endings do not begin with a
// separator: a caller with entries of its own puts one last, as in New, Open, PrintSetup,
// separator, then RecentFiles, separator, Exit.
std::vector<MenuItem> joined(std::vector<MenuItem> items, const std::vector<MenuItem> &end)
{
    items.insert(items.end(), end.begin(), end.end());
    return items;
}

} // namespace

// Help has HelpTopicsMain here and HelpTopics while a gradebook is open. LookForUpdate sits in
// Help here because there is no Internet menu to hold it.
std::vector<MenuLayout> menusWithoutGradebook()
{
    return {
        {QT_TRANSLATE_NOOP("CMainFrame", "&File"),
         joined({New, Open, PrintSetup, separator}, fileMenuEnd)},
        {QT_TRANSLATE_NOOP("CMainFrame", "&View"), viewMenuEnd},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Help"),
         {HelpTopicsMain, LookForUpdate, About},
         MenuLayout::Help},
    };
}

// A command may stand in more than one menu: SendGradebook and SendReports are in both File and
// Internet. A title followed by a braced list makes a submenu, as under Sort; it holds command ids
// only, so it can have neither separators nor further submenus. The Window menu has no entries of
// its own, just its role.
std::vector<MenuLayout> menusWithGradebook()
{
    return {
        {QT_TRANSLATE_NOOP("CMainFrame", "&File"),
         joined({New, Open, Close, separator, Save, SaveAs, ChangePassword, separator, Import,
                 Export, separator, Print, PrintPreview, PrintSetup, separator, SendGradebook,
                 SendReports, separator},
                fileMenuEnd)},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Edit"),
         {Undo, Redo, separator, Append, Delete, separator, ClearFields, Cut, Copy, CopyStudent,
          Paste, separator, MoveUp, MoveDown, separator, CopyCategories, separator, UpdateNow}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&View"),
         joined({ClassInformation, Properties, separator, Percent, GradingScaleCommand, Scale,
                 separator},
                viewMenuEnd)},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Student"),
         {StudentProperties, Attendance, separator, DropLowest, DropHighest}},
        {QT_TRANSLATE_NOOP("CMainFrame", "S&ort"),
         {{QT_TRANSLATE_NOOP("CMainFrame", "Sort by &ID"), {SortIdAscending, SortIdDescending}},
          {QT_TRANSLATE_NOOP("CMainFrame", "Sort by &First Name"),
           {SortFirstAscending, SortFirstDescending}},
          {QT_TRANSLATE_NOOP("CMainFrame", "Sort by &Last Name"),
           {SortLastAscending, SortLastDescending}},
          {QT_TRANSLATE_NOOP("CMainFrame", "Sort by &Grade"),
           {SortGradeAscending, SortGradeDescending}},
          NoSort}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Graph"),
         {GraphMode, separator, SetupGraph, separator, LineGraph, VerticalBarGraph,
          HorizontalBarGraph, VerticalBarGraph3D, HorizontalBarGraph3D, VerticalGanttGraph,
          HorizontalGanttGraph, separator, GraphLegend, SaveGraph}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Tools"), {Calculator, Options}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Internet"),
         {LookForUpdate, ViewAddresses, separator, SendFeedback, SendGradebook, SendReports}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Window"), {}, MenuLayout::Window},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {HelpTopics, About}, MenuLayout::Help},
    };
}

// Each command here also has an entry in the menus of an open gradebook; some, such as Save, have
// none while no gradebook is open.
std::vector<MenuItem> toolBarLayout()
{
    return {New,     Open,      Save,       separator, Undo,   Redo,     separator,
            Append,  Delete,    Properties, separator, MoveUp, MoveDown, separator,
            Percent, separator, GraphMode,  separator, Print,  About};
}

// Plain ids rather than menu items, since nothing here is laid out. None of these stands in the
// lists above.
std::vector<CommandId> keyOnlyCommands()
{
    return {ContextHelp, NextPane, PreviousPane};
}
