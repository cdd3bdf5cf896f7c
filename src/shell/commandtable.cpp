/*
 * Keeps the main window's commands in one constant table and gives out its rows, whole or by id. A
 * row joins fixed data (name, text, icon, keys) to plain function pointers: run acts through the
 * frame, while the predicates and text functions at the top just read a CommandContext. Undo,
 * Redo, Cut, Copy and Paste bring their own predicate; the other rows rely on a ready-made
 * EnableRule. The texts are stored as untranslated literals and pass through commandText when they
 * are needed. A row's position must equal the number of its CommandId, and the build stops if it
 * does not.
 */
#include "commandtable.h"

#include "bulkcommands.h"
#include "cmainframe.h"
#include "commandhandlers.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "gradegridmodel.h"
#include "help.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace
{

// A command of the editor pane of the active gradebook window.
template <void (CQuillaneView::*command)()> void inEditor(CMainFrame &frame, int)
{
    // With no active editor the command does nothing, so a call does not depend on the row's
    // enable rule having been applied first. The method is a template argument, not a captured
    // value, so each instantiation, such as inEditor<&CQuillaneView::onAppend>, is an ordinary
    // function whose address fits CommandRow::run. The unnamed int is there for that signature;
    // these commands take no value.
    if (CQuillaneView *view = frame.activeEditor())
        (view->*command)();
}

// A clipboard or bulk command of the editor pane of the active gradebook window.
template <void (BulkCommands::*command)()> void inBulk(CMainFrame &frame, int)
{
    // bulk() is asked of the view on each call, so the command works on the editor that is active
    // now, and nothing is kept between calls. Methods without parameters fit here; a command that
    // needs the row's value takes a handler of its own, as the sort rows do.
    if (CQuillaneView *view = frame.activeEditor())
        (view->bulk().*command)();
}

// Typing not yet stored is the first thing Undo takes back.
bool typing(const CommandContext &context)
{
    // The null test must come first: editor is null while the window shows its graph, and then
    // there is no grid model to ask. The answer is false in that case, which leaves canUndo and
    // undoText with the document's own history.
    return context.editor && context.editor->gridModel()->hasPendingEdit();
}

// Has to agree with undoText: both count pending typing as well as the document's stored steps. In
// a gradebook with no stored step, one unfinished entry is enough to enable Undo.
bool canUndo(const CommandContext &context)
{
    // doc is tested before it is used, so with no gradebook window Undo is simply off. Pending
    // typing settles the answer alone; the history is asked when there is none.
    return context.doc && (typing(context) || context.doc->canUndo());
}

// Serves both as the predicate of the Redo row and as the test in redoText, so the entry names a
// step exactly when the command can be chosen.
bool canRedo(const CommandContext &context)
{
    // Unlike canUndo, this looks at the document alone: typing not yet stored plays no part in
    // what can be redone, and a hidden editor pane does not by itself turn Redo off.
    return context.doc && context.doc->canRedo();
}

// Copy and Cut need assignment columns selected.
bool canCopy(const CommandContext &context)
{
    // The Cut and Copy rows share this predicate, so they turn on and off together. A null editor,
    // as while the graph is shown, gives false before bulk() is called.
    return context.editor && context.editor->bulk().canCopyAssignments();
}

// Paste takes only our own data from the clipboard.
bool canPaste(const CommandContext &context)
{
    // The clipboard is looked at after both context tests have passed, that is, with a gradebook
    // open and its graph not shown. The selection plays no part here, unlike in canCopy, so no
    // editor object is needed for the question.
    return context.doc && !context.graphShown && BulkCommands::clipboardHasBlock();
}

// Undo and Redo name the step they would take.
QString undoText(const CommandContext &context)
{
    // Must stay ahead of the history test. When there is both pending typing and a stored step,
    // Undo takes back the typing first, and naming the stored step would announce the wrong one.
    if (typing(context))
        return commandText(QT_TRANSLATE_NOOP("CMainFrame", "&Undo Typing"));
    // undoName() is read when there is a step to name. The name goes in after translation, because
    // the lookup needs the exact literal "&Undo %1" and a translation may place %1 elsewhere. A
    // step named "Sort" gives "&Undo Sort" in English.
    if (context.doc && context.doc->canUndo())
        return commandText(QT_TRANSLATE_NOOP("CMainFrame", "&Undo %1"))
            .arg(context.doc->undoName());
    // Reached with no document or an empty history. The wording equals the row's own text, so the
    // entry shows its plain name while there is nothing to undo.
    return commandText(QT_TRANSLATE_NOOP("CMainFrame", "&Undo"));
}

// Works like undoText without the typing case. The two cases left are split by canRedo, so the
// wording and the enabled state rest on the same test and cannot drift apart.
QString redoText(const CommandContext &context)
{
    // canRedo includes the null test of doc, which is why doc is used below without another one.
    // Taking that test out of canRedo would break this function when no gradebook is open.
    if (canRedo(context))
        return commandText(QT_TRANSLATE_NOOP("CMainFrame", "&Redo %1"))
            .arg(context.doc->redoName());
    // Covers both no document and nothing to redo. QT_TRANSLATE_NOOP just marks the literal for
    // the translation tools and leaves it unchanged; commandText does the lookup at run time.
    return commandText(QT_TRANSLATE_NOOP("CMainFrame", "&Redo"));
}

using enum CommandId;
using enum EnableRule;

// In the order of CommandId, so that a command's row is found by its number.
constexpr CommandRow rows[] = {
    {.id = Undo,
     .name = "actionUndo",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Undo"),
     .icon = "undo",
     .keys = {Qt::CTRL | Qt::Key_Z},
     .run = CommandHandlers::undo,
     .enable = Custom,
     .enabled = canUndo,
     .currentText = undoText},
    {.id = Redo,
     .name = "actionRedo",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Redo"),
     .icon = "redo",
     .keys = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
     .run = CommandHandlers::redo,
     .enable = Custom,
     .enabled = canRedo,
     .currentText = redoText},
    {.id = New,
     .name = "actionNew",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&New"),
     .icon = "new",
     .keys = {Qt::CTRL | Qt::Key_N},
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Create a new document"),
     .run = [](CMainFrame &frame, int) { frame.newGradebook(); }},
    {.id = Open,
     .name = "actionOpen",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Open..."),
     .icon = "open",
     .keys = {Qt::CTRL | Qt::Key_O},
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Open an existing document"),
     .run = [](CMainFrame &frame, int) { frame.onFileOpen(); }},
    {.id = Close,
     .name = "actionClose",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Close"),
     .run = [](CMainFrame &frame, int) { frame.mdiArea()->closeActiveSubWindow(); },
     .enable = DocumentOpen},
    {.id = Save,
     .name = "actionSave",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Save"),
     .icon = "save",
     .keys = {Qt::CTRL | Qt::Key_S},
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Save the active document"),
     .run = CommandHandlers::save,
     .enable = DocumentOpen},
    {.id = SaveAs,
     .name = "actionSaveAs",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Save &As..."),
     .run = CommandHandlers::saveAs,
     .enable = DocumentOpen},
    {.id = ChangePassword,
     .name = "actionChangePassword",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "C&hange Password"),
     .run = CommandHandlers::changePassword,
     .enable = EditorShown},
    {.id = Import,
     .name = "actionImport",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Import"),
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Import into the current term."),
     .run = [](CMainFrame &frame, int) { frame.showRoster(); },
     .enable = EditorShown},
    {.id = Export,
     .name = "actionExport",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Export"),
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Export the current term."),
     .run = CommandHandlers::exportTerm,
     .enable = EditorShown},
    {.id = Print,
     .name = "actionPrint",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Print..."),
     .icon = "print",
     .keys = {Qt::CTRL | Qt::Key_P},
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Print the active document"),
     .run = [](CMainFrame &frame,
               int) { frame.printActivePane(PrintFlow::Output::WithPrintDialog); },
     .enable = DocumentOpen},
    {.id = PrintPreview,
     .name = "actionPrintPreview",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Print Pre&view"),
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Display full pages"),
     .run = [](CMainFrame &frame, int) { frame.printActivePane(PrintFlow::Output::Preview); },
     .enable = DocumentOpen},
    {.id = PrintDirect,
     .name = "actionPrintDirect",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Print &Directly"),
     .run = [](CMainFrame &frame, int) { frame.printActivePane(PrintFlow::Output::Direct); },
     .enable = DocumentOpen},
    {.id = PrintSetup,
     .name = "actionPrintSetup",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "P&rint Setup..."),
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Change the printer and printing options"),
     .run = [](CMainFrame &frame, int) { frame.onPrintSetup(); }},
    {.id = SendGradebook,
     .name = "actionSendGradebook",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Sen&d Current Gradebook..."),
     .statusTip =
         QT_TRANSLATE_NOOP("CMainFrame", "Send the active document through electronic mail"),
     .run = CommandHandlers::sendGradebook,
     .enable = EditorShown},
    {.id = SendReports,
     .name = "actionSendReports",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Send E-&Mail Reports..."),
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Send student reports through electronic mail"),
     .run = CommandHandlers::sendReports,
     .enable = EditorShown},
    {.id = Exit,
     .name = "actionExit",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "E&xit"),
     .run = [](CMainFrame &frame, int) { frame.close(); }},
    {.id = Append,
     .name = "actionAppend",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Append"),
     .icon = "append",
     .keys = {Qt::Key_Insert},
     .run = inEditor<&CQuillaneView::onAppend>,
     .enable = EditorShown},
    {.id = Delete,
     .name = "actionDelete",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Delete"),
     .icon = "delete",
     .run = inEditor<&CQuillaneView::onDelete>,
     .enable = EditorShown},
    {.id = ClearFields,
     .name = "actionClearFields",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "C&lear Fields"),
     .run = inBulk<&BulkCommands::clearFields>,
     .enable = EditorShown},
    {.id = Cut,
     .name = "actionCut",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Cu&t"),
     .keys = {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete},
     .run = inBulk<&BulkCommands::cut>,
     .enable = Custom,
     .enabled = canCopy},
    {.id = Copy,
     .name = "actionCopy",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Copy"),
     .keys = {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
     .run = inBulk<&BulkCommands::copy>,
     .enable = Custom,
     .enabled = canCopy},
    {.id = CopyStudent,
     .name = "actionCopyStudent",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "C&opy Student Information"),
     .run = inBulk<&BulkCommands::copyStudents>,
     .enable = EditorShown},
    {.id = Paste,
     .name = "actionPaste",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Paste"),
     .keys = {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
     .run = inBulk<&BulkCommands::paste>,
     .enable = Custom,
     .enabled = canPaste},
    {.id = MoveUp,
     .name = "actionMoveUp",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Move Up"),
     .icon = "moveup",
     .run = inEditor<&CQuillaneView::onMoveUp>,
     .enable = EditorShown},
    {.id = MoveDown,
     .name = "actionMoveDown",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Move Do&wn"),
     .icon = "movedown",
     .run = inEditor<&CQuillaneView::onMoveDown>,
     .enable = EditorShown},
    {.id = CopyCategories,
     .name = "actionCopyCategories",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Copy Cate&gories to Other Terms"),
     .statusTip =
         QT_TRANSLATE_NOOP("CMainFrame", "Give every other term the categories of the term shown."),
     .run = inEditor<&CQuillaneView::onCopyCategories>,
     .enable = EditorShown},
    {.id = UpdateNow,
     .name = "actionUpdateNow",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Update &Now"),
     .run = inEditor<&CQuillaneView::onUpdateNow>,
     .enable = EditorShown},
    {.id = ClassInformation,
     .name = "actionClassInformation",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Class Information..."),
     .run = inEditor<&CQuillaneView::onClassInformation>,
     .enable = EditorShown},
    {.id = Properties,
     .name = "actionProperties",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "P&roperties..."),
     .icon = "properties",
     .run = inEditor<&CQuillaneView::onProperties>,
     .enable = EditorShown},
    {.id = Percent,
     .name = "actionPercent",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Percent"),
     .icon = "percent",
     .run = inEditor<&CQuillaneView::onPercent>,
     .enable = EditorShown,
     .check = CheckRule::Percent},
    {.id = Scale,
     .name = "actionScale",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Edit ABCDF Scale..."),
     .run = inEditor<&CQuillaneView::onScale>,
     .enable = EditorShown},
    {.id = GradingScaleCommand,
     .name = "actionGradingScale",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Grading Scale..."),
     .run = inEditor<&CQuillaneView::onGradingScale>,
     .enable = EditorShown},
    {.id = StudentProperties,
     .name = "actionStudentProperties",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Student Properties..."),
     .keys = {Qt::CTRL | Qt::Key_A},
     .run = [](CMainFrame &frame, int) { frame.showRoster(); },
     .enable = EditorShown},
    {.id = Attendance,
     .name = "actionAttendance",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Attendance..."),
     .run = CommandHandlers::attendance,
     .enable = EditorShown},
    {.id = DropLowest,
     .name = "actionDropLowest",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Drop Student &Lowest"),
     .run = inBulk<&BulkCommands::dropLowest>,
     .enable = EditorShown},
    {.id = DropHighest,
     .name = "actionDropHighest",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Drop Student &Highest"),
     .run = inBulk<&BulkCommands::dropHighest>,
     .enable = EditorShown},
    {.id = NoSort,
     .name = "actionNoSort",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&No Sort"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 0},
    {.id = SortFirstAscending,
     .name = "actionSortFirstAscending",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Ascending"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 1},
    {.id = SortFirstDescending,
     .name = "actionSortFirstDescending",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Descending"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 2},
    {.id = SortLastAscending,
     .name = "actionSortLastAscending",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Ascending"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 3},
    {.id = SortLastDescending,
     .name = "actionSortLastDescending",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Descending"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 4},
    {.id = SortIdAscending,
     .name = "actionSortIdAscending",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Ascending"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 5},
    {.id = SortIdDescending,
     .name = "actionSortIdDescending",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Descending"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 6},
    {.id = SortGradeAscending,
     .name = "actionSortGradeAscending",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Ascending"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 7},
    {.id = SortGradeDescending,
     .name = "actionSortGradeDescending",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Descending"),
     .run = CommandHandlers::sort,
     .enable = EditorShown,
     .check = CheckRule::SortMode,
     .value = 8},
    {.id = GraphMode,
     .name = "actionGraphMode",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "G&raph Mode"),
     .icon = "graph",
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Toggles between graph and gradebook."),
     .run = CommandHandlers::toggleGraphMode,
     .enable = DocumentOpen,
     .check = CheckRule::GraphMode},
    {.id = SetupGraph,
     .name = "actionSetupGraph",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "S&etup Graph..."),
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Setup Graph."),
     .run = CommandHandlers::setupGraph,
     .enable = GraphShown},
    {.id = GraphLegend,
     .name = "actionGraphLegend",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Lege&nd"),
     .run = CommandHandlers::toggleLegend,
     .enable = GraphShown,
     .check = CheckRule::GraphLegend},
    {.id = SaveGraph,
     .name = "actionSaveGraph",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Save Graph As..."),
     .run = CommandHandlers::saveGraph,
     .enable = GraphShown},
    {.id = LineGraph,
     .name = "actionGraphType0",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Line Graph"),
     .run = CommandHandlers::showGraphType,
     .enable = GraphShown,
     .check = CheckRule::GraphType,
     .value = 0},
    {.id = VerticalBarGraph,
     .name = "actionGraphType1",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Vertical Bar Graph"),
     .run = CommandHandlers::showGraphType,
     .enable = GraphShown,
     .check = CheckRule::GraphType,
     .value = 1},
    {.id = HorizontalBarGraph,
     .name = "actionGraphType2",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Horizontal Bar Graph"),
     .run = CommandHandlers::showGraphType,
     .enable = GraphShown,
     .check = CheckRule::GraphType,
     .value = 2},
    {.id = VerticalBarGraph3D,
     .name = "actionGraphType3",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&3D Vertical Bar Graph"),
     .run = CommandHandlers::showGraphType,
     .enable = GraphShown,
     .check = CheckRule::GraphType,
     .value = 3},
    {.id = HorizontalBarGraph3D,
     .name = "actionGraphType4",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "3&D Horizontal Bar Graph"),
     .run = CommandHandlers::showGraphType,
     .enable = GraphShown,
     .check = CheckRule::GraphType,
     .value = 4},
    {.id = VerticalGanttGraph,
     .name = "actionGraphType5",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Vertical &Gantt Graph"),
     .run = CommandHandlers::showGraphType,
     .enable = GraphShown,
     .check = CheckRule::GraphType,
     .value = 5},
    {.id = HorizontalGanttGraph,
     .name = "actionGraphType6",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Horizontal G&antt Graph"),
     .run = CommandHandlers::showGraphType,
     .enable = GraphShown,
     .check = CheckRule::GraphType,
     .value = 6},
    {.id = Calculator,
     .name = "actionCalculator",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Calculator..."),
     .run = inBulk<&BulkCommands::calculator>,
     .enable = EditorShown},
    {.id = Options,
     .name = "actionOptions",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Options"),
     .run = inEditor<&CQuillaneView::onOptions>,
     .enable = EditorShown},
    {.id = LookForUpdate,
     .name = "actionLookForUpdate",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Look for &Update"),
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Start the renovane."),
     .run = [](CMainFrame &frame, int) { emit frame.lookForUpdateRequested(); }},
    {.id = ViewAddresses,
     .name = "actionViewAddresses",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "View &Addresses..."),
     .run = CommandHandlers::viewAddresses},
    {.id = SendFeedback,
     .name = "actionSendFeedback",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Send &Feedback..."),
     .run = CommandHandlers::sendFeedback},
    {.id = Cascade,
     .name = "actionCascade",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Cascade"),
     .run = [](CMainFrame &frame, int) { frame.mdiArea()->cascadeSubWindows(); }},
    {.id = Tile,
     .name = "actionTile",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Tile"),
     .run = [](CMainFrame &frame, int) { frame.mdiArea()->tileSubWindows(); }},
    {.id = HelpTopics,
     .name = "actionHelpTopics",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Help Topics..."),
     .keys = {Qt::Key_F1},
     .run = [](CMainFrame &, int) { openHelp(); }},
    {.id = HelpTopicsMain,
     .name = "actionHelpTopicsMain",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&Help Topics"),
     .run = [](CMainFrame &, int) { openHelp(); }},
    {.id = ContextHelp,
     .name = "actionContextHelp",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Context Help"),
     .keys = {Qt::SHIFT | Qt::Key_F1},
     .run = [](CMainFrame &, int) { openHelp(); }},
    {.id = NextPane,
     .name = "actionNextPane",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Next Pane"),
     .keys = {Qt::Key_F6},
     .run = [](CMainFrame &frame, int) { frame.moveToPane(true); }},
    {.id = PreviousPane,
     .name = "actionPreviousPane",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Previous Pane"),
     .keys = {Qt::SHIFT | Qt::Key_F6},
     .run = [](CMainFrame &frame, int) { frame.moveToPane(false); }},
    {.id = About,
     .name = "actionAbout",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "&About Quillane..."),
     .icon = "about",
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame",
                                    "Display program information, version number and copyright"),
     .run = CommandHandlers::about},
    {.id = TipOfTheDay,
     .name = "actionTipOfTheDay",
     .text = QT_TRANSLATE_NOOP("CMainFrame", "Ti&p of the Day..."),
     .icon = "tip",
     .statusTip = QT_TRANSLATE_NOOP("CMainFrame", "Displays a Tip of the Day."),
     .run = [](CMainFrame &frame, int) { emit frame.tipOfTheDayRequested(); }},
};

// Tells at compile time whether rows[n] holds the command numbered n, which commandRow relies on
// when it indexes by id. If Undo and Redo changed places, rows[0].id would be Redo, whose number
// is 1, and the result would be false.
constexpr bool inCommandOrder()
{
    // Counts to commandCount, not to the size of the table, so the two must be equal: a shorter
    // table would be read past its end, and a longer one would have rows that are not compared.
    for (int i = 0; i < commandCount; ++i)
        if (static_cast<int>(rows[i].id) != i)
            return false;
    // Getting here also rules out duplicates: an id used twice could match at just one of its two
    // positions, and the other would have returned false.
    return true;
}
// The sizes are compared first and && stops there when they differ, so inCommandOrder does not
// index outside the table. A new command needs its row at the position of its CommandId. Just the
// count and the ids are checked: a Custom row must still bring its own enabled function. Check
// rules are written out with CheckRule:: because Percent, GraphMode and GraphLegend are also names
// in CommandId.
static_assert(std::size(rows) == commandCount && inCommandOrder());

} // namespace

// An element's position in the span is also its command number: element 0 is Undo, element 1 is
// Redo.
std::span<const CommandRow> commandTable()
{
    // The span points at the table and copies nothing. rows is constant and has static storage, so
    // the span stays valid for the whole run and a row cannot be changed through it.
    return rows;
}

// Finds the row by one index without a search. The result refers into the table itself, so a
// caller may keep the reference for as long as the program runs.
const CommandRow &commandRow(CommandId id)
{
    // There is no range check: id must be a command of the table, numbered from 0 to commandCount
    // - 1. A CommandId cast from some other number has to be checked by the caller. For Redo this
    // reads rows[1].
    return rows[static_cast<int>(id)];
}

// Translates at each call, so a text fetched after a change of language comes out in the new one,
// while a QString kept from before stays as it was.
QString commandText(const char *text)
{
    // The context must be the one QT_TRANSLATE_NOOP names in the table, since Qt searches by
    // context and source text together. Where nothing is found, Qt returns the source text, so an
    // untranslated entry appears in English with its & mark still working.
    return QCoreApplication::translate("CMainFrame", text);
}
