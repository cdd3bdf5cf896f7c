#pragma once

#include "cquillanedoc.h"
#include "guitestfolder.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <vector>

// Every window and dialog of Quillane, made afresh (in the language installed at the time) on
// a blank gradebook of its own: what the translation checks open one by one.
class ProgramWindows
{
public:
    // A window or dialog of the program and how to make it.
    struct Window {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> make;
    };

    ProgramWindows();

    std::vector<Window> windows();
    // The names the gradebook itself holds: its data, not the program's texts.
    std::set<QString> gradebookNames() const;

    GuiTestFolder folder;
    QuillaneSettings settings;
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    QString gradebookFile;
};
