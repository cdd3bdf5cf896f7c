#pragma once

#include "commandid.h"
#include "documentflows.h"
#include "printflow.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class CChartView;
class CChildFrame;
class CommandActions;
class CQuillaneDoc;
class CQuillaneView;
class CStartPage;
class CMDIBackground;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QuillaneSettings;
struct CommandContext;
struct MenuItem;
struct MenuLayout;

// The main window: menus, tool bar, status bar and the gradebook windows. Its actions are
// those of the command table, made once; they act on the active gradebook window and its pane.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(QuillaneSettings &settings, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // New: a gradebook window whose document asks how to make the gradebook; null when the
    // teacher cancels or chooses to open a file instead (which then runs Open).
    CChildFrame *newGradebook();
    // New, a way chosen already (on the start page): no chooser; null when the teacher cancels
    // the template list or the wizard.
    CChildFrame *newGradebook(DocumentFlows::NewWay way);
    // Opens a gradebook file in its own window; null when it could not be opened.
    CChildFrame *openGradebook(const QString &path);
    // The window of the gradebook file `path` when it is open, or null.
    CChildFrame *findGradebook(const QString &path) const;
    void onFileOpen();
    void onPrintSetup();
    // Prints the pane shown: the editor's printouts, or the graph as one page.
    void printActivePane(PrintFlow::Output output);
    void saveGraph(const CChartView &chart, const QString &title);

    CChildFrame *activeChild() const;
    // The editor pane of the active gradebook window, while it is shown.
    CQuillaneView *activeEditor() const;
    QList<CChildFrame *> children() const;
    QMdiArea *mdiArea() const;
    // Shown in the empty area while no gradebook is open.
    CStartPage *startPage() const { return m_startPage; }
    QuillaneSettings &settings() const { return m_settings; }
    QAction *action(CommandId id) const;
    // An action by its object name ("actionSave", ...), or null.
    QAction *action(const QString &name) const;
    QPrinter &printer();
    // Student Properties (settling the typed row first) or Import: the roster dialog.
    void showRoster();
    // Moves the keyboard to the next (or previous) part of the active gradebook window.
    void moveToPane(bool forward);
    // Sets the commands' enabled, checked and text states from the active window.
    void updateActions();

    // Makes sure the Help menu starts with the tip of the day and a separator, once.
    void ensureTipInHelpMenu();
    // Places the window as it was last closed, or over the screen's available area.
    void restorePlacement();

signals:
    void tipOfTheDayRequested();
    void lookForUpdateRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createRecentFiles();
    void createToolBar();
    void createMenus();
    // The menus of one menu bar; `helpMenu` is set to its Help menu.
    QList<QMenu *> buildMenus(const std::vector<MenuLayout> &layouts, QMenu *&helpMenu);
    // Adds the items' actions to a menu or to the tool bar.
    void addItems(QWidget *target, const std::vector<MenuItem> &items);
    void showMenus();
    // Shows the start page while no gradebook is open, with the recent files and the auto-save
    // pace of now, and gives it the keyboard when it comes back.
    void updateStartPage();
    CChildFrame *finishNew(CChildFrame *child, DocumentFlows::NewResult result);
    CommandContext commandContext() const;
    void updateRecentFiles();
    void updateWindowMenu();
    CChildFrame *addChild();
    void discardChild(CChildFrame *child);
    void rememberFile(const QString &path);
    // Keeps the window, with its frame, within the screen's available area.
    void fitOnScreen();

    QuillaneSettings &m_settings;
    CMDIBackground *m_mdi;
    CStartPage *m_startPage;
    std::unique_ptr<CommandActions> m_commands;
    QList<QAction *> m_recentActions;
    QAction *m_toolBarToggle = nullptr;
    QAction *m_statusBarToggle = nullptr;
    QList<QMenu *> m_emptyMenus; // the menus while no gradebook is open
    QList<QMenu *> m_documentMenus;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_emptyHelpMenu = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    int m_untitledCount = 0;
    bool m_showingDocumentMenus = false;
};
