#include "cmainframe.h"

#include "cchildframe.h"
#include "cquillanedoc.h"
#include "userinteraction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

CMainFrame::CMainFrame(QWidget *parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("Quillane"));
    setCentralWidget(m_mdi);
    createMenus();
    statusBar()->showMessage(tr("Ready"));
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::updateActions);
    updateActions();
}

void CMainFrame::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *newAction =
        file->addAction(tr("&New"), QKeySequence::New, this, [this] { newGradebook(); });
    newAction->setStatusTip(tr("Create a new document"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &CMainFrame::onFileOpen)
        ->setStatusTip(tr("Open an existing document"));
    QAction *close = file->addAction(tr("&Close"), this, [this] { m_mdi->closeActiveSubWindow(); });
    QAction *save = file->addAction(tr("&Save"), QKeySequence::Save, this, [this] {
        if (CChildFrame *child = activeChild())
            child->document()->save();
    });
    QAction *saveAs = file->addAction(tr("Save &As..."), this, [this] {
        if (CChildFrame *child = activeChild())
            child->document()->saveAs();
    });
    QAction *password = file->addAction(tr("C&hange Password"), this, [this] {
        if (CChildFrame *child = activeChild())
            child->document()->changePassword();
    });
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &QWidget::close);
    m_documentActions = {close, save, saveAs, password};
}

void CMainFrame::updateActions()
{
    const bool hasDocument = activeChild() != nullptr;
    for (QAction *action : std::as_const(m_documentActions))
        action->setEnabled(hasDocument);
}

CChildFrame *CMainFrame::addChild()
{
    auto *child = new CChildFrame;
    QMdiSubWindow *window = m_mdi->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return child;
}

CChildFrame *CMainFrame::newGradebook()
{
    CChildFrame *child = addChild();
    child->document()->setTitle(QStringLiteral("Quillane%1").arg(++m_untitledCount));
    child->document()->newBlank();
    child->showMaximized();
    return child;
}

CChildFrame *CMainFrame::openGradebook(const QString &path)
{
    CChildFrame *child = addChild();
    if (!child->document()->OnOpenDocument(path)) {
        m_mdi->removeSubWindow(child);
        child->parentWidget()->deleteLater();
        delete child;
        return nullptr;
    }
    child->showMaximized();
    return child;
}

void CMainFrame::onFileOpen()
{
    const QString path = UserInteraction::current().chooseOpenFile(
        tr("Open"), QStringLiteral("Gradebooks (*.ql2 *.qlb *.QL2 *.QLB);;All Files (*)"));
    if (!path.isEmpty())
        openGradebook(path);
}

CChildFrame *CMainFrame::activeChild() const
{
    QMdiSubWindow *window = m_mdi->activeSubWindow();
    return window ? qobject_cast<CChildFrame *>(window->widget()) : nullptr;
}

QList<CChildFrame *> CMainFrame::children() const
{
    QList<CChildFrame *> result;
    for (QMdiSubWindow *window : m_mdi->subWindowList())
        if (auto *child = qobject_cast<CChildFrame *>(window->widget()))
            result.append(child);
    return result;
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    m_mdi->closeAllSubWindows();
    if (m_mdi->currentSubWindow())
        event->ignore();
    else
        event->accept();
}
