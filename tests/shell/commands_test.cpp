// The main window's commands come from one table: each command's action, and when it can be
// chosen or is checked, follow the gradebook window that is active and the pane it shows.

#include "cchildframe.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "commandtable.h"
#include "cquillanedoc.h"
#include "dialogscripts.h"
#include "guitestfolder.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QAction>
#include <QDialog>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

// Gives each test its own settings file and main window, so a setting changed by one test does not
// reach the next.
class Commands : public ::testing::Test
{
protected:
    Commands() : settings(folder.settingsFile()), frame(settings) {}

    // Opens a blank gradebook by answering the new-gradebook dialog from a script. The script
    // lives only until the return, so a test that meets further dialogs sets up its own, as the
    // graph test does.
    CChildFrame *blankGradebook()
    {
        ScriptedInteraction ui;
        ui.dialogs = {DialogScripts::choose(CNewGradebookDlg::BlankGradebook)};
        return frame.newGradebook();
    }

    // The order of these members matters: the settings take their path from the folder and the
    // window takes the settings, and destruction runs the other way round.
    GuiTestFolder folder;
    QuillaneSettings settings;
    CMainFrame frame;
};

} // namespace

TEST_F(Commands, EachCommandHasOneActionFoundByItsIdOrItsName)
{
    // A set keeps one copy of each name, so its size matches commandCount at the end only if no
    // two rows share a name.
    QSet<QString> names;
    for (const CommandRow &row : commandTable()) {
        QAction *action = frame.action(row.id);
        // Stops the test on a missing action, because the lines below use the pointer.
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(action->objectName(), row.name);
        EXPECT_EQ(frame.action(QString::fromLatin1(row.name)), action);
        EXPECT_EQ(action->parent(), &frame) << row.name;
        EXPECT_EQ(action->isCheckable(), row.check != CheckRule::None) << row.name;
        EXPECT_EQ(action->icon().isNull(), row.icon == nullptr) << row.name;
        names.insert(action->objectName());
    }
    EXPECT_EQ(names.size(), commandCount);
    EXPECT_EQ(frame.action(QStringLiteral("actionNoSuchCommand")), nullptr);
}

TEST_F(Commands, ACommandCanBeChosenWhenItsPaneIsShown)
{
    // The enumerators count from 0 and index `enabled`, so their order must stay that of its
    // columns. For ChangePassword, GraphShown reads enabled[2], which is false.
    enum Situation { NoGradebook, EditorShown, GraphShown };
    const struct {
        CommandId command;
        bool enabled[3]; // without a gradebook, with the editor, with the graph
    } cases[] = {
        {CommandId::New, {true, true, true}},
        {CommandId::PrintSetup, {true, true, true}},
        {CommandId::About, {true, true, true}},
        {CommandId::Save, {false, true, true}},
        {CommandId::Close, {false, true, true}},
        {CommandId::GraphMode, {false, true, true}},
        {CommandId::PrintPreview, {false, true, true}},
        {CommandId::ChangePassword, {false, true, false}},
        {CommandId::Append, {false, true, false}},
        {CommandId::SortIdDescending, {false, true, false}},
        {CommandId::Calculator, {false, true, false}},
        {CommandId::SendReports, {false, true, false}},
        {CommandId::SetupGraph, {false, false, true}},
        {CommandId::GraphLegend, {false, false, true}},
        {CommandId::HorizontalGanttGraph, {false, false, true}},
        // Nothing to undo in a new gradebook, and no columns chosen to copy.
        {CommandId::Undo, {false, false, false}},
        {CommandId::Copy, {false, false, false}},
    };
    auto check = [&](Situation situation) {
        for (const auto &c : cases)
            EXPECT_EQ(frame.action(c.command)->isEnabled(), c.enabled[situation])
                << commandRow(c.command).name << " in situation " << situation;
    };
    check(NoGradebook);
    CChildFrame *child = blankGradebook();
    ASSERT_NE(child, nullptr);
    check(EditorShown);
    // The same gradebook stays open, so only the pane differs between the second and third
    // columns.
    child->ShowTab(CChildFrame::GraphTab);
    check(GraphShown);
}

TEST_F(Commands, TheGraphTypesCheckTheTypeOfTheActiveGradebook)
{
    CChildFrame *child = blankGradebook();
    ASSERT_NE(child, nullptr);
    child->ShowTab(CChildFrame::GraphTab);
    ScriptedInteraction ui; // the graph asks to be set up the first time it is drawn
    // Turns the setup question down; the chosen graph type must hold all the same.
    ui.dialogs = {[](QDialog &) { return int(QDialog::Rejected); }};
    frame.action(CommandId::VerticalBarGraph3D)->trigger();
    EXPECT_EQ(child->document()->viewState().graphType(), 3);
    // Comparing isChecked() with the equality covers both sides: the chosen type is checked and
    // the other six are not.
    for (CommandId type :
         {CommandId::LineGraph, CommandId::VerticalBarGraph, CommandId::HorizontalBarGraph,
          CommandId::VerticalBarGraph3D, CommandId::HorizontalBarGraph3D,
          CommandId::VerticalGanttGraph, CommandId::HorizontalGanttGraph})
        EXPECT_EQ(frame.action(type)->isChecked(), type == CommandId::VerticalBarGraph3D)
            << commandRow(type).name;

    // The old value is read first, so the test holds whichever way the legend starts.
    const bool legend = settings.graphLegend();
    frame.action(CommandId::GraphLegend)->trigger();
    EXPECT_EQ(settings.graphLegend(), !legend);
    EXPECT_EQ(frame.action(CommandId::GraphLegend)->isChecked(), !legend);
}

TEST_F(Commands, KeysThatNoMenuShowsBelongToTheWindow)
{
    // QWidget::actions() lists what was added to the window itself. An action's shortcut works
    // only through a widget it was added to, so one that sits in no menu needs this.
    const QList<QAction *> own = frame.actions();
    for (CommandId id : {CommandId::ContextHelp, CommandId::NextPane, CommandId::PreviousPane})
        EXPECT_TRUE(own.contains(frame.action(id))) << commandRow(id).name;
}
