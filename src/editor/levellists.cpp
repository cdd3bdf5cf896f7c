#include "levellists.h"

#include "bluecaption.h"
#include "cclass.h"
#include "cregionbutton.h"
#include "editortexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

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
    addColumn(band, Terms, tr("Terms"));
    addColumn(band, Category, tr("Category"));
    addColumn(band, Assignments, tr("Assignments"));
}

void LevelLists::addColumn(QHBoxLayout *band, int which, const QString &title)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    m_titles[which] = blueCaption(title, this);
    m_moveButtons[which][0] = smallButton(QStringLiteral("▲"), this);
    m_moveButtons[which][1] = smallButton(QStringLiteral("▼"), this);
    m_moveButtons[which][0]->setToolTip(tr("Move Up"));
    m_moveButtons[which][1]->setToolTip(tr("Move Down"));
    m_lists[which] = new QListWidget(this);
    m_lists[which]->setMinimumWidth(100); // room for a 1024 x 600 screen, and smaller
    m_lists[which]->setMaximumHeight(130);
    m_lists[which]->installEventFilter(this);
    column->addWidget(m_titles[which]);
    column->addWidget(m_moveButtons[which][0]);
    column->addWidget(m_lists[which]);
    column->addWidget(m_moveButtons[which][1]);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    buttons->addSpacing(m_titles[which]->sizeHint().height());
    const char *names[] = {QT_TR_NOOP("Add"), QT_TR_NOOP("Delete"), QT_TR_NOOP("Edit")};
    for (int b = 0; b < 3; ++b) {
        m_buttons[which][b] =
            new CRegionButton(tr(names[b]), CRegionButton::roundedRect(56, 24), this);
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
    connect(m_lists[which], &QListWidget::currentRowChanged, this, [this, which](int row) {
        if (row >= 0)
            emit rowChosen(which, row);
    });
}

bool LevelLists::eventFilter(QObject *watched, QEvent *event)
{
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

void LevelLists::selectRow(int which, int row)
{
    const QSignalBlocker blocker(m_lists[which]);
    m_lists[which]->setCurrentRow(row);
}

void LevelLists::setAssignmentsTitle(const QString &title)
{
    m_titles[Assignments]->setText(title);
}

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
}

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

void LevelLists::fillAssignments(const CGroupDefinition *group, int select)
{
    QListWidget *list = m_lists[Assignments];
    const QSignalBlocker blocker(list);
    list->clear();
    if (group) {
        for (const CAssignDefinition &a : group->m_arrAssignments)
            list->addItem(QString::fromStdString(a.m_strName));
    }
    if (!group || group->m_arrAssignments.empty())
        list->addItem(EditorTexts::noSelection());
    if (select >= 0)
        list->setCurrentRow(std::min(select, list->count() - 1));
}
