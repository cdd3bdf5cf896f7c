#pragma once

#include "printflow.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class CChartView;
class CChildFrame;
class CQuillaneDoc;
class CQuillaneView;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QuillaneSettings;

// The main window: menus, tool bar, status bar and the gradebook windows. Its actions are
// created once and act on the active gradebook window and its pane.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(QuillaneSettings &settings, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // New: a gradebook window whose document asks how to make the gradebook; null when the
    // teacher cancels or chooses to open a file instead (which then runs Open).
    CChildFrame *newGradebook();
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
    QMdiArea *mdiArea() const { return m_mdi; }
    // An action by its object name ("actionSave", ...).
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QPrinter &printer();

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
    QAction *addAction(const QString &name, const QString &text, std::function<void()> run,
                       const QString &icon = QString(), const QKeySequence &key = {});
    void createActions();
    void createMenus();
    void createToolBar();
    void showMenus();
    void updateActions();
    void updateRecentFiles();
    void updateWindowMenu();
    CChildFrame *addChild();
    void discardChild(CChildFrame *child);
    void rememberFile(const QString &path);
    void moveToPane(bool forward);
    // Student Properties (settling the typed row first) or Import: the roster dialog.
    void showRoster();
    // Keeps the window, with its frame, within the screen's available area.
    void fitOnScreen();

    QuillaneSettings &m_settings;
    QMdiArea *m_mdi;
    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_recentActions;
    QList<QMenu *> m_emptyMenus; // the menus while no gradebook is open
    QList<QMenu *> m_documentMenus;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_emptyHelpMenu = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    int m_untitledCount = 0;
    bool m_showingDocumentMenus = false;
};
