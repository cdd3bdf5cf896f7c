/*
 * Carries out the commands behind the menu and tool bar actions. Each handler looks up its target
 * in the frame when it runs: the active document, the editor while it is shown, or the window
 * while it shows its graph. Where that target is missing the handler does nothing. Commands that
 * export, mail or take attendance settle the document before they read it.
 */
#include "commandhandlers.h"

#include "caboutdlg.h"
#include "cattendancedlg.h"
#include "cchartview.h"
#include "cchildframe.h"
#include "cexportdlg.h"
#include "cgraphsetupdlg.h"
#include "cinternetdlg.h"
#include "cmainframe.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "documentflows.h"
#include "mailflow.h"
#include "quillanesettings.h"
#include "reporttexts.h"
#include "userinteraction.h"

namespace
{

// Found whether the window shows its editor or its graph, so commands built on this work in both;
// null when no gradebook window is active.
CQuillaneDoc *activeDocument(const CMainFrame &frame)
{
    CChildFrame *child = frame.activeChild();
    return child ? child->document() : nullptr;
}

// The editor shown, its document settled first: the typed row is part of what follows.
CQuillaneView *settledEditor(const CMainFrame &frame)
{
    CQuillaneView *view = frame.activeEditor();
    if (view)
        view->document()->settle();
    return view;
}

// The active gradebook window while it shows its graph.
CChildFrame *graphWindow(const CMainFrame &frame)
{
    CChildFrame *child = frame.activeChild();
    return child && child->chartView() ? child : nullptr;
}

} // namespace

namespace CommandHandlers
{

void undo(CMainFrame &frame, int)
{
    // The document is called directly only when no editor is shown, as while the graph is up;
    // otherwise the editor decides what is undone.
    if (CQuillaneView *view = frame.activeEditor())
        view->onUndo();
    else if (CQuillaneDoc *doc = activeDocument(frame))
        doc->undo();
}

void redo(CMainFrame &frame, int)
{
    if (CQuillaneView *view = frame.activeEditor())
        view->onRedo();
    else if (CQuillaneDoc *doc = activeDocument(frame))
        doc->redo();
}

void save(CMainFrame &frame, int)
{
    if (CQuillaneDoc *doc = activeDocument(frame))
        doc->save();
}

void saveAs(CMainFrame &frame, int)
{
    if (CQuillaneDoc *doc = activeDocument(frame))
        doc->saveAs();
}

void changePassword(CMainFrame &frame, int)
{
    if (CQuillaneDoc *doc = activeDocument(frame))
        DocumentFlows::changePassword(*doc);
}

void exportTerm(CMainFrame &frame, int)
{
    // Null while the graph is shown, so neither the notice nor the dialog appears then.
    CQuillaneView *view = settledEditor(frame);
    if (!view)
        return;
    // The notice comes before the dialog, so the teacher knows the limit before making choices.
    UserInteraction::current().tell(ReportTexts::exportCurrentTermOnly());
    CExportDlg dialog(*view->document(), frame.settings(), &frame);
    UserInteraction::current().runDialog(dialog);
}

void sendGradebook(CMainFrame &frame, int)
{
    if (CQuillaneView *view = settledEditor(frame))
        MailFlow::sendGradebook(*view->document());
}

void sendReports(CMainFrame &frame, int)
{
    if (CQuillaneView *view = settledEditor(frame))
        MailFlow::sendReports(*view->document(), frame.settings(), &frame);
}

void attendance(CMainFrame &frame, int)
{
    CQuillaneView *view = settledEditor(frame);
    if (!view)
        return;
    CAttendanceDlg dialog(*view->document(), &frame);
    // The dialog lives on the stack and refers to the document, so it has to be finished when
    // runDialog returns.
    UserInteraction::current().runDialog(dialog);
}

// The mode is the value of the command's row, the same number the check mark is compared with.
// Without an editor the call is ignored.
void sort(CMainFrame &frame, int mode)
{
    if (CQuillaneView *view = frame.activeEditor())
        view->onSort(mode);
}

void toggleGraphMode(CMainFrame &frame, int)
{
    if (CChildFrame *child = frame.activeChild())
        child->toggleGraphMode();
}

void setupGraph(CMainFrame &frame, int)
{
    // The chart has to be on screen, not just a document open.
    CChildFrame *child = graphWindow(frame);
    if (!child)
        return;
    // The chart follows the choice in the view state as the dialog stores it.
    CGraphSetupDlg dialog(*child->document(), &frame);
    UserInteraction::current().runDialog(dialog);
}

void toggleLegend(CMainFrame &frame, int)
{
    // The setting is flipped before the charts are told to update and before the actions are
    // refreshed, since the legend's check mark is read from the settings. With no window open the
    // setting still changes.
    frame.settings().setGraphLegend(!frame.settings().graphLegend());
    // A setting, not view state: every chart shown draws again.
    for (CChildFrame *child : frame.children())
        if (CChartView *chart = child->chartView())
            chart->OnUpdate();
    frame.updateActions();
}

void saveGraph(CMainFrame &frame, int)
{
    // The chart is dereferenced without a test here because graphWindow returns only a window that
    // has one.
    if (CChildFrame *child = graphWindow(frame))
        frame.saveGraph(*child->chartView(), child->document()->title());
}

void showGraphType(CMainFrame &frame, int type)
{
    // This needs just an open document, so a type can be chosen while the editor is shown and is
    // kept in the view state.
    if (CQuillaneDoc *doc = activeDocument(frame))
        doc->viewState().setGraphType(type); // the chart follows
}

void viewAddresses(CMainFrame &frame, int)
{
    CInternetDlg dialog(frame.settings(), &frame);
    UserInteraction::current().runDialog(dialog);
}

void sendFeedback(CMainFrame &frame, int)
{
    // Needs no gradebook: the address comes from the settings.
    MailFlow::sendFeedback(frame.settings().authorEmail(), &frame);
}

void about(CMainFrame &frame, int)
{
    CAboutDlg about(frame.settings(), &frame);
    UserInteraction::current().runDialog(about);
}

} // namespace CommandHandlers
