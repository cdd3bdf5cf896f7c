#pragma once

class CQuillaneDoc;
class GradeGrid;
class GradeGridModel;
class LevelLists;
class QuillaneSettings;
class QWidget;

// What the editor's command parts (StructureCommands, BulkCommands, MarkNoteCommands) use of
// the editor around them, and nothing more: the document and the parts they read, and the few
// ways of showing a command's result. They change the records only through the document's
// change(), which settles the typed row first. CQuillaneView is the one implementation.
class EditorPane
{
public:
    // What is shown again once the command that asks for it has finished.
    enum ViewMessage {
        VM_RESORT = 2,  // the display order, then the columns
        VM_COLUMNS = 3, // the columns of the level
        VM_REBIND = 4,  // the cells read again
        VM_TERMS = 10   // the Terms list
    };

    virtual CQuillaneDoc &document() const = 0;
    virtual const QuillaneSettings &settings() const = 0;
    // The parent of the dialogs the commands open.
    virtual QWidget *dialogParent() const = 0;
    virtual LevelLists &lists() const = 0;
    virtual GradeGrid &grid() const = 0;
    virtual GradeGridModel &gridModel() const = 0;

    // Shows entry `row` of a level list (LevelLists::List) as if the teacher chose it: a term
    // or category (0 is the overview), or an assignment.
    virtual void showRow(int list, int row) = 0;
    // Fills a level list again from the records, with `select` selected (-1: none).
    virtual void fillList(int list, int select) = 0;
    // The grid's columns for the level shown, now.
    virtual void rebuildColumns() = 0;
    // What to show again after the command (posted: it runs once the command has finished).
    virtual void postViewMessage(ViewMessage message) = 0;
    // The editing line, the Details and the guide for the grid's current cell.
    virtual void showCurrentCell() = 0;

protected:
    ~EditorPane() = default;
};
