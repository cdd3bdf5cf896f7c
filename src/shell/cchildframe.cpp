/*
 * Keeps one document and a single view of it, and swaps that view between editor and graph. After
 * the constructor has built the first editor, ShowTab does the swaps, asked by the tab bar or by
 * toggleGraphMode, and announces them with viewChanged. Which pane is active is read from m_chart
 * being set, not from the tab bar. A row still being typed lives in the editor, so
 * CommitPendingEdit has to run before the editor is destroyed and before the document is asked
 * whether it is modified.
 */
#include "cchildframe.h"

#include "cchartview.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "focusframe.h"
#include "userinteraction.h"

#include <QCloseEvent>
#include <QTabBar>
#include <QVBoxLayout>

CChildFrame::CChildFrame(QuillaneSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_doc(new CQuillaneDoc(this)),
      m_tabs(new QTabBar(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Views are added to this inner layout, so a new one lands above the tabs and not below them.
    m_paneLayout = new QVBoxLayout;
    layout->addLayout(m_paneLayout, 1);

    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setDrawBase(true);
    m_tabs->setExpanding(false);
    // The order of the two tabs must match GradebookTab = 0 and GraphTab = 1.
    m_tabs->addTab(tr("Gradebook"));
    m_tabs->addTab(tr("Graph"));
    showFocusFrame(m_tabs);
    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(12, 0, 0, 0);
    tabRow->addWidget(m_tabs);
    tabRow->addStretch();
    layout->addLayout(tabRow);
    // A click on the other tab can send both signals; the second call finds that tab shown already
    // and returns.
    connect(m_tabs, &QTabBar::tabBarClicked, this, &CChildFrame::ShowTab);
    // The arrow keys on the focused tabs change pages too, not only the tab drawn as chosen.
    connect(m_tabs, &QTabBar::currentChanged, this, &CChildFrame::ShowTab);

    m_editor = new CQuillaneView(m_doc, m_settings, this);
    connect(m_editor, &CQuillaneView::commandStateChanged, this, &CChildFrame::commandStateChanged);
    m_paneLayout->addWidget(m_editor);

    connect(m_doc, &CQuillaneDoc::titleChanged, this, &CChildFrame::refreshTitle);
    connect(m_doc, &CQuillaneDoc::modifiedChanged, this, &CChildFrame::refreshTitle);
}

void CChildFrame::ShowTab(int index)
{
    // tabBarClicked gives -1 for a click beside the tabs.
    if (index < 0 || index == activeTab())
        return; // the tab shown already
    // A student's row still being typed is settled before the editor goes.
    if (m_editor)
        m_editor->CommitPendingEdit();
    // The pane's view goes; the other one is built anew from the document.
    delete m_editor;
    delete m_chart;
    m_editor = nullptr;
    m_chart = nullptr;
    QWidget *view;
    if (index == GraphTab)
        view = m_chart = new CChartView(m_doc, m_settings, this);
    else {
        view = m_editor = new CQuillaneView(m_doc, m_settings, this);
        connect(m_editor, &CQuillaneView::commandStateChanged, this,
                &CChildFrame::commandStateChanged);
    }
    m_doc->viewState().setGraphActive(index == GraphTab);
    m_paneLayout->addWidget(view);
    view->show();
    view->setFocus();
    // The bar still shows the old tab when the change comes from toggleGraphMode; with its signals
    // blocked, moving it does not call ShowTab again.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(index);
    emit viewChanged();
}

void CChildFrame::toggleGraphMode()
{
    if (!m_graphMode) {
        if (m_editor)
            m_editor->CommitPendingEdit();
        m_graphMode = true;
    } else {
        m_graphMode = false;
    }
    // A change of tabs leaves m_graphMode as it is, so the wanted tab may be shown already.
    // ShowTab then returns without a signal, and the one below still goes out.
    ShowTab(m_graphMode ? GraphTab : GradebookTab);
    emit viewChanged();
}

void CChildFrame::refreshTitle()
{
    setWindowTitle(m_doc->title() + QStringLiteral("[*]"));
    setWindowModified(m_doc->IsModified());
}

bool CChildFrame::canClose()
{
    // Marks typed into a row that was not stored yet must not vanish with the window.
    if (m_editor)
        m_editor->CommitPendingEdit();
    if (!m_doc->IsModified())
        return true;
    switch (UserInteraction::current().askToSave(tr("Save changes to %1?").arg(m_doc->title()))) {
    case UserInteraction::SaveAnswer::Save:
        // A save that returns false keeps the window open, as Cancel does.
        return m_doc->save();
    // The document stays marked as modified, so a second call would ask again;
    // CMainFrame::closeEvent clears the mark before it closes the windows.
    case UserInteraction::SaveAnswer::Discard:
        return true;
    case UserInteraction::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void CChildFrame::closeEvent(QCloseEvent *event)
{
    if (canClose())
        event->accept();
    else
        event->ignore();
}
