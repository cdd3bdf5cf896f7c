#include "cmainframe.h"

#include "caboutdlg.h"
#include "cattendancedlg.h"
#include "cchartview.h"
#include "cchildframe.h"
#include "cexportdlg.h"
#include "cgraphsetupdlg.h"
#include "cinternetdlg.h"
#include "cmdibackground.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cstudentpropertiesdlg.h"
#include "ctemplatedlg.h"
#include "documentflows.h"
#include "gradegridmodel.h"
#include "graphoutput.h"
#include "help.h"
#include "mailflow.h"
#include "quillanesettings.h"
#include "reporttexts.h"
#include "userinteraction.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

CMainFrame::CMainFrame(QuillaneSettings &settings, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_mdi(new CMDIBackground(this))
{
    setWindowTitle(QStringLiteral("Quillane"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/hicolor/scalable/apps/quillane.svg")));
    setAcceptDrops(true);
    m_mdi->setBackground(QColor(1, 128, 128));
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdi);
    createActions();
    createMenus();
    createToolBar();
    statusBar()->showMessage(tr("Ready"));
    // Paste follows what the clipboard holds, whoever put it there.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::updateActions);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] {
        showMenus();
        updateActions();
        updateWindowMenu();
    });
    showMenus();
    updateActions();
    updateRecentFiles();
}

CMainFrame::~CMainFrame()
{
    // The gradebook windows go after this frame's own parts: they must not call back.
    disconnect(m_mdi, nullptr, this, nullptr);
}

QAction *CMainFrame::addAction(const QString &name, const QString &text, std::function<void()> run,
                               const QString &icon, const QKeySequence &key)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    if (!icon.isEmpty())
        action->setIcon(QIcon(QStringLiteral(":/icons/actions/%1.svg").arg(icon)));
    if (!key.isEmpty())
        action->setShortcut(key);
    if (run)
        connect(action, &QAction::triggered, this, std::move(run));
    else
        action->setEnabled(false); // a command that comes with a later part of the program
    m_actions.insert(name, action);
    return action;
}

void CMainFrame::createActions()
{
    auto doc = [this]() -> CQuillaneDoc * {
        CChildFrame *child = activeChild();
        return child ? child->document() : nullptr;
    };
    // A command of the editor pane of the active gradebook window.
    auto editor = [this](void (CQuillaneView::*command)()) {
        return [this, command] {
            if (CQuillaneView *view = activeEditor())
                (view->*command)();
        };
    };
    // Undo and Redo go through the editor when it is shown (typing not yet stored is undone
    // first), else straight to the document.
    auto history = [this, doc](void (CQuillaneView::*inEditor)(), bool (CQuillaneDoc::*inDoc)()) {
        return [this, doc, inEditor, inDoc] {
            if (CQuillaneView *view = activeEditor())
                (view->*inEditor)();
            else if (CQuillaneDoc *d = doc())
                (d->*inDoc)();
        };
    };
    addAction(QStringLiteral("actionUndo"), tr("&Undo"),
              history(&CQuillaneView::onUndo, &CQuillaneDoc::undo), QStringLiteral("undo"),
              QKeySequence(Qt::CTRL | Qt::Key_Z));
    addAction(QStringLiteral("actionRedo"), tr("&Redo"),
              history(&CQuillaneView::onRedo, &CQuillaneDoc::redo), QStringLiteral("redo"),
              QKeySequence(Qt::CTRL | Qt::Key_Y));
    m_actions.value(QStringLiteral("actionRedo"))
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addAction(
        QStringLiteral("actionNew"), tr("&New"), [this] { newGradebook(); }, QStringLiteral("new"),
        QKeySequence(Qt::CTRL | Qt::Key_N))
        ->setStatusTip(tr("Create a new document"));
    addAction(
        QStringLiteral("actionOpen"), tr("&Open..."), [this] { onFileOpen(); },
        QStringLiteral("open"), QKeySequence(Qt::CTRL | Qt::Key_O))
        ->setStatusTip(tr("Open an existing document"));
    addAction(QStringLiteral("actionClose"), tr("&Close"),
              [this] { m_mdi->closeActiveSubWindow(); });
    addAction(
        QStringLiteral("actionSave"), tr("&Save"),
        [doc, this] {
            if (CQuillaneDoc *d = doc())
                d->save();
        },
        QStringLiteral("save"), QKeySequence(Qt::CTRL | Qt::Key_S))
        ->setStatusTip(tr("Save the active document"));
    addAction(QStringLiteral("actionSaveAs"), tr("Save &As..."), [doc, this] {
        if (CQuillaneDoc *d = doc())
            d->saveAs();
    });
    addAction(QStringLiteral("actionChangePassword"), tr("C&hange Password"), [doc] {
        if (CQuillaneDoc *d = doc())
            DocumentFlows::changePassword(*d);
    });
    addAction(QStringLiteral("actionImport"), tr("&Import"), [this] {
        showRoster();
    })->setStatusTip(tr("Import into the current term."));
    addAction(QStringLiteral("actionExport"), tr("&Export"), [this] {
        CQuillaneView *view = activeEditor();
        if (!view)
            return;
        view->document()->settle();
        UserInteraction::current().tell(ReportTexts::exportCurrentTermOnly());
        CExportDlg dialog(*view->document(), m_settings, this);
        UserInteraction::current().runDialog(dialog);
    })->setStatusTip(tr("Export the current term."));
    addAction(
        QStringLiteral("actionPrint"), tr("&Print..."),
        [this] { printActivePane(PrintFlow::Output::WithPrintDialog); }, QStringLiteral("print"),
        QKeySequence(Qt::CTRL | Qt::Key_P))
        ->setStatusTip(tr("Print the active document"));
    addAction(QStringLiteral("actionPrintPreview"), tr("Print Pre&view"), [this] {
        printActivePane(PrintFlow::Output::Preview);
    })->setStatusTip(tr("Display full pages"));
    // Printing on the chosen printer without asking for it again; in no menu.
    addAction(QStringLiteral("actionPrintDirect"), tr("Print &Directly"),
              [this] { printActivePane(PrintFlow::Output::Direct); });
    addAction(QStringLiteral("actionPrintSetup"), tr("P&rint Setup..."), [this] {
        onPrintSetup();
    })->setStatusTip(tr("Change the printer and printing options"));
    addAction(QStringLiteral("actionSendGradebook"), tr("Sen&d Current Gradebook..."), [this] {
        if (CQuillaneView *view = activeEditor()) {
            view->document()->settle();
            MailFlow::sendGradebook(*view->document());
        }
    })->setStatusTip(tr("Send the active document through electronic mail"));
    addAction(QStringLiteral("actionSendReports"), tr("S&end E-Mail Reports..."), [this] {
        if (CQuillaneView *view = activeEditor()) {
            view->document()->settle();
            MailFlow::sendReports(*view->document(), m_settings, this);
        }
    })->setStatusTip(tr("Send student reports through electronic mail"));
    addAction(QStringLiteral("actionExit"), tr("E&xit"), [this] { close(); });

    addAction(QStringLiteral("actionAppend"), tr("&Append"), editor(&CQuillaneView::onAppend),
              QStringLiteral("append"), QKeySequence(Qt::Key_Insert));
    addAction(QStringLiteral("actionDelete"), tr("&Delete"), editor(&CQuillaneView::onDelete),
              QStringLiteral("delete"));
    addAction(QStringLiteral("actionClearFields"), tr("C&lear Fields"),
              editor(&CQuillaneView::onClearFields));
    addAction(QStringLiteral("actionCut"), tr("Cu&t"), editor(&CQuillaneView::onCut), QString(),
              QKeySequence(Qt::CTRL | Qt::Key_X));
    addAction(QStringLiteral("actionCopy"), tr("&Copy"), editor(&CQuillaneView::onCopy), QString(),
              QKeySequence(Qt::CTRL | Qt::Key_C));
    addAction(QStringLiteral("actionCopyStudent"), tr("C&opy Student Information"),
              editor(&CQuillaneView::onCopyStudents));
    addAction(QStringLiteral("actionPaste"), tr("&Paste"), editor(&CQuillaneView::onPaste),
              QString(), QKeySequence(Qt::CTRL | Qt::Key_V));
    addAction(QStringLiteral("actionMoveUp"), tr("Move &Up"), editor(&CQuillaneView::onMoveUp),
              QStringLiteral("moveup"));
    addAction(QStringLiteral("actionMoveDown"), tr("Move &Down"),
              editor(&CQuillaneView::onMoveDown), QStringLiteral("movedown"));
    addAction(QStringLiteral("actionUpdateNow"), tr("&Update Now"),
              editor(&CQuillaneView::onUpdateNow));

    addAction(QStringLiteral("actionClassInformation"), tr("&Class Information..."),
              editor(&CQuillaneView::onClassInformation));
    addAction(QStringLiteral("actionProperties"), tr("Properties..."),
              editor(&CQuillaneView::onProperties), QStringLiteral("properties"));
    addAction(QStringLiteral("actionPercent"), tr("&Percent"), editor(&CQuillaneView::onPercent),
              QStringLiteral("percent"))
        ->setCheckable(true);
    addAction(QStringLiteral("actionScale"), tr("&Edit ABCDF Scale..."),
              editor(&CQuillaneView::onScale));

    addAction(
        QStringLiteral("actionStudentProperties"), tr("&Student Properties..."),
        [this] { showRoster(); }, QString(), QKeySequence(Qt::CTRL | Qt::Key_A));
    addAction(QStringLiteral("actionAttendance"), tr("&Attendance..."), [this] {
        CQuillaneView *view = activeEditor();
        if (!view)
            return;
        view->document()->settle();
        CAttendanceDlg dialog(*view->document(), this);
        UserInteraction::current().runDialog(dialog);
    });
    addAction(QStringLiteral("actionDropLowest"), tr("Drop Student &Lowest"),
              editor(&CQuillaneView::onDropLowest));
    addAction(QStringLiteral("actionDropHighest"), tr("Drop Student &Highest"),
              editor(&CQuillaneView::onDropHighest));

    auto *sortGroup = new QActionGroup(this);
    const char *sortNames[] = {"actionNoSort",
                               "actionSortFirstAscending",
                               "actionSortFirstDescending",
                               "actionSortLastAscending",
                               "actionSortLastDescending",
                               "actionSortIdAscending",
                               "actionSortIdDescending",
                               "actionSortGradeAscending",
                               "actionSortGradeDescending"};
    for (int mode = 0; mode <= 8; ++mode) {
        QAction *sort = addAction(QString::fromLatin1(sortNames[mode]),
                                  mode == 0  ? tr("No Sort")
                                  : mode % 2 ? tr("Ascending")
                                             : tr("Descending"),
                                  [this, mode] {
                                      if (CQuillaneView *view = activeEditor())
                                          view->onSort(mode);
                                  });
        sort->setCheckable(true);
        sort->setData(mode);
        sortGroup->addAction(sort);
    }

    addAction(
        QStringLiteral("actionGraphMode"), tr("G&raph Mode"),
        [this] {
            if (CChildFrame *child = activeChild())
                child->toggleGraphMode();
        },
        QStringLiteral("graph"))
        ->setCheckable(true);
    m_actions[QStringLiteral("actionGraphMode")]->setStatusTip(
        tr("Toggles between graph and gradebook."));
    addAction(QStringLiteral("actionSetupGraph"), tr("S&etup Graph..."), [this] {
        CChildFrame *child = activeChild();
        if (!child || !child->chartView())
            return;
        CGraphSetupDlg dialog(*child->document(), this);
        UserInteraction::current().runDialog(dialog);
        emit child->document()->graphChanged(); // redrawn whichever way it ended
    })->setStatusTip(tr("Setup Graph."));
    addAction(QStringLiteral("actionGraphLegend"), tr("&Legend"), [this] {
        m_settings.setGraphLegend(!m_settings.graphLegend());
        for (CChildFrame *child : children())
            emit child->document()->graphChanged();
        updateActions();
    })->setCheckable(true);
    addAction(QStringLiteral("actionSaveGraph"), tr("Sa&ve Graph As..."), [this] {
        CChildFrame *child = activeChild();
        if (child && child->chartView())
            saveGraph(*child->chartView(), child->document()->title());
    });
    auto *graphGroup = new QActionGroup(this);
    const QString graphTypes[] = {tr("&Line Graph"),
                                  tr("&Vertical Bar Graph"),
                                  tr("&Horizontal Bar Graph"),
                                  tr("&3D Vertical Bar Graph"),
                                  tr("3&D Horizontal Bar Graph"),
                                  tr("Vertical &Gantt Graph"),
                                  tr("Horizontal G&antt Graph")};
    for (int type = 0; type < 7; ++type) {
        QAction *graph =
            addAction(QStringLiteral("actionGraphType%1").arg(type), graphTypes[type], [doc, type] {
                if (CQuillaneDoc *d = doc()) {
                    d->viewState().setGraphType(type);
                    emit d->graphChanged();
                }
            });
        graph->setCheckable(true);
        graphGroup->addAction(graph);
    }

    addAction(QStringLiteral("actionCalculator"), tr("&Calculator..."),
              editor(&CQuillaneView::onCalculator));
    addAction(QStringLiteral("actionOptions"), tr("&Options"), editor(&CQuillaneView::onOptions));
    addAction(QStringLiteral("actionLookForUpdate"), tr("Look for &Update"), [this] {
        emit lookForUpdateRequested();
    })->setStatusTip(tr("Start the renovane."));
    addAction(QStringLiteral("actionViewAddresses"), tr("View &Addresses..."), [this] {
        CInternetDlg dialog(m_settings, this);
        UserInteraction::current().runDialog(dialog);
    });
    addAction(QStringLiteral("actionSendFeedback"), tr("Send &Feedback..."),
              [this] { MailFlow::sendFeedback(m_settings.authorEmail(), this); });

    addAction(QStringLiteral("actionCascade"), tr("&Cascade"),
              [this] { m_mdi->cascadeSubWindows(); });
    addAction(QStringLiteral("actionTile"), tr("&Tile"), [this] { m_mdi->tileSubWindows(); });
    addAction(
        QStringLiteral("actionHelpTopics"), tr("&Help Topics..."), [] { openHelp(); }, QString(),
        QKeySequence(Qt::Key_F1));
    // The menu without a gradebook names it without dots; both open the manual.
    addAction(QStringLiteral("actionHelpTopicsMain"), tr("&Help Topics"), [] { openHelp(); });
    // Keys that no menu shows: context help, and the next and previous pane.
    QWidget::addAction(addAction(
        QStringLiteral("actionContextHelp"), tr("Context Help"), [] { openHelp(); }, QString(),
        QKeySequence(Qt::SHIFT | Qt::Key_F1)));
    QWidget::addAction(addAction(
        QStringLiteral("actionNextPane"), tr("Next Pane"), [this] { moveToPane(true); }, QString(),
        QKeySequence(Qt::Key_F6)));
    QWidget::addAction(addAction(
        QStringLiteral("actionPreviousPane"), tr("Previous Pane"), [this] { moveToPane(false); },
        QString(), QKeySequence(Qt::SHIFT | Qt::Key_F6)));
    // The older clipboard keys, beside Ctrl+X, Ctrl+C and Ctrl+V.
    m_actions.value(QStringLiteral("actionCut"))
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    m_actions.value(QStringLiteral("actionCopy"))
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    m_actions.value(QStringLiteral("actionPaste"))
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    addAction(
        QStringLiteral("actionAbout"), tr("&About Quillane..."),
        [this] {
            CAboutDlg about(m_settings, this);
            UserInteraction::current().runDialog(about);
        },
        QStringLiteral("about"))
        ->setStatusTip(tr("Display program information, version number and copyright"));
    addAction(
        QStringLiteral("actionTipOfTheDay"), tr("Ti&p of the Day..."),
        [this] { emit tipOfTheDayRequested(); }, QStringLiteral("tip"))
        ->setStatusTip(tr("Displays a Tip of the Day."));

    for (int i = 0; i < QuillaneSettings::recentFileCount; ++i) {
        auto *recent = new QAction(this);
        connect(recent, &QAction::triggered, this,
                [this, recent] { openGradebook(recent->data().toString()); });
        m_recentActions.append(recent);
    }
}

void CMainFrame::createMenus()
{
    auto a = [this](const char *name) { return m_actions.value(QString::fromLatin1(name)); };
    auto menu = [this](const QString &title, std::initializer_list<QAction *> items) {
        auto *m = new QMenu(title, this);
        for (QAction *item : items) {
            if (item)
                m->addAction(item);
            else
                m->addSeparator();
        }
        connect(m, &QMenu::aboutToShow, this, [this] {
            updateActions();
            ensureTipInHelpMenu();
        });
        return m;
    };

    // While no gradebook is open.
    QMenu *emptyFile =
        menu(tr("&File"), {a("actionNew"), a("actionOpen"), a("actionPrintSetup"), nullptr});
    QMenu *emptyView = menu(tr("&View"), {});
    m_emptyHelpMenu =
        menu(tr("&Help"), {a("actionHelpTopicsMain"), a("actionLookForUpdate"), a("actionAbout")});
    m_emptyMenus = {emptyFile, emptyView, m_emptyHelpMenu};

    // While a gradebook is open.
    QMenu *file =
        menu(tr("&File"), {a("actionNew"), a("actionOpen"), a("actionClose"), nullptr,
                           a("actionSave"), a("actionSaveAs"), a("actionChangePassword"), nullptr,
                           a("actionImport"), a("actionExport"), nullptr, a("actionPrint"),
                           a("actionPrintPreview"), a("actionPrintSetup"), nullptr,
                           a("actionSendGradebook"), a("actionSendReports"), nullptr});
    QMenu *edit =
        menu(tr("&Edit"), {a("actionUndo"), a("actionRedo"), nullptr, a("actionAppend"),
                           a("actionDelete"), nullptr, a("actionClearFields"), a("actionCut"),
                           a("actionCopy"), a("actionCopyStudent"), a("actionPaste"), nullptr,
                           a("actionMoveUp"), a("actionMoveDown"), nullptr, a("actionUpdateNow")});
    QMenu *view = menu(tr("&View"), {a("actionClassInformation"), a("actionProperties"), nullptr,
                                     a("actionPercent"), a("actionScale"), nullptr});
    QMenu *student = menu(tr("&Student"), {a("actionStudentProperties"), a("actionAttendance"),
                                           nullptr, a("actionDropLowest"), a("actionDropHighest")});
    QMenu *sort = menu(tr("S&ort"), {});
    const std::pair<QString, const char *> sortMenus[] = {{tr("Sort by ID"), "Id"},
                                                          {tr("Sort by First Name"), "First"},
                                                          {tr("Sort by Last Name"), "Last"},
                                                          {tr("Sort by Grade"), "Grade"}};
    for (const auto &[title, key] : sortMenus) {
        QMenu *sub = sort->addMenu(title);
        sub->addAction(
            m_actions.value(QStringLiteral("actionSort%1Ascending").arg(QLatin1String(key))));
        sub->addAction(
            m_actions.value(QStringLiteral("actionSort%1Descending").arg(QLatin1String(key))));
    }
    sort->addAction(a("actionNoSort"));
    QMenu *graph =
        menu(tr("&Graph"), {a("actionGraphMode"), nullptr, a("actionSetupGraph"), nullptr});
    for (int type = 0; type < 7; ++type)
        graph->addAction(m_actions.value(QStringLiteral("actionGraphType%1").arg(type)));
    graph->addSeparator();
    graph->addAction(a("actionGraphLegend"));
    graph->addAction(a("actionSaveGraph"));
    QMenu *tools = menu(tr("&Tools"), {a("actionCalculator"), a("actionOptions")});
    QMenu *internet = menu(tr("&Internet"), {a("actionLookForUpdate"), a("actionViewAddresses"),
                                             nullptr, a("actionSendFeedback"),
                                             a("actionSendGradebook"), a("actionSendReports")});
    m_windowMenu = menu(tr("&Window"), {});
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::updateWindowMenu);
    m_helpMenu = menu(tr("&Help"), {a("actionHelpTopics"), a("actionAbout")});
    m_documentMenus = {file,  edit,  view,     student,      sort,
                       graph, tools, internet, m_windowMenu, m_helpMenu};

    // The recent files and Exit close both File menus.
    for (QMenu *fileMenu : {emptyFile, file}) {
        fileMenu->addActions(m_recentActions);
        fileMenu->addSeparator();
        fileMenu->addAction(a("actionExit"));
    }
}

void CMainFrame::createToolBar()
{
    QToolBar *bar = addToolBar(tr("Toolbar"));
    bar->setObjectName(QStringLiteral("mainToolBar"));
    bar->setIconSize(QSize(24, 24));
    const char *order[] = {
        "actionNew",  "actionOpen",      "actionSave",     nullptr,        "actionUndo",
        "actionRedo", nullptr,           "actionAppend",   "actionDelete", "actionProperties",
        nullptr,      "actionMoveUp",    "actionMoveDown", nullptr,        "actionPercent",
        nullptr,      "actionGraphMode", nullptr,          "actionPrint",  "actionAbout"};
    for (const char *name : order) {
        if (name)
            bar->addAction(m_actions.value(QString::fromLatin1(name)));
        else
            bar->addSeparator();
    }
    QAction *toolbar = bar->toggleViewAction();
    toolbar->setText(tr("&Toolbar"));
    QAction *statusBarToggle = new QAction(tr("&Status Bar"), this);
    statusBarToggle->setCheckable(true);
    statusBarToggle->setChecked(true);
    connect(statusBarToggle, &QAction::toggled, statusBar(), &QWidget::setVisible);
    for (QMenu *viewMenu : {m_emptyMenus[1], m_documentMenus[2]}) {
        viewMenu->addAction(toolbar);
        viewMenu->addAction(statusBarToggle);
    }
}

void CMainFrame::showMenus()
{
    const bool document = !m_mdi->subWindowList().isEmpty();
    if (document == m_showingDocumentMenus && !menuBar()->actions().isEmpty())
        return;
    m_showingDocumentMenus = document;
    menuBar()->clear();
    for (QMenu *m : document ? m_documentMenus : m_emptyMenus)
        menuBar()->addMenu(m);
}

void CMainFrame::ensureTipInHelpMenu()
{
    QAction *tip = m_actions.value(QStringLiteral("actionTipOfTheDay"));
    for (QMenu *help : {m_helpMenu, m_emptyHelpMenu}) {
        const QList<QAction *> items = help->actions();
        if (!items.isEmpty() && items.first() == tip)
            continue;
        QAction *first = items.isEmpty() ? nullptr : items.first();
        help->insertAction(first, tip);
        help->insertSeparator(first);
    }
}

void CMainFrame::updateActions()
{
    CChildFrame *child = activeChild();
    CQuillaneDoc *doc = child ? child->document() : nullptr;
    const bool graphActive = child && child->activeTab() == CChildFrame::GraphTab;
    for (const char *name : {"actionClose", "actionSave", "actionSaveAs", "actionGraphMode"})
        m_actions.value(QString::fromLatin1(name))->setEnabled(doc != nullptr);
    // Change Password reaches the document through the editor only.
    m_actions.value(QStringLiteral("actionChangePassword"))->setEnabled(doc && !graphActive);
    m_actions.value(QStringLiteral("actionGraphMode"))->setChecked(child && child->graphMode());
    // The items name the step they undo or redo.
    QAction *undo = m_actions.value(QStringLiteral("actionUndo"));
    QAction *redo = m_actions.value(QStringLiteral("actionRedo"));
    // Typing not yet stored is the first thing Undo takes back.
    CQuillaneView *editorPane = graphActive ? nullptr : activeEditor();
    const bool typing = editorPane && editorPane->gridModel()->hasPendingEdit();
    undo->setEnabled(doc && (typing || doc->canUndo()));
    redo->setEnabled(doc && doc->canRedo());
    undo->setText(typing                  ? tr("&Undo Typing")
                  : doc && doc->canUndo() ? tr("&Undo %1").arg(doc->undoName())
                                          : tr("&Undo"));
    redo->setText(doc && doc->canRedo() ? tr("&Redo %1").arg(doc->redoName()) : tr("&Redo"));
    // The editor's commands while the editor pane is shown.
    const bool editing = doc && !graphActive;
    for (const char *name : {"actionAppend",
                             "actionDelete",
                             "actionMoveUp",
                             "actionMoveDown",
                             "actionUpdateNow",
                             "actionClassInformation",
                             "actionProperties",
                             "actionPercent",
                             "actionScale",
                             "actionOptions",
                             "actionNoSort",
                             "actionSortFirstAscending",
                             "actionSortFirstDescending",
                             "actionSortLastAscending",
                             "actionSortLastDescending",
                             "actionSortIdAscending",
                             "actionSortIdDescending",
                             "actionSortGradeAscending",
                             "actionSortGradeDescending",
                             "actionCopyStudent",
                             "actionClearFields",
                             "actionDropLowest",
                             "actionDropHighest",
                             "actionStudentProperties",
                             "actionAttendance",
                             "actionImport",
                             "actionExport",
                             "actionSendGradebook",
                             "actionSendReports",
                             "actionCalculator"})
        m_actions.value(QString::fromLatin1(name))->setEnabled(editing);
    // Copy and Cut need assignment columns selected; Paste our own data on the clipboard.
    CQuillaneView *view = editing ? activeEditor() : nullptr;
    for (const char *name : {"actionCopy", "actionCut"})
        m_actions.value(QString::fromLatin1(name))->setEnabled(view && view->canCopyAssignments());
    m_actions.value(QStringLiteral("actionPaste"))
        ->setEnabled(editing && CQuillaneView::clipboardHasBlock());
    m_actions.value(QStringLiteral("actionPercent"))->setChecked(doc && doc->viewState().percent());
    if (doc)
        for (QAction *sort :
             m_actions.value(QStringLiteral("actionNoSort"))->actionGroup()->actions())
            sort->setChecked(sort->data().toInt() == doc->viewState().sortMode());
    // The graph's commands while the graph pane is shown.
    for (int type = 0; type < 7; ++type) {
        QAction *graph = m_actions.value(QStringLiteral("actionGraphType%1").arg(type));
        graph->setEnabled(graphActive);
        graph->setChecked(doc && doc->viewState().graphType() == type);
    }
    for (const char *name : {"actionSetupGraph", "actionGraphLegend", "actionSaveGraph"})
        m_actions.value(QString::fromLatin1(name))->setEnabled(graphActive);
    m_actions.value(QStringLiteral("actionGraphLegend"))->setChecked(m_settings.graphLegend());
    // Printing prints the pane that is shown.
    for (const char *name : {"actionPrint", "actionPrintPreview", "actionPrintDirect"})
        m_actions.value(QString::fromLatin1(name))->setEnabled(doc != nullptr);
}

void CMainFrame::updateWindowMenu()
{
    m_windowMenu->clear();
    m_windowMenu->addAction(m_actions.value(QStringLiteral("actionCascade")));
    m_windowMenu->addAction(m_actions.value(QStringLiteral("actionTile")));
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    if (!windows.isEmpty())
        m_windowMenu->addSeparator();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        auto *child = qobject_cast<CChildFrame *>(window->widget());
        const QString title = child ? child->document()->title() : window->windowTitle();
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
        recent->setVisible(i < files.size());
        if (i < files.size()) {
            recent->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1),
                                                         QFileInfo(files[i]).fileName()));
            recent->setData(files[i]);
            recent->setStatusTip(files[i]);
        }
    }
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
    child->document()->setTitle(QStringLiteral("Quillane%1").arg(m_untitledCount + 1));
    const auto result = DocumentFlows::makeNew(*child->document(), CTemplateDlg::standardFolders());
    if (result != DocumentFlows::NewResult::Created) {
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
        m_mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(open->parentWidget()));
        return open;
    }
    CChildFrame *child = addChild();
    if (!DocumentFlows::open(*child->document(), path)) {
        discardChild(child);
        // A file that cannot be opened is no use in the recent list.
        if (m_settings.recentFiles().contains(QFileInfo(path).absoluteFilePath())) {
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
        tr("Open"), QStringLiteral("Gradebooks (*.ql2 *.qlb *.QL2 *.QLB);;All Files (*)"));
    if (!path.isEmpty())
        openGradebook(path);
}

QPrinter &CMainFrame::printer()
{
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
    if (!from || !child->isAncestorOf(from))
        from = child;
    QWidget *next = from;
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
    const QRect room = available.marginsRemoved(frame);
    QRect inner = geometry();
    inner.setSize(inner.size().boundedTo(room.size()).expandedTo(minimumSizeHint()));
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
    // The frame is known once the window manager has framed the window.
    QMetaObject::invokeMethod(this, &CMainFrame::fitOnScreen, Qt::QueuedConnection);
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    for (CChildFrame *child : children()) {
        if (!child->canClose()) {
            event->ignore();
            return;
        }
    }
    QuillaneSettings::FramePlacement placement;
    placement.status = static_cast<int>(windowState() & ~Qt::WindowActive);
    placement.rect = normalGeometry().isValid() ? normalGeometry() : geometry();
    m_settings.setFramePlacement(placement);
    m_settings.sync();
    for (CChildFrame *child : children())
        child->document()->SetModifiedFlag(false); // answered above
    m_mdi->closeAllSubWindows();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            openGradebook(url.toLocalFile());
    event->acceptProposedAction();
}
