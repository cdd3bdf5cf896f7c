#pragma once

#include "commandid.h"

#include <QKeyCombination>
#include <QString>

#include <array>
#include <span>

class CChildFrame;
class CMainFrame;
class CQuillaneDoc;
class CQuillaneView;
class QuillaneSettings;

// What the rules of the commands look at: the active gradebook window and the pane it shows.
struct CommandContext {
    CChildFrame *child = nullptr;
    CQuillaneDoc *doc = nullptr;
    CQuillaneView *editor = nullptr; // the editor pane, while it is shown
    bool graphShown = false;
    const QuillaneSettings &settings;
};

// When a command can be chosen.
enum class EnableRule {
    Always,
    DocumentOpen, // a gradebook window is open, whichever pane it shows
    EditorShown,  // the active gradebook window shows its editor
    GraphShown,   // the active gradebook window shows its graph
    Custom,       // the row's own predicate
};

// What a checkable command's check mark shows.
enum class CheckRule {
    None, // not checkable
    GraphMode,
    Percent,
    SortMode,  // the row's value is the sort mode; the sort commands are exclusive
    GraphType, // the row's value is the graph type; the graph commands are exclusive
    GraphLegend,
};

// One command of the main window: its action's look and keys, what it does and when it can
// be chosen. Texts are translated in the context "CMainFrame".
struct CommandRow {
    CommandId id;
    const char *name; // the action's object name
    const char *text;
    const char *icon = nullptr;               // the name of an icon under :/icons/actions/
    std::array<QKeyCombination, 2> keys = {}; // Qt::Key_unknown where there is none
    const char *statusTip = nullptr;
    void (*run)(CMainFrame &frame, int value) = nullptr;
    EnableRule enable = EnableRule::Always;
    bool (*enabled)(const CommandContext &context) = nullptr; // for EnableRule::Custom
    CheckRule check = CheckRule::None;
    int value = 0; // the sort mode or graph type a command chooses
    // A text that names what the command would do now, instead of `text`.
    QString (*currentText)(const CommandContext &context) = nullptr;
};

// Every command, in the order of CommandId.
std::span<const CommandRow> commandTable();
const CommandRow &commandRow(CommandId id);
// A text of the table, translated.
QString commandText(const char *text);
