/*
 * Builds three list columns in one band and keeps their captions, tool tips and accessible names
 * in step with the records shown. What the user does leaves as signals that carry the column's
 * index: row changes, button clicks, and the keys and focus changes the event filter sees on the
 * lists. Data comes in through the fill methods, which block a list's signals while they rebuild
 * it, so that refilling is not taken for a choice. The arrays of lists, titles and buttons share
 * the column index, and the constructor runs addColumn for all three before anything else can use
 * them.
 */
#include "levellists.h"

#include "elidednames.h"

#include "bluecaption.h"
#include "cclass.h"
#include "cregionbutton.h"
#include "editortexts.h"
#include "focusframe.h"
#include "termwords.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// A click on the button leaves the keyboard focus where it was, and in a dialog the button does
// not become the one that Enter presses.
QPushButton *smallButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

LevelLists::LevelLists(QWidget *parent) : QWidget(parent)
{
    auto *band = new QHBoxLayout(this);
    band->setContentsMargins(0, 0, 0, 0);
    addColumn(band, Terms, TermWords::text(TermWords::Text::Terms, TermWords::Kind::Neutral));
    addColumn(band, Category, tr("Category"));
    addColumn(band, Assignments, tr("Assignments"));
}

// Creates the widgets of column `which`, stores them in the member arrays, then connects and names
// them. The lambdas capture `which` by value, so that one set of signals serves the three columns.
void LevelLists::addColumn(QHBoxLayout *band, int which, const QString &title)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    m_titles[which] = blueCaption(title, this);
    // A long category name above the assignments does not widen the column.
    m_titles[which]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Index 0 is up and index 1 is down. The naming methods count on this order, and the
    // connections below turn it into steps of -1 and +1.
    m_moveButtons[which][0] = smallButton(QStringLiteral("▲"), this);
    m_moveButtons[which][1] = smallButton(QStringLiteral("▼"), this);
    m_moveButtons[which][0]->setToolTip(tr("Move Up"));
    m_moveButtons[which][1]->setToolTip(tr("Move Down"));
    m_lists[which] = new QListWidget(this);
    m_lists[which]->setMinimumWidth(100); // room for a 1024 x 600 screen, and smaller
    m_lists[which]->setMaximumHeight(130);
    // The caption is made before the filter goes in, because a resize of the assignments list
    // leads to elideAssignmentsTitle, which uses that caption.
    m_lists[which]->installEventFilter(this);
    ElidingItemDelegate::install(m_lists[which]);
    column->addWidget(m_titles[which]);
    column->addWidget(m_moveButtons[which][0]);
    column->addWidget(m_lists[which]);
    column->addWidget(m_moveButtons[which][1]);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    // Leaves out the caption's height, so that the first button starts beside the list's part of
    // the column and not beside the caption.
    buttons->addSpacing(m_titles[which]->sizeHint().height());
    // The words stand in the order of the enum Button, so that the loop index `b` below is also
    // Add, Delete or Edit. They are only marked for translation here; tr() looks them up at run
    // time.
    const char *names[] = {QT_TR_NOOP("Add"), QT_TR_NOOP("Delete"), QT_TR_NOOP("Edit")};
    // As wide as the longest of the three words in the program's language ("Hinzufügen").
    int width = 56;
    // The widest word sets the width of all three buttons, with 56 as the least. Words of 30, 40
    // and 70 pixels give 84; if none is wider than 42, it stays 56.
    for (const char *name : names)
        width = std::max(width, fontMetrics().horizontalAdvance(tr(name)) + 14);
    for (int b = 0; b < 3; ++b) {
        m_buttons[which][b] =
            new CRegionButton(tr(names[b]), CRegionButton::roundedRect(width, 24), this);
        m_buttons[which][b]->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(m_buttons[which][b]);
    }
    buttons->addStretch();
    band->addLayout(column);
    band->addLayout(buttons);
    band->addSpacing(8);

    connect(m_buttons[which][Add], &CRegionButton::clicked, this,
            [this, which] { emit addClicked(which); });
    connect(m_buttons[which][Delete], &CRegionButton::clicked, this,
            [this, which] { emit deleteClicked(which); });
    connect(m_buttons[which][Edit], &CRegionButton::clicked, this,
            [this, which] { emit editClicked(which); });
    connect(m_moveButtons[which][0], &QPushButton::clicked, this,
            [this, which] { emit moveClicked(which, -1); });
    connect(m_moveButtons[which][1], &QPushButton::clicked, this,
            [this, which] { emit moveClicked(which, 1); });
    // Needs the list, the title and the buttons of this column, all stored above.
    nameControls(which);
    // The row is -1 when the list loses its current entry; that is not a choice and is not
    // reported.
    connect(m_lists[which], &QListWidget::currentRowChanged, this, [this, which](int row) {
        if (row >= 0)
            emit rowChosen(which, row);
    });
}

void LevelLists::nameControls(int which)
{
    // The buttons draw their words or arrows only, and the lists' captions are labels apart
    // from them: each says what it acts on, as the eye reads it from the column.
    // The terms' column says the word of the gradebook's terms (nameTermControls).
    if (which == Terms) {
        m_lists[Terms]->setAccessibleDescription(
            tr("The terms of the year; the grid shows the one chosen. Insert adds a term."));
        nameTermControls(TermWords::Kind::Neutral);
        m_titles[Terms]->setBuddy(m_lists[Terms]);
        return;
    }
    // The first entry of each array is an empty place for Terms, which has returned above, so that
    // `which` can be the index without an offset.
    const QString lists[] = {QString(), tr("Categories"), tr("Assignments")};
    const QString descriptions[] = {
        QString(),
        tr("The categories of the chosen term; the grid shows the one chosen. Insert adds a "
           "category."),
        tr("The assignments of the chosen category. Insert adds an assignment.")};
    const QString adds[] = {QString(), tr("Add category"), tr("Add assignment")};
    const QString deletes[] = {QString(), tr("Delete category"), tr("Delete assignment")};
    const QString edits[] = {QString(), tr("Edit category"), tr("Edit assignment")};
    const QString ups[] = {QString(), tr("Move category up"), tr("Move assignment up")};
    const QString downs[] = {QString(), tr("Move category down"), tr("Move assignment down")};
    m_lists[which]->setAccessibleName(lists[which]);
    m_lists[which]->setAccessibleDescription(descriptions[which]);
    m_buttons[which][Add]->setAccessibleName(adds[which]);
    m_buttons[which][Delete]->setAccessibleName(deletes[which]);
    m_buttons[which][Edit]->setAccessibleName(edits[which]);
    m_moveButtons[which][0]->setAccessibleName(ups[which]);
    m_moveButtons[which][1]->setAccessibleName(downs[which]);
    // Replaces the general tool tips from addColumn with ones that name what is moved.
    m_moveButtons[which][0]->setToolTip(ups[which]);
    m_moveButtons[which][1]->setToolTip(downs[which]);
    m_titles[which]->setBuddy(m_lists[which]);
    showFocusFrame(m_lists[which]);
}

// Sees the lists' events before the lists do. Delete and F2 are used up by returning true, so that
// the list does not act on them as well; resize and focus events are only noted and go on to the
// list.
bool LevelLists::eventFilter(QObject *watched, QEvent *event)
{
    // The keys of the buttons beside a list, which the keyboard does not reach: Delete deletes
    // the chosen entry, F2 edits it (Insert adds, through the Edit menu).
    if (event->type() == QEvent::KeyPress)
        for (int which = 0; which < 3; ++which)
            if (watched == m_lists[which]) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (key == Qt::Key_Delete || key == Qt::Key_F2) {
                    if (key == Qt::Key_Delete)
                        emit deleteClicked(which);
                    else
                        emit editClicked(which);
                    // The signal names the column only. Nothing here checks that a row is chosen,
                    // so the receiver has to.
                    return true;
                }
            }
    // The caption was shortened to the old width of the list and has to be fitted again.
    if (event->type() == QEvent::Resize && watched == m_lists[Assignments])
        elideAssignmentsTitle();
    if (event->type() == QEvent::FocusIn)
        for (int which = 0; which < 3; ++which)
            if (watched == m_lists[which])
                emit listFocused(which);
    return QWidget::eventFilter(watched, event);
}

int LevelLists::selectedRow(int which) const
{
    return m_lists[which]->currentRow();
}

// Only the list widget's own signals are blocked, which keeps rowChosen from being emitted. Its
// selection model is a separate object, so the highlight still moves.
void LevelLists::selectRow(int which, int row)
{
    const QSignalBlocker blocker(m_lists[which]);
    m_lists[which]->setCurrentRow(row);
}

void LevelLists::setAssignmentsTitle(const QString &title)
{
    // The whole title is kept, because the label may hold a shortened one, and a wider list must
    // be able to show the cut letters again.
    m_assignmentsTitle = title;
    elideAssignmentsTitle();
}

void LevelLists::elideAssignmentsTitle()
{
    QLabel *label = m_titles[Assignments];
    if (m_assignmentsTitle.isEmpty())
        return; // still its own word
    // The width left for the text: a list of 160 pixels with a label margin of 2 and a frame of 1
    // leaves 160 - 4 - 2 = 154. A very narrow list gives 0, not a negative width.
    const int room =
        std::max(0, m_lists[Assignments]->width() - 2 * label->margin() - 2 * label->frameWidth());
    const QString shown = label->fontMetrics().elidedText(m_assignmentsTitle, Qt::ElideRight, room);
    label->setText(shown);
    // The tool tip gives the whole title only when the label does not; an empty one removes the
    // tip of an earlier, longer title.
    label->setToolTip(shown == m_assignmentsTitle ? QString() : m_assignmentsTitle);
}

// The row in the list equals the term's index, since row 0 stands for the year. Without a class
// the list stays empty.
void LevelLists::fillTerms(const CClass *cls, int select)
{
    QListWidget *list = m_lists[Terms];
    const QSignalBlocker blocker(list);
    list->clear();
    for (int t = 0; cls && t < cls->GetTermCount(); ++t)
        list->addItem(
            t == 0 ? EditorTexts::yearOverview()
                   : QString::fromStdString(cls->m_arrTerms[static_cast<size_t>(t)].m_strName));
    list->setCurrentRow(select);
    // The word for the terms depends on the class, so each fill renews the names that the
    // constructor set as neutral.
    nameTermControls(TermWords::kindOf(cls));
}

void LevelLists::nameTermControls(TermWords::Kind kind)
{
    using TermWords::Text;
    m_titles[Terms]->setText(TermWords::text(Text::Terms, kind));
    m_lists[Terms]->setAccessibleName(TermWords::text(Text::Terms, kind));
    m_buttons[Terms][Add]->setAccessibleName(TermWords::text(Text::AddButton, kind));
    m_buttons[Terms][Delete]->setAccessibleName(TermWords::text(Text::DeleteButton, kind));
    m_buttons[Terms][Edit]->setAccessibleName(TermWords::text(Text::EditButton, kind));
    for (int step = 0; step < 2; ++step) {
        const QString name =
            TermWords::text(step == 0 ? Text::MoveUpButton : Text::MoveDownButton, kind);
        m_moveButtons[Terms][step]->setAccessibleName(name);
        m_moveButtons[Terms][step]->setToolTip(name);
    }
}

// As with the terms, row 0 is an overview and the row equals the category's index, so a chosen row
// can be used as an index directly.
void LevelLists::fillCategories(const CClass *cls, int select)
{
    QListWidget *list = m_lists[Category];
    const QSignalBlocker blocker(list);
    list->clear();
    for (int g = 0; cls && g < cls->GetGroupCount(); ++g)
        list->addItem(g == 0 ? EditorTexts::overview()
                             : QString::fromStdString(cls->GetGroupDefinition(g)->m_strName));
    list->setCurrentRow(select);
}

// This list has no overview row: row 0 is the first assignment.
void LevelLists::fillAssignments(const CGroupDefinition *group, int select)
{
    QListWidget *list = m_lists[Assignments];
    const QSignalBlocker blocker(list);
    list->clear();
    if (group) {
        for (const CAssignDefinition &a : group->m_arrAssignments)
            list->addItem(QString::fromStdString(a.m_strName));
    }
    // The placeholder is an ordinary row, so the list has at least one entry from here on.
    if (!group || group->m_arrAssignments.empty())
        list->addItem(EditorTexts::noSelection());
    // A row past the end falls back to the last one: with three assignments, 5 becomes 2; with
    // none, it becomes 0, the placeholder.
    if (select >= 0)
        list->setCurrentRow(std::min(select, list->count() - 1));
}
