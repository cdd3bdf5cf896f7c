#pragma once

#include <QMainWindow>

class CChildFrame;
class QMdiArea;

// The main window: menus, tool bar, status bar and the gradebook windows.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(QWidget *parent = nullptr);

    // A new, blank gradebook in its own window.
    CChildFrame *newGradebook();
    // Opens a gradebook file in its own window; null when it could not be opened.
    CChildFrame *openGradebook(const QString &path);
    CChildFrame *activeChild() const;
    QList<CChildFrame *> children() const;

    void onFileOpen();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CChildFrame *addChild();
    void createMenus();
    void updateActions();

    QMdiArea *m_mdi;
    int m_untitledCount = 0;
    QList<QAction *> m_documentActions;
};
