/*
 * Builds the gradebook editor and keeps its lists, statistics, guide and grid on the same level. A
 * choice in a list reaches onRowChosen, which calls the show function for that list; this settles
 * typing in progress, updates the details and, for a term or category, stores the new level in the
 * document before the dependent lists and columns are rebuilt from it. Commands go to separate
 * parts that reach the view through Pane. Work that must wait for the running handler, such as
 * sorting, refreshed statistics and some messages, is posted or queued. OnInitialUpdate starts
 * everything afresh whenever the document's contents are replaced.
 */
#include "cquillaneview.h"

#include "autosaver.h"
#include "bulkcommands.h"
#include "coptionsdlg.h"
#include "cquillanedoc.h"
#include "detailspanel.h"
#include "editortexts.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "guidepanel.h"
#include "levellists.h"
#include "marknotecommands.h"
#include "quillanesettings.h"
#include "structurecommands.h"
#include "userinteraction.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// The view as its command parts see it.
class CQuillaneView::Pane final : public EditorPane
{
public:
    explicit Pane(CQuillaneView &view) : m_view(view) {}

    CQuillaneDoc &document() const override { return *m_view.m_doc; }
    const QuillaneSettings &settings() const override { return m_view.m_settings; }
    QWidget *dialogParent() const override { return &m_view; }
    LevelLists &lists() const override { return *m_view.m_lists; }
    GradeGrid &grid() const override { return *m_view.m_grid; }
    GradeGridModel &gridModel() const override { return *m_view.m_model; }

    // Any value other than Terms or Category is taken as the assignments list, here as in fillList
    // and onRowChosen.
    void showRow(int list, int row) override
    {
        if (list == LevelLists::Terms)
            m_view.showTerm(row);
        else if (list == LevelLists::Category)
            m_view.showCategory(row);
        else
            m_view.showAssignment(row);
    }
    void fillList(int list, int select) override
    {
        if (list == LevelLists::Terms)
            m_view.fillTermsList(select);
        else if (list == LevelLists::Category)
            m_view.fillCategoryList(select);
        else
            m_view.fillAssignmentsList(select);
    }
    void rebuildColumns() override { m_view.RebuildColumns(); }
    void postViewMessage(ViewMessage message) override { m_view.PostViewMessage(message); }
    void showCurrentCell() override { m_view.onCellChanged(); }

private:
    CQuillaneView &m_view;
};

// Creates the form first, then the command parts, then the connections to the document, since
// these need m_grid and m_guide to exist.
CQuillaneView::CQuillaneView(CQuillaneDoc *doc, QuillaneSettings &settings, QWidget *parent)
    : QWidget(parent), m_doc(doc), m_settings(settings),
      m_model(new GradeGridModel(doc, settings, this)),
      m_autoSaver(new AutoSaver(*doc, settings, this))
{
    buildForm();
    // The command parts are handed a reference to the pane. m_pane is declared before them in the
    // class, so it is destroyed after them and the reference holds for their whole life.
    m_pane = std::make_unique<Pane>(*this);
    m_structure = std::make_unique<StructureCommands>(*m_pane);
    m_bulk = std::make_unique<BulkCommands>(*m_pane);
    m_notes = std::make_unique<MarkNoteCommands>(*m_pane);
    connect(doc, &CQuillaneDoc::contentsReplaced, this, &CQuillaneView::OnInitialUpdate);
    // The typed row is the grid's to settle: the document asks it directly.
    connect(doc, &CQuillaneDoc::settleRequested, m_grid, &GradeGrid::settleTypedRow);
    connect(doc, &CQuillaneDoc::changed, this, [this] {
        // Every change can move the statistics shown (a student added or deleted, say): they
        // are computed again once the command that changed the records has finished.
        QMetaObject::invokeMethod(this, &CQuillaneView::refreshDetails, Qt::QueuedConnection);
    });
    // Undo and redo replace records under the view, so this path shows everything again at the
    // place of the step instead of relying on the refresh above.
    connect(doc, &CQuillaneDoc::recordsRestored, this, &CQuillaneView::showRestored);
    connect(&doc->viewState(), &ViewState::percentChanged, this, [this] {
        m_model->reread();
        refreshDetails(); // a school's grades show beside the averages only outside Percent mode
        emit commandStateChanged();
    });
    connect(m_model, &GradeGridModel::editStarted, this, [this] { m_guide->setActive(true); });
    connect(m_model, &GradeGridModel::pendingChanged, this, &CQuillaneView::commandStateChanged);
    // A document that already has a record may have announced it before the connection above
    // existed, so the view fills itself here. Without a record it waits for contentsReplaced.
    if (doc->classRecord())
        OnInitialUpdate();
}

// Defaulted here because the unique_ptr members need the complete command classes to delete them,
// and the header only declares those classes.
CQuillaneView::~CQuillaneView() = default;

// Creates the widgets and lays them out. The connect functions come last, as they use the lists,
// the grid and the grid's selection model.
void CQuillaneView::buildForm()
{
    m_lists = new LevelLists(this);
    m_details = new DetailsPanel(this);
    auto *band = new QHBoxLayout;
    band->addWidget(m_lists);
    band->addWidget(m_details, 1);
    // Moving over the band between the lists welcomes, as over the rest of the view.
    m_lists->setMouseTracking(true);
    // Without tracking, Qt sends move events only while a mouse button is held down.
    m_details->setMouseTracking(true);

    // The grid with its caption, and the guide panel beside it.
    m_caption = new QLabel(this);
    QFont captionFont = m_caption->font();
    captionFont.setBold(true);
    m_caption->setFont(captionFont);
    m_grid = new GradeGrid(this);
    // The model is set before connectGrid runs: setModel gives the grid a new selection model, and
    // a connection made to an earlier one would no longer follow the grid.
    m_grid->setModel(m_model);
    m_guide = new GuidePanel(this);
    m_grid->setAccessibleName(tr("Grades"));
    m_grid->setAccessibleDescription(
        tr("One row per student and a last line for a new one. Tab moves along a row, Enter "
           "stores the row and goes down, F6 moves to the lists."));
    m_caption->setBuddy(m_grid);
    m_guide->setAccessibleDescription(tr("Guide: what the current column holds"));

    auto *lower = new QGridLayout;
    lower->addWidget(m_caption, 0, 0);
    lower->addWidget(m_grid, 1, 0);
    // The guide takes column 1 across both rows, beside caption and grid; the stretches below give
    // spare space to the grid's cell.
    lower->addWidget(m_guide, 0, 1, 2, 1);
    lower->setRowStretch(1, 1);
    lower->setColumnStretch(0, 1);

    setFocusProxy(m_grid); // the grid takes the focus when the view gets it
    setMouseTracking(true);
    m_grid->viewport()->setMouseTracking(true);
    // Moves over the cells go to the viewport, not to this widget, so eventFilter watches them
    // there.
    m_grid->viewport()->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(band);
    layout->addLayout(lower, 1);
    connectLists();
    connectGrid();
}

void CQuillaneView::connectLists()
{
    connect(m_lists, &LevelLists::rowChosen, this, &CQuillaneView::onRowChosen);
    connect(m_lists, &LevelLists::listFocused, this, &CQuillaneView::onListFocused);
    // m_structure is still null when this runs from buildForm. The lambdas read the member at the
    // click, by which time the constructor has set it.
    connect(m_lists, &LevelLists::addClicked, this, [this](int list) { m_structure->add(list); });
    connect(m_lists, &LevelLists::deleteClicked, this,
            [this](int list) { m_structure->remove(list); });
    connect(m_lists, &LevelLists::editClicked, this,
            [this](int list) { m_structure->editSelected(list); });
    connect(m_lists, &LevelLists::moveClicked, this,
            [this](int list, int step) { m_structure->move(list, step); });
    // The Category list's context menu.
    auto *copyCategories = new QAction(tr("Copy Categories to Other Terms"), categoryList());
    copyCategories->setObjectName(QStringLiteral("copyCategoriesAction"));
    connect(copyCategories, &QAction::triggered, this, &CQuillaneView::onCopyCategories);
    categoryList()->addAction(copyCategories);
    // With this policy Qt builds the context menu from the list's own actions, so adding the
    // action above is enough to show it.
    categoryList()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CQuillaneView::connectGrid()
{
    connect(m_grid, &GradeGrid::cellChanged, this, &CQuillaneView::onCellChanged);
    // Copy and Cut follow the selected columns.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQuillaneView::commandStateChanged);
    connect(m_grid, &GradeGrid::deleteRowRequested, this, &CQuillaneView::deleteStudentRow);
    connect(m_grid, &GradeGrid::cellMenuRequested, this,
            [this](const QModelIndex &index, const QPoint &global) {
                // A null result means there is no menu for this cell. exec() returns only when the
                // menu closes, so the unique_ptr keeps it alive long enough.
                if (std::unique_ptr<QMenu> menu = m_notes->menuFor(index, this))
                    menu->exec(global);
            });
    // Queued, so that the message box opens after the model has finished dropping the row, not in
    // the middle of it.
    connect(m_model, &GradeGridModel::typedRowDropped, this, [this] {
        QMetaObject::invokeMethod(
            this, [] { UserInteraction::current().tell(EditorTexts::typedRowDropped()); },
            Qt::QueuedConnection);
    });
    connect(m_model, &GradeGridModel::markRefused, this, [this](const QString &text) {
        // Told once the cell editor has closed, not from inside its hand-over.
        QMetaObject::invokeMethod(
            this, [text] { UserInteraction::current().tell(EditorTexts::notAMark(text)); },
            Qt::QueuedConnection);
    });
    connect(m_grid, &GradeGrid::computedCellTyped, this,
            [] { UserInteraction::current().tell(EditorTexts::computedCell()); });
    connect(m_grid, &GradeGrid::gridActivated, this, [this] {
        m_focusList = Grid;
        m_guide->setActive(true);
    });
    connect(m_grid, &GradeGrid::keyHandled, this,
            [this] { showColumnGuide(m_grid->currentIndex().column()); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CQuillaneView::onHeaderClicked);
    // The column is selected before onProperties runs, so that the command finds it as the grid's
    // choice.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int column) {
                SelectGridColumn(column);
                onProperties();
            });
    // Only cells that cannot be edited open the properties; on an editable cell the double click
    // is left to the grid.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!(m_model->flags(index) & Qt::ItemIsEditable))
            onProperties();
    });
}

// Reached for moves over the view itself and those its child widgets leave unhandled, since Qt
// passes ignored mouse events up to the parent.
void CQuillaneView::mouseMoveEvent(QMouseEvent *event)
{
    m_guide->offer(EditorTexts::welcome());
    QWidget::mouseMoveEvent(event);
}

bool CQuillaneView::eventFilter(QObject *watched, QEvent *event)
{
    // Moving over the grid while the guide welcomes: the guide follows the current cell.
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::MouseMove &&
        m_guide->welcomes())
        onCellChanged();
    // The event is not consumed, so the grid still handles the move itself.
    return QWidget::eventFilter(watched, event);
}

// Shows the document's record from the start: overview level, fresh display order, first cell
// current. It runs again for each replaced gradebook, so nothing of the previous one may be kept.
// With no record it changes nothing.
void CQuillaneView::OnInitialUpdate()
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    // The level is reset before the lists are filled, because fillAssignmentsList reads the
    // current group from the document.
    m_doc->selectLevel(0, 0);
    // Auto-save is started once, at the first record; later gradebooks find m_initialised set and
    // leave it running.
    if (!m_initialised)
        m_autoSaver->start();
    m_initialised = true;
    refreshGridCaption();
    fillCategoryList(0);
    fillTermsList(0);
    fillAssignmentsList(-1);
    // The old order refers to positions in the previous roster, so it is emptied before it is
    // completed for the new number of students.
    m_doc->viewState().setOrder({});
    m_doc->viewState().keepOrderComplete(cls->m_arrStudents.size());
    m_model->setAllowAddNew(cls->GetStudentCount() <= GradeGridModel::maxStudents);
    m_model->rebuildColumns();
    m_grid->applyColumnWidths();
    PostViewMessage(VM_RESORT);
    UpdateDetails(0, -1, 0);
    m_guide->forget();
    m_guide->force(EditorTexts::welcome());
    // Set after the lists are filled, so that the Append, Delete and move commands begin with the
    // grid.
    m_focusList = Grid;
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->setFocus();
    emit commandStateChanged();
}

void CQuillaneView::refreshGridCaption()
{
    const CClass *cls = m_doc->classRecord();
    // The three texts go in with one arg() call, so a "%2" typed in the class name stays as it is;
    // chained calls would replace it with the teacher.
    if (cls)
        m_caption->setText(EditorTexts::gridCaption().arg(
            QString::fromStdString(cls->m_strClassName), QString::fromStdString(cls->m_strTeacher),
            QString::number(cls->m_nCredits)));
}

// Lists ----------------------------------------------------------------------------------------

QListWidget *CQuillaneView::termsList() const
{
    return m_lists->list(LevelLists::Terms);
}

QListWidget *CQuillaneView::categoryList() const
{
    return m_lists->list(LevelLists::Category);
}

QListWidget *CQuillaneView::assignmentsList() const
{
    return m_lists->list(LevelLists::Assignments);
}

CRegionButton *CQuillaneView::button(FocusList list, int which) const
{
    return m_lists->button(list, which);
}

void CQuillaneView::fillTermsList(int select)
{
    m_lists->fillTerms(m_doc->classRecord(), select);
}

void CQuillaneView::fillCategoryList(int select)
{
    m_lists->fillCategories(m_doc->classRecord(), select);
}

void CQuillaneView::fillAssignmentsList(int select)
{
    const CClass *cls = m_doc->classRecord();
    // Group 0 is the overview and has no assignments of its own, so the list gets nullptr, as it
    // does without a record.
    m_lists->fillAssignments(cls && m_doc->currentGroup() >= 1
                                 ? cls->GetGroupDefinition(m_doc->currentGroup())
                                 : nullptr,
                             select);
}

// The guide is active only while the chosen level is being shown, and is set inactive again
// whichever function ran.
void CQuillaneView::onRowChosen(int list, int row)
{
    m_guide->setActive(true);
    if (list == LevelLists::Terms)
        showTerm(row);
    else if (list == LevelLists::Category)
        showCategory(row);
    else
        showAssignment(row);
    m_guide->setActive(false);
}

void CQuillaneView::onListFocused(int list)
{
    // The number from the lists is stored as a FocusList value, so the two numberings must stay
    // the same.
    m_focusList = list;
    if (list == TermsList)
        m_guide->force(EditorTexts::termInstructions());
}

// Rows count from the overview: row 0 gives index -1 to UpdateDetails and row 1, the first term,
// gives 0. A row out of range is ignored before anything is touched.
void CQuillaneView::showTerm(int s)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls || s < 0 || s >= cls->GetTermCount())
        return;
    SelectGridColumn(3);
    // Typing is settled while the document is still on the old level; after selectLevel it would
    // meet the columns of another term.
    CommitPendingEdit();
    cls->m_nCurrentTerm = 0;
    UpdateDetails(0, s - 1, 0);

    m_guide->offer(EditorTexts::termInstructions());
    m_doc->viewState().setGraphSetUp(false);
    // Choosing a term goes back to the category overview, group 0, so the category list is filled
    // with row 0 selected and the assignments list is emptied below.
    m_doc->selectLevel(s, 0);
    fillCategoryList(0);
    m_model->rebuildColumns(); // the level changed: no stale columns until the rebuild
    PostViewMessage(VM_RESORT);
    m_lists->setAssignmentsTitle(tr("Assignments"));
    fillAssignmentsList(-1);
}

// Works as showTerm does, but keeps the current term and changes only the group; the category list
// stays as it is, since the choice was made there.
void CQuillaneView::showCategory(int g)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls || g < 0 || g >= cls->GetGroupCount())
        return;
    SelectGridColumn(3);
    CommitPendingEdit();
    UpdateDetails(1, g - 1, 0);
    m_guide->offer(g == 0 ? EditorTexts::overviewCategoryInstructions()
                          : EditorTexts::categoryInstructions());
    m_doc->viewState().setGraphSetUp(false);
    // The label keeps the last category's name when the overview is chosen.
    if (g >= 1)
        m_lists->setAssignmentsTitle(QString::fromStdString(cls->GetGroupDefinition(g)->m_strName));
    // Must come before fillAssignmentsList, which takes the group to list from the document.
    m_doc->selectLevel(m_doc->currentTerm(), g);
    fillAssignmentsList(-1);
    m_model->rebuildColumns();
    PostViewMessage(VM_RESORT);
}

// Stays on the current level, so no columns are rebuilt; the choice only moves the grid to the
// assignment's column. In the category overview there is nothing to show, and just the focus list
// changes.
void CQuillaneView::showAssignment(int j)
{
    m_focusList = AssignmentsList;
    const CClass *cls = m_doc->classRecord();
    if (!cls || m_doc->currentGroup() < 1)
        return;
    UpdateDetails(2, m_doc->currentGroup(), j);
    m_guide->offer(EditorTexts::assignmentInstructions());
    const CGroupDefinition *group = cls->GetGroupDefinition(m_doc->currentGroup());
    // Assignment columns start at 4, so row 0 selects column 4 and row 2 selects column 6. A
    // category without assignments has no such column and the selection stays.
    if (group && group->GetAssignmentCount() >= 1)
        SelectGridColumn(j + 4);
}

// Details, guide, grid --------------------------------------------------------------------------

void CQuillaneView::UpdateDetails(short level, int index, int assignment)
{
    if (const CClass *cls = m_doc->classRecord()) {
        // A school's own scale shows its grades beside the averages, unless in Percent mode.
        const bool grades = !cls->m_scale.isLetters() && !m_doc->viewState().percent();
        // A null scale tells the panel to show no grades, which is the case for a letter scale and
        // in Percent mode.
        m_details->showStatistics(*cls, level, index, assignment, m_doc->currentTerm(),
                                  grades ? &cls->m_scale : nullptr);
    }
}

QString CQuillaneView::detailsToolTip() const
{
    return m_details->toolTipText();
}

QTimer *CQuillaneView::autoSaveTimer() const
{
    return m_autoSaver->timer();
}

QString CQuillaneView::guideText() const
{
    return m_guide->text();
}

QString CQuillaneView::editingLine() const
{
    return m_details->editingLine();
}

QString CQuillaneView::detailsText() const
{
    return m_details->text();
}

QString CQuillaneView::gridCaption() const
{
    return m_caption->text();
}
