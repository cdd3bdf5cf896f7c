/*
 * Runs the main window: an area of gradebook windows, a start page shown while there are none, and
 * the menus, tool bar and recent files around them. New and opened gradebooks take the same path:
 * addChild wires up a window, DocumentFlows fills its document, and the window is then either
 * shown or removed by discardChild. Signals from windows, documents and the clipboard meet in
 * updateActions, which passes a fresh commandContext to m_commands. showMenus has to follow
 * whenever the first window comes or the last one goes. Closing asks all the windows first and
 * closes them afterwards.
 */
#include "cmainframe.h"

#include "cchartview.h"
#include "cchildframe.h"
#include "cmdibackground.h"
#include "commandactions.h"
#include "commandtable.h"
#include "contrast.h"
#include "coptionsdlg.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cstartpage.h"
#include "cstudentpropertiesdlg.h"
#include "ctemplatedlg.h"
#include "documentflows.h"
#include "graphoutput.h"
#include "menulayout.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

CMainFrame::CMainFrame(QuillaneSettings &settings, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_mdi(new CMDIBackground(this)),
      m_startPage(new CStartPage)
{
    setWindowTitle(QStringLiteral("Quillane"));
    // Greyed menu items read on every scheme, high-contrast ones too.
    keepDisabledTextReadable();
    setWindowIcon(QIcon(QStringLiteral(":/icons/hicolor/scalable/apps/quillane.svg")));
    setAcceptDrops(true);
    m_mdi->setBackground(QColor(1, 128, 128));
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdi);
    m_mdi->setCentrePanel(m_startPage);
    connect(m_startPage, &CStartPage::chosen, this, [this](CStartPage::Choice choice) {
        switch (choice) {
        case CStartPage::Template:
            newGradebook(DocumentFlows::NewWay::Template);
            break;
        case CStartPage::Wizard:
            newGradebook(DocumentFlows::NewWay::Wizard);
            break;
        case CStartPage::Blank:
            newGradebook(DocumentFlows::NewWay::Blank);
            break;
        case CStartPage::Open:
            onFileOpen();
            break;
        case CStartPage::Options:
            // The start page holds the auto-save time as well, so it is told after the options
            // were changed.
            if (COptionsDlg::edit(m_settings, this))
                m_startPage->setAutoSaveMinutes(m_settings.autoSaveMinutes());
            break;
        }
    });
    connect(m_startPage, &CStartPage::recentChosen, this,
            [this](const QString &path) { openGradebook(path); });
    m_commands = std::make_unique<CommandActions>(*this);
    // Keys that no menu shows: context help, and the next and previous pane.
    for (CommandId id : keyOnlyCommands())
        QWidget::addAction(action(id));
    // The order matters: the menus take in the recent-file actions and the two toggles, which the
    // first two calls create.
    createRecentFiles();
    createToolBar();
    createMenus();
    statusBar()->showMessage(tr("Ready"));
    // Paste follows what the clipboard holds, whoever put it there.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::updateActions);
    // The signal also comes when the last window has gone, which brings back the start page and
    // the menus for no gradebook.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] {
        showMenus();
        updateActions();
        updateWindowMenu();
    });
    // No window has been activated yet, so the first state is set by direct calls.
    showMenus();
    updateActions();
    updateRecentFiles();
}

// m_mdi is a child widget, which QWidget's destructor deletes when m_commands and the other
// members are gone already; its signal would then run the lambda on them.
CMainFrame::~CMainFrame()
{
    // The gradebook windows go after this frame's own parts: they must not call back.
    disconnect(m_mdi, nullptr, this, nullptr);
}

QMdiArea *CMainFrame::mdiArea() const
{
    return m_mdi;
}

QAction *CMainFrame::action(CommandId id) const
{
    return m_commands->action(id);
}

QAction *CMainFrame::action(const QString &name) const
{
    return m_commands->find(name);
}

void CMainFrame::createRecentFiles()
{
    // The actions are made once and reused: updateRecentFiles changes their text, data and
    // visibility, and the path is read at the moment one is triggered.
    for (int i = 0; i < QuillaneSettings::recentFileCount; ++i) {
        auto *recent = new QAction(this);
        connect(recent, &QAction::triggered, this,
                [this, recent] { openGradebook(recent->data().toString()); });
        m_recentActions.append(recent);
    }
}

void CMainFrame::createToolBar()
{
    QToolBar *bar = addToolBar(tr("Toolbar"));
    bar->setObjectName(QStringLiteral("mainToolBar"));
    bar->setIconSize(QSize(24, 24));
    addItems(bar, toolBarLayout());
    m_toolBarToggle = bar->toggleViewAction();
    m_toolBarToggle->setText(tr("&Toolbar"));
    m_statusBarToggle = new QAction(tr("&Status Bar"), this);
    m_statusBarToggle->setCheckable(true);
    m_statusBarToggle->setChecked(true);
    connect(m_statusBarToggle, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

void CMainFrame::createMenus()
{
    // Both sets are built once and kept, and showMenus switches between them. One layout must have
    // the Window role, since updateWindowMenu relies on m_windowMenu, and each set needs a Help
    // menu for ensureTipInHelpMenu.
    m_emptyMenus = buildMenus(menusWithoutGradebook(), m_emptyHelpMenu);
    m_documentMenus = buildMenus(menusWithGradebook(), m_helpMenu);
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::updateWindowMenu);
}

QList<QMenu *> CMainFrame::buildMenus(const std::vector<MenuLayout> &layouts, QMenu *&helpMenu)
{
    QList<QMenu *> menus;
    for (const MenuLayout &layout : layouts) {
        auto *menu = new QMenu(commandText(layout.title), this);
        addItems(menu, layout.items);
        // Refreshing just before the menu opens also catches changes that no signal reported.
        connect(menu, &QMenu::aboutToShow, this, [this] {
            updateActions();
            ensureTipInHelpMenu();
        });
        if (layout.role == MenuLayout::Window)
            m_windowMenu = menu;
        else if (layout.role == MenuLayout::Help)
            helpMenu = menu;
        menus.append(menu);
    }
    return menus;
}

void CMainFrame::addItems(QWidget *target, const std::vector<MenuItem> &items)
{
    for (const MenuItem &item : items) {
        switch (item.kind) {
        case MenuItem::Command:
            target->addAction(action(item.command));
            break;
        case MenuItem::Separator: {
            auto *separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
            break;
        }
        case MenuItem::Submenu: {
            // A submenu needs a QMenu as its target: for a tool bar the cast gives null, so the
            // tool bar's layout must not hold one.
            QMenu *submenu = qobject_cast<QMenu *>(target)->addMenu(commandText(item.title));
            for (CommandId id : item.submenu)
                submenu->addAction(action(id));
            break;
        }
        case MenuItem::RecentFiles:
            target->addActions(m_recentActions);
            break;
        case MenuItem::ToolBarToggle:
            target->addAction(m_toolBarToggle);
            break;
        case MenuItem::StatusBarToggle:
            target->addAction(m_statusBarToggle);
            break;
        }
    }
}

void CMainFrame::showMenus()
{
    updateStartPage();
    const bool document = !m_mdi->subWindowList().isEmpty();
    // Nothing is swapped while the kind of menus stays the same; the second test lets the first
    // call through to fill the bar.
    if (document == m_showingDocumentMenus && !menuBar()->actions().isEmpty())
        return;
    m_showingDocumentMenus = document;
    // Clearing takes the menus off the bar without deleting them, as this frame is their parent.
    menuBar()->clear();
    for (QMenu *m : document ? m_documentMenus : m_emptyMenus)
        menuBar()->addMenu(m);
}

void CMainFrame::updateStartPage()
{
    const bool empty = m_mdi->subWindowList().isEmpty();
    // This has to be read before setVisible below changes it. isHidden tells the page's own state,
    // whatever that of the frame is.
    const bool comesBack = empty && m_startPage->isHidden();
    m_startPage->setAutoSaveMinutes(m_settings.autoSaveMinutes());
    if (comesBack)
        m_startPage->setRecentFiles(m_settings.recentFiles());
    m_startPage->setVisible(empty);
    if (empty)
        m_mdi->placeCentrePanel();
    // The keyboard goes to the page when it comes back after the last gradebook closed.
    if (comesBack && isVisible())
        m_startPage->focusFirst();
}

void CMainFrame::ensureTipInHelpMenu()
{
    QAction *tip = action(CommandId::TipOfTheDay);
    for (QMenu *help : {m_helpMenu, m_emptyHelpMenu}) {
        const QList<QAction *> items = help->actions();
        if (!items.isEmpty() && items.first() == tip)
            continue;
        QAction *first = items.isEmpty() ? nullptr : items.first();
        // Tip and separator go in front of the item that was first, or at the end of an empty
        // menu, where first is null. The test above keeps the next call from adding another
        // separator.
        help->insertAction(first, tip);
        help->insertSeparator(first);
    }
}

CommandContext CMainFrame::commandContext() const
{
    CChildFrame *child = activeChild();
    const bool graphShown = child && child->activeTab() == CChildFrame::GraphTab;
    // Without a window child, doc and editor are null; under the graph just editor is. Designated
    // initialisers must keep the order in which CommandContext declares its members.
    return {.child = child,
            .doc = child ? child->document() : nullptr,
            .editor = graphShown ? nullptr : activeEditor(),
            .graphShown = graphShown,
            .settings = m_settings};
}

void CMainFrame::updateActions()
{
    m_commands->update(commandContext());
}

void CMainFrame::updateWindowMenu()
{
    // clear deletes the actions this menu owns, such as the separator and the window entries made
    // below. The menu is rebuilt whenever it is about to open, so the window pointers its entries
    // hold are those of windows in the area at that time.
    m_windowMenu->clear();
    m_windowMenu->addAction(action(CommandId::Cascade));
    m_windowMenu->addAction(action(CommandId::Tile));
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    if (!windows.isEmpty())
        m_windowMenu->addSeparator();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        auto *child = qobject_cast<CChildFrame *>(window->widget());
        const QString title = child ? child->document()->title() : window->windowTitle();
        // The first nine windows get their number as access key; from the tenth on the title
        // stands alone.
        QAction *item =
            m_windowMenu->addAction((i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString()) + title,
                                    this, [this, window] { m_mdi->setActiveSubWindow(window); });
        item->setCheckable(true);
        item->setChecked(window == m_mdi->activeSubWindow());
    }
}

void CMainFrame::updateRecentFiles()
{
    const QStringList files = m_settings.recentFiles();
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction *recent = m_recentActions[i];
        // With three files, the first three actions show and the others hide.
        recent->setVisible(i < files.size());
        if (i < files.size()) {
            // Both values go in with one arg call, so a % sign in a file name is not taken for a
            // marker.
            recent->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1),
                                                         QFileInfo(files[i]).fileName()));
            recent->setData(files[i]);
            recent->setStatusTip(files[i]);
        }
    }
    m_startPage->setRecentFiles(files);
    m_mdi->placeCentrePanel();
}

void CMainFrame::rememberFile(const QString &path)
{
    if (path.isEmpty())
        return;
    m_settings.addRecentFile(path);
    updateRecentFiles();
}

CChildFrame *CMainFrame::addChild()
{
    // The subwindow put around the child becomes its parent. The signals are connected before the
    // caller fills the document, so changes made while it is created or opened can reach the
    // menus. Showing the window is left to the caller, once it has succeeded.
    auto *child = new CChildFrame(m_settings);
    QMdiSubWindow *window = m_mdi->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(windowIcon());
    connect(child, &CChildFrame::viewChanged, this, &CMainFrame::updateActions);
    connect(child, &CChildFrame::commandStateChanged, this, &CMainFrame::updateActions);
    connect(child->document(), &CQuillaneDoc::titleChanged, this, &CMainFrame::updateWindowMenu);
    connect(child->document(), &CQuillaneDoc::historyChanged, this, &CMainFrame::updateActions);
    // Every save lands in the recent files: from the menu, the close question or auto-save.
    connect(child->document(), &CQuillaneDoc::saved, this, &CMainFrame::rememberFile);
    return child;
}

void CMainFrame::discardChild(CChildFrame *child)
{
    // The parent is read first, since removing the child parts the two. Given the inner widget,
    // removeSubWindow leaves the empty QMdiSubWindow in the area, hence the second delete.
    // Deleting instead of closing means that canClose is not run and no question about saving
    // appears.
    QWidget *window = child->parentWidget();
    m_mdi->removeSubWindow(child);
    delete child;
    delete window;
    showMenus();
    updateActions();
}

CChildFrame *CMainFrame::newGradebook()
{
    CChildFrame *child = addChild();
    // The title takes the next number, but finishNew counts it only on success: when Quillane3 is
    // cancelled, the next try is called Quillane3 again.
    child->document()->setTitle(QStringLiteral("Quillane%1").arg(m_untitledCount + 1));
    return finishNew(child,
                     DocumentFlows::makeNew(*child->document(), CTemplateDlg::standardFolders()));
}

CChildFrame *CMainFrame::newGradebook(DocumentFlows::NewWay way)
{
    CChildFrame *child = addChild();
    child->document()->setTitle(QStringLiteral("Quillane%1").arg(m_untitledCount + 1));
    return finishNew(
        child, DocumentFlows::makeNew(*child->document(), way, CTemplateDlg::standardFolders()));
}

CChildFrame *CMainFrame::finishNew(CChildFrame *child, DocumentFlows::NewResult result)
{
    if (result != DocumentFlows::NewResult::Created) {
        // The unfilled window goes before a file is chosen. For OpenInstead the result is nullptr
        // too, even when onFileOpen does open a gradebook.
        discardChild(child);
        if (result == DocumentFlows::NewResult::OpenInstead)
            onFileOpen();
        return nullptr;
    }
    ++m_untitledCount;
    child->showMaximized();
    showMenus();
    updateActions();
    return child;
}

CChildFrame *CMainFrame::findGradebook(const QString &path) const
{
    // The canonical path resolves links and relative parts, so two ways of naming one file match.
    // It is empty for a file that does not exist, and then no window is found.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty())
        return nullptr;
    for (CChildFrame *child : children())
        if (!child->document()->path().isEmpty() &&
            QFileInfo(child->document()->path()).canonicalFilePath() == wanted)
            return child;
    return nullptr;
}

CChildFrame *CMainFrame::openGradebook(const QString &path)
{
    // One window a file: a second one would save over the first one's changes.
    if (CChildFrame *open = findGradebook(path)) {
        // The parent of a child is the QMdiSubWindow that addChild put around it.
        m_mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(open->parentWidget()));
        return open;
    }
    CChildFrame *child = addChild();
    bool cancelled = false;
    // The document is filled inside a window that exists already, so a failure has to take that
    // window away again.
    if (!DocumentFlows::open(*child->document(), path, &cancelled)) {
        discardChild(child);
        // A file that cannot be opened is no use in the recent list; one whose password
        // question was cancelled stays.
        if (!cancelled && m_settings.recentFiles().contains(QFileInfo(path).absoluteFilePath())) {
            m_settings.removeRecentFile(path);
            updateRecentFiles();
        }
        return nullptr;
    }
    rememberFile(path);
    child->showMaximized();
    showMenus();
    updateActions();
    return child;
}

void CMainFrame::onFileOpen()
{
    const QString path = UserInteraction::current().chooseOpenFile(
        tr("Open"), tr("Gradebooks (*.ql2 *.qlb *.QL2 *.QLB);;All Files (*)"));
    if (!path.isEmpty())
        openGradebook(path);
}

QPrinter &CMainFrame::printer()
{
    // Created on first use and then kept, so that the page set in onPrintSetup holds for later
    // printing and for the layout saveGraph passes on.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CMainFrame::onPrintSetup()
{
    // The choice stays with the printer for the printing that follows.
    QPageSetupDialog dialog(&printer(), this);
    UserInteraction::current().runDialog(dialog);
}

void CMainFrame::printActivePane(PrintFlow::Output output)
{
    CChildFrame *child = activeChild();
    if (child && child->chartView()) {
        // A title "Algebra.ql2" gives the name "Algebra-graph"; completeBaseName cuts at the last
        // dot only, so "Algebra.2.ql2" keeps its "Algebra.2".
        GraphOutput::print(*child->chartView(), printer(),
                           output == PrintFlow::Output::Preview  ? GraphOutput::Preview
                           : output == PrintFlow::Output::Direct ? GraphOutput::Direct
                                                                 : GraphOutput::WithPrintDialog,
                           QFileInfo(child->document()->title()).completeBaseName() +
                               QStringLiteral("-graph"),
                           this);
        return;
    }
    CQuillaneView *view = activeEditor();
    if (!view)
        return;
    // As in showRoster, the typed row is settled before the document is read.
    view->document()->settle();
    PrintFlow::run(*view->document(), m_settings, printer(), output, this);
}

void CMainFrame::saveGraph(const CChartView &chart, const QString &title)
{
    GraphOutput::saveAs(chart, printer().pageLayout(), QFileInfo(title).completeBaseName());
}

CQuillaneView *CMainFrame::activeEditor() const
{
    CChildFrame *child = activeChild();
    return child ? child->editorView() : nullptr;
}

CChildFrame *CMainFrame::activeChild() const
{
    QMdiSubWindow *window = m_mdi->activeSubWindow();
    // The area can hold windows while none is active. The list is in creation order, so its last
    // window, the newest, stands in.
    if (!window && !m_mdi->subWindowList().isEmpty())
        window = m_mdi->subWindowList().last();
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

void CMainFrame::showRoster()
{
    CQuillaneView *view = activeEditor();
    if (!view)
        return;
    // The typed row is settled first, so that the roster shows what was typed; the grid
    // follows the roster after.
    view->document()->settle();
    const CQuillaneView::StudentCell current = view->currentCell();
    // The function passed in holds a bare pointer to the view, so the view must exist until
    // runDialog has returned.
    CStudentPropertiesDlg dialog(
        *view->document(), m_settings, [view] { view->RebuildDisplayOrder(false); },
        view->currentStudent(), this);
    UserInteraction::current().runDialog(dialog);
    view->RebuildDisplayOrder(true);
    // Back to the same student and column: deletions have shifted the class positions.
    view->showCell(current);
}

void CMainFrame::moveToPane(bool forward)
{
    // The parts of the active gradebook window that take the keyboard, in turn.
    CChildFrame *child = activeChild();
    if (!child)
        return;
    QWidget *from = QApplication::focusWidget();
    // With the focus outside this gradebook the search starts from the child itself, so going
    // forward finds its first part.
    if (!from || !child->isAncestorOf(from))
        from = child;
    QWidget *next = from;
    // The focus chain is a ring through the whole main window, so the loop ends at from at the
    // latest, and then the focus stays where it is. Widgets outside the child are passed over, as
    // are hidden or disabled ones and those that Tab does not reach.
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != from && !(child->isAncestorOf(next) && next->isVisible() &&
                               next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)));
    if (next != from)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void CMainFrame::restorePlacement()
{
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const auto saved = m_settings.framePlacement();
    // A saved place that does not touch the free area of this screen counts as none.
    if (!saved || !available.intersects(saved->rect)) {
        // The first start fills the screen: maximized, so that the window manager keeps the
        // title bar on it; the normal size is a little smaller.
        const QSize normal = available.size() * 9 / 10;
        setGeometry(QRect(available.topLeft(), normal)
                        .translated((available.width() - normal.width()) / 2,
                                    (available.height() - normal.height()) / 2));
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setGeometry(saved->rect);
    // Fitting comes before maximizing, because fitOnScreen leaves a maximized window alone; the
    // size to return to is corrected this way too.
    fitOnScreen();
    if (saved->status & Qt::WindowMaximized)
        setWindowState(Qt::WindowMaximized);
}

void CMainFrame::fitOnScreen()
{
    if (isMaximized() || isFullScreen() || !screen())
        return;
    const QRect available = screen()->availableGeometry();
    // The window manager's frame around the window, once it is known.
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    // Until the window is framed the margins are 0 and the room is the whole free area. A title
    // bar of 30 pixels then takes 30 off its top.
    const QRect room = available.marginsRemoved(frame);
    QRect inner = geometry();
    // The minimum is applied last and wins, so the window can stay larger than the room.
    inner.setSize(inner.size().boundedTo(room.size()).expandedTo(minimumSizeHint()));
    // QRect::right is left + width - 1, hence the + 1: a room from 0 to 1919 and a width of 800
    // allow a left edge from 0 to 1120. A width of 2000 would give -80, which max lifts to 0, as
    // std::clamp needs an upper bound that is not below the lower one.
    inner.moveLeft(std::clamp(inner.left(), room.left(),
                              std::max(room.left(), room.right() - inner.width() + 1)));
    inner.moveTop(std::clamp(inner.top(), room.top(),
                             std::max(room.top(), room.bottom() - inner.height() + 1)));
    if (inner != geometry())
        setGeometry(inner);
}

void CMainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // updateStartPage gives the page no focus while the frame is not visible, so this is done when
    // the frame appears.
    if (m_startPage->isVisible())
        m_startPage->focusFirst();
    // The frame is known once the window manager has framed the window.
    QMetaObject::invokeMethod(this, &CMainFrame::fitOnScreen, Qt::QueuedConnection);
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // The windows are all asked before the first is closed: one refusal keeps them all open,
    // though what was saved by then stays saved.
    for (CChildFrame *child : children()) {
        if (!child->canClose()) {
            event->ignore();
            return;
        }
    }
    QuillaneSettings::FramePlacement placement;
    // The active flag is dropped, as it says nothing about the placement. normalGeometry is the
    // size without maximizing, which restorePlacement sets before it maximizes again.
    placement.status = static_cast<int>(windowState() & ~Qt::WindowActive);
    placement.rect = normalGeometry().isValid() ? normalGeometry() : geometry();
    m_settings.setFramePlacement(placement);
    m_settings.sync();
    for (CChildFrame *child : children())
        child->document()->SetModifiedFlag(false); // answered above
    // The closeEvent of each gradebook runs canClose again; with the flags cleared above it has
    // nothing left to ask.
    m_mdi->closeAllSubWindows();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    // Any URL is accepted here; dropEvent picks the local files among them.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    // The files open one after another, so one that is dropped twice finds its window there the
    // second time and is only activated.
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            openGradebook(url.toLocalFile());
    event->acceptProposedAction();
}
