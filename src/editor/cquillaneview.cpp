#include "cquillaneview.h"

#include "ccolorlabel.h"
#include "coptionsdlg.h"
#include "cquillanedoc.h"
#include "cregionbutton.h"
#include "editortexts.h"
#include "elidedlabel.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The white-on-blue captions of the navigation band and the statistics.
QLabel *blueLabel(const QString &text, QWidget *parent)
{
    auto *label = new CColorLabel(text, parent);
    label->setBackgroundColor(QColor(0x1f, 0x4e, 0x8c));
    label->setTextColor(Qt::white);
    label->setMargin(2);
    return label;
}

QPushButton *smallButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CQuillaneView::CQuillaneView(CQuillaneDoc *doc, QuillaneSettings &settings, QWidget *parent)
    : QWidget(parent), m_doc(doc), m_settings(settings),
      m_model(new GradeGridModel(doc, settings, this)), m_autoSave(new QTimer(this))
{
    buildForm();
    connect(m_autoSave, &QTimer::timeout, this, [this] {
        // A tick while the last one's question or Save As is still open waits for it.
        if (m_autoSaving)
            return;
        m_autoSaving = true;
        m_doc->save();
        m_autoSaving = false;
    });
    connect(doc, &CQuillaneDoc::contentsReplaced, this, &CQuillaneView::OnInitialUpdate);
    connect(doc, &CQuillaneDoc::settleRequested, this, &CQuillaneView::CommitPendingEdit);
    connect(doc, &CQuillaneDoc::changed, this, [this] {
        // Every change can move the statistics shown (a student added or deleted, say): they
        // are computed again once the command that changed the records has finished.
        QMetaObject::invokeMethod(this, &CQuillaneView::refreshDetails, Qt::QueuedConnection);
    });
    connect(doc, &CQuillaneDoc::recordsRestored, this, &CQuillaneView::showRestored);
    connect(m_model, &GradeGridModel::editStarted, this, [this] { m_guideActive = true; });
    connect(m_model, &GradeGridModel::pendingChanged, this, &CQuillaneView::commandStateChanged);
    if (doc->classRecord())
        OnInitialUpdate();
}

CQuillaneView::~CQuillaneView()
{
    m_autoSave->stop();
}

void CQuillaneView::buildForm()
{
    const char *titles[] = {"Terms", "Category", "Assignments"};
    auto *band = new QHBoxLayout;
    for (int list = 0; list < 3; ++list) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        m_listLabels[list] = blueLabel(QString::fromLatin1(titles[list]), this);
        m_moveButtons[list][0] = smallButton(QStringLiteral("▲"), this);
        m_moveButtons[list][1] = smallButton(QStringLiteral("▼"), this);
        m_moveButtons[list][0]->setToolTip(tr("Move Up"));
        m_moveButtons[list][1]->setToolTip(tr("Move Down"));
        m_lists[list] = new QListWidget(this);
        m_lists[list]->setMinimumWidth(100); // room for a 1024 x 600 screen, and smaller
        m_lists[list]->setMaximumHeight(130);
        m_lists[list]->installEventFilter(this);
        column->addWidget(m_listLabels[list]);
        column->addWidget(m_moveButtons[list][0]);
        column->addWidget(m_lists[list]);
        column->addWidget(m_moveButtons[list][1]);

        auto *buttons = new QVBoxLayout;
        buttons->setSpacing(2);
        buttons->addSpacing(m_listLabels[list]->sizeHint().height());
        const char *names[] = {"Add", "Delete", "Edit"};
        for (int b = 0; b < 3; ++b) {
            m_buttons[list][b] = new CRegionButton(QString::fromLatin1(names[b]),
                                                   CRegionButton::roundedRect(56, 24), this);
            m_buttons[list][b]->setFocusPolicy(Qt::NoFocus);
            buttons->addWidget(m_buttons[list][b]);
        }
        buttons->addStretch();
        band->addLayout(column);
        band->addLayout(buttons);
        band->addSpacing(8);
    }
    connect(m_buttons[0][0], &CRegionButton::clicked, this, &CQuillaneView::addTerm);
    connect(m_buttons[0][1], &CRegionButton::clicked, this, &CQuillaneView::deleteTerm);
    connect(m_buttons[0][2], &CRegionButton::clicked, this, &CQuillaneView::editTerm);
    connect(m_buttons[1][0], &CRegionButton::clicked, this, &CQuillaneView::addCategory);
    connect(m_buttons[1][1], &CRegionButton::clicked, this, &CQuillaneView::deleteCategory);
    connect(m_buttons[1][2], &CRegionButton::clicked, this, &CQuillaneView::editCategory);
    connect(m_buttons[2][0], &CRegionButton::clicked, this, &CQuillaneView::addAssignment);
    connect(m_buttons[2][1], &CRegionButton::clicked, this, &CQuillaneView::deleteAssignment);
    connect(m_buttons[2][2], &CRegionButton::clicked, this, &CQuillaneView::editAssignment);
    connect(m_moveButtons[0][0], &QPushButton::clicked, this, [this] { moveTerm(-1); });
    connect(m_moveButtons[0][1], &QPushButton::clicked, this, [this] { moveTerm(1); });
    connect(m_moveButtons[1][0], &QPushButton::clicked, this, [this] { moveCategory(-1); });
    connect(m_moveButtons[1][1], &QPushButton::clicked, this, [this] { moveCategory(1); });
    connect(m_moveButtons[2][0], &QPushButton::clicked, this, [this] { moveAssignment(-1); });
    connect(m_moveButtons[2][1], &QPushButton::clicked, this, [this] { moveAssignment(1); });
    connect(m_lists[0], &QListWidget::currentRowChanged, this, &CQuillaneView::onTermSelected);
    connect(m_lists[1], &QListWidget::currentRowChanged, this, &CQuillaneView::onCategorySelected);
    connect(m_lists[2], &QListWidget::currentRowChanged, this,
            &CQuillaneView::onAssignmentSelected);

    // The Details box and the line naming the student being edited.
    auto *details = new QGroupBox(tr("Details"), this);
    auto *detailsGrid = new QGridLayout(details);
    const char *names[] = {"Min:", "Max:", "Avg:"};
    for (int i = 0; i < 3; ++i) {
        detailsGrid->addWidget(blueLabel(QString::fromLatin1(names[i]), details), i, 0);
        m_details[i] = blueLabel(QStringLiteral("*"), details);
        m_details[i]->setMinimumWidth(56);
        m_details[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        detailsGrid->addWidget(m_details[i], i, 1);
    }
    auto *right = new QVBoxLayout;
    right->addWidget(details);
    // The name gets a line of its own, as wide as the column, shortened when longer.
    auto *editingRow = new QVBoxLayout;
    editingRow->setSpacing(0);
    editingRow->addWidget(new QLabel(tr("You are editing:"), this));
    m_editing = new ElidedLabel(EditorTexts::newStudent(), this);
    QFont bold = m_editing->font();
    bold.setBold(true);
    m_editing->setFont(bold);
    editingRow->addWidget(m_editing, 1);
    right->addLayout(editingRow);
    right->addStretch();
    band->addLayout(right, 1);

    // The grid with its caption, and the guide panel beside it.
    m_caption = new QLabel(this);
    QFont captionFont = m_caption->font();
    captionFont.setBold(true);
    m_caption->setFont(captionFont);
    m_grid = new GradeGrid(this);
    m_grid->setModel(m_model);
    m_guide = new QLabel(this);
    m_guide->setWordWrap(true);
    m_guide->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_guide->setFixedWidth(230);
    m_guide->setMargin(8);
    m_guide->setAutoFillBackground(true);
    QPalette guidePalette = m_guide->palette();
    guidePalette.setColor(QPalette::Window, Qt::white);
    guidePalette.setColor(QPalette::WindowText, Qt::black);
    m_guide->setPalette(guidePalette);
    m_guide->setFrameShape(QFrame::StyledPanel);

    auto *lower = new QGridLayout;
    lower->addWidget(m_caption, 0, 0);
    lower->addWidget(m_grid, 1, 0);
    lower->addWidget(m_guide, 0, 1, 2, 1);
    lower->setRowStretch(1, 1);
    lower->setColumnStretch(0, 1);

    setFocusProxy(m_grid); // the grid takes the focus when the view gets it
    setMouseTracking(true);
    m_grid->viewport()->setMouseTracking(true);
    m_grid->viewport()->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(band);
    layout->addLayout(lower, 1);

    connect(m_grid, &GradeGrid::cellChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                // Leaving a row stores what was typed into it, after the move has finished.
                if (m_model->hasPendingEdit() && previous.isValid() &&
                    current.row() != previous.row() && previous.row() == m_model->pendingRow())
                    QMetaObject::invokeMethod(
                        this, [this] { m_model->commitRow(); }, Qt::QueuedConnection);
                onCellChanged();
            });
    connect(m_grid, &GradeGrid::updateNowRequested, this, &CQuillaneView::onUpdateNow);
    // Copy and Cut follow the selected columns.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQuillaneView::commandStateChanged);
    connect(m_grid, &GradeGrid::deleteRowRequested, this, &CQuillaneView::deleteStudentRow);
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
    connect(m_grid, &GradeGrid::gridActivated, this, [this] {
        m_focusList = Grid;
        m_guideActive = true;
    });
    connect(m_grid, &GradeGrid::keyHandled, this,
            [this] { showColumnGuide(m_grid->currentIndex().column()); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CQuillaneView::onHeaderClicked);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int column) {
                SelectGridColumn(column);
                onProperties();
            });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!(m_model->flags(index) & Qt::ItemIsEditable))
            onProperties();
    });
}

void CQuillaneView::mouseMoveEvent(QMouseEvent *event)
{
    ShowGuide(EditorTexts::welcome());
    QWidget::mouseMoveEvent(event);
}

bool CQuillaneView::eventFilter(QObject *watched, QEvent *event)
{
    // Moving over the grid while the guide welcomes: the guide follows the current cell.
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::MouseMove &&
        m_lastGuide == EditorTexts::welcome())
        onCellChanged();
    if (event->type() == QEvent::FocusIn)
        for (int list = 0; list < 3; ++list)
            if (watched == m_lists[list]) {
                m_focusList = list;
                if (list == TermsList) {
                    const bool wasActive = m_guideActive;
                    m_guideActive = true;
                    ShowGuide(EditorTexts::termInstructions());
                    m_guideActive = wasActive;
                }
            }
    return QWidget::eventFilter(watched, event);
}

void CQuillaneView::OnInitialUpdate()
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    m_doc->selectLevel(0, 0);
    if (!m_initialised)
        startAutoSave(true);
    m_initialised = true;
    refreshGridCaption();
    fillCategoryList(0);
    fillTermsList(0);
    fillAssignmentsList(-1);
    m_doc->viewState().setOrder({});
    m_doc->viewState().keepOrderComplete(cls->m_arrStudents.size());
    m_model->setAllowAddNew(cls->GetStudentCount() <= maxStudents);
    m_model->rebuildColumns();
    m_grid->applyColumnWidths();
    PostViewMessage(VM_RESORT);
    UpdateDetails(0, -1, 0);
    m_guideActive = true;
    m_lastGuide.clear();
    ShowGuide(EditorTexts::welcome());
    m_guideActive = false;
    m_focusList = Grid;
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->setFocus();
    emit commandStateChanged();
}

void CQuillaneView::refreshGridCaption()
{
    const CClass *cls = m_doc->classRecord();
    if (cls)
        m_caption->setText(EditorTexts::gridCaption().arg(
            QString::fromStdString(cls->m_strClassName), QString::fromStdString(cls->m_strTeacher),
            QString::number(cls->m_nCredits)));
}

void CQuillaneView::startAutoSave(bool askWhenUnset)
{
    std::optional<int> minutes = m_settings.autoSaveMinutes();
    if (!minutes && askWhenUnset) {
        COptionsDlg dialog(0, this);
        minutes = UserInteraction::current().runDialog(dialog) == QDialog::Accepted
                      ? dialog.minutes()
                      : 0;
        m_settings.setAutoSaveMinutes(*minutes);
        m_settings.sync();
    }
    m_autoSave->stop();
    if (minutes.value_or(0) > 0)
        m_autoSave->start(*minutes * 60000);
}

// Lists ----------------------------------------------------------------------------------------

void CQuillaneView::selectListRow(QListWidget *list, int row)
{
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}

int CQuillaneView::selectedRow(QListWidget *list) const
{
    return list->currentRow();
}

void CQuillaneView::fillTermsList(int select)
{
    const CClass *cls = m_doc->classRecord();
    const QSignalBlocker blocker(m_lists[0]);
    m_lists[0]->clear();
    for (int t = 0; cls && t < cls->GetTermCount(); ++t)
        m_lists[0]->addItem(
            t == 0 ? EditorTexts::yearOverview()
                   : QString::fromStdString(cls->m_arrTerms[static_cast<size_t>(t)].m_strName));
    m_lists[0]->setCurrentRow(select);
}

void CQuillaneView::fillCategoryList(int select)
{
    const CClass *cls = m_doc->classRecord();
    const QSignalBlocker blocker(m_lists[1]);
    m_lists[1]->clear();
    for (int g = 0; cls && g < cls->GetGroupCount(); ++g)
        m_lists[1]->addItem(g == 0 ? EditorTexts::overview()
                                   : QString::fromStdString(cls->GetGroupDefinition(g)->m_strName));
    m_lists[1]->setCurrentRow(select);
}

void CQuillaneView::fillAssignmentsList(int select)
{
    const CClass *cls = m_doc->classRecord();
    const QSignalBlocker blocker(m_lists[2]);
    m_lists[2]->clear();
    const CGroupDefinition *group = cls && m_doc->currentGroup() >= 1
                                        ? cls->GetGroupDefinition(m_doc->currentGroup())
                                        : nullptr;
    if (group) {
        for (const CAssignDefinition &a : group->m_arrAssignments)
            m_lists[2]->addItem(QString::fromStdString(a.m_strName));
    }
    if (!group || group->m_arrAssignments.empty())
        m_lists[2]->addItem(EditorTexts::noSelection());
    if (select >= 0)
        m_lists[2]->setCurrentRow(std::min(select, m_lists[2]->count() - 1));
}

void CQuillaneView::onTermSelected(int row)
{
    if (row < 0)
        return;
    m_guideActive = true;
    termSelectionSteps(row);
    m_guideActive = false;
}

void CQuillaneView::onCategorySelected(int row)
{
    if (row < 0)
        return;
    m_guideActive = true;
    categorySelectionSteps(row);
    m_guideActive = false;
}

void CQuillaneView::onAssignmentSelected(int row)
{
    if (row < 0)
        return;
    m_guideActive = true;
    assignmentSelectionSteps(row);
    m_guideActive = false;
}

void CQuillaneView::termSelectionSteps(int s)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls || s < 0 || s >= cls->GetTermCount())
        return;
    SelectGridColumn(3);
    CommitPendingEdit();
    cls->m_nCurrentTerm = 0;
    UpdateDetails(0, s - 1, 0);

    ShowGuide(EditorTexts::termInstructions());
    m_doc->viewState().setGraphSetUp(false);
    m_doc->selectLevel(s, 0);
    fillCategoryList(0);
    m_model->rebuildColumns(); // the level changed: no stale columns until the rebuild
    PostViewMessage(VM_RESORT);
    m_listLabels[2]->setText(tr("Assignments"));
    fillAssignmentsList(-1);
}

void CQuillaneView::categorySelectionSteps(int g)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls || g < 0 || g >= cls->GetGroupCount())
        return;
    SelectGridColumn(3);
    CommitPendingEdit();
    UpdateDetails(1, g - 1, 0);
    ShowGuide(g == 0 ? EditorTexts::overviewCategoryInstructions()
                     : EditorTexts::categoryInstructions());
    m_doc->viewState().setGraphSetUp(false);
    // The label keeps the last category's name when the overview is chosen.
    if (g >= 1)
        m_listLabels[2]->setText(QString::fromStdString(cls->GetGroupDefinition(g)->m_strName));
    m_doc->selectLevel(m_doc->currentTerm(), g);
    fillAssignmentsList(-1);
    m_model->rebuildColumns();
    PostViewMessage(VM_RESORT);
}

void CQuillaneView::assignmentSelectionSteps(int j)
{
    m_focusList = AssignmentsList;
    const CClass *cls = m_doc->classRecord();
    if (!cls || m_doc->currentGroup() < 1)
        return;
    UpdateDetails(2, m_doc->currentGroup(), j);
    ShowGuide(EditorTexts::assignmentInstructions());
    const CGroupDefinition *group = cls->GetGroupDefinition(m_doc->currentGroup());
    if (group && group->GetAssignmentCount() >= 1)
        SelectGridColumn(j + 4);
}

// Details, guide, grid --------------------------------------------------------------------------

void CQuillaneView::UpdateDetails(short level, int index, int assignment)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    cls->ComputeStatistics(level, index, assignment);
    m_details[0]->setText(QString::fromStdString(cls->GetStatMinText()));
    m_details[1]->setText(QString::fromStdString(cls->GetStatMaxText()));
    m_details[2]->setText(QString::fromStdString(cls->GetStatAverageText()));
    // The marks of an assignment above its maximum (extra credit), named in the tool tip.
    QString above;
    const CGroupDefinition *group = level == 2 ? cls->GetGroupDefinition(index) : nullptr;
    const CAssignDefinition *definition = group ? group->GetAssignment(assignment) : nullptr;
    if (definition && definition->HasMaximum()) {
        QStringList names;
        int count = 0;
        for (const CStudent &s : cls->m_arrStudents) {
            const CAssignment *mark = s.GetAssignment(assignment, index, m_doc->currentTerm());
            const float points = mark ? mark->GetMark(*definition) : -1.0f;
            if (points <= definition->m_fMaxPoints)
                continue;
            if (++count <= 10)
                names.append(QStringLiteral("%1 %2: %3")
                                 .arg(QString::fromStdString(s.m_strFirstName),
                                      QString::fromStdString(s.m_strLastName),
                                      QString::number(double(points), 'f', 1)));
        }
        if (count > 10)
            names.append(tr("and %1 more").arg(count - 10));
        if (count > 0)
            above = tr("Above the maximum of %1 points:\n%2")
                        .arg(QString::number(double(definition->m_fMaxPoints), 'f', 1),
                             names.join(QLatin1Char('\n')));
    }
    for (QLabel *label : m_details)
        label->setToolTip(above);
}

QString CQuillaneView::detailsToolTip() const
{
    return m_details[1]->toolTip();
}

void CQuillaneView::ShowGuide(const QString &text)
{
    if (!m_guideActive || text == m_lastGuide)
        return;
    m_lastGuide = text;
    m_guide->setText(text);
}

QString CQuillaneView::guideText() const
{
    return m_guide->text();
}

QString CQuillaneView::editingLine() const
{
    return m_editing->fullText();
}

QString CQuillaneView::detailsText() const
{
    return m_details[0]->text() + QLatin1Char(' ') + m_details[1]->text() + QLatin1Char(' ') +
           m_details[2]->text();
}

QString CQuillaneView::gridCaption() const
{
    return m_caption->text();
}

void CQuillaneView::SelectGridColumn(int column)
{
    m_grid->selectColumn(column);
}

void CQuillaneView::PostViewMessage(int message)
{
    QMetaObject::invokeMethod(
        this, [this, message] { runViewMessage(message); }, Qt::QueuedConnection);
}

void CQuillaneView::runViewMessage(int message)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    switch (message) {
    case VM_REFRESH:
    case VM_REBIND:
        m_model->reread();
        break;
    case VM_RESORT:
        RebuildDisplayOrder(true);
        RebuildColumns();
        break;
    case VM_COLUMNS:
        RebuildColumns();
        break;
    case VM_TERMS:
        m_doc->selectLevel(m_doc->currentTerm(), m_doc->currentGroup());
        fillTermsList(m_doc->currentTerm());
        break;
    case VM_CATEGORIES:
        fillCategoryList(m_doc->currentGroup());
        break;
    default:
        break;
    }
    m_grid->viewport()->update();
}

void CQuillaneView::RebuildDisplayOrder(bool post)
{
    m_model->rebuildDisplayOrder();
    if (post)
        PostViewMessage(VM_COLUMNS);
    m_model->reread();
}

void CQuillaneView::RebuildColumns()
{
    const QModelIndex current = m_grid->currentIndex();
    m_model->rebuildColumns();
    m_grid->applyColumnWidths();
    int column = current.isValid() ? std::min(current.column(), m_model->lastColumn()) : 0;
    if (m_model->level() == 2) {
        const int assignment = selectedRow(m_lists[2]);
        const CGroupDefinition *group =
            m_doc->classRecord()->GetGroupDefinition(m_doc->currentGroup());
        if (assignment >= 0 && group && assignment < group->GetAssignmentCount())
            column = assignment + 4;
    }
    const int row = current.isValid() ? std::min(current.row(), m_model->rowCount() - 1) : 0;
    if (row >= 0 && column >= 0)
        m_grid->setCurrentIndex(m_model->index(row, column));
}

void CQuillaneView::onCellChanged()
{
    const QModelIndex current = m_grid->currentIndex();
    const CClass *cls = m_doc->classRecord();
    if (!cls || !current.isValid())
        return;
    const int row = current.row(), column = current.column();
    const int student = m_model->studentAt(row);
    if (student >= 0 && student < cls->GetStudentCount()) {
        const CStudent &s = cls->m_arrStudents[static_cast<size_t>(student)];
        m_editing->setFullText(QStringLiteral("%1 %2 (%3)")
                                   .arg(QString::fromStdString(s.m_strFirstName),
                                        QString::fromStdString(s.m_strLastName),
                                        QString::fromStdString(s.m_strID)));
    } else {
        m_editing->setFullText(EditorTexts::newStudent());
    }
    const bool category = m_model->level() == 2;
    if (column == 3 && !category) {
        UpdateDetails(0, -1, 0);
    } else if (column == 3) {
        UpdateDetails(1, m_doc->currentGroup() - 1, 0);
        const QSignalBlocker blocker(m_lists[2]);
        m_lists[2]->clearSelection();
        m_lists[2]->setCurrentRow(-1);
    } else if (column >= 4 && !category) {
        UpdateDetails(0, column - 4, 0);
    } else if (column >= 4) {
        selectListRow(m_lists[2], column - 4);
        UpdateDetails(2, m_doc->currentGroup(), column - 4);
    }
    showColumnGuide(column);
}

void CQuillaneView::refreshDetails()
{
    const QModelIndex current = m_grid->currentIndex();
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    const int column = current.isValid() ? current.column() : 3;
    const bool category = m_model->level() == 2;
    if (column >= 4 && category)
        UpdateDetails(2, m_doc->currentGroup(), column - 4);
    else if (column >= 4)
        UpdateDetails(0, column - 4, 0);
    else if (category)
        UpdateDetails(1, m_doc->currentGroup() - 1, 0);
    else
        UpdateDetails(0, -1, 0);
}

void CQuillaneView::showColumnGuide(int column)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls || column < 0)
        return;
    if (column <= 3) {
        ShowGuide(EditorTexts::columnGuide(column));
        return;
    }
    switch (m_model->level()) {
    case 0:
        if (const CTermDefinition *term = cls->GetTermDefinition(column - 3))
            ShowGuide(EditorTexts::averageForGuide().arg(QString::fromStdString(term->m_strName)));
        break;
    case 1:
        if (const CGroupDefinition *group = cls->GetGroupDefinition(column - 3))
            ShowGuide(EditorTexts::averageForGuide().arg(QString::fromStdString(group->m_strName)));
        break;
    default:
        if (const CGroupDefinition *group = cls->GetGroupDefinition(m_doc->currentGroup()))
            if (const CAssignDefinition *a = group->GetAssignment(column - 4))
                ShowGuide(EditorTexts::gradeForGuide().arg(QString::fromStdString(a->m_strName)));
    }
}

void CQuillaneView::onHeaderClicked(int column)
{
    if (column >= 4 && m_model->level() == 2) {
        selectListRow(m_lists[2], column - 4);
        onAssignmentSelected(column - 4);
    }
    showColumnGuide(column);
}

void CQuillaneView::CommitPendingEdit()
{
    m_grid->commitOpenEditor();
    if (!m_model->hasPendingEdit())
        return;
    if (UserInteraction::current().ask(EditorTexts::savePendingEdit()))
        m_model->commitRow();
    else
        m_model->discardPendingEdit();
}

// Undo and redo --------------------------------------------------------------------------------

void CQuillaneView::onUndo()
{
    m_grid->commitOpenEditor();
    if (m_model->hasPendingEdit()) {
        m_model->discardPendingEdit(); // the typing was never stored: undoing it drops it
        return;
    }
    m_doc->undo();
}

void CQuillaneView::onRedo()
{
    // Typing not yet stored is settled as before any other command: kept, it is a new step
    // and there is nothing left to redo; dropped, the redo goes ahead.
    CommitPendingEdit();
    m_doc->redo();
}

void CQuillaneView::showRestored(const StepPlace &place)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    m_model->discardPendingEdit();
    fillTermsList(m_doc->currentTerm());
    fillCategoryList(m_doc->currentGroup());
    m_listLabels[2]->setText(
        m_doc->currentGroup() >= 1
            ? QString::fromStdString(cls->GetGroupDefinition(m_doc->currentGroup())->m_strName)
            : tr("Assignments"));
    fillAssignmentsList(place.column >= 4 && m_model->level() == 2 ? place.column - 4 : -1);
    refreshGridCaption();
    // The display order first: until it names the restored students, any reset of the grid
    // would show rows of students that are no longer there.
    m_model->rebuildDisplayOrder();
    m_doc->viewState().keepOrderComplete(cls->m_arrStudents.size());
    m_model->setAllowAddNew(cls->GetStudentCount() <= maxStudents);
    m_model->rebuildColumns();
    m_grid->applyColumnWidths();
    // Back to where the change happened: its student and column where they still exist.
    int row = place.student >= 0 ? m_model->rowOfStudent(place.student) : -1;
    if (row < 0)
        row = std::max(0, std::min(m_grid->currentIndex().row(), m_model->rowCount() - 1));
    const int column = place.column >= 0 ? std::min(place.column, m_model->lastColumn()) : 3;
    if (m_model->rowCount() > 0 && column >= 0)
        m_grid->setCurrentIndex(m_model->index(row, column));
    onCellChanged();
    emit commandStateChanged();
}

int CQuillaneView::currentStudent() const
{
    return m_model->studentAt(m_grid->currentIndex().row());
}

CQuillaneView::StudentCell CQuillaneView::currentCell() const
{
    const QModelIndex current = m_grid->currentIndex();
    const int student = m_model->studentAt(current.row());
    const CClass *cls = m_doc->classRecord();
    return {cls && student >= 0 ? cls->GetStudent(student).key() : 0, current.column()};
}

void CQuillaneView::showCell(const StudentCell &cell)
{
    const CClass *cls = m_doc->classRecord();
    if (!cls || m_model->rowCount() == 0)
        return;
    int row = -1;
    for (int r = 0; r < m_model->studentCount() && row < 0; ++r)
        if (cls->GetStudent(m_model->studentAt(r)).key() == cell.student)
            row = r;
    if (row < 0)
        row = std::clamp(m_grid->currentIndex().row(), 0, m_model->rowCount() - 1);
    const int column = std::clamp(cell.column, 0, m_model->lastColumn());
    m_grid->setCurrentIndex(m_model->index(row, column));
    onCellChanged();
}
