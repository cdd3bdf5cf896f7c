#pragma once

class CMainFrame;

// What the main window's commands do, where it takes more than a call; each acts on the active
// gradebook window of `frame`. `value` is the command's sort mode or graph type.
namespace CommandHandlers
{
// Undo and Redo go through the editor when it is shown (typing not yet stored is undone
// first), else straight to the document.
void undo(CMainFrame &frame, int);
void redo(CMainFrame &frame, int);
void save(CMainFrame &frame, int);
void saveAs(CMainFrame &frame, int);
void changePassword(CMainFrame &frame, int);
void exportTerm(CMainFrame &frame, int);
void sendGradebook(CMainFrame &frame, int);
void sendReports(CMainFrame &frame, int);
void attendance(CMainFrame &frame, int);
void sort(CMainFrame &frame, int mode);
void toggleGraphMode(CMainFrame &frame, int);
void setupGraph(CMainFrame &frame, int);
void toggleLegend(CMainFrame &frame, int);
void saveGraph(CMainFrame &frame, int);
void showGraphType(CMainFrame &frame, int type);
void viewAddresses(CMainFrame &frame, int);
void sendFeedback(CMainFrame &frame, int);
void about(CMainFrame &frame, int);
} // namespace CommandHandlers
