#include "marknotecommands.h"

#include "cmarkcommentdlg.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "userinteraction.h"

#include <QActionGroup>
#include <QMenu>

MarkNoteCommands::MarkNoteCommands(CQuillaneView &view) : m_view(view), m_doc(*view.document()) {}

std::unique_ptr<QMenu> MarkNoteCommands::menuFor(const QModelIndex &index, QWidget *parent)
{
    storeTypedRow();
    GradeGridModel *model = m_view.gridModel();
    const CAssignment *mark = model->markAt(index.row(), index.column());
    if (!mark)
        return nullptr;
    const int student = model->studentAt(index.row()), column = index.column();
    auto menu = std::make_unique<QMenu>(parent);
    auto *statuses = new QActionGroup(menu.get());
    const struct {
        QString text;
        MarkStatus status;
    } choices[] = {
        {CQuillaneView::tr("&Excused"), MarkStatus::Excused},
        {CQuillaneView::tr("&Missing"), MarkStatus::Missing},
        {CQuillaneView::tr("&Late"), MarkStatus::Late},
        {CQuillaneView::tr("&No Status"), MarkStatus::None},
    };
    for (const auto &choice : choices) {
        QAction *action = menu->addAction(choice.text);
        action->setCheckable(true);
        action->setChecked(mark->GetStatus() == choice.status);
        statuses->addAction(action);
        const MarkStatus status = choice.status;
        QObject::connect(action, &QAction::triggered, menu.get(),
                         [this, student, column, status] { setStatus(student, column, status); });
    }
    menu->addSeparator();
    QObject::connect(
        menu->addAction(mark->GetComment().empty() ? CQuillaneView::tr("&Add Comment...")
                                                   : CQuillaneView::tr("Edit &Comment...")),
        &QAction::triggered, menu.get(), [this, student, column] { editComment(student, column); });
    return menu;
}

void MarkNoteCommands::setStatus(int student, int column, MarkStatus status)
{
    const CAssignment *mark = markIn(*m_doc.classRecord(), student, column);
    if (!mark || mark->GetStatus() == status)
        return;
    m_doc.change(CQuillaneView::tr("Mark Status"), m_doc.here(student, column),
                 [&](CClass &records) { markIn(records, student, column)->SetStatus(status); });
    m_view.gridModel()->reread();
    m_view.onCellChanged();
}

void MarkNoteCommands::editComment(int student, int column)
{
    const CAssignment *mark = markIn(*m_doc.classRecord(), student, column);
    if (!mark)
        return;
    CMarkCommentDlg dialog(CQuillaneView::tr("Comment"),
                           CQuillaneView::tr("Comment on %1:").arg(markName(student, column)),
                           QString::fromStdString(mark->GetComment()), &m_view);
    if (UserInteraction::current().runDialog(dialog) != QDialog::Accepted)
        return;
    const std::string comment = dialog.comment().toStdString();
    if (comment == mark->GetComment())
        return;
    m_doc.change(CQuillaneView::tr("Comment"), m_doc.here(student, column),
                 [&](CClass &records) { markIn(records, student, column)->SetComment(comment); });
    m_view.gridModel()->reread();
}

int MarkNoteCommands::currentGroup() const
{
    return m_doc.currentGroup();
}

int MarkNoteCommands::currentTerm() const
{
    return m_doc.currentTerm();
}

void MarkNoteCommands::storeTypedRow()
{
    m_view.grid()->commitOpenEditor();
    if (m_view.gridModel()->hasPendingEdit())
        m_view.gridModel()->commitRow();
}

QString MarkNoteCommands::markName(int student, int column) const
{
    const CClass &cls = *m_doc.classRecord();
    const CGroupDefinition *group = cls.GetGroupDefinition(m_doc.currentGroup());
    const CAssignDefinition *assignment = group ? group->GetAssignment(column - 4) : nullptr;
    const CStudent &who = cls.GetStudent(student);
    return CQuillaneView::tr("%1 for %2")
        .arg(QString::fromStdString(assignment ? assignment->m_strName : std::string()),
             QString::fromStdString(who.m_strFirstName + " " + who.m_strLastName).trimmed());
}
